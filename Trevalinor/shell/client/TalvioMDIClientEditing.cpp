// Add Data by dialog, creating and examining attributes, and dragging data
// rows from one data window to another.

#include <algorithm>
#include <list>
#include <set>

#include "Trevalinor/dialogs/attributes/CreateDataAttrDlg.h"
#include "Trevalinor/dialogs/attributes/ExamineDataAttrDlg.h"
#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/shell/ActivateMDIChild.h"
#include "Trevalinor/shell/GenericMDIChild.h"
#include "Trevalinor/shell/client/ModalBracket.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "platform/owl/ListViewCtrl.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/data/UpdateMessage.h"
#include "tlCore/data/kxMessageManager.h"

namespace {

// The longest dataset name the attribute dialogs show.
constexpr unsigned Dataset_Name_Length = 50;

// The attribute and group names of the facade's dataset, in order.
std::pair<std::list<std::string>, std::list<std::string>> AttributeNames() {
    // Both lists are sorted, so comparing two calls ignores the order in which the manager
    // enumerates.
    const kxCore::DeprecatedAttributeManager& attributes =
        kxCore::DeprecatedAttributeManager::instance();
    std::list<std::string> labels, groups;
    attributes.enumerateAttributes(labels);
    attributes.enumerateAttributeGroups(groups);
    labels.sort();
    groups.sort();
    return {labels, groups};
}

}  // namespace

// --- Add Data and attributes ---

void TTalvioMDIClient::CmAddDataByDialog() {
    // Forwards CM_ADDDATATOWINDOW only when the active child is a data window; otherwise it does
    // nothing.
    if (TGenericMDIChild* child = GetActiveChild(); child && IsDataWindow(child))
        child->SendCommand(CM_ADDDATATOWINDOW);
}

// Adds label to one dataset or to all, then broadcasts an attribute update for dataset. It marks
// changed only the data windows whose dataset lacked the label before and has it afterwards.
// Example: with three datasets, one of which already has the label, creating it for all marks the
// windows of the other two.
void TTalvioMDIClient::CreateAttribute(const kxCore::DatasetId& dataset, const std::string& label,
                                       bool allDatasets) {
    kxCore::DataManager& data = kxCore::DataManager::instance();
    std::vector<kxCore::DataManager::DatasetPtr> datasets;
    if (allDatasets) {
        data.getAllDatasets(datasets);
    } else if (kxCore::DataManager::DatasetPtr one = data.getDatasetFromId(dataset)) {
        datasets.push_back(one);
    }
    // Found before the change, so datasets that already had the label are not marked.
    std::vector<kxCore::DataManager::DatasetPtr> lacking;
    for (const auto& each : datasets)
        if (!each->attributes().hasAttr(label)) lacking.push_back(each);

    if (allDatasets) {
        data.applyAttrToAllDatasets(label);
    } else if (!datasets.empty()) {
        // The single-dataset case goes through the attribute manager with the one dataset found;
        // an unknown id leaves datasets empty and creates nothing.
        kxCore::DeprecatedAttributeManager::instance().createAttribute(*datasets.front(), label);
    }
    // The update is broadcast even when nothing was created.
    kxCore::kxMessageManager::instance().broadcast(kxCore::AttrUpdateMessage(dataset));

    std::set<kxCore::DatasetId> gained;
    for (const auto& each : lacking)
        if (each->attributes().hasAttr(label)) gained.insert(each->getDatasetId());
    // Every data window showing a gained dataset is marked, not only the one the command came
    // from.
    ForEach([&](owl::TWindow& window) {
        auto* child = dynamic_cast<TDataDisplayMDIChild*>(&window);
        if (child && gained.count(child->GetDatasetId())) child->Changed = true;
    });
}

// Made current first so the dialog and the attribute manager work on this dataset.
void TTalvioMDIClient::RunCreateAttribute(const kxCore::DatasetId& dataset) {
    MakeDatasetCurrent(dataset);
    kxCore::DataManager& data = kxCore::DataManager::instance();
    kxCore::DeprecatedAttributeManager& attributes = kxCore::DeprecatedAttributeManager::instance();
    std::string label;
    // The dialog sets this flag; its inverse becomes allDatasets.
    bool thisDatasetOnly = true;
    int answer = owl::IDCANCEL;
    {
        TModalBracket bracket(*this);
        CreateDataAttrDlg dialog(label, false, thisDatasetOnly,
                                 data.getDatasetDisplayName(dataset, Dataset_Name_Length),
                                 attributes, this);
        answer = dialog.Execute();
    }
    if (answer != owl::IDOK) return;
    CreateAttribute(dataset, label, !thisDatasetOnly);
}

