/*
 * Constructing the static m_factory registers this factory under RosePlot::Type_Name, and each
 * creation builds a RosePlot from default RosePlotParams.
 */
#include "tlCore/plots/RosePlotFactory.h"

#include "tlCore/plots/RosePlot.h"
#include "tlCore/plots/RosePlotParams.h"

namespace kxCore {

RosePlotFactory RosePlotFactory::m_factory;

RosePlotFactory::RosePlotFactory() {
    registerCreator(RosePlot::Type_Name, this);
}

RosePlotFactory::~RosePlotFactory() = default;

std::unique_ptr<Plot> RosePlotFactory::createImpl() const {
    return std::make_unique<RosePlot>(RosePlotParams());
}

}  // namespace kxCore
