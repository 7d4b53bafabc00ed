// The client's response table, its enabling rules and the small handlers of
// the table itself. Every command and enabler of the client is bound here,
// whichever file holds its handler.

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/shell/GenericMDIChild.h"
#include "Trevalinor/shell/TalvioApp.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "platform/owl/Clipboard.h"
#include "platform/owl/FrameWindow.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/SelectionManager.h"

namespace {

using kxCore::SelectionManager;

// Counts the given selection; the enablers below need at least 1 or 2 of it.
unsigned SelectedCount(SelectionManager::Selection_Type type) {
    return SelectionManager::instance().getSelCount(type);
}

}  // namespace

// Each of the recent-file ids 31990 to 31999 goes to CmRecentFile with its own id, and the three
// CM_APPLY ids of the plot type pages share CmApplyPlotOptions. Some enablers (copy, cut, paste,
// modify, invert, examine attributes) guard commands with no handler in this table; through
// HasHandler they light up only when some handler does take the command.
DEFINE_RESPONSE_TABLE1(TTalvioMDIClient, owl::TMDIClient)
EV_COMMAND_AND_ID(31990, CmRecentFile), EV_COMMAND_AND_ID(31991, CmRecentFile),
    EV_COMMAND_AND_ID(31992, CmRecentFile), EV_COMMAND_AND_ID(31993, CmRecentFile),
    EV_COMMAND_AND_ID(31994, CmRecentFile), EV_COMMAND_AND_ID(31995, CmRecentFile),
    EV_COMMAND_AND_ID(31996, CmRecentFile), EV_COMMAND_AND_ID(31997, CmRecentFile),
    EV_COMMAND_AND_ID(31998, CmRecentFile), EV_COMMAND_AND_ID(31999, CmRecentFile),
    EV_COMMAND(CM_ABOUT, CmAbout), EV_COMMAND(CM_HELP, CmHelp), EV_COMMAND(CM_EXIT, CmExit),
    EV_COMMAND(CM_OPENIMPORT, CmOpenImport), EV_COMMAND(CM_DATASETINFO, CmDatasetInfo),
    EV_COMMAND(CM_CHILDCLOSING, CmChildClosing), EV_COMMAND(CM_REFRESHALL, CmRefreshAll),
    // Analyses.
    EV_COMMAND(CM_ANALYZE, CmAnalyze), EV_COMMAND(CM_ANALYZEFAULTS, CmAnalyzeFaults),
    EV_COMMAND(CM_COMPUTEANGLE, CmComputeAngle),
    EV_COMMAND(CM_INTERSECTIONLINE, CmComputeIntersectionLine),
    EV_COMMAND(CM_CHOOSEROSEPLOTS, CmChooseRosePlots),
    EV_COMMAND(CM_CHOOSEPLOTS, CmChooseStereoPlots),
    EV_COMMAND(CM_CHOOSETANGENTPLOTS, CmChooseTangentPlots),
    // The dataset list and how data windows show their data.
    EV_COMMAND(CM_LISTDATASETS, CmListDatasets), EV_COMMAND(CM_DELETEDATASETS, CmDeleteDatasets),
    EV_COMMAND(CM_DISPLAYDATASETS, CmDisplayDatasets), EV_COMMAND(CM_DATAFONT, CmDataFont),
    EV_COMMAND(CM_DISPLAYOPTIONS, CmDisplayOptions),
    // New datasets, saving and exporting; text entry and the general options.
    EV_COMMAND(CM_NEWDATASET, CmNewDataset), EV_COMMAND(CM_INSERT, CmInsert),
    EV_COMMAND(CM_SAVE, CmSave), EV_COMMAND(CM_SAVEAS, CmSaveAs),
    EV_COMMAND(CM_EXPORTBRUTE3, CmExportBrute3), EV_COMMAND(CM_EXPORTFAULTKIN, CmExportFaultKin),
    EV_COMMAND(CM_ADDDATABYTEXT, CmAddDataByText), EV_COMMAND(CM_TEXTBUFFER, CmTextBuffer),
    EV_COMMAND(CM_GENERALOPTIONS, CmGeneralOptions),
    // Quick plot, plot options, size and name, history.
    EV_COMMAND(CM_PLOT, CmPlot), EV_COMMAND(CM_PLOTSTEREO, CmPlotOnStereoPlot),
    EV_COMMAND(CM_PLOTROSE, CmPlotOnRosePlot), EV_COMMAND(CM_PLOTTANGENT, CmPlotOnTangentPlot),
    EV_COMMAND(CM_PLOTOPTIONS, CmPlotOptions), EV_COMMAND(CM_APPLYROSE, CmApplyPlotOptions),
    EV_COMMAND(CM_APPLYSTEREO, CmApplyPlotOptions), EV_COMMAND(CM_APPLYTANGENT, CmApplyPlotOptions),
    EV_COMMAND(CM_PLOTSIZE, CmPlotSize), EV_COMMAND(CM_SETNAME, CmSetName),
    EV_COMMAND(CM_UNDO, CmUndo), EV_COMMAND(CM_REDO, CmRedo),
    EV_COMMAND(CM_CLEARHISTORY, CmClearCommandHistory),
    EV_COMMAND(CM_HIGHLIGHTSELECTION, CmHighlightSelection),
    EV_COMMAND(CM_DATAWINDOWMENU, CmCreateSubsetFromSelected),
    // Editing, attributes and printing.
    EV_COMMAND(CM_ADDDATABYDIALOG, CmAddDataByDialog),
    EV_COMMAND(CM_CREATEATTRIBUTE, CmCreateAttribute),
    EV_COMMAND(CM_EXAMINEATTRIBUTESCLIENT, CmExamineAttributes), EV_COMMAND(CM_PRINT, CmPrint),
    EV_COMMAND(CM_PAGESETUP, CmPageSetup),
    // Data tools and contouring.
    EV_COMMAND(CM_DECIMATE, CmDecimate), EV_COMMAND(CM_ROTATE, CmRotate),
    EV_COMMAND(CM_SUBSET, CmSubset), EV_COMMAND(CM_APPLYSUBSET, CmHighlightSubset),
    EV_COMMAND(CM_SORT, CmSort), EV_COMMAND(CM_GENERATESYNTHETIC, CmGenerateSynthetic),
    EV_COMMAND(CM_CONTOUR, CmContourPlot),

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
    EV_COMMAND_ENABLE(CM_INVERTSELECTION, CeDataSelection),

    END_RESPONSE_TABLE;

