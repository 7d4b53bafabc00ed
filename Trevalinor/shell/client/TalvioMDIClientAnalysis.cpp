// The analysis commands: Analyze, Analyze Faults, Compute Angle and Compute
// Intersection Line on the dataset of the active data window, and the
// plot-window chooser that the analysis dialogs open while they run. Results
// go to the dataset the command started on, whatever became current
// meanwhile; plotted results go to the windows chosen in the chooser.

#include <algorithm>
#include <optional>
#include <string>

#include "Trevalinor/dialogs/analysis/AnalyzeDataDlg.h"
#include "Trevalinor/dialogs/analysis/ChooseAnalyzeFaultsOptDlg.h"
#include "Trevalinor/dialogs/analysis/DisplayAnalysisResultsDlg.h"
#include "Trevalinor/dialogs/lists/ListPlotWindowsDlg.h"
#include "Trevalinor/shell/client/ModalBracket.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "Trevalinor/windows/PlotWindow.h"
#include "Trevalinor/windows/PlotWindowCommands.h"
#include "platform/owl/CommonDialogs.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/analysis/AnalyzeFaultParams.h"
#include "tlCore/analysis/AnalyzeResults.h"
#include "tlCore/analysis/Analyzer.h"
#include "tlCore/data/AttrGroup.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/data/SelectionManager.h"
#include "tlCore/data/SpecialData.h"

namespace {

using kxCore::DataManager;
using kxCore::ErrorManager;
using kxCore::SelectionManager;
using DataList = kxCore::AnalyzeParams::DataList;
using ResultItems = std::list<kxCore::SpecialData>;

// The value ErrorManager::query is compared against to tell a Yes answer to a "YesNo" question;
// any other return counts as No.
constexpr int QuestionYes = 6;
// Cap on the display name length asked of getDatasetDisplayName for the Analyze dialog's record.
constexpr unsigned DatasetNameLength = 50;

// Asks about the current selection with a count of 1. Used both to preset the dialogs'
// selected-only choice and to stop Compute Angle early.
bool DataSelected() {
    return SelectionManager::instance().dataAreSelected(SelectionManager::Current_Selection, 1);
}

// Read at the moment of each call, so callers see the selection as it stands after
// MakeWindowCurrent has loaded the window's selection.
const std::vector<kxCore::GeoDataId>& SelectedIds() {
    return SelectionManager::instance().getSelectedData(SelectionManager::Current_Selection);
}

// Every analysis failure goes through the error table under one title. The detail defaults to
// empty for codes whose table text stands alone.
void AnalyzeError(int code, const std::string& detail = "") {
    ErrorManager::instance().tableNotify(code, detail, "Analyze error", "Ok");
}

}  // namespace

// --- Shared steps ---

TGenericMDIChild* TTalvioMDIClient::PrepareAnalysis(const TCommandTarget& target) {
    // Only a data window can be analysed; for any other target, each analysis command returns
    // before a dialog opens.
    if (!target.IsDataWindow()) return nullptr;
    // The window is looked up again from the captured target rather than taken as the active
    // child. A closed window yields null and ends the command.
    TGenericMDIChild* window = FindWindow(target);
    if (!window) return nullptr;
    // This must run before any dialog is built, because the selected-only options and SelectedIds
    // depend on the selection it loads.
    MakeWindowCurrent(window);  // which also reads the window's selection
    return window;
}

// Fills out with every item of the dataset when all is true, else only the selected items. In both
// cases it passes the allowed kinds, an empty station list and Bad_Attr_Mask. Returns true only
// when getLimitedData returns 1.
bool TTalvioMDIClient::CollectAnalysisData(const kxCore::DatasetId& dataset, bool all,
                                           const kxCore::GDTypeCollector& kinds, DataList& out) {
    const DataManager& data = DataManager::instance();
    std::vector<std::string> anyStation;
    kxCore::DatasetContains found;
    // Cleared first so a caller's earlier contents never mix with the collected items;
    // CmAnalyzeFaults passes a list already filled with the whole dataset.
    out.clear();
    const int result =
        all ? data.getLimitedData(dataset, out, kinds, anyStation, kxCore::Bad_Attr_Mask, found)
            : data.getLimitedData(SelectedIds(), out, kinds, anyStation, kxCore::Bad_Attr_Mask,
                                  found);
    // 1 is the success code here, as it is for addData, applyRotation and generateData.
    if (result == 1) return true;
    // A failed collection leaves the list empty, so a caller that goes on cannot analyse a partial
    // list.
    out.clear();
    // No data fitting the criteria shows only its table text. Every other code also gets the
    // internal-error advice.
    if (result == kxCore::Error_Code::No_Data_Fit_Criteria)
        AnalyzeError(result);
    else
        AnalyzeError(result,
                     "An internal error occurred.\nUnable to analyze data\nPlease save and "
                     "exit.\nIf this occurs frequently, please send bug report.");
    return false;
}

