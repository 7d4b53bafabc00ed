// Dataset and file commands: opening and importing, dataset information, and
// what happens to the datasets of a window that closes.

#include <algorithm>
#include <list>
#include <string>
#include <utility>

#include "Trevalinor/dialogs/importformat/CustomFormatDlg.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/shell/ActivateMDIChild.h"
#include "Trevalinor/shell/FileDialogs.h"
#include "Trevalinor/shell/GenericMDIChild.h"
#include "Trevalinor/shell/TalvioApp.h"
#include "Trevalinor/shell/client/ModalBracket.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "ornShared/Path.h"
#include "platform/owl/Application.h"
#include "platform/owl/CommonDialogs.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/files/FileManager.h"
#include "tlCore/files/kxIEDataTypeOrder.h"

namespace {

// The dataset list shows names cut to this length.
constexpr unsigned DatasetListNameLength = 40;

// A file's format as the recent-file list keeps it beside the name.
std::string FormatTag(kxCore::File_Format format) {
    return std::to_string(static_cast<int>(format));
}

// The format a file was last opened with, else the one its name tells.
kxCore::File_Format RememberedFormat(const std::string& fileName) {
    if (auto* app = dynamic_cast<TTalvioApp*>(owl::GetApplicationObject())) {
        const std::string tag = app->GetMenuTag(fileName);
        if (!tag.empty() && tag.find_first_not_of("0123456789") == std::string::npos) {
            const int value = std::stoi(tag);
            if (value >= kxCore::Data_Format && value <= kxCore::All_Files_Format)
                return static_cast<kxCore::File_Format>(value);
        }
    }
    return kxCore::FileManager::instance().determineFileFormat(fileName);
}

}  // namespace

bool TTalvioMDIClient::OpenStream(const std::string& fileName, std::ifstream& in) const {
    // Only a regular file is read: a folder or a device would open as a stream too.
    if (!ornShared::Path(fileName).readable()) return false;
    const bool text = kxCore::FileManager::instance().isTextFile(fileName);
    in.open(fileName, text ? std::ios::in : std::ios::in | std::ios::binary);
    return in.good();
}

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
    bool preset = true;
    switch (format) {
        case kxCore::FaultKin_Format:
            ColumnOptions->initFaultKin();
            break;
        case kxCore::Brute3_Format:
            ColumnOptions->initBrute3();
            break;
        case kxCore::Stereonet_Format:
            ColumnOptions->initStereonet();
            break;
        case kxCore::ShaleBin_Format:
            ColumnOptions->initShalebin();
            break;
        default:
            preset = false;
            break;
    }
    if (preset) {
        // The presets start their options afresh: the file stays a text file,
        // and its refused lines are collected, so that the dataset information
        // can say so (only the custom format offers to suppress that).
        ColumnOptions->setIEOption(Option::Text_File);
        ColumnOptions->setIEOption(Option::Report_Errors);
        return true;
    }
    // Column text of the user's own layout: the custom format dialog describes it.
    ColumnOptions->setIEOption(Option::Import_Attributes);
    TModalBracket bracket(*this);
    TCustomFormatDlg dialog(
        fileName, exporting ? TCustomFormatDlg::Export_Mode : TCustomFormatDlg::Import_Mode,
        DataTypeOptions.get(), ColumnOptions.get(), exporting, this);
    return dialog.Execute() == owl::IDOK;
}

kxCore::DatasetId TTalvioMDIClient::OpenDataFile(const std::string& fileName, bool show,
                                                 kxCore::File_Format format, bool* partial) {
    owl::TWaitCursor wait;
    kxCore::ErrorManager& errors = kxCore::ErrorManager::instance();
    kxCore::DataManager& data = kxCore::DataManager::instance();
    kxCore::DatasetId made = kxCore::DatasetId::badId();
    bool readInPart = false;
    try {
        std::ifstream in;
        if (!OpenStream(fileName, in)) {
            errors.tableNotify(kxCore::Error_Code::File_Reading, fileName, "Open file error", "Ok");
        } else if (SetImportOptions(fileName, false, format)) {
            kxCore::DatasetId id;
            if (data.createDataset(id, fileName, false, kxCore::DatasetId::badId()) < 0) {
                errors.notify("Open file error",
                              "Unable to construct a new dataset.\n Please close one or more open "
                              "datasets.",
                              "Ok");
            } else {
                errors.initializeErrorHandler();
                data.setCurrDataset(id);
                kxCore::kxIEDataTypeOrder order = ColumnOrder();
                const int result = data.addData(id, *ColumnOptions, order, in);
                in.close();
                made = id;
                if (result < 0) {
                    if (!data.isValidDatasetId(id) || data.getNumData(id) == 0) {
                        errors.tableNotify(result, "", "Open file error", "Ok");
                        ReleaseDataset(id);
                        made = kxCore::DatasetId::badId();
                    } else {
                        errors.notify("Open file error",
                                      "An error occurred loading data file.\n Some or all of the "
                                      "data may not have been read correctly.",
                                      "Ok");
                        readInPart = true;
                    }
                }
                if (made.good()) {
                    ShowNewDataset(made, show, readInPart);
                    ShowDatasetInfo(made, errors.errorsOccurred());
                    if (errors.errorsOccurred()) {
                        const std::string report = errors.errorReportBuffer();
                        ShowErrorReport(fileName, report, errors.errorCount(), made);
                    }
                }
            }
        }
    } catch (int code) {
        errors.tableNotify(code, "", "File error", "Ok");
    }
    errors.resetErrorHandler();
    if (partial) *partial = readInPart;
    return made;
}

