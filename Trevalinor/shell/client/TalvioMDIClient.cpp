// The client's state, construction, set-up and the helpers its commands share.

#include <algorithm>

#include "Trevalinor/shell/client/TalvioMDIClient.h"

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/shell/GenericMDIChild.h"
#include "Trevalinor/shell/TalvioApp.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "Trevalinor/windows/PlotWindow.h"
#include "platform/owl/Clipboard.h"
#include "platform/owl/FrameWindow.h"
#include "platform/owl/Menu.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/data/SelectionManager.h"
#include "tlCore/plots/PlotManager.h"
#include "tlCore/plots/PlotParamsFactory.h"

TTalvioMDIClient::TTalvioMDIClient(const std::string& startFile, owl::TModule* module)
    : owl::TMDIClient(module),
      StartFile(startFile),
      RoseParams(kxCore::PlotParamsFactory::create("Rose")),
      StereoParams(kxCore::PlotParamsFactory::create("Stereo")),
      TangentParams(kxCore::PlotParamsFactory::create("Tangent")),
      ColumnOptions(std::make_unique<kxCore::kxIEColumnOptions>()),
      DataTypeOptions(std::make_unique<kxCore::kxIEDataTypeOptions>()) {
    DataDisplay.initDefaultOrder();
    DataDisplay.displayOptions().setDefaultOptions();
}

// The child windows go while the client is whole: each tells it as it goes.
TTalvioMDIClient::~TTalvioMDIClient() {
    Closing = true;
    DeleteChildren();
}

// --- Targets and windows ---

TCommandTarget TTalvioMDIClient::CaptureTarget() const {
    return TCommandTarget::Of(Sender ? Sender : GetActiveChild());
}

TGenericMDIChild* TTalvioMDIClient::FindWindow(const kxCore::DocumentId& document) const {
    if (document.bad()) return nullptr;
    for (owl::TWindow* window : GetChildren()) {
        auto* child = dynamic_cast<TGenericMDIChild*>(window);
        if (child && child->GetDocumentId() == document) return child;
    }
    return nullptr;
}

bool TTalvioMDIClient::ReceiveCommandFrom(TGenericMDIChild& sender, int id) {
    TGenericMDIChild* previous = Sender;
    Sender = &sender;
    bool ran = false;
    try {
        ran = SendCommand(id);
    } catch (...) {
        Sender = previous;
        throw;
    }
    Sender = previous;
    return ran;
}

TGenericMDIChild* TTalvioMDIClient::GetActiveChild() const {
    return dynamic_cast<TGenericMDIChild*>(GetActiveMDIChild());
}

bool TTalvioMDIClient::IsDataWindow(TGenericMDIChild* child) const {
    if (!child) child = GetActiveChild();
    return child && child->GetWindowKind() == TWindowKind::Data;
}

bool TTalvioMDIClient::IsPlotWindow(TGenericMDIChild* child) const {
    if (!child) child = GetActiveChild();
    return child && child->GetWindowKind() != TWindowKind::Data;
}

kxCore::DocumentId TTalvioMDIClient::GetActiveDocumentId() const {
    TGenericMDIChild* child = GetActiveChild();
    return child ? child->GetDocumentId() : kxCore::DocumentId::badId();
}

TWindowKind TTalvioMDIClient::GetActiveWindowKind() const {
    TGenericMDIChild* child = GetActiveChild();
    return child ? child->GetWindowKind() : TWindowKind::None;
}

// Data windows draw their ids from the plot manager's sequence, so a data
// window and a plot never share an id and with it an undo history.
kxCore::DocumentId TTalvioMDIClient::NewDocumentId() {
    return kxCore::PlotManager::instance().reserveId();
}

void TTalvioMDIClient::SetPlotParams(TWindowKind kind, const kxCore::PlotParams& params) {
    switch (kind) {
        case TWindowKind::Rose:
            RoseParams = params.clone();
            break;
        case TWindowKind::Stereo:
            StereoParams = params.clone();
            break;
        case TWindowKind::Tangent:
            TangentParams = params.clone();
            break;
        default:
            break;
    }
}

void TTalvioMDIClient::MakeWindowCurrent(TGenericMDIChild* child) {
    if (!child) child = GetActiveChild();
    if (!child) return;
    kxCore::DataManager& data = kxCore::DataManager::instance();
    kxCore::DeprecatedAttributeManager& attributes = kxCore::DeprecatedAttributeManager::instance();
    try {
        MakeDatasetCurrent(child->GetDatasetId());
        if (auto* window = dynamic_cast<TDataDisplayMDIChild*>(child)) {
            window->UpdateSelection(kxCore::SelectionManager::Current_Selection);
            DataColors = *window->GetDisplayColors();
            DataDisplay = window->GetDisplayParams();
        }
        if (auto* plot = dynamic_cast<TPlotMDIChild*>(child)) TakePlotSettings(*plot);
    } catch (...) {
        data.setCurrDataset(kxCore::DatasetId::badId());
        attributes.setCurrDataset(nullptr);
        kxCore::ErrorManager::instance().notify(
            "Internal update error",
            "An error occurred.\n If this occurs frequently please submit bug report.", "Ok");
    }
}

void TTalvioMDIClient::ChildActivated(owl::THandle child) {
    TGenericMDIChild* active = GetActiveChild();
    if (!active || active->GetHandle() != child) return;
    // Relabelling the Edit menu makes the window current too.
    UpdateUndoMenu();
    if (active->GetDocumentId().bad()) MakeWindowCurrent(active);
    if (auto* plot = dynamic_cast<TPlotMDIChild*>(active); plot && plot->Plot())
        PlotState = plot->Plot()->plotState();
    ShowSelectedCount();
}

