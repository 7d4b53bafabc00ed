/*
 * The one static instance, built during static initialization, hands itself to registerCreator
 * under TangentPlot::Type_Name, and createImpl builds each tangent plot from fresh default
 * TangentPlotParams.
 */
#include "tlCore/plots/TangentPlotFactory.h"

#include "tlCore/plots/TangentPlot.h"
#include "tlCore/plots/TangentPlotParams.h"

namespace kxCore {

TangentPlotFactory TangentPlotFactory::m_factory;

TangentPlotFactory::TangentPlotFactory() {
    registerCreator(TangentPlot::Type_Name, this);
}

TangentPlotFactory::~TangentPlotFactory() = default;

std::unique_ptr<Plot> TangentPlotFactory::createImpl() const {
    return std::make_unique<TangentPlot>(TangentPlotParams());
}

}  // namespace kxCore
