#pragma once

#include "ornShared/Cloneable.h"
#include "ornShared/Memento.h"
#include "tlCore/plots/PlotStorage.h"

namespace kxCore {

class Plot;
class StereoPlot;
class TangentPlot;

// A plot's overlay layer before a change, as a copy of its own.
class OverlaysChangedPlotMemento
    : public ornShared::Cloneable<OverlaysChangedPlotMemento, ornShared::Memento> {
public:
    OverlaysChangedPlotMemento() = default;
    ~OverlaysChangedPlotMemento() override = default;

    const PlotStorage& overlays() const { return m_overlays; }

protected:
    OverlaysChangedPlotMemento(const OverlaysChangedPlotMemento&) = default;
    OverlaysChangedPlotMemento& operator=(const OverlaysChangedPlotMemento&) = delete;

private:
    // The plot kinds that add overlays by a click record the layer themselves;
    // any other plot kind can record it with Plot::overlay(overlays(), false, memento).
    friend class Plot;
    friend class StereoPlot;
    friend class TangentPlot;
    friend class ornShared::Cloneable<OverlaysChangedPlotMemento, ornShared::Memento>;

    void overlays(const PlotStorage& overlays) { m_overlays = overlays; }

    PlotStorage m_overlays;
};

}  // namespace kxCore
