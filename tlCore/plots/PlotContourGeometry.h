#pragma once

#include "tlCore/plots/ContourPlotGeometry.h"

namespace kxCore {

class Plot;

// A plot as contouring sees it: the plot kind's own normalizedPointToTP places
// the grid nodes, and the parameters' hemisphere tells whether the layers hold
// azimuths turned to the upper hemisphere (insert turns them whenever the
// lower-hemisphere flag is off). The plot must outlive the adapter.
class PlotContourGeometry : public ContourPlotGeometry {
public:
    explicit PlotContourGeometry(const Plot& plot) : m_plot(plot) {}

    bool normalizedPointToTP(ornGraphics::TwoDPoint<double>& point) const override;
    bool upperHemisphere() const override;

private:
    const Plot& m_plot;
};

}  // namespace kxCore
