// Dialog 2056 "Choose Plot Type": which plot to make of the named dataset.

#include "Trevalinor/resources/PlotTypeIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
// The three radios each take their own row, in the order Stereo, Rose, Tangent, while their ids
// run Rose 2057, Stereo 2058, Tangent 2059, so id order and on-screen order differ. The
// DatasetName static starts empty.
const bool plotTypeDialogRegistered = owl::RegisterDialogTemplate(
    {PlotTypeIds::Dialog,
     "Choose Plot Type",
     150,
     80,
     {{PlotTypeIds::DatasetName, TControlKind::Static, ""},
      {PlotTypeIds::Group, TControlKind::GroupBox, "Choose plot type"},
      {PlotTypeIds::Stereo, TControlKind::AutoRadioButton, "Stereo Plot"},
      {PlotTypeIds::Rose, TControlKind::AutoRadioButton, "Rose Plot"},
      {PlotTypeIds::Tangent, TControlKind::AutoRadioButton, "Tangent Plot"},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
