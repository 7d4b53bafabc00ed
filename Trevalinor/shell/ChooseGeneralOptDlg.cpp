/*
 * Edits a caller-owned record of the general options. SetupWindow copies the record into the radio
 * pair and the check boxes. CanClose copies the choice back, but only once the base dialog agrees
 * to close. With a null record the controls keep the state the template gives them, and nothing is
 * written.
 */
#include "Trevalinor/shell/ChooseGeneralOptDlg.h"

#include "Trevalinor/shell/DialogControls.h"

TChooseGeneralOptDlg::TChooseGeneralOptDlg(TData* data, owl::TWindow* parent,
                                           const owl::TResId& resource, owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      Data(data),
      EntryByDialog(this, GeneralOptIds::EntryByDialog),
      EntryByText(this, GeneralOptIds::EntryByText),
      CloseDatasetOnClose(this, GeneralOptIds::CloseDatasetOnClose),
      PromptSaveOnClose(this, GeneralOptIds::PromptSaveOnClose),
      DisplayOnOpen(this, GeneralOptIds::DisplayOnOpen) {}

void TChooseGeneralOptDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    TransferToControls();
}

void TChooseGeneralOptDlg::TransferToControls() {
    if (!Data) return;
    SetCheckBoxState(&EntryByDialog, Data->EntryByDialog);
    // Both radio buttons share one flag, so text entry is checked exactly when dialog entry is
    // not.
    SetCheckBoxState(&EntryByText, !Data->EntryByDialog);
    SetCheckBoxState(&CloseDatasetOnClose, Data->CloseDatasetOnClose);
    SetCheckBoxState(&PromptSaveOnClose, Data->PromptSaveOnClose);
    SetCheckBoxState(&DisplayOnOpen, Data->DisplayOnOpen);
}

// Every choice is a valid one: nothing to check before the record takes it.
bool TChooseGeneralOptDlg::CanClose() {
    // The record is written only after the base check passes, so a refused close leaves it
    // untouched.
    if (!owl::TDialog::CanClose()) return false;
    if (Data) {
        // Only the dialog-entry button is read, because the text-entry button's state follows from
        // it.
        Data->EntryByDialog = GetCheckBoxState(&EntryByDialog);
        Data->CloseDatasetOnClose = GetCheckBoxState(&CloseDatasetOnClose);
        Data->PromptSaveOnClose = GetCheckBoxState(&PromptSaveOnClose);
        Data->DisplayOnOpen = GetCheckBoxState(&DisplayOnOpen);
    }
    return true;
}
