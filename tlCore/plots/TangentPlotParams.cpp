/*
 * Construction and resetImpl both go through resetTangent, so a new object and a reset one agree:
 * net off, tangent scaling on.
 */
#include "tlCore/plots/TangentPlotParams.h"

namespace kxCore {

TangentPlotParams::TangentPlotParams() {
    resetTangent();
}

void TangentPlotParams::resetImpl() {
    resetTangent();
}

void TangentPlotParams::resetTangent() {
    m_showPlotNet = false;
    m_tangentScaling = true;
}

}  // namespace kxCore
