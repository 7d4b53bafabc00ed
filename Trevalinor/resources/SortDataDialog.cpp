// Dialog 3130 "Sort Data": back to the original order, or by one field,
// ascending or descending.

#include "Trevalinor/resources/SortDataIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;
namespace Ids = SortDataIds;
const bool registered = owl::RegisterDialogTemplate(
    {Ids::Dialog,
     "Sort Data",
     170,
     110,
     {{Ids::SortByGroup, TControlKind::GroupBox, "Sort by"},
      {Ids::OriginalOrder, TControlKind::AutoRadioButton, "Original data order"},
      {Ids::ByField, TControlKind::AutoRadioButton, "Sort by field"},
      {Ids::Field, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false, SameRow, 0, 0, 60},
      {Ids::OrderGroup, TControlKind::GroupBox, "Sort order"},
      {Ids::Ascending, TControlKind::AutoRadioButton, "Ascending"},
      {Ids::Descending, TControlKind::AutoRadioButton, "Descending", 0, false, SameRow},
      {owl::IDOK, TControlKind::PushButton, "Sort", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
