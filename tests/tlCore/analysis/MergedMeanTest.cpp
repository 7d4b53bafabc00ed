#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ornShared/FloatToInt.h"
#include "ornShared/Matrix_1.h"
#include "ornShared/Matrix_3.h"
#include "ornShared/MyMath.h"
#include "tests/tlCore/analysis/DecimateTestData.h"
#include "tlCore/analysis/AxialMean.h"
#include "tlCore/analysis/DecimateParams.h"
#include "tlCore/data/LinearTokenStruct.h"

using namespace decimateTest;
using kxCore::DecimateParams;
using kxCore::GDTypes;

namespace {

// Merges the whole list into one datum (a count decimation with one group).
std::shared_ptr<kxCore::GeoData> mergeAll(const DataList& input) {
    DecimateParams p;
    p.type() = DecimateParams::Decimate_Count;
    p.interval() = static_cast<double>(input.size());
    DataList output;
    if (!p.decimate(input, output) || output.size() != 1) return nullptr;
    return output.front();
}

constexpr double Deg = 3.14159265358979323846 / 180.0;

}  // namespace

// Hand values: each pair is symmetric about its mean, so the normalised sum
// is the bisector, and its plunge follows from the two unit vectors alone.
TEST(MergedMean, LinesAverageTheirNormalisedDirectionCosines) {
    struct Row {
        int t1, p1, t2, p2;
        int trend, plunge;
        const char* why;
    };
    for (const Row& r : std::vector<Row>{
             // plunge atan(tan 20 / cos 10) = 20.28
             {10, 20, 30, 20, 20, 20, "documented pair"},
             // plunge atan(sqrt 2 * tan 40) = 49.88; scaled by 1/2 without
             // normalising, the sum would give 40
             {0, 40, 90, 40, 45, 50, "normalised before conversion"},
             // trend 0 lies between 359 and 1; it must not round to 360
             {359, 10, 1, 10, 0, 10, "trend wraps at north"},
             // as axes: 185/2 is 5/-2, so the mean is 5/-1, that is 185/1;
             // as plain vectors the two nearly cancel into a steep line
             {5, 0, 185, 2, 185, 1, "axial"},
         }) {
        const auto merged = mergeAll({line(r.t1, r.p1), line(r.t2, r.p2)});
        ASSERT_NE(merged, nullptr) << r.why;
        EXPECT_EQ(rec(merged).getTrend(), r.trend) << r.why;
        EXPECT_EQ(rec(merged).getPlunge(), r.plunge) << r.why;
        EXPECT_EQ(rec(merged).getType(), GDTypes::GDType_Line);
    }
}

TEST(MergedMean, AxialMeanAgreesWithTheHandComputedVector) {
    kxCore::AxialMean mean;
    mean.add(10, 20);
    mean.add(30, 20);
    double trend = 0;
    double plunge = 0;
    ASSERT_TRUE(mean.mean(trend, plunge));
    EXPECT_NEAR(trend, 20.0, 1e-4);
    EXPECT_NEAR(plunge, std::atan(std::tan(20 * Deg) / std::cos(10 * Deg)) / Deg, 1e-4);

    kxCore::AxialMean none;
    EXPECT_FALSE(none.mean(trend, plunge));
}

TEST(MergedMean, PlanesAverageByTheirPoles) {
    struct Row {
        int s1, d1, s2, d2;
        int strike, dip;
        const char* why;
    };
    for (const Row& r : std::vector<Row>{
             // poles 280/70 and 300/70: mean pole 290/70.28, plane 20/19.72
             {10, 20, 30, 20, 20, 20, "gentle pair"},
             // poles 270/80 and 90/60 lean 10 W and 30 E of vertical: the mean
             // pole leans 10 E (90/80), the plane dips 10 W. Averaged as lines
             // (0, 10) and (180, 30) the pair would give a plane 0/80.
             {0, 10, 180, 30, 180, 10, "opposite dips"},
             // poles 270/0 and 90/2 are nearly one axis: mean 90/1
             {0, 90, 180, 88, 180, 89, "steep planes across the vertical"},
         }) {
        const auto merged = mergeAll({plane(r.s1, r.d1), plane(r.s2, r.d2)});
        ASSERT_NE(merged, nullptr) << r.why;
        EXPECT_EQ(rec(merged).getStrike(), r.strike) << r.why;
        EXPECT_EQ(rec(merged).getDip(), r.dip) << r.why;
        EXPECT_EQ(rec(merged).getType(), GDTypes::GDType_Plane);
    }
    // Mirror-image gentle dips average to a horizontal plane.
    const auto flat = mergeAll({plane(0, 10), plane(180, 10)});
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(rec(flat).getDip(), 0);
}

