// Dialog 2025 "Plot Contouring": the counting method, the kinds of data, the
// weighting and bias correction, how the levels are chosen, and how the
// contours are drawn.

#include "Trevalinor/resources/AnalyzeDataTypeBlock.h"
#include "Trevalinor/resources/ContourIds.h"
#include "Trevalinor/resources/PlotColorsSymbolsBlock.h"

namespace {
using owl::TControlKind;
using owl::TLayout::InBody;
using owl::TLayout::SameRow;
// Width of the short fields: the count edit and the interval, sigma and width combos. Smoothing
// and PointsPlace take twice this, 80.
constexpr int FieldWidth = 40;
// CBS_DROPDOWNLIST combos only take an item from their list. CBS_DROPDOWN, used for Interval and
// SignifSigma, also accepts a typed value.
constexpr owl::uint32 List = owl::CBS_DROPDOWNLIST, EditableList = owl::CBS_DROPDOWN;

// Builds the rows in layout order. A group box marked SameRow sits beside the group before it, so
// the weighting group follows the data kinds and the drawing group follows the levels group.
std::vector<owl::TControlTemplate> Controls() {
    // The dataset-name static comes first and starts with no text.
    std::vector<owl::TControlTemplate> rows = {{ContourIds::DatasetName, TControlKind::Static, ""}};
    // The shared which-data rows follow, given the contouring wording for the selected-data and
    // entire-dataset choices.
    AppendRows(rows, AnalyzeWhichDataRows(-1, "", "Contour selected data", "Contour entire dataset",
                                          true));
    // WS_GROUP on Kamb makes it and 1% area one radio pair, apart from the level radios further
    // on.
    AppendRows(rows,
               {{ContourIds::MethodGroup, TControlKind::GroupBox, "Choose the contouring method"},
                {ContourIds::Kamb, TControlKind::AutoRadioButton, "Kamb contouring", owl::WS_GROUP},
                {ContourIds::OnePercent, TControlKind::AutoRadioButton, "1% area contouring", 0,
                 false, SameRow}});
    // The five labels are passed in box order, from faults to special data.
    AppendRows(rows,
               AnalyzeDataTypeRows(ContourIds::KindsGroup, "Choose data types to contour",
                                   {"Contour faults", "Contour lines", "Contour planes",
                                    "Contour lineations on faults", "Contour 'special' data"}));
    // CountLevels starts a second radio group with IntervalLevels, and each radio has its field
    // beside it through SameRow. AutoColors starts a third group. GridDensity is hidden in this
    // dialog, and BiasKind is an empty static beside the Bias correction button.
    AppendRows(
        rows,
        {{ContourIds::WeightingGroup, TControlKind::GroupBox, "Choose weighting options", 0, false,
          SameRow},
         {ContourIds::UseMagnitude, TControlKind::AutoCheckBox, "Use data magnitude"},
         {ContourIds::BiasCorrection, TControlKind::PushButton, "Bias correction", 0, false,
          InBody},
         {ContourIds::BiasKind, TControlKind::Static, "", 0, false, SameRow},
         {ContourIds::LevelsGroup, TControlKind::GroupBox, "Choose computation options"},
         {ContourIds::CountLevels, TControlKind::AutoRadioButton, "Contour count:", owl::WS_GROUP},
         {ContourIds::Count, TControlKind::Edit, "", 0, false, SameRow, 0, 0, FieldWidth},
         {ContourIds::IntervalLevels, TControlKind::AutoRadioButton, "Interval sigma:"},
         {ContourIds::Interval, TControlKind::ComboBox, "", EditableList, false, SameRow, 0, 0,
          FieldWidth},
         {ContourIds::GridDensity, TControlKind::ComboBox, "", List, true},
         {-1, TControlKind::Static, "Smoothing:"},
         {ContourIds::Smoothing, TControlKind::ComboBox, "", List, false, 0, 0, 0, 2 * FieldWidth},
         {-1, TControlKind::Static, "Start sigma:"},
         {ContourIds::StartSigma, TControlKind::ComboBox, "", List, false, 0, 0, 0, FieldWidth},
         {-1, TControlKind::Static, "Signif. sigma:"},
         {ContourIds::SignifSigma, TControlKind::ComboBox, "", EditableList, false, 0, 0, 0,
          FieldWidth},
         {ContourIds::DrawingGroup, TControlKind::GroupBox, "Choose drawing options", 0, false,
          SameRow},
         {ContourIds::AutoColors, TControlKind::AutoRadioButton, "Auto colors", owl::WS_GROUP},
         {ContourIds::CustomColors, TControlKind::AutoRadioButton, "Custom colors"},
         SwatchRow(ContourIds::StartSwatch, "Start"),
         SwatchRow(ContourIds::EndSwatch, "End", SameRow),
         {-1, TControlKind::Static, "Contour width:"},
         {ContourIds::ContourWidth, TControlKind::ComboBox, "", List, false, 0, 0, 0, FieldWidth},
         {ContourIds::ShowPoints, TControlKind::AutoCheckBox, "Show points:"},
         {ContourIds::PointsPlace, TControlKind::ComboBox, "", List, false, SameRow, 0, 0,
          2 * FieldWidth},
         {ContourIds::FillContours, TControlKind::AutoCheckBox, "Fill contours"},
         {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
         {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}});
    return rows;
}

// Registration runs when this variable is initialized, building a 252 by 186 template from
// Controls().
const bool contourDialogRegistered =
    owl::RegisterDialogTemplate({ContourIds::Dialog, "Plot Contouring", 252, 186, Controls()});
}  // namespace
