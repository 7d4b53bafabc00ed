/*
 * Draws plots on an owl device context, which the port never owns. Port points go through
 * mapPointToPort, which scales by the half extents about the centre and flips y. Circles, point
 * symbols and deviceLine take device units. Each stroke builds its pen from the colour,
 * lineWidth() and m_penStyle, which setLineStyle keeps in step with the base style. line, point,
 * pie and greatCircle finish with restore(), which puts the context's objects back. Without a
 * device context the drawing calls draw nothing.
 */
#include "Trevalinor/windows/WinPort.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ornGraphics/PointUtility.h"
#include "ornShared/FloatToInt.h"
#include "platform/owl/DC.h"
#include "platform/owl/Gdi.h"

namespace ornGraphics {

namespace {

// Used to turn degrees into radians in pie and greatCircle.
constexpr double Pi = 3.14159265358979323846;

// Every device coordinate goes through this one float-to-int conversion.
int toInt(double value) {
    return ornShared::FloatToInt_Global(value);
}

owl::TPoint devicePoint(double x, double y) {
    return owl::TPoint(toInt(x), toInt(y));
}

owl::TColor toColor(const RGBColor& colour) {
    return owl::TColor(colour.r(), colour.g(), colour.b());
}

// The rectangle with corners a and b, whatever their order.
owl::TRect box(const owl::TPoint& a, const owl::TPoint& b) {
    // Example: corners (10,40) and (30,5) give left 10, top 5, right 30, bottom 40; needed because
    // the y flip can swap the corners' order.
    return owl::TRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                      std::max(a.y, b.y));
}

}  // namespace

WinPort::WinPort(const TwoDPoint<float>& centre, float halfWidth, float halfHeight, owl::TDC* dc,
                 const std::string& name)
    : GraphicsPort(centre, halfWidth, halfHeight, name), m_dc(dc) {
    // setLineStyle returns early when the base already holds Style_Solid, so the pen style is also
    // set directly on the next line.
    setLineStyle(Style_Solid);
    m_penStyle = owl::PS_SOLID;
}

// The copy shares the same device context pointer, so both ports draw on one context.
WinPort::WinPort(const WinPort& other)
    : GraphicsPort(other), m_dc(other.m_dc), m_penStyle(other.m_penStyle) {}

// The device context is the owner's: it is not touched.
WinPort::~WinPort() = default;

std::unique_ptr<GraphicsPort> WinPort::clone() const {
    return std::make_unique<WinPort>(*this);
}

std::shared_ptr<GraphicsPort> WinPort::cloneShared() const {
    return std::make_shared<WinPort>(*this);
}

void WinPort::mapPointToPort(TwoDPoint<float>& point) const {
    // Example: centre (200,150), half extents 100 and 80: port (0.5,0.5) maps to (250,110); y is
    // negated so port up becomes a smaller device y.
    point.set(center().x() + halfWidth() * point.x(), center().y() - halfHeight() * point.y());
}

// Pens, brushes and line style

void WinPort::setColor(const RGBColor& colour, Graphics_Color_Style kind) {
    if (!m_dc) return;
    if (kind == Color_Stroke) {
        // The pen takes lineWidth() and m_penStyle as they are now, so the line style must be set
        // before this call.
        m_dc->SelectObject(owl::TPen(toColor(colour), lineWidth(), m_penStyle));
        // A stroke alone never fills.
        m_dc->SelectStockObject(owl::HOLLOW_BRUSH);
    } else {
        m_dc->SelectObject(owl::TBrush(toColor(colour)));
    }
}

void WinPort::setLineStyle(Graphics_Style style) {
    // An unchanged style, or one outside the Style_Solid..Style_Invalid range, leaves both the
    // base style and m_penStyle as they are.
    if (style == lineStyle() || style < Style_Solid || style > Style_Invalid) return;
    GraphicsPort::setLineStyle(style);
    switch (style) {
        case Style_Solid:
        case Style_Port_Default:
            m_penStyle = owl::PS_SOLID;
            break;
        case Style_Dashed:
            m_penStyle = owl::PS_DASH;
            break;
        case Style_Dotted:
            m_penStyle = owl::PS_DOT;
            break;
        case Style_Dash_Dot:
            m_penStyle = owl::PS_DASHDOT;
            break;
        case Style_No_Line:
        case Style_Invalid:
            m_penStyle = owl::PS_NULL;
            break;
        case Style_Fill_Only:
            break;  // the pen of the previous style
    }
}

