// The data window's editing: adding and changing data through the Enter Data
// dialog, deleting, and creating attributes.

#include <list>

#include "Trevalinor/dialogs/controls/NumberText.h"
#include "Trevalinor/dialogs/dataentry/EnterDataDlg.h"
#include "Trevalinor/shell/client/ModalBracket.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/AttrUpdateSubscription.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/GDTypes.h"
#include "tlCore/data/GeoData.h"

namespace {

using kxCore::GDTypes;
using kxCore::SelectionManager;

// The plane, line and fault types are the ones whose angles are reloaded from the text as it was
// typed, and whose type label is preselected when such a datum is edited.
bool IsEntryType(GDTypes::GDType type) {
    return type == GDTypes::GDType_Plane || type == GDTypes::GDType_Line ||
           type == GDTypes::GDType_Fault;
}

// The label starts empty, so it stays empty unless the lookup fills it in.
std::string TypeLabel(GDTypes::GDType type) {
    std::string label;
    GDTypes::instance().get(type, label);
    return label;
}

std::string SlipLabel(unsigned char slip) {
    std::string label;
    kxCore::GDSlipTypes::instance().get(slip, label);
    return label;
}

// Shows a numeric error code, either one returned by modifyData or one thrown as an int, through
// the error manager's code table.
void ShowCode(int code) {
    kxCore::ErrorManager::instance().tableNotify(code, "Error modifying data", "", "Ok");
}

}  // namespace

// Clears every edit flag and sets EditRow to -1, so that a later Apply takes the adding path in
// CmEnterDataApply. It is called before adding, and at both the start and the end of an edit.
void TDataDisplayMDIChild::ResetEditState() {
    EditRow = -1;
    Editing = SpecialDatum = MultipleRows = SameValuesForAll = false;
}

// --- The entry parameters ---

void TDataDisplayMDIChild::InitEntryParams() {
    // Starts from a blank form. It fills the station list from this dataset and the slip and type
    // lists, and preselects the no-slip and automatic-type labels.
    EntryParams.reset();
    std::vector<std::string> stations;
    kxCore::DataManager::instance().getStations(Dataset, stations);
    EntryParams.StationNames.assign(stations.begin(), stations.end());
    EntryParams.station().clear();

    std::list<std::string> labels;
    bool listed = kxCore::GDSlipTypes::instance().get(labels);
    EntryParams.SlipLabels = labels;
    EntryParams.ChosenSlipLabel = SlipLabel(kxCore::GDSlipTypes::GDSlipType_NoSlip);
    labels.clear();
    // The type lookup sits on the left of the &&, so it runs even when listing the slip labels
    // failed. A single notice then covers either failure.
    listed = GDTypes::instance().get(labels, true) && listed;
    EntryParams.TypeLabels = labels;
    EntryParams.ChosenTypeLabel = TypeLabel(GDTypes::GDType_Auto);
    if (!listed) Notify("Initialization error", "An error occurred initializing enter data dialog");
}

