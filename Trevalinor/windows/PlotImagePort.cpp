/*
 * Draws a plot's lines, shapes, wedges, great-circle traces and text onto a device context through
 * the graphics-port interface. Most drawing calls first turn port coordinates into device pixels
 * with mapPointToPort, with x scaled by the half width about the centre and y flipped, and then
 * round them to whole pixels. strokeWith selects a pen with a hollow brush, and fillWith must
 * follow it to fill a shape; restore puts back the device context's original objects afterwards.
 * Every call does nothing on the device while no context is set, and clones share the same context
 * pointer.
 */
#include "Trevalinor/windows/PlotImagePort.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ornGraphics/PointUtility.h"
#include "platform/owl/DC.h"

using ornGraphics::GraphicsPath;
using ornGraphics::GraphicsStyle;
using ornGraphics::RGBColor;
using ornGraphics::TwoDPoint;

namespace {

// Turns degrees into radians for rotations and arc angles.
constexpr double Deg_To_Rad = 3.14159265358979323846 / 180.0;

// Copies the red, green and blue channels unchanged.
owl::TColor toColor(const RGBColor& c) {
    return owl::TColor(c.r(), c.g(), c.b());
}

// Circles up to this radius, in pixels, are drawn from the precomputed rings in smallCircle.
// Larger ones use Ellipse.
constexpr int Small_Circle_Radius = 12;

// The closed outline of a circle of radius r about the origin, one vertex
// every pixel or so of its rim.
const std::vector<owl::TPoint>& smallCircle(int r) {
    // Built once, on the first call, for every radius from 0 to 12.
    static const std::vector<std::vector<owl::TPoint>> rings = [] {
        std::vector<std::vector<owl::TPoint>> all(Small_Circle_Radius + 1);
        for (int radius = 0; radius <= Small_Circle_Radius; ++radius) {
            // Gives max(4, 4r) + 1 vertices, with the last repeating the first to close the ring.
            // For example, r = 3 gives 12 steps of 30 degrees and 13 points; r = 0 gives 5 points,
            // all at the origin.
            const int n = std::max(4, 4 * radius);
            for (int i = 0; i <= n; ++i) {
                const double a = 2.0 * 3.14159265358979323846 * i / n;
                all[radius].emplace_back(static_cast<int>(std::lround(radius * std::cos(a))),
                                         static_cast<int>(std::lround(radius * std::sin(a))));
            }
        }
        return all;
    }();
    // A radius below 0 gets the radius-0 ring, and one above 12 gets the radius-12 ring.
    return rings[std::clamp(r, 0, Small_Circle_Radius)];
}

// Rounds to the nearest pixel, with halves going away from zero: 2.5 becomes 3 and -2.5 becomes
// -3.
owl::TPoint toPixel(const TwoDPoint<float>& p) {
    return owl::TPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

}  // namespace

PlotImagePort::PlotImagePort(const TwoDPoint<float>& centre, float halfWidth, float halfHeight,
                             owl::TDC* dc, const std::string& name)
    : GraphicsPort(centre, halfWidth, halfHeight, name), m_dc(dc) {
    // Sets only the base style, so the pen style keeps its initial value.
    GraphicsPort::setLineStyle(ornGraphics::Style_Solid);
}

// The copy draws on the same device context as the original.
PlotImagePort::PlotImagePort(const PlotImagePort& other)
    : GraphicsPort(other), m_dc(other.m_dc), m_penStyle(other.m_penStyle) {}

PlotImagePort::~PlotImagePort() = default;

// Returns the previous context, so that a caller can put it back.
owl::TDC* PlotImagePort::setDC(owl::TDC* dc) {
    owl::TDC* previous = m_dc;
    m_dc = dc;
    return previous;
}

// Device units: y grows downwards.
void PlotImagePort::mapPointToPort(TwoDPoint<float>& point) const {
    // For example, with centre (100, 100) and half width and height 50, the point (1, 1) maps to
    // (150, 50).
    point.set(center().x() + halfWidth() * point.x(), center().y() - halfHeight() * point.y());
}

void PlotImagePort::mapPortToClient(TwoDPoint<float>& point) const {
    mapPointToPort(point);
}

void PlotImagePort::mapClientToPort(TwoDPoint<float>& point) const {
    // This is the inverse of mapPointToPort, so (150, 50) returns to (1, 1) with the same port.
    point.set((point.x() - center().x()) / halfWidth(), (center().y() - point.y()) / halfHeight());
}

void PlotImagePort::setLineStyle(ornGraphics::Graphics_Style style) {
    // Returns early on an unchanged style, so the pen style is left untouched.
    if (style == lineStyle()) return;
    GraphicsPort::setLineStyle(style);
    // Each style code listed selects its pen style, and any other code keeps the previous pen
    // style.
    switch (static_cast<int>(style)) {
        case 0:
        case 6:
            m_penStyle = owl::PS_SOLID;
            break;
        case 1:
            m_penStyle = owl::PS_DASH;
            break;
        case 2:
            m_penStyle = owl::PS_DOT;
            break;
        case 3:
            m_penStyle = owl::PS_DASHDOT;
            break;
        case 4:
        case 7:
            m_penStyle = owl::PS_NULL;
            break;
        default:
            break;
    }
}

void PlotImagePort::restoreLineStyle() {
    // Sets the port default style through the base class, a solid pen and a width of 1.
    GraphicsPort::setLineStyle(ornGraphics::Style_Port_Default);
    m_penStyle = owl::PS_SOLID;
    setLineWidth(ornGraphics::Size_1);
}

// The hollow brush makes every shape outline-only unless fillWith is called after this.
void PlotImagePort::strokeWith(const GraphicsStyle& style) {
    setLineStyle(style.getStyle());
    if (!m_dc) return;
    // The pen uses the style's colour, the port's current line width and the mapped pen style.
    m_dc->SelectObject(owl::TPen(toColor(style.getColor()), lineWidth(), m_penStyle));
    m_dc->SelectObject(owl::TBrush::Hollow());
}

void PlotImagePort::fillWith(const RGBColor& colour) {
    if (m_dc) m_dc->SelectObject(owl::TBrush(toColor(colour)));
}

void PlotImagePort::restore() {
    // Puts back the objects that the device context held before this port selected its pen, brush
    // and font.
    if (m_dc) m_dc->RestoreObjects();
}

// Takes device coordinates and does not restore the pen, so the caller must restore it.
void PlotImagePort::line_Scaled(const TwoDPoint<float>& a, const TwoDPoint<float>& b,
                                const GraphicsStyle& style) {
    strokeWith(style);
    if (!m_dc) return;
    m_dc->MoveTo(toPixel(a));
    m_dc->LineTo(toPixel(b));
}

void PlotImagePort::line(const TwoDPoint<float>& a, const TwoDPoint<float>& b,
                         const GraphicsStyle& style) {
    // Maps copies of the port points to the device, draws, and puts the original objects back.
    TwoDPoint<float> from = a, to = b;
    mapPointToPort(from);
    mapPointToPort(to);
    line_Scaled(from, to, style);
    restore();
}

void PlotImagePort::arc(const TwoDPoint<float>&, const TwoDPoint<float>&, float, float,
                        const GraphicsStyle&) {}

void PlotImagePort::arrow(const TwoDPoint<float>& from, const TwoDPoint<float>& to,
                          const GraphicsStyle& style, float size) {
    line(from, to, style);
    TwoDPoint<float> left, right;
    // The arrowhead's two side points are computed in port coordinates, and each is joined to the
    // tip as a separate line.
    ornGraphics::PointUtility::computeArrowhead(from, to, left, right, size);
    line(left, to, style);
    line(right, to, style);
}

// Symbol-sized circles are drawn as polygons: the painter strokes an
// ellipse through a curve flattener, many times slower for the same pixels.
void PlotImagePort::circle(const TwoDPoint<float>& centre, float radius,
                           const GraphicsStyle& stroke, const GraphicsStyle& fill,
                           bool useFillStyle, bool) {
    // The centre and radius are taken in device units and are not mapped. The pen and brush stay
    // selected after drawing.
    strokeWith(stroke);
    if (filled()) fillWith(useFillStyle ? fill.getColor() : stroke.getColor());
    if (!m_dc) return;
    const owl::TPoint c = toPixel(centre);
    const int r = static_cast<int>(std::lround(radius));
    // For example, radius 20 draws Ellipse(c.x-20, c.y-20, c.x+21, c.y+21), where the +1 includes
    // the right and bottom edges, which GDI leaves out.
    if (r > Small_Circle_Radius) {
        m_dc->Ellipse(c.x - r, c.y - r, c.x + r + 1, c.y + r + 1);
        return;
    }
    const std::vector<owl::TPoint>& ring = smallCircle(r);
    std::vector<owl::TPoint> points;
    points.reserve(ring.size());
    for (const owl::TPoint& p : ring) points.emplace_back(c.x + p.x, c.y + p.y);
    m_dc->Polygon(points);
}

void PlotImagePort::rectangle(const TwoDPoint<float>& corner1, const TwoDPoint<float>& corner2,
                              const GraphicsStyle& stroke, const GraphicsStyle& fill,
                              bool useFillStyle, bool toPort, bool fillWanted) {
    // The fill follows the stroke, so its brush replaces the hollow one.
    strokeWith(stroke);
    if (filled() || fillWanted) fillWith(useFillStyle ? fill.getColor() : stroke.getColor());
    TwoDPoint<float> a = corner1, b = corner2;
    if (toPort) {
        mapPointToPort(a);
        mapPointToPort(b);
    }
    if (!m_dc) return;
    // min and max accept any two opposite corners. For example, pixels (10, 20) and (5, 8) give
    // Rectangle(5, 8, 11, 21).
    const owl::TPoint p = toPixel(a), q = toPixel(b);
    m_dc->Rectangle(std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x) + 1,
                    std::max(p.y, q.y) + 1);
}

