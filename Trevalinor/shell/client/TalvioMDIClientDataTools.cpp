// Data tool commands: rotating, subsetting, sorting and generating data,
// decimating a dataset and contouring a plot. Each works on the window it
// was chosen from, asks for its settings in a dialog and hands them to the
// core, then shows the outcome in that window or in a new data window.

#include <list>
#include <optional>
#include <string>
#include <vector>

#include "Trevalinor/dialogs/datatools/DecimateDataDlg.h"
#include "Trevalinor/dialogs/datatools/GenerateDataDlg.h"
#include "Trevalinor/dialogs/datatools/RotateDataDlg.h"
#include "Trevalinor/dialogs/datatools/SortDataDlg.h"
#include "Trevalinor/dialogs/datatools/SubsetDataDlg.h"
#include "Trevalinor/shell/ActivateMDIChild.h"
#include "Trevalinor/shell/client/ModalBracket.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "platform/owl/Application.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/data/GenerateDataParams.h"
#include "tlCore/data/SelectionManager.h"
#include "tlCore/data/SortByField.h"

namespace {

using kxCore::SelectionManager;

// Dataset names in the data tools' dialogs.
constexpr unsigned Dialog_Name_Length = 50;

// Shorthand for the data manager singleton used by the commands below.
kxCore::DataManager& Datasets() {
    return kxCore::DataManager::instance();
}

// A plain notification with one Ok button; status codes from the core go through tableNotify
// instead.
void Notify(const std::string& title, const std::string& message) {
    kxCore::ErrorManager::instance().notify(title, message, "Ok");
}

// Holds a command's target in a slot of the client while it lives (a dialog's
// lifetime), and empties the slot however the scope ends.
class TargetHeld {
public:
    // Slot refers into the client, so a TargetHeld must not outlive it. Copying is deleted so only
    // one holder empties the slot.
    TargetHeld(TCommandTarget& slot, const TCommandTarget& target) : Slot(slot) { Slot = target; }
    // Runs on every way out of the scope, including an exception from the dialog.
    ~TargetHeld() { Slot = {}; }
    TargetHeld(const TargetHeld&) = delete;
    TargetHeld& operator=(const TargetHeld&) = delete;

private:
    TCommandTarget& Slot;
};

}  // namespace

// Null unless the target is a data window that is still open and is a TDataDisplayMDIChild. Most
// data tools start with this check.
TDataDisplayMDIChild* TTalvioMDIClient::FindDataWindow(const TCommandTarget& target) const {
    return target.IsDataWindow() ? dynamic_cast<TDataDisplayMDIChild*>(FindWindow(target))
                                 : nullptr;
}

// Makes the dataset current, builds a data window for it and marks it untitled and changed.
// Returns null, leaving the dataset current, if the window cannot be made.
TDataDisplayMDIChild* TTalvioMDIClient::ShowNewDataWindow(const kxCore::DatasetId& dataset) {
    MakeDatasetCurrent(dataset);
    // Set just before creation, as ResultPlotWindows sets it for plot windows.
    WindowKind = TWindowKind::Data;
    TDataDisplayMDIChild* window = CreateDataWindow(dataset);
    if (!window) return nullptr;
    window->UpdateDisplay();
    // Made here, the dataset has no file yet and nothing of it is saved.
    window->Untitled = true;
    window->Changed = true;
    return window;
}

// --- Decimate ---

void TTalvioMDIClient::CmDecimate() {
    const TCommandTarget target = CaptureTarget();
    TDataDisplayMDIChild* window = FindDataWindow(target);
    if (!window) return;
    // The settings are made once and kept in the client, so the dialog opens with the last run's
    // values.
    if (!KeptDecimateParams) KeptDecimateParams = std::make_unique<kxCore::DecimateParams>();
    kxCore::DatasetId decimated;
    {
        // The dialog and the decimation both run inside the bracket; only showing the result comes
        // after it.
        TModalBracket bracket(*this);
        MakeWindowCurrent(window);  // which also reads the window's selection
        kxCore::DatasetContains kinds;
        Datasets().getAvailableDataTypes(target.Dataset, kinds);
        // The dialog sits over the main window, not over the data window's client.
        owl::TWindow* parent = this;
        if (owl::TApplication* app = GetApplication())
            if (owl::TWindow* main = app->GetMainWindow()) parent = main;
        const std::string name =
            Datasets().getDatasetDisplayName(target.Dataset, Dialog_Name_Length);
        if (DecimateDataDlg(name, KeptDecimateParams.get(), kinds, parent).Execute() != owl::IDOK)
            return;
        // decimateData returns the new dataset's id; a bad id means failure, and nothing is shown.
        decimated = Datasets().decimateData(target.Dataset, *KeptDecimateParams);
        if (decimated.bad()) {
            Notify("Decimate data", "An error occurred decimating data");
            return;
        }
    }
    // A window that cannot be made is passed over without a message.
    if (TDataDisplayMDIChild* made = ShowNewDataWindow(decimated)) MakeWindowCurrent(made);
}

