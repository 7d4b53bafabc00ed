/*
 * Works like the tangent plot factory but for settings: the static instance, built during static
 * initialization, passes itself to registerCreator under TangentPlot::Type_Name, and createImpl
 * returns default TangentPlotParams.
 */
#include "tlCore/plots/TangentPlotParamsFactory.h"

#include "tlCore/plots/TangentPlot.h"
#include "tlCore/plots/TangentPlotParams.h"

namespace kxCore {

TangentPlotParamsFactory TangentPlotParamsFactory::m_factory;

TangentPlotParamsFactory::TangentPlotParamsFactory() {
    registerCreator(TangentPlot::Type_Name, this);
}

TangentPlotParamsFactory::~TangentPlotParamsFactory() = default;

std::unique_ptr<PlotParams> TangentPlotParamsFactory::createImpl() const {
    return std::make_unique<TangentPlotParams>();
}

}  // namespace kxCore
