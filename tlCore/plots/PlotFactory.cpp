#include "tlCore/plots/PlotFactory.h"

// The registry of plot factories lives in this library.
template class ornShared::AbstractFactory<kxCore::PlotFactory, kxCore::Plot>;

namespace kxCore {

PlotFactory::PlotFactory() = default;

PlotFactory::~PlotFactory() = default;

}  // namespace kxCore
