#pragma once

// The results group that the analyse-data (2000), fault analysis (3100) and
// export options dialogs share: what to do with the results of an analysis.
namespace AnalysisResultIds {
constexpr int AddResults = 2009, ExportResults = 2014, PlotResults = 2010;
constexpr int Comment = 3105, ChooseFile = 3103, ChoosePlot = 3104;
}  // namespace AnalysisResultIds
