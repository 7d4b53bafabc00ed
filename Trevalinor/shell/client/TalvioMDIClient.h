#pragma once

// TTalvioMDIClient: the client window of the main frame and the program's
// command hub. Every menu, tool-bar and accelerator command that the active
// child window does not handle reaches its response table; dialogs and child
// windows report to it by private command ids. It holds the default option
// objects that new windows and dialogs start from (the user's last choices,
// kept for the run), the import/export options, and the general options.
//
// One class over several files of this folder:
//   TalvioMDIClient.cpp         state, construction, set-up, shared helpers
//   TalvioMDIClientTable.cpp    the response table and every enabling rule
//   TalvioMDIClientProgram.cpp  About, Help, Exit, recent files
//   TalvioMDIClientFiles.cpp    datasets and files: open, information, closing
//   TalvioMDIClientDataDisplay.cpp  how data windows show their data
//   TalvioMDIClientEditing.cpp  Add Data by dialog, attributes, dragging rows
//   TalvioMDIClientPrinting.cpp Print and Page Setup
// and one file for each further group of commands as it comes (data entry,
// quick plot, plot options, history, data tools, analysis).
//
// How a command is written here: the handler captures its target first
// (CaptureTarget: the window that sent the command, else the active one),
// runs its dialog inside a TModalBracket, calls the core with the captured
// ids, and reaches the window again only through FindWindow(target), which
// answers null when the window closed meanwhile. No handler reads "the
// active window" or "the current dataset" after a dialog ran.
//
// A command whose handler is not part of this program yet has no entry in
// the table, so its menu item and button stay greyed whatever its rule says.

#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Trevalinor/dialogs/lists/ListCurrentDatasetsDlg.h"
#include "Trevalinor/resources/WindowKind.h"
#include "Trevalinor/shell/client/ChildWindowList.h"
#include "Trevalinor/shell/client/CommandTarget.h"
#include "Trevalinor/windows/WinDataDisplayParams.h"
#include "ornShared/MaskedBase.h"
#include "platform/owl/ImageList.h"
#include "platform/owl/MDIClient.h"
#include "tlCore/data/DataDisplayParams.h"
#include "tlCore/data/DatasetId.h"
#include "tlCore/data/DocumentId.h"
#include "tlCore/data/PlotDisplayParams.h"
#include "tlCore/data/RotateParams.h"
#include "tlCore/data/SubsetParams.h"
#include "tlCore/files/FileFormat.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"
#include "tlCore/plots/DataDisplayColors.h"
#include "tlCore/plots/PlotParams.h"

class TDataDisplayMDIChild;
class TGenericMDIChild;

namespace owl {
class TCommandEnabler;
class TListViewCtrl;
struct TLwNotify;
}  // namespace owl

class TTalvioMDIClient : public owl::TMDIClient {
public:
    explicit TTalvioMDIClient(const std::string& startFile = "", owl::TModule* module = nullptr);
    ~TTalvioMDIClient() override;

    // --- Targets and windows (TalvioMDIClient.cpp) ---

    // The target of the command being handled: the window that sent it
    // (ReceiveCommandFrom), else the active child; no window when neither.
    TCommandTarget CaptureTarget() const;
    // The open child window with this document id, or null.
    TGenericMDIChild* FindWindow(const kxCore::DocumentId& document) const;
    TGenericMDIChild* FindWindow(const TCommandTarget& target) const {
        return FindWindow(target.Document);
    }
    // Runs command id as sent by the child window: the handler reads the
    // sender through CaptureTarget or CommandSender. True when a handler ran.
    bool ReceiveCommandFrom(TGenericMDIChild& sender, int id);
    // The window that sent the command being handled, or null (menu commands,
    // and every command that arrives while a dialog of the client runs).
    TGenericMDIChild* CommandSender() const { return Sender; }

