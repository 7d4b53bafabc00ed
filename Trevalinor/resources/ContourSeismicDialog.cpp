// Dialog 3285 "Seismic Velocity Contouring": the grid, the first velocity
// and the velocity step, and how the contours are drawn. The weighting,
// width and point controls the contour dialogs share are kept hidden here.

#include "Trevalinor/resources/ContourIds.h"
#include "Trevalinor/resources/PlotColorsSymbolsBlock.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;
// Wider than the Plot Contouring width of 40: the velocity edits take 48, and the grid combo takes
// twice that, 96.
constexpr int FieldWidth = 48;
// Every combo here is a drop-down list, so grid density and contour width only take listed values.
constexpr owl::uint32 List = owl::CBS_DROPDOWNLIST;

// StartVelocity and VelocityInterval reuse the numbers 2042 and 2044 of StartSigma and Interval.
// Here they are edits, where Plot Contouring has combos, so the same id names a different kind of
// control in each dialog.
std::vector<owl::TControlTemplate> Controls() {
    // AutoColors starts the one radio group here. The End swatch sits beside Start through
    // SameRow, as in Plot Contouring. The hidden rows all come after the visible groups and carry
    // empty text.
    return {
        {ContourIds::DatasetName, TControlKind::Static, ""},
        {ContourIds::OptionsGroup, TControlKind::GroupBox, "Options"},
        {ContourIds::GridDensityLabel, TControlKind::Static, "Grid density: "},
        {ContourIds::GridDensity, TControlKind::ComboBox, "", List, false, 0, 0, 0, 2 * FieldWidth},
        {ContourIds::StartVelocityLabel, TControlKind::Static, "Start vel (m/s):"},
        {ContourIds::StartVelocity, TControlKind::Edit, "", 0, false, 0, 0, 0, FieldWidth},
        {ContourIds::VelocityIntervalLabel, TControlKind::Static, "Interval vel (m/s):"},
        {ContourIds::VelocityInterval, TControlKind::Edit, "", 0, false, 0, 0, 0, FieldWidth},
        {ContourIds::MoreOptionsGroup, TControlKind::GroupBox, "More Options"},
        {ContourIds::AutoColors, TControlKind::AutoRadioButton, "Auto colors", owl::WS_GROUP},
        {ContourIds::CustomColors, TControlKind::AutoRadioButton, "Custom colors"},
        SwatchRow(ContourIds::StartSwatch, "Start"),
        SwatchRow(ContourIds::EndSwatch, "End", SameRow),
        {ContourIds::ResultsGroup, TControlKind::GroupBox, "Choose how results are displayed"},
        {ContourIds::AttachResults, TControlKind::AutoCheckBox, "Attach contour results to plot"},
        {ContourIds::CreatePaths, TControlKind::AutoCheckBox, "Create paths"},
        {ContourIds::FillContours, TControlKind::AutoCheckBox, "Fill contour paths"},
        {ContourIds::ContourWidth, TControlKind::ComboBox, "", List, true},
        {ContourIds::ShowPoints, TControlKind::AutoCheckBox, "", 0, true},
        {ContourIds::PointsPlace, TControlKind::ComboBox, "", List, true},
        {ContourIds::UseMagnitude, TControlKind::AutoCheckBox, "", 0, true},
        {ContourIds::BiasCorrection, TControlKind::PushButton, "", 0, true},
        {ContourIds::BiasKind, TControlKind::Static, "", 0, true},
        {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
        {ContourIds::Apply, TControlKind::PushButton, "Apply", owl::WS_DISABLED},
        {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}};
}

// Apply is created disabled through WS_DISABLED, and only this contour dialog has it. Registration
// runs when this variable is initialized.
const bool contourSeismicDialogRegistered = owl::RegisterDialogTemplate(
    {ContourIds::SeismicDialog, "Seismic Velocity Contouring", 250, 167, Controls()});
}  // namespace
