#include <array>
#include <cstddef>
#include <set>
#include <vector>

#include "tlCore/plots/Plot.h"

// What a plot shows of the data: the kinds, the datasets and the items. The
// overlays carry no data and are left out of every answer.

namespace kxCore {

namespace {

// The layers that hold data items, in the order their items are listed.
std::array<const PlotStorage*, 5> dataLayers(const Plot& plot) {
    return {&plot.faults(), &plot.lines(), &plot.lineations(), &plot.planes(), &plot.special()};
}

}  // namespace

DatasetContains Plot::dataTypesInUse() const {
    DatasetContains kinds;
    if (!m_faults.empty()) kinds.setHasFaults();
    if (!m_lines.empty()) kinds.setHasLines();
    if (!m_planes.empty()) kinds.setHasPlanes();
    if (!m_lineations.empty()) kinds.setHasLineations();
    if (!m_special.empty()) kinds.setHasSpecial();
    return kinds;
}

void Plot::datasetsInUse(std::vector<DatasetId>& datasets) const {
    std::set<DatasetId> found;
    for (const PlotStorage* layer : dataLayers(*this)) {
        for (const auto& entry : *layer) {
            for (const PlotPoint& point : entry.second) found.insert(point.id().dataset());
        }
    }
    datasets.assign(found.begin(), found.end());
}

bool Plot::datasetInUse(const DatasetId& dataset) const {
    if (dataset.bad()) return false;
    for (const PlotStorage* layer : dataLayers(*this)) {
        for (const auto& entry : *layer) {
            for (const PlotPoint& point : entry.second) {
                if (point.id().hasDataset(dataset.value())) return true;
            }
        }
    }
    return false;
}

void Plot::plotData(std::vector<GeoDataId>& ids) const {
    // Room for exactly the items listed: the data count includes the overlays.
    std::size_t count = 0;
    for (const PlotStorage* layer : dataLayers(*this)) {
        for (const auto& entry : *layer) count += entry.second.size();
    }
    ids.clear();
    ids.reserve(count);
    for (const PlotStorage* layer : dataLayers(*this)) {
        for (const auto& entry : *layer) {
            for (const PlotPoint& point : entry.second) ids.push_back(point.id());
        }
    }
}

}  // namespace kxCore
