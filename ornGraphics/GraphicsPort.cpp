/*
 * Base behaviour of the drawing ports: the mappings between window pixels and normalised plot
 * coordinates, stored pen, fill, font and colour state, a multi-path that collects loose segments
 * and chains them before drawing, the geometry of projected great circles, and point symbols built
 * from a port's circle, rectangle and line primitives. Most virtual hooks here are empty or answer
 * false. Segments need an open multi-path, and drawing or breaking it leaves it open.
 */
#include "ornGraphics/GraphicsPort.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "ornGraphics/HelveticaWidths.h"

namespace ornGraphics {

const int GraphicsPort::Default_Text_Size = 10;

GraphicsPort::GraphicsPort(const TwoDPoint<float>& centre, float halfWidth, float halfHeight,
                           const std::string& name)
    : m_centre(centre), m_halfWidth(halfWidth), m_halfHeight(halfHeight), m_name(name) {}

// Port colours go into a set of the copy's own. The multi-path is not copied, so a copy starts
// with none open.
GraphicsPort::GraphicsPort(const GraphicsPort& other)
    : m_centre(other.m_centre),
      m_halfWidth(other.m_halfWidth),
      m_halfHeight(other.m_halfHeight),
      m_name(other.m_name),
      m_fontName(other.m_fontName),
      m_textSize(other.m_textSize),
      m_lineWidth(other.m_lineWidth),
      m_filled(other.m_filled),
      m_fillColor(other.m_fillColor),
      m_strokeColor(other.m_strokeColor),
      m_lineStyle(other.m_lineStyle),
      m_portColors(other.m_portColors ? std::make_unique<PortColorSet>(*other.m_portColors)
                                      : nullptr) {}

// A multi-path left open by its owner goes with the port.
GraphicsPort::~GraphicsPort() = default;

// Size_1 to Size_10 give their own enumerator value, Size_11 falls back to 1, and every other size
// gives 0.
int GraphicsPort::widthOfSize(Graphics_Size size) {
    if (size >= Size_1 && size <= Size_10) {
        return static_cast<int>(size);
    }
    if (size == Size_11) {
        return 1;
    }
    return 0;
}

void GraphicsPort::setLineWidth(Graphics_Size size) {
    const int width = widthOfSize(size);
    if (width != m_lineWidth) {
        m_lineWidth = width;
    }
}

// The base port keeps no colour table, so both overloads refuse every colour.
bool GraphicsPort::addPortColor(const PortColorSet&) {
    return false;
}

bool GraphicsPort::addPortColor(const RGBColor&) {
    return false;
}

void GraphicsPort::beginGroup(const std::string&) {}

void GraphicsPort::beginLayer(const std::string&) {}

void GraphicsPort::initialize() {}

void GraphicsPort::close() {}

// Subtracts the centre, divides by the half extents and flips y, since client y grows downward:
// with centre (100, 100) and half extents 50, pixel (150, 50) maps to (1, 1).
void GraphicsPort::mapClientToPort(TwoDPoint<float>& point) const {
    point.set((point.x() - m_centre.x()) / m_halfWidth, (m_centre.y() - point.y()) / m_halfHeight);
}

void GraphicsPort::mapPortToClient(TwoDPoint<float>& point) const {
    point.set(m_halfWidth * point.x() + m_centre.x(), m_centre.y() - m_halfHeight * point.y());
}

TextExtent GraphicsPort::textExtent(const std::string& text, int size) const {
    const auto em = static_cast<float>(size);
    return {helveticaTextWidth(text, em), helveticaLineHeight(em)};
}

bool GraphicsPort::needsColorTable() const {
    return false;
}

void GraphicsPort::setFillColor(const RGBColor& colour) {
    m_fillColor = colour;
}

void GraphicsPort::setLineStyle(Graphics_Style style) {
    if (style != m_lineStyle && style >= Style_Solid && style <= Style_Invalid) {
        m_lineStyle = style;
    }
}

void GraphicsPort::restoreLineStyle() {
    m_lineStyle = Style_Port_Default;
}

void GraphicsPort::restoreLineWidth() {
    m_lineWidth = 1;
}

void GraphicsPort::setFont(const std::string& name, int size) {
    m_fontName = name;
    m_textSize = size;
}

void GraphicsPort::setSize(const TwoDPoint<float>& centre, float halfWidth, float halfHeight) {
    m_centre = centre;
    m_halfWidth = halfWidth;
    m_halfHeight = halfHeight;
}

// Half extents 500 and 300 give 0.05.
float GraphicsPort::getEpsilonLength() const {
    return 0.0001f * std::max(m_halfWidth, m_halfHeight);
}

void GraphicsPort::clearPortColors() {
    m_portColors.reset();
}

// Created on first use, so portColors() stays null until then.
PortColorSet& GraphicsPort::ensurePortColors() {
    if (!m_portColors) {
        m_portColors = std::make_unique<PortColorSet>();
    }
    return *m_portColors;
}

// With the non-throwing new, a failed allocation leaves no multi-path and returns null, so later
// adds and draws do nothing.
MultiPath* GraphicsPort::openMultiPath() {
    destroyMultiPath();
    m_multiPath.reset(new (std::nothrow) MultiPath());
    return m_multiPath.get();
}

void GraphicsPort::addMultiPathSegment(TwoDPoint<float>& start, TwoDPoint<float>& end,
                                       const GraphicsStyle& style) {
    if (m_multiPath) {
        m_multiPath->addSegment(PathSegment(start, end, style));
    }
}

void GraphicsPort::drawMultiPath(bool asPaths, bool filled) {
    if (!m_multiPath) {
        return;
    }
    // makePaths chains the segments into paths. Each path is drawn in its own style, either filled
    // and closed or as an open polyline.
    if (asPaths) {
        m_multiPath->makePaths();
        for (const auto& p : m_multiPath->paths()) {
            if (filled) {
                path(p, p.style(), p.style(), true);
            } else {
                path(p, p.style(), false, true);
            }
        }
        return;
    }
    beginGroup();
    for (const auto& segment : m_multiPath->segments()) {
        line(segment.getStart(), segment.getEnd(), segment.style());
    }
    endGroup();
}

void GraphicsPort::breakMultiPath(std::list<GraphicsPath>& out) {
    if (!m_multiPath) {
        return;
    }
    // out keeps its contents when no multi-path is open.
    out.clear();
    m_multiPath->makePaths();
    for (const auto& p : m_multiPath->paths()) {
        out.push_back(p);
    }
}

void GraphicsPort::destroyMultiPath() {
    if (m_multiPath) {
        m_multiPath->destroy();
        m_multiPath.reset();
    }
}

GreatCircleArc GraphicsPort::greatCircleArc(float intercept, float rotation) {
    GreatCircleArc arc;
    arc.intercept = intercept;
    arc.rotation = rotation;
    // The circle through (0, +-1) and (-c, 0) is the one through (c, 0)
    // turned half a turn; this keeps the radius positive.
    if (intercept < 0.0f) {
        arc.intercept = -intercept;
        arc.rotation = rotation + 180.0f;
    }
    // The circle through the poles (0, ±1) and (c, 0) has radius d = (c + 1/c)/2 and centre (c −
    // d, 0): c = 0.5 gives d = 1.25 and centre (−0.75, 0).
    const double c = arc.intercept;
    if (c == 0.0) {
        arc.straight = true;
        arc.sweep = 180.0;
        return arc;
    }
    const double d = (c + 1.0 / c) / 2.0;
    arc.radius = d;
    arc.centre.set(static_cast<float>(c - d), 0.0f);
    // Only c = 1, the rim itself, gives d equal to c.
    if (d == c) {
        arc.sweep = 180.0;
    } else {
        // The constant is twice the degrees in a radian, so sweep doubles the angle at the centre
        // between the x-axis and a pole: c = 0.5 gives about 106.26, and c = 2 gives −106.26,
        // which then becomes 253.74.
        arc.sweep = std::atan(1.0 / (d - c)) * 114.5915590261646;
        // Beyond the rim the arc through the intercept is the major one.
        if (arc.sweep < 0.0) {
            arc.sweep += 360.0;
        }
    }
    return arc;
}

void GraphicsPort::drawPointSymbol(const TwoDPoint<float>& at, const GraphicsStyle& style,
                                   float size, GraphicsStyle& fill, bool useFillStyle) {
    TwoDPoint<float> p = at;
    mapPointToPort(p);
    const float x = p.x();
    const float y = p.y();
    const float s = size;
    // Cleared first so a previous filled symbol cannot fill an open one; the flag stays as this
    // call leaves it.
    setFilled(false);
    switch (style.getSymbol()) {
        case Symbol_Filled_Circle:
            setFilled(true);
            [[fallthrough]];
        case Symbol_Open_Circle:
            circle(p, s, style, fill, useFillStyle, false);
            break;
        case Symbol_Filled_Square:
            setFilled(true);
            [[fallthrough]];
        case Symbol_Open_Square:
            // Side 2s: at (100, 200) with size 3 the corners are (97, 203) and (103, 197).
            rectangle(TwoDPoint<float>(x - s, y + s), TwoDPoint<float>(x + s, y - s), style, fill,
                      useFillStyle, false, false);
            break;
        case Symbol_Cross:
        case Symbol_X:
            crossSymbol(style.getSymbol(), x, y, s, style);
            break;
        case Symbol_Horizontal_Line:
            line_Scaled(TwoDPoint<float>(x - s, y), TwoDPoint<float>(x + s, y), style);
            break;
        case Symbol_Vertical_Line:
            line_Scaled(TwoDPoint<float>(x, y - s), TwoDPoint<float>(x, y + s), style);
            break;
        default:
            break;
    }
}

void GraphicsPort::line_Scaled(const TwoDPoint<float>&, const TwoDPoint<float>&,
                               const GraphicsStyle&) {}

void GraphicsPort::crossSymbol(Graphics_Symbol symbol, float x, float y, float s,
                               const GraphicsStyle& style) {
    // With s = 2 at (10, 10) the cross runs from (10, 12) to (10, 7) and from (8, 10) to (13, 10).
    // The X joins opposite corners of the square of side 2s.
    if (symbol == Symbol_Cross) {
        line_Scaled(TwoDPoint<float>(x, y + s), TwoDPoint<float>(x, y - s - 1.0f), style);
        line_Scaled(TwoDPoint<float>(x - s, y), TwoDPoint<float>(x + s + 1.0f, y), style);
    } else {
        line_Scaled(TwoDPoint<float>(x - s, y + s), TwoDPoint<float>(x + s, y - s), style);
        line_Scaled(TwoDPoint<float>(x - s, y - s), TwoDPoint<float>(x + s, y + s), style);
    }
}

}  // namespace ornGraphics
