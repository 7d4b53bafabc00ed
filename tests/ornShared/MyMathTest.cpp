/*
 * Tests MyMath's orientation arithmetic: conversions among strike/dip, dip direction, poles,
 * trend/plunge and rake; the angle between two lines or planes; 3-D rotations prepared by
 * initRotate and applied by threeDRotate; and the eigen solver used on orientation matrices.
 * Expected values are either hand-worked whole degrees or rebuilt from first principles by the
 * local helpers. Those helpers use x east, y north and z up, report lines in the lower hemisphere,
 * and measure trend clockwise from north.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ornShared/MyMath.h"

using ornShared::FloatToInt_Global;
using ornShared::Matrix_1;
using ornShared::Matrix_3;
using ornShared::MyMath;
using ornShared::Rotation_Axis;

namespace {

// Pi to double precision, used by the degree and radian helpers below.
constexpr double Pi = 3.14159265358979323846;

// Degrees to radians; deg below converts back, e.g. Pi/2 gives 90.
double rad(double degrees) {
    return degrees * Pi / 180.0;
}
double deg(double radians) {
    return radians * 180.0 / Pi;
}

// Trend and plunge of a direction from first principles (atan2), lower hemisphere.
void lineOf(double x, double y, double z, double& trend, double& plunge) {
    // An upward direction is swapped for its downward opposite, so every line reports a plunge
    // between 0 and 90.
    if (z > 0.0) {
        x = -x;
        y = -y;
        z = -z;
    }
    // atan2(x, y) measures from north (y) toward east (x). For example, (1,0,0) gives 90 and
    // (-1,0,0) gives -90, which the next step wraps to 270.
    trend = deg(std::atan2(x, y));
    if (trend < 0.0) {
        trend += 360.0;
    }
    // fmin keeps a rounded -z just above 1 from making asin return NaN. z = -1 gives 90.
    plunge = deg(std::asin(std::fmin(1.0, -z)));
}

// Shortest difference of two azimuths.
double azimuthGap(double a, double b) {
    // For 359 and 1, fabs gives 358. That is over 180, so the gap is 2.
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

}  // namespace

// With right-hand strike, the pole trend is strike - 90 wrapped to 0..359 and the plunge is 90 -
// dip: 0/30 gives 270/60 and 359/10 gives 269/80. The int and float overloads must agree.
TEST(MyMathConversions, PoleOfAPlane) {
    struct Case {
        int strike, dip, trend, plunge;
    };
    const Case cases[] = {{0, 30, 270, 60},   {90, 0, 0, 90},     {180, 90, 90, 0},
                          {270, 45, 180, 45}, {359, 10, 269, 80}, {90, 90, 0, 0}};
    for (const Case& c : cases) {
        int t = c.strike;
        int p = c.dip;
        MyMath::computePole(t, p);
        EXPECT_EQ(t, c.trend) << c.strike << "/" << c.dip;
        EXPECT_EQ(p, c.plunge) << c.strike << "/" << c.dip;
        float ft = static_cast<float>(c.strike);
        float fp = static_cast<float>(c.dip);
        MyMath::computePole(ft, fp);
        EXPECT_EQ(ft, static_cast<float>(c.trend));
        EXPECT_EQ(fp, static_cast<float>(c.plunge));
    }
    // Fractions survive the float overload: 100.5 - 90 = 10.5 and 90 - 20.25 = 69.75.
    float ft = 100.5f;
    float fp = 20.25f;
    MyMath::computePole(ft, fp);
    EXPECT_EQ(ft, 10.5f);
    EXPECT_EQ(fp, 69.75f);
}

TEST(MyMathConversions, DipDirectionsAndStrikes) {
    struct Case {
        int strike, dipDir;
    };
    const Case cases[] = {{0, 90}, {90, 180}, {180, 270}, {270, 0}, {359, 89}};
    for (const Case& c : cases) {
        // Dip direction is strike + 90 wrapped, e.g. 359 + 90 = 449 gives 89.
        // computeStrikeFromDipDir undoes it in both overloads, and 95.5 gives 5.5.
        EXPECT_EQ(MyMath::computeDipDir(c.strike), c.dipDir);
        EXPECT_EQ(MyMath::computeStrikeFromDipDir(c.dipDir), c.strike);
        EXPECT_EQ(MyMath::computeStrikeFromDipDir(static_cast<float>(c.dipDir)),
                  static_cast<float>(c.strike));
    }
    EXPECT_EQ(MyMath::computeStrikeFromDipDir(95.5f), 5.5f);

    struct PoleCase {
        int dipDir, dip, trend, plunge;
    };
    // The pole from dip direction is dipDir + 180 wrapped, with plunge 90 - dip: 90/30 gives
    // 270/60 and 359/89 gives 179/1. computeDipDirFromPole must invert it in place.
    const PoleCase poles[] = {{90, 30, 270, 60}, {0, 0, 180, 90},   {180, 90, 0, 0},
                              {270, 45, 90, 45}, {359, 89, 179, 1}, {90, 90, 270, 0}};
    for (const PoleCase& c : poles) {
        int a = c.dipDir;
        int b = c.dip;
        MyMath::computePoleFromDipDir(a, b);
        EXPECT_EQ(a, c.trend) << c.dipDir << "/" << c.dip;
        EXPECT_EQ(b, c.plunge) << c.dipDir << "/" << c.dip;
        MyMath::computeDipDirFromPole(a, b);
        EXPECT_EQ(a, c.dipDir) << c.dipDir << "/" << c.dip;
        EXPECT_EQ(b, c.dip) << c.dipDir << "/" << c.dip;
        // The pole from the dip direction is the pole from the strike.
        int strike = MyMath::computeStrikeFromDipDir(c.dipDir);
        int dip = c.dip;
        MyMath::computePole(strike, dip);
        EXPECT_EQ(strike, c.trend);
        EXPECT_EQ(dip, c.plunge);
    }

    const MyMath math;
    // Adds or subtracts 180: 0 gives 180 and 359 gives 179. A floating overload keeps fractions,
    // so 190.5 gives 10.5.
    EXPECT_EQ(math.computeUpperHem(0), 180);
    EXPECT_EQ(math.computeUpperHem(359), 179);
    EXPECT_EQ(math.computeUpperHem(180), 0);
    EXPECT_EQ(math.computeUpperHem(-200), -20);  // no normalising of bad input
    EXPECT_DOUBLE_EQ(math.computeUpperHem(190.5), 10.5);
}

TEST(MyMathConversions, PlaneFromPole) {
    struct Case {
        int trend, plunge, strike, dip;
    };
    // Strike is trend + 90 wrapped and dip is 90 - plunge, e.g. 300/0 gives 30/90. A negative
    // plunge is first flipped to the opposite pole: 10/-20 becomes 190/20, giving 280/70. A
    // vertical pole is its own case: trend 45 gives strike 315.
    const Case cases[] = {{270, 60, 0, 30}, {45, 90, 315, 0},   {10, -20, 280, 70},
                          {0, 0, 90, 90},   {180, 45, 270, 45}, {359, 1, 89, 89},
                          {300, 0, 30, 90}, {90, -60, 0, 30}};
    for (const Case& c : cases) {
        int t = c.trend;
        int p = c.plunge;
        MyMath::computePlaneFromPole(t, p);
        EXPECT_EQ(t, c.strike) << c.trend << "/" << c.plunge;
        EXPECT_EQ(p, c.dip) << c.trend << "/" << c.plunge;
        double dt = c.trend;
        double dp = c.plunge;
        MyMath::computePlaneFromPole(dt, dp);
        EXPECT_EQ(dt, c.strike) << c.trend << "/" << c.plunge;
        EXPECT_EQ(dp, c.dip) << c.trend << "/" << c.plunge;
    }
    // The double overload keeps fractions: 300.5 + 90 - 360 = 30.5 and 90 - 10.25 = 79.75.
    double t = 300.5;
    double p = 10.25;
    MyMath::computePlaneFromPole(t, p);
    EXPECT_DOUBLE_EQ(t, 30.5);
    EXPECT_DOUBLE_EQ(p, 79.75);
}

TEST(MyMathConversions, PlanePoleRoundTrip) {
    // Sweeps every whole strike with dips 1..90 through pole and back. ASSERT stops at the first
    // mismatch, so a bug does not flood the output across the 32,400 pairs.
    for (int strike = 0; strike < 360; ++strike) {
        for (int dip = 1; dip <= 90; ++dip) {  // a vertical pole (dip 0) forgets the strike
            int t = strike;
            int p = dip;
            MyMath::computePole(t, p);
            MyMath::computePlaneFromPole(t, p);
            ASSERT_EQ(t, strike) << dip;
            ASSERT_EQ(p, dip) << strike;
        }
    }
}

TEST(MyMathConversions, Distances) {
    // (1,1) to (4,5) is a 3-4-5 triangle. The int overload returns float.
    EXPECT_DOUBLE_EQ(MyMath::distance(1.0, 1.0, 4.0, 5.0), 5.0);
    EXPECT_EQ(MyMath::distance(-3, 0, 0, 4), 5.0f);
    EXPECT_EQ(MyMath::distance(7, 7, 7, 7), 0.0f);
}

TEST(MyMathConversions, TrendPlungeFromRakeEdgeCases) {
    struct Case {
        int strike, dip, rake, trend, plunge;
    };
    // Trend and plunge of the line at a given rake on a right-hand strike/dip plane, rounded to
    // whole degrees. Rake 90 is down-dip, so 0/30/90 gives the dip direction 90 with plunge 30.
    // Rake 0 and 180 run along strike in opposite senses. A worked case is 90/30/30: the direction
    // (0.866, -0.433, -0.25) has trend 116.6, giving 117, and plunge asin 0.25 = 14.5, giving 14.
    const Case cases[] = {
        {0, 30, 90, 90, 30},
        {0, 0, 30, 30, 0},
        {0, 30, 0, 0, 0},
        {90, 45, 0, 90, 0},
        {270, 90, 90, 0, 90},
        {359, 60, 90, 89, 60},
        {180, 90, 30, 180, 30},
        {90, 90, 150, 270, 30},
        {0, 90, 45, 0, 45},
        {90, 30, 30, 117, 14},
        {0, 45, 45, 35, 30},
        // horizontal results keep the direction of the rake
        {0, 0, 150, 150, 0},
        {0, 30, 180, 180, 0},
        {90, 10, 180, 270, 0},
        {180, 30, 180, 0, 0},
        {270, 60, 180, 90, 0},
        {359, 90, 180, 179, 0},
        {200, 0, 300, 140, 0},
    };
    for (const Case& c : cases) {
        // -1 sentinels show that the call writes both outputs.
        int t = -1;
        int p = -1;
        MyMath::computeTrendPlunge(c.strike, c.dip, c.rake, t, p);
        EXPECT_EQ(t, c.trend) << c.strike << "/" << c.dip << "/" << c.rake;
        EXPECT_EQ(p, c.plunge) << c.strike << "/" << c.dip << "/" << c.rake;
    }
}

TEST(MyMathConversions, TrendPlungeFromRakeAgreesWithGeometry) {
    // The line at rake r is cos r times the strike direction plus sin r times
    // the dip direction.
    const int strikes[] = {0, 37, 90, 145, 180, 270, 359};
    for (int strike : strikes) {
        for (int dip = 0; dip <= 90; dip += 15) {
            for (int rake = 0; rake <= 180; rake += 15) {
                const double s = rad(strike);
                const double d = rad(dip);
                const double r = rad(rake);
                // The strike direction (sin s, cos s, 0) times cos r, plus sin r times the
                // down-dip direction. Its horizontal part (cos s, -sin s) is scaled by cos d, and
                // its downward part is -sin d.
                const double x =
                    std::cos(r) * std::sin(s) + std::sin(r) * std::cos(d) * std::cos(s);
                const double y =
                    std::cos(r) * std::cos(s) - std::sin(r) * std::cos(d) * std::sin(s);
                const double z = -std::sin(r) * std::sin(d);
                double trend = 0.0;
                double plunge = 0.0;
                lineOf(x, y, z, trend, plunge);
                int t = -1;
                int p = -1;
                MyMath::computeTrendPlunge(strike, dip, rake, t, p);
                const std::string what =
                    std::to_string(strike) + "/" + std::to_string(dip) + "/" + std::to_string(rake);
                // Half a degree covers rounding to whole degrees, with slack for floating error.
                EXPECT_NEAR(p, plunge, 0.5 + 1e-6) << what;
                EXPECT_GE(t, 0) << what;
                EXPECT_LT(t, 360) << what;
                if (plunge < 89.5) {  // horizontal lines included: no swapping of ends
                    // azimuthGap wraps across north, so a reported 0 against a computed 359.8
                    // still passes.
                    EXPECT_NEAR(azimuthGap(t, trend), 0.0, 0.5 + 1e-6) << what;
                }
            }
        }
    }
}

TEST(MyMathConversions, RakeFromTrendPlunge) {
    int rake = -1;
    // The arguments are strike, trend and plunge. A line plunging down the dip direction 90 of a
    // plane striking 0 has rake 90, whatever the plunge.
    MyMath::computeRakeFromTP(0, 90, 30, rake);
    EXPECT_EQ(rake, 90);
    // Horizontal along strike gives rake 0; the opposite horizontal sense (trend 180) gives 180.
    MyMath::computeRakeFromTP(0, 0, 0, rake);
    EXPECT_EQ(rake, 0);
    MyMath::computeRakeFromTP(0, 180, 0, rake);
    EXPECT_EQ(rake, 180);
    MyMath::computeRakeFromTP(90, 90, 0, rake);
    EXPECT_EQ(rake, 0);
    // Back and forth through the line: within a degree of whole-degree rounding.
    for (int strike : {0, 90, 180, 270, 359, 123}) {
        for (int dip : {10, 30, 60, 90}) {
            for (int r = 0; r <= 180; r += 10) {
                int t = 0;
                int p = 0;
                MyMath::computeTrendPlunge(strike, dip, r, t, p);
                // The dip is not passed: the line alone fixes the rake. Rounding in both
                // directions allows a difference of 1.
                MyMath::computeRakeFromTP(strike, t, p, rake);
                EXPECT_NEAR(rake, r, 1) << strike << "/" << dip << "/" << r;
            }
        }
    }
}

TEST(MyMathConversions, AngleBetweenObjects) {
    struct Case {
        int t1, p1, t2, p2;
        bool planes;
        int angle;
    };
    // Angles are not folded into 0..90, so opposite horizontal lines give 180. With planes true,
    // the inputs are strike/dip and the angle is between their poles. For 359/45 and 90/45, the
    // poles are 269/45 and 0/45, and cos = 0.5·cos 91° + 0.5 ≈ 0.491, which is 60.6 and rounds to
    // 61.
    const Case cases[] = {
        {0, 0, 180, 0, false, 180}, {0, 0, 90, 0, false, 90},    {0, 0, 0, 90, false, 90},
        {10, 20, 10, 20, false, 0}, {0, 10, 0, 40, false, 30},   {45, 90, 200, 90, false, 0},
        {0, 30, 180, 30, true, 60}, {0, 30, 0, 30, true, 0},     {0, 0, 90, 0, true, 0},
        {0, 90, 90, 90, true, 90},  {0, 90, 180, 90, true, 180}, {359, 45, 90, 45, true, 61},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MyMath::computeAngleBetweenObjects(c.t1, c.p1, c.t2, c.p2, c.planes), c.angle)
            << c.t1 << "/" << c.p1 << " " << c.t2 << "/" << c.p2 << " " << c.planes;
    }
}

TEST(MyMathRotation, WholeDegreeLines) {
    struct Case {
        Rotation_Axis axis;
        int axisTrend, axisPlunge;
        double angle;
        int trend, plunge, outTrend, outPlunge;
    };
    // Each case sets the axis by enum, or by trend and plunge for Vector_Axis, then turns one
    // whole-degree line in place. A line lying along the rotation axis, such as 120/40 about
    // itself, must come back unchanged.
    const Case cases[] = {
        // about the vertical, positive angles increase the trend
        {ornShared::Z_Axis, 0, 0, 90, 0, 0, 90, 0},
        {ornShared::Z_Axis, 0, 0, 30, 10, 20, 40, 20},
        {ornShared::Z_Axis, 0, 0, -30, 10, 20, 340, 20},
        // 349.99 degrees on from 10 is 359.99: due north, not 360
        {ornShared::Z_Axis, 0, 0, 350, 10, 0, 0, 0},
        // about east: north-plunging lines rise
        {ornShared::X_Axis, 0, 0, 30, 0, 30, 0, 0},
        {ornShared::X_Axis, 0, 0, 30, 180, 0, 180, 30},
        // about north: east-trending lines go down
        {ornShared::Y_Axis, 0, 0, 30, 90, 0, 90, 30},
        {ornShared::Y_Axis, 0, 0, 90, 90, 0, 90, 90},
        // about a line: the vertical as the vertical axis, and a plunging axis
        {ornShared::Vector_Axis, 0, 90, 30, 10, 20, 40, 20},
        {ornShared::Vector_Axis, 90, 0, 30, 0, 30, 0, 0},
        {ornShared::Vector_Axis, 120, 40, 73, 120, 40, 120, 40},
        {ornShared::Vector_Axis, 0, 0, 180, 45, 30, 135, 30},
        // a horizontal line turned about a steep axis stays the end it was turned to
        {ornShared::Vector_Axis, 0, 90, 170, 10, 0, 180, 0},
    };
    for (const Case& c : cases) {
        MyMath math;
        math.initRotate(c.axis, c.axisTrend, c.axisPlunge, c.angle);
        int t = c.trend;
        int p = c.plunge;
        // Turns the int trend and plunge in place with the matrix that initRotate just built.
        math.threeDRotate(t, p);
        EXPECT_EQ(t, c.outTrend) << c.axis << " " << c.angle << " " << c.trend << "/" << c.plunge;
        EXPECT_EQ(p, c.outPlunge) << c.axis << " " << c.angle << " " << c.trend << "/" << c.plunge;
        // The other four names are the same operation.
        for (void (MyMath::*op)(int&, int&) :
             {&MyMath::rotateX, &MyMath::rotateY, &MyMath::rotateZ, &MyMath::rotateVector}) {
            // Each name gives threeDRotate's result even when it names a different axis than the
            // one chosen, so all of them use the stored matrix.
            int t2 = c.trend;
            int p2 = c.plunge;
            (math.*op)(t2, p2);
            EXPECT_EQ(t2, t);
            EXPECT_EQ(p2, p);
        }
    }
}

TEST(MyMathRotation, TurnsAHundredthOfADegreeShort) {
    MyMath math;
    // A 30° request builds exactly the matrix Matrix_3::zRotate gives for -29.99°. The angle is
    // both shortened by 0.01° and opposite in sign to Matrix_3's convention. Element (0,1) is
    // therefore sin 29.99°.
    math.initRotate(ornShared::Z_Axis, 0, 0, 30.0);
    Matrix_3 expected;
    expected.zRotate(-29.99);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(math.rotationMatrix().getMat(r, c), expected.getMat(r, c));
        }
    }
    EXPECT_NEAR(math.rotationMatrix().getMat(0, 1), std::sin(rad(29.99)), 1e-12);

    // A quarter turn about the downward vertical takes north to just short of east.
    Matrix_1 v(0.0, 1.0, 0.0);
    // This overload turns a Matrix_1 in place about the axis given as trend and plunge. North ends
    // at (sin 89.99°, cos 89.99°, 0), and since cos 89.99° ≈ 1.75e-4, Y stays above 1e-4.
    math.threeDRotate(v, 90.0, 0, 90);
    EXPECT_NEAR(v.X(), std::sin(rad(89.99)), 1e-12);
    EXPECT_NEAR(v.Y(), std::cos(rad(89.99)), 1e-12);
    EXPECT_GT(v.Y(), 1e-4);
    EXPECT_NEAR(v.Z(), 0.0, 1e-12);
}

TEST(MyMathRotation, UnknownAxisGivesAZeroMatrix) {
    MyMath math;
    math.initRotate(ornShared::X_Axis, 0, 0, 45.0);
    // An enum value matching no axis leaves an all-zero matrix, even right after a valid X_Axis
    // setup. Any line turned by it reads back as 0/0.
    math.initRotate(static_cast<Rotation_Axis>(7), 0, 0, 45.0);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(math.rotationMatrix().getMat(r, c), 0.0);
        }
    }
    int t = 40;
    int p = 20;
    math.threeDRotate(t, p);
    EXPECT_EQ(t, 0);
    EXPECT_EQ(p, 0);
}

TEST(MyMathEigen, CharacteristicMatrixWritesTheUpperTriangle) {
    Matrix_3 m;
    m.setMat(1, 0, 42.0);
    // Adds the outer product v·vᵀ to the upper triangle and diagonal only. (1,2,3) adds 1,2,3 /
    // 4,6 / 9, and (0,-1,1) adds 0,0,0 / 1,-1 / 1, so (1,1) = 5, (1,2) = 5 and (2,2) = 10. The
    // preset 42 below the diagonal is untouched.
    MyMath::addToCharMatrix(Matrix_1(1.0, 2.0, 3.0), m);
    MyMath::addToCharMatrix(Matrix_1(0.0, -1.0, 1.0), m);
    const double expected[3][3] = {{1, 2, 3}, {42, 5, 5}, {0, 0, 10}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(m.getMat(r, c), expected[r][c]) << r << "," << c;
        }
    }
}

namespace {

// Checks A v = lambda v for column i against the full symmetric matrix.
void expectEigenPair(const double (&a)[3][3], const Matrix_3& vectors, const Matrix_1& values,
                     int i) {
    // Checks unit length, then A·v = λ·v row by row against the full symmetric array rather than
    // the matrix handed to the solver.
    Matrix_1 v;
    vectors.getColumn(v, i);
    EXPECT_NEAR(v.vectorLength(), 1.0, 1e-12) << "column " << i;
    for (int r = 0; r < 3; ++r) {
        const double av = a[r][0] * v[0] + a[r][1] * v[1] + a[r][2] * v[2];
        EXPECT_NEAR(av, values[i] * v[r], 1e-12) << "column " << i << " row " << r;
    }
}

Matrix_3 lowerWithGarbage(const double (&a)[3][3]) {
    Matrix_3 m;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            // Distinct values above the diagonal would disturb the results if the solver read
            // them.
            m.setMat(r, c, c > r ? 999.0 + r + c : a[r][c]);  // only the lower triangle is read
        }
    }
    return m;
}

// |cos| of the angle between column i and an axis.
double alignment(const Matrix_3& vectors, int i, const Matrix_1& axis) {
    Matrix_1 v;
    vectors.getColumn(v, i);
    // fabs because an eigenvector's sign is arbitrary; 1.0 means parallel to the axis.
    return std::fabs(v[0] * axis[0] + v[1] * axis[1] + v[2] * axis[2]);
}

}  // namespace

TEST(MyMathEigen, DistinctValuesDescending) {
    struct Case {
        double a[3][3];
        Matrix_1 expectedValues;
    };
    // Cases whose expected values are all zero only get the ordering, trace and eigen-pair checks
    // (see the test below).
    const Case cases[] = {
        {{{1, 0, 0}, {0, 3, 0}, {0, 0, 2}}, Matrix_1(3.0, 2.0, 1.0)},
        {{{2, 1, 0}, {1, 2, 0}, {0, 0, 5}}, Matrix_1(5.0, 3.0, 1.0)},
        // a rank-one orientation matrix: one line
        {{{0.25, 0.25, -0.5}, {0.25, 0.25, -0.5}, {-0.5, -0.5, 1.0}}, Matrix_1(1.5, 0.0, 0.0)},
        {{{4, -2, 1}, {-2, 6, 0.5}, {1, 0.5, 3}}, Matrix_1(0, 0, 0)},
    };
    for (const Case& c : cases) {
        Matrix_3 vectors;
        // Prefilled with -7, so any value left unwritten shows up.
        Matrix_1 values(-7.0, -7.0, -7.0);
        // false asks for all three values and vectors, sorted in descending order.
        ASSERT_TRUE(MyMath::computeEigen(lowerWithGarbage(c.a), vectors, values, false));
        EXPECT_GE(values[0], values[1]);
        EXPECT_GE(values[1], values[2]);
        if (!(c.expectedValues == Matrix_1(0, 0, 0))) {
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(values[i], c.expectedValues[i], 1e-12);
            }
        }
        // The sum of eigenvalues must equal the trace of the input.
        EXPECT_NEAR(values[0] + values[1] + values[2], c.a[0][0] + c.a[1][1] + c.a[2][2], 1e-12);
        for (int i = 0; i < 3; ++i) {
            expectEigenPair(c.a, vectors, values, i);
        }
    }
    // diag(1, 3, 2): principal axis y, then z, then x.
    const double a[3][3] = {{1, 0, 0}, {0, 3, 0}, {0, 0, 2}};
    Matrix_3 vectors;
    Matrix_1 values;
    ASSERT_TRUE(MyMath::computeEigen(lowerWithGarbage(a), vectors, values, false));
    // Exact 1.0 holds because a diagonal input yields exact unit axes as vectors.
    EXPECT_EQ(alignment(vectors, 0, Matrix_1(0.0, 1.0, 0.0)), 1.0);
    EXPECT_EQ(alignment(vectors, 1, Matrix_1(0.0, 0.0, 1.0)), 1.0);
    EXPECT_EQ(alignment(vectors, 2, Matrix_1(1.0, 0.0, 0.0)), 1.0);
}

TEST(MyMathEigen, SmallestOnlyWritesColumnTwo) {
    const double a[3][3] = {{1, 0, 0}, {0, 3, 0}, {0, 0, 2}};
    Matrix_3 vectors;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            vectors.setMat(r, c, -5.0);
        }
    }
    Matrix_1 values(-7.0, -8.0, -9.0);
    // With true, only values[2] and column 2 are written. The -5, -7 and -8 sentinels elsewhere
    // must survive.
    ASSERT_TRUE(MyMath::computeEigen(lowerWithGarbage(a), vectors, values, true));
    EXPECT_EQ(values[0], -7.0);
    EXPECT_EQ(values[1], -8.0);
    EXPECT_NEAR(values[2], 1.0, 1e-15);
    EXPECT_EQ(alignment(vectors, 2, Matrix_1(1.0, 0.0, 0.0)), 1.0);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(vectors.getMat(r, 0), -5.0);
        EXPECT_EQ(vectors.getMat(r, 1), -5.0);
    }
}

TEST(MyMathEigen, TiedValuesKeepTheSolversOrder) {
    // The solver lists equal values in a fixed order; the descending order
    // keeps it rather than reversing it.
    const Matrix_1 x(1.0, 0.0, 0.0);
    const Matrix_1 y(0.0, 1.0, 0.0);
    const Matrix_1 z(0.0, 0.0, 1.0);
    struct Case {
        double diagonal[3];
        bool smallestOnly;
        Matrix_1 columns[3];  // expected axes; only column 2 when smallestOnly
    };
    const Case cases[] = {
        {{2, 2, 1}, false, {y, x, z}}, {{2, 1, 2}, false, {x, z, y}}, {{3, 3, 3}, false, {x, y, z}},
        {{2, 1, 1}, true, {x, x, y}},  {{1, 1, 2}, true, {x, x, x}},
    };
    for (const Case& c : cases) {
        const double a[3][3] = {
            {c.diagonal[0], 0, 0}, {0, c.diagonal[1], 0}, {0, 0, c.diagonal[2]}};
        Matrix_3 vectors;
        Matrix_1 values;
        ASSERT_TRUE(MyMath::computeEigen(lowerWithGarbage(a), vectors, values, c.smallestOnly));
        // With smallestOnly set, only column 2 is checked, since the other columns keep whatever
        // they held.
        for (int i = c.smallestOnly ? 2 : 0; i < 3; ++i) {
            EXPECT_EQ(alignment(vectors, i, c.columns[i]), 1.0)
                << c.diagonal[0] << c.diagonal[1] << c.diagonal[2] << " column " << i;
        }
    }
}

TEST(MyMathEigen, PrincipalAxisOfAClusterOfLines) {
    // Lines spread symmetrically about 120/50: the principal axis is the centre.
    Matrix_3 m;
    const int offsets[][2] = {{0, 0}, {5, 3}, {-5, -3}, {4, -4}, {-4, 4}, {0, 6}, {0, -6}};
    for (const auto& o : offsets) {
        // Each line adds to the upper triangle only. With seven unit lines the trace is 7, which
        // the final check confirms.
        MyMath::addToCharMatrix(Matrix_1(120 + o[0], 50 + o[1]), m);
    }
    // Mirrors the upper triangle into the lower one, which is the part computeEigen reads.
    m.setMat(1, 0, m.getMat(0, 1));
    m.setMat(2, 0, m.getMat(0, 2));
    m.setMat(2, 1, m.getMat(1, 2));
    Matrix_3 vectors;
    Matrix_1 values;
    ASSERT_TRUE(MyMath::computeEigen(m, vectors, values, false));
    Matrix_1 principal;
    vectors.getColumn(principal, 0);
    // Turns the direction cosines of column 0 into trend and plunge in place, compared as whole
    // degrees through FloatToInt_Global.
    principal.convertFromDC();
    EXPECT_EQ(FloatToInt_Global(principal[0]), 120);
    EXPECT_EQ(FloatToInt_Global(principal[1]), 50);
    EXPECT_NEAR(values[0] + values[1] + values[2], 7.0, 1e-12);
}

TEST(MyMathEigen, NonFiniteInputFails) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double bad[][3] = {{nan, 0, 0}, {0, inf, 0}, {0, 0, -inf}};
    for (const auto& b : bad) {
        // Each row of bad places one non-finite value in one of the three strictly lower entries.
        // Both solver modes must then return false.
        const double a[3][3] = {{1, 0, 0}, {b[0], 2, 0}, {b[1], b[2], 3}};
        Matrix_3 m = lowerWithGarbage(a);
        Matrix_3 vectors;
        Matrix_1 values;
        EXPECT_FALSE(MyMath::computeEigen(m, vectors, values, false));
        EXPECT_FALSE(MyMath::computeEigen(m, vectors, values, true));
    }
    // Garbage above the diagonal does not matter, even when it is not finite.
    const double a[3][3] = {{1, 0, 0}, {0, 2, 0}, {0, 0, 3}};
    Matrix_3 m = lowerWithGarbage(a);
    m.setMat(0, 2, nan);
    Matrix_3 vectors;
    Matrix_1 values;
    // The NaN at (0,2) is above the diagonal, so the solve still succeeds and the largest value is
    // 3.
    EXPECT_TRUE(MyMath::computeEigen(m, vectors, values, false));
    EXPECT_NEAR(values[0], 3.0, 1e-15);
}
