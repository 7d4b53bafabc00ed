/*
 * The plot window's core: its construction and teardown, the off-screen image and the plot's port,
 * fitting the window to the plot, painting and printing, and the generic window slots. SetupWindow
 * builds the image, creates a port drawing on the image context, gives it to the plot, then fits
 * the window through ResizeToPlot and SetPlotSize and clears the image. SetPlotSize derives the
 * outer window from the plot size plus frame, legend and contour-label allowances, rebuilds the
 * image, and replaces the port with one of the new size, remapping the annotations onto it. Paint
 * copies the image and draws the annotations over it; on a printer it regenerates the plot through
 * the port pointed at the printer instead. The end of a user's resize, in EvExitSizeMove, turns
 * the outer size back into a square plot size and runs it as a ResizePlotCommand.
 */
#include "Trevalinor/windows/PlotWindow.h"

#include <algorithm>
#include <cmath>

#include "Trevalinor/dialogs/plotwindow/SelectByRegionDlg.h"
#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/shell/WindowPrintout.h"
#include "Trevalinor/shell/client/ModalBracket.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/PlotWindowCommands.h"
#include "Trevalinor/windows/PortGuards.h"
#include "Trevalinor/windows/TextPlotAnnotation.h"
#include "Trevalinor/windows/WinPort.h"
#include "ornShared/FloatToInt.h"
#include "platform/owl/DC.h"
#include "platform/owl/Gdi.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/data/PlotDisplayParams.h"
#include "tlCore/plots/AnnotationManager.h"
#include "tlCore/plots/ContourParams.h"
#include "tlCore/plots/PlotManager.h"
#include "tlCore/plots/PlotParams.h"
#include "tlCore/plots/kxPlotDefaults.h"

namespace {

using kxCore::kxPlotDefaults;

// SetPlotSize adds these to the plot size and EvExitSizeMove subtracts them from the outer
// rectangle.
constexpr int Frame_Extra_X = 11;  // outer width beyond the plot and its offsets
constexpr int Frame_Extra_Y = 25;
// SetPlotSize and CreateImageBuffers add 100 for the legend, while EvExitSizeMove subtracts 90
// from a user-sized window.
constexpr int Legend_Allowance_Set = 100;
constexpr int Legend_Allowance_Sized = 90;
// The contour labels' two lines go under the net: the height they need beyond
// the frame offset there, in the plot's 12-pixel font.
constexpr int Contour_Labels_Allowance = 18;
// Pixels around what a printout shows.
constexpr int Printed_Margin = 6;

// Copies the red, green and blue channels; used for the background fill, the window background and
// the drawn-bounds test.
owl::TColor toColor(const ornGraphics::RGBColor& c) {
    return owl::TColor(c.r(), c.g(), c.b());
}

// An empty name is replaced by a fixed default, so every port is named; CreateSizedPort passes the
// old port's name, so a resized port keeps it.
std::string portName(const std::string& name) {
    return name.empty() ? std::string("Empty Trevalinor Port") : name;
}

}  // namespace

