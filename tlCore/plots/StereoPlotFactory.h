#pragma once

#include <memory>

#include "tlCore/plots/PlotFactory.h"

namespace kxCore {

// Makes stereo plots with default parameters under "Stereo"; its one instance
// registers itself while the library loads.
class StereoPlotFactory : public PlotFactory {
public:
    ~StereoPlotFactory() override;

private:
    StereoPlotFactory();
    std::unique_ptr<Plot> createImpl() const override;

    static StereoPlotFactory m_factory;
};

}  // namespace kxCore
