// Dialog 1045 "Modify Data Attribute": one attribute or group label, for
// renaming.

#include "Trevalinor/resources/ModifyDataAttrIds.h"
#include "Trevalinor/resources/StringInputIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
// The prompt and edit take StringInputIds' numbers rather than ids of their own. ES_AUTOHSCROLL
// scrolls the text sideways, so a label longer than the edit can still be typed.
const bool modifyDataAttrDialogRegistered = owl::RegisterDialogTemplate(
    {ModifyDataAttrIds::Dialog,
     "Modify Data Attribute",
     149,
     58,
     {{StringInputIds::Prompt, TControlKind::Static, "Enter new attribute/group:"},
      {StringInputIds::Edit, TControlKind::Edit, "", owl::ES_AUTOHSCROLL},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
