/*
 * Two positions of a moved annotation, the new one and the original one. Both start at the origin,
 * and a copy of the memento copies both points.
 */
#pragma once

#include "ornGraphics/TwoDPoint.h"
#include "ornShared/Cloneable.h"
#include "ornShared/Memento.h"

namespace kxCore {

// The positions of an annotation after and before a move.
class AnnotationMovedPlotMemento
    : public ornShared::Cloneable<AnnotationMovedPlotMemento, ornShared::Memento> {
public:
    using Point = ornGraphics::TwoDPoint<float>;

    AnnotationMovedPlotMemento() = default;
    ~AnnotationMovedPlotMemento() override = default;

    // The setters copy the point in, and the getters return references into the memento.
    void newPosition(const Point& position) { m_newPosition = position; }
    const Point& newPosition() const { return m_newPosition; }
    void originalPosition(const Point& position) { m_originalPosition = position; }
    const Point& originalPosition() const { return m_originalPosition; }

protected:
    // Protected so copies are made only through Cloneable, its friend; assignment is deleted.
    AnnotationMovedPlotMemento(const AnnotationMovedPlotMemento&) = default;
    AnnotationMovedPlotMemento& operator=(const AnnotationMovedPlotMemento&) = delete;

private:
    friend class ornShared::Cloneable<AnnotationMovedPlotMemento, ornShared::Memento>;

    Point m_newPosition{0.0f, 0.0f};
    Point m_originalPosition{0.0f, 0.0f};
};

}  // namespace kxCore