// CM_PLOTIGNORE is answered by the empty CmIgnore; the EV_COMMAND_ENABLE entries set the enabled
// state of the menu items.
DEFINE_RESPONSE_TABLE1(TPlotMDIChild, TGenericMDIChild)
EV_COMMAND(CM_REFRESHDISPLAY, CmRefresh), EV_COMMAND(CM_PLOTIGNORE, CmIgnore),
    EV_COMMAND(CM_CLEARCONTOURS, CmClearContours), EV_COMMAND(CM_CLEAROVERLAYS, CmClearOverlays),
    EV_COMMAND(CM_CONTOUR, CmContourPlot), EV_COMMAND(CM_PLOTOPTIONS, CmPlotOptions),
    EV_COMMAND(CM_PLOTSIZE, CmPlotSize), EV_COMMAND_ENABLE(CM_CLEARCONTOURS, CeClearContours),
    // Interactive plotting and graphical selection.
    EV_COMMAND(CM_INTERACTIVEPLOT, CmInteractivePlot),
    EV_COMMAND(CM_BEGINFREEHAND, CmBeginFreehand), EV_COMMAND(CM_CANCELFREEHAND, CmCancelFreehand),
    EV_COMMAND(CM_FINISHFREEHAND, CmFinishFreehand),
    EV_COMMAND(CM_CLEARFREEHANDPATH, CmClearFreehandPath),
    EV_COMMAND(CM_SELECTBYREGION, CmSelectByRegion),
    EV_COMMAND(CM_REGIONSELECTAPPLY, CmRegionSelectApply),
    EV_COMMAND(CM_REGIONSELECTCANCEL, CmRegionSelectCancel),
    EV_COMMAND_ENABLE(CM_BEGINFREEHAND, CeBeginFreehand),
    EV_COMMAND_ENABLE(CM_CANCELFREEHAND, CeCancelFreehand),
    EV_COMMAND_ENABLE(CM_FINISHFREEHAND, CeFinishFreehand),
    EV_COMMAND_ENABLE(CM_SELECTBYREGION, CeSelectByRegion),
    EV_COMMAND_ENABLE(CM_INTERACTIVEPLOT, CeInteractivePlot),
    // Annotations and the clipboard.
    EV_COMMAND(CM_ADDANNOTATION, CmAddAnnotation),
    EV_COMMAND(CM_MODIFYANNOTATION, CmModifyAnnotation),
    EV_COMMAND(CM_DELETEANNOTATION, CmDeleteAnnotation),
    EV_COMMAND(CM_COPY, CmEditCopy), END_RESPONSE_TABLE;

// Only a default size here, the default plot size plus the default deltas and 5 more pixels of
// width; SetupWindow later fits the window to the actual plot.
TPlotMDIChild::TPlotMDIChild(TTalvioMDIClient& parent, const kxCore::DocumentId& id,
                             std::shared_ptr<kxCore::Plot> plot,
                             kxCore::PlotDisplayParams* displayParams, owl::TModule* module)
    : TGenericMDIChild(parent, id, nullptr, module),
      DisplayParams(displayParams),
      WindowPlot(std::move(plot)) {
    const int size = static_cast<int>(kxPlotDefaults::Default_Plot_Size);
    SetWindowPos(0, 0, size + static_cast<int>(kxPlotDefaults::Default_Plot_Window_Delta_X) + 5,
                 size + static_cast<int>(kxPlotDefaults::Default_Plot_Window_Delta_Y), 0);
}

// Closing releases the plot, so plots do not pile up in the plot manager for
// the whole run, and drops the document's history, whose commands point at
// this window.
TPlotMDIChild::~TPlotMDIChild() {
    // The plot lets go of the port only when this window gave it one, and before the port and the
    // contexts it draws on are released; the plot reference itself is dropped last.
    RegionDlg.reset();
    if (WindowPlot && Port) WindowPlot->port(nullptr);
    Port.reset();
    DrawingDC.reset();
    ImageDC.reset();
    ImageBitmap.reset();
    Annotations.reset();
    if (GetDocumentId().good()) {
        tlCommand::CommandManager::instance().clear(GetDocumentId());
        kxCore::PlotManager::instance().destroy(GetDocumentId());
    }
    WindowPlot.reset();
}

// Every error report in this window goes through the error manager with a single Ok button.
void TPlotMDIChild::Notify(const std::string& title, const std::string& message) {
    kxCore::ErrorManager::instance().notify(title, message, "Ok");
}

// Order matters: the image must exist before the port is made on its context, and the plot needs
// the port before ResizeToPlot swaps in one of the real size and ClearDisplay paints the
// background.
void TPlotMDIChild::SetupWindow() {
    TGenericMDIChild::SetupWindow();
    CreateImageBuffers(false);
    Port = CreateWindowPort("", ImageDC.get());
    if (WindowPlot) WindowPlot->port(Port);
    ResizeToPlot();
    ClearDisplay();
}

