#pragma once

#include <memory>

#include "tlCore/plots/PlotParamsFactory.h"

namespace kxCore {

// Makes default TangentPlotParams under "Tangent"; its one instance registers
// itself while the library loads.
class TangentPlotParamsFactory : public PlotParamsFactory {
public:
    ~TangentPlotParamsFactory() override;

private:
    TangentPlotParamsFactory();
    std::unique_ptr<PlotParams> createImpl() const override;

    static TangentPlotParamsFactory m_factory;
};

}  // namespace kxCore
