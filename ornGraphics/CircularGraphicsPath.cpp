/*
 * Builds a ring of points on a circle about the origin, closed by the base path, and converts
 * between bearings and points about the stored centre. Copying and assignment take the centre,
 * radius and count, then rebuild the ring from them. extract cuts an arc of the same circle,
 * placing exact end points around the ring's own vertices so the arc follows the ring.
 */
#include "ornGraphics/CircularGraphicsPath.h"

#include <algorithm>
#include <cmath>

#include "ornGraphics/PointUtility.h"
#include "ornShared/MathConstants.h"

namespace ornGraphics {

CircularGraphicsPath::CircularGraphicsPath(const TwoDPoint<float>& centre, double radius,
                                           int segments, const GraphicsStyle& style) {
    initialize(centre, radius, segments, style);
}

CircularGraphicsPath::CircularGraphicsPath(const CircularGraphicsPath& other)
    : GraphicsPath(other),
      m_centre(other.m_centre),
      m_radius(other.m_radius),
      m_segments(other.m_segments) {
    // calculate() clears the points copied from the base and rebuilds them from the copied centre,
    // radius and count.
    calculate();
}

CircularGraphicsPath& CircularGraphicsPath::operator=(const CircularGraphicsPath& other) {
    if (this != &other) {
        GraphicsPath::operator=(other);
        m_centre = other.m_centre;
        m_radius = other.m_radius;
        m_segments = other.m_segments;
        calculate();
    }
    return *this;
}

void CircularGraphicsPath::initialize(const TwoDPoint<float>& centre, double radius, int segments,
                                      const GraphicsStyle& style) {
    clear();
    m_centre = centre;
    m_radius = radius;
    m_segments = segments;
    setStyle(style);
    calculate();
}

bool CircularGraphicsPath::calculate() {
    clear();
    // A count of zero or below becomes 1; a count above 360 becomes 360.
    m_segments = std::clamp(m_segments, 1, 360);
    // A real step, so that every count closes the ring evenly.
    const double step = std::max(360.0 / m_segments, 1.0) * 0.01745329251994;
    for (int i = 0; i < m_segments; ++i) {
        push_back(TwoDPoint<float>(static_cast<float>(m_radius * std::cos(i * step)),
                                   static_cast<float>(m_radius * std::sin(i * step))));
    }
    close();
    return true;
}

bool CircularGraphicsPath::angleToPoint(double degrees, TwoDPoint<float>& out) const {
    // Turns a clockwise bearing from north into a counter-clockwise angle from +x. Bearing 0 gives
    // 450, wrapped to 90 (+y). Bearing 90 gives 360, wrapped to 0 (+x). Bearing 500 gives -50,
    // raised to 310.
    double a = 450.0 - degrees;
    if (a < 0.0) {
        a += 360.0;
    }
    a = std::fmod(a, 360.0) * ornShared::Deg_To_Rad;
    out.set(static_cast<float>(m_centre.x() + m_radius * std::cos(a)),
            static_cast<float>(m_centre.y() + m_radius * std::sin(a)));
    return true;
}

bool CircularGraphicsPath::pointToAngle(const TwoDPoint<float>& point, double& degrees) const {
    degrees = PointUtility::angleFromNorth(m_centre, point) * ornShared::Rad_To_Deg;
    return true;
}

bool CircularGraphicsPath::operator==(const CircularGraphicsPath& other) const {
    return GraphicsPath::operator==(other) && m_centre == other.m_centre &&
           m_radius == other.m_radius;
}

bool CircularGraphicsPath::extract(double a, double b, GraphicsPath& out) const {
    out.clear();
    // A default-constructed path has no segments, so it returns false and out stays cleared.
    if (!std::isfinite(a) || !std::isfinite(b) || m_segments <= 0) {
        return false;
    }
    const auto at = [this](double degrees) {
        const double r = degrees * ornShared::Deg_To_Rad;
        return TwoDPoint<float>(static_cast<float>(m_radius * std::cos(r)),
                                static_cast<float>(m_radius * std::sin(r)));
    };
    // Wraps a into 0..360 even when it is negative: -30 becomes 330.
    const double start = std::fmod(std::fmod(a, 360.0) + 360.0, 360.0);
    double sweep = std::fmod(std::fmod(b - a, 360.0) + 360.0, 360.0);
    // Equal angles give an empty sweep of two equal points. Angles a whole turn apart, such as 0
    // and 360, give the full circle.
    if (sweep == 0.0 && a != b) {
        sweep = 360.0;
    }
    const double step = 360.0 / m_segments;
    out.push_back(at(start));
    // Ring points strictly inside the sweep, in ring order from start.
    for (int i = 1; i <= m_segments; ++i) {
        // The first vertex at or past start; the small offset stops a start that lies on a vertex
        // from being rounded past it. With step 45, start 30 and sweep 100, the vertices are 45,
        // 90 and then 135, which breaks. The output is 30, 45, 90, 130.
        const double ringAngle = std::ceil(start / step - 1e-12) * step + (i - 1) * step;
        const double offset = ringAngle - start;
        // A vertex at start itself is skipped, because the start point is already in out.
        if (offset <= 0.0) {
            continue;
        }
        if (offset >= sweep) {
            break;
        }
        out.push_back(at(ringAngle));
    }
    out.push_back(at(start + sweep));
    return true;
}

}  // namespace ornGraphics
