/*
 * Carries a window's printout through the print job. GetDialogInfo measures the printer's info
 * context and asks the window for its page count, once for each paper size and resolution. HasPage
 * bounds the job by that count. PrintPage maps each page's context with the subclass's MapPage and
 * lets the window paint inside it. GenericPrintout fits the client rectangle to the page, keeping
 * its proportions, while DataPrintout, and TApxPrintout with scaling, make one logical unit a
 * screen pixel's size on paper.
 */
#include "Trevalinor/shell/WindowPrintout.h"

#include <algorithm>

#include "Trevalinor/shell/GenericMDIChild.h"
#include "tlCore/data/ErrorManager.h"

namespace {
// Where a window cannot say: the usual screen.
constexpr int Usual_Screen_Resolution = 96;
}  // namespace

WindowPrintout::WindowPrintout(const std::string& title, TGenericMDIChild* window,
                               owl::TPrinter* printer, bool scaleToPage)
    : owl::TPrintout(title),
      PrintedWindow(window),
      PrinterObject(printer),
      ScaleToPage(scaleToPage) {}

int WindowPrintout::ScreenResolution() const {
    int resolution = 0;
    if (PrintedWindow && PrintedWindow->IsWindow()) {
        owl::TClientDC screen(*PrintedWindow);
        resolution = screen.GetDeviceCaps(owl::LOGPIXELSY);
    }
    // With no live window, or a screen context that reports zero or less, the screen is taken as
    // 96 pixels per inch.
    return resolution > 0 ? resolution : Usual_Screen_Resolution;
}

// A page's worth of screen pixels: the window prints at the size it shows.
owl::TRect WindowPrintout::MapScreenPixels(owl::TDC& dc, const owl::TSize& pageSize) const {
    const int screen = ScreenResolution();
    // The printer's resolution is clamped to 1 so the divisions below cannot divide by zero.
    const int printerX = std::max(1, dc.GetDeviceCaps(owl::LOGPIXELSX));
    const int printerY = std::max(1, dc.GetDeviceCaps(owl::LOGPIXELSY));
    // Worked: a page 4800 dots wide at 600 dpi with a 96 dpi screen gives 4800*96/600 = 768
    // logical units, so 768 screen pixels span the 8 printed inches; max(1, ...) keeps both
    // extents non-zero for a tiny page.
    const owl::TSize logical(std::max(1, pageSize.cx * screen / printerX),
                             std::max(1, pageSize.cy * screen / printerY));
    // Anisotropic lets x and y scale separately when the printer's horizontal and vertical
    // resolutions differ.
    dc.SetMapMode(owl::MM_ANISOTROPIC);
    dc.SetWindowExt(logical);
    dc.SetViewportExt(pageSize);
    return owl::TRect(0, 0, logical.cx, logical.cy);
}

void WindowPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
    if (PrintedWindow && PrinterObject) {
        // The info context measures like the printer without starting a job, so pages can be
        // counted before printing.
        std::unique_ptr<owl::TDC> info = PrinterObject->CreateInfoDC();
        const owl::TSize paper(info->GetDeviceCaps(owl::HORZRES),
                               info->GetDeviceCaps(owl::VERTRES));
        const int resolution = info->GetDeviceCaps(owl::LOGPIXELSY);
        // Asked again after the dialog: the window counts (and complains) once per paper.
        if (!(paper == CountedPaper) || resolution != CountedResolution) {
            // MapPage sets up the info context just as PrintPage will set up the printer's, so the
            // count and the printed pages agree on the logical page.
            const owl::TRect page = MapPage(*info, paper);
            // A negative count is taken as no pages; with unchanged paper, Pages keeps its last
            // count.
            Pages = std::max(0, PrintedWindow->GetPageCount(*info, page));
            CountedPaper = paper;
            CountedResolution = resolution;
        }
    }
    minPage = 1;
    // The dialog offers at least page 1 even when the window counted none; HasPage then prints
    // nothing.
    maxPage = std::max(1, Pages);
    selFromPage = selToPage = 0;
}

bool WindowPrintout::HasPage(int page) {
    // Without a window or printer, GetDialogInfo never counts, so Pages keeps its initial 1.
    return page >= 1 && page <= Pages;
}

void WindowPrintout::PrintPage(int page, owl::TRect&, owl::uint) {
    owl::TDC* dc = GetDC();
    if (!dc || !PrintedWindow) return;
    // The saved state is restored after painting, so this page's mapping and clip do not carry
    // into the next page.
    const int saved = dc->SaveDC();
    owl::TRect logical = MapPage(*dc, GetPageSize());
    // Clipping to the logical page keeps the window's drawing inside what was mapped onto the
    // paper.
    dc->IntersectClipRect(logical);
    PrintedWindow->PaintPage(*dc, page, logical);
    dc->RestoreDC(saved);
}

GenericPrintout::GenericPrintout(const std::string& title, TGenericMDIChild* window,
                                 owl::TPrinter* printer)
    : WindowPrintout(title, window, printer, true) {}

// The client area fills the page as far as its proportions allow.
owl::TRect GenericPrintout::MapPage(owl::TDC& dc, const owl::TSize& pageSize) const {
    const owl::TRect client = PrintedWindow->GetClientRect();
    // With scaling off or an empty client area, the mapping is left as it is and the page is the
    // whole paper in its units.
    if (!ScaleToPage || client.Width() <= 0 || client.Height() <= 0)
        return owl::TRect(0, 0, pageSize.cx, pageSize.cy);
    // Isotropic takes the smaller of the two scales. Worked: a 400x300 client on a 4000x6000 page
    // scales by 10, so DPtoLP gives a logical page 400 wide and 600 tall.
    dc.SetMapMode(owl::MM_ISOTROPIC);
    dc.SetWindowExt(owl::TSize(client.Width(), client.Height()));
    dc.SetViewportExt(pageSize);
    owl::TRect page(0, 0, pageSize.cx, pageSize.cy);
    dc.DPtoLP(page);
    return page;
}

TApxPrintout::TApxPrintout(owl::TPrinter* printer, const std::string& title,
                           TGenericMDIChild* window, bool scale)
    : WindowPrintout(title, window, printer, scale) {}

owl::TRect DataPrintout::MapPage(owl::TDC& dc, const owl::TSize& pageSize) const {
    return MapScreenPixels(dc, pageSize);
}

owl::TRect TApxPrintout::MapPage(owl::TDC& dc, const owl::TSize& pageSize) const {
    if (!ScaleToPage) return owl::TRect(0, 0, pageSize.cx, pageSize.cy);
    return MapScreenPixels(dc, pageSize);
}

bool PrintAndReport(owl::TPrinter& printer, owl::TWindow* parent, owl::TPrintout& printout) {
    if (printer.Print(parent, printout, true)) return true;
    // A false result with no printer error is taken as a cancelled dialog and is not reported.
    if (printer.GetError() != 0)
        kxCore::ErrorManager::instance().notify("Print error", "An error occurred while printing.",
                                                "Ok");
    return false;
}
