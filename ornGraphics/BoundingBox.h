#pragma once

#include "ornGraphics/TwoDPoint.h"

namespace ornGraphics {

// An axis-aligned box in plot or port coordinates. Every operation that takes
// corners leaves the box ordered (minimum <= maximum on each axis). The empty
// box, made by the default constructor and reset(), is the one box that is not
// ordered; copying it keeps it empty.
class BoundingBox {
public:
    BoundingBox();
    BoundingBox(float x1, float y1, float x2, float y2);
    BoundingBox(const TwoDPoint<float>& corner1, const TwoDPoint<float>& corner2);
    BoundingBox(const BoundingBox& other);
    BoundingBox& operator=(const BoundingBox& other);

    void set(const TwoDPoint<float>& corner1, const TwoDPoint<float>& corner2);
    void set(float x1, float y1, float x2, float y2);
    void reset();
    // Orders each axis (an empty box becomes the box that holds every point).
    void validate();
    bool valid() const;

    const TwoDPoint<float>& minimum() const { return m_minimum; }
    const TwoDPoint<float>& maximum() const { return m_maximum; }
    float xMin() const { return m_minimum.x(); }
    float yMin() const { return m_minimum.y(); }
    float xMax() const { return m_maximum.x(); }
    float yMax() const { return m_maximum.y(); }
    float width() const { return xMax() - xMin(); }
    float height() const { return yMax() - yMin(); }

    // Edges count as inside.
    bool contains(const TwoDPoint<float>& point) const;
    bool contains(const BoundingBox& other) const;
    // True when the two boxes share at least one point (touching edges count).
    bool intersects(const BoundingBox& other) const;
    bool operator==(const BoundingBox& other) const;
    bool operator!=(const BoundingBox& other) const { return !(*this == other); }

    // With outside set: every corner lies strictly farther than radius from
    // the point. With it clear: every corner lies within radius (boundary in).
    bool checkDistance(const TwoDPoint<float>& point, double radius, bool outside) const;
    // Multiplies each axis' extent by |factor| about the centre. An empty box
    // stays empty.
    void scale(float fx, float fy);

    static constexpr float Empty_Value = 1e37f;

private:
    TwoDPoint<float> m_minimum;
    TwoDPoint<float> m_maximum;
};

}  // namespace ornGraphics
