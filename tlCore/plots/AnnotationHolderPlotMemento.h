#pragma once

#include <memory>
#include <utility>

#include "ornShared/Cloneable.h"
#include "ornShared/Memento.h"
#include "tlCore/plots/PlotAnnotation.h"

namespace kxCore {

// What the created and the deleted annotation mementos share: one annotation,
// held together with the annotation manager so that undo and redo put back the
// very object. A copy holds a copy of the annotation.
template <class Derived>
class AnnotationHolderPlotMemento : public ornShared::Cloneable<Derived, ornShared::Memento> {
public:
    ~AnnotationHolderPlotMemento() override = default;

    void annotation(std::shared_ptr<PlotAnnotation> annotation) {
        m_annotation = std::move(annotation);
    }
    std::shared_ptr<PlotAnnotation> annotation() { return m_annotation; }
    std::shared_ptr<const PlotAnnotation> annotation() const { return m_annotation; }
    bool hasAnnotation() const { return m_annotation != nullptr; }

protected:
    AnnotationHolderPlotMemento() = default;
    AnnotationHolderPlotMemento(const AnnotationHolderPlotMemento& other)
        : ornShared::Cloneable<Derived, ornShared::Memento>(other),
          m_annotation(other.m_annotation ? other.m_annotation->cloneShared() : nullptr) {}
    AnnotationHolderPlotMemento& operator=(const AnnotationHolderPlotMemento&) = delete;

private:
    std::shared_ptr<PlotAnnotation> m_annotation;
};

}  // namespace kxCore
