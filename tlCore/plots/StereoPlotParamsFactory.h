#pragma once

#include <memory>

#include "tlCore/plots/PlotParamsFactory.h"

namespace kxCore {

// Makes default StereoPlotParams under "Stereo"; its one instance registers
// itself while the library loads.
class StereoPlotParamsFactory : public PlotParamsFactory {
public:
    ~StereoPlotParamsFactory() override;

private:
    StereoPlotParamsFactory();
    std::unique_ptr<PlotParams> createImpl() const override;

    static StereoPlotParamsFactory m_factory;
};

}  // namespace kxCore
