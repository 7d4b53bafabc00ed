/*
 * Connects the program's commands to the core's singletons. It opens data files into DataManager
 * datasets and keeps the default plot parameters and import options used by new windows. It also
 * decides which menu and tool-bar commands are enabled. Opening runs OpenFile, OpenDataFile,
 * OpenStream and SetImportOptions in turn, then ShowDatasetInfo, and updates the application's
 * recent-file list. Activating a window makes the active child's dataset current in both the data
 * manager and the attribute manager. Each enabler combines a rule about the active child or the
 * selection with a check that some handler in the frame's command chain takes the command.
 */
#include "Trevalinor/shell/TalvioMDIClient.h"

#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/shell/FileDialogs.h"
#include "Trevalinor/shell/GenericMDIChild.h"
#include "Trevalinor/shell/ShellOpen.h"
#include "Trevalinor/shell/TalvioApp.h"
#include "ornShared/Path.h"
#include "platform/owl/Application.h"
#include "platform/owl/Clipboard.h"
#include "platform/owl/CommonDialogs.h"
#include "platform/owl/Dialog.h"
#include "platform/owl/FrameWindow.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/data/SelectionManager.h"
#include "tlCore/files/FileManager.h"
#include "tlCore/files/kxIEDataTypeOrder.h"
#include "tlCore/plots/PlotManager.h"
#include "tlCore/plots/PlotParamsFactory.h"

namespace {

using kxCore::SelectionManager;

// Each plot type starts from the factory's parameters for its name; the constructor asks for Rose,
// Stereo and Tangent.
std::unique_ptr<kxCore::PlotParams> DefaultPlotParams(const std::string& type) {
    return kxCore::PlotParamsFactory::create(type);
}

// Counts the selection manager's entries of one kind, either the current selection or copied data.
unsigned SelectedCount(SelectionManager::Selection_Type type) {
    return SelectionManager::instance().getSelCount(type);
}

// The column type that carries a plane's dip direction.
constexpr int DipDirectionColumnType = 8;

}  // namespace

// The ten ids 31990 to 31999 all reach CmRecentFile with their own id, which the application then
// looks up as menu text. The enablers listed below serve menu items and tool-bar buttons alike.
DEFINE_RESPONSE_TABLE1(TTalvioMDIClient, owl::TMDIClient)
EV_COMMAND_AND_ID(31990, CmRecentFile), EV_COMMAND_AND_ID(31991, CmRecentFile),
    EV_COMMAND_AND_ID(31992, CmRecentFile), EV_COMMAND_AND_ID(31993, CmRecentFile),
    EV_COMMAND_AND_ID(31994, CmRecentFile), EV_COMMAND_AND_ID(31995, CmRecentFile),
    EV_COMMAND_AND_ID(31996, CmRecentFile), EV_COMMAND_AND_ID(31997, CmRecentFile),
    EV_COMMAND_AND_ID(31998, CmRecentFile), EV_COMMAND_AND_ID(31999, CmRecentFile),
    EV_COMMAND(CM_ABOUT, CmAbout), EV_COMMAND(CM_HELP, CmHelp), EV_COMMAND(CM_EXIT, CmExit),
    EV_COMMAND(CM_OPENIMPORT, CmOpenImport), EV_COMMAND(CM_DATASETINFO, CmDatasetInfo),
    EV_COMMAND(CM_CHILDCLOSING, CmChildClosing), EV_COMMAND(CM_REFRESHALL, CmRefreshAll),

    EV_COMMAND_ENABLE(CM_ADDDATABYDIALOG, CeDataWindow),
    EV_COMMAND_ENABLE(CM_ADDDATABYTEXT, CeDataWindow), EV_COMMAND_ENABLE(CM_ANALYZE, CeDataWindow),
    EV_COMMAND_ENABLE(CM_ANALYZEFAULTS, CeAnalyzeFaults),
    EV_COMMAND_ENABLE(CM_EXPORTBRUTE3, CeExportFaults),
    EV_COMMAND_ENABLE(CM_EXPORTFAULTKIN, CeExportFaults),
    EV_COMMAND_ENABLE(CM_SETNAME, CeAnyWindow), EV_COMMAND_ENABLE(CM_PLOTOPTIONS, CePlotWindow),
    EV_COMMAND_ENABLE(CM_PLOTSIZE, CePlotWindow), EV_COMMAND_ENABLE(CM_CONTOUR, CeContour),
    EV_COMMAND_ENABLE(CM_COMPUTEANGLE, CeTwoSelected),
    EV_COMMAND_ENABLE(CM_INTERSECTIONLINE, CeTwoSelected),
    EV_COMMAND_ENABLE(CM_DECIMATE, CeDataWindow), EV_COMMAND_ENABLE(CM_COPY, CeCopy),
    EV_COMMAND_ENABLE(CM_CUT, CeDataSelection), EV_COMMAND_ENABLE(CM_PASTE, CePaste),
    EV_COMMAND_ENABLE(CM_EXAMINEATTRIBUTES, CeExamineAttributes),
    EV_COMMAND_ENABLE(CM_EXIT, CeExit),
    EV_COMMAND_ENABLE(CM_HIGHLIGHTSELECTION, CeHighlightSelection),
    EV_COMMAND_ENABLE(CM_INSERT, CeDataWindow), EV_COMMAND_ENABLE(CM_PRINT, CeAnyWindow),
    EV_COMMAND_ENABLE(CM_SAVE, CeSave), EV_COMMAND_ENABLE(CM_SAVEAS, CeAnyWindow),
    EV_COMMAND_ENABLE(CM_MODIFYSELECTED, CeDataSelection), EV_COMMAND_ENABLE(CM_PLOT, CeDataWindow),
    EV_COMMAND_ENABLE(CM_PLOTSTEREO, CeDataWindow), EV_COMMAND_ENABLE(CM_PLOTROSE, CeDataWindow),
    EV_COMMAND_ENABLE(CM_PLOTTANGENT, CeDataWindow), EV_COMMAND_ENABLE(CM_ROTATE, CeDataWindow),
    EV_COMMAND_ENABLE(CM_SORT, CeDataWindow), EV_COMMAND_ENABLE(CM_SUBSET, CeDataWindow),
    EV_COMMAND_ENABLE(CM_INVERTSELECTION, CeDataSelection), END_RESPONSE_TABLE;

