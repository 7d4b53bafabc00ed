#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/core/TestPlot.h"
#include "tests/support/graphics/RecordingPort.h"
#include "tlCore/plots/kxConfidenceConeDecoration.h"

using kxCore::kxConfidenceConeDecoration;
using ornGraphics::RGBColor;
using testSupport::RecordingPort;
using testSupport::TestPlot;
using Point = ornGraphics::TwoDPoint<float>;
using Ring = std::vector<Point>;

namespace {

constexpr double Pi = 3.14159265358979323846;
constexpr double Radians = Pi / 180.0;

// Directions on the sphere, x east, y north, z up, worked out here from first
// principles rather than through the library.
struct Direction {
    double x, y, z;
    Direction operator-() const { return {-x, -y, -z}; }
};

Direction lineOf(double trend, double plunge) {
    return {std::cos(plunge * Radians) * std::sin(trend * Radians),
            std::cos(plunge * Radians) * std::cos(trend * Radians), -std::sin(plunge * Radians)};
}

// The lower-hemisphere direction shown at a point of the unit equal-area net:
// a point at radius r lies at the angle t from the vertical with r = sqrt(2)
// sin(t / 2), so cos t = 1 - r^2 and sin t = r sqrt(2 - r^2).
Direction fromNet(const Point& at) {
    const double r2 = static_cast<double>(at.x()) * at.x() + static_cast<double>(at.y()) * at.y();
    const double scale = std::sqrt(std::max(0.0, 2.0 - r2));
    return {at.x() * scale, at.y() * scale, r2 - 1.0};
}

Point onNet(double trend, double plunge) {
    const double r = std::sqrt(2.0) * std::sin((90.0 - plunge) / 2.0 * Radians);
    return Point(static_cast<float>(r * std::sin(trend * Radians)),
                 static_cast<float>(r * std::cos(trend * Radians)));
}

double degreesBetween(const Direction& a, const Direction& b) {
    const double la = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    const double lb = std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z);
    const double c = (a.x * b.x + a.y * b.y + a.z * b.z) / (la * lb);
    return std::acos(std::max(-1.0, std::min(1.0, c))) / Radians;
}

double radius(const Point& at) {
    return std::hypot(static_cast<double>(at.x()), static_cast<double>(at.y()));
}

// Even-odd rule.
bool encloses(const Ring& ring, const Point& at) {
    bool inside = false;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Point& a = ring[i];
        const Point& b = ring[j];
        if ((a.y() > at.y()) != (b.y() > at.y()) &&
            at.x() < a.x() + (at.y() - a.y()) * (b.x() - a.x()) / (b.y() - a.y()))
            inside = !inside;
    }
    return inside;
}

kxConfidenceConeDecoration coneOf(int angle, int az, int pl, bool filled = false) {
    kxConfidenceConeDecoration cone;
    cone.init(angle, 95, az, pl, RGBColor(0, 200, 0), RGBColor(200, 0, 0), filled, true);
    return cone;
}

// A test plot on the unit equal-area net, drawing on a recording port.
struct Net {
    std::shared_ptr<TestPlot> plot = std::make_shared<TestPlot>();
    std::shared_ptr<RecordingPort> port = std::make_shared<RecordingPort>();

    explicit Net(double rimRadius = 1.0) {
        plot->equalAreaNet = true;
        plot->rimRadius = rimRadius;
        plot->port(port);
        port->clearCalls();
    }

    // The outlines the cone drew, in drawing order.
    std::vector<Ring> draw(const kxCore::kxPlotDecoration& cone) {
        port->clearCalls();
        cone.draw(*plot);
        std::vector<Ring> rings;
        for (const auto& call : port->calls()) {
            if (call.name == "path" || call.name == "filledPath") rings.push_back(call.paths.at(0));
        }
        return rings;
    }
};

// Checks an outline drawn without clipping: a closed ring of the 36 points,
// each at the given angle from the centre direction, neighbours 10 degrees of
// turn apart on the small circle.
void expectWholeCircle(const Ring& ring, const Direction& centre, double angle) {
    ASSERT_EQ(ring.size(), 37u);
    EXPECT_EQ(ring.front(), ring.back());
    const double a = angle * Radians;
    const double neighbours = std::acos(std::cos(a) * std::cos(a) +
                                        std::sin(a) * std::sin(a) * std::cos(10.0 * Radians)) /
                              Radians;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        EXPECT_NEAR(degreesBetween(fromNet(ring[i]), centre), angle, 1e-3) << "point " << i;
        EXPECT_LT(radius(ring[i]), 1.0 + 1e-6);
        EXPECT_NEAR(degreesBetween(fromNet(ring[i]), fromNet(ring[i + 1])), neighbours, 1e-3)
            << "after point " << i;
    }
}

}  // namespace

