// Where a stereo plot puts an orientation, and which orientation it reads
// back from a point, checked against the projection formulas written out in
// the fixtures, not against the plot's own code.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "tests/support/graphics/RecordingPort.h"
#include "tests/tlCore/plots/StereoPlotFixtures.h"
#include "tlCore/data/ConvertOrientation.h"
#include "tlCore/plots/StereoPlot.h"

using kxCore::PackedOrientation;
using kxCore::StereoPlot;
using kxCore::StereoPlotParams;
using stereoFixtures::Degree;
using stereoFixtures::P;

namespace {

struct Net {
    bool equalArea;
    bool lower;
    const char* name;
};

const Net Nets[] = {{true, true, "equal area, lower"},
                    {true, false, "equal area, upper"},
                    {false, true, "equal angle, lower"},
                    {false, false, "equal angle, upper"}};

StereoPlotParams paramsOf(const Net& net) {
    StereoPlotParams params;
    params.setIsEqualArea(net.equalArea);
    params.setIsLowerHem(net.lower);
    return params;
}

P shownAt(const StereoPlot& plot, int trend, int plunge) {
    P at;
    EXPECT_TRUE(plot.mapToClient(PackedOrientation(trend, plunge), at, false));
    return at;
}

// The client pixel of a unit-net point on a plot of the given size (y
// down), taken towards the centre so that rim points stay inside.
void toClient(const kxCore::PlotSize& size, const P& at, int& x, int& y) {
    x = static_cast<int>(size.center().x() + std::trunc(at.x() * size.xHalfSize()));
    y = static_cast<int>(size.center().y() - std::trunc(at.y() * size.yHalfSize()));
}

}  // namespace

// The radii of the projections at the values a geologist checks by hand,
// with the two deliberate departures: steep lines keep a tiny radius, and the
// equal-angle rim lies just inside the circle.
TEST(StereoProjectionTest, RadiiAtKnownPlunges) {
    const struct {
        bool equalArea;
        int plunge;
        double radius;
    } cases[] = {
        {true, 0, 1.0},
        {true, 45, std::sqrt(2.0) * std::sin(22.5 * Degree)},  // 0.5412
        {true, 90, 0.0001},
        {false, 0, 0.99982548},
        {false, 1, std::tan(44.5 * Degree)},
        {false, 45, std::tan(22.5 * Degree)},
        {false, 90, 0.0001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.equalArea ? "equal area" : "equal angle") << " " << c.plunge);
        StereoPlotParams params;
        params.setIsEqualArea(c.equalArea);
        const StereoPlot plot(params);
        const P at = shownAt(plot, 0, c.plunge);
        EXPECT_NEAR(at.x(), 0.0, 1e-7);
        EXPECT_NEAR(at.y(), c.radius, 1e-6);
    }
    EXPECT_NEAR(stereoFixtures::equalAreaRadius(45), 0.5412, 1e-4);

    StereoPlotParams params;
    const StereoPlot equalArea(params);
    EXPECT_NEAR(shownAt(equalArea, 90, 0).x(), 1.0, 1e-7);
    EXPECT_NEAR(shownAt(equalArea, 0, 0).y(), 1.0, 1e-7);
    params.setIsEqualArea(false);
    const StereoPlot equalAngle(params);
    const P east = shownAt(equalAngle, 90, 0);
    EXPECT_NEAR(east.x(), 0.99982548, 1e-7);
    EXPECT_NEAR(east.y(), 0.0, 1e-7);
    // 89.9 and steeper share the small radius; the double form agrees.
    P steep;
    equalAngle.mapToClient(200.0, 89.95, steep, false);
    EXPECT_NEAR(std::hypot(steep.x(), steep.y()), 0.0001, 1e-9);
}

// Every point of a grid lands where the formulas put it, in both
// projections and hemispheres; the upper hemisphere shows a line turned by 180.
TEST(StereoProjectionTest, LinesLandWhereTheFormulasPutThem) {
    for (const Net& net : Nets) {
        SCOPED_TRACE(net.name);
        const StereoPlot plot(paramsOf(net));
        for (int trend = 0; trend < 360; trend += 15) {
            for (int plunge = 1; plunge <= 89; plunge += 4) {
                const P expected = stereoFixtures::project(net.equalArea, net.lower, trend, plunge);
                const P at = shownAt(plot, trend, plunge);
                ASSERT_NEAR(at.x(), expected.x(), 1e-6) << trend << "/" << plunge;
                ASSERT_NEAR(at.y(), expected.y(), 1e-6) << trend << "/" << plunge;
                P fromDouble;
                plot.mapToClient(trend + 0.5, plunge + 0.25, fromDouble, false);
                const P between =
                    stereoFixtures::project(net.equalArea, net.lower, trend + 0.5, plunge + 0.25);
                ASSERT_NEAR(fromDouble.x(), between.x(), 1e-6);
                ASSERT_NEAR(fromDouble.y(), between.y(), 1e-6);
            }
        }
    }
}

// Each node of a (trend, plunge) grid goes to its point and back to within
// half a degree, the rim (plunge 0) and the centre (plunge 90) included.
TEST(StereoProjectionTest, GridNodesRoundTripWithinHalfADegree) {
    for (const Net& net : Nets) {
        SCOPED_TRACE(net.name);
        const StereoPlot plot(paramsOf(net));
        double worst = 0.0;
        for (int trend = 0; trend < 360; trend += 5) {
            for (int plunge = 0; plunge <= 90; plunge += 5) {
                P at;
                plot.mapToClient(static_cast<double>(trend), static_cast<double>(plunge), at,
                                 false);
                ornGraphics::TwoDPoint<double> read(at.x(), at.y());
                ASSERT_TRUE(plot.normalizedPointToTP(read));
                // The point shows the line; in the upper hemisphere turned by 180.
                const double shownTrend = net.lower ? trend : trend + 180.0;
                const double angle =
                    stereoFixtures::angleBetween(shownTrend, plunge, read.x(), read.y());
                worst = std::max(worst, angle);
                EXPECT_LE(angle, 0.5)
                    << trend << "/" << plunge << " read " << read.x() << "/" << read.y();
                EXPECT_GE(read.y(), 0.0);
                EXPECT_LE(read.y(), 90.0);
            }
        }
        EXPECT_LT(worst, 0.02);
    }
}