// The two options objects are made here because OpenDataFile and SetImportOptions dereference them
// without checks.
TTalvioMDIClient::TTalvioMDIClient(const std::string& startFile, owl::TModule* module)
    : owl::TMDIClient(module),
      StartFile(startFile),
      RoseParams(DefaultPlotParams("Rose")),
      StereoParams(DefaultPlotParams("Stereo")),
      TangentParams(DefaultPlotParams("Tangent")),
      ColumnOptions(std::make_unique<kxCore::kxIEColumnOptions>()),
      DataTypeOptions(std::make_unique<kxCore::kxIEDataTypeOptions>()) {
    DataDisplay.initDefaultOrder();
    DataDisplay.displayOptions().setDefaultOptions();
}

TTalvioMDIClient::~TTalvioMDIClient() = default;

// --- Helpers ---

TGenericMDIChild* TTalvioMDIClient::GetActiveChild() const {
    // Null when no child is active or when the active one is not a TGenericMDIChild.
    return dynamic_cast<TGenericMDIChild*>(GetActiveMDIChild());
}

// A null argument means the active child. Kind 2 counts as a data window; every other kind of an
// existing child counts as a plot window, so the two tests never both hold for one child.
bool TTalvioMDIClient::IsDataWindow(TGenericMDIChild* child) const {
    if (!child) child = GetActiveChild();
    return child && child->GetWindowKind() == 2;
}

bool TTalvioMDIClient::IsPlotWindow(TGenericMDIChild* child) const {
    if (!child) child = GetActiveChild();
    return child && child->GetWindowKind() != 2;
}

// With no active child the answer is the bad id, and GetActiveWindowKind answers 0.
kxCore::DocumentId TTalvioMDIClient::GetActiveDocumentId() const {
    TGenericMDIChild* child = GetActiveChild();
    return child ? child->GetDocumentId() : kxCore::DocumentId::badId();
}

int TTalvioMDIClient::GetActiveWindowKind() const {
    TGenericMDIChild* child = GetActiveChild();
    return child ? child->GetWindowKind() : 0;
}

// Data windows draw their ids from the plot manager's sequence, so a data
// window and a plot never share an id and with it an undo history.
kxCore::DocumentId TTalvioMDIClient::NewDocumentId() {
    return kxCore::PlotManager::instance().reserveId();
}

