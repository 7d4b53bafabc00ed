#pragma once

// TExamineDataAttrDlg: dialog 950 "Examine Attributes", the attributes and
// groups of the attribute facade's dataset with their counts. Its buttons
// create, destroy and rename them at once (a new attribute through the
// parent's command 3000); OK and Cancel only close it. The group "All",
// which every dataset has, is neither destroyed nor renamed.

#include <list>
#include <optional>
#include <string>

#include "Trevalinor/resources/ExamineDataAttrIds.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"

namespace kxCore {
class DeprecatedAttributeManager;
}

class TExamineDataAttrDlg : public owl::TDialog {
public:
    TExamineDataAttrDlg(kxCore::DeprecatedAttributeManager& attributes,
                        const std::string& datasetName, owl::TWindow* parent,
                        const owl::TResId& resource = ExamineDataAttrIds::Dialog,
                        owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;

    void RefreshGroups();
    void RefreshAttributes();

    void BnCreateAttributeClicked();
    void BnCreateGroupClicked();
    void BnDestroyAttributeClicked();
    void BnDestroyGroupClicked();
    void BnModifyAttributeLabelClicked();
    void BnModifyGroupLabelClicked();
    void LbnAttributesSelChange();
    void LbnGroupsSelChange();
    void CeAttributesSelected(owl::TCommandEnabler& ce);
    void CeModifyAttributeLabel(owl::TCommandEnabler& ce);
    // Destroying or relabelling a group wants one changeable group selected.
    void CeOneChangeableGroup(owl::TCommandEnabler& ce);

private:
    struct TNewName {
        std::string Label;
        bool AllDatasets;
    };
    // A new name for old asked for (same: the message when it is old
    // again); none when cancelled or unchanged.
    std::optional<TNewName> AskNewName(const std::string& old, bool group, const std::string& title,
                                       const std::string& same);
    // Exactly one group selected, and not the common group.
    bool OneChangeableGroup() const;

    kxCore::DeprecatedAttributeManager& Attributes;
    std::string DatasetName;
    owl::TListBox AttributeList;
    owl::TListBox GroupList;
    owl::TStatic NameText;
    owl::TStatic AttributeCount;
    owl::TStatic GroupCount;

    DECLARE_RESPONSE_TABLE(TExamineDataAttrDlg);
};
