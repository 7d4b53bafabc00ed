// The plot window and the mouse: the orientation under the cursor in the
// status bar, the context menu, points entered interactively, and data
// selected by a freehand outline or by the cone of the region dialog. What
// follows the mouse is window state that PaintOverlay draws over the shown
// image at every paint; the plot's image is never drawn on for it.

#include <exception>

#include "Trevalinor/dialogs/plotwindow/ChooseInteractiveHighlightOptDlg.h"
#include "Trevalinor/dialogs/plotwindow/SelectByRegionDlg.h"
#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/shell/client/ModalBracket.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/PlotWindow.h"
#include "Trevalinor/windows/PlotWindowCommands.h"
#include "Trevalinor/windows/PortGuards.h"
#include "Trevalinor/windows/TextPlotAnnotation.h"
#include "ornGraphics/GraphicsPath.h"
#include "platform/owl/DC.h"
#include "platform/owl/Gdi.h"
#include "platform/owl/Menu.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/InteractiveDataParams.h"
#include "tlCore/data/SelectionManager.h"
#include "tlCore/plots/AnnotationManager.h"
#include "tlCore/plots/InteractivePlotParams.h"
#include "tlCore/plots/PlotParams.h"
#include "tlCore/plots/kxCachedConfidenceConeDecoration.h"

namespace {

// Limit passed to getDatasetDisplayNames when the interactive dialog lists the datasets.
constexpr unsigned Dataset_Name_Length = 50;
// Tolerance that clean_duplicate uses when it drops duplicate outline points.
constexpr float Duplicate_Tolerance = 0.000001f;
// LastMarkerPoint holds this value while no point is waiting to be entered, and PaintMarkerAndCone
// draws no marker then.
const owl::TPoint No_Marker(-1, -1);

const char* const Interactive_Error = "Interactive plot error";
const char* const Ending_Failed =
    "An error occured ending interactive plotting.\n  If this occurs frequently please submit a "
    "bug report.";

// A selection outline as the plot selects with it.
ornGraphics::GraphicsPath SelectionPath(ornGraphics::GraphicsPath path) {
    // The freehand outline and each path of the region cone both pass through here before
    // selectData.
    path.setWindingDirection(ornGraphics::Winding_Standard);
    path.clean_duplicate(Duplicate_Tolerance);
    return path;
}

}  // namespace

// --- The mouse ---

void TPlotMDIChild::EvMouseMove(owl::uint modKeys, const owl::TPoint& point) {
    // The status text needs both a plot and a port. Without them the move does nothing beyond the
    // default handling.
    DefaultProcessing();
    if (!WindowPlot || !Port) return;
    try {
        std::string text;
        WindowPlot->status(point.x, point.y, text);
        Client.SetStatusText(text.c_str());
        // Holding Shift while placing a point makes the marker follow the cursor.
        if (InteractiveMode && PlacingPoint && (modKeys & owl::MK_SHIFT))
            DrawInteractiveMarker(point);
        // Points are added only while the button is held. Each one invalidates the overlay, so the
        // outline grows at the next paint and the image itself is never drawn on.
        if (FreehandActive && ButtonDown) {
            FreehandPoints.push_back(point);
            InvalidateOverlay();
        } else if (DraggingAnnotation && Annotations && Annotations->current()) {
            // The annotation moves by the step since the last event, and LastHitPoint then takes
            // the new point. For example, moving from (100,40) to (103,38) moves it by (3,-2).
            Annotations->moveCurrent(static_cast<float>(point.x - LastHitPoint.x),
                                     static_cast<float>(point.y - LastHitPoint.y));
            LastHitPoint = point;
            InvalidateOverlay();
        }
    } catch (const std::exception&) {
        // A failed status text or rubber band leaves the plot as it was.
    }
}