// Kinds 4, 5 and 6 replace the rose, stereo and tangent defaults with a copy of params; all other
// kinds are ignored.
void TTalvioMDIClient::SetPlotParams(int windowKind, const kxCore::PlotParams& params) {
    switch (windowKind) {
        case 4:
            RoseParams = params.clone();
            break;
        case 5:
            StereoParams = params.clone();
            break;
        case 6:
            TangentParams = params.clone();
            break;
        default:
            break;
    }
}

// A null child means the active one. If the dataset lookup throws, both managers are cleared to no
// dataset before the user is told, so neither is left on the old dataset.
void TTalvioMDIClient::MakeWindowCurrent(TGenericMDIChild* child) {
    if (!child) child = GetActiveChild();
    if (!child) return;
    kxCore::DataManager& data = kxCore::DataManager::instance();
    kxCore::DeprecatedAttributeManager& attributes = kxCore::DeprecatedAttributeManager::instance();
    try {
        const kxCore::DatasetId id = child->GetDatasetId();
        data.setCurrDataset(id);
        attributes.setCurrDataset(data.getDatasetFromId(id));
    } catch (...) {
        data.setCurrDataset(kxCore::DatasetId::badId());
        attributes.setCurrDataset(nullptr);
        kxCore::ErrorManager::instance().notify(
            "Internal update error",
            "An error occurred.\n If this occurs frequently please submit bug report.", "Ok");
    }
}

// Only a notice for the child that is active now takes effect, so a late notice for a window that
// has since lost activation changes nothing.
void TTalvioMDIClient::ChildActivated(owl::THandle child) {
    TGenericMDIChild* active = GetActiveChild();
    if (!active || active->GetHandle() != child) return;
    MakeWindowCurrent(active);
}

void TTalvioMDIClient::SetStatusText(const char* text) {
    if (auto* app = dynamic_cast<TTalvioApp*>(GetApplication())) app->SetStatusText(text);
}

// Suspends every MDI child for the bracket's lifetime; the destructor resumes them, also when the
// dialog inside throws.
TTalvioMDIClient::TModalBracket::TModalBracket(TTalvioMDIClient& client) : Client(client) {
    Client.ForEach([](owl::TWindow& child) { SetMDIChildSuspended(child, true); });
}

TTalvioMDIClient::TModalBracket::~TModalBracket() {
    Client.ForEach([](owl::TWindow& child) { SetMDIChildSuspended(child, false); });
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
    // The start file opens when the client window is set up, and the child it made is shown.
    if (!StartFile.empty()) {
        OpenFile(StartFile, true);
        if (TGenericMDIChild* child = GetActiveChild()) child->ShowWindow(owl::SW_SHOW);
    }
    DragAcceptFiles(true);
}

void TTalvioMDIClient::EvDropFiles(const std::vector<std::string>& fileNames) {
    // The names are taken first: opening one may show messages.
    const std::vector<std::string> names = fileNames;
    for (const std::string& name : names) OpenFile(name, true);
}

// --- Opening files ---

bool TTalvioMDIClient::OpenStream(const std::string& fileName, std::ifstream& in) const {
    // Only a regular file is read: a folder or a device would open as a stream too.
    if (!ornShared::Path(fileName).readable()) return false;
    // Text files open in text mode and all others in binary mode, as the file manager judges the
    // file.
    const bool text = kxCore::FileManager::instance().isTextFile(fileName);
    in.open(fileName, text ? std::ios::in : std::ios::in | std::ios::binary);
    return in.good();
}

// Returns whether reading may go on. Non-text files and the Data and Oaf formats take the binary
// layout. Text files switch the options from binary to text and take a named layout. Any other
// text format, All_Files_Format included, shows a notice and answers false, so OpenDataFile stops
// without making a dataset.
bool TTalvioMDIClient::SetImportOptions(const std::string& fileName, bool exporting,
                                        kxCore::File_Format format) {
    using Option = kxCore::kxIEColumnOptions::IE_Option;
    ColumnOptions->resetIEOptions();
    if (!kxCore::FileManager::instance().isTextFile(fileName) || format == kxCore::Data_Format ||
        format == kxCore::Oaf_Format) {
        ColumnOptions->initBinary();
        return true;
    }
    ColumnOptions->unsetIEOption(Option::Binary_File);
    ColumnOptions->setIEOption(Option::Text_File);
    switch (format) {
        case kxCore::FaultKin_Format:
            ColumnOptions->initFaultKin();
            return true;
        case kxCore::Brute3_Format:
            ColumnOptions->initBrute3();
            return true;
        case kxCore::Stereonet_Format:
            ColumnOptions->initStereonet();
            return true;
        case kxCore::ShaleBin_Format:
            ColumnOptions->initShalebin();
            return true;
        default:
            break;
    }
    // Column text of the user's own layout needs the custom format dialog.
    kxCore::ErrorManager::instance().notify(
        "Custom text format",
        std::string(exporting ? "Writing" : "Reading") +
            " column text in a layout of your own is not available in this version.\n"
            "Choose the FaultKin, Stereonet or ShaleBin filter, or use a Trevalinor data "
            "file (.kxd).",
        "Ok");
    return false;
}