// The centre is the offset plus the half size: an x offset of 20 with a half size of 150 puts the
// centre at 170. Without a plot, both half extents are the default half width, centred at that
// plus the frame offset.
std::shared_ptr<ornGraphics::GraphicsPort> TPlotMDIChild::CreateWindowPort(const std::string& name,
                                                                           owl::TDC* dc) {
    ornGraphics::TwoDPoint<float> centre;
    float half = static_cast<float>(kxPlotDefaults::Default_Plot_Half_Width);
    float halfX = half, halfY = half;
    if (WindowPlot) {
        const kxCore::PlotSize& size = WindowPlot->plotParams().getPlotSize();
        halfX = size.xHalfSize();
        halfY = size.yHalfSize();
        centre.set(size.xOffset() + halfX, size.yOffset() + halfY);
    } else {
        const float origin = half + static_cast<float>(kxPlotDefaults::Plot_Frame_Offset);
        centre.set(origin, origin);
    }
    return std::make_shared<ornGraphics::WinPort>(centre, halfX, halfY, dc, portName(name));
}

// A width of 300 with a frame offset of 20 gives a half extent of 150 and a centre x of 170.
// Annotations are remapped only when asked, with an old port and annotations present.
std::shared_ptr<ornGraphics::GraphicsPort> TPlotMDIChild::CreateSizedPort(
    const std::string& name, int width, int height, owl::TDC* dc,
    const std::shared_ptr<ornGraphics::GraphicsPort>& previous, bool remap) {
    const float offset = static_cast<float>(kxPlotDefaults::Plot_Frame_Offset);
    const float halfX = static_cast<float>(width) / 2.0f, halfY = static_cast<float>(height) / 2.0f;
    auto port = std::make_shared<ornGraphics::WinPort>(
        ornGraphics::TwoDPoint<float>(halfX + offset, halfY + offset), halfX, halfY, dc,
        portName(name));
    if (remap && previous && Annotations) Annotations->remapToPort(*previous, *port);
    return port;
}

// The image covers the client area and never less than the plot with its
// frame offsets, so nothing of the plot is cut off while the window is still
// taking its size.
void TPlotMDIChild::CreateImageBuffers(bool withDrawingDC) {
    // The memory context, which has the bitmap selected, is dropped before the bitmap.
    ImageDC.reset();
    ImageBitmap.reset();
    const owl::TRect client = GetClientRect();
    // Example: a 400x300 client, a 300x300 plot, offsets 2x20, the legend shown and labels drawn
    // gives max(400, 440) = 440 by max(300, 358) = 358.
    int width = client.Width(), height = client.Height();
    if (WindowPlot) {
        const kxCore::PlotSize& size = WindowPlot->plotParams().getPlotSize();
        const int offset = 2 * static_cast<int>(kxPlotDefaults::Plot_Frame_Offset);
        width = std::max(width, ornShared::FloatToInt_Global(size.xSize()) + offset +
                                    LegendAllowance(Legend_Allowance_Set));
        height = std::max(
            height, ornShared::FloatToInt_Global(size.ySize()) + offset + ContourLabelsAllowance());
    }
    // On a non-positive size both buffers stay empty; ClearDisplay then reports too, and a port
    // made now gets a null context.
    if (width <= 0 || height <= 0) {
        Notify("Plot initialization error",
               "An error occurred allocating image buffers.\n  Please submit a bug report.");
        return;
    }
    ImageBitmap = std::make_unique<owl::TBitmap>(width, height);
    ImageDC = std::make_unique<owl::TMemoryDC>();
    ImageDC->SelectObject(*ImageBitmap);
    // SetupWindow passes false, SetPlotSize passes true.
    if (withDrawingDC) CreateDrawingDC();
}