void WinPort::restoreLineStyle() {
    GraphicsPort::restoreLineStyle();
    // The pen style is forced back to solid and the width to Size_1, whatever style the base
    // restores.
    m_penStyle = owl::PS_SOLID;
    setLineWidth(Size_1);
}

void WinPort::strokeSetup(const GraphicsStyle& style) {
    // Line style first, so the stroke pen built in setColor uses the new pen style.
    setLineStyle(style.getStyle());
    setColor(style.getColor(), Color_Stroke);
}

void WinPort::fillFrom(const GraphicsStyle& stroke, const GraphicsStyle& fill, bool useFillStyle) {
    // With useFillStyle false the shape is filled in its outline colour.
    setColor(useFillStyle ? fill.getColor() : stroke.getColor(), Color_Fill);
}

void WinPort::restore() {
    // Puts back the objects the context held before this port selected its own.
    if (m_dc) m_dc->RestoreObjects();
}

// Drawing

void WinPort::arc(const TwoDPoint<float>&, const TwoDPoint<float>&, float, float,
                  const GraphicsStyle&) {}

void WinPort::beginGroup() {}

void WinPort::endGroup() {}

void WinPort::open(bool) {}

void WinPort::deviceLine(float x1, float y1, float x2, float y2, const GraphicsStyle& style) {
    if (!m_dc) return;
    // No mapping and no restore here; line and point, its callers, restore afterwards.
    strokeSetup(style);
    m_dc->MoveTo(devicePoint(x1, y1));
    m_dc->LineTo(devicePoint(x2, y2));
}

void WinPort::line(const TwoDPoint<float>& from, const TwoDPoint<float>& to,
                   const GraphicsStyle& style) {
    // Copies, so the caller's points stay in port coordinates.
    TwoDPoint<float> a = from;
    TwoDPoint<float> b = to;
    mapPointToPort(a);
    mapPointToPort(b);
    deviceLine(a.x(), a.y(), b.x(), b.y(), style);
    restore();
}

void WinPort::arrow(const TwoDPoint<float>& from, const TwoDPoint<float>& to,
                    const GraphicsStyle& style, float length) {
    line(from, to, style);
    TwoDPoint<float> left;
    TwoDPoint<float> right;
    // The two barb ends come back in left and right; each barb is drawn to the tip, and each of
    // the three line calls restores on its own.
    PointUtility::computeArrowhead(from, to, left, right, length);
    line(left, to, style);
    line(right, to, style);
}

void WinPort::circle(const TwoDPoint<float>& centre, float radius, const GraphicsStyle& stroke,
                     const GraphicsStyle& fill, bool useFillStyle, bool) {
    if (!m_dc) return;
    strokeSetup(stroke);
    // Only the port's filled flag, set by point, selects a fill brush; otherwise strokeSetup's
    // hollow brush leaves just the outline. The bounding box is in device units and the centre is
    // not mapped.
    if (filled()) fillFrom(stroke, fill, useFillStyle);
    m_dc->Ellipse(toInt(centre.x() - radius), toInt(centre.y() - radius),
                  toInt(centre.x() + radius), toInt(centre.y() + radius));
}

void WinPort::rectangle(const TwoDPoint<float>& corner1, const TwoDPoint<float>& corner2,
                        const GraphicsStyle& stroke, const GraphicsStyle& fill, bool useFillStyle,
                        bool toPort, bool fillIt) {
    if (!m_dc) return;
    strokeSetup(stroke);
    // fillIt forces a fill even when the port's filled flag is off.
    if (filled() || fillIt) fillFrom(stroke, fill, useFillStyle);
    TwoDPoint<float> a = corner1;
    TwoDPoint<float> b = corner2;
    // With toPort false the corners are taken as device units, as point passes them.
    if (toPort) {
        mapPointToPort(a);
        mapPointToPort(b);
    }
    m_dc->Rectangle(box(devicePoint(a.x(), a.y()), devicePoint(b.x(), b.y())));
}

void WinPort::tracePath(const GraphicsPath& path, bool toPort) {
    bool first = true;
    // Each point is a copy, so mapping it leaves the path unchanged; the device context is not
    // checked here because both path overloads check it first.
    for (TwoDPoint<float> p : path) {
        if (toPort) mapPointToPort(p);
        if (first)
            m_dc->MoveTo(devicePoint(p.x(), p.y()));
        else
            m_dc->LineTo(devicePoint(p.x(), p.y()));
        first = false;
    }
    m_dc->EndPath();
}

