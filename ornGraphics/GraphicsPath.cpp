/*
 * Keeps an ordered sequence of 2D points with a style, grows it from touching segments or paths,
 * and answers geometric queries on it. add() and merge() join pieces only where endpoints are
 * exactly equal and never duplicate the shared point, so chains built from segments stay gap-free.
 * Closure is defined as the first point equal to the last, and getEndPoint, extract and the
 * winding test all depend on that. clean_duplicate, setWindingDirection and translate rewrite the
 * points in place, while bb, checkDistance and extract only read them.
 */
#include "ornGraphics/GraphicsPath.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <vector>

#include "ornGraphics/PathSegment.h"
#include "ornGraphics/PointUtility.h"

namespace ornGraphics {

namespace {

// Sums the distances between neighbouring points in [first, last); zero or one point gives 0.
float polylineLength(std::vector<TwoDPoint<float>>::const_iterator first,
                     std::vector<TwoDPoint<float>>::const_iterator last) {
    float length = 0.0f;
    for (auto it = first; it != last && std::next(it) != last; ++it) {
        length += PointUtility::distance(*it, *std::next(it));
    }
    return length;
}

}  // namespace

bool GraphicsPath::operator==(const GraphicsPath& other) const {
    return m_style == other.m_style && m_points == other.m_points;
}

// A single point counts as closed, since it is both first and last.
bool GraphicsPath::closed() const {
    return !m_points.empty() && m_points.front() == m_points.back();
}

void GraphicsPath::close() {
    if (!m_points.empty() && !(m_points.back() == m_points.front())) {
        m_points.push_back(m_points.front());
    }
}

bool GraphicsPath::getEndPoint(TwoDPoint<float>& out, Graphics_Path_Side side) const {
    // Empty or closed paths have no free ends, so false is returned and out is left unchanged.
    if (m_points.empty() || closed()) {
        return false;
    }
    if (side == Path_First) {
        out = m_points.front();
        return true;
    }
    if (side == Path_Last) {
        out = m_points.back();
        return true;
    }
    return false;
}

void GraphicsPath::translate(const TwoDPoint<float>& offset) {
    for (auto& p : m_points) {
        p += offset;
    }
}

bool GraphicsPath::bb(BoundingBox& box) const {
    if (m_points.empty()) {
        box.reset();
        return false;
    }
    float xMin = m_points.front().x();
    float xMax = xMin;
    float yMin = m_points.front().y();
    float yMax = yMin;
    for (const auto& p : m_points) {
        xMin = std::min(xMin, p.x());
        xMax = std::max(xMax, p.x());
        yMin = std::min(yMin, p.y());
        yMax = std::max(yMax, p.y());
    }
    box.set(xMin, yMin, xMax, yMax);
    return true;
}

bool GraphicsPath::checkDistance(const TwoDPoint<float>& point, double radius, bool outside) const {
    if (m_points.empty()) {
        return false;
    }
    const double limit = radius * radius;
    for (const auto& p : m_points) {
        const float d = p.squaredDistance(point);
        // Every point must be strictly outside the radius (d > r²) or within it (d ≤ r²),
        // depending on outside. One failing point, or any NaN distance, gives false.
        if (outside ? !(d > limit) : !(d <= limit)) {
            return false;
        }
    }
    return true;
}

void GraphicsPath::setWindingDirection(Path_Winding_Direction direction) {
    if (m_points.size() < 2) {
        return;
    }
    // The topmost point is found by the largest y; among ties the first one wins because the
    // comparison is strict.
    auto top = m_points.begin();
    for (auto it = m_points.begin(); it != m_points.end(); ++it) {
        if (it->y() > top->y()) {
            top = it;
        }
    }
    float earlier = 0.0f;
    float later = 0.0f;
    // When the top point is last, the step leading into it is used instead of the step leaving it.
    if (std::next(top) == m_points.end()) {
        earlier = std::prev(top)->x();
        later = top->x();
    } else {
        earlier = top->x();
        later = std::next(top)->x();
    }
    // Reversal happens when the path moves toward larger x across its top. Example:
    // (0,0),(1,2),(3,1) has top (1,2) with next x 3 > 1, so it becomes (3,1),(1,2),(0,0). Other
    // directions leave the points as they are.
    if ((direction == Winding_Standard || direction == Winding_Reserved) && later > earlier) {
        m_points.reverse();
    }
}

// The first segment sets the path's style; later ones attach without changing it.
bool GraphicsPath::add(const PathSegment& segment) {
    if (m_points.empty()) {
        m_points.push_back(segment.getStart());
        m_points.push_back(segment.getEnd());
        m_style = segment.style();
        return true;
    }
    // The front is tried before the back, so a segment that touches both ends is added at the
    // front.
    if (segment.isEnd(m_points.front())) {
        m_points.push_front(segment.getStart());
    } else if (segment.isStart(m_points.front())) {
        m_points.push_front(segment.getEnd());
    } else if (segment.isEnd(m_points.back())) {
        m_points.push_back(segment.getStart());
    } else if (segment.isStart(m_points.back())) {
        m_points.push_back(segment.getEnd());
    } else {
        return false;
    }
    return true;
}

bool GraphicsPath::merge(const GraphicsPath& other) {
    if (m_points.empty() || other.m_points.empty()) {
        return false;
    }
    const auto& o = other.m_points;
    // Shared points are not repeated. Example: A B merged with A C D gives D C A B, since other's
    // points are pushed to the front one by one. The other path's style is not taken.
    if (o.front() == m_points.front()) {
        for (auto it = std::next(o.begin()); it != o.end(); ++it) {
            m_points.push_front(*it);
        }
    } else if (m_points.front() == o.back()) {
        m_points.insert(m_points.begin(), o.begin(), std::prev(o.end()));
    } else if (o.front() == m_points.back()) {
        m_points.insert(m_points.end(), std::next(o.begin()), o.end());
    } else if (o.back() == m_points.back()) {
        for (auto it = std::next(o.rbegin()); it != o.rend(); ++it) {
            m_points.push_back(*it);
        }
    } else {
        return false;
    }
    return true;
}

void GraphicsPath::clean_duplicate(float tolerance) {
    // Points are visited in sorted order, and a point is dropped when both its x and y lie
    // strictly within tolerance of the last kept point. It is only compared with that one point,
    // not with all kept points.
    std::vector<TwoDPoint<float>> sorted(m_points.begin(), m_points.end());
    std::stable_sort(sorted.begin(), sorted.end());
    std::set<TwoDPoint<float>> survivors;
    const TwoDPoint<float>* lastKept = nullptr;
    for (const auto& p : sorted) {
        if (lastKept != nullptr && std::fabs(p.x() - lastKept->x()) < tolerance &&
            std::fabs(p.y() - lastKept->y()) < tolerance) {
            continue;
        }
        survivors.insert(p);
        lastKept = &p;
    }
    Points rebuilt;
    // The original order is restored, and each surviving value is kept only at its first position.
    // A closed path therefore loses its repeated last point, and closed() becomes false.
    for (const auto& p : m_points) {
        const auto found = survivors.find(p);
        if (found != survivors.end()) {
            rebuilt.push_back(p);
            survivors.erase(found);
        }
    }
    m_points.swap(rebuilt);
}

bool GraphicsPath::extract(const TwoDPoint<float>& a, const TwoDPoint<float>& b, GraphicsPath& out,
                           bool shortestWay, bool byCount) const {
    const std::vector<TwoDPoint<float>> points(m_points.begin(), m_points.end());
    // Only the first occurrence of each point is matched, and points are added to out without
    // clearing it first.
    const auto foundA = std::find(points.begin(), points.end(), a);
    const auto foundB = std::find(points.begin(), points.end(), b);
    if (foundA == points.end() || foundB == points.end()) {
        return false;
    }
    if (a == b) {
        // Equal points give a zero-length segment in out's own style.
        out.add(PathSegment(a, a, out.style()));
        return true;
    }
    const auto first = std::min(foundA, foundB);
    const auto second = std::max(foundA, foundB);
    const auto firstIndex = first - points.begin();
    const auto secondIndex = second - points.begin();
    const auto count = static_cast<std::ptrdiff_t>(points.size());

    bool wrap = false;
    if (shortestWay && closed()) {
        if (byCount) {
            // For 10 points at indices 1 and 8, going around takes (10−8)+1 = 3 steps against 7
            // directly, so it wraps; for indices 2 and 7, both take 5 steps and it does not wrap.
            wrap = (count - secondIndex) + firstIndex < secondIndex - firstIndex;
        } else {
            const float around = polylineLength(points.begin(), first + 1) +
                                 polylineLength(second, points.end()) +
                                 PointUtility::distance(points.back(), points.front());
            wrap = around < polylineLength(first, second + 1);
        }
    }
    if (wrap) {
        for (auto it = second; it != points.end(); ++it) {
            out.push_back(*it);
        }
        // Index 0 is skipped because in a closed path it equals the last point, which has already
        // been added.
        for (auto it = points.begin() + 1; it <= first; ++it) {
            out.push_back(*it);
        }
    } else {
        for (auto it = first; it <= second; ++it) {
            out.push_back(*it);
        }
    }
    return !out.empty();
}

}  // namespace ornGraphics