// Adds the results to the dataset captured when the command began, not to whatever is current now.
// On success it marks that dataset's window changed, if still open, and redraws the windows
// showing the dataset. Otherwise it reports the addData code and returns false.
bool TTalvioMDIClient::AddResultsToDataset(const TCommandTarget& target, const ResultItems& items) {
    const int result = DataManager::instance().addData(target.Dataset, items);
    if (result != 1) {
        AnalyzeError(result);
        return false;
    }
    // The window may have closed while the dialogs ran; the data is added either way.
    if (TGenericMDIChild* window = FindWindow(target)) window->Changed = true;
    RefreshDataWindows(target.Dataset);
    return true;
}

// Turns the chooser's picks into plot windows: WindowList.Select maps ChosenWindows to windows,
// and only picks that are still open and are plot windows are kept. With none left it asks whether
// to make one: Yes creates a stereo plot window titled title, No returns an empty list. Example:
// picks of a data window and a closed plot window leave nothing, so the question is asked.
std::vector<TPlotMDIChild*> TTalvioMDIClient::ResultPlotWindows(const std::string& questionTitle,
                                                                const std::string& title) {
    std::vector<TGenericMDIChild*> chosen;
    WindowList.Select(ChosenWindows, chosen);
    std::vector<TPlotMDIChild*> windows;
    const std::vector<owl::TWindow*> open = GetChildren();
    for (TGenericMDIChild* window : chosen) {
        // Only a window that is still open is asked for its kind.
        if (std::find(open.begin(), open.end(), window) == open.end()) continue;
        // The cast comes only after the find, since a chosen pointer may outlive its window and
        // must not be touched then.
        if (auto* plotWindow = dynamic_cast<TPlotMDIChild*>(window)) windows.push_back(plotWindow);
    }
    if (!windows.empty()) return windows;
    {
        // The bracket covers only the question; its scope ends before CreatePlotWindow, matching
        // the callers that lift theirs before plotting.
        TModalBracket bracket(*this);
        if (ErrorManager::instance().query(questionTitle,
                                           "No selected plot windows\nCreate a new plot window?",
                                           "YesNo") != QuestionYes)
            return windows;
    }
    WindowKind = TWindowKind::Stereo;
    // A failed creation leaves the list empty, which the callers treat as nothing to plot.
    if (TPlotMDIChild* window = CreatePlotWindow()) {
        window->SetTitle(title);
        windows.push_back(window);
    }
    return windows;
}

// Empties the chooser's state so picks from one command never carry into the next. The analysis
// commands call it before their dialog and on every exit after it.
void TTalvioMDIClient::ForgetChosenWindows() {
    WindowList.Reset(TWindowKind::None);
    ChosenWindows.clear();
}

// --- The plot-window chooser ---

void TTalvioMDIClient::ChoosePlotWindows(TWindowKind kind) {
    TModalBracket bracket(*this);
    // Copies of the previous list and picks are taken before Reset and Collect rebuild the list
    // for the given kind, so Cancel can restore both exactly.
    const ChildWindowList earlierList = WindowList;
    const std::vector<int> earlierChoice = ChosenWindows;
    WindowList.Reset(kind);
    WindowList.Collect(*this);
    std::list<std::string> names, chosenNames;
    // names follows WindowList.Windows in order, so the dialog's picks line up with the list.
    for (TGenericMDIChild* window : WindowList.Windows) names.push_back(window->GetTitle());
    // The list opens with nothing chosen; Cancel keeps what was chosen before.
    ChosenWindows.clear();
    if (TListPlotWindowsDlg(&names, &chosenNames, &ChosenWindows, this).Execute() != owl::IDOK) {
        WindowList = earlierList;
        ChosenWindows = earlierChoice;
    }
}