TEST(MergedMean, FaultSlipLinesComeOnlyFromFaultsThatHaveThem) {
    const auto some = mergeAll({fault(10, 20, 5, 0), fault(30, 20, -1, -1), fault(20, 20, 185, 2)});
    ASSERT_NE(some, nullptr);
    // Poles 280/70, 300/70 and 290/70: symmetric about 290.
    EXPECT_EQ(rec(some).getStrike(), 20);
    EXPECT_EQ(rec(some).getDip(), 20);
    EXPECT_EQ(rec(some).getTrend(), 185);
    EXPECT_EQ(rec(some).getPlunge(), 1);
    // A merged fault has no rake and no slip sense.
    EXPECT_FALSE(rec(some).hasRake());
    EXPECT_EQ(rec(some).getSlip(), 0);
    EXPECT_EQ(rec(some).getType(), GDTypes::GDType_Fault);
    EXPECT_EQ(std::string(some->tokens()->getTrend()), "185");
    EXPECT_EQ(std::string(some->tokens()->getStrike()), "20");

    const auto none = mergeAll({fault(10, 20, -1, -1), fault(30, 20, -1, -1)});
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(rec(none).getStrike(), 20);
    EXPECT_FALSE(rec(none).hasTrend());
    EXPECT_FALSE(rec(none).hasPlunge());
}

TEST(MergedMean, SpecialDataKeepTheFirstTypeAndLoseTheirExtras) {
    auto first = special(10, 20, GDTypes::GDType_Fish, {.x = 2});
    first->data()->setStation(4);
    first->data()->setAttributes(0x5);
    const auto merged = mergeAll({first, special(30, 20, GDTypes::GDType_Eig1, {.x = 4})});
    ASSERT_NE(merged, nullptr);
    EXPECT_TRUE(merged->isSpecial());
    EXPECT_EQ(rec(merged).getType(), GDTypes::GDType_Fish);
    EXPECT_EQ(rec(merged).getTrend(), 20);
    EXPECT_EQ(rec(merged).getPlunge(), 20);
    EXPECT_DOUBLE_EQ(rec(merged).getLocation().x(), 3.0);
    EXPECT_FALSE(rec(merged).hasStation());
    EXPECT_FALSE(rec(merged).hasAttributes());
    EXPECT_FALSE(merged->tokens()->hasComment());
    EXPECT_EQ(std::string(merged->tokens()->getTrend()), "20");
    // The source keeps everything.
    EXPECT_EQ(rec(first).getStation(), 4);
    EXPECT_TRUE(first->tokens()->hasComment());
}

TEST(MergedMean, LocationMeansCountEachCoordinateOnItsOwn) {
    const auto merged =
        mergeAll({line(10, 10, {.x = 1, .y = 10, .md = 100}), line(10, 10, {.x = 3, .z = -4}),
                  line(10, 10, {.x = 8, .y = 20, .md = 200})});
    ASSERT_NE(merged, nullptr);
    EXPECT_DOUBLE_EQ(rec(merged).getLocation().x(), 4.0);
    EXPECT_DOUBLE_EQ(rec(merged).getLocation().y(), 15.0);
    EXPECT_DOUBLE_EQ(rec(merged).getLocation().z(), -4.0);
    EXPECT_DOUBLE_EQ(rec(merged).md(), 150.0);

    // Depth-only data (a well log) keep their mean depth.
    const auto depthOnly = mergeAll({line(10, 10, {.md = 10}), line(10, 10, {.md = 20})});
    ASSERT_NE(depthOnly, nullptr);
    EXPECT_FALSE(rec(depthOnly).hasLocation());
    EXPECT_DOUBLE_EQ(rec(depthOnly).md(), 15.0);

    const auto nowhere = mergeAll({line(10, 10), line(30, 10)});
    ASSERT_NE(nowhere, nullptr);
    EXPECT_FALSE(rec(nowhere).hasLocation());
    EXPECT_FALSE(rec(nowhere).hasMD());
}

