#pragma once

#include <memory>
#include <vector>

#include "tlCore/plots/PlotAnnotation.h"

namespace ornGraphics {
class GraphicsPort;
}

namespace kxCore {

struct TestAccess;

// The annotations of one plot window: a list in the order they were added,
// which is both the drawing order and the search order, and the "current"
// annotation that the next move, change or deletion applies to. The window
// shares the manager with its annotation commands; the plot itself knows
// nothing of it. The list never holds an empty pointer, but may list one
// annotation twice when it is added twice.
class AnnotationManager {
public:
    using Entry = std::shared_ptr<PlotAnnotation>;

    AnnotationManager() = default;
    AnnotationManager(const AnnotationManager&) = delete;
    AnnotationManager& operator=(const AnnotationManager&) = delete;
    ~AnnotationManager();

    bool hasAnnotations() const { return !m_annotations.empty(); }
    // Every annotation in list order, hidden ones too, for a window that
    // draws them itself.
    const std::vector<Entry>& annotations() const { return m_annotations; }
    // The visible annotations in list order as one group; nothing at all, not
    // even the group, when the list is empty. The mode goes to each annotation.
    void draw(ornGraphics::GraphicsPort& port, bool mode);
    // Every annotation, hidden ones too, converts its geometry.
    void remapToPort(const ornGraphics::GraphicsPort& from, const ornGraphics::GraphicsPort& to);

    Entry current() { return m_current; }
    std::shared_ptr<const PlotAnnotation> current() const { return m_current; }
    // The first annotation in list order whose box holds the point, edges
    // included; hidden ones are found too. Empty when none does.
    Entry get(int x, int y) { return getAnnotationAtLoc(x, y); }
    std::shared_ptr<const PlotAnnotation> get(int x, int y) const {
        return getAnnotationAtLoc(x, y);
    }

    // The annotation at the point becomes current, or none; true when one was found.
    bool setCurrent(int x, int y);
    // Moves the current annotation and its box; false when there is none.
    bool moveCurrent(float dx, float dy);
    // No annotation is current any more; the list keeps it.
    void releaseCurrent() { m_current.reset(); }
    // Shows or hides the current annotation; nothing when there is none.
    void showCurrent(bool show);

    // Appends the annotation and makes it current; false for an empty pointer.
    bool add(Entry annotation);
    // Removes the first entry holding this very object, clearing current when
    // it is that object; false, nothing changed, when none does.
    bool destroy(const Entry& annotation);
    // Removes the first entry holding the current annotation and clears
    // current; false, nothing changed, when there is none or it is not listed.
    bool destroyCurrent();

protected:
    Entry getAnnotationAtLoc(int x, int y);
    std::shared_ptr<const PlotAnnotation> getAnnotationAtLoc(int x, int y) const;

private:
    friend struct TestAccess;

    void free();

    std::vector<Entry> m_annotations;
    Entry m_current;
};

}  // namespace kxCore