// Needs a window handle; without one it reports, returns false and leaves DrawingDC empty. The
// annotation font is set only when annotations exist.
bool TPlotMDIChild::CreateDrawingDC() {
    DrawingDC.reset();
    if (!GetHandle()) {
        Notify("Plot error",
               "An error occured allocating the plot display.\n  Please submit a bug report.");
        return false;
    }
    DrawingDC = std::make_unique<owl::TClientDC>(*this);
    if (Annotations) SetupAnnotationFont(*DrawingDC);
    return true;
}

// Null without a plot or when the plot's port is of another kind.
ornGraphics::WinPort* TPlotMDIChild::PlotWinPort() const {
    return WindowPlot ? dynamic_cast<ornGraphics::WinPort*>(WindowPlot->port().get()) : nullptr;
}

// Fills the whole bitmap, not just the client, and gives the window the same background so any
// area beyond the image matches.
void TPlotMDIChild::ClearDisplay() {
    if (!ImageDC || !ImageBitmap || !WindowPlot) {
        Notify("Plot error",
               "An error occured clearing the plot display.\n  If this occurs frequently please "
               "submit a bug report.");
        return;
    }
    const owl::TColor background =
        toColor(WindowPlot->plotParams().getPlotColors().getPlotBackgroundColor());
    ImageDC->FillRect(owl::TRect(0, 0, ImageBitmap->Width(), ImageBitmap->Height()),
                      owl::TBrush(background));
    SetBkgndColor(background);
}

// Returns the given allowance only with display parameters that show the legend and a plot that
// can be contoured; otherwise 0.
int TPlotMDIChild::LegendAllowance(int allowance) const {
    if (DisplayParams && DisplayParams->getDisplayPlotLegend() && WindowPlot &&
        WindowPlot->canContour())
        return allowance;
    return 0;
}

// 18 only for a contourable plot that has contour parameters and shows plot labels; otherwise 0.
int TPlotMDIChild::ContourLabelsAllowance() const {
    if (WindowPlot && WindowPlot->canContour() && WindowPlot->contourParams() &&
        WindowPlot->plotParams().getShowPlotLabels())
        return Contour_Labels_Allowance;
    return 0;
}

// Example: a 300-pixel width with the legend shown gives 300 + Default_Plot_Window_Delta_X + 11 +
// 100. LabelsAllowance and LegendFitted record what this fit used.
void TPlotMDIChild::SetPlotSize(int width, int height) {
    const int outerWidth = width + static_cast<int>(kxPlotDefaults::Default_Plot_Window_Delta_X) +
                           Frame_Extra_X + LegendAllowance(Legend_Allowance_Set);
    LabelsAllowance = ContourLabelsAllowance();
    LegendFitted = LegendAllowance(Legend_Allowance_Set) != 0;
    const int outerHeight = height + static_cast<int>(kxPlotDefaults::Default_Plot_Window_Delta_Y) +
                            Frame_Extra_Y + LabelsAllowance;
    // The plot has no scroll bars: a plot larger than the client is reached
    // by scrolling the client.
    ResizeWindow(outerWidth, outerHeight, false);
    // Records the size actually obtained, so EvExitSizeMove can tell a real resize from the end of
    // a plain move.
    const owl::TRect outer = GetWindowRect();
    LastWindowSize = owl::TSize(outer.Width(), outer.Height());
    CreateImageBuffers(true);
    ClearDisplay();
    // Port is null only before SetupWindow has made it; the plot then receives the replacement
    // port.
    if (Port) {
        Port = CreateSizedPort(Port->getName(), width, height, ImageDC.get(), Port, true);
        if (WindowPlot) WindowPlot->port(Port);
    }
    if (Annotations && ImageDC) FitAnnotationsToText(*Annotations, *ImageDC);
}

// Rounds the plot's float sizes to whole pixels; throws PlotWindowError without a plot.
void TPlotMDIChild::ResizeToPlot() {
    const kxCore::PlotSize& size = GetPlotParams().getPlotSize();
    SetPlotSize(ornShared::FloatToInt_Global(size.xSize()),
                ornShared::FloatToInt_Global(size.ySize()));
}