TEST(MergedMean, OnlyMembersOfTheKindWithValuesContribute) {
    // The plane leads, so the group merges as planes: the line and the plane
    // without a strike are left out.
    const auto merged = mergeAll({plane(10, 20), line(200, 70), plane(-1, 45), plane(30, 20)});
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(rec(merged).getStrike(), 20);
    EXPECT_EQ(rec(merged).getDip(), 20);

    // No member with values: nothing is merged.
    EXPECT_EQ(mergeAll({plane(-1, -1), line(10, 10)}), nullptr);
}

TEST(MergedMean, SingleDatumGroupsKeepTheirOrientation) {
    for (int trend : {0, 45, 90, 179, 180, 270, 359}) {
        for (int plunge : {0, 1, 45, 89, 90}) {
            const auto l = mergeAll({line(trend, plunge)});
            ASSERT_NE(l, nullptr);
            if (plunge != 90) {
                EXPECT_EQ(rec(l).getTrend(), trend) << trend << '/' << plunge;
            }
            EXPECT_EQ(rec(l).getPlunge(), plunge) << trend << '/' << plunge;
            if (plunge == 0) continue;
            const auto p = mergeAll({plane(trend, plunge)});
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(rec(p).getDip(), plunge) << trend << '/' << plunge;
            // Vertical planes too: the pole's sense is kept.
            EXPECT_EQ(rec(p).getStrike(), trend) << trend << '/' << plunge;
        }
    }
}

namespace {

// The mean as the library solver alone gives it: every group's principal
// axis from the orientation tensor's eigen-decomposition.
bool solverMean(const std::vector<std::pair<int, int>>& axes, double& trend, double& plunge) {
    using ornShared::Matrix_1;
    using ornShared::Matrix_3;
    std::vector<Matrix_1> vectors;
    for (const auto& [t, p] : axes) {
        Matrix_1 v;
        v.initialize(t, p);
        v.normalize();
        vectors.push_back(v);
    }
    const auto dot = [](const Matrix_1& a, const Matrix_1& b) {
        return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    };
    Matrix_3 tensor;
    for (const Matrix_1& v : vectors) {
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) tensor.setMat(r, c, tensor.getMat(r, c) + v[r] * v[c]);
        }
    }
    Matrix_3 eigenvectors;
    Matrix_1 values;
    Matrix_1 principal = vectors.front();
    if (ornShared::MyMath::computeEigen(tensor, eigenvectors, values, false)) {
        eigenvectors.getColumn(principal, 0);
        if (dot(principal, vectors.front()) < 0.0) principal.scale(-1.0);
    }
    Matrix_1 sum;
    for (const Matrix_1& v : vectors) sum += dot(v, principal) < 0.0 ? v * -1.0 : v;
    if (sum.vectorLength() == 0.0) return false;
    sum.normalize();
    sum.convertFromDC(trend, plunge);
    return true;
}

}  // namespace

// The mean works out the principal axis the quick way where no datum could
// take another side from it: its results are the library solver's, bit for
// bit, for tight clusters, scattered groups and the degenerate ones in between.
TEST(MergedMean, QuickAxesGiveTheSolversMeansExactly) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> azimuth(0, 359);
    std::uniform_int_distribution<int> dip(0, 90);
    std::uniform_int_distribution<int> jitter(-12, 12);
    std::vector<std::vector<std::pair<int, int>>> groups = {
        {{0, 0}, {90, 0}},             // two perpendicular axes: no leading one
        {{0, 0}, {90, 0}, {0, 90}},    // three: the tensor is a multiple of one
        {{10, 20}, {190, 20}},         // one axis twice, opposite senses
        {{45, 30}},                    // a single datum
        {{0, 0}, {180, 0}, {90, 45}},  // mixed
        // Axes evenly round a circle: every axis in their plane leads alike,
        // and each solver's choice turns them differently.
        {{0, 0}, {60, 0}, {120, 0}},
        {{30, 0}, {90, 0}, {150, 0}},
        {{10, 0}, {70, 0}, {130, 0}, {100, 90}},
        {{0, 45}, {120, 45}, {240, 45}},
    };
    for (int g = 0; g < 3000; ++g) {
        std::vector<std::pair<int, int>> group;
        const int size = 1 + g % 17;
        const bool tight = g % 3 == 0;
        const int t0 = azimuth(random);
        const int p0 = dip(random);
        for (int i = 0; i < size; ++i) {
            if (tight) {
                group.emplace_back((t0 + jitter(random) + 360) % 360,
                                   std::clamp(p0 + jitter(random), 0, 90));
            } else {
                group.emplace_back(azimuth(random), dip(random));
            }
        }
        groups.push_back(group);
    }
    for (const auto& group : groups) {
        kxCore::AxialMean mean;
        for (const auto& [t, p] : group) mean.add(t, p);
        double trend = 0;
        double plunge = 0;
        double expectedTrend = 0;
        double expectedPlunge = 0;
        const bool ok = mean.mean(trend, plunge);
        ASSERT_EQ(ok, solverMean(group, expectedTrend, expectedPlunge)) << group.size();
        if (!ok) continue;
        EXPECT_EQ(trend, expectedTrend) << group.size() << " axes from " << group.front().first;
        EXPECT_EQ(plunge, expectedPlunge) << group.size() << " axes from " << group.front().first;
    }
}

