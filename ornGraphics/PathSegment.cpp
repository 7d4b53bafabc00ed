/*
 * Builds segments in x order and tests end points with a per-axis tolerance so they can be
 * chained.
 */
#include "ornGraphics/PathSegment.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace ornGraphics {

namespace {
// Per-axis test, a square rather than a circle: (0, 0) and (1e-5, 1e-5) count as near at that
// epsilon.
bool near(const TwoDPoint<float>& a, const TwoDPoint<float>& b, float epsilon) {
    const float dx = a.x() - b.x();
    const float dy = a.y() - b.y();
    return std::fabs(dx) <= epsilon && std::fabs(dy) <= epsilon;
}
}  // namespace

PathSegment::PathSegment(const TwoDPoint<float>& start, const TwoDPoint<float>& end,
                         const GraphicsStyle& style)
    : m_start(start), m_end(end), m_style(style) {
    validate();
}

// Ends with equal x keep their given order, so a vertical segment may run either way.
void PathSegment::validate() {
    if (m_end.x() < m_start.x()) {
        std::swap(m_start, m_end);
    }
}

bool PathSegment::isStart(const TwoDPoint<float>& point) const {
    return near(m_start, point, Merge_Epsilon);
}

bool PathSegment::isEnd(const TwoDPoint<float>& point) const {
    return near(m_end, point, Merge_Epsilon);
}

void PathSegment::midpoint(TwoDPoint<float>& out) const {
    out.set((m_start.x() + m_end.x()) * 0.5f, (m_start.y() + m_end.y()) * 0.5f);
}

bool PathSegment::operator==(const PathSegment& other) const {
    return m_style == other.m_style && m_start == other.m_start && m_end == other.m_end;
}

// Orders by start, then end coordinates only; style is ignored, so segments with different styles
// can be unordered yet unequal under ==.
bool PathSegment::operator<(const PathSegment& other) const {
    return std::make_tuple(m_start.x(), m_start.y(), m_end.x(), m_end.y()) <
           std::make_tuple(other.m_start.x(), other.m_start.y(), other.m_end.x(), other.m_end.y());
}

}  // namespace ornGraphics
