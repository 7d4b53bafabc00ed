#pragma once

// Page 3050 "Stereo Plot Options" (with the colours and symbols block of
// PlotColorsSymbolsIds.h).
namespace StereoPlotOptIds {
constexpr int Dialog = 3050, NetGroup = 6065, EqualArea = 901, EqualAngle = 902,
              ProjectionGroup = 6066, LowerHem = 3054, UpperHem = 3055, ShowNet = 3052,
              NetType = 3051, SlipVectors = 917, AccurateCircles = 3053, ColorsGroup = 6067,
              SymbolsGroup = 6068, FirstSymbolLabel = 6069;
}