    // The active child window when it is one of the program's windows.
    TGenericMDIChild* GetActiveChild() const;
    // With no child given, the active one; false when there is none.
    bool IsDataWindow(TGenericMDIChild* child = nullptr) const;
    bool IsPlotWindow(TGenericMDIChild* child = nullptr) const;
    kxCore::DocumentId GetActiveDocumentId() const;
    // The active child's window kind; None with no child.
    TWindowKind GetActiveWindowKind() const;
    // The next document id of a data window.
    kxCore::DocumentId NewDocumentId();
    // Keeps a copy as the default of the rose, stereo or tangent kind.
    void SetPlotParams(TWindowKind kind, const kxCore::PlotParams& params);
    // Makes the child's (or the active child's) dataset the current one.
    void MakeWindowCurrent(TGenericMDIChild* child = nullptr);
    // The window base calls this when the child with this handle became active.
    virtual void ChildActivated(owl::THandle child);
    unsigned GetClipboardFormat() const { return ClipboardFormat; }
    void SetStatusText(const char* text);
    // Opens the file named on the command line, if any; the application
    // calls it once the main window shows, so its messages have a window.
    void OpenStartFile();
    // True while a dialog of the client (or of a child window) runs.
    bool InModalBracket() const { return ModalDepth > 0; }
    // Refills every data window that shows the dataset (after a change to it).
    void RefreshDataWindows(const kxCore::DatasetId& dataset);
    // The window base tells the client that a child window is being
    // destroyed: the datasets it named when it closed (CmChildClosing) go
    // now, unless another window still shows them.
    void ChildDestroyed(TGenericMDIChild& child);

    // --- Datasets and files (TalvioMDIClientFiles.cpp) ---

    // Opens a file named by the command line, a drop or the recent-file list
    // in the format it was opened with before (else the one its name and
    // contents tell), and keeps the list up to date: only a file read whole
    // goes on it. OpenDataFile reads one file into a new dataset and, with
    // show, opens a data window on it. Both answer the new dataset's id, or
    // the bad id when none was made; partial, when given, tells whether the
    // file was read only in part (its window is then untitled, so that
    // saving asks for a new name).
    kxCore::DatasetId OpenFile(const std::string& fileName, bool show);
    kxCore::DatasetId OpenDataFile(const std::string& fileName, bool show,
                                   kxCore::File_Format format, bool* partial = nullptr);
    bool OpenStream(const std::string& fileName, std::ifstream& in) const;
    // Sets ColumnOptions for reading (or writing) a file of the format; false
    // when the file cannot be read that way.
    bool SetImportOptions(const std::string& fileName, bool exporting, kxCore::File_Format format);
    // A data window on the dataset, made active; null when it cannot be made
    // (after saying so).
    TDataDisplayMDIChild* CreateDataWindow(const kxCore::DatasetId& dataset);
    void ShowDatasetInfo(kxCore::DatasetId id, bool errors);

    // --- Editing, attributes and dragging rows (TalvioMDIClientEditing.cpp) ---

    // Creates the attribute in the dataset, or with allDatasets in every open
    // dataset that lacks it, and tells the dataset's followers; the data
    // windows of every dataset that gained it are marked changed.
    void CreateAttribute(const kxCore::DatasetId& dataset, const std::string& label,
                         bool allDatasets);
    // A data window's rows start being dragged (the row and the press point
    // in info, in grid's coordinates): the client takes the mouse and the
    // rows' picture follows it.
    void BeginDataDrag(owl::TListViewCtrl& grid, const owl::TLwNotify& info,
                       TGenericMDIChild& source);
    // The drag ends at point (the client's coordinates): dropped on another
    // data window, the rows are copied there (through the clipboard).
    void EndDataDrag(const owl::TPoint& point);

    std::unique_ptr<owl::TImageList> DragImage;
    owl::TRect DragRowRect;
    bool Dragging = false;
    owl::TPoint DragPoint;
    kxCore::DocumentId DragSource = kxCore::DocumentId::badId();

    // --- The client's state: the defaults every window and dialog starts from ---
    std::string StartFile;
    unsigned ClipboardFormat = 0;
    ChildWindowList WindowList;
    std::vector<int> ChosenWindows;
    // The record of the open List Current Datasets dialog, or null; the
    // datasets its entries stand for, in entry order.
    TListCurrentDatasetsDlg::TData* DatasetListData = nullptr;
    std::vector<kxCore::DatasetId> DatasetListIds;
    WinDataDisplayParams DataDisplay;
    kxCore::PlotDisplayParams PlotDisplay;
    kxCore::DataDisplayColors DataColors;
    // Made by the plot kinds' parameter factories; null for a kind not built in.
    std::unique_ptr<kxCore::PlotParams> RoseParams;
    std::unique_ptr<kxCore::PlotParams> StereoParams;
    std::unique_ptr<kxCore::PlotParams> TangentParams;
    ornShared::MaskedBase<unsigned> PlotState;
    kxCore::RotateParams RotateParams;
    kxCore::SubsetParams SubsetParams;
    bool DataEntryByDialog = true;  // false: the text editor
    bool TextBufferFromError = false;
    bool CloseDatasetOnClose = true;
    bool ExportingPlot = false;
    TWindowKind WindowKind = TWindowKind::None;
    std::unique_ptr<kxCore::kxIEColumnOptions> ColumnOptions;
    std::unique_ptr<kxCore::kxIEDataTypeOptions> DataTypeOptions;

protected:
    void SetupWindow() override;
    void EvDropFiles(const std::vector<std::string>& fileNames) override;

