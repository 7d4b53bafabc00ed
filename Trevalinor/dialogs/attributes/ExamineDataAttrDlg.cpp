/*
 * Manages the attributes and groups of one dataset through the facade: listing them with their
 * counts, creating, destroying and renaming. A group selection narrows the attribute list to that
 * group's members, and the selections in the two lists exclude each other. Every change goes to
 * the facade and is followed by RefreshGroups or RefreshAttributes, which rebuild the lists and
 * counts from it. Renames and new groups take their label from CreateDataAttrDlg, and the command
 * enablers keep the group buttons off for the common group.
 */
#include "Trevalinor/dialogs/attributes/ExamineDataAttrDlg.h"

#include "Trevalinor/dialogs/attributes/CreateDataAttrDlg.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/shell/DialogControls.h"
#include "tlCore/data/AttrList.h"
#include "tlCore/data/DeprecatedAttributeManager.h"

namespace {
// Text limits for the dataset name and for the two count fields.
constexpr owl::uint Name_Limit = 128, Count_Limit = 16;
}

DEFINE_RESPONSE_TABLE1(TExamineDataAttrDlg, owl::TDialog)
EV_BN_CLICKED(ExamineDataAttrIds::CreateAttribute, BnCreateAttributeClicked),
    EV_BN_CLICKED(ExamineDataAttrIds::CreateGroup, BnCreateGroupClicked),
    EV_BN_CLICKED(ExamineDataAttrIds::DestroyAttribute, BnDestroyAttributeClicked),
    EV_BN_CLICKED(ExamineDataAttrIds::DestroyGroup, BnDestroyGroupClicked),
    EV_BN_CLICKED(ExamineDataAttrIds::ModifyAttributeLabel, BnModifyAttributeLabelClicked),
    EV_BN_CLICKED(ExamineDataAttrIds::ModifyGroupLabel, BnModifyGroupLabelClicked),
    EV_LBN_DBLCLK(ExamineDataAttrIds::Groups, BnModifyGroupLabelClicked),
    EV_LBN_DBLCLK(ExamineDataAttrIds::Attributes, BnModifyAttributeLabelClicked),
    EV_LBN_SELCHANGE(ExamineDataAttrIds::Attributes, LbnAttributesSelChange),
    EV_LBN_SELCHANGE(ExamineDataAttrIds::Groups, LbnGroupsSelChange),
    EV_COMMAND_ENABLE(ExamineDataAttrIds::DestroyAttribute, CeAttributesSelected),
    EV_COMMAND_ENABLE(ExamineDataAttrIds::CreateGroup, CeAttributesSelected),
    EV_COMMAND_ENABLE(ExamineDataAttrIds::ModifyAttributeLabel, CeModifyAttributeLabel),
    EV_COMMAND_ENABLE(ExamineDataAttrIds::DestroyGroup, CeOneChangeableGroup),
    EV_COMMAND_ENABLE(ExamineDataAttrIds::ModifyGroupLabel, CeOneChangeableGroup),
    END_RESPONSE_TABLE;

TExamineDataAttrDlg::TExamineDataAttrDlg(kxCore::DeprecatedAttributeManager& attributes,
                                         const std::string& datasetName, owl::TWindow* parent,
                                         const owl::TResId& resource, owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      Attributes(attributes),
      DatasetName(datasetName),
      AttributeList(this, ExamineDataAttrIds::Attributes),
      GroupList(this, ExamineDataAttrIds::Groups),
      NameText(this, ExamineDataAttrIds::DatasetName, Name_Limit),
      AttributeCount(this, ExamineDataAttrIds::AttributeCount, Count_Limit),
      GroupCount(this, ExamineDataAttrIds::GroupCount, Count_Limit) {}

void TExamineDataAttrDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    SetControlText(&NameText, DatasetName);
    // Filling the groups fills the attribute list too; only its count is left.
    RefreshGroups();
    SetControlText(&AttributeCount, std::to_string(Attributes.getAttributeCount()));
}

void TExamineDataAttrDlg::RefreshGroups() {
    std::list<std::string> names;
    Attributes.enumerateAttributeGroups(names);
    FillListBox(&GroupList, names);
    SetControlText(&GroupCount, std::to_string(Attributes.getAttributeGroupCount()));
    // Refilling leaves no group selected, so this lists every attribute and clears any attribute
    // selection.
    LbnGroupsSelChange();
}

void TExamineDataAttrDlg::RefreshAttributes() {
    std::list<std::string> selected;
    // The selection is saved by name so that it can be restored after the refill.
    GetListBoxSelStrings(&AttributeList, selected);
    std::list<std::string> names;
    Attributes.enumerateAttributes(names);
    // The list is rebuilt with every attribute, even if a group had narrowed it before.
    FillListBox(&AttributeList, names);
    if (!selected.empty()) SelectListBoxStrings(&AttributeList, selected);
    SetControlText(&AttributeCount, std::to_string(Attributes.getAttributeCount()));
    // This clears the group selection, so the groups agree with the full list.
    LbnAttributesSelChange();
}

void TExamineDataAttrDlg::LbnAttributesSelChange() {
    SetListBoxSelIndex(&GroupList, -1);
    UpdateControlStates();
}