void WinPort::path(const GraphicsPath& path, const GraphicsStyle& stroke, const GraphicsStyle& fill,
                   bool toPort) {
    // An empty path or a failed BeginPath returns before any pen or brush is selected.
    if (!m_dc || path.empty() || !m_dc->BeginPath()) return;
    strokeSetup(stroke);
    // The fill brush always comes from the fill style here.
    setColor(fill.getColor(), Color_Fill);
    tracePath(path, toPort);
    m_dc->StrokeAndFillPath();
}

void WinPort::path(const GraphicsPath& path, const GraphicsStyle& style, bool, bool toPort) {
    if (!m_dc || path.empty() || !m_dc->BeginPath()) return;
    strokeSetup(style);
    tracePath(path, toPort);
    m_dc->StrokePath();
}

void WinPort::point(const TwoDPoint<float>& at, const GraphicsStyle& style, float size,
                    GraphicsStyle& fill, bool useFillStyle) {
    TwoDPoint<float> p = at;
    mapPointToPort(p);
    const float x = p.x();
    const float y = p.y();
    const float s = size;
    const GraphicsStyle symbol = style;
    // The symbol alone decides the filling, as on every port.
    setFilled(symbol.getSymbol() == Symbol_Filled_Circle ||
              symbol.getSymbol() == Symbol_Filled_Square);
    switch (symbol.getSymbol()) {
        case Symbol_Open_Circle:
        case Symbol_Filled_Circle:
            // p is already mapped and size serves as the radius in device units.
            circle(p, s, symbol, fill, useFillStyle, false);
            break;
        case Symbol_Open_Square:
        case Symbol_Filled_Square:
            // A square of side 2s centred on the mapped point; fillIt is false so the filled flag
            // alone decides the fill.
            rectangle(TwoDPoint<float>(x - s, y - s), TwoDPoint<float>(x + s, y + s), symbol, fill,
                      useFillStyle, false, false);
            break;
        case Symbol_Cross:
            // The + 1 makes up for LineTo not drawing its end pixel: with s = 3 the bar covers y -
            // 3 to y + 3.
            deviceLine(x, y - s, x, y + s + 1.0f, symbol);
            deviceLine(x - s, y, x + s + 1.0f, y, symbol);
            break;
        case Symbol_X:
            deviceLine(x - s, y - s, x + s + 1.0f, y + s + 1.0f, symbol);
            // The rising diagonal ends one unit past both its x and its y so its last pixel lands
            // on the square's corner.
            deviceLine(x - s, y + s, x + s + 1.0f, y - s - 1.0f, symbol);
            break;
        case Symbol_Horizontal_Line:
            deviceLine(x - s, y, x + s + 1.0f, y, symbol);
            break;
        case Symbol_Vertical_Line:
            deviceLine(x, y - s, x, y + s + 1.0f, symbol);
            break;
        default:
            break;  // triangles, the great-circle symbol and unknown symbols
    }
    restore();
    // Cleared afterwards so that later circle or rectangle calls outside point are not filled.
    setFilled(false);
}

void WinPort::pie(TwoDPoint<float>&, TwoDPoint<float>& start, float radius, float sweep,
                  const GraphicsStyle& stroke, const GraphicsStyle& fill, bool useFill) {
    if (!m_dc) return;
    const TwoDPoint<float> unturned = start;
    // Example: sweep 90 gives a = -π/2, turning start (1,0) to (0,-1) by the standard rotation.
    const double a = -sweep * Pi / 180.0;
    start.set(static_cast<float>(start.x() * std::cos(a) - start.y() * std::sin(a)),
              static_cast<float>(start.x() * std::sin(a) + start.y() * std::cos(a)));
    TwoDPoint<float> turned = start;
    TwoDPoint<float> end = unturned;
    // The bounding square of the wedge, of the given radius about the port origin, in port units.
    TwoDPoint<float> upperLeft(-radius, radius);
    TwoDPoint<float> lowerRight(radius, -radius);
    // All four points are mapped and then shifted one device unit right alike, so the wedge keeps
    // its shape.
    for (TwoDPoint<float>* p : {&turned, &end, &upperLeft, &lowerRight}) {
        mapPointToPort(*p);
        p->set(p->x() + 1.0f, p->y());
    }
    strokeSetup(stroke);
    // Without useFill the hollow brush from strokeSetup stays selected and only the outline is
    // drawn.
    if (useFill) setColor(fill.getColor(), Color_Fill);
    // The device context sweeps counter-clockwise from the start radial to
    // the end radial: from the turned point back to the start point is the
    // sweep clockwise from the start point.
    m_dc->Pie(
        box(devicePoint(upperLeft.x(), upperLeft.y()), devicePoint(lowerRight.x(), lowerRight.y())),
        devicePoint(turned.x(), turned.y()), devicePoint(end.x(), end.y()));
    restore();
}

