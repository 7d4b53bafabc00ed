#pragma once

// Dialog 3270 "Add Interactive Data": where a point entered on a plot goes.
// The style's swatch and combos are GenericPlotOptIds.
namespace InteractiveDataIds {
constexpr int Dialog = 3270, AddToPlot = 3271, AddToDataset = 3272, GreatCircle = 3274,
              Point = 3275, Plane = 3276, Line = 3277, DatasetList = 406, Comment = 509,
              PlotGroup = 6231, AddAsGroup = 6232, SymbolLabel = 6233, SizeLabel = 6234,
              DatasetGroup = 6235, DatasetLabel = 6236, KindGroup = 6237, CommentLabel = 6238;
}