void TExamineDataAttrDlg::LbnGroupsSelChange() {
    SetListBoxSelIndex(&AttributeList, -1);
    std::list<std::string> names;
    std::string group;
    // With no group selected the full attribute list is shown; otherwise only that group's members
    // are.
    if (GetListBoxSelString(&GroupList, group))
        Attributes.getAttributesFromGroup(group, names);
    else
        Attributes.enumerateAttributes(names);
    FillListBox(&AttributeList, names);
    UpdateControlStates();
}

bool TExamineDataAttrDlg::OneChangeableGroup() const {
    // True only for exactly one selected group that is not the common group, which can be neither
    // destroyed nor renamed here.
    if (GroupList.GetSelCount() != 1) return false;
    std::string group;
    return GetListBoxSelString(&GroupList, group) && group != kxCore::AttrList::commonGroup();
}

void TExamineDataAttrDlg::CeAttributesSelected(owl::TCommandEnabler& ce) {
    ce.Enable(AttributeList.GetSelCount() >= 1);
}

void TExamineDataAttrDlg::CeModifyAttributeLabel(owl::TCommandEnabler& ce) {
    ce.Enable(AttributeList.GetSelCount() == 1);
}

void TExamineDataAttrDlg::CeOneChangeableGroup(owl::TCommandEnabler& ce) {
    ce.Enable(OneChangeableGroup());
}

// The parent makes the attribute (and may ask for its name in a dialog of
// its own).
void TExamineDataAttrDlg::BnCreateAttributeClicked() {
    // Parent may be absent, and the refresh runs only while this dialog still has a window after
    // the command returns.
    if (Parent) Parent->SendCommand(CM_CREATEATTRIBUTE);
    if (IsWindow()) RefreshAttributes();
}

void TExamineDataAttrDlg::BnDestroyAttributeClicked() {
    std::list<std::string> names;
    // With nothing selected, the facade is not called.
    if (!GetListBoxSelStrings(&AttributeList, names)) return;
    Attributes.destroyAttributes(names, false);
    RefreshAttributes();
}

void TExamineDataAttrDlg::BnDestroyGroupClicked() {
    // Checked again here, though the button's enabler applies the same rule.
    if (!OneChangeableGroup()) return;
    std::string group;
    GetListBoxSelString(&GroupList, group);
    Attributes.destroyAttributeGroup(group, false);
    RefreshGroups();
}

std::optional<TExamineDataAttrDlg::TNewName> TExamineDataAttrDlg::AskNewName(
    const std::string& old, bool group, const std::string& title, const std::string& same) {
    // The label starts as the old name, so the dialog opens showing it; cancelling returns
    // nothing.
    TNewName name{old, false};
    bool thisDatasetOnly = true;
    if (CreateDataAttrDlg(name.Label, group, thisDatasetOnly, DatasetName, Attributes, this)
            .Execute() != owl::IDOK)
        return std::nullopt;
    // An unchanged label is refused with the caller's message; renaming "Dip" to "Dip" is one
    // example.
    if (name.Label == old) {
        NotifyError(title, same);
        return std::nullopt;
    }
    // AllDatasets is the opposite of the radio choice thisDatasetOnly.
    name.AllDatasets = !thisDatasetOnly;
    return name;
}

void TExamineDataAttrDlg::BnModifyAttributeLabelClicked() {
    std::list<std::string> selected;
    GetListBoxSelStrings(&AttributeList, selected);
    // A double click can arrive with no selection or several, so exactly one is required.
    if (selected.size() != 1) {
        NotifyError("Modify attribute error", "An error occurred modifying attribute.");
        return;
    }
    const std::string old = selected.front();
    const auto name = AskNewName(old, false, "Attribute error",
                                 "Source and target attribute names are identical.");
    if (!name) return;
    // The lists are refreshed even after a failed change, so they show the facade's current state.
    if (!Attributes.modifyAttribute(old, name->Label, name->AllDatasets))
        NotifyError("Modify attribute error", "An error occurred modifying attribute.");
    RefreshAttributes();
}

// A double click reaches here without the buttons' rule: the common group
// is refused here too.
void TExamineDataAttrDlg::BnModifyGroupLabelClicked() {
    std::string old;
    if (!GetListBoxSelString(&GroupList, old) || old == kxCore::AttrList::commonGroup()) {
        NotifyError("Modify group error", "An error occurred modifying group.");
        return;
    }
    const auto name =
        AskNewName(old, true, "Modify group error", "Source and target group names are identical.");
    if (!name) return;
    if (!Attributes.modifyAttributeGroup(old, name->Label, name->AllDatasets))
        NotifyError("Modify group error", "An error occurred modifying group.");
    RefreshGroups();
}

void TExamineDataAttrDlg::BnCreateGroupClicked() {
    std::string name;
    bool thisDatasetOnly = true;
    CreateDataAttrDlg dialog(name, true, thisDatasetOnly, DatasetName, Attributes, this);
    // A group is made in this dataset alone.
    dialog.DisableAllDatasets();
    // The members come from the attribute selection the user made before clicking, read once the
    // dialog returns.
    if (dialog.Execute() != owl::IDOK) return;
    std::list<std::string> members;
    GetListBoxSelStrings(&AttributeList, members);
    if (name.empty() || members.empty()) {
        NotifyError("Error creating group",
                    "The requested group name is invalid or the attribute list is empty.");
        return;
    }
    // DisableAllDatasets makes CanClose set thisDatasetOnly to true, so the third argument here is
    // always false.
    Attributes.createAttributeGroup(name, members, !thisDatasetOnly);
    RefreshGroups();
}
