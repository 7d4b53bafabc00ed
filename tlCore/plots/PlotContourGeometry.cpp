/*
 * Forwards contouring's questions to the plot: grid placement to its kind, the hemisphere to its
 * parameters.
 */
#include "tlCore/plots/PlotContourGeometry.h"

#include "tlCore/plots/Plot.h"

namespace kxCore {

bool PlotContourGeometry::normalizedPointToTP(ornGraphics::TwoDPoint<double>& point) const {
    return m_plot.normalizedPointToTP(point);
}

bool PlotContourGeometry::upperHemisphere() const {
    return !m_plot.plotParams().getIsLowerHem();
}

}  // namespace kxCore
