/*
 * Tests Matrix_1, a three-component vector that also stands for a line given by trend and plunge
 * in degrees. Its two-angle constructors produce direction cosines with x east, y north and z
 * negative for a downward plunge. convertFromDC turns cosines back into trend and plunge in the
 * first two slots. cartesianToDC maps equal-area net coordinates onto the lower hemisphere. The
 * helpers below build expected cosines from first principles and compare them component by
 * component within a tolerance. Further tests cover arithmetic, the clamped dot product, angles,
 * unit normals, ordering and stream output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "ornShared/FloatToInt.h"
#include "ornShared/Matrix_1.h"

using ornShared::FloatToInt_Global;
using ornShared::Matrix_1;

namespace {

constexpr double Pi = 3.14159265358979323846;

double rad(double degrees) {
    return degrees * Pi / 180.0;
}

// Direction cosines from first principles, for comparison.
Matrix_1 expectedCosines(double trend, double plunge) {
    // Trend 90 and plunge 30 give (cos30 * 1, cos30 * 0, -sin30) = (0.866, 0, -0.5).
    return Matrix_1(std::cos(rad(plunge)) * std::sin(rad(trend)),
                    std::cos(rad(plunge)) * std::cos(rad(trend)), -std::sin(rad(plunge)));
}

// Compares within a tolerance rather than with ==, so rounding in the trigonometry is accepted.
// The label what names the failing case in each message.
void expectNear(const Matrix_1& actual, const Matrix_1& expected, double tolerance,
                const std::string& what) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " component " << i;
    }
}

}  // namespace

TEST(Matrix_1, DefaultIsZeroAndComponentAccess) {
    Matrix_1 v;
    EXPECT_EQ(v, Matrix_1(0.0, 0.0, 0.0));
    v[0] = 1.0;
    v(2) = 2.0;
    v.setZ(3.0);
    EXPECT_EQ(v.X(), 1.0);
    EXPECT_EQ(v.Y(), 2.0);
    EXPECT_EQ(v.Z(), 3.0);
    // v(3) reads z, so the call operator counts from 1 while operator[] counts from 0; v(2) above
    // therefore set y.
    EXPECT_EQ(v(3), 3.0);
    v.setX(-1.0);
    v.setY(-2.0);
    EXPECT_EQ(v, Matrix_1(-1.0, -2.0, 3.0));
    v.reset();
    EXPECT_EQ(v, Matrix_1(0.0, 0.0, 0.0));
}

TEST(Matrix_1, DirectionCosinesOfWholeDegreeLines) {
    for (int trend = 0; trend < 360; trend += 1) {
        // The tolerance of 1.01e-6 just covers the 0.000001 offset at trends 90 and 270.
        for (int plunge = 0; plunge <= 90; plunge += 5) {
            // Trends 90 and 270 carry a deliberate 0.000001 north component.
            expectNear(Matrix_1(trend, plunge), expectedCosines(trend, plunge), 1.01e-6,
                       std::to_string(trend) + "/" + std::to_string(plunge));
        }
    }
}

TEST(Matrix_1, DirectionCosineEdgeCases) {
    const Matrix_1 north(0, 0);
    EXPECT_EQ(north.X(), 0.0);
    EXPECT_EQ(north.Y(), 1.0);
    EXPECT_NEAR(north.Z(), 0.0, 1e-15);

    const Matrix_1 east(90, 0);
    EXPECT_EQ(east.X(), 1.0);
    // With whole-degree arguments, y at trends 90 and 270 is exactly 0.000001 rather than the
    // near-zero cosine.
    EXPECT_EQ(east.Y(), 0.000001);
    EXPECT_NEAR(east.Z(), 0.0, 1e-15);
    EXPECT_EQ(Matrix_1(270, 0).Y(), 0.000001);

    EXPECT_LT(Matrix_1(180, 30).Y(), 0.0);
    EXPECT_EQ(Matrix_1(45, -30), Matrix_1(45, 30));  // the sign of the plunge is not used
    EXPECT_LT(Matrix_1(45, 30).Z(), 0.0);

    // The real form splits the hemispheres strictly inside (90, 270).
    EXPECT_GT(Matrix_1(90.0, 0.0).Y(), 0.0);
    // With real arguments y is the plain cosine. cos(90 degrees) is a tiny positive number in
    // double arithmetic, so y at 90.0 comes out positive, while 90.5 and 269.5 fall in the
    // southern half.
    EXPECT_LT(Matrix_1(90.5, 0.0).Y(), 0.0);
    EXPECT_LT(Matrix_1(269.5, 0.0).Y(), 0.0);
    EXPECT_GT(Matrix_1(270.5, 0.0).Y(), 0.0);
}

TEST(Matrix_1, OutOfRangeTrendsStillPointTheRightWay) {
    // Trends outside [0, 360) wrap around: -160 matches 200, 540 matches 180 and 370 matches 10,
    // for both the int and the double constructor.
    expectNear(Matrix_1(-160, 20), expectedCosines(200, 20), 1e-12, "-160");
    expectNear(Matrix_1(540, 20), expectedCosines(180, 20), 1e-12, "540");
    expectNear(Matrix_1(-160.0, 20.0), expectedCosines(200, 20), 1e-12, "-160.0");
    expectNear(Matrix_1(370.0, 20.0), expectedCosines(10, 20), 1e-12, "370.0");
}

TEST(Matrix_1, WholeDegreeGridRoundTrip) {
    for (int trend = 0; trend < 360; ++trend) {
        for (int plunge = 0; plunge <= 90; ++plunge) {
            Matrix_1 v(trend, plunge);
            // convertFromDC overwrites slots 0 and 1 with trend and plunge in degrees, and
            // rounding recovers the whole-degree inputs.
            v.convertFromDC();
            const int t = FloatToInt_Global(v[0]);
            const int p = FloatToInt_Global(v[1]);
            EXPECT_EQ(p, plunge) << trend << "/" << plunge;
            // At plunge 90 the line is vertical and any trend describes it, so only the plunge is
            // compared there. The trend must still lie in [0, 360).
            if (plunge < 90) {
                EXPECT_EQ(t, trend) << trend << "/" << plunge;
            }
            EXPECT_GE(v[0], 0.0);
            EXPECT_LT(v[0], 360.0);
        }
    }
}

TEST(Matrix_1, RealGridRoundTrip) {
    for (double trend = 0.25; trend < 360.0; trend += 7.5) {
        for (double plunge = 0.5; plunge < 90.0; plunge += 4.25) {
            double t = -1.0;
            double p = -1.0;
            const Matrix_1 v(trend, plunge);
            // This const overload writes trend and plunge into its out-parameters; real inputs
            // come back within 1e-9.
            v.convertFromDC(t, p);
            EXPECT_NEAR(t, trend, 1e-9) << trend << "/" << plunge;
            EXPECT_NEAR(p, plunge, 1e-9) << trend << "/" << plunge;
            EXPECT_EQ(v, Matrix_1(trend, plunge));  // the const form leaves the vector alone
        }
    }
}

TEST(Matrix_1, ConvertFromDCCases) {
    struct Case {
        Matrix_1 v;
        double trend;
        double plunge;
    };
    const double s = std::sqrt(0.5);
    // The plunge comes from z alone: |z| = 0.8 gives asin(0.8) = 53.13 degrees even for (0.5, 0,
    // 0.8), which is not of unit length. Upward vectors (positive z) are reported as their
    // downward opposites, so (0.5, 0, 0.8) gives trend 270. The zero vector gives 0/0. z just
    // beyond magnitude 1, outside the domain of asin, must still give plunge 90.
    const Case cases[] = {
        // upward vectors turn into their downward opposites
        {Matrix_1(0.0, 0.6, 0.8), 180.0, 53.13010235415598},
        // upward due south: the opposite is due north, 0 not 360
        {Matrix_1(0.0, -0.6, 0.8), 0.0, 53.13010235415598},
        {Matrix_1(-s, -s, 0.0), 225.0, 0.0},
        {Matrix_1(-s, s, 0.0), 315.0, 0.0},
        // no north component: axis-aligned vectors and their kin
        {Matrix_1(1.0, 0.0, 0.0), 90.0, 0.0},
        {Matrix_1(-1.0, 0.0, 0.0), 270.0, 0.0},
        {Matrix_1(0.5, 0.0, -0.8), 90.0, 53.13010235415598},
        {Matrix_1(0.5, 0.0, 0.8), 270.0, 53.13010235415598},
        {Matrix_1(-0.6, 0.0, -0.8), 270.0, 53.13010235415598},
        {Matrix_1(0.0, 0.0, -1.0), 0.0, 90.0},
        {Matrix_1(0.0, 0.0, 1.0), 0.0, 90.0},
        {Matrix_1(0.0, 0.0, 0.0), 0.0, 0.0},
        // rounding just past the poles
        {Matrix_1(0.0, 1e-9, -1.0000000000000002), 0.0, 90.0},
        {Matrix_1(0.0, 1e-9, 1.0000000000000002), 180.0, 90.0},
        // a tiny westward component must not leave a trend of 360
        {Matrix_1(-1e-20, 1.0, 0.0), 0.0, 0.0},
    };
    // Each case is converted on a copy, so c.v keeps the input for the messages and the z check.
    for (const Case& c : cases) {
        Matrix_1 v = c.v;
        v.convertFromDC();
        EXPECT_NEAR(v[0], c.trend, 1e-9) << c.v;
        EXPECT_NEAR(v[1], c.plunge, 1e-9) << c.v;
        // signbit rejects a trend of -0.0, which EXPECT_NEAR alone would accept. The tiny westward
        // case could produce it.
        EXPECT_FALSE(std::signbit(v[0])) << c.v;
        EXPECT_LT(v[0], 360.0) << c.v;
        // Only slots 0 and 1 are replaced; z keeps its input value.
        EXPECT_EQ(v[2], c.v[2]) << c.v;  // z is kept
    }
}

TEST(Matrix_1, ConvertFromDCNearEastWest) {
    Matrix_1 v(270, 20);
    v.convertFromDC();
    // Trend 270 built from whole degrees carries the 0.000001 north component, so the recovered
    // trend is slightly above 270 yet still rounds to 270.
    EXPECT_GT(v[0], 270.0);
    EXPECT_EQ(FloatToInt_Global(v[0]), 270);
    EXPECT_EQ(FloatToInt_Global(v[1]), 20);
}

TEST(Matrix_1, CartesianToDCInvertsTheEqualAreaNet) {
    // A line of plunge p lies at radius sqrt(2) sin((90 - p) / 2) along its trend.
    for (int trend = 0; trend < 360; trend += 15) {
        for (int plunge = 0; plunge <= 90; plunge += 10) {
            // At plunge 0, r = sqrt(2) sin 45 = 1, the rim of the net; at plunge 90, r = 0, the
            // centre.
            const double r = std::sqrt(2.0) * std::sin(rad(90.0 - plunge) / 2.0);
            Matrix_1 v(r * std::sin(rad(trend)), r * std::cos(rad(trend)), 0.0);
            v.cartesianToDC();
            expectNear(v, expectedCosines(trend, plunge), 1e-12,
                       std::to_string(trend) + "/" + std::to_string(plunge));
        }
    }
    // The centre maps to straight down, (0, 0, -1); the input z of 5 has no effect.
    Matrix_1 centre(0.0, 0.0, 5.0);
    centre.cartesianToDC();
    EXPECT_EQ(centre, Matrix_1(0.0, 0.0, -1.0));
}

TEST(Matrix_1, Arithmetic) {
    const Matrix_1 a(1.0, 2.0, 3.0);
    const Matrix_1 b(-4.0, 0.5, 2.0);
    EXPECT_EQ(a + b, Matrix_1(-3.0, 2.5, 5.0));
    EXPECT_EQ(a - b, Matrix_1(5.0, 1.5, 1.0));
    EXPECT_EQ(a * 2.0, Matrix_1(2.0, 4.0, 6.0));
    Matrix_1 c = a;
    c += b;
    // += also accepts a pointer: c = a + b + a = (1 - 4 + 1, 2 + 0.5 + 2, 3 + 2 + 3) = (-2, 4.5,
    // 8).
    c += &a;
    EXPECT_EQ(c, Matrix_1(-2.0, 4.5, 8.0));
    c.scale(0.5);
    EXPECT_EQ(c, Matrix_1(-1.0, 2.25, 4.0));
    EXPECT_DOUBLE_EQ(Matrix_1(2.0, 3.0, 6.0).vectorLength(), 7.0);
    // distance is the length of the difference: (2, 3, 6) has length sqrt(4 + 9 + 36) = 7.
    EXPECT_DOUBLE_EQ(a.distance(Matrix_1(3.0, 5.0, 9.0)), 7.0);
    EXPECT_EQ(a.distance(a), 0.0);
}

TEST(Matrix_1, DotProductIsClamped) {
    EXPECT_EQ(Matrix_1(1.0, 0.0, 0.0).dotProduct(Matrix_1(0.0, 1.0, 0.0)), 0.0);
    // The raw product 2 * 3 = 6 comes back as 1 and -6 as -1, so the result is clamped to [-1, 1].
    // In-range values such as 0.6 * 0.8 + 0.8 * 0.6 = 0.96 pass through.
    EXPECT_EQ(Matrix_1(2.0, 0.0, 0.0).dotProduct(Matrix_1(3.0, 0.0, 0.0)), 1.0);
    EXPECT_EQ(Matrix_1(2.0, 0.0, 0.0).dotProduct(Matrix_1(-3.0, 0.0, 0.0)), -1.0);
    EXPECT_DOUBLE_EQ(Matrix_1(0.6, 0.8, 0.0).dotProduct(Matrix_1(0.8, 0.6, 0.0)), 0.96);
}

TEST(Matrix_1, Normalize) {
    Matrix_1 v(3.0, 0.0, -4.0);
    v.normalize();
    EXPECT_DOUBLE_EQ(v.X(), 0.6);
    EXPECT_DOUBLE_EQ(v.Z(), -0.8);
    Matrix_1 zero;
    // Normalizing a zero vector leaves it zero, while (0, -7, 0) becomes exactly (0, -1, 0).
    zero.normalize();
    EXPECT_EQ(zero, Matrix_1(0.0, 0.0, 0.0));
    Matrix_1 axis(0.0, -7.0, 0.0);
    axis.normalize();
    EXPECT_EQ(axis, Matrix_1(0.0, -1.0, 0.0));
}

TEST(Matrix_1, AngleBetweenVectors) {
    struct Case {
        Matrix_1 a;
        Matrix_1 b;
        double degrees;
    };
    // Antiparallel vectors are expected just below 180 within 1e-12, yet rounding to int still
    // gives 180. A zero vector on either side gives 0. (1, 0, 0) against (0.000005, 1, 0) is
    // forced to exactly 90.
    const Case cases[] = {
        {Matrix_1(0.6, 0.8, 0.0), Matrix_1(0.6, 0.8, 0.0), 0.0},
        {Matrix_1(1.0, 0.0, 0.0), Matrix_1(0.0, 1.0, 0.0), 90.0},
        {Matrix_1(1.0, 0.0, 0.0), Matrix_1(-1.0, 0.0, 0.0), 179.99999999999994},
        {Matrix_1(0.0, 0.0, 0.0), Matrix_1(1.0, 0.0, 0.0), 0.0},
        {Matrix_1(1.0, 0.0, 0.0), Matrix_1(0.0, 0.0, 0.0), 0.0},
        // nearly perpendicular snaps to exactly 90
        {Matrix_1(1.0, 0.0, 0.0), Matrix_1(0.000005, 1.0, 0.0), 90.0},
        // lengths other than 1 still give the true angle
        {Matrix_1(2.0, 0.0, 0.0), Matrix_1(3.0, 3.0, 0.0), 45.0},
        {Matrix_1(0.0, 0.0, -5.0), Matrix_1(0.0, 4.0, -4.0), 45.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.a.vectorAngle(c.b), c.degrees, 1e-12) << c.a << c.b;
        EXPECT_NEAR(c.a.vectorAngle_Rad(c.b), c.degrees * Pi / 180.0, 1e-12) << c.a << c.b;
    }
    EXPECT_EQ(Matrix_1(1.0, 0.0, 0.0).vectorAngle(Matrix_1(0.0, 1.0, 0.0)), 90.0);
    EXPECT_EQ(Matrix_1(1.0, 0.0, 0.0).vectorAngle_Rad(Matrix_1(0.0, 1.0, 0.0)), 1.5707963267948966);
    EXPECT_EQ(FloatToInt_Global(Matrix_1(1.0, 0.0, 0.0).vectorAngle(Matrix_1(-1.0, 0.0, 0.0))),
              180);
    // Angles between whole-degree lines: 30 degrees along a great circle.
    EXPECT_NEAR(Matrix_1(0, 10).vectorAngle(Matrix_1(0, 40)), 30.0, 1e-9);
}

TEST(Matrix_1, CrossProductIsTheUnitNormal) {
    struct Case {
        Matrix_1 a;
        Matrix_1 b;
        Matrix_1 expected;
    };
    // crossProduct returns the unit normal: (2, 0, 0) x (2, 2, 0) = (0, 0, 4), scaled to (0, 0,
    // 1).
    const Case cases[] = {
        {Matrix_1(1.0, 0.0, 0.0), Matrix_1(0.0, 1.0, 0.0), Matrix_1(0.0, 0.0, 1.0)},
        {Matrix_1(0.0, 1.0, 0.0), Matrix_1(1.0, 0.0, 0.0), Matrix_1(0.0, 0.0, -1.0)},
        {Matrix_1(2.0, 0.0, 0.0), Matrix_1(2.0, 2.0, 0.0), Matrix_1(0.0, 0.0, 1.0)},
        {Matrix_1(0.0, 0.0, -3.0), Matrix_1(0.0, 5.0, 0.0), Matrix_1(1.0, 0.0, 0.0)},
        // parallel, antiparallel and zero vectors give the zero vector
        {Matrix_1(0.6, 0.8, 0.0), Matrix_1(0.6, 0.8, 0.0), Matrix_1(0.0, 0.0, 0.0)},
        {Matrix_1(1.0, 0.0, 0.0), Matrix_1(-1.0, 0.0, 0.0), Matrix_1(0.0, 0.0, 0.0)},
        {Matrix_1(0.0, 0.0, 0.0), Matrix_1(1.0, 0.0, 0.0), Matrix_1(0.0, 0.0, 0.0)},
    };
    for (const Case& c : cases) {
        expectNear(c.a.crossProduct(c.b), c.expected, 1e-12, "cross");
    }
    // The normal of two horizontal lines is vertical and converts cleanly.
    Matrix_1 normal = Matrix_1(1.0, 0.0, 0.0).crossProduct(Matrix_1(0.0, 1.0, 0.0));
    // The normal (0, 0, 1) points up, so convertFromDC reports its downward opposite: trend
    // exactly 0 and plunge 90.
    normal.convertFromDC();
    EXPECT_EQ(normal[0], 0.0);
    EXPECT_NEAR(normal[1], 90.0, 1e-12);
}

TEST(Matrix_1, ComparisonsAndStreams) {
    EXPECT_TRUE(Matrix_1(1.0, 2.0, 3.0) == Matrix_1(1.0, 2.0, 3.0));
    EXPECT_FALSE(Matrix_1(1.0, 2.0, 3.0) == Matrix_1(1.0, 2.0, 3.0000000001));
    // operator< orders by x, then y, then z, so a smaller x wins however large y and z are.
    EXPECT_TRUE(Matrix_1(1.0, 5.0, 5.0) < Matrix_1(2.0, 0.0, 0.0));
    EXPECT_TRUE(Matrix_1(1.0, 2.0, 5.0) < Matrix_1(1.0, 3.0, 0.0));
    EXPECT_TRUE(Matrix_1(1.0, 2.0, 3.0) < Matrix_1(1.0, 2.0, 4.0));
    EXPECT_FALSE(Matrix_1(1.0, 2.0, 3.0) < Matrix_1(1.0, 2.0, 3.0));

    const Matrix_1 v(1.5, -2.0, 0.25);
    std::ostringstream out;
    out << v << &v;
    // Each vector prints its three components separated by tabs, ending in a newline; the pointer
    // overload prints the same text.
    EXPECT_EQ(out.str(), "1.5\t-2\t0.25\n1.5\t-2\t0.25\n");
}