// --- Rotate ---

void TTalvioMDIClient::CmRotate() {
    const TCommandTarget target = CaptureTarget();
    TDataDisplayMDIChild* window = FindDataWindow(target);
    if (!window) return;
    // The dialog edits a copy, so Cancel leaves the kept RotateParams untouched.
    kxCore::RotateParams chosen = RotateParams;
    {
        TModalBracket bracket(*this);
        // The window's selection is read into the current selection first, so the dialog's
        // selected flag matches this window.
        window->UpdateSelection(SelectionManager::Current_Selection);
        const bool selected =
            SelectionManager::instance().dataAreSelected(SelectionManager::Current_Selection, 1);
        if (TRotateDataDlg(&chosen, selected, this).Execute() != owl::IDOK) return;
    }
    RotateParams = chosen;
    std::vector<kxCore::GeoDataId> ids;
    // Rotating all passes no id list; otherwise the ids are the current selection, read after the
    // dialog.
    if (!RotateParams.rotateAll())
        ids = SelectionManager::instance().getSelectedData(SelectionManager::Current_Selection);
    kxCore::DatasetId result = kxCore::DatasetId::badId();
    const int status = Datasets().applyRotation(target.Dataset, result, RotateParams,
                                                RotateParams.rotateAll() ? nullptr : &ids);
    // Both a status other than 1 and a bad result id count as failure, reported through the table
    // with status.
    if (status != 1 || result.bad()) {
        kxCore::ErrorManager::instance().tableNotify(status, "", "Rotate data", "Ok");
        return;
    }
    // The selection is cleared after a successful rotation, whether the result goes to a new
    // window or stays in place.
    SelectionManager::instance().clearSelection(SelectionManager::Current_Selection);
    // With createNew the result opens in a new window. Otherwise the result dataset is made
    // current, passed to MarkDatasetChanged and redrawn.
    if (RotateParams.createNew()) {
        if (!ShowNewDataWindow(result))
            Notify("Rotate data", "An error occurred while displaying results.");
        return;
    }
    MakeDatasetCurrent(result);
    MarkDatasetChanged(result, false);
    RefreshDataWindows(result);
}

// --- Subset ---

void TTalvioMDIClient::CmSubset() {
    const TCommandTarget target = CaptureTarget();
    TDataDisplayMDIChild* window = FindDataWindow(target);
    if (!window) return;
    // Made current before the bracket, whereas Decimate does this inside it.
    MakeWindowCurrent(window);
    std::optional<TModalBracket> bracket(std::in_place, *this);
    // An empty dataset stops the command before the dialog opens.
    if (Datasets().getNumData(target.Dataset) == 0) {
        Notify("Subset error", "Dataset does not contain valid data");
        return;
    }
    std::list<std::string> stations;
    Datasets().enumerateStations(target.Dataset, stations);
    TSubsetDataDlg::TData record(
        Datasets().getDatasetDisplayName(target.Dataset, Dialog_Name_Length), stations);
    // Kept so Cancel can undo anything the dialog changed, since the dialog edits SubsetParams
    // directly.
    const kxCore::SubsetParams before = SubsetParams;
    int answer = owl::IDCANCEL;
    {
        // The dialog's Apply highlights in this window, whichever is active then.
        const TargetHeld held(SubsetTarget, target);
        answer = TSubsetDataDlg(&record, &SubsetParams,
                                kxCore::DeprecatedAttributeManager::instance(), this)
                     .Execute();
    }
    if (answer != owl::IDOK) {
        SubsetParams = before;
        // After Cancel the command's window is activated again, if it is still open.
        if (TGenericMDIChild* again = FindWindow(target)) ActivateMDIChild(*this, *again);
        return;
    }
    // Without createNew the subset only becomes a highlight in the command's window.
    if (!SubsetParams.createNew) {
        HighlightSubset(target);
        return;
    }
    // The core subsets the current dataset: the one the command was chosen for.
    MakeDatasetCurrent(target.Dataset);
    const kxCore::DatasetId subset = Datasets().subsetData(SubsetParams);
    if (subset.bad()) {
        Notify("Subset data", "An error occurred subsetting data");
        return;
    }
    // The bracket is lifted before the new window is shown.
    bracket.reset();
    ShowNewDataWindow(subset);
}

