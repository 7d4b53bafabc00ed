/*
 * Holds a plot's extent on its port. Width, height and offsets are stored with the centre, and the
 * half, largest and smallest sizes are worked out from width and height on each call. The frame
 * circle is drawn with largestHalfSize as its radius.
 */
#pragma once

#include "ornGraphics/TwoDPoint.h"

namespace kxCore {

// The extent of a plot on its port: width, height and offsets, and the centre
// derived from them when the size is set: origin + half size + offsets.
class PlotSize {
public:
    using Point = ornGraphics::TwoDPoint<float>;

    // A default size is all zeros, with its centre at (0,0).
    PlotSize() = default;
    PlotSize(float width, float height, float xOffset, float yOffset, const Point& origin);
    PlotSize(const PlotSize&) = default;
    PlotSize& operator=(const PlotSize&) = default;

    void init(float width, float height, float xOffset, float yOffset, const Point& origin);

    bool operator==(const PlotSize& other) const;
    bool operator!=(const PlotSize& other) const { return !(*this == other); }

    float xSize() const { return m_width; }
    float ySize() const { return m_height; }
    float xOffset() const { return m_xOffset; }
    float yOffset() const { return m_yOffset; }
    const Point& center() const { return m_center; }

    float xHalfSize() const { return m_width / 2.0f; }
    float yHalfSize() const { return m_height / 2.0f; }
    // Example: for 200 by 100, largestHalfSize is 100 and smallestHalfSize is 50.
    float largestSize() const { return m_width > m_height ? m_width : m_height; }
    float smallestSize() const { return m_width < m_height ? m_width : m_height; }
    // The square is the one that fits inside both sides, so it takes the smaller side.
    float squareSize() const { return smallestSize(); }
    float largestHalfSize() const { return largestSize() / 2.0f; }
    float smallestHalfSize() const { return smallestSize() / 2.0f; }
    float squareHalfSize() const { return squareSize() / 2.0f; }

private:
    float m_width = 0.0f;
    float m_height = 0.0f;
    float m_xOffset = 0.0f;
    float m_yOffset = 0.0f;
    Point m_center{0.0f, 0.0f};
};

}  // namespace kxCore