void PlotImagePort::path(const GraphicsPath& path, const GraphicsStyle& stroke,
                         const GraphicsStyle& fill, bool toPort) {
    if (path.empty() || !m_dc) return;
    strokeWith(stroke);
    // The polygon is always filled, closing from the last point back to the first.
    fillWith(fill.getColor());
    std::vector<owl::TPoint> points;
    points.reserve(path.size());
    for (TwoDPoint<float> p : path) {
        if (toPort) mapPointToPort(p);
        points.push_back(toPixel(p));
    }
    m_dc->Polygon(points);
}

void PlotImagePort::path(const GraphicsPath& path, const GraphicsStyle& style, bool, bool toPort) {
    if (path.empty() || !m_dc) return;
    strokeWith(style);
    std::vector<owl::TPoint> points;
    points.reserve(path.size());
    for (TwoDPoint<float> p : path) {
        if (toPort) mapPointToPort(p);
        points.push_back(toPixel(p));
    }
    // An open polyline that is not filled. The unnamed bool argument is not used.
    m_dc->Polyline(points);
}

// A wedge about the port origin, clockwise from start through sweep degrees.
void PlotImagePort::pie(TwoDPoint<float>&, TwoDPoint<float>& start, float radius, float sweep,
                        const GraphicsStyle& stroke, const GraphicsStyle& fill, bool filledWedge) {
    // Computes the end radial by rotating start through -sweep degrees in port space.
    TwoDPoint<float> end = start;
    ornGraphics::PointUtility::rotate(end, -sweep * Deg_To_Rad);
    // After the y flip, (-radius, radius) becomes the top-left corner of the bounding square and
    // (radius, -radius) its bottom-right corner.
    TwoDPoint<float> c1(-radius, radius), c2(radius, -radius), s = start;
    mapPointToPort(c1);
    mapPointToPort(c2);
    mapPointToPort(s);
    mapPointToPort(end);
    strokeWith(stroke);
    if (filledWedge) fillWith(fill.getColor());
    if (m_dc) {
        // Counter-clockwise on the screen from the end to the start radial.
        const owl::TPoint a = toPixel(c1), b = toPixel(c2);
        m_dc->Pie(owl::TRect(a.x, a.y, b.x, b.y), toPixel(end), toPixel(s));
    }
    restore();
}

