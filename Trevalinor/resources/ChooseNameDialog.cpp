// Dialog 3095 "Change Plot/Dataset Name": a name shown in a static and an edit.

#include "Trevalinor/resources/ChooseNameIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
const bool chooseNameDialogRegistered = owl::RegisterDialogTemplate(
    {ChooseNameIds::Dialog,
     "Change Plot/Dataset Name",
     161,
     71,
     {{ChooseNameIds::OldName, TControlKind::Static, "Old dataset name here"},
      {ChooseNameIds::Prompt, TControlKind::Static, "Please enter the new  name:"},
      {ChooseNameIds::NameEdit, TControlKind::Edit, "", owl::ES_AUTOHSCROLL},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