// Redraws every open child that is a TGenericMDIChild; any other window is passed over.
void TTalvioMDIClient::CmRefreshAll() {
    ForEach([](owl::TWindow& window) {
        if (auto* child = dynamic_cast<TGenericMDIChild*>(&window)) child->Refresh();
    });
}

// --- Enabling rules ---

bool TTalvioMDIClient::HasHandler(int id) const {
    // With a frame window as parent, the frame's command chain alone decides; the active child and
    // the client are asked only when the parent is not a frame.
    if (auto* frame = dynamic_cast<owl::TFrameWindow*>(GetParentO())) {
        for (owl::TEventHandler* handler : frame->GetCommandChain()) {
            if (handler->HasCommand(id)) return true;
        }
        // No handler in the chain means false here; the fallback to the active child and the
        // client is not tried.
        return false;
    }
    TGenericMDIChild* child = GetActiveChild();
    return (child && child->HasCommand(id)) || HasCommand(id);
}

// A rule is shown only when it holds and someone handles the command. A handlerId of 0 checks the
// enabler's own id; any other value checks that id instead, as CeExamineAttributes does.
void TTalvioMDIClient::EnableIf(owl::TCommandEnabler& ce, bool rule, int handlerId) {
    ce.Enable(rule && HasHandler(handlerId ? handlerId : ce.GetId()));
}

// The application decides when it is a TTalvioApp; otherwise Exit stays enabled, with no handler
// check.
void TTalvioMDIClient::CeExit(owl::TCommandEnabler& ce) {
    if (auto* app = dynamic_cast<TTalvioApp*>(GetApplication()))
        app->CeExit(ce);
    else
        ce.Enable(true);
}