bool TTalvioMDIClient::OpenDataFile(const std::string& fileName, bool /*show*/,
                                    kxCore::File_Format format) {
    using Option = kxCore::kxIEColumnOptions::IE_Option;
    owl::TWaitCursor wait;
    kxCore::ErrorManager& errors = kxCore::ErrorManager::instance();
    kxCore::DataManager& data = kxCore::DataManager::instance();
    // made is true only when a dataset was created and kept; it decides both the info box and the
    // answer.
    bool made = false;
    try {
        std::ifstream in;
        if (!OpenStream(fileName, in)) {
            errors.tableNotify(kxCore::Error_Code::File_Reading, fileName, "Open file error", "Ok");
        } else if (SetImportOptions(fileName, false, format)) {
            kxCore::DatasetId id;
            // A negative answer means no dataset was made, and id is not used afterwards.
            if (data.createDataset(id, fileName, false, kxCore::DatasetId::badId()) < 0) {
                errors.notify("Open file error",
                              "Unable to construct a new dataset.\n Please close one or more open "
                              "datasets.",
                              "Ok");
            } else {
                // The error handler starts fresh before reading and is reset after the try block,
                // so errorsOccurred reflects only this file.
                errors.initializeErrorHandler();
                data.setCurrDataset(id);
                kxCore::kxIEDataTypeOrder order(*DataTypeOptions, *ColumnOptions);
                // The dip-direction option follows whether the column order holds a valid column
                // of that type.
                if (order.hasValidOrder(DipDirectionColumnType))
                    ColumnOptions->setIEOption(Option::DipDir_Column);
                else
                    ColumnOptions->unsetIEOption(Option::DipDir_Column);
                const int result = data.addData(id, *ColumnOptions, order, in);
                in.close();
                made = true;
                // A negative result with no rows read, or a dataset that is no longer valid,
                // deletes the dataset and counts as a failure. If some rows were read, the dataset
                // stays and the user is warned.
                if (result < 0) {
                    if (!data.isValidDatasetId(id) || data.getNumData(id) == 0) {
                        errors.tableNotify(result, "", "Open file error", "Ok");
                        data.deleteDataset(id);
                        made = false;
                    } else {
                        errors.notify("Open file error",
                                      "An error occurred loading data file.\n Some or all of the "
                                      "data may not have been read correctly.",
                                      "Ok");
                    }
                }
                if (made) ShowDatasetInfo(id, errors.errorsOccurred());
            }
        }
    } catch (int code) {
        errors.tableNotify(code, "", "File error", "Ok");
    }
    errors.resetErrorHandler();
    return made;
}

// Any other exception from reading is turned into a notice naming the file.
bool TTalvioMDIClient::OpenFile(const std::string& fileName, bool show) {
    bool opened = false;
    try {
        opened = OpenDataFile(fileName, show, kxCore::All_Files_Format);
    } catch (...) {
        kxCore::ErrorManager::instance().notify("Error opening file", fileName, "Ok");
    }
    // Only a file that gave a dataset goes on the recent-file list; one that
    // has gone leaves it.
    if (auto* app = dynamic_cast<TTalvioApp*>(GetApplication())) {
        // A failed file that still exists stays on the list; only one that is gone is removed.
        if (opened)
            app->SaveMenuChoice(fileName);
        else if (!ornShared::Path(fileName).exists())
            app->RemoveMenuChoice(fileName);
    }
    return opened;
}

