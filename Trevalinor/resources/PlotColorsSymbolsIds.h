#pragma once

// The colour swatches and the symbol and size combos that the plot option
// pages and the fault analysis dialog share (PlotColorsSymbolsBlock.h lays
// them out for a template).
namespace PlotColorsSymbolsIds {
constexpr int PlotTextSwatch = 2068, PlotBackgroundSwatch = 451, PlotFrameSwatch = 452,
              WindowSwatch = 453, FaultSwatch = 465, LineationSwatch = 466, LineSwatch = 463,
              PlaneSwatch = 464, SpecialSwatch = 471;
constexpr int FaultSymbol = 858, LineSymbol = 852, LineationSymbol = 860, PlaneSymbol = 855,
              SpecialSymbol = 472;
constexpr int FaultSize = 469, LineSize = 467, LineationSize = 470, PlaneSize = 468,
              SpecialSize = 473;
}  // namespace PlotColorsSymbolsIds
