#pragma once

#include <list>

#include "ornGraphics/BoundingBox.h"
#include "ornGraphics/GraphicsStyle.h"
#include "ornGraphics/TwoDPoint.h"

namespace ornGraphics {

class PathSegment;

// The argument of setWindingDirection. 1 behaves as 0; nothing passes it.
enum Path_Winding_Direction : int { Winding_Standard = 0, Winding_Reserved = 1 };

// A styled polyline of plot coordinates. A closed path repeats its first point
// as its last.
class GraphicsPath {
public:
    enum Graphics_Path_Side : int { Path_First = 0, Path_Last = 1 };

    using Points = std::list<TwoDPoint<float>>;
    using iterator = Points::iterator;
    using const_iterator = Points::const_iterator;
    using reverse_iterator = Points::reverse_iterator;
    using const_reverse_iterator = Points::const_reverse_iterator;

    GraphicsPath() = default;
    explicit GraphicsPath(const GraphicsStyle& style) : m_style(style) {}
    GraphicsPath(const GraphicsPath&) = default;
    GraphicsPath& operator=(const GraphicsPath&) = default;
    ~GraphicsPath() = default;

    bool operator==(const GraphicsPath& other) const;
    bool operator!=(const GraphicsPath& other) const { return !(*this == other); }

    const GraphicsStyle& style() const { return m_style; }
    GraphicsStyle& style() { return m_style; }
    void setStyle(const GraphicsStyle& style) { m_style = style; }

    void push_back(const TwoDPoint<float>& point) { m_points.push_back(point); }
    void push_front(const TwoDPoint<float>& point) { m_points.push_front(point); }
    bool empty() const { return m_points.empty(); }
    std::size_t size() const { return m_points.size(); }
    iterator begin() { return m_points.begin(); }
    iterator end() { return m_points.end(); }
    const_iterator begin() const { return m_points.begin(); }
    const_iterator end() const { return m_points.end(); }
    reverse_iterator rbegin() { return m_points.rbegin(); }
    reverse_iterator rend() { return m_points.rend(); }
    const_reverse_iterator rbegin() const { return m_points.rbegin(); }
    const_reverse_iterator rend() const { return m_points.rend(); }
    const Points& points() const { return m_points; }

    void clear() { m_points.clear(); }
    void destroy() { m_points.clear(); }

    // A one-point path counts as closed.
    bool closed() const;
    // Repeats the first point at the end unless the path is empty or closed.
    void close();
    // The first or last point; false for an empty or closed path.
    bool getEndPoint(TwoDPoint<float>& out, Graphics_Path_Side side) const;
    void translate(const TwoDPoint<float>& offset);
    // The path's extent; an empty path resets the box and gives false.
    bool bb(BoundingBox& box) const;
    // As BoundingBox::checkDistance, over every point; false for an empty path.
    bool checkDistance(const TwoDPoint<float>& point, double radius, bool outside) const;

    // Reverses the path when x increases along it at its topmost point, so a
    // closed ring runs counter-clockwise with y upward.
    void setWindingDirection(Path_Winding_Direction direction);
    // Joins a segment at either end (within the segment's tolerance).
    bool add(const PathSegment& segment);
    // Joins another path that shares an end point exactly.
    bool merge(const GraphicsPath& other);
    // Keeps one point of each cluster of points nearer than tolerance.
    void clean_duplicate(float tolerance);
    void clean_tolerance(float) {}
    void clean_distance(float) {}
    // Appends the part between two points (exact matches) to out; with
    // shortestWay a closed path may be followed around its end.
    bool extract(const TwoDPoint<float>& a, const TwoDPoint<float>& b, GraphicsPath& out,
                 bool shortestWay, bool byCount) const;

private:
    GraphicsStyle m_style;
    Points m_points;
};

}  // namespace ornGraphics