// --- Analyze ---

void TTalvioMDIClient::CmAnalyze() {
    const TCommandTarget target = CaptureTarget();
    // Lifted before plotting: a new plot window for the results takes the
    // activation as any new window does.
    std::optional<TModalBracket> bracket(std::in_place, *this);
    // On this early return the optional still holds the bracket, and its destructor ends it.
    if (!PrepareAnalysis(target)) return;
    DataManager& data = DataManager::instance();

    kxCore::DatasetContains kinds;
    data.getAvailableDataTypes(target.Dataset, kinds);
    std::list<std::string> attributes, stations;
    kxCore::DeprecatedAttributeManager::instance().enumerateAttributes(attributes);
    data.enumerateStations(target.Dataset, stations);
    // The dialog is offered the dataset's kinds, all attribute names, its stations and a style
    // preset to red size-5 X symbols. The plot command later reuses that style for the results.
    kxCore::GenericBasePlotParams style;
    style.setColor(ornGraphics::RGBColor(255, 0, 0));
    style.setSize(ornGraphics::Size_5);
    style.setSymbol(ornGraphics::Symbol_X);
    TAnalyzeDataDlg::TData record{&kinds, DataSelected(),
                                  data.getDatasetDisplayName(target.Dataset, DatasetNameLength),
                                  &style};

    // Cleared before the dialog so any chooser it opens starts fresh.
    ForgetChosenWindows();
    DataList analysed;
    kxCore::AnalyzeParams params(analysed);
    if (TAnalyzeDataDlg(params, record, &stations, &attributes, this).Execute() != owl::IDOK) {
        ForgetChosenWindows();
        return;
    }
    // Data is gathered only after OK, using the dialog's choice between all data and the
    // selection, and its choice of kinds.
    if (!CollectAnalysisData(target.Dataset, params.getAnalyzeAll(), params.types(), analysed)) {
        ForgetChosenWindows();
        return;
    }

    ResultItems items;
    kxCore::AnalyzeResults results(items);
    {
        // The wait cursor lasts only for the analysis itself.
        owl::TWaitCursor wait;
        kxCore::Analyzer(params, results).Analyze();
    }
    if (results.getError() != kxCore::AnalyzeResults::Success) {
        AnalyzeError(results.getError(), "An error occurred during data analysis.");
        ForgetChosenWindows();
        return;
    }
    // A failed export ends the command before anything is plotted or reported.
    if (params.getExportToDisplay() && !AddResultsToDataset(target, items)) {
        ForgetChosenWindows();
        return;
    }
    bracket.reset();
    if (params.getExportToPlot()) {
        tlCommand::CommandManager& commands = tlCommand::CommandManager::instance();
        for (TPlotMDIChild* window :
             ResultPlotWindows("Analyze data", "Results of Data Analysis")) {
            const kxCore::DocumentId document = window->GetDocumentId();
            // A plot window without a valid document cannot take a command and is passed over
            // without a message.
            if (document.bad()) continue;
            const auto command = std::make_shared<AddAnalysisResultsPlotCommand>(
                window, items, results.plotDecorations(), style);
            // Each window gets its own command on its own document. A failure is reported and the
            // loop goes on to the next window.
            if (!commands.doCommand(document, command))
                ErrorManager::instance().notify("Analyze error",
                                                "An error occurred executing command", "Ok");
            window->Refresh();
        }
        // Updated once after all windows, since commands may have been added to the history.
        UpdateUndoMenu();
    }
    // Cleared before the report so the chooser state does not outlive the command.
    ForgetChosenWindows();
    // Only a non-empty result text opens the report. It needs its own bracket because the first
    // one has already been lifted.
    if (!results.getResultString().empty()) {
        TModalBracket reportBracket(*this);
        TDisplayAnalysisResultsDlg(results.getResultString(), this).Execute();
    }
}

// --- Analyze Faults ---

