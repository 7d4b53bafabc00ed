/*
 * Runs the plot size core as a modal dialog: it loads the radios after setup and writes the chosen
 * size on close, never refusing.
 */
#include "Trevalinor/dialogs/plotoptions/ChoosePlotSizeDlg.h"

TChoosePlotSizeDlg::TChoosePlotSizeDlg(int* size, owl::TWindow* parent, const owl::TResId& resource,
                                       owl::TModule* module)
    : owl::TDialog(parent, resource, module), ChoosePlotSizeCore(size, this) {
    // The radios are made before the dialog window exists, so SetupWindow can check one of them.
    CreateControls();
}

void TChoosePlotSizeDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    TransferToControls();
}

bool TChoosePlotSizeDlg::CanClose() {
    TransferFromControls();
    return true;
}
