// Dialog 4024 "Fisher Analysis Options": the cones on the left, the
// orientation-bias block on the right.

#include "Trevalinor/resources/CompensateDataBlock.h"
#include "Trevalinor/resources/FisherOptIds.h"
#include "Trevalinor/resources/PlotColorsSymbolsBlock.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;
namespace Ids = FisherOptIds;

// One cone: its compute box, then its stroke swatch, fill box and fill swatch.
void AppendCone(std::vector<owl::TControlTemplate>& rows, int compute, const char* caption,
                int stroke, int fill, int fillSwatch) {
    AppendRows(rows, {{compute, TControlKind::AutoCheckBox, caption},
                      SwatchRow(stroke, "Stroke"),
                      {fill, TControlKind::AutoCheckBox, "Fill area", 0, false, SameRow},
                      SwatchRow(fillSwatch, "Fill", SameRow)});
}

std::vector<owl::TControlTemplate> Controls() {
    std::vector<owl::TControlTemplate> rows = {
        {-1, TControlKind::GroupBox, "Choose Fisher options"}};
    AppendCone(rows, Ids::Compute99, "Compute Alpha-99", Ids::Stroke99Swatch, Ids::Fill99,
               Ids::Fill99Swatch);
    AppendCone(rows, Ids::Compute95, "Compute Alpha-95", Ids::Stroke95Swatch, Ids::Fill95,
               Ids::Fill95Swatch);
    AppendCone(rows, Ids::Compute63, "Compute Alpha-63", Ids::Stroke63Swatch, Ids::Fill63,
               Ids::Fill63Swatch);
    AppendRows(rows, {{Ids::ComputeCustom, TControlKind::AutoCheckBox, "Compute custom alpha"},
                      {Ids::AlphaLabel, TControlKind::Static, "Alpha value:"},
                      {Ids::AlphaValue, TControlKind::Edit, "", 0, false, 0, 0, 0, 30}});
    AppendRows(rows, {SwatchRow(Ids::StrokeCustomSwatch, "Stroke"),
                      {Ids::FillCustom, TControlKind::AutoCheckBox, "Fill area", 0, false, SameRow},
                      SwatchRow(Ids::FillCustomSwatch, "Fill", SameRow),
                      {Ids::AxialData, TControlKind::AutoCheckBox, "Treat data as axes"}});
    AppendRows(rows,
               CompensationRows(Ids::CompensationGroup, "Choose compensation options", SameRow));
    AppendRows(rows, {{owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
                      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}});
    return rows;
}

const bool registered =
    owl::RegisterDialogTemplate({Ids::Dialog, "Fisher Analysis Options", 285, 191, Controls()});
}  // namespace
