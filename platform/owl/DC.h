#pragma once

// Device contexts on QPainter: TMemoryDC draws on a bitmap (the plot's
// off-screen image), TClientDC over a window's shown image (rubber bands with
// R2_NOT: drawing twice erases), TPrintDC on the printer. Coordinates follow
// the device-context rules: a rectangle's right and bottom edges are outside
// it, LineTo leaves out its end point, text is placed by its top-left corner,
// and drawing is aliased. Selected pens, brushes and fonts stay selected until
// RestoreObjects puts back the ones the context started with.

#include <memory>
#include <string>
#include <vector>

#include "platform/owl/Gdi.h"
#include "platform/owl/Geometry.h"

class QPainter;
class QPaintDevice;

namespace owl {

class TWindow;
namespace detail {
struct TDCData;
}

constexpr int WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, BLACK_BRUSH = 4, NULL_BRUSH = 5,
              HOLLOW_BRUSH = 5, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8;
constexpr int TRANSPARENT = 1, OPAQUE = 2;
constexpr int R2_NOT = 6, R2_COPYPEN = 13;
constexpr int MM_TEXT = 1, MM_ISOTROPIC = 7, MM_ANISOTROPIC = 8;
constexpr uint32 SRCCOPY = 0x00CC0020;
constexpr int HORZRES = 8, VERTRES = 10, LOGPIXELSX = 88, LOGPIXELSY = 90;

struct TTextMetric {
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
};

class TDC {
public:
    virtual ~TDC();
    TDC(const TDC&) = delete;
    TDC& operator=(const TDC&) = delete;

    void SelectObject(const TPen& pen);
    void SelectObject(const TBrush& brush);
    void SelectObject(const TFont& font);
    void SelectStockObject(int index);
    void RestoreObjects();
    void RestorePen();
    void RestoreBrush();
    void RestoreFont();
    int SaveDC();
    bool RestoreDC(int savedIndex = -1);

    bool MoveTo(int x, int y);
    bool MoveTo(const TPoint& p) { return MoveTo(p.x, p.y); }
    bool LineTo(int x, int y);
    bool LineTo(const TPoint& p) { return LineTo(p.x, p.y); }
    bool Rectangle(int left, int top, int right, int bottom);
    bool Rectangle(const TRect& r) { return Rectangle(r.left, r.top, r.right, r.bottom); }
    bool Ellipse(int left, int top, int right, int bottom);
    bool Ellipse(const TRect& r) { return Ellipse(r.left, r.top, r.right, r.bottom); }
    // Counter-clockwise from the start radial to the end radial.
    bool Arc(const TRect& box, const TPoint& start, const TPoint& end);
    bool Pie(const TRect& box, const TPoint& start, const TPoint& end);
    bool Polyline(const std::vector<TPoint>& points);
    bool Polygon(const std::vector<TPoint>& points);
    bool FillRect(const TRect& r, const TBrush& brush);

    // Between BeginPath and EndPath, MoveTo and LineTo build a path.
    bool BeginPath();
    bool EndPath();
    bool StrokePath();
    bool FillPath();
    bool StrokeAndFillPath();

    int SetBkMode(int mode);
    TColor SetBkColor(const TColor& color);
    TColor SetTextColor(const TColor& color);
    int SetROP2(int mode);
    bool TextOut(int x, int y, const std::string& text);
    // Text with tabs: each tab moves on to the first tab stop (positions in
    // logical units, ascending) beyond the text before it; past the last
    // stop, or with none, the stops lie every 8 average character widths
    // from x.
    bool TabbedTextOut(int x, int y, const std::string& text,
                       const std::vector<int>& tabStops = {});
    TSize GetTextExtent(const std::string& text) const;
    bool GetTextMetrics(TTextMetric& metrics) const;

    // Copies the source context's image (a memory or client context).
    bool BitBlt(int x, int y, int width, int height, const TDC& source, int srcX, int srcY,
                uint32 rop = SRCCOPY);
    int GetDeviceCaps(int index) const;
    // The colour of a device pixel; only for contexts on an image.
    TColor GetPixel(int x, int y) const;

    int SetMapMode(int mode);
    int GetMapMode() const;
    TSize SetWindowExt(const TSize& extent);
    TSize SetViewportExt(const TSize& extent);
    TSize GetWindowExt() const;
    TSize GetViewportExt() const;
    TPoint SetWindowOrg(const TPoint& origin);
    TPoint SetViewportOrg(const TPoint& origin);
    bool DPtoLP(TPoint* points, int count = 1) const;
    bool LPtoDP(TPoint* points, int count = 1) const;
    bool DPtoLP(TRect& r) const;
    bool LPtoDP(TRect& r) const;
    bool IntersectClipRect(const TRect& r);

    // The painter underneath (for the facade's own drawing).
    QPainter* GetPainter() const;

    // Threads that share the drawing of wide solid lines on images (a plot's
    // great circles): 1 is the drawing thread alone; more hand the work out
    // to helpers, with the pixels the same. Two where the machine has two
    // cores or more.
    static void SetDrawingThreads(int threads);
    static int GetDrawingThreads();

protected:
    TDC();
    // Starts drawing on device; the painter is owned when made here.
    void BeginOn(QPaintDevice* device);
    void BeginOn(QPainter& painter);
    // Measures on device (fonts, resolution, size) and draws nothing.
    void MeasureOn(QPaintDevice* device);
    void End();
    std::unique_ptr<detail::TDCData> D;
};

// A context that draws on a selected bitmap.
class TMemoryDC : public TDC {
public:
    TMemoryDC();
    explicit TMemoryDC(const TDC& compatible);
    ~TMemoryDC() override;
    using TDC::SelectObject;
    // Draws on bitmap from now on; the bitmap must outlive the selection.
    void SelectObject(TBitmap& bitmap);
    TBitmap* GetBitmap() const { return Selected; }
    // Stops drawing on the selected bitmap (done when the bitmap goes).
    void ReleaseBitmap();

private:
    TBitmap* Selected = nullptr;
};

// Draws over a window's shown image, outside its paint.
class TClientDC : public TDC {
public:
    explicit TClientDC(TWindow& window);
    ~TClientDC() override;

private:
    TWindow& Window;
};

// Draws on the printer while a printout prints a page.
class TPrintDC : public TDC {
public:
    explicit TPrintDC(QPainter& painter);
    ~TPrintDC() override;
};

}  // namespace owl
