// Dialog 600 "Rotate Data": which data turn, about which axis, by how much,
// and whether into a new dataset.

#include "Trevalinor/resources/RotateDataIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;
namespace Ids = RotateDataIds;
constexpr int EditWidth = 32;
const bool registered = owl::RegisterDialogTemplate(
    {Ids::Dialog,
     "Rotate Data",
     220,
     230,
     {{Ids::Explanation, TControlKind::Static,
       "X Axis is E-W, Y axis is N-S and Z axis is vertical.  Positive rotation is clockwise."},
      {Ids::DataGroup, TControlKind::GroupBox, "Choose data to analyze"},
      {Ids::RotateSelected, TControlKind::AutoRadioButton, "Rotate selected data"},
      {Ids::RotateAll, TControlKind::AutoRadioButton, "Rotate entire dataset", 0, false, SameRow},
      {Ids::ControlGroup, TControlKind::GroupBox, "Rotation control"},
      {Ids::AxisX, TControlKind::AutoRadioButton, "E-W axis (X)"},
      {Ids::AxisY, TControlKind::AutoRadioButton, "N-S axis (Y)", 0, false, SameRow},
      {Ids::AxisZ, TControlKind::AutoRadioButton, "Vertical axis ( Z)", 0, false, SameRow},
      {Ids::ArbitraryVector, TControlKind::AutoRadioButton, "Arbitrary vector"},
      {Ids::UnfoldPlane, TControlKind::AutoRadioButton, "Unfold plane", 0, false, SameRow},
      {Ids::AxisGroup, TControlKind::GroupBox, "Rotation axis"},
      {Ids::TrendLabel, TControlKind::Static, "Trend"},
      {Ids::Trend, TControlKind::Edit, "", 0, false, 0, 0, 0, EditWidth},
      {Ids::PlungeLabel, TControlKind::Static, "Plunge", 0, false, SameRow},
      {Ids::Plunge, TControlKind::Edit, "", 0, false, SameRow, 0, 0, EditWidth},
      {Ids::AngleGroup, TControlKind::GroupBox, "Rotation angle"},
      {Ids::Angle, TControlKind::Edit, "", 0, false, 0, 0, 0, EditWidth},
      {Ids::Degrees, TControlKind::Static, "deg", 0, false, SameRow},
      {Ids::OptionsGroup, TControlKind::GroupBox, "Rotation options"},
      {Ids::CreateNew, TControlKind::AutoRadioButton, "Apply to current dataset; create new"},
      {Ids::InPlace, TControlKind::AutoRadioButton, "Apply to current dataset"},
      {Ids::Ok, TControlKind::PushButton, "OK"},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