void PlotImagePort::point(const TwoDPoint<float>& at, const GraphicsStyle& style, float size,
                          GraphicsStyle& fill, bool useFillStyle) {
    // After the symbol is drawn, the objects are restored and filling is switched off, so the next
    // shape is not filled by accident.
    drawPointSymbol(at, style, size, fill, useFillStyle);
    restore();
    setFilled(false);
}

// The trace of a plane: the arc of the circle through the net's two rim
// points and the intercept, sampled finely enough to look round.
void PlotImagePort::greatCircle(float intercept, float rotation, const GraphicsStyle& style, bool) {
    const ornGraphics::GreatCircleArc geometry = greatCircleArc(intercept, rotation);
    // Points are built on an unrotated arc, then turned by the geometry's rotation and mapped to
    // the device.
    const double turn = geometry.rotation * Deg_To_Rad;
    const double ct = std::cos(turn), st = std::sin(turn);
    std::vector<owl::TPoint> points;
    auto add = [&](double x, double y) {
        TwoDPoint<float> p(static_cast<float>(x * ct - y * st),
                           static_cast<float>(x * st + y * ct));
        mapPointToPort(p);
        points.push_back(toPixel(p));
    };
    // A straight trace is the diameter from (0, 1) to (0, -1), turned by the rotation.
    if (geometry.straight) {
        add(0.0, 1.0);
        add(0.0, -1.0);
    } else {
        const double r = geometry.radius;
        const double half = geometry.sweep * Deg_To_Rad / 2.0;
        // Estimates the arc's length in pixels as angle times radius times the larger half size.
        const double pixels = 2.0 * half * r * std::max(halfWidth(), halfHeight());
        // Uses one vertex per 6 pixels, clamped to between 8 and 180. For example, a half angle of
        // 90 degrees with r = 1 and a half size of 200 gives about 628 pixels and 104 steps.
        const int steps = std::clamp(static_cast<int>(pixels / 6.0), 8, 180);
        points.reserve(static_cast<std::size_t>(steps) + 1);
        for (int i = 0; i <= steps; ++i) {
            const double a = -half + 2.0 * half * i / steps;
            // The arc is centred at (centre.x, 0) before rotation and runs from -half to +half.
            add(geometry.centre.x() + r * std::cos(a), r * std::sin(a));
        }
    }
    strokeWith(style);
    if (m_dc) m_dc->Polyline(points);
    restore();
}

