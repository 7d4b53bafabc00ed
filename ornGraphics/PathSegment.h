/*
 * One segment of a path with its style; its ends are compared loosely for chaining but exactly for
 * equality and ordering.
 */
#pragma once

#include "ornGraphics/GraphicsStyle.h"
#include "ornGraphics/TwoDPoint.h"

namespace ornGraphics {

// One styled line segment. Its ends are kept with start.x <= end.x.
class PathSegment {
public:
    // Both ends at (0, 0) with a default style.
    PathSegment() = default;
    // The ends may be swapped, so getStart can return the point given as end.
    PathSegment(const TwoDPoint<float>& start, const TwoDPoint<float>& end,
                const GraphicsStyle& style);
    PathSegment(const PathSegment&) = default;
    PathSegment& operator=(const PathSegment&) = default;

    const TwoDPoint<float>& getStart() const { return m_start; }
    const TwoDPoint<float>& getEnd() const { return m_end; }
    const GraphicsStyle& style() const { return m_style; }

    // Within Merge_Epsilon of the start (end) on both axes.
    bool isStart(const TwoDPoint<float>& point) const;
    bool isEnd(const TwoDPoint<float>& point) const;
    void midpoint(TwoDPoint<float>& out) const;

    bool operator==(const PathSegment& other) const;
    bool operator!=(const PathSegment& other) const { return !(*this == other); }
    bool operator<(const PathSegment& other) const;

private:
    void validate();

    // Used by isStart and isEnd only; == and < compare exactly.
    static constexpr float Merge_Epsilon = 1e-5f;

    TwoDPoint<float> m_start{0.0f, 0.0f};
    TwoDPoint<float> m_end{0.0f, 0.0f};
    GraphicsStyle m_style;
};

}  // namespace ornGraphics
