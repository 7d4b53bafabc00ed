// Dialog 3285 "Seismic Velocity Contouring": the grid, the first velocity
// and the velocity step, and how the contours are drawn. The weighting,
// width and point controls the contour dialogs share are kept hidden here.

#include "Trevalinor/resources/ContourIds.h"
#include "Trevalinor/resources/PlotColorsSymbolsBlock.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;
namespace Ids = ContourIds;
constexpr int FieldWidth = 48;
constexpr owl::uint32 List = owl::CBS_DROPDOWNLIST;

std::vector<owl::TControlTemplate> Controls() {
    return {{Ids::DatasetName, TControlKind::Static, ""},
            {Ids::OptionsGroup, TControlKind::GroupBox, "Options"},
            {Ids::GridDensityLabel, TControlKind::Static, "Grid density: "},
            {Ids::GridDensity, TControlKind::ComboBox, "", List, false, 0, 0, 0, 2 * FieldWidth},
            {Ids::StartVelocityLabel, TControlKind::Static, "Start vel (m/s):"},
            {Ids::StartVelocity, TControlKind::Edit, "", 0, false, 0, 0, 0, FieldWidth},
            {Ids::VelocityIntervalLabel, TControlKind::Static, "Interval vel (m/s):"},
            {Ids::VelocityInterval, TControlKind::Edit, "", 0, false, 0, 0, 0, FieldWidth},
            {Ids::MoreOptionsGroup, TControlKind::GroupBox, "More Options"},
            {Ids::AutoColors, TControlKind::AutoRadioButton, "Auto colors", owl::WS_GROUP},
            {Ids::CustomColors, TControlKind::AutoRadioButton, "Custom colors"},
            SwatchRow(Ids::StartSwatch, "Start"),
            SwatchRow(Ids::EndSwatch, "End", SameRow),
            {Ids::ResultsGroup, TControlKind::GroupBox, "Choose how results are displayed"},
            {Ids::AttachResults, TControlKind::AutoCheckBox, "Attach contour results to plot"},
            {Ids::CreatePaths, TControlKind::AutoCheckBox, "Create paths"},
            {Ids::FillContours, TControlKind::AutoCheckBox, "Fill contour paths"},
            {Ids::ContourWidth, TControlKind::ComboBox, "", List, true},
            {Ids::ShowPoints, TControlKind::AutoCheckBox, "", 0, true},
            {Ids::PointsPlace, TControlKind::ComboBox, "", List, true},
            {Ids::UseMagnitude, TControlKind::AutoCheckBox, "", 0, true},
            {Ids::BiasCorrection, TControlKind::PushButton, "", 0, true},
            {Ids::BiasKind, TControlKind::Static, "", 0, true},
            {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
            {Ids::Apply, TControlKind::PushButton, "Apply", owl::WS_DISABLED},
            {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}};
}

const bool registered = owl::RegisterDialogTemplate(
    {Ids::SeismicDialog, "Seismic Velocity Contouring", 250, 167, Controls()});
}  // namespace
