// Dialog 921 "Enter Label": the one-line text entry.

#include "Trevalinor/shell/GenericStringInputDlg.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
const bool registered = owl::RegisterDialogTemplate(
    {DlgStringInput,
     "Enter Label",
     180,
     50,
     {{923, TControlKind::Static, "Enter new label:"},
      {922, TControlKind::Edit, "", owl::ES_AUTOHSCROLL},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
