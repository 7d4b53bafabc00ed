#include "tlCore/plots/PlotParamsFactory.h"

// The registry of plot-parameter factories lives in this library.
template class ornShared::AbstractFactory<kxCore::PlotParamsFactory, kxCore::PlotParams>;

namespace kxCore {

PlotParamsFactory::PlotParamsFactory() = default;

PlotParamsFactory::~PlotParamsFactory() = default;

}  // namespace kxCore