void TPlotMDIChild::EvLButtonDown(owl::uint modKeys, const owl::TPoint& point) {
    DefaultProcessing();
    if (!DrawingDC) CreateDrawingDC();
    SetCapture();
    ButtonDown = true;
    // Precedence on a press: a point already being placed, then a Shift start of interactive
    // plotting, then a hit on an annotation.
    if (InteractiveMode) {
        PlacingPoint = true;
        DrawInteractiveMarker(point);
        return;
    }
    // CmInteractivePlot sets InteractiveMode, so the release of this same press ends the entry and
    // adds the point.
    if ((modKeys & owl::MK_SHIFT) && CanStartInteractivePlot()) {
        PlacingPoint = true;
        CmInteractivePlot();
        DrawInteractiveMarker(point);
        return;
    }
    // A press during freehand selection, or one that hits no annotation, only keeps the capture
    // and ButtonDown set.
    if (FreehandActive || !Annotations || !Annotations->setCurrent(point.x, point.y)) return;
    LastHitPoint = DragStart = point;
    DraggingAnnotation = true;
    if (!DrawingDC) CreateDrawingDC();
    // The image shows without the annotation; the overlay draws it where it goes.
    Invalidate(false);
}

void TPlotMDIChild::EvLButtonUp(owl::uint modKeys, const owl::TPoint&) {
    DefaultProcessing();
    ReleaseCapture();
    ButtonDown = false;
    // The end of an annotation drag is checked before any other state.
    if (DraggingAnnotation) {
        EndAnnotationDrag();
        return;
    }
    if (FreehandActive) return;
    // Ctrl without Shift leaves interactive mode running, so the marker stays and no data is added
    // on this release.
    if ((modKeys & owl::MK_CONTROL) && !(modKeys & owl::MK_SHIFT)) return;
    if (InteractiveMode) {
        InteractiveMode = false;
        PlacingPoint = false;
        AddInteractiveData(true);
        return;
    }
    // Outside any tool, the drawing DC is kept only while there are annotations.
    if (DrawingDC && !(Annotations && Annotations->hasAnnotations())) DrawingDC.reset();
}

void TPlotMDIChild::EvLButtonDblClk(owl::uint, const owl::TPoint& point) {
    DefaultProcessing();
    // A double click on an annotation modifies it. Anywhere else it asks the client for a new
    // window name.
    if (Annotations && Annotations->get(point.x, point.y)) {
        LastHitPoint = point;
        CmModifyAnnotation();
    } else {
        SendCommandToClient(CM_SETNAME);
    }
}

void TPlotMDIChild::EvRButtonDown(owl::uint, const owl::TPoint& point) {
    DefaultProcessing();
    // No context menu is shown while region selection is open.
    if (!WindowPlot || RegionActive) return;
    ShowContextMenu(point);
}

void TPlotMDIChild::ShowContextMenu(const owl::TPoint& point) {
    const bool onAnnotation = Annotations && Annotations->get(point.x, point.y);
    // The hit point is kept so that the Modify and Delete items act on the annotation under the
    // click.
    if (onAnnotation) LastHitPoint = point;
    const kxCore::Plot& plot = *WindowPlot;
    owl::TPopupMenu menu;
    auto item = [&menu](int id, const char* text) { menu.AppendMenu(owl::MF_STRING, id, text); };
    auto separator = [&menu] { menu.AppendMenu(owl::MF_SEPARATOR); };
    item(CM_COPY, "Copy to Clipboard");
    separator();
    // While freehand selection runs, only its Cancel and Finish items replace the plot tools.
    // While a point is being entered, the plot tools are left out.
    if (FreehandActive && plot.canSelect()) {
        item(CM_CANCELFREEHAND, "Cancel Freehand Selection");
        item(CM_FINISHFREEHAND, "Finish Freehand Selection");
        separator();
    } else if (!InteractiveMode && !PlacingPoint) {
        if (plot.canSelect()) {
            // Region selection is offered only on stereo plots, as CeSelectByRegion also requires.
            if (plot.plotType() == kxCore::Stereo_Plot) {
                item(CM_SELECTBYREGION, "Select by Region...");
                separator();
            }
            item(CM_BEGINFREEHAND, "Begin Freehand Selection");
        }
        if (plot.canOverlay()) {
            item(CM_INTERACTIVEPLOT, "Interactive Plot");
            if (plot.hasOverlays()) item(CM_CLEAROVERLAYS, "Clear Plot Overlays");
            separator();
        }
        if (plot.canContour()) {
            item(CM_CONTOUR, "Contour...");
            if (plot.plotState().has(kxCore::PlotState::Contours_Drawn))
                item(CM_CLEARCONTOURS, "Clear Contours");
            separator();
        }
    }
    if (!FreehandActive) {
        item(CM_ADDANNOTATION, "Add Annotation...");
        if (onAnnotation) {
            item(CM_MODIFYANNOTATION, "Modify Annotation...");
            item(CM_DELETEANNOTATION, "Delete Annotation");
        }
        separator();
    }
    item(CM_PLOTSIZE, "Size...");
    item(CM_PLOTOPTIONS, "Options...");
    separator();
    item(CM_REFRESHDISPLAY, "Refresh Display");
    menu.TrackPopupMenu(owl::TPM_RIGHTBUTTON, ClientToScreen(point), *this);
}

