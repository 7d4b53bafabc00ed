#pragma once

// TTalvioMDIClient: the client window of the main frame and the program's
// command hub. Every menu, tool-bar and accelerator command that the active
// child window does not handle reaches its response table; dialogs and child
// windows report to it by private command ids. It holds the default option
// objects that new windows and dialogs start from (the user's last choices,
// kept for the run), the import/export options, and the general options.
//
// One class over several files of this folder:
//   TalvioMDIClient.cpp             state, construction, set-up, shared helpers
//   TalvioMDIClientTable.cpp        the response table and every enabling rule
//   TalvioMDIClientProgram.cpp      About, Help, Exit, recent files
//   TalvioMDIClientFiles.cpp        datasets and files: open, information, closing
//   TalvioMDIClientDataDisplay.cpp  how data windows show their data
//   TalvioMDIClientTextEntry.cpp    typed and pasted text, the error report,
//                                   General Options
//   TalvioMDIClientSave.cpp         new datasets, Insert, Save, Save As, exports
//   TalvioMDIClientSavePlot.cpp     a plot written as a picture or drawing
//   TalvioMDIClientEditing.cpp      Add Data by dialog, attributes, dragging rows
//   TalvioMDIClientPrinting.cpp     Print and Page Setup
//   TalvioMDIClientPlot.cpp         quick plot and new plot windows
//   TalvioMDIClientPlotOptions.cpp  plot options, size and name, highlight
//   TalvioMDIClientHistory.cpp      undo, redo and the Edit menu's labels
//   TalvioMDIClientAnalysis.cpp     the analyses and the plot-window chooser
//   TalvioMDIClientDataTools.cpp    decimate, rotate, subset, sort, synthetic data
//   TalvioMDIClientContour.cpp      contouring the active plot
// and one file for each further group of commands as it comes.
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
#include <list>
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
#include "tlCore/analysis/DecimateParams.h"
#include "tlCore/data/DataDisplayParams.h"
#include "tlCore/data/DatasetId.h"
#include "tlCore/data/DocumentId.h"
#include "tlCore/data/PlotDisplayParams.h"
#include "tlCore/data/RotateParams.h"
#include "tlCore/data/SelectionManager.h"
#include "tlCore/data/SubsetParams.h"
#include "tlCore/files/FileFormat.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"
#include "tlCore/plots/ContourParams.h"
#include "tlCore/plots/DataDisplayColors.h"
#include "tlCore/plots/PlotParams.h"
#include "tlCore/plots/WhatToPlot.h"

class TDataDisplayMDIChild;
class TGenericMDIChild;
class TTextEntryDlg;
class TPlotMDIChild;
struct QuickPlotGroups;

namespace kxCore {
class GDTypeCollector;
class GeoData;
class SpecialData;
}  // namespace kxCore

namespace owl {
class TCommandEnabler;
class TListViewCtrl;
struct TLwNotify;
}  // namespace owl

// Data tools.
class TDataDisplayMDIChild;

class TTalvioMDIClient : public owl::TMDIClient {
public:
    explicit TTalvioMDIClient(const std::string& startFile = "", owl::TModule* module = nullptr);
    ~TTalvioMDIClient() override;

    // --- Targets and windows (TalvioMDIClient.cpp) ---

    // The column order of the import/export options, with the options told
    // whether a column carries planes' dip directions.
    kxCore::kxIEDataTypeOrder ColumnOrder();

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
    // The dataset becomes current, for the data manager and the attributes.
    void MakeDatasetCurrent(const kxCore::DatasetId& dataset);
    // The window base calls this when the child with this handle became active.
    virtual void ChildActivated(owl::THandle child);
    unsigned GetClipboardFormat() const { return ClipboardFormat; }
    void SetStatusText(const char* text);
    // The active data window's selected count in the status bar; nothing
    // there while another window (or none) is active.
    void ShowSelectedCount();
    // Opens the file named on the command line, if any; the application
    // calls it once the main window shows, so its messages have a window.
    void OpenStartFile();
    // True while a dialog of the client (or of a child window) runs.
    bool InModalBracket() const { return ModalDepth > 0; }
    // Refills every data window that shows the dataset (after a change to it),
    // but except, which has shown the change itself.
    void RefreshDataWindows(const kxCore::DatasetId& dataset, TGenericMDIChild* except = nullptr);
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

    // --- Data tools (TalvioMDIClientDataTools.cpp, ...Contour.cpp) ---

    // The decimate and contour settings: made at the command's first use and
    // kept for the run, so each dialog opens with the last choices.
    std::unique_ptr<kxCore::DecimateParams> KeptDecimateParams;
    std::unique_ptr<kxCore::ContourParams> KeptContourParams;

    // --- Text entry, saving and export (TalvioMDIClientTextEntry.cpp, ...Save.cpp) ---

