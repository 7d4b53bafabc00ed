/*
 * Implements device-context drawing on top of QPainter. TDC keeps its drawing state (pen, brush,
 * font, mapping, clip, raster mode, current point) in TDCData::S, and applies it to the painter
 * only when a drawing call runs Prepare. The mapping mode becomes a QTransform built from the
 * window and viewport origins and extents. Clip regions are stored in device coordinates and
 * mapped back through that transform. Wide solid paths and simple shapes on a plain 32-bit image
 * skip the painter and are written straight into its pixels, which is why Prepare, DrawShape,
 * GetPixel, GetPainter and End first flush any wide lines still pending. TMemoryDC, TClientDC and
 * TPrintDC differ in where the device and painter come from: a selected bitmap, a window's backing
 * image, or a borrowed printer painter.
 */
#include "platform/owl/DC.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "platform/owl/Gdi.h"
#include "platform/owl/VectorState.h"
#include "platform/owl/Window.h"
#include "platform/owl/detail/DCData.h"
#include "platform/owl/detail/Qt.h"
#include "platform/owl/detail/ShapeStamps.h"
#include "platform/owl/detail/WideLines.h"

namespace owl {

namespace detail {

// Maps logical to device coordinates. Scaling applies only in the isotropic and anisotropic modes,
// and a zero window extent gives scale 1 on that axis. Example: window extent (100,100) with
// viewport extent (200,-50) gives sx=2 and sy=-0.5 in anisotropic mode. Isotropic mode keeps the
// smaller magnitude and each axis's sign, giving 0.5 and -0.5.
QTransform TDCData::Transform() const {
    double sx = 1, sy = 1;
    if (S.MapMode == MM_ANISOTROPIC || S.MapMode == MM_ISOTROPIC) {
        sx = S.WindowExt.cx ? double(S.ViewportExt.cx) / S.WindowExt.cx : 1.0;
        sy = S.WindowExt.cy ? double(S.ViewportExt.cy) / S.WindowExt.cy : 1.0;
        if (S.MapMode == MM_ISOTROPIC) {
            double m = std::min(std::fabs(sx), std::fabs(sy));
            sx = sx < 0 ? -m : m;
            sy = sy < 0 ? -m : m;
        }
    }
    // The translation puts WindowOrg onto ViewportOrg. Example: WindowOrg x=10, ViewportOrg x=0
    // and sx=2 give dx=-20, so logical x 10 lands on device x 0.
    return QTransform(sx, 0, 0, sy, S.ViewportOrg.x - S.WindowOrg.x * sx,
                      S.ViewportOrg.y - S.WindowOrg.y * sy);
}

// Brings the painter in line with S for one drawing call and returns null when there is no active
// painter. Callers pick whether the selected pen and brush take part. Calls that set the painter
// themselves afterwards (TextOut's pen, BitBlt's composition mode) are undone by the next Prepare,
// because it compares and resets.
QPainter* TDCData::Prepare(bool withPen, bool withBrush) {
    // Lines gathered for direct writing go in before anything else is drawn.
    FlushWideLines();
    QPainter* p = Painter();
    if (!p || !p->isActive()) return nullptr;
    // Only what differs is set: each setting costs the painter more than a
    // small shape does (a plot draws tens of thousands of them).
    if (p->testRenderHint(QPainter::Antialiasing)) p->setRenderHint(QPainter::Antialiasing, false);
    const QTransform transform = Transform();
    if (p->worldTransform() != transform) p->setWorldTransform(transform);
    const QPen& pen = withPen ? S.Pen : NoPen;
    if (p->pen() != pen) p->setPen(pen);
    const QBrush& brush = withBrush ? S.Brush : NoBrush;
    if (p->brush() != brush) p->setBrush(brush);
    const auto mode =
        S.Rop == R2_NOT ? QPainter::RasterOp_NotDestination : QPainter::CompositionMode_SourceOver;
    if (p->compositionMode() != mode) p->setCompositionMode(mode);
    // S.Clip is in device coordinates while the painter clips in logical ones, so the region goes
    // through the inverse transform. The clip is re-sent only if the painter, the region or the
    // transform changed since it was last applied.
    if (S.ClipSet) {
        if (ClipPainter != p || !p->hasClipping() || AppliedClip != S.Clip ||
            AppliedClipTransform != transform) {
            p->setClipRegion(transform.inverted().map(S.Clip));
            ClipPainter = p;
            AppliedClip = S.Clip;
            AppliedClipTransform = transform;
        }
    } else if (p->hasClipping()) {
        p->setClipping(false);
        ClipPainter = nullptr;
    }
    return p;
}

// Each vertex flagged Starts opens a new subpath, and every other vertex draws a line to it.
QPainterPath TDCData::PainterPath() const {
    QPainterPath path;
    for (const TPathVertex& v : Path) {
        if (v.Starts)
            path.moveTo(v.At);
        else
            path.lineTo(v.At);
    }
    return path;
}

// Returns the device's image only when writing its pixels directly gives what the painter would.
// That needs a raster engine on this QImage, no view transform, full opacity, and an identity
// mapping (MM_TEXT with equal origins makes Transform the identity). It also needs no clip, no
// inversion, and a 32-bit RGB or premultiplied ARGB format.
QImage* TDCData::PlainImage() const {
    QPainter* p = Painter();
    if (!p || !p->isActive() || !Device || Device->devType() != QInternal::Image ||
        p->device() != Device || p->paintEngine()->type() != QPaintEngine::Raster ||
        p->viewTransformEnabled() || p->opacity() != 1.0)
        return nullptr;
    // What Prepare would set: no transform (the origins agree), no clip, no
    // raster operation.
    if (S.MapMode != MM_TEXT || S.ViewportOrg != S.WindowOrg || S.ClipSet || S.Rop == R2_NOT)
        return nullptr;
    auto* image = static_cast<QImage*>(Device);
    if (image->format() != QImage::Format_RGB32 &&
        image->format() != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    return image;
}

// Tries to stroke the recorded path by writing to the image's pixels and returns false to leave it
// to the painter. The path is not cleared here; StrokePath does that.
bool TDCData::StrokeWidePathDirectly() {
    const QPen& pen = S.Pen;
    if (Path.empty()) return false;
    // The pen is judged once for all the paths drawn with it.
    if (!(pen == Wide.Pen)) {
        Wide.Pen = pen;
        Wide.Solid = pen.style() == Qt::SolidLine && !pen.isCosmetic() && pen.widthF() > 1 &&
                     pen.capStyle() == Qt::SquareCap && pen.brush().style() == Qt::SolidPattern &&
                     pen.color().alpha() == 255;
        Wide.Pixel = pen.color().rgba();
        Wide.Width = pen.widthF();
    }
    if (!Wide.Solid) return false;
    QImage* image = PlainImage();
    if (!image) return false;
    // The bounding box of all vertices, with the pen width, decides through WideLinesFitIn whether
    // direct drawing may go ahead at all.
    int left = Path.front().At.x(), right = left, top = Path.front().At.y(), bottom = top;
    for (const TPathVertex& v : Path) {
        left = std::min(left, v.At.x());
        right = std::max(right, v.At.x());
        top = std::min(top, v.At.y());
        bottom = std::max(bottom, v.At.y());
    }
    if (!WideLinesFitIn(*image, QRect(QPoint(left, top), QPoint(right, bottom)), Wide.Width))
        return false;
    // Each run of LineTo after a MoveTo, without the lines a painter path
    // drops (to where it already is).
    std::vector<QPoint>& points = Points;
    // Example: vertices M(0,0) L(5,0) L(5,0) M(1,1) L(2,2) give the polylines (0,0)-(5,0) and
    // (1,1)-(2,2). The repeated (5,0) is dropped. Points is reused between calls to avoid
    // allocating.
    for (std::size_t i = 0; i < Path.size();) {
        points.clear();
        points.push_back(Path[i].At);
        for (++i; i < Path.size() && !Path[i].Starts; ++i) {
            if (Path[i].At != points.back()) points.push_back(Path[i].At);
        }
        DrawWidePolyline(*image, points.data(), int(points.size()), Wide.Width, Wide.Pixel);
    }
    return true;
}

// Draws a filled and outlined rectangle or ellipse, stamped into a plain image when DrawStamped
// accepts the pen, brush and shape. Otherwise it goes through the painter with both pen and brush.
bool TDCData::DrawShape(TStampShape shape, const QRectF& rect) {
    FlushWideLines();
    if (QImage* image = PlainImage(); image && DrawStamped(*image, S.Pen, S.Brush, shape, rect))
        return true;
    QPainter* p = Prepare();
    if (!p) return false;
    if (shape == TStampShape::Rectangle)
        p->drawRect(rect);
    else
        p->drawEllipse(rect);
    return true;
}

namespace {

// Turns a pen description into a QPen. A width of 1 or less becomes a one-device-pixel cosmetic
// pen whatever the mapping. Wider pens scale with the transform and get square caps and miter
// joins. PS_NULL gives no pen, and any style other than dash, dot or dash-dot is drawn solid.
QPen MakePen(const TPen& pen) {
    if (pen.Style == PS_NULL) return QPen(Qt::NoPen);
    QPen p(ToQ(pen.Color));
    if (pen.Width <= 1) {
        p.setWidth(1);
        p.setCosmetic(true);
    } else {
        p.setWidth(pen.Width);
        // Square ends keep wide lines on the painter's fast line drawing.
        p.setCapStyle(Qt::SquareCap);
        p.setJoinStyle(Qt::MiterJoin);
    }
    switch (pen.Style) {
        case PS_DASH:
            p.setStyle(Qt::DashLine);
            break;
        case PS_DOT:
            p.setStyle(Qt::DotLine);
            break;
        case PS_DASHDOT:
            p.setStyle(Qt::DashDotLine);
            break;
        default:
            p.setStyle(Qt::SolidLine);
            break;
    }
    return p;
}

// A hollow brush fills nothing; any other brush fills solid in its colour.
QBrush MakeBrush(const TBrush& brush) {
    return brush.IsHollow ? QBrush(Qt::NoBrush) : QBrush(ToQ(brush.Color));
}

// An empty face name falls back to the application font's family. Height 0 means 12 pixels, and a
// negative height counts by its magnitude. Weight 0 means 400, and any weight is clamped to 100
// through 900 before the cast.
QFont MakeFont(const TLogFont& lf) {
    QFont f(lf.FaceName.empty() ? QApplication::font().family() : ToQ(lf.FaceName));
    f.setPixelSize(lf.Height == 0 ? 12 : std::abs(lf.Height));
    f.setWeight(static_cast<QFont::Weight>(std::clamp(lf.Weight == 0 ? 400 : lf.Weight, 100, 900)));
    f.setItalic(lf.Italic);
    f.setUnderline(lf.Underline);
    f.setStrikeOut(lf.StrikeOut);
    return f;
}

// The rectangle a device-context rectangle outlines: right and bottom outside.
QRectF Outline(int l, int t, int r, int b) {
    // Example: (0,0,10,10) gives a 9 by 9 QRectF. The aliased one-pixel outline then covers
    // columns 0 through 9, and column 10 stays outside, as the device-context rule wants.
    return QRectF(l, t, r - l - 1, b - t - 1);
}

// The angle Qt's arcs take for a radial through p of the ellipse in box.
double ArcAngle(const QRectF& box, const TPoint& p) {
    // dy is flipped because Qt's arc angles count counter-clockwise with y up. The radial angle θ
    // then becomes the ellipse's parameter angle t, which satisfies tan t = (a/b)·tan θ. Example:
    // a=10 and b=5 with a 45° radial give 63.4°. A box with no width or height gives 0.
    QPointF c = box.center();
    double dx = p.x - c.x(), dy = c.y() - p.y;
    double a = box.width() / 2, b = box.height() / 2;
    if (a <= 0 || b <= 0) return 0;
    double radial = std::atan2(dy, dx);
    return std::atan2(std::sin(radial) / b, std::cos(radial) / a) * 180.0 / M_PI;
}

// The counter-clockwise sweep from start to end, in (0, 360]. Example: start 350 and end 10 give
// fmod(-340) = -340, plus 360 = 20. Equal angles give 360, a full ellipse.
double Span(double start, double end) {
    double s = std::fmod(end - start, 360.0);
    if (s <= 0) s += 360.0;
    return s;
}

}  // namespace

// The screen pixel a printed pen's width counts in.
constexpr double Screen_Pixels_Per_Inch = 96.0;

// Resets the drawing state for a new device. OnPrinter must be set before DeviceFont, and PenPixel
// before the unqualified MakePen, which resolves to the member TDCData::MakePen and so scales the
// initial pen for printers. Example: at 600 dots per inch PenPixel is 6.25; off a printer it is 0,
// so pens stay as made.
void TDCData::UseDevice(QPaintDevice* device) {
    Device = device;
    OnPrinter = device && device->devType() == QInternal::Printer;
    PenPixel = OnPrinter ? device->logicalDpiX() / Screen_Pixels_Per_Inch : 0;
    Initial = TDCState();
    Initial.Pen = MakePen(TPen(TColor::Black));
    Initial.Brush = QBrush(Qt::white);
    Initial.Font = DeviceFont(QApplication::font());
    S = Initial;
}

// Qt's font cache tells fonts apart by pixel size, not by device: a
// printer's 12-pixel font, 0.72 points at 1200 dots per inch, would share
// its engine with the screen's 12-pixel fonts and leave that point size on
// it, and styles that draw in the point size of a font's engine (a combo
// box's list) would then draw the screen's text unreadably small. Unhinted
// text, which suits paper anyway, is a font of its own to that cache.
QFont TDCData::DeviceFont(QFont font) const {
    if (OnPrinter) font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// On a printer a pen's width is a number of screen pixels, each 1/96 inch,
// never the device's thinnest line: so lines keep their screen thickness
// however the page is mapped.
QPen TDCData::MakePen(const TPen& pen) const {
    // Cosmetic keeps the width in device pixels, so the mapping cannot scale it again. Example: at
    // 600 dpi a width-1 pen becomes 6.25 device pixels and a width-2 pen 12.5.
    QPen made = detail::MakePen(pen);
    if (PenPixel > 0 && made.style() != Qt::NoPen) {
        made.setCosmetic(true);
        made.setWidthF(std::max(1, pen.Width) * PenPixel);
    }
    return made;
}

}  // namespace detail

using detail::TDCData;

TDC::TDC() : D(std::make_unique<TDCData>()) {}
TDC::~TDC() {
    // Wide lines may still be queued for direct writing and are flushed before the context goes.
    detail::FlushWideLines();
}

// End comes first so that a previous owned painter is ended before a new one is made on device.
// The painter is constructed on the device, and UseDevice then resets the state to the initial
// pen, brush and font.
void TDC::BeginOn(QPaintDevice* device) {
    End();
    detail::EnsureApplication();
    D->Own = std::make_unique<QPainter>(device);
    D->UseDevice(device);
}

// The borrowed painter is only referenced. End drops the pointer without ending it, so the caller
// keeps it active.
void TDC::BeginOn(QPainter& painter) {
    End();
    detail::EnsureApplication();
    D->Borrowed = &painter;
    D->UseDevice(painter.device());
}

// No painter is set up here, so drawing calls find no active painter through Prepare and return
// false. Metrics and GetDeviceCaps still read the device.
void TDC::MeasureOn(QPaintDevice* device) {
    End();
    detail::EnsureApplication();
    D->UseDevice(device);
}

void TDC::End() {
    // Lines queued for the device must be written before its painter ends.
    detail::FlushWideLines();
    if (D->Own) D->Own->end();
    D->Own.reset();
    D->Borrowed = nullptr;
    D->Device = nullptr;
}

void TDC::SetDrawingThreads(int threads) {
    detail::SetWideLineThreads(threads);
}

int TDC::GetDrawingThreads() {
    return detail::WideLineThreads();
}

// Flushing first puts any queued wide lines under whatever the caller draws next.
QPainter* TDC::GetPainter() const {
    detail::FlushWideLines();
    return D->Painter();
}

// A plot selects the same few pens and brushes for every shape: the last
// one made is kept, so that selecting it again allocates nothing.
void TDC::SelectObject(const TPen& pen) {
    // The cache compares colour, width and style, the only fields MakePen reads. A printer
    // context's cached pen already carries the PenPixel scaling.
    detail::TMadeObjects& made = D->Made;
    if (!made.HasPen || made.Pen.Color != pen.Color || made.Pen.Width != pen.Width ||
        made.Pen.Style != pen.Style) {
        made.Pen = pen;
        made.QtPen = D->MakePen(pen);
        made.HasPen = true;
    }
    // Only a different pen is copied in: a copy costs two atomic counts.
    if (!(D->S.Pen == made.QtPen)) D->S.Pen = made.QtPen;
}
// Same caching as pens, keyed by colour and hollowness.
void TDC::SelectObject(const TBrush& brush) {
    detail::TMadeObjects& made = D->Made;
    if (!made.HasBrush || made.Brush.Color != brush.Color ||
        made.Brush.IsHollow != brush.IsHollow) {
        made.Brush = brush;
        made.QtBrush = detail::MakeBrush(brush);
        made.HasBrush = true;
    }
    if (!(D->S.Brush == made.QtBrush)) D->S.Brush = made.QtBrush;
}
void TDC::SelectObject(const TFont& font) {
    D->S.Font = D->DeviceFont(detail::MakeFont(font.GetObject()));
}

// Stock brushes and pens replace the selection directly. Index values not listed, such as 3,
// change nothing. HOLLOW_BRUSH shares NULL_BRUSH's value and takes that case.
void TDC::SelectStockObject(int index) {
    switch (index) {
        case WHITE_BRUSH:
            D->S.Brush = QBrush(Qt::white);
            break;
        case LTGRAY_BRUSH:
            D->S.Brush = QBrush(QColor(192, 192, 192));
            break;
        case GRAY_BRUSH:
            D->S.Brush = QBrush(QColor(128, 128, 128));
            break;
        case BLACK_BRUSH:
            D->S.Brush = QBrush(Qt::black);
            break;
        case NULL_BRUSH:
            if (!(D->S.Brush == D->NoBrush)) D->S.Brush = D->NoBrush;
            break;
        case WHITE_PEN:
            D->S.Pen = D->MakePen(TPen(TColor::White));
            break;
        case BLACK_PEN:
            D->S.Pen = D->MakePen(TPen(TColor::Black));
            break;
        case NULL_PEN:
            D->S.Pen = QPen(Qt::NoPen);
            break;
        default:
            break;
    }
}

void TDC::RestoreObjects() {
    RestorePen();
    RestoreBrush();
    RestoreFont();
}
void TDC::RestorePen() {
    if (!(D->S.Pen == D->Initial.Pen)) D->S.Pen = D->Initial.Pen;
}
void TDC::RestoreBrush() {
    if (!(D->S.Brush == D->Initial.Brush)) D->S.Brush = D->Initial.Brush;
}
void TDC::RestoreFont() {
    if (!(D->S.Font == D->Initial.Font)) D->S.Font = D->Initial.Font;
}

int TDC::SaveDC() {
    D->Saved.push_back(D->S);
    return static_cast<int>(D->Saved.size());
}

// A negative index restores the latest save and pops it. A positive n restores the n-th save
// (SaveDC returns 1 for the first) and drops it and every later one. Example: after three saves,
// RestoreDC(2) loads Saved[1] and leaves one entry. Index 0 wraps to a huge size_t and returns
// false.
bool TDC::RestoreDC(int savedIndex) {
    if (D->Saved.empty()) return false;
    std::size_t keep = savedIndex < 0 ? D->Saved.size() - 1 : std::size_t(savedIndex - 1);
    if (keep >= D->Saved.size()) return false;
    D->S = D->Saved[keep];
    D->Saved.resize(keep);
    return true;
}

// The current point is kept even outside a path, so a later LineTo starts from it.
bool TDC::MoveTo(int x, int y) {
    D->S.Current = QPoint(x, y);
    if (D->InPath) D->Path.push_back({QPoint(x, y), true});
    return true;
}

// Inside a path, LineTo records a vertex. If the path is still empty, the current point is added
// first as a starting vertex, so LineTo without MoveTo starts from it.
bool TDC::LineTo(int x, int y) {
    QPoint from = D->S.Current;
    D->S.Current = QPoint(x, y);
    if (D->InPath) {
        if (D->Path.empty()) D->Path.push_back({from, true});
        D->Path.push_back({QPoint(x, y), false});
        return true;
    }
    const VectorStateGuard cleared;
    QPainter* p = D->Prepare(true, false);
    if (!p) return false;
    QLineF line(from, QPointF(x, y));
    // steps is the longer axis distance, and a line shorter than one pixel draws nothing.
    double steps = std::max(std::fabs(line.dx()), std::fabs(line.dy()));
    if (steps < 1) return true;
    // Example: from (0,0) to (10,4), steps=10, so the end moves back by (1, 0.4) to (9, 3.6) and
    // pixel (10,4) stays undrawn. Under a scaling map mode or with a wide pen, the full line is
    // drawn.
    if (D->S.MapMode == MM_TEXT && D->S.Pen.isCosmetic()) {
        // The end point is left out.
        line.setP2(line.p2() - QPointF(line.dx() / steps, line.dy() / steps));
    }
    p->drawLine(line);
    return true;
}

bool TDC::Rectangle(int left, int top, int right, int bottom) {
    const VectorStateGuard cleared;
    return D->DrawShape(detail::TStampShape::Rectangle, detail::Outline(left, top, right, bottom));
}

bool TDC::Ellipse(int left, int top, int right, int bottom) {
    const VectorStateGuard cleared;
    return D->DrawShape(detail::TStampShape::Ellipse, detail::Outline(left, top, right, bottom));
}

// Drawn with the pen only, from the start radial's angle counter-clockwise to the end's, on the
// outlined box.
bool TDC::Arc(const TRect& box, const TPoint& start, const TPoint& end) {
    const VectorStateGuard cleared;
    QPainter* p = D->Prepare(true, false);
    if (!p) return false;
    QRectF r = detail::Outline(box.left, box.top, box.right, box.bottom);
    double a0 = detail::ArcAngle(r, start), a1 = detail::ArcAngle(r, end);
    QPainterPath path;
    path.arcMoveTo(r, a0);
    path.arcTo(r, a0, detail::Span(a0, a1));
    p->drawPath(path);
    return true;
}

// The path runs from the centre to the arc's start, around the arc, and closes back to the centre,
// so the wedge is filled with the brush and outlined with the pen.
bool TDC::Pie(const TRect& box, const TPoint& start, const TPoint& end) {
    const VectorStateGuard cleared;
    QPainter* p = D->Prepare();
    if (!p) return false;
    QRectF r = detail::Outline(box.left, box.top, box.right, box.bottom);
    double a0 = detail::ArcAngle(r, start), a1 = detail::ArcAngle(r, end);
    QPainterPath path;
    path.moveTo(r.center());
    path.arcTo(r, a0, detail::Span(a0, a1));
    path.closeSubpath();
    p->drawPath(path);
    return true;
}

bool TDC::Polyline(const std::vector<TPoint>& points) {
    const VectorStateGuard cleared;
    QPainter* p = D->Prepare(true, false);
    if (!p) return false;
    QPolygon poly;
    for (const auto& pt : points) poly << QPoint(pt.x, pt.y);
    p->drawPolyline(poly);
    return true;
}

bool TDC::Polygon(const std::vector<TPoint>& points) {
    const VectorStateGuard cleared;
    QPainter* p = D->Prepare();
    if (!p) return false;
    QPolygon poly;
    for (const auto& pt : points) poly << QPoint(pt.x, pt.y);
    p->drawPolygon(poly);
    return true;
}

// The given brush's colour is used directly, not the selected brush. A hollow brush draws nothing
// but still returns true. Prepare still applies the mapping, clip and raster mode.
bool TDC::FillRect(const TRect& r, const TBrush& brush) {
    const VectorStateGuard cleared;
    QPainter* p = D->Prepare(false, false);
    if (!p) return false;
    if (!brush.IsHollow)
        p->fillRect(QRect(r.left, r.top, r.Width(), r.Height()), detail::ToQ(brush.Color));
    return true;
}

// Clears any earlier path. The return reports whether a painter exists, but vertices are recorded
// either way.
bool TDC::BeginPath() {
    D->InPath = true;
    D->Path.clear();
    return D->Painter() != nullptr;
}

// Stops recording but keeps Path for the stroke or fill calls that follow.
bool TDC::EndPath() {
    D->InPath = false;
    return true;
}

namespace {
// Closes every subpath, so each fill joins its last point back to its MoveTo point.
QPainterPath Closed(const QPainterPath& path) {
    QPainterPath closed;
    for (const QPolygonF& poly : path.toSubpathPolygons()) {
        closed.addPolygon(poly);
        closed.closeSubpath();
    }
    return closed;
}
}  // namespace

// Empties the path after drawing it. If there is no painter, the path is kept and false is
// returned.
bool TDC::StrokePath() {
    const VectorStateGuard cleared;
    if (!D->Painter()) return false;
    // Solid polylines go to the painter's line drawing, many times faster
    // than stroking a general path (a plot strokes thousands of them); wide
    // ones on a plain image are written straight to its pixels. Not when
    // inverting or dashing: segments overlap at their joins and each would
    // start its own dash pattern.
    const bool straight = D->S.Rop != R2_NOT && D->S.Pen.style() == Qt::SolidLine;
    if (!straight || !D->StrokeWidePathDirectly()) {
        QPainter* p = D->Prepare(true, false);
        if (!p) return false;
        if (straight) {
            std::vector<QLineF>& lines = D->Lines;
            lines.clear();
            // Vertices flagged Starts open a new run, so the gap from the previous run's end to
            // them is not drawn.
            for (std::size_t i = 1; i < D->Path.size(); ++i) {
                // A painter path drops a line to where it already is.
                const QPoint from = D->Path[i - 1].At;
                const QPoint to = D->Path[i].At;
                if (!D->Path[i].Starts && to != from) lines.emplace_back(from, to);
            }
            p->drawLines(lines.data(), int(lines.size()));
        } else {
            p->drawPath(D->PainterPath());
        }
    }
    D->Path.clear();
    return true;
}

// Filled with the brush only; the closed subpaths form the area.
bool TDC::FillPath() {
    const VectorStateGuard cleared;
    QPainter* p = D->Prepare(false, true);
    if (!p) return false;
    p->drawPath(Closed(D->PainterPath()));
    D->Path.clear();
    return true;
}

bool TDC::StrokeAndFillPath() {
    const VectorStateGuard cleared;
    QPainter* p = D->Prepare();
    if (!p) return false;
    p->drawPath(Closed(D->PainterPath()));
    D->Path.clear();
    return true;
}

int TDC::SetBkMode(int mode) {
    int old = D->S.BkMode;
    D->S.BkMode = mode;
    return old;
}
TColor TDC::SetBkColor(const TColor& color) {
    TColor old = detail::FromQ(D->S.BkColor);
    D->S.BkColor = detail::ToQ(color);
    return old;
}
TColor TDC::SetTextColor(const TColor& color) {
    TColor old = detail::FromQ(D->S.TextColor);
    D->S.TextColor = detail::ToQ(color);
    return old;
}
int TDC::SetROP2(int mode) {
    int old = D->S.Rop;
    D->S.Rop = mode;
    return old;
}

// The y coordinate is the text's top. The background box spans the advance width and font height
// from there, and the baseline sits one ascent lower. The pen set for the text colour is replaced
// by the next Prepare.
bool TDC::TextOut(int x, int y, const std::string& text) {
    const VectorStateGuard cleared;
    QPainter* p = D->Prepare(false, false);
    if (!p) return false;
    p->setFont(D->S.Font);
    QFontMetrics fm(D->S.Font, D->Device);
    QString s = detail::ToQ(text);
    if (D->S.BkMode == OPAQUE) {
        p->fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), D->S.BkColor);
    }
    p->setPen(D->S.TextColor);
    p->drawText(QPoint(x, y + fm.ascent()), s);
    return true;
}

// Example: x=10 and an average width of 6 give defaultStep 48. If "ab" measures 12, end is 22.
// With stops {30,100} the next part starts at 30; an end of exactly 30 moves on to 100, because
// upper_bound wants a stop beyond. With no stops, it starts at 10 + (12/48 + 1)·48 = 58.
bool TDC::TabbedTextOut(int x, int y, const std::string& text, const std::vector<int>& tabStops) {
    TTextMetric metrics;
    GetTextMetrics(metrics);
    const int defaultStep = std::max(1, 8 * metrics.tmAveCharWidth);
    int at = x;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = text.find('\t', start);
        const std::string part = text.substr(start, tab == std::string::npos ? tab : tab - start);
        // An empty part, such as one between two tabs, is not drawn and adds no width, so the tab
        // steps from where the last one landed.
        if (!part.empty() && !TextOut(at, y, part)) return false;
        if (tab == std::string::npos) return true;
        const int end = at + (part.empty() ? 0 : GetTextExtent(part).cx);
        const auto stop = std::upper_bound(tabStops.begin(), tabStops.end(), end);
        if (stop != tabStops.end()) {
            at = *stop;
        } else {
            // Beyond the last stop, default stops repeat from that stop, or from x if it is
            // further right.
            const int from = std::max(x, tabStops.empty() ? x : tabStops.back());
            at = from + ((end - from) / defaultStep + 1) * defaultStep;
        }
        start = tab + 1;
    }
}

