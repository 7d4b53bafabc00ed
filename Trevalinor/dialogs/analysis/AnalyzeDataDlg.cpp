/*
 * Drives the Analyze Data dialog over two mixin cores: AnalyzeDataTypeCore owns the data-kind
 * controls and GenericPlotOptCore owns the result-style controls, which edit WorkingStyle.
 * SetupWindow loads everything from the AnalyzeParams and the TData record, then runs the
 * algorithm-change handler so enables and the symbol list match the chosen algorithm. Algorithm
 * combo indexes map to Analyze_Type through the Algorithms table. CanClose checks the kinds and
 * the export file, then copies the controls into Params and the record's style.
 */
#include "Trevalinor/dialogs/analysis/AnalyzeDataDlg.h"

#include <exception>

#include "Trevalinor/dialogs/analysis/AnalysisDialogHelpers.h"
#include "Trevalinor/dialogs/analysis/ChooseBestFitOptDlg.h"
#include "Trevalinor/dialogs/analysis/ChooseFisherOptDlg.h"
#include "Trevalinor/dialogs/controls/GraphicsStyleCombos.h"
#include "Trevalinor/resources/AnalysisResultIds.h"
#include "Trevalinor/resources/GenericPlotOptIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/shell/DialogControls.h"
#include "Trevalinor/shell/GenericStringInputDlg.h"
#include "tlCore/analysis/LeastSquaresParams.h"

namespace Results = AnalysisResultIds;
using kxCore::Analyze_Type;

