// New datasets, Insert, and writing datasets: Save, Save As / Export and the
// fault exports (Brute3, FaultKin).
//
// Every file is written through ornShared::WriteFileSafely: a failed write
// leaves the file as it was and the window changed. Only a save in the
// program's own format names the dataset after its file and marks its
// windows saved; an export (column text, FaultKin, Brute3, ...) changes
// neither, so closing still asks and a later Save still writes the data
// file.

#include <ostream>
#include <string>

#include "Trevalinor/shell/FileDialogs.h"
#include "Trevalinor/shell/GenericMDIChild.h"
#include "Trevalinor/shell/client/ModalBracket.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "ornShared/SafeFile.h"
#include "platform/owl/CommonDialogs.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/files/FileManager.h"
#include "tlCore/files/kxIEDataTypeOrder.h"

namespace {

using Option = kxCore::kxIEColumnOptions::IE_Option;

void Notify(const std::string& title, const std::string& message) {
    kxCore::ErrorManager::instance().notify(title, message, "Ok");
}

}  // namespace

// --- New Dataset and Insert ---

// A dataset without a window to show it would be lost to the user: it goes
// again when no window can be made.
void TTalvioMDIClient::CmNewDataset() {
    kxCore::DataManager& data = kxCore::DataManager::instance();
    kxCore::DatasetId id;
    const int result = data.createDataset(id, "", false, kxCore::DatasetId::badId());
    if (result != 1) {
        kxCore::ErrorManager::instance().tableNotify(result, "", "Dataset creation error", "Ok");
        return;
    }
    data.setCurrDataset(id);
    WindowKind = TWindowKind::Data;
    TDataDisplayMDIChild* window = CreateDataWindow(id);
    if (!window) {
        ReleaseDataset(id);
        return;
    }
    if (DataEntryByDialog)
        window->AddDataToNewDataset();
    else
        RunTextEntry("", TCommandTarget::Of(window));
}

void TTalvioMDIClient::CmInsert() {
    const TCommandTarget target = CaptureTarget();
    if (!target.IsDataWindow()) return;
    owl::TOpenSaveDialog::TData dialog;
    FileFormatList formats;
    SetupFileDialog(dialog, FileKindDataOpen, true, formats);
    {
        TModalBracket bracket(*this);
        if (owl::TFileOpenDialog(this, dialog).Execute() != owl::IDOK) return;
    }
    kxCore::Window_Type kind = kxCore::Data_Window_Type;
    kxCore::FileManager::instance().determineInputFileFormat(dialog.FileName, kind);
    if (kind != kxCore::Data_Window_Type) {
        Notify("Insert data", "Unable to insert file : invalid file type");
        return;
    }
    kxCore::DataManager& data = kxCore::DataManager::instance();
    kxCore::ErrorManager& errors = kxCore::ErrorManager::instance();
    const kxCore::DatasetId read =
        OpenDataFile(dialog.FileName, false, ChosenFormat(dialog, formats));
    data.setCurrDataset(target.Dataset);
    if (read.good()) {
        const int merged = data.mergeDatasets(target.Dataset, read);
        if (merged != 1)
            errors.tableNotify(merged, "Warning: Error(s) occurred during data insertion",
                               "Insert data", "Ok");
        RefreshDataWindows(target.Dataset);
        MarkDatasetChanged(target.Dataset, false);
        const int released = ReleaseDataset(read);
        if (released != 1)
            errors.tableNotify(released, "Warning: Error(s) occurred during data insertion",
                               "Insert data", "Ok");
        ShowDatasetInfo(target.Dataset, false);
    }
    MakeWindowCurrent(FindWindow(target));
}

// --- Save and Save As ---

void TTalvioMDIClient::CmSave() {
    const TCommandTarget target = CaptureTarget();
    TGenericMDIChild* window = FindWindow(target);
    if (target.IsDataWindow() && window && !window->Untitled) {
        const std::string fileName =
            kxCore::DataManager::instance().getDatasetName(target.Dataset).getFullName();
        SaveData(target, fileName, true,
                 kxCore::FileManager::instance().determineFileFormat(fileName));
        return;
    }
    SaveAs(target);
}

void TTalvioMDIClient::CmSaveAs() {
    SaveAs(CaptureTarget());
}

