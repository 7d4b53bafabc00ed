/*
 * Chains loose segments into paths: addSegment records each segment and offers it to the paths in
 * order, starting a new two-point path when none takes it, and makePaths then merges whole paths.
 */
#include "ornGraphics/MultiPath.h"

#include <iterator>

namespace ornGraphics {

void MultiPath::addSegment(const PathSegment& segment) {
    m_segments.push_back(segment);
    for (auto& path : m_paths) {
        if (path.add(segment)) {
            return;
        }
    }
    addPath(segment);
}

void MultiPath::makePaths() {
    auto candidate = m_paths.begin();
    while (candidate != m_paths.end()) {
        bool joined = false;
        for (auto other = m_paths.begin(); other != m_paths.end(); ++other) {
            if (other != candidate && other->merge(*candidate)) {
                joined = true;
                break;
            }
        }
        if (joined) {
            candidate->destroy();
            m_paths.erase(candidate);
            // Restart from the front, because the grown path may now join one already passed; each
            // join removes a path, so the loop ends.
            candidate = m_paths.begin();
        } else {
            ++candidate;
        }
    }
}

void MultiPath::addPath(const PathSegment& segment) {
    GraphicsPath path(segment.style());
    path.push_back(segment.getStart());
    path.push_back(segment.getEnd());
    m_paths.push_back(path);
}

void MultiPath::closePaths() {
    for (auto& path : m_paths) {
        path.close();
    }
}

void MultiPath::clearPaths() {
    for (auto& path : m_paths) {
        path.destroy();
    }
    m_paths.clear();
}

// The end iterator is ignored, so a failed search can be passed straight in.
void MultiPath::destroyPath(iterator at) {
    if (at == m_paths.end()) {
        return;
    }
    at->destroy();
    m_paths.erase(at);
}

void MultiPath::swap(MultiPath& other) {
    m_paths.swap(other.m_paths);
    m_segments.swap(other.m_segments);
}

}  // namespace ornGraphics
