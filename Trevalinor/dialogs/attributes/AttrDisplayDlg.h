#pragma once

// TAttrDisplayDlg: dialog 1065 "Select Attributes/Groups", the attributes
// (1066) and attribute groups (1067) of the attribute facade's dataset to
// choose from. Choosing a group selects exactly its attributes; choosing an
// attribute clears the group. After OK the caller reads SelectedAttributes
// and SelectedGroups. While it is subscribed to attribute and group updates
// (receive), it refills its lists, keeping the attributes selected.
//
// The base of the Enter Data dialog, which shows the same two lists.

#include <list>
#include <string>

#include "Trevalinor/resources/AttrDisplayIds.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"
#include "tlCore/data/MessageReceiver.h"

namespace kxCore {
class DeprecatedAttributeManager;
}

class TAttrDisplayDlg : public owl::TDialog, public kxCore::MessageReceiver {
public:
    TAttrDisplayDlg(kxCore::DeprecatedAttributeManager& attributes, owl::TWindow* parent,
                    const owl::TResId& resource = AttrDisplayIds::Dialog,
                    owl::TModule* module = nullptr);

    // An attribute or group update refills the lists.
    void receive(const kxCore::UpdateMessage& message) override;

    std::list<std::string> SelectedAttributes;
    std::list<std::string> SelectedGroups;

protected:
    void SetupWindow() override;
    bool CanClose() override;

    // Both lists afresh from the dataset, nothing selected.
    void FillLists();
    // The selections of both lists into SelectedAttributes and SelectedGroups.
    void ReadSelections();
    void LbnAttributeSelChange();
    void LbnGroupSelChange();

    kxCore::DeprecatedAttributeManager& Attributes;
    owl::TListBox AttributeList;
    owl::TListBox GroupList;

    DECLARE_RESPONSE_TABLE(TAttrDisplayDlg);
};
