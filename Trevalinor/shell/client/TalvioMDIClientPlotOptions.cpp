// The look, size and name of the active plot window: the "Plot Options"
// sheets with their preview, "Plot Size..." and "Set Name..."; and what
// becomes of data selected in a plot or a data window: a new dataset, or the
// selection shown in the data windows.
//
// A "Plot Options" sheet edits the defaults of the plot's kind in place.
// When it is confirmed, its type page tells the client (CM_APPLY...), which
// runs a style command as the plot's pending preview; after the sheet the
// preview is committed to the plot's history (OK) or undone and dropped with
// the defaults put back (Cancel). The quick plot's "Plot Configuration"
// sheet has the same pages but previews nothing: a plot is only ever
// restyled from its own "Plot Options" sheet.

#include "Trevalinor/dialogs/plotoptions/ChoosePlotDisplayOptDlg.h"
#include "Trevalinor/dialogs/plotoptions/ChoosePlotHighlightOptDlg.h"
#include "Trevalinor/dialogs/plotoptions/ChoosePlotSizeDlg.h"
#include "Trevalinor/dialogs/plotoptions/PlotTypePages.h"
#include "Trevalinor/resources/PlotDisplayOptIds.h"
#include "Trevalinor/shell/ActivateMDIChild.h"
#include "Trevalinor/shell/GenericPropertySheet.h"
#include "Trevalinor/shell/GenericStringInputDlg.h"
#include "Trevalinor/shell/client/ModalBracket.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "Trevalinor/windows/PlotWindowCommands.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/data/HighlightDataParams.h"
#include "tlCore/plots/PlotState.h"
#include "tlCore/plots/kxPlotDefaults.h"

namespace {

using kxCore::ErrorManager;

void Notify(const std::string& title, const std::string& message) {
    ErrorManager::instance().notify(title, message, "Ok");
}

TPlotMDIChild* AsPlot(TGenericMDIChild* window) {
    auto* plot = dynamic_cast<TPlotMDIChild*>(window);
    return plot && plot->Plot() ? plot : nullptr;
}

}  // namespace

// The options of the target's plot kind; other windows have none.
void TTalvioMDIClient::CmPlotOptions() {
    RunPlotOptions(CaptureTarget().Kind);
}

void TTalvioMDIClient::TakePlotSettings(TPlotMDIChild& window) {
    if (!window.Plot()) return;
    SetPlotParams(window.GetWindowKind(), window.GetPlotParams());
}

void TTalvioMDIClient::RunPlotOptions(TWindowKind kind) {
    const TCommandTarget target = CaptureTarget();
    kxCore::PlotParams* params = DefaultPlotParams(kind);
    if (!params) return;
    const std::unique_ptr<kxCore::PlotParams> savedParams = params->clone();
    const kxCore::PlotDisplayParams savedDisplay = PlotDisplay;
    const ornShared::MaskedBase<unsigned> savedState = PlotState;
    TPlotMDIChild* plot = AsPlot(FindWindow(target));
    params->getDisplayCommon(PlotDisplay);
    if (kind == TWindowKind::Stereo)
        PlotDisplay.setEnablePlotLegend(
            plot && plot->Plot()->plotState().has(kxCore::PlotState::Contours_Drawn));
    else
        PlotDisplay.setFrameWidth(static_cast<int>(params->getPlotFrameWidth()));

    int result = 0;
    {
        TModalBracket bracket(*this);
        GenericPropertySheet sheet(this, "Plot Options", 0, false, owl::PSH_NOAPPLYNOW);
        const auto typePage = MakePlotTypePage(kind, sheet, *params, PlotState, nullptr);
        TChoosePlotDisplayOptDlg common(&PlotDisplay, &sheet, 0, "Common Plot Options",
                                        PlotDisplayOptIds::Dialog);
        // The preview goes to this window only, and only while this sheet runs.
        struct PreviewTarget {
            kxCore::DocumentId& Document;
            ~PreviewTarget() { Document = kxCore::DocumentId::badId(); }
        } preview{OptionSheetDocument};
        OptionSheetDocument = plot ? plot->GetDocumentId() : kxCore::DocumentId::badId();
        result = sheet.Execute();
    }

    tlCommand::CommandManager& commands = tlCommand::CommandManager::instance();
    plot = AsPlot(FindWindow(target));
    if (plot) ActivateMDIChild(*this, *plot);
    if (result != 0) {
        if (!plot) return;
        params = DefaultPlotParams(kind);
        params->setDisplayCommon(PlotDisplay);
        const kxCore::DocumentId document = plot->GetDocumentId();
        const bool done =
            commands.hasApplyCommand(document)
                ? commands.doApplyCommand(document, false)
                : commands.doCommand(document,
                                     std::make_shared<StylePlotCommand>(
                                         plot, *params, kxCore::PlotState(PlotState.get())));
        if (!done) Notify("Plot options", "An error occurred executing command");
        UpdateUndoMenu();
        return;
    }
    if (plot && commands.hasApplyCommand(plot->GetDocumentId()) &&
        !commands.cancelApplyCommand(plot->GetDocumentId(), true))
        Notify("Plot options", "An error occurred undoing previously applied command");
    UpdateUndoMenu();
    PlotDisplay = savedDisplay;
    SetPlotParams(kind, *savedParams);
    PlotState = savedState;
}

