#pragma once

#include <cstdint>
#include <memory>

#include "tlCore/plots/PlotStorage.h"

namespace kxCore {

// A snapshot of a plot's data count and of any of its six layers. Each stored
// layer is a storage of its own: storing copies the plot's layer and copying
// the record copies each snapshot again, so no two records share one and
// later changes of the plot never reach it. Snapshots are read-only.
class DataChangedPlotMementoCore {
public:
    using Snapshot = std::shared_ptr<const PlotStorage>;

    DataChangedPlotMementoCore() = default;
    DataChangedPlotMementoCore(const DataChangedPlotMementoCore& other);
    DataChangedPlotMementoCore& operator=(const DataChangedPlotMementoCore& other);
    ~DataChangedPlotMementoCore() = default;

    std::uint32_t numData() const { return m_numData; }
    void numData(std::uint32_t count) { m_numData = count; }

    // Store a fresh copy of the layer, releasing any earlier snapshot.
    void faults(const PlotStorage& layer) { m_faults = copyOf(layer); }
    void lines(const PlotStorage& layer) { m_lines = copyOf(layer); }
    void lineations(const PlotStorage& layer) { m_lineations = copyOf(layer); }
    void overlays(const PlotStorage& layer) { m_overlays = copyOf(layer); }
    void planes(const PlotStorage& layer) { m_planes = copyOf(layer); }
    void special(const PlotStorage& layer) { m_special = copyOf(layer); }

    // The snapshot; empty when none was stored.
    const Snapshot& faults() const { return m_faults; }
    const Snapshot& lines() const { return m_lines; }
    const Snapshot& lineations() const { return m_lineations; }
    const Snapshot& overlays() const { return m_overlays; }
    const Snapshot& planes() const { return m_planes; }
    const Snapshot& special() const { return m_special; }

private:
    static Snapshot copyOf(const PlotStorage& layer) {
        return std::make_shared<const PlotStorage>(layer);
    }
    static Snapshot copyOf(const Snapshot& snapshot) {
        return snapshot ? copyOf(*snapshot) : Snapshot();
    }

    std::uint32_t m_numData = 0;
    Snapshot m_faults;
    Snapshot m_lines;
    Snapshot m_lineations;
    Snapshot m_overlays;
    Snapshot m_planes;
    Snapshot m_special;
};

}  // namespace kxCore