// A file read as text, or only in part, has no file of the program's own to
// be saved to: its window starts untitled (saving asks for a name, so the
// part read never overwrites the whole file) and changed.
void TTalvioMDIClient::ShowNewDataset(const kxCore::DatasetId& dataset, bool show,
                                      bool readInPart) {
    using Option = kxCore::kxIEColumnOptions::IE_Option;
    if (!show || !DataDisplay.getAutoDisplayUponOpen()) return;
    TDataDisplayMDIChild* window = CreateDataWindow(dataset);
    if (!window) return;
    window->UpdateDisplay();
    const bool noFileOfItsOwn = ColumnOptions->getIEOption(Option::Text_File) || readInPart;
    window->Untitled = noFileOfItsOwn;
    window->Changed = noFileOfItsOwn;
}

kxCore::DatasetId TTalvioMDIClient::OpenFile(const std::string& fileName, bool show) {
    const kxCore::File_Format format = RememberedFormat(fileName);
    kxCore::DatasetId opened = kxCore::DatasetId::badId();
    bool partial = false;
    try {
        opened = OpenDataFile(fileName, show, format, &partial);
    } catch (...) {
        kxCore::ErrorManager::instance().notify("Error opening file", fileName, "Ok");
    }
    RememberFile(fileName, format, opened.good() && !partial);
    return opened;
}

TDataDisplayMDIChild* TTalvioMDIClient::CreateDataWindow(const kxCore::DatasetId& dataset) {
    const kxCore::DocumentId document = NewDocumentId();
    const std::string name = kxCore::DataManager::instance().getDatasetDisplayName(dataset, 0);
    TDataDisplayMDIChild* window = nullptr;
    try {
        window = new TDataDisplayMDIChild(*this, dataset, DataDisplay, DataColors, document);
        window->SetIcon(GetModule(), IDI_TREVALINOR);
        window->SetIconSm(GetModule(), IDI_TREVALINOR);
        window->Create();
    } catch (...) {
        // A window that could not be made is gone again.
        delete window;
        kxCore::ErrorManager::instance().notify(
            "Create data window", "An error occurred creating new data window.", "Ok");
        return nullptr;
    }
    window->Untitled = true;
    window->SetTitle(name);
    ActivateMDIChild(*this, *window);
    return window;
}

// Only a file read whole goes to the top of the recent-file list; one that
// has gone leaves it.
void TTalvioMDIClient::RememberFile(const std::string& fileName, kxCore::File_Format format,
                                    bool readWhole) {
    auto* app = dynamic_cast<TTalvioApp*>(GetApplication());
    if (!app) return;
    if (readWhole)
        app->SaveMenuChoice(fileName, FormatTag(format));
    else if (!ornShared::Path(fileName).exists())
        app->RemoveMenuChoice(fileName);
}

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

void TTalvioMDIClient::CmOpenImport() {
    owl::TOpenSaveDialog::TData dialogData;
    FileFormatList formats;
    SetupFileDialog(dialogData, FileKindDataOpen, true, formats);
    {
        TModalBracket bracket(*this);
        if (owl::TFileOpenDialog(this, dialogData).Execute() != owl::IDOK) return;
    }
    const std::string fileName = dialogData.FileName;
    kxCore::Window_Type kind = kxCore::Data_Window_Type;
    kxCore::FileManager::instance().determineInputFileFormat(fileName, kind);
    WindowKind = static_cast<TWindowKind>(kind);
    if (kind != kxCore::Data_Window_Type) {
        kxCore::ErrorManager::instance().notify("Unrecognized file format",
                                                "Unable to open file:\n" + fileName, "Ok");
        return;
    }
    const kxCore::File_Format format = ChosenFormat(dialogData, formats);
    bool partial = false;
    const kxCore::DatasetId opened = OpenDataFile(fileName, true, format, &partial);
    RememberFile(fileName, format, opened.good() && !partial);
    // An open dataset list shows the new dataset.
    if (DatasetListData) FillDatasetList();
}

// --- The dataset list ---

void TTalvioMDIClient::FillDatasetList() {
    if (!DatasetListData) return;
    std::list<std::pair<std::string, kxCore::DatasetId>> datasets;
    kxCore::DataManager::instance().getDatasetDisplayNames(datasets, DatasetListNameLength);
    DatasetListData->DatasetList.Clear();
    DatasetListIds.clear();
    for (const auto& [name, id] : datasets) {
        DatasetListData->DatasetList.AddString(name);
        DatasetListIds.push_back(id);
    }
    DatasetListData->SetCount(static_cast<int>(datasets.size()));
}

