#pragma once

#include "ornShared/Cloneable.h"
#include "ornShared/Memento.h"
#include "tlCore/plots/DataChangedPlotMementoCore.h"
#include "tlCore/plots/ParamsChangedPlotMemento.h"
#include "tlCore/plots/PlotState.h"

namespace kxCore {

class Plot;

// Everything a style change replaces: the parameters (plotParams), and the
// state flags, the data count and every layer but the overlays (setPlotState).
class StyleChangedPlotMemento
    : public ornShared::Cloneable<StyleChangedPlotMemento, ParamsChangedPlotMemento,
                                  ornShared::Memento>,
      public DataChangedPlotMementoCore {
public:
    StyleChangedPlotMemento() = default;
    ~StyleChangedPlotMemento() override = default;

    const PlotState& state() const { return m_state; }

protected:
    StyleChangedPlotMemento(const StyleChangedPlotMemento&) = default;
    StyleChangedPlotMemento& operator=(const StyleChangedPlotMemento&) = delete;

private:
    friend class Plot;
    friend class ornShared::Cloneable<StyleChangedPlotMemento, ParamsChangedPlotMemento,
                                      ornShared::Memento>;

    void state(const PlotState& state) { m_state = state; }

    PlotState m_state;
};

}  // namespace kxCore
