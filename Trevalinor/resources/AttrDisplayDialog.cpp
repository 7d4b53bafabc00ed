// Dialog 1065 "Select Attributes/Groups": attributes and attribute groups of
// the current dataset to choose from.

#include "Trevalinor/resources/AttrDisplayIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::EndGroup;
namespace Ids = AttrDisplayIds;
const bool registered = owl::RegisterDialogTemplate(
    {Ids::Dialog,
     "Select Attributes/Groups",
     160,
     170,
     {{Ids::AttributesBox, TControlKind::GroupBox, "Select by attribute"},
      {Ids::Attributes, TControlKind::ListBox, "", owl::LBS_SORT | owl::LBS_EXTENDEDSEL},
      {Ids::GroupsBox, TControlKind::GroupBox, "Select by attribute group"},
      {Ids::Groups, TControlKind::ListBox, "", owl::LBS_SORT},
      {Ids::Note, TControlKind::Static, "", 0, false, EndGroup},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
