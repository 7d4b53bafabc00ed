// Dialog 950 "Examine Attributes": the attributes and groups of a dataset
// with their counts, and the buttons that change them.

#include "Trevalinor/resources/ExamineDataAttrIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::EndGroup;
using owl::TLayout::InBody;
using owl::TLayout::SameRow;
namespace Examine = ExamineDataAttrIds;
// Only the empty static before OK uses this id, since nothing refers to it.
constexpr int Label = -1;
// Both lists are sorted and use LBS_EXTENDEDSEL, so several attributes or groups can be selected
// at once. Each list has three buttons that share one row through InBody and SameRow. The dataset
// name and both counts start as empty statics, and the group count sits on the attribute count's
// row.
const bool examineDataAttrDialogRegistered = owl::RegisterDialogTemplate(
    {Examine::Dialog,
     "Examine Attributes",
     163,
     178,
     {{Examine::DatasetName, TControlKind::Static, ""},
      {Examine::AttributeCountLabel, TControlKind::Static, "Total attributes:"},
      {Examine::AttributeCount, TControlKind::Static, "", 0, false, SameRow},
      {Examine::GroupCountLabel, TControlKind::Static, "Total groups:", 0, false, SameRow},
      {Examine::GroupCount, TControlKind::Static, "", 0, false, SameRow},
      {Examine::AttributesBox, TControlKind::GroupBox, "Attributes"},
      {Examine::Attributes, TControlKind::ListBox, "", owl::LBS_SORT | owl::LBS_EXTENDEDSEL},
      {Examine::CreateAttribute, TControlKind::PushButton, "Create attribute", 0, false, InBody},
      {Examine::DestroyAttribute, TControlKind::PushButton, "Destroy attribute", 0, false,
       InBody | SameRow},
      {Examine::ModifyAttributeLabel, TControlKind::PushButton, "Modify label", 0, false,
       InBody | SameRow},
      {Examine::GroupsBox, TControlKind::GroupBox, "Attribute groups"},
      {Examine::Groups, TControlKind::ListBox, "", owl::LBS_SORT | owl::LBS_EXTENDEDSEL},
      {Examine::CreateGroup, TControlKind::PushButton, "Create group", 0, false, InBody},
      {Examine::DestroyGroup, TControlKind::PushButton, "Destroy group", 0, false,
       InBody | SameRow},
      {Examine::ModifyGroupLabel, TControlKind::PushButton, "Modify label", 0, false,
       InBody | SameRow},
      {Label, TControlKind::Static, "", 0, false, EndGroup},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
