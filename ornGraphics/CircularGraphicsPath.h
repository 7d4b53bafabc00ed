#pragma once

#include "ornGraphics/GraphicsPath.h"

namespace ornGraphics {

// A closed ring of count + 1 points approximating a circle: the plot's frame
// and the clipping circle of contours. The ring is computed about the origin
// (every user puts the centre there); the centre enters only the angle
// conversions and equality.
class CircularGraphicsPath : public GraphicsPath {
public:
    CircularGraphicsPath() = default;
    CircularGraphicsPath(const TwoDPoint<float>& centre, double radius, int segments,
                         const GraphicsStyle& style);
    CircularGraphicsPath(const CircularGraphicsPath& other);
    CircularGraphicsPath& operator=(const CircularGraphicsPath& other);

    void initialize(const TwoDPoint<float>& centre, double radius, int segments,
                    const GraphicsStyle& style);
    // Recomputes the ring; the segment count is held within 1..360.
    bool calculate();

    const TwoDPoint<float>& center() const { return m_centre; }
    double radius() const { return m_radius; }
    int segments() const { return m_segments; }

    // The point of the circle at a bearing (degrees clockwise from north).
    bool angleToPoint(double degrees, TwoDPoint<float>& out) const;
    // The bearing of a point seen from the centre, degrees.
    bool pointToAngle(const TwoDPoint<float>& point, double& degrees) const;

    bool operator==(const CircularGraphicsPath& other) const;
    bool operator!=(const CircularGraphicsPath& other) const { return !(*this == other); }

    // Replaces out by the arc of the circle (about the origin) that runs
    // counter-clockwise from angle a to angle b (degrees from +x): the point
    // at a, the ring points strictly between, the point at b.
    bool extract(double a, double b, GraphicsPath& out) const;
    using GraphicsPath::extract;

private:
    TwoDPoint<float> m_centre{0.0f, 0.0f};
    double m_radius = 0.0;
    int m_segments = 0;
};

}  // namespace ornGraphics
