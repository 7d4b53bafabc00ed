#pragma once

// Dialog 935 "Analysis Results" (the report of an analysis) and dialog 3102
// "Analysis Export Options" (where results go; its results group is
// AnalysisResultIds, its data radios 2001 and 2002).
namespace AnalysisResultsIds {
constexpr int Dialog = 935, Report = 936, CopyToClipboard = 937;
}  // namespace AnalysisResultsIds

namespace AnalyzeExportOptIds {
constexpr int Dialog = 3102, SelectedData = 2001, AllData = 2002;
}  // namespace AnalyzeExportOptIds