// Whole degrees take their sines from a table: the same values as worked out.
TEST(MergedMean, WholeDegreeDirectionsAreTheRealOnes) {
    for (int trend = 0; trend <= 360; ++trend) {
        for (int plunge = 0; plunge <= 360; ++plunge) {
            ornShared::Matrix_1 whole;
            ornShared::Matrix_1 real;
            whole.initialize(trend, plunge);
            real.initialize(static_cast<double>(trend), static_cast<double>(plunge));
            ASSERT_EQ(whole[0], real[0]) << trend << '/' << plunge;
            ASSERT_EQ(whole[1], real[1]) << trend << '/' << plunge;
            ASSERT_EQ(whole[2], real[2]) << trend << '/' << plunge;
        }
    }
}

// Pairs of axes skip the tensor: every whole-degree second axis against a few
// first ones, perpendicular and opposite pairs included, gives the library
// solver's mean bit for bit.
TEST(MergedMean, PairsGiveTheSolversMeansExactly) {
    const std::pair<int, int> firsts[] = {{0, 0}, {37, 23}, {90, 90}, {200, 45}};
    for (const auto& first : firsts) {
        for (int trend = 0; trend < 360; ++trend) {
            for (int plunge = 0; plunge <= 90; ++plunge) {
                const std::vector<std::pair<int, int>> pair = {first, {trend, plunge}};
                kxCore::AxialMean mean;
                mean.add(first.first, first.second);
                mean.add(trend, plunge);
                double t = 0;
                double p = 0;
                double expectedTrend = 0;
                double expectedPlunge = 0;
                const bool ok = mean.mean(t, p);
                ASSERT_EQ(ok, solverMean(pair, expectedTrend, expectedPlunge))
                    << trend << '/' << plunge;
                if (!ok) continue;
                ASSERT_EQ(t, expectedTrend)
                    << first.first << '/' << first.second << " with " << trend << '/' << plunge;
                ASSERT_EQ(p, expectedPlunge)
                    << first.first << '/' << first.second << " with " << trend << '/' << plunge;
            }
        }
    }
}

// A group of one remembers its whole-degree results: asked twice, each is
// the rounding of the exact mean, as the plane turned from the pole too.
TEST(MergedMean, SingleAxesAreRememberedAsWorkedOut) {
    for (int trend = -1; trend <= 360; ++trend) {
        for (int plunge = -1; plunge <= 91; ++plunge) {
            kxCore::AxialMean mean;
            mean.add(trend, plunge);
            double t = 0;
            double p = 0;
            ASSERT_TRUE(mean.mean(t, p));
            const int expectedTrend = kxCore::roundAzimuth(t);
            const int expectedPlunge = ornShared::FloatToInt_Global(p);
            double planeStrike = t;
            double planeDip = p;
            ornShared::MyMath::computePlaneFromPole(planeStrike, planeDip);
            const int expectedStrike = kxCore::roundAzimuth(planeStrike);
            const int expectedDip = ornShared::FloatToInt_Global(planeDip);
            for (int ask = 0; ask < 2; ++ask) {
                int a = -7;
                int b = -7;
                ASSERT_TRUE(mean.mean(a, b));
                ASSERT_EQ(a, expectedTrend) << trend << '/' << plunge;
                ASSERT_EQ(b, expectedPlunge) << trend << '/' << plunge;
                ASSERT_TRUE(mean.meanPlane(a, b));
                ASSERT_EQ(a, expectedStrike) << trend << '/' << plunge;
                ASSERT_EQ(b, expectedDip) << trend << '/' << plunge;
            }
        }
    }
}
