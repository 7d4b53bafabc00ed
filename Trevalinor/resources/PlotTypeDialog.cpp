// Dialog 2056 "Choose Plot Type": which plot to make of the named dataset.

#include "Trevalinor/resources/PlotTypeIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
namespace Ids = PlotTypeIds;
const bool registered = owl::RegisterDialogTemplate(
    {Ids::Dialog,
     "Choose Plot Type",
     150,
     80,
     {{Ids::DatasetName, TControlKind::Static, ""},
      {Ids::Group, TControlKind::GroupBox, "Choose plot type"},
      {Ids::Stereo, TControlKind::AutoRadioButton, "Stereo Plot"},
      {Ids::Rose, TControlKind::AutoRadioButton, "Rose Plot"},
      {Ids::Tangent, TControlKind::AutoRadioButton, "Tangent Plot"},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