bool TDataDisplayMDIChild::LoadEntryParams(const std::shared_ptr<kxCore::GeoData>& datum) {
    // Fields that this datum does not set stay as the blank form left them.
    InitEntryParams();
    const kxCore::DataManager::DatasetPtr data =
        kxCore::DataManager::instance().getDatasetFromId(Dataset);
    // Returns false after a notice. In CmEditSelected, that ends the loop over the remaining data.
    if (!datum || !datum->data() || !data) {
        Notify("Internal error",
               "An error occurred editing data.\n If this occurs frequently please submit a bug "
               "report.");
        return false;
    }
    // The dialog receives the negation of this flag as its second modify-mode argument.
    SpecialDatum = datum->isSpecial();
    const kxCore::LightweightDataStruct& record = *datum->data();
    const kxCore::LightweightTokenStruct* tokens = datum->tokens();
    const GDTypes::GDType type = record.getType();

    // For these types, an angle field is filled only when the record holds the value and its token
    // text is present and non-empty. Otherwise the field stays empty and is never rebuilt from the
    // stored number.
    if (IsEntryType(type)) {
        // The angles as they were entered.
        const auto copy = [](bool stored, bool hasText, const char* text, std::string& field) {
            if (stored && hasText && text && *text) field = text;
        };
        if (tokens) {
            copy(record.hasStrike(), tokens->hasStrike(), tokens->getStrike(),
                 EntryParams.strike());
            copy(record.hasDip(), tokens->hasDip(), tokens->getDip(), EntryParams.dip());
            copy(record.hasRake(), tokens->hasRake(), tokens->getRake(), EntryParams.rake());
            copy(record.hasTrend(), tokens->hasTrend(), tokens->getTrend(), EntryParams.trend());
            copy(record.hasPlunge(), tokens->hasPlunge(), tokens->getPlunge(),
                 EntryParams.plunge());
        }
    } else {
        // Other types get their trend and plunge from the stored numbers, not from the typed text.
        if (record.hasTrend()) EntryParams.trend() = std::to_string(record.getTrend());
        if (record.hasPlunge()) EntryParams.plunge() = std::to_string(record.getPlunge());
    }
    if (record.hasLocation()) {
        const auto& location = record.getLocation();
        // Each coordinate is written with 3 decimals, and only when both the location and that
        // coordinate's own flag are present.
        if (record.hasX()) EntryParams.x() = FixedNumberText(location.x(), 3);
        if (record.hasY()) EntryParams.y() = FixedNumberText(location.y(), 3);
        if (record.hasZ()) EntryParams.z() = FixedNumberText(location.z(), 3);
    }
    // The magnitude is always written, with 5 decimals, whether or not the record flags it.
    EntryParams.magnitude() = FixedNumberText(static_cast<double>(record.magnitude()), 5);
    if (record.hasMD()) EntryParams.md() = FixedNumberText(record.md(), 3);
    // The record holds a station index, and the dataset turns it back into the station's id text.
    if (record.hasStation())
        data->getStationIdFromIndex(record.getStation(), EntryParams.station());
    if (record.hasComment() && tokens && tokens->hasComment())
        EntryParams.comment() = tokens->getComment();
    data->getAttributeStrings(*datum, EntryParams.attributes());

    std::string label;
    const unsigned char slip = record.getSlip();
    // Keeps the no-slip default when the record has no slip, has the all-slip value, or has a code
    // without a label.
    if (record.hasSlip() && slip != kxCore::GDSlipTypes::GDSlipType_AllSlip &&
        kxCore::GDSlipTypes::instance().get(slip, label))
        EntryParams.ChosenSlipLabel = label;
    // Reuses label from the slip lookup. Types other than the three entry types keep the
    // automatic-type label.
    if (IsEntryType(type) && GDTypes::instance().get(type, label))
        EntryParams.ChosenTypeLabel = label;
    return true;
}

// --- The Enter Data dialog ---

bool TDataDisplayMDIChild::RunEnterDataDlg(bool release) {
    // The bracket lives until the function returns, so the whole dialog run, including the
    // release, happens inside it.
    TModalBracket bracket(Client);
    // The dialog lists this dataset's attributes.
    kxCore::DataManager& data = kxCore::DataManager::instance();
    kxCore::DeprecatedAttributeManager& attributes = kxCore::DeprecatedAttributeManager::instance();
    // Set before the dialog is created or reused, so that it lists this dataset's attributes.
    attributes.setCurrDataset(data.getDatasetFromId(Dataset));
    // A dialog kept from an earlier call with release false is reused, and only its modify mode is
    // updated.
    if (!EnterDataDlg) {
        EnterDataDlg = std::make_shared<TEnterDataDlg>(attributes, &ChangedFields, &EntryParams,
                                                       Editing, !SpecialDatum, this);
    } else {
        EnterDataDlg->SetModifyMode(Editing, !SpecialDatum);
    }
    bool applied = false;
    {
        // Scoped to Execute, so the dialog receives this dataset's attribute and group updates
        // only while it is open. The subscriptions end before the dialog can be released.
        AttrUpdateSubscription attributeUpdates(kxCore::AttrUpdateMessage(Dataset), EnterDataDlg);
        AttrGroupUpdateSubscription groupUpdates(kxCore::AttrGroupUpdateMessage(Dataset),
                                                 EnterDataDlg);
        EnterDataDlg->Execute();
        // Applied is read only while the dialog is still held after Execute returns.
        applied = EnterDataDlg && EnterDataDlg->Applied();
    }
    if (release) ReleaseEnterDataDlg();
    return applied;
}

void TDataDisplayMDIChild::ReleaseEnterDataDlg() {
    EnterDataDlg.reset();
}

void TDataDisplayMDIChild::CmAddData() {
    // Adding is never part of an edit.
    ResetEditState();
    InitEntryParams();
    RunEnterDataDlg(true);
}

void TDataDisplayMDIChild::AddDataToNewDataset() {
    // The dataset is marked untitled only after the dialog has closed.
    CmAddData();
    Untitled = true;
}

