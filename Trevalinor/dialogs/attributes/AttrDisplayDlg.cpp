/*
 * Lists the facade's attributes and groups, lets a group selection decide which attributes are
 * selected, and records both selections at OK. On a matching update message, receive refills both
 * lists from the facade: the group list comes back with nothing selected, while the attribute
 * selection is saved by name and restored.
 */
#include "Trevalinor/dialogs/attributes/AttrDisplayDlg.h"

#include "Trevalinor/shell/DialogControls.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/data/UpdateMessage.h"

DEFINE_RESPONSE_TABLE1(TAttrDisplayDlg, owl::TDialog)
EV_LBN_SELCHANGE(AttrDisplayIds::Attributes, LbnAttributeSelChange),
    EV_LBN_SELCHANGE(AttrDisplayIds::Groups, LbnGroupSelChange), END_RESPONSE_TABLE;

TAttrDisplayDlg::TAttrDisplayDlg(kxCore::DeprecatedAttributeManager& attributes,
                                 owl::TWindow* parent, const owl::TResId& resource,
                                 owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      Attributes(attributes),
      AttributeList(this, AttrDisplayIds::Attributes),
      GroupList(this, AttrDisplayIds::Groups) {}

void TAttrDisplayDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    FillLists();
}

void TAttrDisplayDlg::FillLists() {
    std::list<std::string> names;
    Attributes.enumerateAttributes(names);
    FillListBox(&AttributeList, names);
    names.clear();
    Attributes.enumerateAttributeGroups(names);
    FillListBox(&GroupList, names);
}

void TAttrDisplayDlg::ReadSelections() {
    GetListBoxSelStrings(&GroupList, SelectedGroups);
    GetListBoxSelStrings(&AttributeList, SelectedAttributes);
}

bool TAttrDisplayDlg::CanClose() {
    ReadSelections();
    // Closing is never refused; the selections are only recorded here.
    return true;
}

void TAttrDisplayDlg::receive(const kxCore::UpdateMessage& message) {
    const std::string& type = message.type();
    if (type != kxCore::AttrUpdateMessage::kind() && type != kxCore::AttrGroupUpdateMessage::kind())
        return;
    // Messages can arrive while the dialog has no window, and the controls can be neither read nor
    // filled then.
    if (!AttributeList.IsWindow()) return;
    std::list<std::string> selected;
    GetListBoxSelStrings(&AttributeList, selected);
    std::list<std::string> names;
    Attributes.enumerateAttributes(names);
    FillListBox(&AttributeList, names);
    SelectListBoxStrings(&AttributeList, selected);
    names.clear();
    Attributes.enumerateAttributeGroups(names);
    FillListBox(&GroupList, names);
}

void TAttrDisplayDlg::LbnAttributeSelChange() {
    // Index -1 clears the group selection, because the chosen attributes no longer match one
    // group.
    SetListBoxSelIndex(&GroupList, -1);
}

void TAttrDisplayDlg::LbnGroupSelChange() {
    // The attribute selection is cleared first, so when no group is selected no attribute stays
    // selected.
    SetListBoxSelIndex(&AttributeList, -1);
    std::string group;
    if (!GetListBoxSelString(&GroupList, group)) return;
    std::list<std::string> members;
    Attributes.getAttributesFromGroup(group, members);
    SelectListBoxStrings(&AttributeList, members);
}
