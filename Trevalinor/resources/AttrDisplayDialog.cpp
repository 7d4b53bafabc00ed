// Dialog 1065 "Select Attributes/Groups": attributes and attribute groups of
// the current dataset to choose from.

#include "Trevalinor/resources/AttrDisplayIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::EndGroup;
// The attribute list is sorted and allows extended selection of several attributes at once, while
// the group list is sorted with single selection. The note static starts empty and carries
// EndGroup in its layout slot, ahead of OK and Cancel.
const bool attrDisplayDialogRegistered = owl::RegisterDialogTemplate(
    {AttrDisplayIds::Dialog,
     "Select Attributes/Groups",
     160,
     170,
     {{AttrDisplayIds::AttributesBox, TControlKind::GroupBox, "Select by attribute"},
      {AttrDisplayIds::Attributes, TControlKind::ListBox, "", owl::LBS_SORT | owl::LBS_EXTENDEDSEL},
      {AttrDisplayIds::GroupsBox, TControlKind::GroupBox, "Select by attribute group"},
      {AttrDisplayIds::Groups, TControlKind::ListBox, "", owl::LBS_SORT},
      {AttrDisplayIds::Note, TControlKind::Static, "", 0, false, EndGroup},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