void TDataDisplayMDIChild::CmEnterDataApply() {
    // Announces this dataset's attribute update before anything else, including before the context
    // check below.
    kxCore::kxMessageManager::instance().broadcast(kxCore::AttrUpdateMessage(Dataset));
    const kxCore::DataManager::DatasetPtr data =
        kxCore::DataManager::instance().getDatasetFromId(Dataset);
    if (!data || !Grid) {
        Notify("Add/Modify data error",
               "An internal error occurred while adding data.\nIf this occurs frequently, please "
               "submit a bug report.");
        return;
    }
    // The adding path needs no edit state. A datum is added, has its attributes assigned with
    // overwrite on, and has its row shown.
    if (!Editing) {
        // A text that describes no datum adds nothing; the fields are cleared all the same.
        if (const std::shared_ptr<kxCore::GeoData> datum = data->addData(EntryParams)) {
            data->assignAttributesToSingle(EntryParams.attributes(), *datum, true);
            UpdateDisplay(datum);
            Changed = true;
            Client.RefreshDataWindows(Dataset, this);
        }
        InitEntryParams();
        return;
    }
    bool modified = false;
    try {
        // SameValuesForAll chooses between changing every selected datum and changing only
        // EditRow. An int thrown by either is shown as a code and leaves modified false. Other
        // exceptions are not caught here.
        modified = SameValuesForAll ? ModifySelected(*data) : ModifyEditRow(*data);
    } catch (int code) {
        ShowCode(code);
    }
    // On failure, the window is neither marked changed nor are other windows refreshed.
    if (!modified) return;
    Changed = true;
    Client.RefreshDataWindows(Dataset, this);
}

bool TDataDisplayMDIChild::ModifyEditRow(kxCore::Data& data) {
    const std::shared_ptr<kxCore::GeoData> datum = Rows.Datum(data, EditRow);
    if (!datum) {
        Notify("Modify data", "Error modifying data");
        return false;
    }
    const kxCore::GeoDataId id = datum->id();
    const bool overwrite = EntryParams.overwriteAttributes();
    // modifyData returns 1 for success. Any other value is treated as an error code and shown.
    const int result = data.modifyData(*datum, EntryParams, ChangedFields, false, overwrite);
    if (result != 1) {
        ShowCode(result);
        return false;
    }
    // The datum is looked up again by its old id, because a datum whose type changed is no longer
    // found under it.
    std::shared_ptr<kxCore::GeoData> now = data.getDataFromId(id);
    // A datum given another type is made anew at the end of the list.
    const bool replaced = !now;
    if (replaced) now = data.getDataList().back();
    // Attributes are rewritten only when the attribute list itself was changed in the form.
    if (ChangedFields.has(kxCore::GeoDataChanged::Attributes))
        data.assignAttributesToSingle(EntryParams.attributes(), *now, overwrite);
    // A replaced datum has moved to a new row, so the whole table is redrawn and EditRow follows
    // the new row. Otherwise only the datum's own row is refreshed.
    if (replaced) {
        UpdateDisplay();
        EditRow = Rows.RowOf(now->id());
    } else {
        UpdateDisplay(now, true);
    }
    return true;
}

// Every selected datum keeps its own values in the fields left empty; its
// attributes change only when the attribute list was.
bool TDataDisplayMDIChild::ModifySelected(kxCore::Data& data) {
    std::vector<kxCore::GeoDataId> ids;
    if (!GetSelectedIds(ids)) {
        Notify("Modify data error",
               "An error occurred adding multiple data.\nIf this occurs frequently, please submit "
               "a bug report.");
        return false;
    }
    const bool overwrite = EntryParams.overwriteAttributes();
    const bool attributesChanged = ChangedFields.has(kxCore::GeoDataChanged::Attributes);
    // Keeps the first failing code only, and the remaining data are still modified. For example,
    // results 1, 5, 7 leave 5, which is shown once after the loop.
    int failure = 1;
    // Collects the ids the data have after modification, including the new ids of replaced data,
    // for the redisplay that follows. The set is cleared right after.
    RememberedSelection.clear();
    for (const kxCore::GeoDataId& id : ids) {
        const std::shared_ptr<kxCore::GeoData> datum = data.getDataFromId(id);
        if (!datum) continue;
        const int result = data.modifyData(*datum, EntryParams, ChangedFields, true, overwrite);
        if (result != 1 && failure == 1) failure = result;
        std::shared_ptr<kxCore::GeoData> now = data.getDataFromId(id);
        // The list's last datum stands for a replaced one only when this modification succeeded.
        if (!now && result == 1) now = data.getDataList().back();
        if (!now) continue;
        if (attributesChanged)
            data.assignAttributesToSingle(EntryParams.attributes(), *now, overwrite);
        RememberedSelection.insert(now->id());
    }
    UpdateDisplay();
    RememberedSelection.clear();
    CmUpdateSelCount();
    if (failure != 1) ShowCode(failure);
    // Reports success even when some data failed, so the window is still marked changed and
    // refreshed.
    return true;
}

