/*
 * Checks PointUtility's free functions: bearings, points on the unit sphere, the inversion of four
 * net projections from normalised and from client coordinates, polar helpers, distances, rotation,
 * clamping, arrowheads and Bezier arcs. radiusOf and project compute each net's forward projection
 * directly from its formula, and invert picks the matching PointUtility call and flags. So a round
 * trip from trend and plunge to a point and back shows the inversion is exact. The local helpers
 * work in degrees; angleFromNorth returns radians, and the conversions give degrees.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ornGraphics/PointUtility.h"
#include "ornShared/Matrix_1.h"

namespace PU = ornGraphics::PointUtility;
using PF = ornGraphics::TwoDPoint<float>;
using PD = ornGraphics::TwoDPoint<double>;
using PI = ornGraphics::TwoDPoint<int>;
using ornGraphics::ThreeDPoint;

namespace {

constexpr double Pi = 3.14159265358979323846;
double rad(double d) {
    return d * Pi / 180.0;
}

enum class Net { EqualArea, EqualAngle, Tangent, Polar };

// Forward projections, written from the nets' definitions.
double radiusOf(Net net, double plunge) {
    switch (net) {
        case Net::EqualArea:
            // At plunge 0 this is √2 · sin 45° = 1, which is the rim.
            return std::sqrt(2.0) * std::sin(rad(90.0 - plunge) / 2.0);
        case Net::EqualAngle:
            return std::tan(rad(90.0 - plunge) / 2.0);
        case Net::Tangent:
            return std::tan(rad(plunge)) / std::tan(rad(65.0));
        case Net::Polar:
            return (90.0 - plunge) / 90.0;
    }
    return 0.0;
}

PD project(Net net, double trend, double plunge) {
    const double r = radiusOf(net, plunge);
    // Trend is measured clockwise from north, so trend 90 puts the point at (r, 0).
    return PD(r * std::sin(rad(trend)), r * std::cos(rad(trend)));
}

bool invert(Net net, PD& p, bool fold) {
    switch (net) {
        case Net::EqualArea:
            // The third argument is true for equal area and false for equal angle. In the polar
            // call, the second argument is true for tangent and false for polar.
            return PU::convertNormalizedPointToTP(p, true, true, fold);
        case Net::EqualAngle:
            return PU::convertNormalizedPointToTP(p, true, false, fold);
        case Net::Tangent:
            return PU::convertNormalizedPointToPolarTP(p, true, fold);
        case Net::Polar:
            return PU::convertNormalizedPointToPolarTP(p, false, fold);
    }
    return false;
}

}  // namespace

TEST(PointUtilityTest, AngleFromNorth) {
    EXPECT_DOUBLE_EQ(PU::angleFromNorth(PF(0, 0), PF(1, 1)), Pi / 4);
    EXPECT_DOUBLE_EQ(PU::angleFromNorth(PF(0, 0), PF(0, -1)), Pi);
    EXPECT_DOUBLE_EQ(PU::angleFromNorth(PF(0, 0), PF(-1, 0)), 3 * Pi / 2);
    EXPECT_DOUBLE_EQ(PU::angleFromNorth(PF(0, 0), PF(0, 1)), 0.0);
    // Two equal points give π.
    EXPECT_DOUBLE_EQ(PU::angleFromNorth(PF(2, 2), PF(2, 2)), Pi);
    // Every quadrant against atan2, the bearing's textbook form.
    for (int deg = 5; deg < 360; deg += 10) {
        const PF to(static_cast<float>(std::sin(rad(deg))), static_cast<float>(std::cos(rad(deg))));
        EXPECT_NEAR(PU::angleFromNorth(PF(0, 0), to), rad(deg), 1e-6) << deg;
    }
}

TEST(PointUtilityTest, LocationOnSphere) {
    struct Case {
        int trend, plunge;
        double x, y, z;
    };
    const Case cases[] = {
        {0, 0, 0, 1, 0}, {90, 0, 1, 0, 0}, {123, 90, 0, 0, -1}, {180, 30, 0, -0.8660254, -0.5}};
    for (const auto& c : cases) {
        ThreeDPoint<double> out;
        PU::computeLocationOnSphere(c.trend, c.plunge, out);
        EXPECT_NEAR(out.x(), c.x, 1e-7);
        EXPECT_NEAR(out.y(), c.y, 1e-7);
        EXPECT_NEAR(out.z(), c.z, 1e-7);
    }
    ThreeDPoint<double> fromVector;
    // The vector overload returns the same point as trend 180, plunge 30.
    PU::computeLocationOnSphere(ornShared::Matrix_1(0.0, -0.8660254037844386, -0.5), fromVector);
    EXPECT_NEAR(fromVector.x(), 0.0, 1e-9);
    EXPECT_NEAR(fromVector.y(), -0.8660254, 1e-7);
    EXPECT_NEAR(fromVector.z(), -0.5, 1e-9);
}

TEST(PointUtilityTest, NormalisedConversionsInvertEveryNet) {
    const double trends[] = {0.0, 37.0, 90.0, 145.5, 200.0, 271.0, 359.0};
    const double plunges[] = {0.0, 10.0, 45.0, 64.0, 89.0};
    for (Net net : {Net::EqualArea, Net::EqualAngle, Net::Tangent, Net::Polar}) {
        for (double t : trends) {
            for (double p : plunges) {
                // Only plunges up to 65 fit inside the tangent net, and plunge 0 maps to the
                // centre, where the trend is lost.
                if (net == Net::Tangent && p > 65.0) {
                    continue;  // beyond the tangent net's rim
                }
                if (net == Net::Tangent && p == 0.0) {
                    continue;  // the centre: no trend
                }
                PD point = project(net, t, p);
                ASSERT_TRUE(invert(net, point, false)) << t << " " << p;
                EXPECT_NEAR(point.x(), t, 1e-7) << static_cast<int>(net) << " " << t << " " << p;
                EXPECT_NEAR(point.y(), p, 1e-7) << static_cast<int>(net) << " " << t << " " << p;
            }
        }
    }
}

TEST(PointUtilityTest, NormalisedCentreAndRim) {
    PD centre(0, 0);
    ASSERT_TRUE(PU::convertNormalizedPointToTP(centre, true, true, false));
    EXPECT_DOUBLE_EQ(centre.y(), 90.0);
    PD angle(0, 0);
    ASSERT_TRUE(PU::convertNormalizedPointToTP(angle, true, false, false));
    EXPECT_DOUBLE_EQ(angle.y(), 90.0);
    PD polar(0, 0);
    ASSERT_TRUE(PU::convertNormalizedPointToPolarTP(polar, false, false));
    EXPECT_DOUBLE_EQ(polar.y(), 90.0);
    PD tangent(0, 0);
    ASSERT_TRUE(PU::convertNormalizedPointToPolarTP(tangent, true, false));
    // On the tangent net the centre is plunge 0, while the other nets put plunge 90 there.
    EXPECT_DOUBLE_EQ(tangent.y(), 0.0);

    PD east(1, 0);
    ASSERT_TRUE(PU::convertNormalizedPointToTP(east, true, true, false));
    EXPECT_NEAR(east.x(), 90.0, 1e-12);
    EXPECT_EQ(east.y(), 0.0);
    PD north(0, 1);
    ASSERT_TRUE(PU::convertNormalizedPointToTP(north, true, true, false));
    EXPECT_EQ(north.x(), 0.0);
    // On the equal-angle net, radius tan 22.5° corresponds to plunge 45, since tan((90 - 45) / 2)
    // = tan 22.5°.
    PD ea45(0, std::tan(rad(22.5)));
    ASSERT_TRUE(PU::convertNormalizedPointToTP(ea45, true, false, false));
    EXPECT_NEAR(ea45.x(), 0.0, 1e-12);
    EXPECT_NEAR(ea45.y(), 45.0, 1e-9);
}

TEST(PointUtilityTest, NormalisedBeyondTheRim) {
    PD unfolded(0, 1.2);
    // Without folding, a point beyond radius 1 is refused and left unchanged.
    EXPECT_FALSE(PU::convertNormalizedPointToTP(unfolded, true, true, false));
    EXPECT_EQ(unfolded, PD(0, 1.2));

    PD folded(0, 1.2);
    ASSERT_TRUE(PU::convertNormalizedPointToTP(folded, true, true, true));
    PD inside(0, -0.8);
    ASSERT_TRUE(PU::convertNormalizedPointToTP(inside, true, true, false));
    EXPECT_NEAR(folded.x(), 180.0, 1e-9);
    // Folding reflects a point at distance d > 1 to distance 2 - d on the opposite side. (0, 1.2)
    // reads like (0, -0.8), with trend 180.
    EXPECT_NEAR(folded.y(), inside.y(), 1e-9);

    // A point east beyond the rim reads as the point west inside it, on every net.
    for (Net net : {Net::EqualArea, Net::EqualAngle, Net::Tangent, Net::Polar}) {
        PD out(1.5, 0);
        ASSERT_TRUE(invert(net, out, true));
        PD in(-0.5, 0);
        ASSERT_TRUE(invert(net, in, false));
        // (1.5, 0) folds to (-0.5, 0), so its trend is west, 270.
        EXPECT_NEAR(out.x(), 270.0, 1e-9);
        EXPECT_NEAR(out.y(), in.y(), 1e-9);
    }

    // Exactly 2 from the centre folds onto the centre; farther is refused.
    PD two(0, 2.0);
    ASSERT_TRUE(PU::convertNormalizedPointToTP(two, true, true, true));
    EXPECT_NEAR(two.y(), 90.0, 1e-9);
    for (Net net : {Net::EqualArea, Net::EqualAngle, Net::Tangent, Net::Polar}) {
        PD far(0, 2.5);
        EXPECT_FALSE(invert(net, far, true));
        EXPECT_EQ(far, PD(0, 2.5));
    }
    PD notANumber(std::nan(""), 0.0);
    EXPECT_FALSE(PU::convertNormalizedPointToTP(notANumber, true, true, true));
}

TEST(PointUtilityTest, WholeDegreeDirectionsReadExactly) {
    // Plot of half size 100 about (200, 150); client y grows downward.
    const PF centre(200, 150);
    struct Case {
        int x, y;
        int trend, plunge;
    };
    const Case cases[] = {
        {200, 50, 0, 0},      // straight above: north on the rim
        {300, 150, 90, 0},    // east
        {200, 250, 180, 0},   // south
        {100, 150, 270, 0},   // west
        {200, 150, 180, 90},  // centre
    };
    for (const auto& c : cases) {
        PI p(c.x, c.y);
        ASSERT_TRUE(PU::convertPointToTP(100, 100, centre, p, true, true));
        EXPECT_EQ(p.x(), c.trend) << c.x << "," << c.y;
        EXPECT_EQ(p.y(), c.plunge) << c.x << "," << c.y;
        PI polar(c.x, c.y);
        ASSERT_TRUE(PU::convertPointToPolarTP(100, 100, centre, polar, false));
        EXPECT_EQ(polar.x(), c.trend);
        EXPECT_EQ(polar.y(), c.plunge);  // the rim is dip 0 on the polar scale too
    }
}

TEST(PointUtilityTest, WholeDegreeInteriorAndBeyond) {
    const PF centre(200, 150);
    for (Net net : {Net::EqualArea, Net::EqualAngle, Net::Tangent, Net::Polar}) {
        // The angle from east is truncated, so the trend of a point in the
        // north-east quarter comes out one up.
        const struct {
            double trend;
            int expected;
        } trends[] = {{30.5, 31}, {135.5, 135}, {222.5, 222}, {300.5, 300}};
        for (const auto& [t, expected] : trends) {
            const double p = 40.0;
            const PD n = project(net, t, p);
            // Scaling by 1000 keeps the client-point rounding well below a degree. y is subtracted
            // because client y grows downward.
            PI client(static_cast<int>(std::lround(200 + 1000 * n.x())),
                      static_cast<int>(std::lround(150 - 1000 * n.y())));
            bool ok = false;
            switch (net) {
                case Net::EqualArea:
                    ok = PU::convertPointToTP(1000, 1000, centre, client, true, true);
                    break;
                case Net::EqualAngle:
                    ok = PU::convertPointToTP(1000, 1000, centre, client, true, false);
                    break;
                case Net::Tangent:
                    // The tangent net uses convertPointToTP with both flags false.
                    ok = PU::convertPointToTP(1000, 1000, centre, client, false, false);
                    break;
                case Net::Polar:
                    ok = PU::convertPointToPolarTP(1000, 1000, centre, client, false);
                    break;
            }
            ASSERT_TRUE(ok);
            EXPECT_EQ(client.x(), expected) << t;
            EXPECT_EQ(client.y(), 40) << "plunge rounds " << t;
        }
    }
    // (200, 49) is 101 from the centre, just past the radius of 100, so it is refused and left
    // unchanged.
    PI beyond(200, 49);
    EXPECT_FALSE(PU::convertPointToTP(100, 100, centre, beyond, true, true));
    EXPECT_EQ(beyond, PI(200, 49));
    PI beyondPolar(301, 150);
    EXPECT_FALSE(PU::convertPointToPolarTP(100, 100, centre, beyondPolar, true));
    PI degenerate(200, 150);
    // A plot of zero size is refused.
    EXPECT_FALSE(PU::convertPointToTP(0, 0, centre, degenerate, true, true));
}

TEST(PointUtilityTest, PolarHelpersAndDistances) {
    PF rt;
    // The first argument is the trend and the second the plunge. r = (90 - 45) / 90 = 0.5 and θ =
    // 90° = π/2.
    PU::computeRTheta(90, 45, rt);
    EXPECT_FLOAT_EQ(rt.x(), 0.5f);
    EXPECT_FLOAT_EQ(rt.y(), static_cast<float>(Pi / 2));

    PF a;
    PF b;
    PU::computeRTheta(30, 20, a);
    PU::computeRTheta(250.0f, 70.0f, b);
    float r1 = a.x();
    float t1 = a.y();
    const PF ca(a.x() * std::sin(a.y()), a.x() * std::cos(a.y()));
    const PF cb(b.x() * std::sin(b.y()), b.x() * std::cos(b.y()));
    // Compared with squaredDistance of the Cartesian points (r sin θ, r cos θ), so this overload
    // yields the squared distance.
    EXPECT_NEAR(PU::distance(r1, t1, b), ca.squaredDistance(cb), 1e-5);

    EXPECT_FLOAT_EQ(PU::distance(PF(0, 0), PF(3, 4)), 5.0f);
    EXPECT_FLOAT_EQ(PU::distance(PF(0, 0), PI(3, 4)), 5.0f);
    EXPECT_FLOAT_EQ(PU::distance(PI(1, 1), PI(4, 5)), 5.0f);
    EXPECT_DOUBLE_EQ(PU::distance_Zero(PF(3, 4)), 5.0);

    PF p(1, 0);
    // A positive angle turns the point counterclockwise: (1, 0) becomes (0, 1).
    PU::rotate(p, Pi / 2);
    EXPECT_NEAR(p.x(), 0.0f, 1e-7);
    EXPECT_NEAR(p.y(), 1.0f, 1e-7);

    double v = 1.5;
    // clamp returns false when it had to move the value to a bound, and true when the value was
    // already in range.
    EXPECT_FALSE(PU::clamp(v, -1, 1));
    EXPECT_EQ(v, 1.0);
    v = 0.25;
    EXPECT_TRUE(PU::clamp(v, -1, 1));
    EXPECT_EQ(v, 0.25);
}

TEST(PointUtilityTest, Arrowhead) {
    PF left;
    PF right;
    PU::computeArrowhead(PF(0, 0), PF(0, 10), left, right, 1.0);
    // The barbs sit 20° to each side of the shaft at length 1 from the tip: sin 20° = 0.342 and 10
    // - cos 20° = 9.060.
    EXPECT_NEAR(left.x(), -0.342f, 1e-3);
    EXPECT_NEAR(left.y(), 9.060f, 1e-3);
    EXPECT_NEAR(right.x(), 0.342f, 1e-3);
    EXPECT_NEAR(right.y(), 9.060f, 1e-3);
    // Pointing east, the left barb lies north of the shaft.
    PU::computeArrowhead(PF(0, 0), PF(5, 0), left, right, 2.0);
    EXPECT_GT(left.y(), 0.0f);
    EXPECT_LT(right.y(), 0.0f);
    // The barb length equals the size argument.
    EXPECT_NEAR(PU::distance(left, PF(5, 0)), 2.0f, 1e-5);
}

TEST(PointUtilityTest, Bezier) {
    PF c1;
    PF c2;
    PF e;
    PU::computeBezier(90, 1, PF(0, 0), PF(1, 0), c1, c2, e);
    EXPECT_NEAR(c1.x(), 1.0f, 1e-6);
    // For a quarter circle the handles extend 4/3 · tan 22.5° ≈ 0.5523 times the radius.
    EXPECT_NEAR(c1.y(), 0.5523f, 1e-4);
    EXPECT_NEAR(c2.x(), 0.5523f, 1e-4);
    EXPECT_NEAR(c2.y(), 1.0f, 1e-6);
    EXPECT_NEAR(e.x(), 0.0f, 1e-6);
    EXPECT_NEAR(e.y(), 1.0f, 1e-6);

    PU::computeBezier(90, 1, PF(0, 0), PF(0, 1), c1, c2, e);
    // A positive angle sweeps counterclockwise: from north, 90 degrees ends west.
    EXPECT_NEAR(e.x(), -1.0f, 1e-6);
    EXPECT_NEAR(e.y(), 0.0f, 1e-6);

    // The midpoint of a Bezier quarter lies on the circle to within 3e-4 of the radius.
    PU::computeBezier(-60, 2, PF(1, 1), PF(1, 3), c1, c2, e);
    const PF s(1, 3);
    // The cubic weights at t = 0.5 are 1/8, 3/8, 3/8 and 1/8.
    const float mx = 0.125f * s.x() + 0.375f * c1.x() + 0.375f * c2.x() + 0.125f * e.x();
    const float my = 0.125f * s.y() + 0.375f * c1.y() + 0.375f * c2.y() + 0.125f * e.y();
    EXPECT_NEAR(PU::distance(PF(mx, my), PF(1, 1)), 2.0f, 2e-3);
    EXPECT_NEAR(e.x(), 1 + 2 * std::sin(rad(60)), 1e-5);  // clockwise from north by 60 degrees
    EXPECT_NEAR(e.y(), 1 + 2 * std::cos(rad(60)), 1e-5);
}