kxCore::DatasetId TTalvioMDIClient::ChosenDataset() const {
    if (!DatasetListData || DatasetListData->DatasetList.SelIndices.empty())
        return kxCore::DatasetId::badId();
    const int entry = DatasetListData->DatasetList.SelIndices.front();
    if (entry < 0 || static_cast<std::size_t>(entry) >= DatasetListIds.size())
        return kxCore::DatasetId::badId();
    return DatasetListIds[static_cast<std::size_t>(entry)];
}

void TTalvioMDIClient::CloseDatasetWindows(const kxCore::DatasetId& dataset) {
    // Closing changes the list of children: the windows are named first.
    std::vector<kxCore::DocumentId> windows;
    ForEach([&](owl::TWindow& window) {
        auto* child = dynamic_cast<TDataDisplayMDIChild*>(&window);
        if (child && child->UsesDataset(dataset)) windows.push_back(child->GetDocumentId());
    });
    for (const kxCore::DocumentId& document : windows) {
        if (TGenericMDIChild* window = FindWindow(document)) window->CloseWindow();
    }
}

void TTalvioMDIClient::CmListDatasets() {
    TModalBracket bracket(*this);
    TListCurrentDatasetsDlg::TData list;
    DatasetListData = &list;
    FillDatasetList();
    try {
        TListCurrentDatasetsDlg(&list, this).Execute();
    } catch (...) {
        DatasetListData = nullptr;
        DatasetListIds.clear();
        throw;
    }
    DatasetListData = nullptr;
    DatasetListIds.clear();
}

// The dataset chosen in the list goes with its windows. Each window may ask
// to save first and stay open; the dataset itself goes only when none of its
// data windows is left and it still exists (a window may have released it
// as it closed).
void TTalvioMDIClient::CmDeleteDatasets() {
    kxCore::DataManager& data = kxCore::DataManager::instance();
    kxCore::ErrorManager& errors = kxCore::ErrorManager::instance();
    const kxCore::DatasetId chosen = ChosenDataset();
    if (!data.datasetsAreLoaded()) return;
    {
        TModalBracket bracket(*this);
        if (errors.query("Delete Dataset",
                         "Deleting will destroy all displays of this dataset.\nDo you want to "
                         "continue?",
                         "YesNo") != owl::IDYES)
            return;
    }
    if (chosen.bad()) {
        errors.notify("Delete dataset",
                      "An internal error occurred.\nIf this happens frequently please submit a "
                      "bug report.\n",
                      "Ok");
        return;
    }
    CloseDatasetWindows(chosen);
    bool shown = false;
    ForEach([&](owl::TWindow& window) {
        auto* child = dynamic_cast<TDataDisplayMDIChild*>(&window);
        if (child && child->UsesDataset(chosen)) shown = true;
    });
    if (CloseDatasetOnClose && !shown && data.isValidDatasetId(chosen)) ReleaseDataset(chosen);
    FillDatasetList();
}

void TTalvioMDIClient::CmDisplayDatasets() {
    const kxCore::DatasetId chosen = ChosenDataset();
    if (chosen.bad() || !kxCore::DataManager::instance().isValidDatasetId(chosen)) {
        kxCore::ErrorManager::instance().notify(
            "Display selected data",
            "An internal error occurred.\nIf this happens frequently please submit bug report.",
            "Ok");
        return;
    }
    kxCore::DataManager::instance().setCurrDataset(chosen);
    WindowKind = TWindowKind::Data;
    if (TDataDisplayMDIChild* window = CreateDataWindow(chosen)) window->UpdateDisplay();
}

// The dataset chosen in the open list, else the current one.
void TTalvioMDIClient::CmDatasetInfo() {
    kxCore::DatasetId id = kxCore::DataManager::instance().getCurrDatasetId();
    if (DatasetListData) {
        id = ChosenDataset();
        if (id.bad()) {
            kxCore::ErrorManager::instance().notify(
                "Display dataset info",
                "An internal error occurred.\nIf this happens frequently please submit bug "
                "report.",
                "Ok");
            return;
        }
    }
    if (id.good() && kxCore::DataManager::instance().isValidDatasetId(id))
        ShowDatasetInfo(id, false);
}

// The closing window names itself as the sender: the active child may be
// another window (a window closed from its close box need not be active).
// Its datasets are released once it is destroyed (ChildDestroyed), and only
// those no other window shows then; a window that stays open after all
// keeps them.
void TTalvioMDIClient::CmChildClosing() {
    TGenericMDIChild* closing = CommandSender();
    if (!closing) return;
    const kxCore::DocumentId document = closing->GetDocumentId();
    PendingRelease.erase(std::remove_if(PendingRelease.begin(), PendingRelease.end(),
                                        [&](const auto& entry) { return entry.first == document; }),
                         PendingRelease.end());
    if (CloseDatasetOnClose) PendingRelease.emplace_back(document, closing->GetDatasetsInUse());
}