    // Commands (TalvioMDIClientProgram.cpp).
    void CmRecentFile(int id);
    void CmAbout();
    void CmHelp();
    void CmExit();
    // Commands (TalvioMDIClientFiles.cpp).
    void CmOpenImport();
    void CmDatasetInfo();
    void CmChildClosing();
    void CmListDatasets();
    void CmDeleteDatasets();
    void CmDisplayDatasets();
    // Commands (TalvioMDIClientDataDisplay.cpp).
    void CmDataFont();
    void CmDisplayOptions();
    // Commands (TalvioMDIClientTable.cpp).
    void CmRefreshAll();
    // Commands and mouse (TalvioMDIClientEditing.cpp).
    void CmAddDataByDialog();
    void CmCreateAttribute();
    void CmExamineAttributes();
    void EvMouseMove(owl::uint modKeys, const owl::TPoint& point) override;
    void EvLButtonUp(owl::uint modKeys, const owl::TPoint& point) override;
    // Commands (TalvioMDIClientPrinting.cpp).
    void CmPrint();
    void CmPageSetup();

    // Enablers (TalvioMDIClientTable.cpp).
    void CeExit(owl::TCommandEnabler& ce);
    void CeDataWindow(owl::TCommandEnabler& ce);
    void CeAnyWindow(owl::TCommandEnabler& ce);
    void CePlotWindow(owl::TCommandEnabler& ce);
    void CeAnalyzeFaults(owl::TCommandEnabler& ce);
    void CeExportFaults(owl::TCommandEnabler& ce);
    void CeContour(owl::TCommandEnabler& ce);
    void CeTwoSelected(owl::TCommandEnabler& ce);
    void CeCopy(owl::TCommandEnabler& ce);
    void CeDataSelection(owl::TCommandEnabler& ce);
    void CePaste(owl::TCommandEnabler& ce);
    void CeExamineAttributes(owl::TCommandEnabler& ce);
    void CeHighlightSelection(owl::TCommandEnabler& ce);
    void CeSave(owl::TCommandEnabler& ce);

private:
    friend class TModalBracket;

    // The data window of a dataset just opened, when the options show one.
    void ShowNewDataset(const kxCore::DatasetId& dataset, bool show, bool readInPart);
    // Puts the file at the top of the recent-file list when it was read
    // whole; takes it off when it has gone.
    void RememberFile(const std::string& fileName, kxCore::File_Format format, bool readWhole);
    // The open dataset list's entries and count afresh from the datasets.
    void FillDatasetList();
    // The dataset of the entry chosen in the open dataset list; the bad id
    // without a list or a choice.
    kxCore::DatasetId ChosenDataset() const;
    // Closes every data window of the dataset (each may ask to save first).
    void CloseDatasetWindows(const kxCore::DatasetId& dataset);

    // Deletes the dataset; the attribute facade lets go of it too, so that
    // its memory goes at once.
    void ReleaseDataset(const kxCore::DatasetId& dataset);
    // Enables the command when the rule holds and some window of the command
    // chain has a handler for it; greys it otherwise.
    void EnableIf(owl::TCommandEnabler& ce, bool rule, int handlerId = 0);
    bool HasHandler(int id) const;

    TGenericMDIChild* Sender = nullptr;
    int ModalDepth = 0;
    // The datasets each closing window named (by its document id), released
    // once the window is gone.
    std::vector<std::pair<kxCore::DocumentId, std::vector<kxCore::DatasetId>>> PendingRelease;

    DECLARE_RESPONSE_TABLE(TTalvioMDIClient);
};
