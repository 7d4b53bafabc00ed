#pragma once

#include <list>

#include "ornGraphics/GraphicsPath.h"
#include "ornGraphics/PathSegment.h"

namespace ornGraphics {

// Loose segments joined into paths: the contour tracer feeds it the segments
// of one level and lets it chain them. Every segment ever added is kept.
class MultiPath {
public:
    using Paths = std::list<GraphicsPath>;
    using Segments = std::list<PathSegment>;
    using iterator = Paths::iterator;
    using const_iterator = Paths::const_iterator;
    using reverse_iterator = Paths::reverse_iterator;
    using const_reverse_iterator = Paths::const_reverse_iterator;

    MultiPath() = default;
    MultiPath(const MultiPath&) = default;
    MultiPath& operator=(const MultiPath&) = default;
    ~MultiPath() = default;

    Paths& paths() { return m_paths; }
    const Paths& paths() const { return m_paths; }
    Segments& segments() { return m_segments; }
    const Segments& segments() const { return m_segments; }

    iterator begin() { return m_paths.begin(); }
    iterator end() { return m_paths.end(); }
    const_iterator begin() const { return m_paths.begin(); }
    const_iterator end() const { return m_paths.end(); }
    reverse_iterator rbegin() { return m_paths.rbegin(); }
    reverse_iterator rend() { return m_paths.rend(); }
    const_reverse_iterator rbegin() const { return m_paths.rbegin(); }
    const_reverse_iterator rend() const { return m_paths.rend(); }
    bool empty() const { return m_paths.empty(); }
    std::size_t size() const { return m_paths.size(); }

    void push_back(const GraphicsPath& path) { m_paths.push_back(path); }
    // Keeps the segment and joins it to the first path that takes it, or
    // starts a new path with it.
    void addSegment(const PathSegment& segment);
    // Joins paths that share end points until no pair joins.
    void makePaths();
    // A new path of the segment alone.
    void addPath(const PathSegment& segment);
    void closePaths();

    void clearPaths();
    void clear() { m_paths.clear(); }
    void clearSegments() { m_segments.clear(); }
    void destroy() {
        clearPaths();
        clearSegments();
    }
    void destroyPath(iterator at);
    void swap(MultiPath& other);

private:
    Paths m_paths;
    Segments m_segments;
};

}  // namespace ornGraphics
