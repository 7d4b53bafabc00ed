#pragma once

// Dialog 2000 "Analyze Data". Its data-kind controls are AnalyzeDataTypeIds,
// its results group AnalysisResultIds, its result style GenericPlotOptIds.
namespace AnalyzeDataIds {
constexpr int Dialog = 2000;
constexpr int DatasetName = 801, Algorithm = 2015, Options = 2016, Hint = 6118, Unused = 3273;
}  // namespace AnalyzeDataIds