TSize TDC::GetTextExtent(const std::string& text) const {
    const VectorStateGuard cleared;
    QFontMetrics fm(D->S.Font, D->Device);
    return {fm.horizontalAdvance(detail::ToQ(text)), fm.height()};
}

bool TDC::GetTextMetrics(TTextMetric& m) const {
    const VectorStateGuard cleared;
    QFontMetrics fm(D->S.Font, D->Device);
    m.tmHeight = fm.height();
    m.tmAscent = fm.ascent();
    m.tmDescent = fm.descent();
    // Internal leading is the line height beyond the font's pixel size, never below zero.
    m.tmInternalLeading = std::max(0, fm.height() - D->S.Font.pixelSize());
    m.tmExternalLeading = std::max(0, fm.leading());
    m.tmAveCharWidth = fm.averageCharWidth();
    return true;
}

// Only a source context whose device is a QImage can be copied; otherwise it returns false. Source
// composition replaces destination pixels, alpha included, and both rectangles have the same size,
// so nothing is scaled.
bool TDC::BitBlt(int x, int y, int width, int height, const TDC& source, int srcX, int srcY,
                 uint32) {
    const VectorStateGuard cleared;
    auto* image = dynamic_cast<QImage*>(source.D->Device);
    QPainter* p = D->Prepare(false, false);
    if (!p || !image) return false;
    p->setCompositionMode(QPainter::CompositionMode_Source);
    p->drawImage(QRect(x, y, width, height), *image, QRect(srcX, srcY, width, height));
    return true;
}