// --- What follows the mouse ---

void TPlotMDIChild::PaintOverlay(owl::TDC& dc) {
    if (!WindowPlot) return;
    try {
        // R2_NOT inverts the pixels, so the outline, marker and cone show on any colour. The copy
        // pen is set back before the dragged annotation is drawn.
        dc.SetROP2(owl::R2_NOT);
        if (FreehandActive) DrawFreehandOutline(dc);
        PaintMarkerAndCone(dc);
        dc.SetROP2(owl::R2_COPYPEN);
        if (DraggingAnnotation && Annotations) DrawCurrentAnnotation(*Annotations, dc, false);
    } catch (const std::exception&) {
        // The image stays shown; only the figure over it is missing.
    }
}

// Both are drawn by the plot itself, through its port on the overlay's DC.
void TPlotMDIChild::PaintMarkerAndCone(owl::TDC& dc) {
    // A marker is drawn only in interactive mode once a point has been entered. The cone is drawn
    // only while region selection is open with its dialog.
    const bool marker = InteractiveMode && LastMarkerPoint != No_Marker;
    const bool cone = RegionActive && RegionDlg;
    ornGraphics::WinPort* port = PlotWinPort();
    if (!port || !(marker || cone)) return;
    PortDCSwitch onOverlay(*port, &dc);
    if (marker) {
        ornGraphics::GraphicsStyle style = WindowPlot->plotParams().getPlotSymbols().specialStyle();
        // The entered point is drawn twice with the special style, first with its own symbol and
        // then as a great circle.
        WindowPlot->overlay(LastMarkerPoint.x, LastMarkerPoint.y, style, false, nullptr);
        style.setSymbol(ornGraphics::Symbol_Great_Circle);
        WindowPlot->overlay(LastMarkerPoint.x, LastMarkerPoint.y, style, false, nullptr);
    }
    if (cone) RegionDlg->DrawCone();
}

// --- Interactive plotting ---

void TPlotMDIChild::CmInteractivePlot() {
    if (!WindowPlot || !WindowPlot->port()) return;
    // Starting again while already interactive ends the pending point without the dialog, so that
    // point is dropped.
    if (InteractiveMode) AddInteractiveData(false);
    InteractiveMode = true;
    // InteractiveMode is already set here, even when either notice below reports a failure.
    if (!PlotWinPort()) {
        Notify("Interactive plot", "An error occurred initializing drawing region");
        return;
    }
    if (!CreateDrawingDC())
        Notify("Interactive plot", "An error occurred rendering drawing region");
}

bool TPlotMDIChild::CanStartInteractivePlot() const {
    return WindowPlot && WindowPlot->canOverlay() && !FreehandActive && !RegionActive;
}

void TPlotMDIChild::CeInteractivePlot(owl::TCommandEnabler& ce) {
    ce.Enable(CanStartInteractivePlot());
}

void TPlotMDIChild::DrawInteractiveMarker(const owl::TPoint& point) {
    if (!WindowPlot) {
        Notify(Interactive_Error,
               "A serious error occured while plotting interactively.\n  Please save, exit and "
               "submit a bug report.");
        return;
    }
    // Only the position is stored; the next paint of the overlay draws the marker.
    LastMarkerPoint = point;
    InvalidateOverlay();
}

