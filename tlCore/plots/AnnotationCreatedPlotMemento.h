/*
 * The annotation a create command added, kept so undo and redo remove and restore that very
 * object.
 */
#pragma once

#include "tlCore/plots/AnnotationHolderPlotMemento.h"

namespace kxCore {

// The annotation a create-annotation command added.
class AnnotationCreatedPlotMemento
    : public AnnotationHolderPlotMemento<AnnotationCreatedPlotMemento> {
public:
    AnnotationCreatedPlotMemento() = default;
    ~AnnotationCreatedPlotMemento() override = default;

protected:
    // Only Cloneable, a friend, copies; the base copy clones the annotation.
    AnnotationCreatedPlotMemento(const AnnotationCreatedPlotMemento&) = default;

private:
    friend class ornShared::Cloneable<AnnotationCreatedPlotMemento, ornShared::Memento>;
};

}  // namespace kxCore
