// Dialog 3130 "Sort Data": back to the original order, or by one field,
// ascending or descending.

#include "Trevalinor/resources/SortDataIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;
// The field combo sits beside the "Sort by field" radio as a 60-wide drop-down list, so only
// listed fields can be chosen. Ascending and Descending share one row. The default button keeps
// the id owl::IDOK but reads "Sort", so Enter starts the sort.
const bool sortDataDialogRegistered = owl::RegisterDialogTemplate(
    {SortDataIds::Dialog,
     "Sort Data",
     170,
     110,
     {{SortDataIds::SortByGroup, TControlKind::GroupBox, "Sort by"},
      {SortDataIds::OriginalOrder, TControlKind::AutoRadioButton, "Original data order"},
      {SortDataIds::ByField, TControlKind::AutoRadioButton, "Sort by field"},
      {SortDataIds::Field, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false, SameRow, 0, 0,
       60},
      {SortDataIds::OrderGroup, TControlKind::GroupBox, "Sort order"},
      {SortDataIds::Ascending, TControlKind::AutoRadioButton, "Ascending"},
      {SortDataIds::Descending, TControlKind::AutoRadioButton, "Descending", 0, false, SameRow},
      {owl::IDOK, TControlKind::PushButton, "Sort", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