TEST(ConfidenceCone, DefaultsAndInit) {
    const kxConfidenceConeDecoration fresh;
    EXPECT_EQ(fresh.angle(), 0);
    EXPECT_EQ(fresh.level(), 100);
    EXPECT_EQ(fresh.az(), 0);
    EXPECT_EQ(fresh.pl(), 90);
    EXPECT_EQ(fresh.fillColor(), RGBColor(0, 0, 0));
    EXPECT_EQ(fresh.strokeColor(), RGBColor(0, 0, 0));
    EXPECT_FALSE(fresh.isFilled());
    EXPECT_FALSE(fresh.isVisible());

    kxConfidenceConeDecoration cone;
    cone.init(12, 95, 230, 41, RGBColor(1, 2, 3), RGBColor(4, 5, 6), true, true);
    const std::unique_ptr<kxCore::kxPlotDecoration> copy = cone.clone();
    const auto* same = dynamic_cast<const kxConfidenceConeDecoration*>(copy.get());
    ASSERT_NE(same, nullptr);
    EXPECT_EQ(same->angle(), 12);
    EXPECT_EQ(same->level(), 95);
    EXPECT_EQ(same->az(), 230);
    EXPECT_EQ(same->pl(), 41);
    EXPECT_EQ(same->fillColor(), RGBColor(1, 2, 3));
    EXPECT_EQ(same->strokeColor(), RGBColor(4, 5, 6));
    EXPECT_TRUE(same->isFilled());
    EXPECT_TRUE(same->isVisible());
}

TEST(ConfidenceCone, VerticalAxisGivesACircleAboutTheCentre) {
    // Half angle 30 about the vertical: plunge 60 all round, radius sqrt(2)
    // sin 15 degrees, starting due north and turning anticlockwise in 10
    // degree steps (trend 360 - 10 i).
    Net net;
    const auto rings = net.draw(coneOf(30, 0, 90));
    ASSERT_EQ(rings.size(), 1u);
    ASSERT_EQ(rings[0].size(), 37u);
    const double r = std::sqrt(2.0) * std::sin(15.0 * Radians);
    for (int i = 0; i <= 36; ++i) {
        EXPECT_NEAR(rings[0][i].x(), -r * std::sin(10.0 * i * Radians), 1e-6) << i;
        EXPECT_NEAR(rings[0][i].y(), r * std::cos(10.0 * i * Radians), 1e-6) << i;
    }
    const auto& call = net.port->calls().at(0);
    EXPECT_EQ(call.name, "path");
    EXPECT_EQ(call.flags, (std::vector<bool>{true, true})) << "mapped to the port";
    EXPECT_EQ(call.styles.at(0).getColor(), RGBColor(200, 0, 0));
    EXPECT_EQ(call.styles.at(0).getStyle(), ornGraphics::Style_Solid);
}

TEST(ConfidenceCone, WhollyBelowTheHorizonIsOneClosedUnclippedRing) {
    struct Case {
        int az, pl, angle;
    };
    for (const Case c : {Case{40, 60, 20}, Case{200, 35, 30}, Case{300, 80, 5}, Case{90, 45, 44},
                         Case{0, 90, 89}}) {
        SCOPED_TRACE(testing::Message() << "az " << c.az << " pl " << c.pl << " angle " << c.angle);
        Net net;
        const auto rings = net.draw(coneOf(c.angle, c.az, c.pl));
        ASSERT_EQ(rings.size(), 1u);
        expectWholeCircle(rings[0], lineOf(c.az, c.pl), c.angle);
    }
}

TEST(ConfidenceCone, HalfAngleZeroIsADegenerateRingAtTheAxis) {
    Net net;
    const auto rings = net.draw(coneOf(0, 120, 50));
    ASSERT_EQ(rings.size(), 1u);
    ASSERT_EQ(rings[0].size(), 36u) << "the ring is closed already";
    for (const Point& at : rings[0]) {
        EXPECT_NEAR(at.x(), onNet(120, 50).x(), 1e-6);
        EXPECT_NEAR(at.y(), onNet(120, 50).y(), 1e-6);
    }
}