void TTalvioMDIClient::CmApplyPlotOptions() {
    if (OptionSheetDocument.bad()) return;
    TPlotMDIChild* plot = AsPlot(FindWindow(OptionSheetDocument));
    if (!plot) return;
    std::shared_ptr<tlCommand::Command> command;
    if (kxCore::PlotParams* params = DefaultPlotParams(plot->GetWindowKind())) {
        params->setDisplayCommon(PlotDisplay);
        // The preview keeps the plot's size.
        params->setPlotSize(plot->GetPlotParams().getPlotSize());
        command =
            std::make_shared<StylePlotCommand>(plot, *params, kxCore::PlotState(PlotState.get()));
    }
    if (!command ||
        !tlCommand::CommandManager::instance().applyCommand(plot->GetDocumentId(), command))
        Notify("Plot options", "An error occurred applying command");
    PlotState = plot->Plot()->plotState();
}

void TTalvioMDIClient::CmPlotSize() {
    const TCommandTarget target = CaptureTarget();
    TPlotMDIChild* plot = target.IsPlotWindow() ? AsPlot(FindWindow(target)) : nullptr;
    using kxCore::kxPlotDefaults;
    const float offset = static_cast<float>(kxPlotDefaults::Plot_Frame_Offset);
    kxCore::PlotSize size(static_cast<float>(kxPlotDefaults::Default_Plot_Size),
                          static_cast<float>(kxPlotDefaults::Default_Plot_Size), offset, offset,
                          kxCore::PlotSize::Point(0, 0));
    if (plot) size = plot->GetPlotParams().getPlotSize();
    int side = static_cast<int>(size.squareSize());
    int result = 0;
    {
        TModalBracket bracket(*this);
        result = TChoosePlotSizeDlg(&side, this).Execute();
    }
    if (result != owl::IDOK || ExportingPlot) return;
    plot = target.IsPlotWindow() ? AsPlot(FindWindow(target)) : nullptr;
    if (!plot) return;
    size.init(static_cast<float>(side), static_cast<float>(side), offset, offset,
              kxCore::PlotSize::Point(0, 0));
    const kxCore::DocumentId document = plot->GetDocumentId();
    if (document.good() && tlCommand::CommandManager::instance().doCommand(
                               document, std::make_shared<ResizePlotCommand>(plot, size)))
        UpdateUndoMenu();
    else
        Notify("Plot size", "An error occurred executing command.");
}

void TTalvioMDIClient::CmSetName() {
    const TCommandTarget target = CaptureTarget();
    TGenericMDIChild* window = FindWindow(target);
    if (!window) return;
    std::string name = window->GetTitle();
    int result = 0;
    {
        TModalBracket bracket(*this);
        GenericStringInputDlg dialog(&name, 255, this);
        dialog.SetCaption("Set Name");
        dialog.SetPrompt("New name :");
        result = dialog.Execute();
    }
    window = FindWindow(target);
    if (result != owl::IDOK || !window) return;
    if (!IsPlotWindow(window)) {
        window->SetTitle(name);
        return;
    }
    if (TPlotMDIChild* plot = AsPlot(window))
        tlCommand::CommandManager::instance().doCommand(
            plot->GetDocumentId(), std::make_shared<RenamePlotCommand>(plot, name));
    UpdateUndoMenu();
}

// After a selection in a plot: a new dataset of the selected data, or the
// selection shown in every data window (whichever windows the dialog names).
void TTalvioMDIClient::CmHighlightSelection() {
    const TCommandTarget target = CaptureTarget();
    using kxCore::SelectionManager;
    if (!target.IsPlotWindow() ||
        !SelectionManager::instance().dataAreSelected(SelectionManager::Current_Selection, 1))
        return;
    kxCore::HighlightDataParams params;
    int result = 0;
    {
        TModalBracket bracket(*this);
        result = ChoosePlotHighlightOptDlg(&params, this).Execute();
    }
    if (result != owl::IDOK) return;
    if (params.getCreateNewDataset()) {
        CreateDatasetFromSelection(SelectionManager::Current_Selection);
        return;
    }
    ForEach([](owl::TWindow& window) {
        if (auto* data = dynamic_cast<TDataDisplayMDIChild*>(&window)) data->ShowSelection();
    });
}

void TTalvioMDIClient::CreateDatasetFromSelection(kxCore::SelectionManager::Selection_Type kind) {
    if (TDataDisplayMDIChild* window = DataWindowOfSelection(kind, true)) {
        window->Refresh();
        window->Changed = true;
    }
}

TDataDisplayMDIChild* TTalvioMDIClient::DataWindowOfSelection(
    kxCore::SelectionManager::Selection_Type kind, bool makeCurrent) {
    const kxCore::SelectionManager& selection = kxCore::SelectionManager::instance();
    if (!selection.dataAreSelected(kind, 1)) return nullptr;
    kxCore::DataManager& data = kxCore::DataManager::instance();
    kxCore::DatasetId dataset;
    if (data.createDataset(dataset, "", false, kxCore::DatasetId::badId()) <= 0) return nullptr;
    data.addData(dataset, selection.getSelectedData(kind), true);
    if (makeCurrent) data.setCurrDataset(dataset);
    WindowKind = TWindowKind::Data;
    return CreateDataWindow(dataset);
}

// From a data window's context menu: its selected rows as a new dataset.
void TTalvioMDIClient::CmCreateSubsetFromSelected() {
    const TCommandTarget target = CaptureTarget();
    using kxCore::SelectionManager;
    if (auto* source = dynamic_cast<TDataDisplayMDIChild*>(FindWindow(target)))
        source->UpdateSelection(SelectionManager::Current_Selection);
    if (!target.HasWindow()) return;
    if (TDataDisplayMDIChild* window =
            DataWindowOfSelection(SelectionManager::Current_Selection, false)) {
        window->UpdateDisplay();
        MakeWindowCurrent(window);
        window->Changed = true;
    }
}
