#pragma once

#include <memory>
#include <random>

#include "tlCore/plots/StereoPlot.h"

namespace benchSupport {

// A stereo plot of count seeded random data, four in ten lines, three faults
// drawn as poles and three planes drawn as great circles (traced accurately
// or as arcs).
inline std::unique_ptr<kxCore::StereoPlot> stereoPlotOfManyData(int count,
                                                                bool accurateGreatCircles = true) {
    kxCore::StereoPlotParams params;
    params.setFaultStyle(kxCore::Plot_As_Pole);
    params.setPlaneStyle(kxCore::Plot_As_Plane);
    params.setUseAccurateGreatCircle(accurateGreatCircles);
    params.getPlotSymbols().setPlaneSymbol(ornGraphics::Symbol_Great_Circle);
    auto plot = std::make_unique<kxCore::StereoPlot>(params);
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> azimuth(0, 359);
    std::uniform_int_distribution<int> plunge(0, 90);
    for (int i = 0; i < count; ++i) {
        const kxCore::PackedOrientation o(azimuth(random), plunge(random));
        const kxCore::GeoDataId id(1, static_cast<unsigned>(i + 1));
        const int kind = i % 10;
        const kxCore::Plot_Data_Type type = kind < 4   ? kxCore::Plot_Line
                                            : kind < 7 ? kxCore::Plot_Fault
                                                       : kxCore::Plot_Plane;
        plot->insert(o, id, type, 1.0f);
    }
    return plot;
}

}  // namespace benchSupport
