// Dialog 935 "Analysis Results" (the report, read-only, with a copy button)
// and dialog 3102 "Analysis Export Options" (which data, and where the
// results go).

#include "Trevalinor/resources/AnalysisResultIds.h"
#include "Trevalinor/resources/AnalysisResultsIds.h"
#include "platform/owl/Resources.h"

namespace {
using owl::TControlKind;
using owl::TLayout::InBody;
using owl::TLayout::SameRow;
namespace Results = AnalysisResultIds;

// The report edit is multi-line and read-only: the text can be scrolled and selected but not
// changed. The only button that closes the dialog carries IDOK under the caption "Close".
const bool report = owl::RegisterDialogTemplate(
    {AnalysisResultsIds::Dialog,
     "Analysis Results",
     313,
     172,
     {{AnalysisResultsIds::Report, TControlKind::Edit, "",
       owl::ES_MULTILINE | owl::ES_READONLY | owl::ES_AUTOVSCROLL | owl::ES_AUTOHSCROLL |
           owl::ES_WANTRETURN},
      {AnalysisResultsIds::CopyToClipboard, TControlKind::PushButton, "Copy to Clipboard"},
      {owl::IDOK, TControlKind::PushButton, "Close", owl::BS_DEFPUSHBUTTON}}});

// The data radios reuse ids 2001 and 2002, the same as AnalyzeDataTypeIds, so code bound to those
// ids works here too. The results group box is placed SameRow beside the data group. Each action
// button goes InBody on the row of its check box. The results ids are shared with dialogs 2000 and
// 3100.
const bool exportOptions = owl::RegisterDialogTemplate(
    {AnalyzeExportOptIds::Dialog,
     "Analysis Export Options",
     200,
     90,
     {{-1, TControlKind::GroupBox, "Choose which data to analyze"},
      {AnalyzeExportOptIds::SelectedData, TControlKind::AutoRadioButton, "Selected data",
       owl::WS_GROUP},
      {AnalyzeExportOptIds::AllData, TControlKind::AutoRadioButton, "All data"},
      {-1, TControlKind::GroupBox, "Choose results options", 0, false, SameRow},
      {Results::AddResults, TControlKind::AutoCheckBox, "Add results to this dataset"},
      {Results::Comment, TControlKind::PushButton, "Comment...", 0, false, InBody | SameRow},
      {Results::ExportResults, TControlKind::AutoCheckBox, "Export results to file"},
      {Results::ChooseFile, TControlKind::PushButton, "Choose file...", 0, false, InBody | SameRow},
      {Results::PlotResults, TControlKind::AutoCheckBox, "Plot results"},
      {Results::ChoosePlot, TControlKind::PushButton, "Choose plot...", 0, false, InBody | SameRow},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});
}  // namespace
