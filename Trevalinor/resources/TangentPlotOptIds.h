#pragma once

// Page 2095 "Tangent Plot Options" (with the colours and symbols block of
// PlotColorsSymbolsIds.h).
namespace TangentPlotOptIds {
constexpr int Dialog = 2095, Group = 6074, TangentScaling = 2096, ShowNet = 3052,
              ColorsGroup = 6075, SymbolsGroup = 6076, FirstSymbolLabel = 6077;
}
