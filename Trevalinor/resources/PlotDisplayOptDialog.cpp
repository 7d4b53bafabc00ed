// Page 3070 "Plot Display Options": what a plot shows besides its data, and
// the width of its frame.

#include "Trevalinor/resources/PlotDisplayOptIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::EndGroup;
// Five check boxes, one option each, are stacked under the group box; the frame-width label
// carries EndGroup, and the combo comes after it. The combo is CBS_DROPDOWNLIST, so the width can
// only be picked from its list, and the template gives it no items, so they must be added at run
// time before it offers any. OK is the default button for Enter.
const bool plotDisplayOptDialogRegistered = owl::RegisterDialogTemplate(
    {PlotDisplayOptIds::Dialog,
     "Plot Display Options",
     200,
     120,
     {{PlotDisplayOptIds::Group, TControlKind::GroupBox, "Select how plots are displayed"},
      {PlotDisplayOptIds::Points, TControlKind::AutoCheckBox, "Display # plotted points"},
      {PlotDisplayOptIds::PlotType, TControlKind::AutoCheckBox, "Display plot type"},
      {PlotDisplayOptIds::Frame, TControlKind::AutoCheckBox, "Display plot frame"},
      {PlotDisplayOptIds::Labels, TControlKind::AutoCheckBox, "Display plot labels"},
      {PlotDisplayOptIds::Legend, TControlKind::AutoCheckBox, "Display contour legend"},
      {PlotDisplayOptIds::FrameWidthLabel, TControlKind::Static, "Plot frame width:", 0, false,
       EndGroup},
      {PlotDisplayOptIds::FrameWidth, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false, 0,
       0, 0, 30},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
