#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "ornShared/Matrix_1.h"
#include "tlCore/analysis/LeastSquaresCost.h"

using kxCore::LeastSquaresCost;
using ornShared::Matrix_1;

namespace {

// The cost as the plain sum over the data.
double directSum(const std::vector<Matrix_1>& lines, float azimuth, float plunge) {
    const double t = azimuth * M_PI / 180.0;
    const double p = plunge * M_PI / 180.0;
    const Matrix_1 v(std::cos(p) * std::sin(t), std::cos(p) * std::cos(t), -std::sin(p));
    double sum = 0.0;
    for (const Matrix_1& d : lines) {
        const double dot = v.dotProduct(d);
        sum += dot * dot;
    }
    return sum;
}

// Lines spread over the hemisphere, a tight group and a girdle about (30, 60).
std::vector<Matrix_1> mixedLines() {
    std::vector<Matrix_1> lines;
    for (int t = 0; t < 360; t += 17) {
        for (int p = 0; p <= 90; p += 13) {
            lines.emplace_back(t, p);
        }
    }
    for (int i = 0; i < 40; ++i) {
        lines.emplace_back(200.0 + 0.1 * i, 45.0 - 0.05 * i);
    }
    // Lines at 90 degrees from (30, 60): the plane of strike 120, dip 30.
    const Matrix_1 pole(30, 60);
    for (int a = 0; a < 360; a += 5) {
        const double s = std::sin(a * M_PI / 180.0);
        const double c = std::cos(a * M_PI / 180.0);
        const Matrix_1 strike(120, 0);
        const Matrix_1 dip = pole.crossProduct(strike);
        lines.push_back(strike * c + dip * s);
    }
    return lines;
}

}  // namespace

TEST(LeastSquaresCost, EqualsTheDirectSumWithinFloatRounding) {
    const std::vector<Matrix_1> lines = mixedLines();
    const LeastSquaresCost cost(lines);
    std::vector<std::vector<float>> candidates = {{30.0f, 60.0f}, {0.0f, 90.0f},   {90.0f, 0.0f},
                                                  {270.0f, 0.0f}, {200.0f, 45.0f}, {360.0f, 0.0f}};
    for (float t = 0.0f; t < 360.0f; t += 7.3f) {
        for (float p = 0.0f; p <= 90.0f; p += 4.1f) {
            candidates.push_back({t, p});
        }
    }
    const double scale = static_cast<double>(lines.size());
    for (const auto& x : candidates) {
        const double direct = directSum(lines, x[0], x[1]);
        // One rounding to float of the sum, or of a value the size of the data count
        // for the sums near 0 (the girdle's pole).
        const double tolerance = std::max(std::abs(direct), 1e-6 * scale) * FLT_EPSILON;
        EXPECT_NEAR(cost(x), -direct, tolerance) << x[0] << " " << x[1];
    }
    // About the girdle's pole almost nothing is left; never a negative sum.
    EXPECT_LE(cost(std::vector<float>{30.0f, 60.0f}), 0.0f);
}

TEST(LeastSquaresCost, ThreeWeightedOrthogonalAxesByHand) {
    // North three times, east twice, down once: along each axis the sum is its count.
    std::vector<Matrix_1> lines(3, Matrix_1(0, 0));
    lines.insert(lines.end(), 2, Matrix_1(90, 0));
    lines.emplace_back(0, 90);
    const LeastSquaresCost cost(lines);
    EXPECT_NEAR(cost(std::vector<float>{0.0f, 0.0f}), -3.0f, 1e-6);
    EXPECT_NEAR(cost(std::vector<float>{180.0f, 0.0f}), -3.0f, 1e-6);
    EXPECT_NEAR(cost(std::vector<float>{90.0f, 0.0f}), -2.0f, 1e-6);
    EXPECT_NEAR(cost(std::vector<float>{123.0f, 90.0f}), -1.0f, 1e-6);
    // 45 degrees between north and east: 3/2 + 2/2 (east leans 1e-6 north).
    EXPECT_NEAR(cost(std::vector<float>{45.0f, 0.0f}), -2.5f, 1e-5);
    // Extra components are not read.
    EXPECT_NEAR(cost(std::vector<float>{0.0f, 0.0f, 77.0f}), -3.0f, 1e-6);
}

TEST(LeastSquaresCost, NoDataCostsNothing) {
    const LeastSquaresCost cost(std::vector<Matrix_1>{});
    EXPECT_EQ(cost(std::vector<float>{10.0f, 20.0f}), 0.0f);
}

TEST(LeastSquaresCost, RefusesACandidateWithoutAzimuthAndPlunge) {
    const LeastSquaresCost cost(std::vector<Matrix_1>{Matrix_1(10, 20)});
    EXPECT_THROW(cost(std::vector<float>{10.0f}), std::invalid_argument);
    EXPECT_THROW(cost(std::vector<float>{}), std::invalid_argument);
}

TEST(LeastSquaresCost, RunsOnPastTheHorizontalAndTheVertical) {
    const LeastSquaresCost cost(mixedLines());
    for (float t : {0.0f, 37.0f, 145.0f, 290.0f}) {
        for (float p : {0.0f, 3.0f, 20.0f, 60.0f, 88.0f}) {
            const float same = cost(std::vector<float>{t + 180.0f, p});
            // Upward at t is the axis of t + 180 down.
            EXPECT_NEAR(cost(std::vector<float>{t, -p}), same, 1e-4f) << t << " " << p;
            // Over the vertical at t lands at t + 180.
            EXPECT_NEAR(cost(std::vector<float>{t, 180.0f - p}), same, 1e-4f) << t << " " << p;
        }
    }
}