// Sent by Examine Attributes while it runs: its dataset is the facade's.
void TTalvioMDIClient::CmCreateAttribute() {
    RunCreateAttribute(kxCore::DataManager::instance().getCurrDatasetId());
}

void TTalvioMDIClient::CmExamineAttributes() {
    const TCommandTarget target = CaptureTarget();
    kxCore::DataManager& data = kxCore::DataManager::instance();
    // The dataset is a chosen entry of the dataset list when DatasetListData is set, and the
    // command ends if none is chosen. Otherwise it is the target's data window's dataset, and
    // failing both, the current dataset.
    kxCore::DatasetId dataset = data.getCurrDatasetId();
    if (DatasetListData) {
        dataset = ChosenDataset();
        if (dataset.bad()) return;
    } else if (target.IsDataWindow()) {
        dataset = target.Dataset;
    }
    // The dialog and the attributes it creates work on this dataset.
    MakeDatasetCurrent(dataset);
    kxCore::DeprecatedAttributeManager& attributes = kxCore::DeprecatedAttributeManager::instance();
    // Names are compared before and after the dialog to tell whether it changed anything.
    const auto before = AttributeNames();
    {
        TModalBracket bracket(*this);
        TExamineDataAttrDlg(attributes, data.getDatasetDisplayName(dataset, Dataset_Name_Length),
                            this)
            .Execute();
    }
    if (AttributeNames() != before) {
        // Only the target's window is marked, and only when the names differ.
        if (TGenericMDIChild* window = FindWindow(target)) window->Changed = true;
    }
    // Redrawn whether or not anything changed.
    RefreshDataWindows(dataset);
}

// --- Dragging rows ---

void TTalvioMDIClient::BeginDataDrag(owl::TListViewCtrl& grid, const owl::TLwNotify& info,
                                     TGenericMDIChild& source) {
    // The source is recorded by document id, so a source closed during the drag is simply not
    // found at the drop.
    DragSource = source.GetDocumentId();
    Dragging = true;
    owl::TPoint upLeft;
    DragImage = grid.CreateDragImage(info.iItem, &upLeft);
    grid.GetItemRect(info.iItem, DragRowRect);
    // DragPoint is kept in this client's coordinates: the grid's point goes to screen coordinates
    // and then into the client's.
    DragPoint = ScreenToClient(grid.ClientToScreen(info.ptAction));
    // Without an image the drag still runs, only with nothing drawn under the cursor.
    if (DragImage) {
        DragImage->SetBkColor(owl::TColor(255, 0, 0));
        DragImage->BeginDrag(0, info.ptAction.x - upLeft.x, info.ptAction.y - upLeft.y);
        owl::TImageList::DragEnter(*this, DragPoint.x, DragPoint.y);
    }
    // Capture makes the mouse-up reach this client wherever the row is dropped.
    SetCapture();
    SetCursor(GetModule(), IDC_DRAGDATA);
}

void TTalvioMDIClient::EvMouseMove(owl::uint modKeys, const owl::TPoint& point) {
    // Outside a drag, mouse moves go to the base client unchanged.
    if (!Dragging) {
        owl::TMDIClient::EvMouseMove(modKeys, point);
        return;
    }
    DragPoint = point;
    if (DragImage) owl::TImageList::DragMove(point.x, point.y);
}

void TTalvioMDIClient::EvLButtonUp(owl::uint modKeys, const owl::TPoint& point) {
    if (Dragging)
        EndDataDrag(point);
    else
        owl::TMDIClient::EvLButtonUp(modKeys, point);
}

void TTalvioMDIClient::EndDataDrag(const owl::TPoint& point) {
    // Returns at once unless a drag is running, so a repeated end does nothing.
    if (!Dragging) return;
    DragPoint = point;
    SetCursor(nullptr, owl::IDC_ARROW);
    // Drag state is cleared before any window is looked up, so every return below leaves no drag
    // behind.
    Dragging = false;
    ReleaseCapture();
    if (DragImage) {
        owl::TImageList::DragLeave(*this);
        owl::TImageList::EndDrag();
    }
    DragImage.reset();
    TGenericMDIChild* source = FindWindow(DragSource);
    DragSource = kxCore::DocumentId::badId();
    // The drop window is the child under the last drag point. Dropping on the source, on a
    // non-data window or on the bare client copies nothing.
    auto* target = dynamic_cast<TGenericMDIChild*>(ChildWindowFromPoint(DragPoint));
    if (!source || !target || target == source || !IsDataWindow(source) || !IsDataWindow(target))
        return;
    // The drop is a copy and paste: the source gets CM_COPY, then the target is activated before
    // it gets CM_PASTE.
    source->SendCommand(CM_COPY);
    ActivateMDIChild(*this, *target);
    target->SendCommand(CM_PASTE);
}