void WinPort::greatCircle(float distance, float angle, const GraphicsStyle& style, bool) {
    if (!m_dc) return;
    // A negative distance is the same trace seen from the opposite direction.
    double d = distance;
    double degrees = angle;
    if (d < 0.0) {
        d = -d;
        degrees += 180.0;
    }
    strokeSetup(style);
    const double a = degrees * Pi / 180.0;
    const double cx = center().x();
    const double cy = center().y();
    const double hw = halfWidth();
    const double hh = halfHeight();
    // The trace's ends on the frame circle, mapped as mapPointToPort does.
    const owl::TPoint u = devicePoint(cx - hw * std::sin(a), cy - hh * std::cos(a));
    // u and f are the mapped port points (-sin a, cos a) and (sin a, -cos a); at angle 0 they are
    // the top and bottom of the frame.
    const owl::TPoint f = devicePoint(cx + hw * std::sin(a), cy + hh * std::cos(a));
    if (d == 0.0) {
        m_dc->MoveTo(u);
        m_dc->LineTo(f);
    } else {
        // The circle centred g along the direction with radius c passes through u and f (c² - g² =
        // 1) and through the point at distance d (d - g = c). Example: d = 0.5 gives c = 1.25 and
        // g = -0.75; d = 1 gives the frame circle.
        const double c = (d + 1.0 / d) / 2.0;
        const double g = (d - 1.0 / d) / 2.0;
        const double gx = g * std::cos(a);
        const double gy = g * std::sin(a);
        // The arc's bounding box, from port corners (gx - c, gy - c) and (gx + c, gy + c); box
        // puts them in order after the y flip.
        const owl::TPoint leftLower = devicePoint(cx + (gx - c) * hw, cy - (gy - c) * hh);
        const owl::TPoint rightUpper = devicePoint(cx + (gx + c) * hw, cy - (gy + c) * hh);
        // Counter-clockwise from F' to U' passes through the point at distance.
        m_dc->Arc(box(leftLower, rightUpper), f, u);
    }
    restore();
}

// Text

void WinPort::setFont(const std::string& name, int size) {
    // The base records the font even when there is no device context, so textExtent's fallback can
    // use it.
    GraphicsPort::setFont(name, size);
    if (!m_dc) return;
    m_dc->SelectObject(owl::TFont(name, size, 0, 0, 0, owl::FW_NORMAL, 0, false, false, false, 1));
}

void WinPort::text(const TwoDPoint<float>& at, const std::string& text,
                   Graphics_Text_Location location, const GraphicsStyle& style, int) {
    if (!m_dc) return;
    // A transparent background keeps the text from painting a box behind itself.
    m_dc->SetBkMode(owl::TRANSPARENT);
    m_dc->SetTextColor(toColor(style.getColor()));
    TwoDPoint<float> p = at;
    mapPointToPort(p);
    const owl::TSize extent = m_dc->GetTextExtent(text);
    int dx = 0;
    int dy = 0;
    // TextOut places the text's top-left corner, so each location shifts by the extent. Example:
    // extent 40 × 12 centred gives dx = -20, dy = -6; Text_Upper_Right gives dx = -40, dy = 0.
    switch (location) {
        case Text_Lower_Left:
            dy = -extent.cy;
            break;
        case Text_Centre:
            dx = -extent.cx / 2;
            dy = -extent.cy / 2;
            break;
        case Text_Upper_Right:
            dx = -extent.cx;
            break;
        case Text_Lower_Right:
            dx = -extent.cx;
            dy = -extent.cy;
            break;
        default:
            break;  // the point is the text's top-left corner
    }
    m_dc->TextOut(toInt(p.x()) + dx, toInt(p.y()) + dy, text);
}

TextExtent WinPort::textExtent(const std::string& text, int size) const {
    // Without a device context the base's estimate is used; with one, size is not read.
    if (!m_dc) return GraphicsPort::textExtent(text, size);
    const owl::TSize extent = m_dc->GetTextExtent(text);
    return {static_cast<float>(extent.cx), static_cast<float>(extent.cy)};
}

}  // namespace ornGraphics