// Returns 0 when there is no device or for any index not listed.
int TDC::GetDeviceCaps(int index) const {
    QPaintDevice* d = D->Device;
    if (!d) return 0;
    switch (index) {
        case HORZRES:
            return d->width();
        case VERTRES:
            return d->height();
        case LOGPIXELSX:
            return d->logicalDpiX();
        case LOGPIXELSY:
            return d->logicalDpiY();
        default:
            return 0;
    }
}

// Flushes first so that wide lines still queued are in the pixels read. Coordinates are logical
// and mapped to the device. A point outside the image, or a device that is not an image, reads as
// black.
TColor TDC::GetPixel(int x, int y) const {
    detail::FlushWideLines();
    auto* image = dynamic_cast<QImage*>(D->Device);
    if (!image) return TColor::Black;
    QPoint dp = D->Transform().map(QPoint(x, y));
    if (!image->rect().contains(dp)) return TColor::Black;
    return detail::FromQ(image->pixelColor(dp));
}

int TDC::SetMapMode(int mode) {
    int old = D->S.MapMode;
    D->S.MapMode = mode;
    return old;
}
int TDC::GetMapMode() const {
    return D->S.MapMode;
}
TSize TDC::SetWindowExt(const TSize& e) {
    TSize old = D->S.WindowExt;
    D->S.WindowExt = e;
    return old;
}
TSize TDC::SetViewportExt(const TSize& e) {
    TSize old = D->S.ViewportExt;
    D->S.ViewportExt = e;
    return old;
}
TSize TDC::GetWindowExt() const {
    return D->S.WindowExt;
}
TSize TDC::GetViewportExt() const {
    return D->S.ViewportExt;
}
TPoint TDC::SetWindowOrg(const TPoint& o) {
    TPoint old = D->S.WindowOrg;
    D->S.WindowOrg = o;
    return old;
}
TPoint TDC::SetViewportOrg(const TPoint& o) {
    TPoint old = D->S.ViewportOrg;
    D->S.ViewportOrg = o;
    return old;
}

