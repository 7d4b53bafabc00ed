// Page 2095 "Tangent Plot Options": tangent scaling (and the net switch the
// page keeps hidden), then the plot colours and the symbols and sizes of the
// five data kinds.

#include "Trevalinor/resources/PlotColorsSymbolsBlock.h"
#include "Trevalinor/resources/TangentPlotOptIds.h"

namespace {
using owl::TControlKind;
namespace Ids = TangentPlotOptIds;

std::vector<owl::TControlTemplate> Controls() {
    std::vector<owl::TControlTemplate> rows = {
        {Ids::Group, TControlKind::GroupBox, "Choose tangent plot options"},
        {Ids::TangentScaling, TControlKind::AutoCheckBox, "Use tangent scaling"},
        {Ids::ShowNet, TControlKind::AutoCheckBox, "Show plot net", owl::WS_DISABLED, true}};
    AppendColorsSymbolsAndButtons(rows, Ids::ColorsGroup, Ids::SymbolsGroup, Ids::FirstSymbolLabel);
    return rows;
}

const bool registered =
    owl::RegisterDialogTemplate({Ids::Dialog, "Tangent Plot Options", 250, 200, Controls()});
}  // namespace