void TPlotMDIChild::AddInteractiveData(bool withDialog) {
    // The point is kept before the marker is cleared, so the marker is gone at the next paint
    // whatever the outcome.
    const owl::TPoint entered = LastMarkerPoint;
    LastMarkerPoint = No_Marker;
    InvalidateOverlay();
    if (!DrawingDC || !WindowPlot) {
        Notify(Interactive_Error, "An error occurred ending interactive plotting");
        return;
    }
    try {
        CreateDrawingDC();
        if (!WindowPlot->port() || !ImageDC) {
            Notify(Interactive_Error, Ending_Failed);
            return;
        }
        // Without the dialog, ending only renews the drawing DC, and the entered point is
        // discarded.
        if (!withDialog) return;
        kxCore::InteractivePlotParams plotParams;
        kxCore::InteractiveDataParams dataParams;
        ChooseInteractiveHighlightOptDlg::DatasetNames datasets;
        kxCore::DataManager::instance().getDatasetDisplayNames(datasets, Dataset_Name_Length);
        ChooseInteractiveHighlightOptDlg dialog(&plotParams, &dataParams, &datasets, this);
        // Great circles are not offered on tangent plots.
        dialog.AllowGreatCircles(WindowPlot->plotType() != kxCore::Tangent_Plot);
        int answer = owl::IDCANCEL;
        {
            TModalBracket bracket(Client);
            answer = dialog.Execute();
        }
        // Any answer but OK refreshes the window and adds nothing.
        if (answer != owl::IDOK) {
            CmRefresh();
            return;
        }
        if (plotParams.getAddToDataset()) {
            kxCore::PackedOrientation orientation;
            // A point that maps to no orientation and an addData call that does not return 1 give
            // the same notice. CM_REFRESHALL is sent in both cases.
            bool added = WindowPlot->mapToOrientation(entered.x, entered.y, orientation);
            if (added) {
                dataParams.setAz(orientation.az());
                dataParams.setPl(orientation.pl());
                added = kxCore::DataManager::instance().addData(dataParams) == 1;
            }
            if (!added) Notify(Interactive_Error, "Error inserting interactive data.");
            SendCommandToClient(CM_REFRESHALL);
        }
        // The overlay goes through RunCommand as a CreateOverlayPlotCommand at the entered point,
        // drawn in the chosen style.
        if (plotParams.getAddToPlot() && !RunCommand(std::make_shared<CreateOverlayPlotCommand>(
                                             this, entered.x, entered.y, plotParams.getStyle())))
            Notify(Interactive_Error, "An error occurred executing command");
        CmRefresh();
    } catch (const std::exception&) {
        Notify(Interactive_Error, Ending_Failed);
        CmRefresh();
    }
}

// --- Freehand selection ---

void TPlotMDIChild::CmBeginFreehand() {
    // A second begin while freehand selection is already running only sets the cross cursor again.
    if (!FreehandActive) {
        bool made = false;
        try {
            made = CreateDrawingDC();
        } catch (const std::exception&) {
            DrawingDC.reset();
        }
        if (!made) {
            Notify("Select data", "An error occurred allocating selection region");
            return;
        }
        FreehandActive = true;
    }
    SetCursor(nullptr, owl::IDC_CROSS);
}

void TPlotMDIChild::DrawFreehandOutline(owl::TDC& dc) const {
    // Fewer than three points draw nothing. Otherwise the first point is appended to close the
    // loop, so three points give a four-vertex polyline.
    if (FreehandPoints.size() < 3) return;
    std::vector<owl::TPoint> closed(FreehandPoints);
    closed.push_back(FreehandPoints.front());
    dc.SelectObject(owl::TPen(owl::TColor::Black));
    dc.Polyline(closed);
    dc.RestorePen();
}

void TPlotMDIChild::EraseFreehandOutline() {
    FreehandPoints.clear();
    InvalidateOverlay();
}

void TPlotMDIChild::CmClearFreehandPath() {
    EraseFreehandOutline();
}

void TPlotMDIChild::EndFreehand() {
    // The flag is cleared before the outline is erased and the drawing DC is settled.
    FreehandActive = false;
    EraseFreehandOutline();
    EndToolDrawing();
}

// A tool has ended: the drawing DC is kept only for the annotations, and the
// window is shown afresh.
void TPlotMDIChild::EndToolDrawing() {
    // A window with annotations gets a new drawing DC, and one without has it dropped. The full
    // invalidate then erases whatever the tool showed.
    if (DrawingDC) {
        if (Annotations)
            CreateDrawingDC();
        else
            DrawingDC.reset();
    }
    Invalidate(true);
}

void TPlotMDIChild::CmCancelFreehand() {
    EndFreehand();
    SetCursor(nullptr, owl::IDC_ARROW);
}

