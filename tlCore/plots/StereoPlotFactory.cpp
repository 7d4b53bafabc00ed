/*
 * Registers the stereo plot creator under the stereo type name when the static instance is built.
 * Each creation returns a plot with default stereo parameters.
 */
#include "tlCore/plots/StereoPlotFactory.h"

#include "tlCore/plots/StereoPlot.h"
#include "tlCore/plots/StereoPlotParams.h"

namespace kxCore {

StereoPlotFactory StereoPlotFactory::m_factory;

StereoPlotFactory::StereoPlotFactory() {
    registerCreator(StereoPlot::Type_Name, this);
}

StereoPlotFactory::~StereoPlotFactory() = default;

std::unique_ptr<Plot> StereoPlotFactory::createImpl() const {
    return std::make_unique<StereoPlot>(StereoPlotParams());
}

}  // namespace kxCore