namespace {

constexpr owl::uint AlgorithmLimit = 10, NameLimit = 50;
constexpr int LabelLength = 64;

// The algorithms in the combo's order.
const Analyze_Type Algorithms[] = {kxCore::Analyze_Fisher, kxCore::Analyze_Least_Squares,
                                   kxCore::Analyze_Tensor, kxCore::Analyze_Best_Fit};
// Position of Analyze_Best_Fit in Algorithms, and so of its combo entry.
constexpr int BestFitIndex = 3;

// Finds the type's position in the four-entry table; a type not in the table gives 0, the Fisher
// entry.
int AlgorithmIndex(Analyze_Type type) {
    for (int i = 0; i < 4; ++i)
        if (Algorithms[i] == type) return i;
    return 0;
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TAnalyzeDataDlg, owl::TDialog)
EV_BN_CLICKED(AnalyzeDataIds::Options, BnOptionsClicked),
    EV_BN_CLICKED(AnalysisResultIds::Comment, BnCommentClicked),
    EV_BN_CLICKED(AnalysisResultIds::ChooseFile, BnChooseFileClicked),
    EV_BN_CLICKED(AnalysisResultIds::ChoosePlot, BnChoosePlotClicked),
    EV_BN_CLICKED(AnalysisResultIds::AddResults, BnAddResultsClicked),
    EV_BN_CLICKED(AnalysisResultIds::ExportResults, BnExportResultsClicked),
    EV_BN_CLICKED(AnalysisResultIds::PlotResults, BnPlotResultsClicked),
    EV_CBN_SELCHANGE(AnalyzeDataIds::Algorithm, CbnAlgorithmSelChange),
    EV_STN_CLICKED(GenericPlotOptIds::ColorSwatch, ChooseColor), END_RESPONSE_TABLE;

// Without AvailableKinds the kind core gets a default DatasetContains, and without ResultStyle
// WorkingStyle starts as a default style; the plot core keeps WorkingStyle's address, so its
// controls edit this copy, not the record's style.
TAnalyzeDataDlg::TAnalyzeDataDlg(kxCore::AnalyzeParams& params, TData& data,
                                 std::list<std::string>* stations,
                                 std::list<std::string>* attributes, owl::TWindow* parent,
                                 const owl::TResId& resource, owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      AnalyzeDataTypeCore(data.AvailableKinds ? *data.AvailableKinds : kxCore::DatasetContains(),
                          this),
      GenericPlotOptCore(&WorkingStyle, this),
      Params(&params),
      Data(&data),
      StationNames(stations),
      AttributeNames(attributes),
      WorkingStyle(data.ResultStyle ? data.ResultStyle->getStyle() : ornGraphics::GraphicsStyle()),
      DatasetNameText(this, AnalyzeDataIds::DatasetName, NameLimit),
      AlgorithmCombo(this, AnalyzeDataIds::Algorithm, AlgorithmLimit),
      AddResultsBox(this, Results::AddResults),
      ExportResultsBox(this, Results::ExportResults),
      PlotResultsBox(this, Results::PlotResults),
      CommentButton(this, Results::Comment),
      ChooseFileButton(this, Results::ChooseFile),
      ChoosePlotButton(this, Results::ChoosePlot),
      OptionsButton(this, AnalyzeDataIds::Options) {
    // Both cores create their control wrappers on this dialog in the constructor, before
    // SetupWindow transfers into them.
    GenericPlotOptCore::CreateControls();
    AnalyzeDataTypeCore::CreateControls();
}

// The plot core is asked first; only controls it does not handle fall through to the dialog's
// default colouring.
bool TAnalyzeDataDlg::EvCtlColor(owl::THandle control, owl::TColor& background, owl::TColor& text) {
    return GenericPlotOptCore::EvCtlColor(control, background, text) ||
           owl::TDialog::EvCtlColor(control, background, text);
}

void TAnalyzeDataDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    TransferToControls();
    // Run once here so the enables and the symbol list follow the preselected algorithm, not only
    // later user changes.
    CbnAlgorithmSelChange();
}

void TAnalyzeDataDlg::TransferToControls() {
    GenericPlotOptCore::TransferToControls();
    // The style controls start disabled; CbnAlgorithmSelChange, through BnPlotResultsClicked,
    // enables them when Plot results is checked.
    GenericPlotOptCore::EnableControls(false);
    AnalyzeDataTypeCore::TransferToControls();
    SetControlText(&DatasetNameText, Data->DatasetName);
    EnableControl(SelectedDataButton, Data->SelectionAvailable);
    // Each opening starts on the whole dataset; the choice is read back into setAnalyzeAll at OK.
    SetCheckBoxState(EntireDatasetButton, true);
    FillComboBox(&AlgorithmCombo,
                 {"Fisher axis", "Least squares", "Principal component", "Best fit great circle"});
    SetComboBoxSelIndex(&AlgorithmCombo, AlgorithmIndex(Params->getAnalyzeType()));
    SetCheckBoxState(&AddResultsBox, Params->getExportToDisplay());
    EnableControl(&CommentButton, true);
    // The file and plot buttons start off and are enabled only when the matching export flag is
    // already set in Params.
    EnableControl(&ChooseFileButton, false);
    EnableControl(&ChoosePlotButton, false);
    if (Params->getExportToFile()) {
        SetCheckBoxState(&ExportResultsBox, true);
        EnableControl(&ChooseFileButton, true);
    }
    if (Params->getExportToPlot()) {
        SetCheckBoxState(&PlotResultsBox, true);
        EnableControl(&ChoosePlotButton, true);
    }
}

bool TAnalyzeDataDlg::CanClose() {
    if (!AnyDataTypeChecked()) {
        NotifyError("Analyze error", "Please select one or more data type(s) to analyze");
        return false;
    }
    // An export without a file would write nothing and say nothing.
    if (GetCheckBoxState(&ExportResultsBox) && Params->getExportFileName().empty()) {
        NotifyError("Analyze error",
                    "Please choose the file to export the results to (Choose file...), or clear "
                    "\"Export results to file\"");
        return false;
    }
    // The base check runs before any transfer, so a refusal there leaves Params unchanged.
    if (!owl::TDialog::CanClose()) return false;
    TransferFromControls();
    return true;
}

void TAnalyzeDataDlg::TransferFromControls() {
    GenericPlotOptCore::TransferFromControls();
    const int index = AlgorithmCombo.GetSelIndex();
    // An index outside 0..3, such as -1 when nothing is selected, falls back to Fisher.
    const Analyze_Type type = Algorithms[index >= 0 && index < 4 ? index : 0];
    // Best fit results are great circles, so this symbol is forced whatever the symbol combo
    // shows.
    if (type == kxCore::Analyze_Best_Fit) WorkingStyle.setSymbol(ornGraphics::Symbol_Great_Circle);
    // Only size and symbol are copied here, and the plot type is set to Plot_Special; the colour
    // was already pushed by ChooseColor.
    if (kxCore::GenericBasePlotParams* style = Data->ResultStyle) {
        style->setSize(WorkingStyle.getSize());
        style->setSymbol(WorkingStyle.getSymbol());
        style->setType(kxCore::Plot_Special);
    }
    Params->setAnalyzeAll(EntireDatasetChecked());
    TransferDataTypesFromControls(Params->types());
    Params->setExportToDisplay(GetCheckBoxState(&AddResultsBox));
    Params->setExportToFile(GetCheckBoxState(&ExportResultsBox));
    Params->setExportToPlot(GetCheckBoxState(&PlotResultsBox));
    Params->setAnalyzeType(type);
}

void TAnalyzeDataDlg::CbnAlgorithmSelChange() {
    const int index = AlgorithmCombo.GetSelIndex();
    const bool valid = index >= 0 && index < 4;
    EnableControl(&PlotResultsBox, valid);
    EnableControl(&ChoosePlotButton, valid);
    // Called so the plot button and the style controls end up following the Plot results box,
    // overriding the enable just set from valid.
    BnPlotResultsClicked();
    // Best fit gets a differently filled symbol list with its first entry selected; the other
    // algorithms get the other list with the working symbol reselected.
    if (index == BestFitIndex) {
        SymbolCombo->FillSymbolList(true, true);
        SetComboBoxSelIndex(SymbolCombo, 0);
    } else {
        SymbolCombo->FillSymbolList(false, false);
        SelectGraphicsSymbolInCombo(SymbolCombo, WorkingStyle.getSymbol());
    }
    // Only Fisher (0) and least squares (1) have options dialogs, as BnOptionsClicked shows.
    EnableControl(&OptionsButton, index == 0 || index == 1);
    EnableControl(&AddResultsBox, true);
}

void TAnalyzeDataDlg::BnAddResultsClicked() {
    EnableControl(&CommentButton, GetCheckBoxState(&AddResultsBox));
}

void TAnalyzeDataDlg::BnExportResultsClicked() {
    EnableControl(&ChooseFileButton, GetCheckBoxState(&ExportResultsBox));
}

void TAnalyzeDataDlg::BnPlotResultsClicked() {
    const bool plot = GetCheckBoxState(&PlotResultsBox);
    GenericPlotOptCore::EnableControls(plot);
    EnableControl(&ChoosePlotButton, plot);
}

void TAnalyzeDataDlg::ChooseColor() {
    GenericPlotOptCore::ChooseColor();
    // The colour reaches the record at once, so it stays even if this dialog is then cancelled.
    if (Data->ResultStyle) Data->ResultStyle->setColor(WorkingStyle.getColor());
}

void TAnalyzeDataDlg::BnOptionsClicked() {
    switch (AlgorithmCombo.GetSelIndex()) {
        case 0:
            ChooseFisherOptions();
            break;
        case 1:
            // The least-squares params are initialised first; if that fails, no options dialog
            // opens.
            if (Params->initializeAnalyzeAlgoParams(kxCore::Analyze_Least_Squares)) {
                ChooseBestFitOptDlg(
                    dynamic_cast<kxCore::LeastSquaresParams*>(Params->getAnalyzeAlgoParams()), this)
                    .Execute();
            }
            break;
        default:
            break;
    }
}

void TAnalyzeDataDlg::ChooseFisherOptions() {
    if (!Params->initializeAnalyzeAlgoParams(kxCore::Analyze_Fisher)) return;
    auto* fisher = dynamic_cast<kxCore::FisherStatsParams*>(Params->getAnalyzeAlgoParams());
    if (!fisher) {
        NotifyError("Internal error", "An error occurred setting fisher parameters");
        return;
    }
    try {
        // The map, the uniform params and the type are copies, so the Fisher params change only
        // after the options dialog's OK.
        kxCore::OrientationBiasParamsMap map;
        if (const kxCore::OrientationBiasParamsMap* held = fisher->orientationBiasParamsMap())
            map = *held;
        kxCore::UniformOrientationBiasParams uniform = fisher->uniformOrientationBiasParams();
        kxCore::Orientation_Bias_Type type = fisher->orientationBiasType();
        ChooseFisherOptDlg options(*fisher, map, uniform, type, StationNames, AttributeNames, this);
        if (options.Execute() != owl::IDOK) return;
        fisher->orientationBiasType(type);
        if (!map.empty()) {
            fisher->orientationBiasParamsMap(map);
        } else {
            // The user emptied the list: no complex compensation is left.
            fisher->clearOrientationBiasParamsMap();
            if (type == kxCore::Orientation_Bias_Complex)
                fisher->orientationBiasType(kxCore::Orientation_Bias_None);
        }
        // An invalid uniform setting is not stored; it is reported only when uniform compensation
        // is the chosen type.
        if (uniform.validate())
            fisher->uniformOrientationBiasParams() = uniform;
        else if (type == kxCore::Orientation_Bias_Uniform)
            NotifyError("Bias parameter error",
                        "An error occurred setting uniform bias parameters");
        // Called last, after the type, the map and the uniform params have all been stored.
        fisher->updateOrientationBiasList();
    } catch (const std::exception&) {
        NotifyError("Fisher initialization error",
                    "A serious error occurred setting Fisher parameters");
        fisher->clearOrientationBiasParamsMap();
        fisher->orientationBiasType(kxCore::Orientation_Bias_None);
    }
}

void TAnalyzeDataDlg::BnCommentClicked() {
    std::string label = Params->getResultLabel();
    // The dialog edits a copy limited to LabelLength, and Params changes only on OK.
    if (GenericStringInputDlg(&label, LabelLength, this).Execute() == owl::IDOK)
        Params->setResultLabel(label);
}

void TAnalyzeDataDlg::BnChooseFileClicked() {
    ChooseExportFile(this, *Params);
}

void TAnalyzeDataDlg::BnChoosePlotClicked() {
    SendToMainWindow(*this, CM_CHOOSEPLOTS);
}
