#pragma once

// Page 2070 "Rose Plot Options" (with the colour swatches of
// PlotColorsSymbolsIds.h: the fault swatch is the boundary colour, the
// lineation swatch the fill colour).
namespace RosePlotOptIds {
constexpr int Dialog = 2070, ClassGroup = 6143, StartLabel = 6144, ClassStart = 2071,
              UseClassSize = 2072, ClassSize = 2074, UseNumClasses = 2073, NumClasses = 2075;
constexpr int DataTypeGroup = 6145, Unidirectional = 2076, Bidirectional = 2077;
constexpr int ScalingGroup = 6146, Scaling = 2084;
constexpr int WeightingGroup = 6147, UseMagnitude = 2091, RunningAverage = 2089, WindowSize = 2090;
constexpr int DisplayGroup = 6148, FillClasses = 2079, ClassBoundaries = 2086,
              FreqBoundaries = 2080, Resultant = 2083, FrameOnClasses = 2081, FrameRegular = 2082,
              Petals = 2087, Outline = 2088;
constexpr int ColorsGroup = 6150;
}  // namespace RosePlotOptIds