void PlotImagePort::setFont(const std::string& name, int size) {
    GraphicsPort::setFont(name, size);
    // Records the font on the base and selects it into the context, if one is set.
    if (m_dc) m_dc->SelectObject(owl::TFont(name, size));
}

void PlotImagePort::text(const TwoDPoint<float>& at, const std::string& text,
                         ornGraphics::Graphics_Text_Location anchor, const GraphicsStyle& style,
                         int) {
    if (!m_dc) return;
    m_dc->SetBkMode(owl::TRANSPARENT);
    m_dc->SetTextColor(toColor(style.getColor()));
    TwoDPoint<float> p = at;
    mapPointToPort(p);
    const owl::TSize extent = m_dc->GetTextExtent(text);
    int dx = 0, dy = 0;
    // Shifts the text from the default top-left placement so that the anchored corner lands on the
    // point. For example, Text_Centre with a 40 by 12 extent shifts by (-20, -6). Other anchors
    // keep the point at the upper left.
    switch (anchor) {
        case ornGraphics::Text_Lower_Left:
            dy = -extent.cy;
            break;
        case ornGraphics::Text_Centre:
            dx = -extent.cx / 2;
            dy = -extent.cy / 2;
            break;
        case ornGraphics::Text_Upper_Right:
            dx = -extent.cx;
            break;
        case ornGraphics::Text_Lower_Right:
            dx = -extent.cx;
            dy = -extent.cy;
            break;
        default:
            break;
    }
    const owl::TPoint q = toPixel(p);
    m_dc->TextOut(q.x + dx, q.y + dy, text);
}

std::unique_ptr<ornGraphics::GraphicsPort> PlotImagePort::clone() const {
    return std::make_unique<PlotImagePort>(*this);
}

// Like clone, the shared copy draws on the same device context.
std::shared_ptr<ornGraphics::GraphicsPort> PlotImagePort::cloneShared() const {
    return std::make_shared<PlotImagePort>(*this);
}