// Reports before throwing; nothing in this file catches the exception.
kxCore::PlotParams& TPlotMDIChild::GetPlotParams() {
    if (!WindowPlot) {
        Notify("Plot error",
               "An error occured retrieving plot parameters.\n  Please submit a bug report.");
        throw PlotWindowError("the plot window has no plot");
    }
    return WindowPlot->plotParams();
}

// Leaves params untouched and returns false unless the plot's state has Contours_Drawn and it
// holds contour parameters.
bool TPlotMDIChild::GetContourParams(kxCore::ContourParams& params) {
    if (!WindowPlot || !WindowPlot->plotState().has(kxCore::PlotState::Contours_Drawn))
        return false;
    std::shared_ptr<const kxCore::ContourParams> contours = WindowPlot->contourParams();
    if (!contours) return false;
    params = *contours;
    return true;
}

// Requires a plot and a port of the window's kind. The printer branch saves and restores the
// context's state around the pass.
void TPlotMDIChild::Paint(owl::TDC& dc, bool erase, owl::TRect& rect) {
    auto* port = dynamic_cast<ornGraphics::WinPort*>(Port.get());
    if (!WindowPlot || !port) {
        Notify("Plot rendering error",
               "An error occured while rendering plot.\n  Please save, exit and submit a bug "
               "report.");
        return;
    }
    if (dynamic_cast<owl::TPrintDC*>(&dc) && !rect.IsEmpty()) {
        // A print pass draws the plot afresh on the printer.
        const int saved = dc.SaveDC();
        {
            // The inner scope ends the switch before the annotations are drawn, so the port points
            // back at its previous context afterwards.
            PortDCSwitch onPrinter(*port, &dc);
            WindowPlot->generatePlot();
        }
        DrawAnnotations(dc, false);
        dc.RestoreDC(saved);
    } else {
        SetBkgndColor(toColor(WindowPlot->plotParams().getPlotColors().getPlotBackgroundColor()));
        if (ImageDC && ImageBitmap) {
            const owl::TRect client = GetClientRect();
            // Copies the client-sized part of the image from its top-left corner.
            dc.BitBlt(0, 0, client.Width(), client.Height(), *ImageDC, 0, 0);
        }
        DrawAnnotations(dc, false);
    }
    // The base Paint runs after the plot and annotations.
    TGenericMDIChild::Paint(dc, erase, rect);
}

// A dragged annotation follows the mouse in the overlay instead.
void TPlotMDIChild::DrawAnnotations(owl::TDC& dc, bool outline) {
    // While a drag is under way, the current annotation is excluded.
    if (!Annotations) return;
    DrawVisibleAnnotations(*Annotations, dc, outline,
                           DraggingAnnotation ? Annotations->current().get() : nullptr);
}

// The plot follows when the user ends sizing, not at every intermediate size.
void TPlotMDIChild::EvSize(owl::uint sizeType, const owl::TSize& size) {
    // Only forwards; the plot is fitted in EvExitSizeMove.
    TGenericMDIChild::EvSize(sizeType, size);
}

