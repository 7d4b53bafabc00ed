#pragma once

#include <memory>

#include "tlCore/plots/PlotFactory.h"

namespace kxCore {

// Makes rose plots with default parameters under "Rose"; its one instance
// registers itself while the library loads.
class RosePlotFactory : public PlotFactory {
public:
    ~RosePlotFactory() override;

private:
    RosePlotFactory();
    std::unique_ptr<Plot> createImpl() const override;

    static RosePlotFactory m_factory;
};

}  // namespace kxCore