// The client-pixel road of the plot window: a clicked pixel gives the true
// whole-degree orientation, in the upper hemisphere turned back. The trend
// is truncated and the plunge rounded, so a pixel is within a degree of the
// line drawn there.
TEST(StereoProjectionTest, ClientPointsGiveTheTrueOrientation) {
    for (const Net& net : Nets) {
        SCOPED_TRACE(net.name);
        StereoPlotParams params = paramsOf(net);
        params.getPlotSize().init(20000, 20000, 0, 0, P(0, 0));
        const StereoPlot plot(params);
        for (int trend = 3; trend < 360; trend += 20) {
            for (int plunge = 0; plunge <= 90; plunge += 10) {
                int x = 0;
                int y = 0;
                toClient(params.getPlotSize(), shownAt(plot, trend, plunge), x, y);
                PackedOrientation read;
                ASSERT_TRUE(plot.mapToOrientation(x, y, read)) << trend << "/" << plunge;
                EXPECT_LE(stereoFixtures::angleBetween(trend, plunge, read.az(), read.pl()), 1.05)
                    << trend << "/" << plunge << " read " << read.az() << "/" << read.pl();
            }
        }
        PackedOrientation untouched(7, 7);
        EXPECT_FALSE(plot.mapToOrientation(20100, 10000, untouched));  // beyond the rim
        EXPECT_EQ(untouched, PackedOrientation(7, 7));
    }
}

// A line inserted as (az, pl) into the upper hemisphere is drawn at az + 180,
// and the plot reads (az, pl) and the plane of that pole back there.
TEST(StereoProjectionTest, StatusNamesTheLineAndThePlaneOfItsPole) {
    const struct {
        bool lower;
        double shownTrend;
    } cases[] = {{true, 120.3}, {false, 300.3}};
    for (const auto& c : cases) {
        StereoPlotParams params;
        params.setIsLowerHem(c.lower);
        const StereoPlot plot(params);
        // Just past the whole degrees, so that truncation keeps them.
        const P at = stereoFixtures::project(true, true, c.shownTrend, 30.2);
        const kxCore::PlotSize& size = params.getPlotSize();
        const int x = static_cast<int>(std::lround(size.center().x() + at.x() * size.xHalfSize()));
        const int y = static_cast<int>(std::lround(size.center().y() - at.y() * size.yHalfSize()));
        std::string text = "old";
        plot.status(x, y, text);
        EXPECT_EQ(text, "(Az,Pl) = (120,30) (Str,Dip) = (210,60)") << c.lower;
        plot.status(0, 0, text);  // outside the circle
        EXPECT_EQ(text, "");
    }
    // A vertical pole belongs to a horizontal plane.
    StereoPlotParams params;
    const StereoPlot plot(params);
    std::string text;
    plot.status(222, 222, text);  // the centre of the default plot
    EXPECT_EQ(text, "(Az,Pl) = (180,90) (Str,Dip) = (90,0)");
}

TEST(StereoProjectionTest, ConvertersActBeforeTheProjection) {
    const StereoPlot plot{StereoPlotParams()};
    P at;
    const kxCore::Plot::Converter toPole = std::make_unique<kxCore::ConvertPlaneToPole>();
    ASSERT_TRUE(plot.mapToClient(PackedOrientation(30, 40), at, toPole));
    const P pole = stereoFixtures::project(true, true, 300, 50);
    EXPECT_NEAR(at.x(), pole.x(), 1e-6);
    EXPECT_NEAR(at.y(), pole.y(), 1e-6);
    const kxCore::Plot::Converter none;
    ASSERT_TRUE(plot.mapToClient(PackedOrientation(30, 40), at, none));
    const P line = stereoFixtures::project(true, true, 30, 40);
    EXPECT_NEAR(at.x(), line.x(), 1e-6);
}

TEST(StereoProjectionTest, MappingToThePortUsesThePortsUnits) {
    StereoPlot plot{StereoPlotParams()};
    P at;
    plot.mapToClient(90.0, 0.0, at, true);  // no port: unit net
    EXPECT_NEAR(at.x(), 1.0, 1e-6);
    plot.port(std::make_shared<testSupport::RecordingPort>(P(300, 200), 150, 150));
    plot.mapToClient(90.0, 0.0, at, true);
    EXPECT_NEAR(at.x(), 450.0, 1e-3);
    EXPECT_NEAR(at.y(), 200.0, 1e-3);
    plot.mapToClient(PackedOrientation(0, 0), at, true);
    EXPECT_NEAR(at.x(), 300.0, 1e-3);
    EXPECT_NEAR(at.y(), 350.0, 1e-3);
}

// A point beyond the rim is read as the opposite point inside it.
TEST(StereoProjectionTest, NormalizedPointsBeyondTheRimFold) {
    const StereoPlot plot{StereoPlotParams()};
    ornGraphics::TwoDPoint<double> point(0.0, 1.2);
    ASSERT_TRUE(plot.normalizedPointToTP(point));
    EXPECT_NEAR(point.x(), 180.0, 1e-9);
    EXPECT_NEAR(point.y(), 90.0 - 2.0 * std::asin(0.8 / std::sqrt(2.0)) / Degree, 1e-9);
}