void TPlotMDIChild::EvExitSizeMove() {
    const owl::TRect outer = GetWindowRect();
    // An unchanged size, as after a plain move, does nothing.
    if (outer.Width() == LastWindowSize.cx && outer.Height() == LastWindowSize.cy) return;
    const int width = outer.Width() - Frame_Extra_X -
                      static_cast<int>(kxPlotDefaults::Default_Plot_Window_Delta_X) -
                      LegendAllowance(Legend_Allowance_Sized);
    const int height = outer.Height() -
                       static_cast<int>(kxPlotDefaults::Default_Plot_Window_Delta_Y) -
                       Frame_Extra_Y - ContourLabelsAllowance();
    // The plot becomes a square of the larger side: with deltas of 0, no legend and no labels, a
    // 511x425 outer window gives 500 and 400, so side 500.
    const float side = static_cast<float>(std::max(width, height));
    kxCore::PlotSize size = GetPlotParams().getPlotSize();
    const float offset = static_cast<float>(kxPlotDefaults::Plot_Frame_Offset);
    size.init(side, side, offset, offset, kxCore::PlotSize::Point(0, 0));
    // Without a good document id there is no history to run the command on.
    if (!GetDocumentId().good()) return;
    if (!RunCommand(std::make_shared<ResizePlotCommand>(this, size))) {
        Notify("Plot size", "An error occurred executing command.");
        return;
    }
    // Read again after the command, so the next comparison is against the window as it now stands;
    // Changed marks the plot as unsaved.
    const owl::TRect now = GetWindowRect();
    LastWindowSize = owl::TSize(now.Width(), now.Height());
    Changed = true;
}

// The Edit menu then names the command.
bool TPlotMDIChild::RunCommand(const std::shared_ptr<tlCommand::Command>& command) {
    // The undo menu is updated whether the command succeeded or not.
    const bool done = tlCommand::CommandManager::instance().doCommand(GetDocumentId(), command);
    Client.UpdateUndoMenu();
    return done;
}

void TPlotMDIChild::Refresh() {
    Invalidate(true);
}

void TPlotMDIChild::CmRefresh() {
    // Unlike Refresh, refuses while a freehand selection is in progress.
    if (FreehandActive) {
        Notify("Refresh plot error", "Please cancel data selection before refreshing.");
        return;
    }
    Invalidate(true);
}

// These three commands are passed on to the client window.
void TPlotMDIChild::CmContourPlot() {
    SendCommandToClient(CM_CONTOUR);
}

void TPlotMDIChild::CmPlotOptions() {
    SendCommandToClient(CM_PLOTOPTIONS);
}

void TPlotMDIChild::CmPlotSize() {
    SendCommandToClient(CM_PLOTSIZE);
}

owl::TRect TPlotMDIChild::PrintedArea() {
    const kxCore::PlotSize& size = GetPlotParams().getPlotSize();
    // Example: offset 20 and size 300 give 20..320; drawn bounds reaching 410 widen it to 20..410,
    // and the margin makes it 14..416.
    owl::TRect area(ornShared::FloatToInt_Global(size.xOffset()),
                    ornShared::FloatToInt_Global(size.yOffset()),
                    ornShared::FloatToInt_Global(size.xOffset() + size.xSize()),
                    ornShared::FloatToInt_Global(size.yOffset() + size.ySize()));
    if (const std::unique_ptr<owl::TBitmap> picture = MakePicture()) {
        const owl::TRect drawn = picture->GetDrawnBounds(
            toColor(WindowPlot->plotParams().getPlotColors().getPlotBackgroundColor()));
        if (!drawn.IsEmpty())
            area =
                owl::TRect(std::min(area.left, drawn.left), std::min(area.top, drawn.top),
                           std::max(area.right, drawn.right), std::max(area.bottom, drawn.bottom));
    }
    // Room for lines and text that come out a little larger on paper.
    return owl::TRect(area.left - Printed_Margin, area.top - Printed_Margin,
                      area.right + Printed_Margin, area.bottom + Printed_Margin);
}

