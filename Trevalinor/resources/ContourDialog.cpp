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
namespace Ids = ContourIds;
constexpr int FieldWidth = 40;
constexpr owl::uint32 List = owl::CBS_DROPDOWNLIST, EditableList = owl::CBS_DROPDOWN;

std::vector<owl::TControlTemplate> Controls() {
    std::vector<owl::TControlTemplate> rows = {{Ids::DatasetName, TControlKind::Static, ""}};
    AppendRows(rows, AnalyzeWhichDataRows(-1, "", "Contour selected data", "Contour entire dataset",
                                          true));
    AppendRows(rows, {{Ids::MethodGroup, TControlKind::GroupBox, "Choose the contouring method"},
                      {Ids::Kamb, TControlKind::AutoRadioButton, "Kamb contouring", owl::WS_GROUP},
                      {Ids::OnePercent, TControlKind::AutoRadioButton, "1% area contouring", 0,
                       false, SameRow}});
    AppendRows(rows,
               AnalyzeDataTypeRows(Ids::KindsGroup, "Choose data types to contour",
                                   {"Contour faults", "Contour lines", "Contour planes",
                                    "Contour lineations on faults", "Contour 'special' data"}));
    AppendRows(
        rows,
        {{Ids::WeightingGroup, TControlKind::GroupBox, "Choose weighting options", 0, false,
          SameRow},
         {Ids::UseMagnitude, TControlKind::AutoCheckBox, "Use data magnitude"},
         {Ids::BiasCorrection, TControlKind::PushButton, "Bias correction", 0, false, InBody},
         {Ids::BiasKind, TControlKind::Static, "", 0, false, SameRow},
         {Ids::LevelsGroup, TControlKind::GroupBox, "Choose computation options"},
         {Ids::CountLevels, TControlKind::AutoRadioButton, "Contour count:", owl::WS_GROUP},
         {Ids::Count, TControlKind::Edit, "", 0, false, SameRow, 0, 0, FieldWidth},
         {Ids::IntervalLevels, TControlKind::AutoRadioButton, "Interval sigma:"},
         {Ids::Interval, TControlKind::ComboBox, "", EditableList, false, SameRow, 0, 0,
          FieldWidth},
         {Ids::GridDensity, TControlKind::ComboBox, "", List, true},
         {-1, TControlKind::Static, "Smoothing:"},
         {Ids::Smoothing, TControlKind::ComboBox, "", List, false, 0, 0, 0, 2 * FieldWidth},
         {-1, TControlKind::Static, "Start sigma:"},
         {Ids::StartSigma, TControlKind::ComboBox, "", List, false, 0, 0, 0, FieldWidth},
         {-1, TControlKind::Static, "Signif. sigma:"},
         {Ids::SignifSigma, TControlKind::ComboBox, "", EditableList, false, 0, 0, 0, FieldWidth},
         {Ids::DrawingGroup, TControlKind::GroupBox, "Choose drawing options", 0, false, SameRow},
         {Ids::AutoColors, TControlKind::AutoRadioButton, "Auto colors", owl::WS_GROUP},
         {Ids::CustomColors, TControlKind::AutoRadioButton, "Custom colors"},
         SwatchRow(Ids::StartSwatch, "Start"),
         SwatchRow(Ids::EndSwatch, "End", SameRow),
         {-1, TControlKind::Static, "Contour width:"},
         {Ids::ContourWidth, TControlKind::ComboBox, "", List, false, 0, 0, 0, FieldWidth},
         {Ids::ShowPoints, TControlKind::AutoCheckBox, "Show points:"},
         {Ids::PointsPlace, TControlKind::ComboBox, "", List, false, SameRow, 0, 0, 2 * FieldWidth},
         {Ids::FillContours, TControlKind::AutoCheckBox, "Fill contours"},
         {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
         {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}});
    return rows;
}

const bool registered =
    owl::RegisterDialogTemplate({Ids::Dialog, "Plot Contouring", 252, 186, Controls()});
}  // namespace