// --- Editing selected data ---

void TDataDisplayMDIChild::CmEditSelected() {
    const kxCore::DataManager::DatasetPtr data =
        kxCore::DataManager::instance().getDatasetFromId(Dataset);
    // The edit state is cleared first, so that a failed context check leaves no edit behind.
    ResetEditState();
    if (!data || !Grid) {
        Notify("Modify data error",
               "Error modifying data -- invalid context.\nIf this occurs frequently, please send "
               "bug report.");
        CmDeselectAll();
        return;
    }
    TModalBracket bracket(Client);
    Editing = true;
    if (GetSelCount() > 1) {
        MultipleRows = true;
        const int answer = kxCore::ErrorManager::instance().query(
            "Modify Data",
            "Do you want to set all data with the same values?\nIf not, you will be prompted for "
            "each data point",
            "YesNo");
        // A cancel answer ends the edit. Yes sets one form for all the data, and anything else
        // gives one form per datum.
        if (answer == owl::IDCANCEL) {
            ResetEditState();
            return;
        }
        SameValuesForAll = answer == owl::IDYES;
    }
    std::vector<kxCore::GeoDataId> ids;
    if (!GetSelectedIds(ids)) {
        Notify("Modify data error",
               "An internal error occurred.\nIf this occurs frequently please submit a bug "
               "report.");
        CmDeselectAll();
        ResetEditState();
        return;
    }
    // An empty selection ends quietly, without running the dialog.
    if (ids.empty()) {
        ResetEditState();
        return;
    }
    if (SameValuesForAll) {
        // One form for all: each Apply changes every selected datum.
        InitEntryParams();
        RunEnterDataDlg(true);
    } else {
        // One form per datum, in row order; a form closed without Apply
        // ends the edit.
        for (const kxCore::GeoDataId& id : ids) {
            EditRow = Rows.RowOf(id);
            const std::shared_ptr<kxCore::GeoData> datum = data->getDataFromId(id);
            // A selected datum that has no row, or whose datum is gone, is skipped rather than
            // ending the edit.
            if (EditRow < 0 || !datum) continue;
            // The dialog is released after each datum, so every form is built afresh.
            if (!LoadEntryParams(datum)) break;
            if (!RunEnterDataDlg(true)) break;
        }
        ReleaseEnterDataDlg();
    }
    // Whichever way the edit ends, the flags are cleared and the selection is dropped.
    ResetEditState();
    CmDeselectAll();
}

// --- Deleting ---

void TDataDisplayMDIChild::CmDeleteSelected() {
    DeleteSelected(true);
}

void TDataDisplayMDIChild::DeleteSelected(bool ask) {
    if (ask) {
        // The modal bracket covers only the question, not the deletion.
        TModalBracket bracket(Client);
        // Any answer other than Yes leaves the data untouched.
        if (kxCore::ErrorManager::instance().query(
                "Delete data", "Data will be permanently removed\r\nWould you like to continue?",
                "YesNo") != owl::IDYES)
            return;
    }
    try {
        std::vector<kxCore::GeoDataId> ids;
        const kxCore::DataManager::DatasetPtr data =
            kxCore::DataManager::instance().getDatasetFromId(Dataset);
        // On failure, the current selection is cleared, so nothing stays selected for data that
        // could not be deleted.
        if (!data || !GetSelectedIds(ids)) {
            Notify("Delete data error",
                   "An error occurred deleting data.\nIf you see this frequently, please send a "
                   "bug report.");
            SelectionManager::instance().clearSelection(SelectionManager::Current_Selection);
            return;
        }
        // An empty selection is neither deleted nor marked as a change.
        if (ids.empty()) return;
        data->deleteData(ids);
        // The selection is cleared after deleting and before the redraw.
        SelectionManager::instance().clearSelection(SelectionManager::Current_Selection);
        UpdateDisplay();
        Changed = true;
        Client.RefreshDataWindows(Dataset, this);
    } catch (...) {
        Notify("Display error",
               "An internal display error occurred.\nPlease save & exit.\nIf this occurs "
               "frequently, send bug report.");
    }
}

// --- Attributes ---

void TDataDisplayMDIChild::CmCreateAttribute() {
    // The client creates the attribute for this window's dataset.
    Client.RunCreateAttribute(Dataset);
}

// --- Mouse ---

void TDataDisplayMDIChild::EvLButtonDblClk(owl::uint modKeys, const owl::TPoint& point) {
    // The base handler runs first, and then a double-click opens the edit of the selected rows.
    TGenericMDIChild::EvLButtonDblClk(modKeys, point);
    CmEditSelected();
}
