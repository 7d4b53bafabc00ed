// Dialog 1060 "Select Stations": one dataset's station names to pick from.

#include "Trevalinor/resources/StationDisplayIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::Stretch;
// LBS_SORT keeps the names in alphabetical order whatever order they are added in. LBS_EXTENDEDSEL
// lets several stations be picked with Shift and Ctrl. The list is given a height of 70.
const bool stationDisplayDialogRegistered = owl::RegisterDialogTemplate(
    {StationDisplayIds::Dialog,
     "Select Stations",
     149,
     120,
     {{StationDisplayIds::DatasetName, TControlKind::Static, "Dataset name"},
      {StationDisplayIds::Stations, TControlKind::ListBox, "", owl::LBS_SORT | owl::LBS_EXTENDEDSEL,
       false, Stretch, 0, 0, 0, 70},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
