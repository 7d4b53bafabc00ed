/*
 * Constructing the static m_factory during static initialisation registers this factory under
 * RosePlot::Type_Name. Each creation returns fresh RosePlotParams holding the rose defaults.
 */
#include "tlCore/plots/RosePlotParamsFactory.h"

#include "tlCore/plots/RosePlot.h"
#include "tlCore/plots/RosePlotParams.h"

namespace kxCore {

RosePlotParamsFactory RosePlotParamsFactory::m_factory;

RosePlotParamsFactory::RosePlotParamsFactory() {
    registerCreator(RosePlot::Type_Name, this);
}

RosePlotParamsFactory::~RosePlotParamsFactory() = default;

std::unique_ptr<PlotParams> RosePlotParamsFactory::createImpl() const {
    return std::make_unique<RosePlotParams>();
}

}  // namespace kxCore