void TPlotMDIChild::CmFinishFreehand() {
    if (FreehandActive) {
        // The three-point rule matches the one in DrawFreehandOutline.
        if (FreehandPoints.size() >= 3)
            SelectInsideFreehand();
        else
            Notify("Select data error", "Selection region must contain at least three points.");
        EndFreehand();
    }
    SetCursor(nullptr, owl::IDC_ARROW);
    if (Annotations) {
        CreateDrawingDC();
        Invalidate(true);
    }
}

void TPlotMDIChild::SelectInsideFreehand() {
    if (WindowPlot) {
        ornGraphics::GraphicsPath outline;
        // Window points become float path points in the same pixel coordinates.
        for (const owl::TPoint& p : FreehandPoints)
            outline.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
        std::vector<kxCore::GeoDataId> ids;
        // The matched ids replace the current selection, and the client is asked to highlight it.
        if (WindowPlot->selectData(SelectionPath(std::move(outline)), ids, true, true)) {
            kxCore::SelectionManager::instance().setSelectedData(
                ids, kxCore::SelectionManager::Current_Selection);
            SendCommandToClient(CM_HIGHLIGHTSELECTION);
        } else {
            Notify("Graphical selection", "No data selected");
        }
    }
    // The points are cleared whether or not anything was selected.
    FreehandPoints.clear();
    Invalidate(true);
}

void TPlotMDIChild::CeBeginFreehand(owl::TCommandEnabler& ce) {
    // Freehand selection is allowed on stereo and tangent plots, and only while it is not already
    // running.
    ce.Enable(WindowPlot &&
              (WindowPlot->plotType() == kxCore::Stereo_Plot ||
               WindowPlot->plotType() == kxCore::Tangent_Plot) &&
              !FreehandActive);
}

void TPlotMDIChild::CeCancelFreehand(owl::TCommandEnabler& ce) {
    ce.Enable(WindowPlot && FreehandActive);
}

void TPlotMDIChild::CeFinishFreehand(owl::TCommandEnabler& ce) {
    ce.Enable(WindowPlot && FreehandActive);
}

// --- Region selection ---

void TPlotMDIChild::CmSelectByRegion() {
    if (!WindowPlot) return;
    try {
        // The dialog is made once and kept until EndRegionSelection. A throw while showing it
        // drops the dialog and the region state.
        if (!RegionDlg) RegionDlg = std::make_unique<SelectByRegionDlg>(WindowPlot, this);
        CreateDrawingDC();
        RegionActive = true;
        if (!RegionDlg->IsWindow()) RegionDlg->Create();
        RegionDlg->ShowWindow(owl::SW_SHOW);
    } catch (const std::exception&) {
        RegionDlg.reset();
        RegionActive = false;
    }
}

void TPlotMDIChild::CmRegionSelectApply() {
    // The flag is cleared first, so later paints of the overlay no longer draw the cone.
    RegionActive = false;
    std::vector<kxCore::GeoDataId> ids;
    ornGraphics::WinPort* port = PlotWinPort();
    if (RegionDlg && WindowPlot && port) {
        // The outline of the cone as the dialog leaves it, whether or not a
        // paint has shown it yet.
        {
            PortDCSwitch nowhere(*port, nullptr);
            RegionDlg->DrawCone();
        }
        // Every path of the cone adds to the same ids, so the selection is the union of all the
        // paths.
        for (const ornGraphics::GraphicsPath& path : RegionDlg->CurrentCone().currentPath())
            WindowPlot->selectData(SelectionPath(path), ids, false, false);
    }
    if (ids.empty()) {
        Notify("Select by region", "No data selected");
    } else {
        kxCore::SelectionManager::instance().setSelectedData(
            ids, kxCore::SelectionManager::Current_Selection);
        SendCommandToClient(CM_HIGHLIGHTSELECTION);
    }
    EndRegionSelection();
}

void TPlotMDIChild::CmRegionSelectCancel() {
    EndRegionSelection();
}

void TPlotMDIChild::EndRegionSelection() {
    // The dialog window is destroyed before its object is released, and the drawing DC is then
    // settled as for any ended tool.
    if (RegionDlg) RegionDlg->Destroy(owl::IDCANCEL);
    RegionDlg.reset();
    RegionActive = false;
    EndToolDrawing();
}

void TPlotMDIChild::CeSelectByRegion(owl::TCommandEnabler& ce) {
    // Only stereo plots can start a region selection, and only while none is open.
    ce.Enable(WindowPlot && WindowPlot->plotType() == kxCore::Stereo_Plot && !RegionActive);
}
