/*
 * Registers the stereo parameter creator under the same type name as the stereo plot when the
 * static instance is built. Each creation returns default StereoPlotParams.
 */
#include "tlCore/plots/StereoPlotParamsFactory.h"

#include "tlCore/plots/StereoPlot.h"
#include "tlCore/plots/StereoPlotParams.h"

namespace kxCore {

StereoPlotParamsFactory StereoPlotParamsFactory::m_factory;

StereoPlotParamsFactory::StereoPlotParamsFactory() {
    registerCreator(StereoPlot::Type_Name, this);
}

StereoPlotParamsFactory::~StereoPlotParamsFactory() = default;

std::unique_ptr<PlotParams> StereoPlotParamsFactory::createImpl() const {
    return std::make_unique<StereoPlotParams>();
}

}  // namespace kxCore