// The status bar tells the active data window's selected count; with any
// other window active (or none) it tells nothing.
void TTalvioMDIClient::ShowSelectedCount() {
    if (Closing) return;
    TGenericMDIChild* active = GetActiveChild();
    if (dynamic_cast<TDataDisplayMDIChild*>(active)) {
        active->SendCommand(CM_UPDATESELCOUNT);
    } else {
        SetStatusText("");
    }
}

kxCore::kxIEDataTypeOrder TTalvioMDIClient::ColumnOrder() {
    // The column type that carries a plane's dip direction.
    constexpr int Dip_Direction_Column_Type = 8;
    using Option = kxCore::kxIEColumnOptions::IE_Option;
    kxCore::kxIEDataTypeOrder order(*DataTypeOptions, *ColumnOptions);
    if (order.hasValidOrder(Dip_Direction_Column_Type))
        ColumnOptions->setIEOption(Option::DipDir_Column);
    else
        ColumnOptions->unsetIEOption(Option::DipDir_Column);
    return order;
}

void TTalvioMDIClient::MakeDatasetCurrent(const kxCore::DatasetId& dataset) {
    kxCore::DataManager& data = kxCore::DataManager::instance();
    data.setCurrDataset(dataset);
    kxCore::DeprecatedAttributeManager::instance().setCurrDataset(data.getDatasetFromId(dataset));
}

void TTalvioMDIClient::RefreshDataWindows(const kxCore::DatasetId& dataset,
                                          TGenericMDIChild* except) {
    ForEach([&](owl::TWindow& window) {
        auto* child = dynamic_cast<TDataDisplayMDIChild*>(&window);
        if (child && child != except && child->UsesDataset(dataset)) child->Refresh();
    });
}

void TTalvioMDIClient::ChildDestroyed(TGenericMDIChild& child) {
    if (Sender == &child) Sender = nullptr;
    // The window going is no data window any longer: a count it left goes.
    ShowSelectedCount();
    const auto pending =
        std::find_if(PendingRelease.begin(), PendingRelease.end(),
                     [&](const auto& entry) { return entry.first == child.GetDocumentId(); });
    if (pending == PendingRelease.end()) return;
    const std::vector<kxCore::DatasetId> datasets = pending->second;
    PendingRelease.erase(pending);
    kxCore::DataManager& data = kxCore::DataManager::instance();
    for (const kxCore::DatasetId& id : datasets) {
        if (!data.isValidDatasetId(id)) continue;
        int users = 0;
        ForEach([&](owl::TWindow& window) {
            // The window going is half destroyed: it is not asked.
            if (&window == &child) return;
            auto* other = dynamic_cast<TGenericMDIChild*>(&window);
            if (other && other->UsesDataset(id)) ++users;
        });
        if (users == 0) ReleaseDataset(id);
    }
}

// The attribute facade shares its current dataset: pointed at the data
// manager's current one again, it lets a deleted dataset go.
int TTalvioMDIClient::ReleaseDataset(const kxCore::DatasetId& dataset) {
    kxCore::DataManager& data = kxCore::DataManager::instance();
    const int result = data.deleteDataset(dataset);
    kxCore::DeprecatedAttributeManager::instance().setCurrDataset(
        data.getDatasetFromId(data.getCurrDatasetId()));
    return result;
}

void TTalvioMDIClient::SetStatusText(const char* text) {
    if (auto* app = dynamic_cast<TTalvioApp*>(GetApplication())) app->SetStatusText(text);
}

// --- Set-up ---

void TTalvioMDIClient::SetupWindow() {
    owl::TMDIClient::SetupWindow();
    // The program starts with an empty clipboard and its own format registered.
    ClipboardFormat = 0;
    owl::TClipboard clipboard;
    if (clipboard.Open(this)) {
        clipboard.Empty();
        ClipboardFormat = owl::TClipboard::RegisterFormat("CF_TREVALINOR");
        kxCore::DataManager& data = kxCore::DataManager::instance();
        if (ClipboardFormat != 0)
            data.clipboardId(kxCore::Clipboard_Binary, static_cast<int>(ClipboardFormat));
        data.clipboardId(kxCore::Clipboard_Text, static_cast<int>(owl::CF_TEXT));
        clipboard.Close();
    }
    DragAcceptFiles(true);
    // No window has a history yet: Undo, Redo and Clear Command History are
    // greyed until a window's history names what they would do.
    if (auto* frame = dynamic_cast<owl::TFrameWindow*>(GetParentO())) {
        if (owl::TMenu* menu = frame->GetMenu()) {
            for (int id : {CM_UNDO, CM_REDO, CM_CLEARHISTORY})
                menu->EnableMenuItem(id, owl::MF_GRAYED | owl::MF_DISABLED);
        }
    }
    UpdateUndoMenu();
}

void TTalvioMDIClient::OpenStartFile() {
    if (StartFile.empty()) return;
    OpenFile(StartFile, true);
    if (TGenericMDIChild* child = GetActiveChild()) child->ShowWindow(owl::SW_SHOW);
}

void TTalvioMDIClient::EvDropFiles(const std::vector<std::string>& fileNames) {
    // The names are taken first: opening one may show messages.
    const std::vector<std::string> names = fileNames;
    for (const std::string& name : names) OpenFile(name, true);
}