void TTalvioMDIClient::CmAnalyzeFaults() {
    const TCommandTarget target = CaptureTarget();
    std::optional<TModalBracket> bracket(std::in_place, *this);
    if (!PrepareAnalysis(target)) return;
    ForgetChosenWindows();
    DataList analysed;
    // Starts with every item of the dataset; when selected-only stays on, CollectAnalysisData
    // replaces this list with the selection.
    DataManager::instance().getDataPtrList(target.Dataset, analysed);
    kxCore::AnalyzeFaultParams params(analysed);
    // Presets the dialog's selected-only option from whether anything is selected now.
    params.setAnalyzeSelectedData(DataSelected());
    if (TChooseAnalyzeFaultsOptDlg(params, this).Execute() != owl::IDOK) {
        ForgetChosenWindows();
        return;
    }

    ResultItems items;
    kxCore::AnalyzeResults results(items);
    {
        owl::TWaitCursor wait;
        // The selection, exactly: when it cannot be had nothing is analysed.
        kxCore::GDTypeCollector allKinds;
        // All kinds are allowed, so only the selection limits what is collected.
        allKinds.all();
        if (params.getAnalyzeSelectedData() &&
            !CollectAnalysisData(target.Dataset, false, allKinds, analysed)) {
            ForgetChosenWindows();
            return;
        }
        kxCore::Analyzer(params, results).analyzeFaults();
    }
    if (results.getError() != kxCore::AnalyzeResults::Success) {
        AnalyzeError(results.getError(), "Error analyzing fault data");
        ForgetChosenWindows();
        return;
    }
    // Unlike Analyze, a failed add does not end the command. The window is marked and redrawn
    // anyway, and plotting still goes ahead.
    if (params.getExportToDisplay() && !AddResultsToDataset(target, items)) {
        // The results that did not fit are not added; the window shows what is there.
        if (TGenericMDIChild* window = FindWindow(target)) window->Changed = true;
        RefreshDataWindows(target.Dataset);
    }
    bracket.reset();
    if (params.getExportToPlot()) {
        for (TPlotMDIChild* window :
             ResultPlotWindows("Analyze Faults", "Results of Fault Analysis"))
            window->AddResultData(items, params);
    }
    ForgetChosenWindows();
}

// --- Angle and intersection of two selected items ---

void TTalvioMDIClient::CmComputeAngle() {
    const TCommandTarget target = CaptureTarget();
    TModalBracket bracket(*this);
    // A selection is needed as well as a data window; without one the command returns without a
    // message.
    if (!PrepareAnalysis(target) || !DataSelected()) return;
    DataList selected;
    DataManager::instance().getDataPtrListFromRefList(SelectedIds(), selected);
    kxCore::AnalyzeParams params(selected);
    ResultItems items;
    kxCore::AnalyzeResults results(items);
    kxCore::Analyzer(params, results).computeAngleBetweenObjects();
    if (results.isError()) {
        // Reported under its own title rather than through AnalyzeError.
        ErrorManager::instance().tableNotify(results.getError(), "", "Compute angle error", "Ok");
        return;
    }
    // Only the x component of the result is shown.
    ErrorManager::instance().notify(
        "Compute angle results",
        "Result: " + std::to_string(results.getResult().x()) + " degrees between objects", "Ok");
}

void TTalvioMDIClient::CmComputeIntersectionLine() {
    const TCommandTarget target = CaptureTarget();
    TModalBracket bracket(*this);
    // Unlike Compute Angle, no selection check is made before the analyzer runs.
    if (!PrepareAnalysis(target)) return;
    DataList selected;
    DataManager::instance().getDataPtrListFromRefList(SelectedIds(), selected);
    kxCore::AnalyzeParams params(selected);
    ResultItems items;
    kxCore::AnalyzeResults results(items);
    kxCore::Analyzer(params, results).computeIntersection();
    if (results.isError()) {
        AnalyzeError(results.getError());
        return;
    }
    // The x and y of the result are shown as the line, followed by the question whether to keep
    // the results.
    const std::string text =
        "Resulting line of intersection: " + std::to_string(results.getResult().x()) + " , " +
        std::to_string(results.getResult().y()) + "\nDo you want to add results to this dataset?";
    // Yes adds the items to the command's dataset; AddResultsToDataset reports any failure itself.
    if (ErrorManager::instance().query("Intersection results", text, "YesNo") == QuestionYes)
        AddResultsToDataset(target, items);
}
