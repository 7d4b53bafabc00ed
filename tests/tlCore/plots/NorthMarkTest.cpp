// Every plot kind centres its north mark two epsilon lengths above the rim on
// a port of up to 200 units' half extent (a plot of up to 400 pixels), and no
// more than 8 units above it on a larger port, where two epsilon lengths would
// lift the mark past the plot's margin and out of the window.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/core/CoreReset.h"
#include "tests/support/graphics/RecordingPort.h"
#include "tlCore/plots/RosePlot.h"
#include "tlCore/plots/StereoPlot.h"
#include "tlCore/plots/TangentPlot.h"

namespace {

using testSupport::PortCall;
using testSupport::RecordingPort;

class NorthMarkTest : public testSupport::CleanCoreTest {};

// The north mark's height in unit coordinates, drawn by the plot on a port
// of that half extent.
float NorthMarkY(kxCore::Plot& plot, float halfExtent) {
    auto port = std::make_shared<RecordingPort>(ornGraphics::TwoDPoint<float>(0, 0), halfExtent,
                                                halfExtent);
    plot.port(port);
    plot.generatePlot();
    for (const PortCall& call : port->callsNamed("text"))
        if (call.text == "N") return call.points[0].y();
    ADD_FAILURE() << "no north mark on a port of " << halfExtent;
    return 0.0f;
}

TEST_F(NorthMarkTest, TheMarkStaysJustAboveTheRimOnEveryPlotKindAndSize) {
    const struct {
        float half;  // port half extent
        float y;     // the mark's centre
    } cases[] = {{75.0f, 1.015f},
                 {200.0f, 1.04f},
                 {250.0f, 1.0f + 8.0f / 250.0f},
                 {500.0f, 1.016f},
                 {600.0f, 1.0f + 8.0f / 600.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.half);
        kxCore::StereoPlot stereo{kxCore::StereoPlotParams()};
        kxCore::RosePlot rose{kxCore::RosePlotParams()};
        kxCore::TangentPlot tangent{kxCore::TangentPlotParams()};
        EXPECT_NEAR(NorthMarkY(stereo, c.half), c.y, 1e-5) << "stereo";
        EXPECT_NEAR(NorthMarkY(rose, c.half), c.y, 1e-5) << "rose";
        EXPECT_NEAR(NorthMarkY(tangent, c.half), c.y, 1e-5) << "tangent";
    }
}

}  // namespace
