#pragma once

// TPlotMDIChild: the MDI child that shows one plot. The plot lives in the plot
// manager; the window holds a second reference, gives the plot a port of its
// own and lets it draw itself into an off-screen image once per change.
// Painting copies that image and draws the annotations over it, so a repaint
// never regenerates the plot. What follows the mouse (the freehand outline,
// the interactive marker, the region cone, a dragged annotation) is drawn
// over the shown image by every paint (PaintOverlay) and never into the
// image, so the port always draws on the image but for a print pass, a file
// export or that overlay. Every change to the plot runs as a window-side
// command on the window's document id, which redraws the window. Closing the
// window releases the plot from the plot manager and empties its command
// history.
//
// One class over several files:
//   PlotWindow.cpp             structure, life cycle, sizing, painting
//   PlotWindowInteraction.cpp  the mouse, the context menu, interactive points,
//                              freehand and region selection
//   PlotWindowAnnotations.cpp  annotations, clearing contours and overlays
//   PlotWindowExport.cpp       clipboard copy, vector and image files

#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Trevalinor/shell/GenericMDIChild.h"
#include "platform/owl/Geometry.h"
#include "tlCore/files/FileFormat.h"
#include "tlCore/plots/Plot.h"

namespace kxCore {
class AnalyzeFaultParams;
class AnnotationManager;
class ContourParams;
class PlotDisplayParams;
class PlotParams;
class SpecialData;
}  // namespace kxCore

namespace ornGraphics {
class GraphicsPort;
}

namespace owl {
class TBitmap;
class TClientDC;
class TDC;
class TMemoryDC;
}  // namespace owl

namespace tlCommand {
class Command;
}
namespace ornGraphics {
class WinPort;
}
class SelectByRegionDlg;

// Thrown by GetPlotParams when the window has lost its plot.
class PlotWindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TPlotMDIChild : public TGenericMDIChild {
public:
    TPlotMDIChild(TTalvioMDIClient& parent, const kxCore::DocumentId& id,
                  std::shared_ptr<kxCore::Plot> plot, kxCore::PlotDisplayParams* displayParams,
                  owl::TModule* module = nullptr);
    ~TPlotMDIChild() override;

    // The generic window's slots.
    void Refresh() override;
    bool Print(owl::TPrinter* printer) override;
    bool QuerySave() override;
    std::string GetTitle() override;
    void SetTitle(const std::string& title) override;
    kxCore::DatasetContains GetAvailableDataTypes() override;
    std::vector<kxCore::DatasetId> GetDatasetsInUse() override;
    bool UsesDataset(const kxCore::DatasetId& id) override;
    TWindowKind GetWindowKind() override;

    bool CanClose() override;
    // The plot and its annotations, scaled to fill the page and centred.
    void PaintPage(owl::TDC& dc, int page, owl::TRect& rect) override;
    // Only the end of a user's move or resize makes the plot follow the window.
    void EvSize(owl::uint sizeType, const owl::TSize& size) override;
    void EvExitSizeMove() override;

    // The plot's parameters; reports and throws PlotWindowError without a plot.
    kxCore::PlotParams& GetPlotParams();
    // A copy of the plot's contour settings when it is contoured.
    bool GetContourParams(kxCore::ContourParams& params);
    // Fits the window, the image and the port to a plot of width x height pixels.
    void SetPlotSize(int width, int height);
    void ResizeToPlot();
    // The extra outer height under the net for the contour labels, when the
    // plot draws them; LabelsAllowance is the one the window was last fitted
    // with, as LegendFitted tells whether it was fitted with room for the legend.
    int ContourLabelsAllowance() const;
    // Fills the image with the plot's background colour.
    void ClearDisplay();
    // Draws the visible text annotations on dc (but the one being dragged).
    void DrawAnnotations(owl::TDC& dc, bool outline);
    // The window's caption: the name followed by " (Plot)".
    void SetWindowCaption(const std::string& name);
    // The P, T and intermediate axes of a fault analysis drawn into the plot
    // in the analysis's styles (P the fault style, T the line style, the
    // intermediate axis the lineation style), without a command; other
    // results are passed over (PlotWindowResults.cpp).
    void AddResultData(const std::list<kxCore::SpecialData>& results,
                       const kxCore::AnalyzeFaultParams& params);

    // The plot written to a DXF (format 11) or Illustrator (10) file with the
    // annotations; false when the file could not be written whole.
    bool ExportVectorFile(kxCore::File_Format format, const std::string& fileName);
    // The image with the annotations, converted into the format that the
    // name's extension gives, through a scratch bitmap in tempPath (the
    // program's private temporary folder when empty).
    bool ExportBitmapFile(const std::string& fileName, const std::string& tempPath);

    const std::shared_ptr<kxCore::Plot>& Plot() const { return WindowPlot; }
    // The off-screen image the plot is drawn into (null when it could not be made).
    owl::TBitmap* Image() const { return ImageBitmap.get(); }

