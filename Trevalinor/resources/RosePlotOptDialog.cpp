// Page 2070 "Rose Plot Options": how the classes are defined, data type,
// petal scaling, weighting, what is drawn, and the plot colours (the fault
// swatch is the boundary colour, the lineation swatch the fill colour).

#include "Trevalinor/resources/PlotColorsSymbolsBlock.h"
#include "Trevalinor/resources/PlotColorsSymbolsIds.h"
#include "Trevalinor/resources/RosePlotOptIds.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;
namespace Ids = RosePlotOptIds;
constexpr owl::uint32 List = owl::CBS_DROPDOWNLIST;

std::vector<owl::TControlTemplate> Controls() {
    std::vector<owl::TControlTemplate> rows = {
        {Ids::ClassGroup, TControlKind::GroupBox, "Choose how classes are defined"},
        {Ids::StartLabel, TControlKind::Static, "Bin start value (deg.)"},
        {Ids::ClassStart, TControlKind::Edit, "", owl::ES_AUTOHSCROLL, false, 0, 0, 0, 30},
        {Ids::UseClassSize, TControlKind::AutoRadioButton, "Use class size"},
        {Ids::ClassSize, TControlKind::ComboBox, "", List, false, SameRow},
        {Ids::UseNumClasses, TControlKind::AutoRadioButton, "Use num classes"},
        {Ids::NumClasses, TControlKind::ComboBox, "", List, false, SameRow},
        {Ids::DataTypeGroup, TControlKind::GroupBox, "Choose data type", 0, false, SameRow},
        {Ids::Unidirectional, TControlKind::AutoRadioButton, "Unidirectional (vectors)"},
        {Ids::Bidirectional, TControlKind::AutoRadioButton, "Bidirectional (axes)"},
        {Ids::ScalingGroup, TControlKind::GroupBox, "Choose petal scaling"},
        {Ids::Scaling, TControlKind::ComboBox, "", List},
        {Ids::WeightingGroup, TControlKind::GroupBox, "Choose weighting options", 0, false,
         SameRow},
        {Ids::UseMagnitude, TControlKind::AutoCheckBox, "Use data magnitude"},
        {Ids::RunningAverage, TControlKind::AutoCheckBox, "Apply running average"},
        {Ids::WindowSize, TControlKind::Edit, "", owl::ES_AUTOHSCROLL, false, SameRow, 0, 0, 30},
        {Ids::DisplayGroup, TControlKind::GroupBox, "Choose how plot is displayed"},
        {Ids::FillClasses, TControlKind::AutoCheckBox, "Fill class areas"},
        {Ids::ClassBoundaries, TControlKind::AutoCheckBox, "Show class boundaries", 0, false,
         SameRow},
        {Ids::FreqBoundaries, TControlKind::AutoCheckBox, "Show freq. boundaries"},
        {Ids::Resultant, TControlKind::AutoCheckBox, "Show resultant direction", 0, false, SameRow},
        {Ids::FrameOnClasses, TControlKind::AutoRadioButton, "Frame on class boundaries",
         owl::WS_GROUP},
        {Ids::FrameRegular, TControlKind::AutoRadioButton, "Frame at regular interval", 0, false,
         SameRow},
        {Ids::Petals, TControlKind::AutoRadioButton, "Generate rose petals", owl::WS_GROUP},
        {Ids::Outline, TControlKind::AutoRadioButton, "Generate outline only", 0, false, SameRow}};
    std::vector<owl::TControlTemplate> colours =
        PlotColorsRows(Ids::ColorsGroup, "Choose plot colors");
    for (owl::TControlTemplate& c : colours) {
        if (c.Id == PlotColorsSymbolsIds::FaultSwatch) c.Text = "Boundary";
        if (c.Id == PlotColorsSymbolsIds::LineationSwatch) c.Text = "Fill";
        if (c.Id == PlotColorsSymbolsIds::LineSwatch || c.Id == PlotColorsSymbolsIds::PlaneSwatch ||
            c.Id == PlotColorsSymbolsIds::SpecialSwatch)
            c.Hidden = true;
    }
    AppendRows(rows, colours);
    AppendRows(rows, {{owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
                      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}});
    return rows;
}

const bool registered =
    owl::RegisterDialogTemplate({Ids::Dialog, "Rose Plot Options", 250, 220, Controls()});
}  // namespace
