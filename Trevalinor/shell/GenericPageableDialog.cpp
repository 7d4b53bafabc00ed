/*
 * Sets up an option page whose own OK and Cancel buttons can be hidden, and passes the option
 * mix-ins' change command on to the page's sheet.
 */
#include "Trevalinor/shell/GenericPageableDialog.h"

#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/shell/DialogControls.h"

DEFINE_RESPONSE_TABLE1(GenericPageableDialog, owl::TPropertyPage)
EV_COMMAND(CM_OPTIONCHANGED, NotifyChanged), END_RESPONSE_TABLE;

GenericPageableDialog::GenericPageableDialog(bool showOk, bool showCancel,
                                             owl::TPropertySheet* sheet,
                                             const owl::TResId& resource, const char* title,
                                             const owl::TResId& icon, owl::TModule* module)
    : owl::TPropertyPage(sheet, resource, title ? title : "", icon, module),
      OkButton(this, owl::IDOK),
      CancelButton(this, owl::IDCANCEL),
      ShowOk(showOk),
      ShowCancel(showCancel) {}

GenericPageableDialog::~GenericPageableDialog() = default;

void GenericPageableDialog::SetupWindow() {
    owl::TPropertyPage::SetupWindow();
    // The button is disabled as well as hidden, so it neither shows nor takes input.
    if (!ShowOk) {
        EnableControl(&OkButton, false);
        ShowControl(&OkButton, false);
    }
    if (!ShowCancel) {
        EnableControl(&CancelButton, false);
        ShowControl(&CancelButton, false);
    }
}

void GenericPageableDialog::NotifyChanged() {
    // A page that is not yet in a sheet ignores the change. Otherwise the sheet marks this page as
    // changed.
    if (owl::TPropertySheet* sheet = GetSheet()) sheet->PageChanged(*this);
}
