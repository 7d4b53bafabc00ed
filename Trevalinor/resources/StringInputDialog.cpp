// Dialog 921 "Enter Label": the one-line text entry.

#include "Trevalinor/resources/StringInputIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
// ES_AUTOHSCROLL lets the entry scroll sideways, so a label longer than the box can still be
// typed. OK is the default button, so Enter accepts the label.
const bool stringInputDialogRegistered = owl::RegisterDialogTemplate(
    {StringInputIds::Dialog,
     "Enter Label",
     180,
     50,
     {{StringInputIds::Prompt, TControlKind::Static, "Enter new label:"},
      {StringInputIds::Edit, TControlKind::Edit, "", owl::ES_AUTOHSCROLL},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
