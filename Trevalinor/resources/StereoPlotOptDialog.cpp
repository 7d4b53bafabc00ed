// Page 3050 "Stereo Plot Options": projection, hemisphere, the net and its
// kind, slip vectors and great-circle accuracy, then the plot colours and
// the symbols and sizes of the five data kinds.

#include "Trevalinor/resources/PlotColorsSymbolsBlock.h"
#include "Trevalinor/resources/StereoPlotOptIds.h"

namespace {
using owl::TControlKind;
using owl::TLayout::EndGroup;
using owl::TLayout::SameRow;

std::vector<owl::TControlTemplate> Controls() {
    // The projection group box is SameRow, so it stands beside the net-type group. ShowNet is
    // followed on its row by the NetType drop-down, and the slip-vector and accurate-circle boxes
    // share the last row. ShowNet is 3052, the same id as the tangent page's ShowNet.
    std::vector<owl::TControlTemplate> rows = {
        {StereoPlotOptIds::NetGroup, TControlKind::GroupBox, "Choose net type"},
        {StereoPlotOptIds::EqualArea, TControlKind::AutoRadioButton, "Equal area"},
        {StereoPlotOptIds::EqualAngle, TControlKind::AutoRadioButton, "Equal angle", 0, false,
         SameRow},
        {StereoPlotOptIds::ProjectionGroup, TControlKind::GroupBox, "Choose projection", 0, false,
         SameRow},
        {StereoPlotOptIds::LowerHem, TControlKind::AutoRadioButton, "Lower hem."},
        {StereoPlotOptIds::UpperHem, TControlKind::AutoRadioButton, "Upper hem.", 0, false,
         SameRow},
        {StereoPlotOptIds::ShowNet, TControlKind::AutoCheckBox, "Show net", 0, false, EndGroup},
        {StereoPlotOptIds::NetType, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false,
         SameRow},
        {StereoPlotOptIds::SlipVectors, TControlKind::AutoCheckBox, "Show slip vectors"},
        {StereoPlotOptIds::AccurateCircles, TControlKind::AutoCheckBox, "Accurate G. circles", 0,
         false, SameRow}};
    // The helper appends after the rows built above, using this page's ids for the colour group,
    // the symbol group and the first symbol label. Unlike the rose page, this file adds no OK or
    // Cancel of its own.
    AppendColorsSymbolsAndButtons(rows, StereoPlotOptIds::ColorsGroup,
                                  StereoPlotOptIds::SymbolsGroup,
                                  StereoPlotOptIds::FirstSymbolLabel);
    return rows;
}

const bool stereoPlotOptDialogRegistered = owl::RegisterDialogTemplate(
    {StereoPlotOptIds::Dialog, "Stereo Plot Options", 250, 220, Controls()});
}  // namespace