    // The text entry dialog on text, for the data window of the command; what
    // it reads goes into that window's dataset, whatever becomes current
    // meanwhile. Nothing happens while a text entry dialog is open.
    void TextEntry(const std::string& text);
    // The data window's paste of plain text: the text entry on the
    // clipboard's text.
    void PasteClipboardText();
    // The problems an import met (errorCount of them, described by
    // reportText) as an editable report, whose corrected lines go into the
    // dataset.
    void ShowErrorReport(const std::string& fileName, const std::string& reportText,
                         unsigned errorCount, const kxCore::DatasetId& dataset);
    // Writes the dataset of the target data window to the file, in the
    // format's options (set from the format when setOptions, else as
    // ColumnOptions stand). Only a save in the program's own format names the
    // dataset after the file and marks its windows saved; an export leaves
    // them as they were. False, with the file as it was, on failure.
    bool SaveData(const TCommandTarget& target, const std::string& fileName, bool setOptions,
                  kxCore::File_Format format);
    // Writes the plot of the target plot window to the file in the graphics
    // format its name names and says how it went ("Plot Save"). False, with
    // the window marked changed, on failure.
    bool SavePlot(const TCommandTarget& target, const std::string& fileName);

    // --- Plots and their options (TalvioMDIClientPlot.cpp, ...PlotOptions.cpp, ...History.cpp) ---

    // The "Plot Configuration" sheet for a dataset and the plot of what it
    // chose (plot kind 0 rose, 1 stereo, 2 tangent), into a new window or as
    // an overlay into chosen windows of that kind. The dataset is target's
    // when the command was captured on a data window, else the current one.
    void QuickPlot(int plotKind, const TCommandTarget& target);
    // A new, shown plot window of WindowKind with the kind's defaults; null
    // after saying why when none can be made.
    TPlotMDIChild* CreatePlotWindow();
    // The defaults of a plot kind (rose, stereo, tangent); null for others.
    kxCore::PlotParams* DefaultPlotParams(TWindowKind kind) const;
    // A new dataset of the items selected (of the selection kind), shown in
    // a new data window marked changed; nothing without a selection.
    void CreateDatasetFromSelection(kxCore::SelectionManager::Selection_Type kind);
    // The Edit menu's Undo and Redo items from the active window's history
    // (and Clear Command History from all), then the window made current.
    void UpdateUndoMenu();
    // --- Editing, attributes and dragging rows (TalvioMDIClientEditing.cpp) ---

    // Creates the attribute in the dataset, or with allDatasets in every open
    // dataset that lacks it, and tells the dataset's followers; the data
    // windows of every dataset that gained it are marked changed.
    void CreateAttribute(const kxCore::DatasetId& dataset, const std::string& label,
                         bool allDatasets);
    // The Create Attribute dialog on the dataset, made current; its answer
    // is created (CreateAttribute).
    void RunCreateAttribute(const kxCore::DatasetId& dataset);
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
    // The window the open subset dialog works on (its Apply highlights there).
    TCommandTarget SubsetTarget;
    bool DataEntryByDialog = true;  // false: the text editor
    bool TextBufferFromError = false;
    bool CloseDatasetOnClose = true;
    bool ExportingPlot = false;
    TWindowKind WindowKind = TWindowKind::None;
    std::unique_ptr<kxCore::kxIEColumnOptions> ColumnOptions;
    std::unique_ptr<kxCore::kxIEDataTypeOptions> DataTypeOptions;
    // The open text entry dialog (or error report), whose buffer 3010 reads,
    // and the window and dataset it adds to.
    TTextEntryDlg* TextEntryDialog = nullptr;
    TCommandTarget TextEntryTarget;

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
    // Commands (TalvioMDIClientTextEntry.cpp).
    void CmAddDataByText();
    void CmTextBuffer();
    void CmGeneralOptions();
    // Commands (TalvioMDIClientSave.cpp).
    void CmNewDataset();
    void CmInsert();
    void CmSave();
    void CmSaveAs();
    void CmExportBrute3();
    void CmExportFaultKin();
    // Commands (TalvioMDIClientDataDisplay.cpp).
    void CmDataFont();
    void CmDisplayOptions();
    // Commands (TalvioMDIClientTable.cpp).
    void CmRefreshAll();
    // Commands (TalvioMDIClientDataTools.cpp).
    void CmDecimate();
    void CmRotate();
    void CmSubset();
    void CmHighlightSubset();
    void CmSort();
    void CmGenerateSynthetic();
    void CmContourPlot();
    // Commands (TalvioMDIClientPlot.cpp).
    void CmPlot();
    void CmPlotOnStereoPlot() { QuickPlot(1, CaptureTarget()); }
    void CmPlotOnRosePlot() { QuickPlot(0, CaptureTarget()); }
    void CmPlotOnTangentPlot() { QuickPlot(2, CaptureTarget()); }
    // Commands (TalvioMDIClientPlotOptions.cpp).
    void CmPlotOptions();
    void CmRosePlotOptions() { RunPlotOptions(TWindowKind::Rose); }
    void CmStereoPlotOptions() { RunPlotOptions(TWindowKind::Stereo); }
    void CmTangentPlotOptions() { RunPlotOptions(TWindowKind::Tangent); }
    void CmApplyPlotOptions();
    void CmPlotSize();
    void CmSetName();
    void CmHighlightSelection();
    void CmCreateSubsetFromSelected();
    // Commands (TalvioMDIClientHistory.cpp).
    void CmUndo();
    void CmRedo();
    void CmClearCommandHistory();
    // Commands (TalvioMDIClientAnalysis.cpp): the analyses of the active data
    // window's dataset, and the plot-window chooser of the analysis dialogs.
    void CmAnalyze();
    void CmAnalyzeFaults();
    void CmComputeAngle();
    void CmComputeIntersectionLine();
    void CmChooseRosePlots() { ChoosePlotWindows(TWindowKind::Rose); }
    void CmChooseStereoPlots() { ChoosePlotWindows(TWindowKind::Stereo); }
    void CmChooseTangentPlots() { ChoosePlotWindows(TWindowKind::Tangent); }
    // Lets the user choose among the plot windows of a kind; the choice stays
    // in WindowList and ChosenWindows for the analysis that is running.
    // Cancel keeps the earlier choice.
    void ChoosePlotWindows(TWindowKind kind);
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

