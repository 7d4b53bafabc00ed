/*
 * A column-order property page with three list boxes: standard fields, attribute groups and chosen
 * headings. Add moves a standard field, or copies a group, into the headings at the heading
 * selection. Remove returns a non-group heading to the standard list. Up and Down reorder the
 * headings. After each edit, ListsChanged copies the lists into the caller's record and re-enables
 * the buttons. CanClose refuses an empty heading list.
 */
#include "Trevalinor/dialogs/datadisplay/ChooseDataDispOrderDlg.h"

#include "Trevalinor/shell/DialogControls.h"
#include "tlCore/data/ErrorManager.h"

// A selection change in any of the three lists refreshes the buttons.
DEFINE_RESPONSE_TABLE1(TChooseDataDispOrderDlg, GenericPageableDialog)
EV_BN_CLICKED(ChooseDataDispOrderIds::Add, BnAddClicked),
    EV_BN_CLICKED(ChooseDataDispOrderIds::Remove, BnRemoveClicked),
    EV_BN_CLICKED(ChooseDataDispOrderIds::Up, BnUpClicked),
    EV_BN_CLICKED(ChooseDataDispOrderIds::Down, BnDownClicked),
    EV_LBN_SELCHANGE(ChooseDataDispOrderIds::StandardChoices, LbnHeadingsSelChange),
    EV_LBN_SELCHANGE(ChooseDataDispOrderIds::GroupChoices, LbnHeadingsSelChange),
    EV_LBN_SELCHANGE(ChooseDataDispOrderIds::Headings, LbnHeadingsSelChange), END_RESPONSE_TABLE;

TChooseDataDispOrderDlg::TChooseDataDispOrderDlg(TData* buffer, owl::TPropertySheet* sheet,
                                                 const char* title, const owl::TResId& resource,
                                                 owl::TModule* module)
    : GenericPageableDialog(false, false, sheet, resource, title, 0, module),
      Standard(this, ChooseDataDispOrderIds::StandardChoices),
      Groups(this, ChooseDataDispOrderIds::GroupChoices),
      Headings(this, ChooseDataDispOrderIds::Headings),
      Add(this, ChooseDataDispOrderIds::Add),
      Remove(this, ChooseDataDispOrderIds::Remove),
      Up(this, ChooseDataDispOrderIds::Up),
      Down(this, ChooseDataDispOrderIds::Down) {
    // Without a buffer the lists are bound to no record, and TransferData moves nothing.
    if (buffer) {
        Standard.SetTransferBuffer(&buffer->Standard);
        Groups.SetTransferBuffer(&buffer->Groups);
        Headings.SetTransferBuffer(&buffer->Headings);
    }
}

void TChooseDataDispOrderDlg::SetupWindow() {
    GenericPageableDialog::SetupWindow();
    // A heading shown is no longer offered.
    for (int i = 0; i < Headings.GetCount(); ++i) {
        // FindStringExact with -1 searches from the first entry. Deleting offered entries shifts
        // Standard only, so the loop over Headings is unaffected.
        const int offered = Standard.FindStringExact(Headings.GetString(i), -1);
        if (offered >= 0) Standard.DeleteString(offered);
    }
    // No list has a selection after setup, so every button starts disabled.
    for (owl::TButton* button : {&Add, &Remove, &Up, &Down}) EnableControl(button, false);
}

bool TChooseDataDispOrderDlg::CanClose() {
    if (Headings.GetCount() == 0) {
        kxCore::ErrorManager::instance().notify(
            "Column Order", "The table needs one column at least: choose a heading to show.", "Ok");
        return false;
    }
    // Copies the final lists into the record before the page closes.
    TransferData(owl::TTransferDirection::GetData);
    return true;
}

void TChooseDataDispOrderDlg::InsertAtSelection(owl::TListBox& list, const std::string& text) {
    // Without a selection GetSelIndex is -1, and inserting at -1 appends. With heading 2 selected,
    // the new entry becomes 2 and the old one moves to 3.
    list.InsertString(text, list.GetSelIndex());
}

void TChooseDataDispOrderDlg::ListsChanged() {
    TransferData(owl::TTransferDirection::GetData);
    LbnHeadingsSelChange();
}

void TChooseDataDispOrderDlg::LbnHeadingsSelChange() {
    // Add needs a selection in either source list. Remove, Up and Down need a selected heading.
    EnableControl(&Add, Standard.GetSelIndex() >= 0 || Groups.GetSelIndex() >= 0);
    const bool heading = Headings.GetSelIndex() >= 0;
    for (owl::TButton* button : {&Remove, &Up, &Down}) EnableControl(button, heading);
}

void TChooseDataDispOrderDlg::BnAddClicked() {
    const int field = Standard.GetSelIndex();
    if (field >= 0) {
        const std::string text = Standard.GetString(field);
        // The field is inserted into the headings before it is deleted from Standard, so text is
        // copied first and stays valid.
        InsertAtSelection(Headings, text);
        // The selection goes with the entry.
        Standard.DeleteString(field);
        Standard.SetSelIndex(-1);
    }
    const int group = Groups.GetSelIndex();
    if (group >= 0) {
        const std::string text = Groups.GetString(group);
        // A group is added only once; repeated Adds of the same group change nothing. A field and
        // a group selected together are both added in one click.
        if (Headings.FindStringExact(text, -1) < 0) InsertAtSelection(Headings, text);
    }
    ListsChanged();
}

void TChooseDataDispOrderDlg::BnRemoveClicked() {
    const int index = Headings.GetSelIndex();
    if (index < 0) return;
    const std::string text = Headings.GetString(index);
    // Group names never leave the Groups list, so only a heading that is not a group goes back to
    // Standard, at Standard's selection.
    if (Groups.FindStringExact(text, -1) < 0) InsertAtSelection(Standard, text);
    // Deletes the first heading with this text, which may differ from the selected index if
    // duplicates exist.
    Headings.DeleteString(Headings.FindStringExact(text, -1));
    Headings.SetSelIndex(-1);
    ListsChanged();
}

void TChooseDataDispOrderDlg::BnUpClicked() {
    const int index = Headings.GetSelIndex();
    if (index > 0) {
        const std::string text = Headings.GetString(index);
        // Moving up inserts a copy above, then deletes the original, now one lower. For index 3:
        // the copy goes to 2, the original moves to 4, 4 is deleted, and 2 is selected. The first
        // entry or no selection just clears the selection.
        Headings.InsertString(text, index - 1);
        Headings.DeleteString(index + 1);
        Headings.SetSelIndex(index - 1);
    } else {
        Headings.SetSelIndex(-1);
    }
    ListsChanged();
}

void TChooseDataDispOrderDlg::BnDownClicked() {
    const int index = Headings.GetSelIndex();
    if (index < 0) return;
    if (index < Headings.GetCount() - 1) {
        const std::string text = Headings.GetString(index);
        // Moving down inserts a copy two below, then deletes the original, the first match above
        // it. For index 1 of four entries: the copy goes to 3, entry 1 is deleted, and the copy
        // lands at 2, which is selected. The last entry just clears the selection.
        Headings.InsertString(text, index + 2);
        Headings.DeleteString(Headings.FindStringExact(text, -1));
        Headings.SetSelIndex(index + 1);
    } else {
        Headings.SetSelIndex(-1);
    }
    ListsChanged();
}
