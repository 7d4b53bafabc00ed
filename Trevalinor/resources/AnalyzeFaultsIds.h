#pragma once

// Dialog 3100 "Analyze Faults". The P axis uses the fault swatch and combos of
// PlotColorsSymbolsIds (465, 858, 469), the T axis the line ones (463, 852,
// 467); the results group is AnalysisResultIds.
namespace AnalyzeFaultsIds {
constexpr int Dialog = 3100;
constexpr int SelectedData = 2001, AllData = 2002;
constexpr int Normal = 192, Reverse = 193, LeftLateral = 194, RightLateral = 195;
constexpr int PAxis = 3106, TAxis = 3108, DefaultOptions = 512;
constexpr int DataGroup = 6174, SlipGroup = 6175, StyleGroup = 6176, ExportGroup = 6177;
}  // namespace AnalyzeFaultsIds
