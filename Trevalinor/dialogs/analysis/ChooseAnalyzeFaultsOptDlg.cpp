/*
 * Runs the fault-analysis options dialog on top of TChoosePlotColorsSymbolsDlg, which is given the
 * params' plot colours and symbols and ChangeMask. SetupWindow reads SelectionAvailable before the
 * base setup runs, then loads the fault-specific controls. ResultsChosen starts false at each
 * opening and becomes true when the user ticks Display or Plot, opens the plot chooser, or uses
 * Choose file. CanClose refuses until then, and also when no destination is ticked or Export is
 * ticked with no file name. The P and T axis boxes enable the fault and line style controls.
 */
#include "Trevalinor/dialogs/analysis/ChooseAnalyzeFaultsOptDlg.h"

#include "Trevalinor/dialogs/analysis/AnalysisDialogHelpers.h"
#include "Trevalinor/dialogs/controls/GraphicsStyleCombos.h"
#include "Trevalinor/resources/AnalysisResultIds.h"
#include "Trevalinor/resources/PlotColorsSymbolsIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/shell/DialogControls.h"
#include "tlCore/data/ErrorManager.h"

namespace Results = AnalysisResultIds;

namespace {

// An axis is a point on the plot: a great circle shows as the given symbol.
void PointSymbolInCombo(owl::TComboBox* combo, ornGraphics::GraphicsStyle& style,
                        ornGraphics::Graphics_Symbol instead) {
    // Only a great-circle symbol is replaced, and only in the combo; the style itself keeps its
    // symbol.
    if (style.getSymbol() != ornGraphics::Symbol_Great_Circle) return;
    SelectGraphicsSymbolInCombo(combo, instead);
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TChooseAnalyzeFaultsOptDlg, TChoosePlotColorsSymbolsDlg)
EV_BN_CLICKED(AnalyzeFaultsIds::DefaultOptions, BnDefaultOptionsClicked),
    EV_BN_CLICKED(AnalysisResultIds::ChoosePlot, BnChoosePlotClicked),
    EV_BN_CLICKED(AnalysisResultIds::AddResults, BnDisplayResultsClicked),
    EV_BN_CLICKED(AnalysisResultIds::ExportResults, BnExportResultsClicked),
    EV_BN_CLICKED(AnalysisResultIds::PlotResults, BnPlotResultsClicked),
    EV_BN_CLICKED(AnalyzeFaultsIds::PAxis, BnPAxisClicked),
    EV_BN_CLICKED(AnalyzeFaultsIds::TAxis, BnTAxisClicked),
    EV_STN_CLICKED(PlotColorsSymbolsIds::FaultSwatch, ChooseFaultColor),
    EV_STN_CLICKED(PlotColorsSymbolsIds::LineSwatch, ChooseLineColor),
    EV_BN_CLICKED(AnalysisResultIds::ChooseFile, BnChooseFileClicked), END_RESPONSE_TABLE;

TChooseAnalyzeFaultsOptDlg::TChooseAnalyzeFaultsOptDlg(kxCore::AnalyzeFaultParams& params,
                                                       owl::TWindow* parent,
                                                       const owl::TResId& resource,
                                                       owl::TModule* module)
    : TChoosePlotColorsSymbolsDlg(&ChangeMask, &params.getPlotColors(), &params.getPlotSymbols(),
                                  false, parent, resource, module),
      ChangeMask(0),
      Params(&params),
      AllDataButton(this, AnalyzeFaultsIds::AllData),
      SelectedDataButton(this, AnalyzeFaultsIds::SelectedData),
      NormalBox(this, AnalyzeFaultsIds::Normal),
      ReverseBox(this, AnalyzeFaultsIds::Reverse),
      LeftLateralBox(this, AnalyzeFaultsIds::LeftLateral),
      RightLateralBox(this, AnalyzeFaultsIds::RightLateral),
      DefaultOptionsButton(this, AnalyzeFaultsIds::DefaultOptions),
      DisplayResultsBox(this, Results::AddResults),
      ExportResultsBox(this, Results::ExportResults),
      PlotResultsBox(this, Results::PlotResults),
      CommentButton(this, Results::Comment),
      ChooseFileButton(this, Results::ChooseFile),
      ChoosePlotButton(this, Results::ChoosePlot),
      PAxisBox(this, AnalyzeFaultsIds::PAxis),
      TAxisBox(this, AnalyzeFaultsIds::TAxis) {}

void TChooseAnalyzeFaultsOptDlg::SetupWindow() {
    // SelectionAvailable is taken from the params' selected-data flag, which only enables the
    // radio; the dialog still starts on All data.
    SelectionAvailable = Params->getAnalyzeSelectedData();
    // Reset at each opening, so destinations loaded from Params do not count until the user acts
    // on them.
    ResultsChosen = false;
    TChoosePlotColorsSymbolsDlg::SetupWindow();
    TransferToControls();
}

void TChooseAnalyzeFaultsOptDlg::TransferToControls() {
    SetCheckBoxState(&PAxisBox, Params->getComputeSig1());
    SetCheckBoxState(&TAxisBox, Params->getComputeSig3());
    EnableControl(&SelectedDataButton, SelectionAvailable);
    SetCheckBoxState(&SelectedDataButton, false);
    SetCheckBoxState(&AllDataButton, true);
    SetCheckBoxState(&DisplayResultsBox, Params->getExportToDisplay());
    SetCheckBoxState(&ExportResultsBox, Params->getExportToFile());
    SetCheckBoxState(&PlotResultsBox, Params->getExportToPlot());
    // Comment starts disabled, and no handler in this dialog enables it.
    EnableControl(&CommentButton, false);
    SetCheckBoxState(&NormalBox, Params->getNormalSlip());
    SetCheckBoxState(&ReverseBox, Params->getReverseSlip());
    SetCheckBoxState(&LeftLateralBox, Params->getLLSlip());
    SetCheckBoxState(&RightLateralBox, Params->getRLSlip());
    PointSymbolInCombo(FaultSymbolCombo, Symbols->faultStyle(), ornGraphics::Symbol_Open_Square);
    PointSymbolInCombo(LineSymbolCombo, Symbols->lineStyle(), ornGraphics::Symbol_Filled_Square);
    // What hangs on a box follows it from the start, and again after
    // "Default options" checked the axes anew.
    EnableControl(&ChooseFileButton, GetCheckBoxState(&ExportResultsBox));
    EnableControl(&ChoosePlotButton, GetCheckBoxState(&PlotResultsBox));
    // Run here to set the style controls' enables from the axis boxes just loaded.
    BnPAxisClicked();
    BnTAxisClicked();
}

bool TChooseAnalyzeFaultsOptDlg::CanClose() {
    const bool display = GetCheckBoxState(&DisplayResultsBox);
    const bool plot = GetCheckBoxState(&PlotResultsBox);
    const bool exporting = GetCheckBoxState(&ExportResultsBox);
    const bool fileChosen = !Params->getExportFileName().empty();
    // For example, with Export ticked from a previous run and a file name already stored, OK is
    // still refused while ResultsChosen is false.
    if (!ResultsChosen || (!display && !plot && !exporting) || (exporting && !fileChosen)) {
        kxCore::ErrorManager::instance().notify("Analyze faults : results",
                                                "Did you forget to choose what to do with the "
                                                "results?\n\nIf exporting make sure to choose the "
                                                "file.",
                                                "Ok");
        return false;
    }
    // The fault options are written into Params before the base class's own check runs.
    TransferFromControls();
    return TChoosePlotColorsSymbolsDlg::CanClose();
}

void TChooseAnalyzeFaultsOptDlg::TransferFromControls() {
    // Every OK through this dialog marks the analysis as graphical.
    Params->setIsGraphicalAnalysis(true);
    Params->setAnalyzeSelectedData(GetCheckBoxState(&SelectedDataButton));
    Params->setComputeSig1(GetCheckBoxState(&PAxisBox));
    Params->setComputeSig3(GetCheckBoxState(&TAxisBox));
    Params->setNormalSlip(GetCheckBoxState(&NormalBox));
    Params->setReverseSlip(GetCheckBoxState(&ReverseBox));
    Params->setLLSlip(GetCheckBoxState(&LeftLateralBox));
    Params->setRLSlip(GetCheckBoxState(&RightLateralBox));
    Params->setExportToDisplay(GetCheckBoxState(&DisplayResultsBox));
    Params->setExportToFile(GetCheckBoxState(&ExportResultsBox));
    Params->setExportToPlot(GetCheckBoxState(&PlotResultsBox));
}

// The defaults everywhere: the dialog's own controls, and the swatches and
// combos of the reset styles, which become what OK compares with.
void TChooseAnalyzeFaultsOptDlg::BnDefaultOptionsClicked() {
    // Params are reset first so both transfers below read the defaults.
    Params->init();
    TransferToControls();
    ChoosePlotColorsSymbolsCore::TransferToControls();
    PointSymbolInCombo(FaultSymbolCombo, Symbols->faultStyle(), ornGraphics::Symbol_Open_Square);
    PointSymbolInCombo(LineSymbolCombo, Symbols->lineStyle(), ornGraphics::Symbol_Filled_Square);
    ChangeMask.reset();
    // Repaints the dialog so the swatches show the reset colours.
    Invalidate();
}

void TChooseAnalyzeFaultsOptDlg::BnChoosePlotClicked() {
    SendToMainWindow(*this, CM_CHOOSEPLOTS);
    // Opening the chooser counts as choosing a destination, whatever is picked there.
    ResultsChosen = true;
}

void TChooseAnalyzeFaultsOptDlg::BnDisplayResultsClicked() {
    // Only ticking counts; unticking Display does not clear ResultsChosen.
    if (GetCheckBoxState(&DisplayResultsBox)) ResultsChosen = true;
}

// Ticking Export alone does not set ResultsChosen; the file must be chosen through the button.
void TChooseAnalyzeFaultsOptDlg::BnExportResultsClicked() {
    EnableControl(&ChooseFileButton, GetCheckBoxState(&ExportResultsBox));
}

void TChooseAnalyzeFaultsOptDlg::BnPlotResultsClicked() {
    const bool plot = GetCheckBoxState(&PlotResultsBox);
    EnableControl(&ChoosePlotButton, plot);
    if (plot) ResultsChosen = true;
}

// The P axis governs the fault swatch, symbol and size; the T axis governs the line ones.
void TChooseAnalyzeFaultsOptDlg::BnPAxisClicked() {
    const bool on = GetCheckBoxState(&PAxisBox);
    for (owl::TWindow* control :
         std::initializer_list<owl::TWindow*>{FaultSwatch, FaultSymbolCombo, FaultSizeCombo})
        EnableControl(control, on);
}

void TChooseAnalyzeFaultsOptDlg::BnTAxisClicked() {
    const bool on = GetCheckBoxState(&TAxisBox);
    for (owl::TWindow* control :
         std::initializer_list<owl::TWindow*>{LineSwatch, LineSymbolCombo, LineSizeCombo})
        EnableControl(control, on);
}

void TChooseAnalyzeFaultsOptDlg::BnChooseFileClicked() {
    ChooseExportFile(this, *Params);
    // Set even when the file dialog is cancelled; the file-name check in CanClose still refuses an
    // export without a file.
    ResultsChosen = true;
}
