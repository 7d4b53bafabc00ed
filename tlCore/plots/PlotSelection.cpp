#include <set>
#include <vector>

#include "ornGraphics/GraphicsPath.h"
#include "tlCore/plots/Plot.h"
#include "tlCore/plots/PointInPolygon.h"

namespace kxCore {

// Selection by a polygon drawn over the plot: every data item plotted where the
// polygon encloses the point of its key. Overlays carry no data and are never
// selected.
bool Plot::selectData(const ornGraphics::GraphicsPath& path, std::vector<GeoDataId>& ids,
                      bool replace, bool toPort) const {
    const std::vector<ornGraphics::TwoDPoint<float>> polygon(path.begin(), path.end());
    if (replace) ids.clear();
    std::set<GeoDataId> selected(ids.begin(), ids.end());

    // The layers hold upper-hemisphere orientations already turned, and the
    // stereo plot's mapping turns a true orientation once more: turn each key
    // back so it maps to where the plot draws it.
    const bool turnBack = plotType() == Stereo_Plot && !m_params->getIsLowerHem();
    for (const PlotStorage* layer : {&m_lines, &m_lineations, &m_special, &m_faults, &m_planes}) {
        for (const auto& [key, points] : *layer) {
            PackedOrientation orientation(key.orientation());
            if (turnBack) orientation.az(m_myMath.computeUpperHem(orientation.az()));
            ornGraphics::TwoDPoint<float> at;
            if (!mapToClient(orientation, at, toPort) || !pointInPolygon(polygon, at)) continue;
            for (const PlotPoint& point : points) selected.insert(point.id());
        }
    }

    ids.assign(selected.begin(), selected.end());
    return !ids.empty();
}

}  // namespace kxCore