// Each point goes through the inverse mapping, rounded to the nearest integer with halves away
// from zero. Example: with sx=2 and no offsets, device x 5 becomes 2.5 and then 3.
bool TDC::DPtoLP(TPoint* points, int count) const {
    QTransform inv = D->Transform().inverted();
    for (int i = 0; i < count; ++i) {
        QPointF q = inv.map(QPointF(points[i].x, points[i].y));
        points[i] = {int(std::lround(q.x())), int(std::lround(q.y()))};
    }
    return true;
}

bool TDC::LPtoDP(TPoint* points, int count) const {
    QTransform t = D->Transform();
    for (int i = 0; i < count; ++i) {
        QPointF q = t.map(QPointF(points[i].x, points[i].y));
        points[i] = {int(std::lround(q.x())), int(std::lround(q.y()))};
    }
    return true;
}

// The two corners are mapped separately and not reordered, so a mirrored mapping can leave left
// greater than right.
bool TDC::DPtoLP(TRect& r) const {
    TPoint pts[2] = {{r.left, r.top}, {r.right, r.bottom}};
    DPtoLP(pts, 2);
    r = TRect(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
    return true;
}

bool TDC::LPtoDP(TRect& r) const {
    TPoint pts[2] = {{r.left, r.top}, {r.right, r.bottom}};
    LPtoDP(pts, 2);
    r = TRect(pts[0].x, pts[0].y, pts[1].x, pts[1].y);
    return true;
}

// The rectangle is mapped to device coordinates and intersected with any earlier clip, so clipping
// only narrows. Nothing in this code clears ClipSet except restoring a saved state or UseDevice's
// reset.
bool TDC::IntersectClipRect(const TRect& r) {
    QRect device = D->Transform().mapRect(QRect(r.left, r.top, r.Width(), r.Height()));
    D->S.Clip = D->S.ClipSet ? D->S.Clip.intersected(device) : QRegion(device);
    D->S.ClipSet = true;
    return true;
}

TMemoryDC::TMemoryDC() = default;
TMemoryDC::TMemoryDC(const TDC&) {}
TMemoryDC::~TMemoryDC() {
    ReleaseBitmap();
}

// Ends drawing and unlinks the bitmap's back pointer, so the bitmap no longer refers to this
// context.
void TMemoryDC::ReleaseBitmap() {
    End();
    if (Selected) Selected->SelectedInto = nullptr;
    Selected = nullptr;
}

// BeginOn resets the state through UseDevice, so a context that already drew keeps its selections
// and mapping across the bitmap switch. A bitmap selected into another memory context is released
// from it first, so a bitmap is selected into one context at a time.
void TMemoryDC::SelectObject(TBitmap& bitmap) {
    detail::TDCState keep = D->S;
    bool had = D->Device != nullptr;
    ReleaseBitmap();
    if (bitmap.SelectedInto) bitmap.SelectedInto->ReleaseBitmap();
    BeginOn(&bitmap.GetImage());
    if (had) D->S = keep;
    Selected = &bitmap;
    bitmap.SelectedInto = this;
}

// Draws on the window widget's backing image. The painter is fetched through Source each time, and
// the QPointer makes it null once the widget is destroyed. Without a window widget, the context
// has no device.
TClientDC::TClientDC(TWindow& window) : Window(window) {
    auto* ww = dynamic_cast<detail::WindowWidget*>(window.GetClientHandle());
    if (!ww) return;
    QPointer<detail::WindowWidget> w(ww);
    D->Source = [w]() -> QPainter* { return w ? w->BackingPainter() : nullptr; };
    D->UseDevice(&ww->Backing());
}

TClientDC::~TClientDC() {
    // Shows the backing image so that what was drawn appears on screen.
    if (auto* ww = dynamic_cast<detail::WindowWidget*>(Window.GetClientHandle())) ww->ShowBacking();
}

// The printer painter is borrowed, so End in the destructor leaves it running for the rest of the
// page.
TPrintDC::TPrintDC(QPainter& painter) {
    BeginOn(painter);
}
TPrintDC::~TPrintDC() {
    End();
}

}  // namespace owl
