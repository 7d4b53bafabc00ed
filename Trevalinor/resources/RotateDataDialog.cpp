// Dialog 600 "Rotate Data": which data turn, about which axis, by how much,
// and whether into a new dataset.

#include "Trevalinor/resources/RotateDataIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;
// One width for the trend, plunge and angle edits, so the three numeric boxes match.
constexpr int EditWidth = 32;
// The X, Y and Z axis choices share one row, and the arbitrary-vector and unfold-plane choices
// share the next. The trend label, trend edit, plunge label and plunge edit run across a single
// row, and the angle edit is followed by its "deg" label. The two output choices each take a row
// of their own. The closing button uses RotateDataIds::Ok rather than owl::IDOK, and no template
// carries BS_DEFPUSHBUTTON, so the dialog has no default button.
const bool rotateDataDialogRegistered = owl::RegisterDialogTemplate(
    {RotateDataIds::Dialog,
     "Rotate Data",
     220,
     230,
     {{RotateDataIds::Explanation, TControlKind::Static,
       "X Axis is E-W, Y axis is N-S and Z axis is vertical.  Positive rotation is clockwise."},
      {RotateDataIds::DataGroup, TControlKind::GroupBox, "Choose data to analyze"},
      {RotateDataIds::RotateSelected, TControlKind::AutoRadioButton, "Rotate selected data"},
      {RotateDataIds::RotateAll, TControlKind::AutoRadioButton, "Rotate entire dataset", 0, false,
       SameRow},
      {RotateDataIds::ControlGroup, TControlKind::GroupBox, "Rotation control"},
      {RotateDataIds::AxisX, TControlKind::AutoRadioButton, "E-W axis (X)"},
      {RotateDataIds::AxisY, TControlKind::AutoRadioButton, "N-S axis (Y)", 0, false, SameRow},
      {RotateDataIds::AxisZ, TControlKind::AutoRadioButton, "Vertical axis ( Z)", 0, false,
       SameRow},
      {RotateDataIds::ArbitraryVector, TControlKind::AutoRadioButton, "Arbitrary vector"},
      {RotateDataIds::UnfoldPlane, TControlKind::AutoRadioButton, "Unfold plane", 0, false,
       SameRow},
      {RotateDataIds::AxisGroup, TControlKind::GroupBox, "Rotation axis"},
      {RotateDataIds::TrendLabel, TControlKind::Static, "Trend"},
      {RotateDataIds::Trend, TControlKind::Edit, "", 0, false, 0, 0, 0, EditWidth},
      {RotateDataIds::PlungeLabel, TControlKind::Static, "Plunge", 0, false, SameRow},
      {RotateDataIds::Plunge, TControlKind::Edit, "", 0, false, SameRow, 0, 0, EditWidth},
      {RotateDataIds::AngleGroup, TControlKind::GroupBox, "Rotation angle"},
      {RotateDataIds::Angle, TControlKind::Edit, "", 0, false, 0, 0, 0, EditWidth},
      {RotateDataIds::Degrees, TControlKind::Static, "deg", 0, false, SameRow},
      {RotateDataIds::OptionsGroup, TControlKind::GroupBox, "Rotation options"},
      {RotateDataIds::CreateNew, TControlKind::AutoRadioButton,
       "Apply to current dataset; create new"},
      {RotateDataIds::InPlace, TControlKind::AutoRadioButton, "Apply to current dataset"},
      {RotateDataIds::Ok, TControlKind::PushButton, "OK"},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
