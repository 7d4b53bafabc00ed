/*
 * Keeps one plot window's annotations in a list that is drawn and searched in the order they were
 * added, plus a current entry that moving, showing and destroyCurrent act on. Hit testing returns
 * the first annotation whose box holds the point, and setCurrent stores that result. add makes the
 * new entry current, and removals clear current when they take it out.
 */
#include "tlCore/plots/AnnotationManager.h"

#include <algorithm>
#include <utility>

#include "ornGraphics/GraphicsPort.h"

namespace kxCore {

namespace {

using Point = ornGraphics::TwoDPoint<float>;

// The const and non-const lookups share this search, and each gets its matching iterator; integer
// window coordinates become a float point.
template <typename List>
auto firstAt(List& annotations, int x, int y) {
    const Point point(static_cast<float>(x), static_cast<float>(y));
    return std::find_if(annotations.begin(), annotations.end(),
                        [&point](const auto& annotation) { return annotation->contains(point); });
}

}  // namespace

AnnotationManager::~AnnotationManager() {
    // Drops only the manager's references; holders such as mementos keep their annotations alive.
    free();
}

void AnnotationManager::draw(ornGraphics::GraphicsPort& port, bool mode) {
    if (m_annotations.empty()) return;
    port.beginGroup();
    for (const auto& annotation : m_annotations) {
        if (annotation->visible()) annotation->draw(port, mode);
    }
    port.endGroup();
}

void AnnotationManager::remapToPort(const ornGraphics::GraphicsPort& from,
                                    const ornGraphics::GraphicsPort& to) {
    for (const auto& annotation : m_annotations) annotation->remapToPort(from, to);
}

AnnotationManager::Entry AnnotationManager::getAnnotationAtLoc(int x, int y) {
    const auto found = firstAt(m_annotations, x, y);
    return found == m_annotations.end() ? nullptr : *found;
}

std::shared_ptr<const PlotAnnotation> AnnotationManager::getAnnotationAtLoc(int x, int y) const {
    const auto found = firstAt(m_annotations, x, y);
    return found == m_annotations.end() ? nullptr : *found;
}

bool AnnotationManager::setCurrent(int x, int y) {
    // A miss leaves no annotation current, even when one was current before.
    m_current = getAnnotationAtLoc(x, y);
    return m_current != nullptr;
}

bool AnnotationManager::moveCurrent(float dx, float dy) {
    if (!m_current) return false;
    m_current->moveBy(dx, dy);
    return true;
}

void AnnotationManager::showCurrent(bool show) {
    if (m_current) m_current->visible(show);
}

bool AnnotationManager::add(Entry annotation) {
    if (!annotation) return false;
    m_annotations.push_back(annotation);
    // The push copies the pointer before it is moved, so the list and current both hold the
    // annotation.
    m_current = std::move(annotation);
    return true;
}

bool AnnotationManager::destroy(const Entry& annotation) {
    if (!annotation) return false;
    // Pointers are compared, so only this very object matches, never an equal copy; a second entry
    // of it further on stays listed.
    const auto found = std::find(m_annotations.begin(), m_annotations.end(), annotation);
    if (found == m_annotations.end()) return false;
    if (m_current == annotation) m_current.reset();
    m_annotations.erase(found);
    return true;
}

bool AnnotationManager::destroyCurrent() {
    if (!m_current) return false;
    const auto found = std::find(m_annotations.begin(), m_annotations.end(), m_current);
    // A current annotation that is no longer listed stays current.
    if (found == m_annotations.end()) return false;
    m_annotations.erase(found);
    m_current.reset();
    return true;
}

void AnnotationManager::free() {
    m_annotations.clear();
    m_current.reset();
}

}  // namespace kxCore