// The dataset is made current in the attribute manager before counting, so the count covers this
// dataset's attributes.
void TTalvioMDIClient::ShowDatasetInfo(kxCore::DatasetId id, bool errors) {
    kxCore::DataManager& data = kxCore::DataManager::instance();
    std::string info;
    data.getDatasetInfoAsString(info, id);
    kxCore::DeprecatedAttributeManager& attributes = kxCore::DeprecatedAttributeManager::instance();
    attributes.setCurrDataset(data.getDatasetFromId(id));
    std::string line = "Num Attributes: " + std::to_string(attributes.getAttributeCount());
    if (errors) line += "\nErrors occurred!";
    kxCore::ErrorManager::instance().notify("Dataset Information", info + "\n" + line, "Ok");
}

// --- Commands ---

void TTalvioMDIClient::CmRecentFile(int id) {
    if (auto* app = dynamic_cast<TTalvioApp*>(GetApplication())) app->OpenRecentFile(id, 0);
}

void TTalvioMDIClient::CmAbout() {
    TModalBracket bracket(*this);
    owl::TDialog(this, IDD_ABOUT).Execute();
}

void TTalvioMDIClient::CmHelp() {
    auto* app = dynamic_cast<TTalvioApp*>(GetApplication());
    // A missing application and a failed open show the same notice.
    if (!app || !ShellOpenFile(app->GetHelpPath()))
        kxCore::ErrorManager::instance().notify("Trevalinor help",
                                                "An error occurred opening help.", "Ok");
}

void TTalvioMDIClient::CmExit() {
    // Nothing happens when the client refuses to close.
    if (!CanClose()) return;
    if (owl::TApplication* app = GetApplication()) app->PostQuitMessage(0);
}

void TTalvioMDIClient::CmOpenImport() {
    owl::TOpenSaveDialog::TData dialogData;
    FileFormatList formats;
    SetupFileDialog(dialogData, FileKindDataOpen, true, formats);
    if (owl::TFileOpenDialog(this, dialogData).Execute() != owl::IDOK) return;
    const std::string fileName = dialogData.FileName;
    kxCore::Window_Type kind = kxCore::Data_Window_Type;
    // The kind starts as a data window and the file manager may change it for this file; only data
    // files open here.
    kxCore::FileManager::instance().determineInputFileFormat(fileName, kind);
    WindowKind = kind;
    if (kind != kxCore::Data_Window_Type) {
        kxCore::ErrorManager::instance().notify("Unrecognized file format",
                                                "Unable to open file:\n" + fileName, "Ok");
        return;
    }
    // FilterIndex counts from 1, so index 2 picks formats[1]; 0 or an index past the end falls
    // back to all files.
    const int index = dialogData.FilterIndex - 1;
    const kxCore::File_Format format = index >= 0 && index < static_cast<int>(formats.size())
                                           ? formats[static_cast<std::size_t>(index)].first
                                           : kxCore::All_Files_Format;
    // Unlike OpenFile, a failure here leaves the recent-file list alone.
    if (OpenDataFile(fileName, true, format)) {
        if (auto* app = dynamic_cast<TTalvioApp*>(GetApplication())) app->SaveMenuChoice(fileName);
    }
}

void TTalvioMDIClient::CmDatasetInfo() {
    const kxCore::DatasetId id = kxCore::DataManager::instance().getCurrDatasetId();
    if (id.good()) ShowDatasetInfo(id, false);
}

// For each dataset the closing child uses, users counts every child that uses it, the closing
// child included while it still reports the dataset. A count of 1 or 0 deletes the dataset, so two
// windows on one dataset keep it.
void TTalvioMDIClient::CmChildClosing() {
    if (!CloseDatasetOnClose) return;
    TGenericMDIChild* closing = GetActiveChild();
    if (!closing) return;
    for (const kxCore::DatasetId& id : closing->GetDatasetsInUse()) {
        int users = 0;
        ForEach([&](owl::TWindow& window) {
            auto* child = dynamic_cast<TGenericMDIChild*>(&window);
            if (child && child->UsesDataset(id)) ++users;
        });
        if (users <= 1) kxCore::DataManager::instance().deleteDataset(id);
    }
}

void TTalvioMDIClient::CmRefreshAll() {
    ForEach([](owl::TWindow& window) {
        if (auto* child = dynamic_cast<TGenericMDIChild*>(&window)) child->Refresh();
    });
}

// --- Enablers ---

bool TTalvioMDIClient::HasHandler(int id) const {
    if (auto* frame = dynamic_cast<owl::TFrameWindow*>(GetParentO())) {
        for (owl::TEventHandler* handler : frame->GetCommandChain()) {
            if (handler->HasCommand(id)) return true;
        }
        return false;
    }
    TGenericMDIChild* child = GetActiveChild();
    return (child && child->HasCommand(id)) || HasCommand(id);
}