// A cone crossing the horizon: the part below around the axis, then the part
// above shown on the opposite side, both cut at the rim. Every vertex lies on
// the small circle (about the axis for the lower part, about its opposite for
// the upper part) or on the rim, and each of the 36 points is drawn once.
TEST(ConfidenceCone, CrossingTheHorizonIsSplitAndClippedAtTheRim) {
    struct Case {
        int az, pl, angle;
        const char* what;
    };
    const Case cases[] = {
        {90, 0, 20, "horizontal axis"},
        {180, 30, 40, "upper run starts inside the ring"},
        {0, 30, 40, "upper run wraps round from the end of the ring"},
        {295, 10, 36, "upper run starts at the last point and wraps"},
        {285, 10, 36, "upper run starts at the first point"},
        {0, 20, 21, "barely crossing: three points above"},
        {45, 10, 70, "wide cone: the rim ends more than 120 degrees apart"},
        {120, 60, 85, "steep axis, the lower part holds the centre"},
        {300, 20, 155, "nearly all above"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.what << ": az " << c.az << " pl " << c.pl << " angle " << c.angle);
        Net net;
        const auto rings = net.draw(coneOf(c.angle, c.az, c.pl));
        ASSERT_EQ(rings.size(), 2u);
        const Direction axis = lineOf(c.az, c.pl);
        int onCircle = 0;
        for (int part = 0; part < 2; ++part) {
            const Ring& ring = rings[part];
            const Direction centre = part == 0 ? axis : -axis;
            ASSERT_GE(ring.size(), 4u);
            EXPECT_EQ(ring.front(), ring.back()) << "closed";
            for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
                const double r = radius(ring[i]);
                const bool circle =
                    std::abs(degreesBetween(fromNet(ring[i]), centre) - c.angle) < 0.02;
                EXPECT_LT(r, 1.0 + 1e-6) << "inside the rim";
                EXPECT_TRUE(circle || r > 0.9996) << "part " << part << " vertex " << i << " ("
                                                  << ring[i].x() << ", " << ring[i].y() << ")";
                if (circle) ++onCircle;
            }
        }
        EXPECT_EQ(onCircle, 36);
        // Just inside the rim on the axis side lies the lower part, on the
        // opposite side the upper part.
        const Point nearAxis = onNet(c.az, c.pl + 0.5);
        const Point opposite = onNet(c.az + 180, 0.5);
        EXPECT_TRUE(encloses(rings[0], nearAxis));
        EXPECT_FALSE(encloses(rings[0], opposite));
        EXPECT_TRUE(encloses(rings[1], opposite));
        EXPECT_FALSE(encloses(rings[1], nearAxis));
    }
}

// The upper part of a horizontal cone lies west of the centre, the lower part
// east; a wide one reaches the rim far round, and the outline must follow the
// rim there rather than cut across the net.
TEST(ConfidenceCone, WideCrossingConeFollowsTheRim) {
    Net net;
    const auto rings = net.draw(coneOf(70, 90, 0));
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_TRUE(encloses(rings[0], Point(0.95f, 0.0f)));
    EXPECT_TRUE(encloses(rings[0], Point(0.45f, 0.85f)));
    EXPECT_FALSE(encloses(rings[0], Point(0.0f, 0.0f)));
    EXPECT_TRUE(encloses(rings[1], Point(-0.95f, 0.0f)));
    EXPECT_TRUE(encloses(rings[1], Point(-0.45f, -0.85f)));
}

TEST(ConfidenceCone, WhollyAboveTheHorizonIsDrawnWhole) {
    // Every point lies above the horizon once the half angle exceeds 180 less
    // the plunge: the circle shows whole on the other side, as the small
    // circle of 180 less the half angle about the axis.
    struct Case {
        int az, pl, angle;
    };
    for (const Case c : {Case{30, 20, 170}, Case{250, 60, 150}, Case{0, 90, 100}}) {
        SCOPED_TRACE(testing::Message() << "az " << c.az << " pl " << c.pl << " angle " << c.angle);
        Net net;
        const auto rings = net.draw(coneOf(c.angle, c.az, c.pl));
        ASSERT_EQ(rings.size(), 1u);
        expectWholeCircle(rings[0], lineOf(c.az, c.pl), 180 - c.angle);
    }
    // About the vertical: plunge 10 all round.
    Net net;
    const auto rings = net.draw(coneOf(100, 0, 90));
    ASSERT_EQ(rings.size(), 1u);
    for (const Point& at : rings[0])
        EXPECT_NEAR(radius(at), std::sqrt(2.0) * std::sin(40.0 * Radians), 1e-6);
}

TEST(ConfidenceCone, FilledConesUseTheFillStyle) {
    for (const auto& [az, pl, angle] : {std::tuple{40, 60, 20}, std::tuple{90, 0, 20}}) {
        Net net;
        net.draw(coneOf(angle, az, pl, true));
        ASSERT_FALSE(net.port->calls().empty());
        for (const auto& call : net.port->calls()) {
            EXPECT_EQ(call.name, "filledPath");
            ASSERT_EQ(call.styles.size(), 2u);
            EXPECT_EQ(call.styles[0].getColor(), RGBColor(200, 0, 0));
            EXPECT_EQ(call.styles[1].getColor(), RGBColor(0, 200, 0));
            EXPECT_EQ(call.styles[1].getStyle(), ornGraphics::Style_Solid);
            EXPECT_EQ(call.flags, (std::vector<bool>{true}));
        }
    }
}

TEST(ConfidenceCone, DrawsThroughThePlotsDecorations) {
    Net net;
    net.plot->decorate({std::make_shared<kxConfidenceConeDecoration>(coneOf(10, 0, 90)),
                        std::make_shared<kxConfidenceConeDecoration>(coneOf(20, 90, 0))},
                       nullptr);
    net.port->clearCalls();
    net.plot->generatePlot();
    EXPECT_EQ(net.port->count("path"), 3u);
}

TEST(ConfidenceCone, DrawsNothingWithoutAPort) {
    TestPlot plot;
    plot.equalAreaNet = true;
    for (const int angle : {20, 60, 170}) coneOf(angle, 90, 10).draw(plot);
    SUCCEED();
}
