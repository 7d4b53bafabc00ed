// Page 2095 "Tangent Plot Options": tangent scaling (and the net switch the
// page keeps hidden), then the plot colours and the symbols and sizes of the
// five data kinds.

#include "Trevalinor/resources/PlotColorsSymbolsBlock.h"
#include "Trevalinor/resources/TangentPlotOptIds.h"

namespace {
using owl::TControlKind;

std::vector<owl::TControlTemplate> Controls() {
    std::vector<owl::TControlTemplate> rows = {
        {TangentPlotOptIds::Group, TControlKind::GroupBox, "Choose tangent plot options"},
        {TangentPlotOptIds::TangentScaling, TControlKind::AutoCheckBox, "Use tangent scaling"},
        {TangentPlotOptIds::ShowNet, TControlKind::AutoCheckBox, "Show plot net", owl::WS_DISABLED,
         true}};
    AppendColorsSymbolsAndButtons(rows, TangentPlotOptIds::ColorsGroup,
                                  TangentPlotOptIds::SymbolsGroup,
                                  TangentPlotOptIds::FirstSymbolLabel);
    return rows;
}

const bool tangentPlotOptDialogRegistered = owl::RegisterDialogTemplate(
    {TangentPlotOptIds::Dialog, "Tangent Plot Options", 250, 200, Controls()});
}  // namespace