// Enabled only while the active child is a data window that some handler serves.
void TTalvioMDIClient::CeDataWindow(owl::TCommandEnabler& ce) {
    EnableIf(ce, IsDataWindow());
}

// Any active child will do, data or plot, whatever its kind.
void TTalvioMDIClient::CeAnyWindow(owl::TCommandEnabler& ce) {
    EnableIf(ce, GetActiveChild() != nullptr);
}

void TTalvioMDIClient::CePlotWindow(owl::TCommandEnabler& ce) {
    EnableIf(ce, IsPlotWindow());
}

// The fault count comes from the DataManager's current dataset, and a count of 0 disables the
// command.
void TTalvioMDIClient::CeAnalyzeFaults(owl::TCommandEnabler& ce) {
    const kxCore::DataManager& data = kxCore::DataManager::instance();
    EnableIf(ce, IsDataWindow() && data.getNumFaults(data.getCurrDatasetId()) != 0);
}

// This checks whether faults are loaded, not how many there are, so the rule can differ from
// CeAnalyzeFaults.
void TTalvioMDIClient::CeExportFaults(owl::TCommandEnabler& ce) {
    const kxCore::DataManager& data = kxCore::DataManager::instance();
    EnableIf(ce, IsDataWindow() && data.faultsAreLoaded(data.getCurrDatasetId()));
}

// Contouring is offered for stereo and tangent plots; a rose plot or a data window disables it.
void TTalvioMDIClient::CeContour(owl::TCommandEnabler& ce) {
    const TWindowKind kind = GetActiveWindowKind();
    EnableIf(ce, kind == TWindowKind::Stereo || kind == TWindowKind::Tangent);
}

// An angle or an intersection line needs at least two selected items in a data window; one is not
// enough.
void TTalvioMDIClient::CeTwoSelected(owl::TCommandEnabler& ce) {
    EnableIf(ce, IsDataWindow() && SelectedCount(SelectionManager::Current_Selection) >= 2);
}

// A plot window can always copy; a data window needs at least one selected item.
void TTalvioMDIClient::CeCopy(owl::TCommandEnabler& ce) {
    EnableIf(ce, IsPlotWindow() ||
                     (IsDataWindow() && SelectedCount(SelectionManager::Current_Selection) >= 1));
}

void TTalvioMDIClient::CeDataSelection(owl::TCommandEnabler& ce) {
    EnableIf(ce, IsDataWindow() && SelectedCount(SelectionManager::Current_Selection) >= 1);
}

// Paste is enabled by copied data first. Only when there is none is the clipboard opened and
// checked for the DataManager's text format. An id of 0 or less disables paste, and the clipboard
// is closed only after it was opened.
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

// Both ids must have a handler: the rule asks for CM_EXAMINEATTRIBUTES itself, and EnableIf then
// checks CM_EXAMINEATTRIBUTESCLIENT. A data window must also be active.
void TTalvioMDIClient::CeExamineAttributes(owl::TCommandEnabler& ce) {
    // The window base passes the command on to the client as 3002.
    EnableIf(ce, IsDataWindow() && HasHandler(CM_EXAMINEATTRIBUTES), CM_EXAMINEATTRIBUTESCLIENT);
}

// Only the selection counts here, so this is enabled in any window. CmHighlightSelection itself
// still returns without a dialog unless the target is a plot window.
void TTalvioMDIClient::CeHighlightSelection(owl::TCommandEnabler& ce) {
    EnableIf(ce, SelectedCount(SelectionManager::Current_Selection) >= 1);
}

// Save is greyed for a titled window with no changes. An untitled window stays enabled because
// CmSave sends it to Save As, and saving in the program's own format clears both flags.
void TTalvioMDIClient::CeSave(owl::TCommandEnabler& ce) {
    TGenericMDIChild* child = GetActiveChild();
    EnableIf(ce, child && (child->Changed || child->Untitled));
}
