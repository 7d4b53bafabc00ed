#pragma once

#include <memory>

#include "tlCore/plots/PlotParamsFactory.h"

namespace kxCore {

// Makes default RosePlotParams under "Rose"; its one instance registers
// itself while the library loads.
class RosePlotParamsFactory : public PlotParamsFactory {
public:
    ~RosePlotParamsFactory() override;

private:
    RosePlotParamsFactory();
    std::unique_ptr<PlotParams> createImpl() const override;

    static RosePlotParamsFactory m_factory;
};

}  // namespace kxCore
