// Dialog 4024 "Fisher Analysis Options": the cones on the left, the
// orientation-bias block on the right.

#include "Trevalinor/resources/CompensateDataBlock.h"
#include "Trevalinor/resources/FisherOptIds.h"
#include "Trevalinor/resources/PlotColorsSymbolsBlock.h"

namespace {
using owl::TControlKind;
using owl::TLayout::SameRow;

// One cone: its compute box, then its stroke swatch, fill box and fill swatch.
void AppendCone(std::vector<owl::TControlTemplate>& rows, int compute, const char* caption,
                int stroke, int fill, int fillSwatch) {
    // The compute box stands alone. The stroke swatch starts the next row, and the fill box and
    // fill swatch follow beside it. The parameters run compute, stroke, fill, fill swatch, which
    // is not the numeric order of the ids (for 99 the fill swatch is 4027 and the stroke swatch
    // 4028).
    AppendRows(rows, {{compute, TControlKind::AutoCheckBox, caption},
                      SwatchRow(stroke, "Stroke"),
                      {fill, TControlKind::AutoCheckBox, "Fill area", 0, false, SameRow},
                      SwatchRow(fillSwatch, "Fill", SameRow)});
}

// The cones come first, then the custom alpha, the axial box, the compensation block, and OK and
// Cancel.
std::vector<owl::TControlTemplate> Controls() {
    std::vector<owl::TControlTemplate> rows = {
        {-1, TControlKind::GroupBox, "Choose Fisher options"}};
    // The 99 cone is appended first, so it appears at the top.
    AppendCone(rows, FisherOptIds::Compute99, "Compute Alpha-99", FisherOptIds::Stroke99Swatch,
               FisherOptIds::Fill99, FisherOptIds::Fill99Swatch);
    // The 95 cone goes below the 99 cone.
    AppendCone(rows, FisherOptIds::Compute95, "Compute Alpha-95", FisherOptIds::Stroke95Swatch,
               FisherOptIds::Fill95, FisherOptIds::Fill95Swatch);
    // The 63 cone is the last fixed cone.
    AppendCone(rows, FisherOptIds::Compute63, "Compute Alpha-63", FisherOptIds::Stroke63Swatch,
               FisherOptIds::Fill63, FisherOptIds::Fill63Swatch);
    // The custom cone is not built with AppendCone because its alpha label and 30-wide edit come
    // between the check box and the swatch row.
    AppendRows(rows,
               {{FisherOptIds::ComputeCustom, TControlKind::AutoCheckBox, "Compute custom alpha"},
                {FisherOptIds::AlphaLabel, TControlKind::Static, "Alpha value:"},
                {FisherOptIds::AlphaValue, TControlKind::Edit, "", 0, false, 0, 0, 0, 30}});
    // The custom swatches repeat the layout AppendCone uses, and the axial box follows on a row of
    // its own.
    AppendRows(rows, {SwatchRow(FisherOptIds::StrokeCustomSwatch, "Stroke"),
                      {FisherOptIds::FillCustom, TControlKind::AutoCheckBox, "Fill area", 0, false,
                       SameRow},
                      SwatchRow(FisherOptIds::FillCustomSwatch, "Fill", SameRow),
                      {FisherOptIds::AxialData, TControlKind::AutoCheckBox, "Treat data as axes"}});
    // The orientation-bias block gets group id 6193 and the SameRow layout.
    AppendRows(rows, CompensationRows(FisherOptIds::CompensationGroup,
                                      "Choose compensation options", SameRow));
    // OK is the default button.
    AppendRows(rows, {{owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
                      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}});
    // The vector is returned by value, and registration reads it once.
    return rows;
}

// The dialog is 285 by 191 and is registered during static initialization.
const bool fisherOptDialogRegistered = owl::RegisterDialogTemplate(
    {FisherOptIds::Dialog, "Fisher Analysis Options", 285, 191, Controls()});
}  // namespace