// A data window's dataset in a data format, a plot window's plot in a
// graphics format (TalvioMDIClientSavePlot.cpp).
void TTalvioMDIClient::SaveAs(const TCommandTarget& target) {
    if (!target.HasWindow()) return;
    const bool plot = target.IsPlotWindow();
    // A plot window without a plot yet is offered the same formats; its export then fails.
    const int kind = !plot                     ? FileKindData
                     : IsPlotKind(target.Kind) ? static_cast<int>(target.Kind)
                                               : FileKindStereoPlot;
    owl::TOpenSaveDialog::TData dialog;
    FileFormatList formats;
    SetupFileDialog(dialog, kind, false, formats);
    {
        TModalBracket bracket(*this);
        if (owl::TFileSaveDialog(this, dialog).Execute() != owl::IDOK) return;
    }
    VerifyFileDialogName(dialog, kind);
    if (plot)
        SavePlot(target, dialog.FileName);
    else
        SaveData(target, dialog.FileName, true, ChosenFormat(dialog, formats));
}

// --- Fault exports ---

void TTalvioMDIClient::CmExportBrute3() {
    ExportFaults(CaptureTarget(), true);
}

void TTalvioMDIClient::CmExportFaultKin() {
    ExportFaults(CaptureTarget(), false);
}

void TTalvioMDIClient::ExportFaults(const TCommandTarget& target, bool brute3) {
    if (!target.IsDataWindow()) return;
    const int kind = brute3 ? FileKindBrute3 : FileKindText;
    owl::TOpenSaveDialog::TData dialog;
    FileFormatList formats;
    SetupFileDialog(dialog, kind, false, formats);
    dialog.FileName = brute3 ? "Brute3.flt" : "FaultKinExport.txt";
    {
        TModalBracket bracket(*this);
        if (brute3)
            Notify("Export Brute3",
                   "You may need to verify slip values\n(anti-clockwise vs. clockwise) manually "
                   "in the export file");
        else
            Notify("Export FaultKin", "You may have to hand-edit the file");
        if (owl::TFileSaveDialog(this, dialog).Execute() != owl::IDOK) return;
    }
    VerifyFileDialogName(dialog, kind);
    ColumnOptions->resetIEOptions();
    ColumnOptions->setIEOption(Option::Text_File);
    ColumnOptions->setIEOption(brute3 ? Option::Brute3_File : Option::FaultKin_File);
    SaveData(target, dialog.FileName, false, kxCore::All_Files_Format);
}

// --- Writing a dataset ---

bool TTalvioMDIClient::SaveData(const TCommandTarget& target, const std::string& fileName,
                                bool setOptions, kxCore::File_Format format) {
    auto* window = dynamic_cast<TDataDisplayMDIChild*>(FindWindow(target));
    if (!window) {
        Notify("File save error", "An internal error occurred");
        return false;
    }
    window->UpdateSelection(kxCore::SelectionManager::Current_Selection);
    if (setOptions && !SetImportOptions(fileName, true, format)) return false;

    kxCore::DataManager& data = kxCore::DataManager::instance();
    int result = 0;
    std::string reason;
    bool written = false;
    {
        owl::TWaitCursor wait;
        kxCore::kxIEDataTypeOrder order = ColumnOrder();
        written = ornShared::WriteFileSafely(
            fileName,
            [&](std::ostream& out) {
                result = data.exportDataset(target.Dataset, *ColumnOptions, order, *DataTypeOptions,
                                            out);
                return result >= 1;
            },
            &reason);
    }
    const std::string untouched = "\nThe file on disk was not changed.";
    if (result < 0) {
        kxCore::ErrorManager::instance().tableNotify(result, fileName + untouched,
                                                     "Error saving data", "Ok");
        return false;
    }
    if (!written) {
        Notify("File Error", "Unable to save to file :\n" + fileName + "\n" + reason + untouched);
        return false;
    }
    Notify("Save Data", "Dataset written successfully :\n" + fileName);
    if (!ColumnOptions->getIEOption(Option::Binary_File)) return true;

    // The dataset now has this file: its windows are named after it and saved.
    data.setDatasetName(target.Dataset, fileName, true);
    ForEach([&](owl::TWindow& child) {
        auto* shown = dynamic_cast<TDataDisplayMDIChild*>(&child);
        if (!shown || !shown->UsesDataset(target.Dataset)) return;
        shown->Changed = false;
        shown->Untitled = false;
        shown->UpdateCaption(shown->GetTitle());
    });
    return true;
}
