#pragma once

#include "ornShared/Cloneable.h"
#include "ornShared/Memento.h"
#include "tlCore/plots/kxPlotDecorationStorage.h"

namespace kxCore {

class Plot;

// A plot's decorations before more were added. The decoration objects are
// shared with the plot (they never change), not copied.
class DecorationChangedPlotMemento
    : public ornShared::Cloneable<DecorationChangedPlotMemento, ornShared::Memento> {
public:
    DecorationChangedPlotMemento() = default;
    ~DecorationChangedPlotMemento() override = default;

    const kxPlotDecorationStorage& decorations() const { return m_decorations; }

protected:
    DecorationChangedPlotMemento(const DecorationChangedPlotMemento&) = default;
    DecorationChangedPlotMemento& operator=(const DecorationChangedPlotMemento&) = delete;

private:
    friend class Plot;
    friend class ornShared::Cloneable<DecorationChangedPlotMemento, ornShared::Memento>;

    void decorations(const kxPlotDecorationStorage& decorations) { m_decorations = decorations; }

    kxPlotDecorationStorage m_decorations;
};

}  // namespace kxCore