    kxCore::PlotDisplayParams* DisplayParams;
    std::shared_ptr<kxCore::Plot> WindowPlot;
    bool InteractiveMode = false;
    bool PlacingPoint = false;
    bool ButtonDown = false;
    bool DraggingAnnotation = false;
    bool FreehandActive = false;
    bool RegionActive = false;
    owl::TPoint LastHitPoint;
    std::unique_ptr<owl::TMemoryDC> ImageDC;
    std::unique_ptr<owl::TClientDC> DrawingDC;
    std::unique_ptr<owl::TBitmap> ImageBitmap;
    std::shared_ptr<ornGraphics::GraphicsPort> Port;
    std::vector<owl::TPoint> FreehandPoints;
    std::shared_ptr<kxCore::AnnotationManager> Annotations;
    owl::TPoint LastMarkerPoint{-1, -1};
    owl::TSize LastWindowSize{0, 0};
    int LabelsAllowance = 0;
    bool LegendFitted = false;
    std::unique_ptr<SelectByRegionDlg> RegionDlg;

protected:
    void SetupWindow() override;
    void Paint(owl::TDC& dc, bool erase, owl::TRect& rect) override;
    void PaintOverlay(owl::TDC& dc) override;

    // The mouse (PlotWindowInteraction.cpp).
    void EvLButtonDown(owl::uint modKeys, const owl::TPoint& point) override;
    void EvLButtonUp(owl::uint modKeys, const owl::TPoint& point) override;
    void EvLButtonDblClk(owl::uint modKeys, const owl::TPoint& point) override;
    void EvRButtonDown(owl::uint modKeys, const owl::TPoint& point) override;
    void EvMouseMove(owl::uint modKeys, const owl::TPoint& point) override;
    void CmInteractivePlot();
    void CmBeginFreehand();
    void CmCancelFreehand();
    void CmFinishFreehand();
    void CmClearFreehandPath();
    void CmSelectByRegion();
    void CmRegionSelectApply();
    void CmRegionSelectCancel();
    void CeBeginFreehand(owl::TCommandEnabler& ce);
    void CeCancelFreehand(owl::TCommandEnabler& ce);
    void CeFinishFreehand(owl::TCommandEnabler& ce);
    void CeSelectByRegion(owl::TCommandEnabler& ce);
    void CeInteractivePlot(owl::TCommandEnabler& ce);
    // Annotations (PlotWindowAnnotations.cpp).
    void CmAddAnnotation();
    void CmModifyAnnotation();
    void CmDeleteAnnotation();
    // The clipboard (PlotWindowExport.cpp).
    void CmEditCopy();

    void CmRefresh();
    void CmIgnore() {}
    void CmClearContours();
    void CmClearOverlays();
    void CmContourPlot();
    void CmPlotOptions();
    void CmPlotSize();
    void CeClearContours(owl::TCommandEnabler& ce);

private:
    std::shared_ptr<ornGraphics::GraphicsPort> CreateWindowPort(const std::string& name,
                                                                owl::TDC* dc);
    std::shared_ptr<ornGraphics::GraphicsPort> CreateSizedPort(
        const std::string& name, int width, int height, owl::TDC* dc,
        const std::shared_ptr<ornGraphics::GraphicsPort>& previous, bool remap);
    void CreateImageBuffers(bool withDrawingDC);
    bool CreateDrawingDC();
    // The extra outer width for the legend, when it is shown on a contourable plot.
    int LegendAllowance(int allowance) const;
    // Runs a window-side command on this window's history.
    bool RunCommand(const std::shared_ptr<tlCommand::Command>& command);
    void Notify(const std::string& title, const std::string& message);
    // The plot's port as the window's port kind; null when it is another.
    ornGraphics::WinPort* PlotWinPort() const;

    // Interaction (PlotWindowInteraction.cpp).
    // Points are placed only where the plot takes overlays, and never in the
    // middle of a graphical selection.
    bool CanStartInteractivePlot() const;
    void DrawInteractiveMarker(const owl::TPoint& point);
    void AddInteractiveData(bool withDialog);
    void DrawFreehandOutline(owl::TDC& dc) const;
    void EraseFreehandOutline();
    void SelectInsideFreehand();
    void EndFreehand();
    void EndRegionSelection();
    void EndToolDrawing();
    void ShowContextMenu(const owl::TPoint& point);
    // The marker and the cone, drawn through the plot's port on dc.
    void PaintMarkerAndCone(owl::TDC& dc);
    // Annotations (PlotWindowAnnotations.cpp).
    void EndAnnotationDrag();
    // The image with the visible annotations drawn in (PlotWindowExport.cpp).
    std::unique_ptr<owl::TBitmap> MakePicture();
    // What a printout shows, in client coordinates: the plot's area and
    // whatever is drawn beyond it (labels, legend, annotations).
    owl::TRect PrintedArea();

    owl::TPoint DragStart;

    DECLARE_RESPONSE_TABLE(TPlotMDIChild);
};