// A handlerId of 0 means the enabler's own id; any other value pairs the rule with another
// command's handler.
void TTalvioMDIClient::EnableIf(owl::TCommandEnabler& ce, bool rule, int handlerId) {
    ce.Enable(rule && HasHandler(handlerId ? handlerId : ce.GetId()));
}

// The application decides when it is there; without it Exit stays enabled.
void TTalvioMDIClient::CeExit(owl::TCommandEnabler& ce) {
    if (auto* app = dynamic_cast<TTalvioApp*>(GetApplication()))
        app->CeExit(ce);
    else
        ce.Enable(true);
}

void TTalvioMDIClient::CeDataWindow(owl::TCommandEnabler& ce) {
    EnableIf(ce, IsDataWindow());
}

void TTalvioMDIClient::CeAnyWindow(owl::TCommandEnabler& ce) {
    EnableIf(ce, GetActiveChild() != nullptr);
}

void TTalvioMDIClient::CePlotWindow(owl::TCommandEnabler& ce) {
    EnableIf(ce, IsPlotWindow());
}

void TTalvioMDIClient::CeAnalyzeFaults(owl::TCommandEnabler& ce) {
    const kxCore::DataManager& data = kxCore::DataManager::instance();
    EnableIf(ce, IsDataWindow() && data.getNumFaults(data.getCurrDatasetId()) != 0);
}

void TTalvioMDIClient::CeExportFaults(owl::TCommandEnabler& ce) {
    const kxCore::DataManager& data = kxCore::DataManager::instance();
    EnableIf(ce, IsDataWindow() && data.faultsAreLoaded(data.getCurrDatasetId()));
}

void TTalvioMDIClient::CeContour(owl::TCommandEnabler& ce) {
    // Only kinds 5 and 6, the stereo and tangent kinds in SetPlotParams, allow contours.
    const int kind = GetActiveWindowKind();
    EnableIf(ce, kind == 5 || kind == 6);
}

void TTalvioMDIClient::CeTwoSelected(owl::TCommandEnabler& ce) {
    EnableIf(ce, IsDataWindow() && SelectedCount(SelectionManager::Current_Selection) >= 2);
}

// A plot window needs no selection; a data window needs at least one selected item.
void TTalvioMDIClient::CeCopy(owl::TCommandEnabler& ce) {
    EnableIf(ce, IsPlotWindow() ||
                     (IsDataWindow() && SelectedCount(SelectionManager::Current_Selection) >= 1));
}

void TTalvioMDIClient::CeDataSelection(owl::TCommandEnabler& ce) {
    EnableIf(ce, IsDataWindow() && SelectedCount(SelectionManager::Current_Selection) >= 1);
}

// Copied data in the program enables paste at once. Otherwise the clipboard is opened and checked
// for the text format the data manager knows, which must be positive.
void TTalvioMDIClient::CePaste(owl::TCommandEnabler& ce) {
    bool rule = false;
    if (IsDataWindow()) {
        rule = SelectedCount(SelectionManager::Copied_Data) >= 1;
        owl::TClipboard clipboard;
        if (!rule && clipboard.Open(this)) {
            const int text = kxCore::DataManager::instance().clipboardId(kxCore::Clipboard_Text);
            rule = text > 0 && clipboard.IsFormatAvailable(static_cast<unsigned>(text));
            clipboard.Close();
        }
    }
    EnableIf(ce, rule);
}

// Both the examine command and the client's own id must have handlers.
void TTalvioMDIClient::CeExamineAttributes(owl::TCommandEnabler& ce) {
    // The window base passes the command on to the client as 3002.
    EnableIf(ce, IsDataWindow() && HasHandler(CM_EXAMINEATTRIBUTES), CM_EXAMINEATTRIBUTESCLIENT);
}

// This rule has no window condition: any current selection enables it.
void TTalvioMDIClient::CeHighlightSelection(owl::TCommandEnabler& ce) {
    EnableIf(ce, SelectedCount(SelectionManager::Current_Selection) >= 1);
}

// A fresh untitled window can be saved even when it has not changed.
void TTalvioMDIClient::CeSave(owl::TCommandEnabler& ce) {
    TGenericMDIChild* child = GetActiveChild();
    EnableIf(ce, child && (child->Changed || child->Untitled));
}
