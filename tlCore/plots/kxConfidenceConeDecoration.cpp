#include "tlCore/plots/kxConfidenceConeDecoration.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ornGraphics/CircularGraphicsPath.h"
#include "ornGraphics/GraphicsPort.h"
#include "ornGraphics/GraphicsStyle.h"
#include "ornGraphics/MultiPath.h"
#include "ornGraphics/PolygonOperations.h"
#include "ornShared/Matrix_1.h"
#include "ornShared/Matrix_3.h"
#include "tlCore/plots/Plot.h"

namespace kxCore {

namespace {

using ornGraphics::GraphicsPath;
using ornGraphics::GraphicsStyle;
using ornShared::Matrix_1;
using Point = ornGraphics::TwoDPoint<float>;

constexpr int Cone_Points = 36;
constexpr double Cone_Step = 10.0;  // degrees between neighbouring points
constexpr double Full_Turn = 6.283185307179586;
// The outside closing arc is drawn in steps no longer than this (radians), so
// that none of its chords dips back inside the rim.
constexpr double Closing_Step = 0.5235987755982988;

// Even-odd rule, the polygon closed from its last point to its first.
bool encloses(const GraphicsPath& ring, const Point& at) {
    bool inside = false;
    Point previous = *ring.rbegin();
    for (const Point& current : ring) {
        if ((current.y() > at.y()) != (previous.y() > at.y())) {
            const double crossing = previous.x() + (static_cast<double>(at.y()) - previous.y()) *
                                                       (current.x() - previous.x()) /
                                                       (current.y() - previous.y());
            if (at.x() < crossing) inside = !inside;
        }
        previous = current;
    }
    return inside;
}

Point outward(const Point& centre, const Point& at, double factor) {
    return Point(static_cast<float>(centre.x() + factor * (at.x() - centre.x())),
                 static_cast<float>(centre.y() + factor * (at.y() - centre.y())));
}

double bearing(const Point& centre, const Point& at) {
    return std::atan2(static_cast<double>(at.y()) - centre.y(),
                      static_cast<double>(at.x()) - centre.x());
}

double distance(const Point& centre, const Point& at) {
    return std::hypot(static_cast<double>(at.x()) - centre.x(),
                      static_cast<double>(at.y()) - centre.y());
}

// The run with both ends carried out to twice their distance from the rim's
// centre, closed by an arc outside the rim from the last end back to the
// first, turning the given way (+1 counter-clockwise, -1 clockwise).
GraphicsPath closedOutside(const GraphicsPath& run, const ornGraphics::CircularGraphicsPath& rim,
                           int turn) {
    const Point centre = rim.center();
    const Point first = outward(centre, *run.begin(), 2.0);
    const Point last = outward(centre, *run.rbegin(), 2.0);
    GraphicsPath closed(run);
    closed.push_front(first);
    closed.push_back(last);

    const double from = bearing(centre, last);
    double span = std::fmod(bearing(centre, first) - from + 2.0 * Full_Turn, Full_Turn);
    if (turn < 0) span = Full_Turn - span;
    const double radius =
        std::max({2.0 * rim.radius(), distance(centre, first), distance(centre, last)});
    const int steps = static_cast<int>(std::ceil(span / Closing_Step));
    for (int k = 1; k < steps; ++k) {
        const double angle = from + turn * span * k / steps;
        closed.push_back(Point(static_cast<float>(centre.x() + radius * std::cos(angle)),
                               static_cast<float>(centre.y() + radius * std::sin(angle))));
    }
    closed.close();
    return closed;
}

void drawPiece(ornGraphics::GraphicsPort& port, const GraphicsPath& piece,
               const GraphicsStyle& stroke, const GraphicsStyle& fill, bool filled) {
    if (filled) {
        port.path(piece, stroke, fill, true);
    } else {
        port.path(piece, stroke, true, true);
    }
}

}  // namespace

void kxConfidenceConeDecoration::init(int angle, int level, int az, int pl, const Color& fill,
                                      const Color& stroke, bool filled, bool visible) {
    m_angle = angle;
    m_level = level;
    m_az = az;
    m_pl = pl;
    m_fillColor = fill;
    m_strokeColor = stroke;
    m_filled = filled;
    m_visible = visible;
}

void kxConfidenceConeDecoration::draw(Plot& plot) const {
    if (!plot.port()) return;
    const Outline runs = outline();
    ornGraphics::CircularGraphicsPath rim;
    plot.frameBoundary(rim, false);
    rim.setWindingDirection(ornGraphics::Winding_Standard);
    ornGraphics::MultiPath pieces;
    if (!runs.lower.empty()) generateOnPlot(runs.lower, rim, pieces, plot, runs.clip, true);
    if (!runs.upper.empty()) generateOnPlot(runs.upper, rim, pieces, plot, runs.clip, false);
}

kxConfidenceConeDecoration::Outline kxConfidenceConeDecoration::outline() const {
    // Straight down, the centre of the net, tilted by the half angle about
    // the east axis, then turned about the vertical and carried onto the axis.
    const Matrix_1 down(0.0, 90.0);
    ornShared::Matrix_3 tilt;
    tilt.xRotate(m_angle);
    const Matrix_1 tilted = tilt * down;
    const Matrix_1 axis(m_az, m_pl);
    ornShared::Matrix_3 ontoAxis;
    ontoAxis.vectorRotate(axis.crossProduct(down), -axis.vectorAngle(down));

    std::array<Matrix_1, Cone_Points> points;
    for (int i = 0; i < Cone_Points; ++i) {
        ornShared::Matrix_3 turn;
        turn.zRotate(Cone_Step * i);
        points[i] = ontoAxis * (turn * tilted);
    }
    // One test for every scan: a point on the horizon is below it.
    const auto above = [&](int i) { return points[i].dotProduct(down) < 0.0; };
    const auto converted = [&](int i) {
        double trend = 0.0;
        double plunge = 0.0;
        points[i].convertFromDC(trend, plunge);
        return std::make_pair(trend, plunge);
    };

    Outline runs;
    int start = 0;
    while (start < Cone_Points && !above(start)) ++start;
    if (start == Cone_Points) {
        for (int i = 0; i < Cone_Points; ++i) runs.lower.push_back(converted(i));
        return runs;
    }
    if (start == 0) {
        // The run may have begun before the end of the ring.
        int back = Cone_Points - 1;
        while (back > 0 && above(back)) --back;
        if (back == 0) {
            // Wholly above the horizon: the whole circle on the other side.
            for (int i = 0; i < Cone_Points; ++i) runs.upper.push_back(converted(i));
            return runs;
        }
        start = (back + 1) % Cone_Points;
    }
    runs.clip = true;
    int taken = 0;
    int i = start;
    for (; taken < Cone_Points && above(i); ++taken, i = (i + 1) % Cone_Points)
        runs.upper.push_back(converted(i));
    for (; taken < Cone_Points && !above(i); ++taken, i = (i + 1) % Cone_Points)
        runs.lower.push_back(converted(i));
    return runs;
}

void kxConfidenceConeDecoration::generateOnPlot(const TrendPlunges& points,
                                                const ornGraphics::CircularGraphicsPath& rim,
                                                ornGraphics::MultiPath& pieces, Plot& plot,
                                                bool clip, bool holdsAxis) const {
    const auto port = plot.port();
    if (!port || points.empty()) return;
    GraphicsStyle stroke;
    stroke.setColor(m_strokeColor);
    stroke.setStyle(ornGraphics::Style_Solid);
    GraphicsStyle fill;
    fill.setColor(m_fillColor);
    fill.setStyle(ornGraphics::Style_Solid);

    GraphicsPath run;
    for (const auto& [trend, plunge] : points) {
        Point at;
        plot.mapToClient(trend, plunge, at, false);
        run.push_back(at);
    }
    if (!clip) {
        run.close();
        pieces.push_back(run);
        drawPiece(*port, run, stroke, fill, m_filled);
        return;
    }

    // The closing arc goes round the side of the rim where the cone lies: of
    // the two ways round, the one whose outline holds the axis for the lower
    // run and leaves it out for the upper one. A straight closing chord would
    // cut across the net once the run's ends are more than 120 degrees apart.
    Point axis;
    plot.mapToClient(static_cast<double>(m_az), static_cast<double>(m_pl), axis, false);
    GraphicsPath outline = closedOutside(run, rim, +1);
    if (encloses(outline, axis) != holdsAxis) outline = closedOutside(run, rim, -1);
    outline.setWindingDirection(ornGraphics::Winding_Standard);
    if (!ornGraphics::intersect2D(outline, rim, pieces, ornGraphics::Poly_Intersection)) return;
    for (const auto& piece : pieces) drawPiece(*port, piece, stroke, fill, m_filled);
}

}  // namespace kxCore
