#pragma once

#include <memory>

#include "tlCore/plots/PlotFactory.h"

namespace kxCore {

// Makes tangent plots with default parameters under "Tangent"; its one instance
// registers itself while the library loads.
class TangentPlotFactory : public PlotFactory {
public:
    ~TangentPlotFactory() override;

private:
    TangentPlotFactory();
    std::unique_ptr<Plot> createImpl() const override;

    static TangentPlotFactory m_factory;
};

}  // namespace kxCore
