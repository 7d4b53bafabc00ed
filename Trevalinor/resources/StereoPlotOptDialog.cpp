// Page 3050 "Stereo Plot Options": projection, hemisphere, the net and its
// kind, slip vectors and great-circle accuracy, then the plot colours and
// the symbols and sizes of the five data kinds.

#include "Trevalinor/resources/PlotColorsSymbolsBlock.h"
#include "Trevalinor/resources/StereoPlotOptIds.h"

namespace {
using owl::TControlKind;
using owl::TLayout::EndGroup;
using owl::TLayout::SameRow;
namespace Ids = StereoPlotOptIds;

std::vector<owl::TControlTemplate> Controls() {
    std::vector<owl::TControlTemplate> rows = {
        {Ids::NetGroup, TControlKind::GroupBox, "Choose net type"},
        {Ids::EqualArea, TControlKind::AutoRadioButton, "Equal area"},
        {Ids::EqualAngle, TControlKind::AutoRadioButton, "Equal angle", 0, false, SameRow},
        {Ids::ProjectionGroup, TControlKind::GroupBox, "Choose projection", 0, false, SameRow},
        {Ids::LowerHem, TControlKind::AutoRadioButton, "Lower hem."},
        {Ids::UpperHem, TControlKind::AutoRadioButton, "Upper hem.", 0, false, SameRow},
        {Ids::ShowNet, TControlKind::AutoCheckBox, "Show net", 0, false, EndGroup},
        {Ids::NetType, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false, SameRow},
        {Ids::SlipVectors, TControlKind::AutoCheckBox, "Show slip vectors"},
        {Ids::AccurateCircles, TControlKind::AutoCheckBox, "Accurate G. circles", 0, false,
         SameRow}};
    AppendColorsSymbolsAndButtons(rows, Ids::ColorsGroup, Ids::SymbolsGroup, Ids::FirstSymbolLabel);
    return rows;
}

const bool registered =
    owl::RegisterDialogTemplate({Ids::Dialog, "Stereo Plot Options", 250, 220, Controls()});
}  // namespace
