/*
 * Converts a unit-circle point to trend and plunge, passing on the net's equal-area choice.
 */
#include "tlCore/plots/ContourPlotGeometry.h"

#include "ornGraphics/PointUtility.h"

namespace kxCore {

bool StereoContourGeometry::normalizedPointToTP(ornGraphics::TwoDPoint<double>& point) const {
    return ornGraphics::PointUtility::convertNormalizedPointToTP(point, true, m_equalArea, true);
}

}  // namespace kxCore