// The area mapped onto the page's device rectangle by one scale, centred.
void TPlotMDIChild::PaintPage(owl::TDC& dc, int, owl::TRect& rect) {
    if (!WindowPlot || rect.IsEmpty()) {
        Paint(dc, false, rect);
        return;
    }
    owl::TRect area = PrintedArea();
    owl::TRect page = rect;
    dc.LPtoDP(page);
    // Example: a 402x402 area on a 4800x6000 device page gives scale min(11.94, 14.93) = 11.94,
    // scaled 4800x4800, and a viewport top of 600 that centres it vertically.
    const double scale = std::min(static_cast<double>(page.Width()) / area.Width(),
                                  static_cast<double>(page.Height()) / area.Height());
    // At least one device unit each way, so the viewport extent is never zero.
    const owl::TSize scaled(std::max(1, static_cast<int>(std::lround(area.Width() * scale))),
                            std::max(1, static_cast<int>(std::lround(area.Height() * scale))));
    const int saved = dc.SaveDC();
    dc.SetMapMode(owl::MM_ANISOTROPIC);
    dc.SetWindowOrg(area.TopLeft());
    dc.SetWindowExt(area.Size());
    dc.SetViewportOrg(owl::TPoint(page.left + (page.Width() - scaled.cx) / 2,
                                  page.top + (page.Height() - scaled.cy) / 2));
    dc.SetViewportExt(scaled);
    // The area is passed as the rectangle, so a print context takes Paint's printer branch.
    Paint(dc, false, area);
    dc.RestoreDC(saved);
}

// The plot fills the page; without a printer there is nothing to print on.
bool TPlotMDIChild::Print(owl::TPrinter* printer) {
    // Banding is on; returns true after PrintAndReport and false only without a printer.
    if (!printer) return false;
    PlotPrintout printout("Plot print", this, printer);
    printout.SetBanding(true);
    PrintAndReport(*printer, this, printout);
    return true;
}

bool TPlotMDIChild::QuerySave() {
    const int answer = kxCore::ErrorManager::instance().query(
        "Plot image has changed", "Do you want to save the plot?\n\"" + GetTitle() + "\"", "YesNo");
    // Cancel keeps the window open; any answer but Yes lets it close unsaved.
    if (answer == owl::IDCANCEL) return false;
    if (answer != owl::IDYES) return true;
    SendCommandToClient(CM_SAVEAS);
    // A save that failed or was cancelled leaves the plot unsaved: the window
    // stays open rather than losing it.
    return !Changed;
}

bool TPlotMDIChild::CanClose() {
    TModalBracket bracket(Client);
    // Asks only when the plot has changed and the display parameters want a query on close; the
    // client is told CM_CHILDCLOSING before the base class decides.
    if (Changed && DisplayParams && DisplayParams->getQueryOnClose() && !QuerySave()) return false;
    SendCommandToClient(CM_CHILDCLOSING);
    return TGenericMDIChild::CanClose();
}

std::string TPlotMDIChild::GetTitle() {
    // Empty without a plot; SetTitle still sets the caption then.
    return WindowPlot ? WindowPlot->name() : std::string();
}

void TPlotMDIChild::SetTitle(const std::string& title) {
    if (WindowPlot) WindowPlot->name(title);
    SetWindowCaption(title);
}

void TPlotMDIChild::SetWindowCaption(const std::string& name) {
    SetCaption(name + " (Plot)");
}

kxCore::DatasetContains TPlotMDIChild::GetAvailableDataTypes() {
    return WindowPlot ? WindowPlot->dataTypesInUse() : kxCore::DatasetContains();
}

std::vector<kxCore::DatasetId> TPlotMDIChild::GetDatasetsInUse() {
    std::vector<kxCore::DatasetId> datasets;
    if (WindowPlot) WindowPlot->datasetsInUse(datasets);
    return datasets;
}

bool TPlotMDIChild::UsesDataset(const kxCore::DatasetId& id) {
    // A bad id is answered false without asking the plot.
    if (id == kxCore::DatasetId::badId() || !WindowPlot) return false;
    return WindowPlot->datasetInUse(id);
}

TWindowKind TPlotMDIChild::GetWindowKind() {
    // Falls back to Plot without a plot or when the plot type maps to None.
    if (!WindowPlot) return TWindowKind::Plot;
    const TWindowKind kind = WindowKindOfPlot(WindowPlot->plotType());
    return kind == TWindowKind::None ? TWindowKind::Plot : kind;
}
