/*
 * Base behaviour for the highlight dialogs. SetupWindow shows the caller's all-displays flag on
 * its radio and greys that radio when a new dataset is to be created. CanClose writes the radio's
 * state back into the same params object, which is used directly, so it must outlive the dialog.
 */
#include "Trevalinor/dialogs/plotoptions/ChooseHighlightOptDlg.h"

#include "Trevalinor/resources/HighlightIds.h"
#include "Trevalinor/shell/DialogControls.h"

DEFINE_RESPONSE_TABLE1(ChooseHighlightOptDlg, owl::TDialog)
EV_BN_CLICKED(HighlightIds::AllWindows, BnAllWindowsClicked), END_RESPONSE_TABLE;

// The radios are the dialog's children: it deletes them when it goes.
ChooseHighlightOptDlg::ChooseHighlightOptDlg(kxCore::HighlightDataParams* params,
                                             owl::TWindow* parent, const owl::TResId& resource,
                                             owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      Params(params),
      AllWindowsRadio(new owl::TRadioButton(this, HighlightIds::AllWindows)),
      SelectedWindowsRadio(new owl::TRadioButton(this, HighlightIds::SelectedWindows)) {}

void ChooseHighlightOptDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    SetCheckBoxState(AllWindowsRadio, Params->getUseAllDisplays());
    // The second radio always starts unchecked, whatever the params hold.
    SetCheckBoxState(SelectedWindowsRadio, false);
    EnableControl(AllWindowsRadio, !Params->getCreateNewDataset());
}

bool ChooseHighlightOptDlg::CanClose() {
    // Every CanClose call stores the radio's state and then allows the close.
    Params->setUseAllDisplays(GetCheckBoxState(AllWindowsRadio));
    return true;
}
