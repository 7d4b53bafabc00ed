// Dialog 3095 "Change Plot/Dataset Name": a name shown in a static and an edit.

#include "Trevalinor/resources/ChooseNameIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
namespace Ids = ChooseNameIds;
const bool registered = owl::RegisterDialogTemplate(
    {Ids::Dialog,
     "Change Plot/Dataset Name",
     161,
     71,
     {{Ids::OldName, TControlKind::Static, "Old dataset name here"},
      {Ids::Prompt, TControlKind::Static, "Please enter the new  name:"},
      {Ids::NameEdit, TControlKind::Edit, "", owl::ES_AUTOHSCROLL},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
