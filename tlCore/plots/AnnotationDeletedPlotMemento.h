/*
 * The annotation a delete command removed, kept so undo can put that very object back.
 */
#pragma once

#include "tlCore/plots/AnnotationHolderPlotMemento.h"

namespace kxCore {

// The annotation a delete-annotation command removed.
class AnnotationDeletedPlotMemento
    : public AnnotationHolderPlotMemento<AnnotationDeletedPlotMemento> {
public:
    AnnotationDeletedPlotMemento() = default;
    ~AnnotationDeletedPlotMemento() override = default;

protected:
    // Reachable only through Cloneable; the base copy gives the copy its own cloned annotation.
    AnnotationDeletedPlotMemento(const AnnotationDeletedPlotMemento&) = default;

private:
    friend class ornShared::Cloneable<AnnotationDeletedPlotMemento, ornShared::Memento>;
};

}  // namespace kxCore