    // Analyses (TalvioMDIClientAnalysis.cpp).
    // The data window a command acts on, made current with its selection
    // stored as the current selection; null (the command does nothing) when
    // the target is no data window.
    TGenericMDIChild* PrepareAnalysis(const TCommandTarget& target);
    // The items to analyse: the dataset's (all) or the current selection's
    // of the kinds asked for. False after saying why when none can be had.
    bool CollectAnalysisData(const kxCore::DatasetId& dataset, bool all,
                             const kxCore::GDTypeCollector& kinds,
                             std::vector<std::shared_ptr<kxCore::GeoData>>& out);
    // Result items added to the dataset the command started on; its data
    // windows show them and the target window is marked changed. False after
    // saying why when the dataset refused them.
    bool AddResultsToDataset(const TCommandTarget& target,
                             const std::list<kxCore::SpecialData>& items);
    // The plot windows chosen in the chooser that are still open; without
    // any, a new stereo window titled title when the user asks for one
    // (question title questionTitle); empty when there is none.
    std::vector<TPlotMDIChild*> ResultPlotWindows(const std::string& questionTitle,
                                                  const std::string& title);
    // Forgets the chooser's windows and choice.
    void ForgetChosenWindows();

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
    // its memory goes at once. The data manager's answer.
    int ReleaseDataset(const kxCore::DatasetId& dataset);

    // Text entry and saving.
    void RunTextEntry(const std::string& text, const TCommandTarget& target);
    void SaveAs(const TCommandTarget& target);
    void ExportFaults(const TCommandTarget& target, bool brute3);
    // Every data window of the dataset marked changed (and untitled).
    void MarkDatasetChanged(const kxCore::DatasetId& dataset, bool untitled);
    // Enables the command when the rule holds and some window of the command
    // chain has a handler for it; greys it otherwise.
    void EnableIf(owl::TCommandEnabler& ce, bool rule, int handlerId = 0);
    bool HasHandler(int id) const;

    // Data tools (TalvioMDIClientDataTools.cpp).
    // The target's data window, if it is one and still open.
    TDataDisplayMDIChild* FindDataWindow(const TCommandTarget& target) const;
    // A made dataset: current, shown in a new data window (untitled and
    // changed), which is returned; null when no window could be made.
    TDataDisplayMDIChild* ShowNewDataWindow(const kxCore::DatasetId& dataset);
    // Selects, in the target's data window, the data that fit SubsetParams.
    void HighlightSubset(const TCommandTarget& target);

    TGenericMDIChild* Sender = nullptr;
    int ModalDepth = 0;
    // Set while the client goes: the main window's bars may be gone already.
    bool Closing = false;
    // The datasets each closing window named (by its document id), released
    // once the window is gone.
    std::vector<std::pair<kxCore::DocumentId, std::vector<kxCore::DatasetId>>> PendingRelease;

    // Plots (TalvioMDIClientPlot.cpp, ...PlotOptions.cpp).
    // Runs the group commands of a quick plot on the window's history.
    void PlotGroupsInto(TPlotMDIChild& window, const QuickPlotGroups& groups,
                        const kxCore::WhatToPlot& what, const kxCore::PlotParams& params);
    // The "Plot Options" sheet of a plot kind for the active plot window.
    void RunPlotOptions(TWindowKind kind);
    // The window's parameters become the defaults of its kind.
    void TakePlotSettings(TPlotMDIChild& window);
    // A new dataset of the selected items (made current when asked) and its
    // data window; null without a selection or a dataset.
    TDataDisplayMDIChild* DataWindowOfSelection(kxCore::SelectionManager::Selection_Type kind,
                                                bool makeCurrent);
    // The plot window whose "Plot Options" sheet runs; its pages' apply
    // notices preview on it. The bad id while no such sheet runs: the quick
    // plot's sheet previews nothing.
    kxCore::DocumentId OptionSheetDocument = kxCore::DocumentId::badId();

    DECLARE_RESPONSE_TABLE(TTalvioMDIClient);
};