// The subset dialog's Apply arrives here. While the dialog runs, SubsetTarget names its window;
// otherwise the command's own target is used.
void TTalvioMDIClient::CmHighlightSubset() {
    HighlightSubset(SubsetTarget.HasWindow() ? SubsetTarget : CaptureTarget());
}

// Sets the current selection to the ids the kept SubsetParams pick from the command's dataset,
// then shows them in its window. A missing window and a false from subsetData report the same
// error.
void TTalvioMDIClient::HighlightSubset(const TCommandTarget& target) {
    TDataDisplayMDIChild* window = FindDataWindow(target);
    std::vector<kxCore::GeoDataId> ids;
    // Made current only when the window exists, since subsetData works on the current dataset.
    if (window) MakeDatasetCurrent(target.Dataset);
    if (!window || !Datasets().subsetData(SubsetParams, ids)) {
        Notify("Subset data", "An error occurred subsetting data");
        return;
    }
    SelectionManager::instance().setSelectedData(ids, SelectionManager::Current_Selection);
    window->ShowSelection();
}

// --- Sort ---

void TTalvioMDIClient::CmSort() {
    const TCommandTarget target = CaptureTarget();
    TDataDisplayMDIChild* window = FindDataWindow(target);
    if (!window) return;
    kxCore::SortByField key;
    key.ascending = true;
    key.originalOrder = true;
    key.key = 0;
    key.useDirection = false;
    {
        TModalBracket bracket(*this);
        MakeWindowCurrent(window);
        if (SortDataDlg(&key, this).Execute() != owl::IDOK) return;
    }
    Datasets().sortData(target.Dataset, key);
    // A new order is no change to save.
    RefreshDataWindows(target.Dataset);
}

// --- Generate synthetic data ---

void TTalvioMDIClient::CmGenerateSynthetic() {
    const TCommandTarget target = CaptureTarget();
    kxCore::GenerateDataParams params;
    {
        TModalBracket bracket(*this);
        if (TGenerateDataDlg(this, &params).Execute() != owl::IDOK) return;
    }
    kxCore::ErrorManager& errors = kxCore::ErrorManager::instance();
    // Asking to add to existing data with no data window to put it in turns the request into a new
    // dataset, after telling the user.
    if (!params.newDataset() && !FindDataWindow(target)) {
        Notify("No active dataset available", "New dataset will be created");
        params.newDataset(true);
    }
    if (!params.newDataset()) {
        // Any status other than 1 goes to the error table and leaves the dataset unmarked.
        const int status = Datasets().generateData(target.Dataset, params);
        if (status != 1) {
            errors.tableNotify(status, "Cannot generate synthetic data", "Internal error", "Ok");
            return;
        }
        MarkDatasetChanged(target.Dataset, false);
        RefreshDataWindows(target.Dataset);
        return;
    }
    kxCore::DatasetId made = kxCore::DatasetId::badId();
    // The dataset named Synthetic data is created first, then filled. A failure in either step
    // reports its status and shows no window.
    int status =
        Datasets().createDataset(made, "Synthetic data", false, kxCore::DatasetId::badId());
    if (status == 1) status = Datasets().generateData(made, params);
    if (status != 1) {
        errors.tableNotify(status, "Cannot generate synthetic data", "Internal error", "Ok");
        return;
    }
    // Activating the previous child and then the new window leaves the new one active. A null from
    // ShowNewDataWindow leaves the previous child active.
    TGenericMDIChild* previous = GetActiveChild();
    TDataDisplayMDIChild* window = ShowNewDataWindow(made);
    if (previous) ActivateMDIChild(*this, *previous);
    if (window) ActivateMDIChild(*this, *window);
}
