/*
 * Runs the results-destination dialog on an AnalyzeParams the caller owns. SetupWindow loads the
 * three result boxes from Params. The click handlers keep the Comment, Choose file and Choose plot
 * buttons enabled with their boxes. CanClose writes the data radio and the boxes back at OK.
 * Choose file stores the export name in Params at once, so it survives a Cancel, and Choose plot
 * asks the main window for the plot chooser.
 */
#include "Trevalinor/dialogs/analysis/ChooseAnalyzeExportOptDlg.h"

#include "Trevalinor/dialogs/analysis/AnalysisDialogHelpers.h"
#include "Trevalinor/resources/AnalysisResultIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/shell/DialogControls.h"

namespace Results = AnalysisResultIds;

DEFINE_RESPONSE_TABLE1(TChooseAnalyzeExportOptDlg, owl::TDialog)
EV_BN_CLICKED(AnalysisResultIds::Comment, BnCommentClicked),
    EV_BN_CLICKED(AnalysisResultIds::ChooseFile, BnChooseFileClicked),
    EV_BN_CLICKED(AnalysisResultIds::ChoosePlot, BnChoosePlotClicked),
    EV_BN_CLICKED(AnalysisResultIds::AddResults, BnAddResultsClicked),
    EV_BN_CLICKED(AnalysisResultIds::ExportResults, BnExportResultsClicked),
    EV_BN_CLICKED(AnalysisResultIds::PlotResults, BnPlotResultsClicked), END_RESPONSE_TABLE;

TChooseAnalyzeExportOptDlg::TChooseAnalyzeExportOptDlg(kxCore::AnalyzeParams* params,
                                                       owl::TWindow* parent,
                                                       const owl::TResId& resource,
                                                       owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      SelectedDataButton(this, AnalyzeExportOptIds::SelectedData),
      AllDataButton(this, AnalyzeExportOptIds::AllData),
      AddResultsBox(this, Results::AddResults),
      ExportResultsBox(this, Results::ExportResults),
      PlotResultsBox(this, Results::PlotResults),
      CommentButton(this, Results::Comment),
      ChooseFileButton(this, Results::ChooseFile),
      ChoosePlotButton(this, Results::ChoosePlot),
      Params(params) {}

void TChooseAnalyzeExportOptDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    // Only the three result boxes are loaded; the data radios and the dependent buttons are not
    // set here.
    SetCheckBoxState(&AddResultsBox, Params->getExportToDisplay());
    SetCheckBoxState(&ExportResultsBox, Params->getExportToFile());
    SetCheckBoxState(&PlotResultsBox, Params->getExportToPlot());
}

bool TChooseAnalyzeExportOptDlg::CanClose() {
    // The base check comes first; nothing is written unless it passes.
    if (!owl::TDialog::CanClose()) return false;
    // Only the Selected data radio is read; All data counts as chosen whenever Selected data is
    // clear.
    Params->setAnalyzeSelectedData(GetCheckBoxState(&SelectedDataButton));
    Params->setExportToDisplay(GetCheckBoxState(&AddResultsBox));
    Params->setExportToFile(GetCheckBoxState(&ExportResultsBox));
    Params->setExportToPlot(GetCheckBoxState(&PlotResultsBox));
    return true;
}

void TChooseAnalyzeExportOptDlg::BnChooseFileClicked() {
    ChooseExportFile(this, *Params);
}

void TChooseAnalyzeExportOptDlg::BnChoosePlotClicked() {
    SendToMainWindow(*this, CM_CHOOSEPLOTS);
}

void TChooseAnalyzeExportOptDlg::BnAddResultsClicked() {
    EnableControl(&CommentButton, GetCheckBoxState(&AddResultsBox));
}

void TChooseAnalyzeExportOptDlg::BnExportResultsClicked() {
    EnableControl(&ChooseFileButton, GetCheckBoxState(&ExportResultsBox));
}

void TChooseAnalyzeExportOptDlg::BnPlotResultsClicked() {
    EnableControl(&ChoosePlotButton, GetCheckBoxState(&PlotResultsBox));
}
