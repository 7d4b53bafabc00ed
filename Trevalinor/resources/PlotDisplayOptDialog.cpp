// Page 3070 "Plot Display Options": what a plot shows besides its data, and
// the width of its frame.

#include "Trevalinor/resources/PlotDisplayOptIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::EndGroup;
namespace Ids = PlotDisplayOptIds;
const bool registered = owl::RegisterDialogTemplate(
    {Ids::Dialog,
     "Plot Display Options",
     200,
     120,
     {{Ids::Group, TControlKind::GroupBox, "Select how plots are displayed"},
      {Ids::Points, TControlKind::AutoCheckBox, "Display # plotted points"},
      {Ids::PlotType, TControlKind::AutoCheckBox, "Display plot type"},
      {Ids::Frame, TControlKind::AutoCheckBox, "Display plot frame"},
      {Ids::Labels, TControlKind::AutoCheckBox, "Display plot labels"},
      {Ids::Legend, TControlKind::AutoCheckBox, "Display contour legend"},
      {Ids::FrameWidthLabel, TControlKind::Static, "Plot frame width:", 0, false, EndGroup},
      {Ids::FrameWidth, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false, 0, 0, 0, 30},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
