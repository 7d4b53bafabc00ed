/*
 * Tests the three decimators reached through DecimateParams::decimate: keeping every kth datum,
 * merging consecutive groups of a fixed count, and merging data that fall in windows of a set
 * width along X, Y, Z or MD. Small builders set the parameters. The test data mark each datum by
 * its trend or by a power of two in Y, so an output's values show which inputs produced it. Each
 * case checks both the boolean result and the output list, and most failing cases also check that
 * the output stays empty. The helpers createDecimator, decimateGroupSize and firstBeyond are also
 * checked directly at their edge cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/tlCore/analysis/DecimateTestData.h"
#include "tlCore/analysis/CountDecimator.h"
#include "tlCore/analysis/CreateDecimator.h"
#include "tlCore/analysis/DecimateParams.h"
#include "tlCore/analysis/DistanceDecimator.h"
#include "tlCore/analysis/KthDataDecimator.h"

using namespace decimateTest;
using kxCore::DecimateParams;
using kxCore::GDTypes;
using kxCore::No_Value;

namespace {

// Sets only the method and its interval; every other field keeps the DecimateParams default.
DecimateParams params(DecimateParams::Decimate_Type type, double interval) {
    DecimateParams p;
    p.type() = type;
    p.interval() = interval;
    return p;
}

// For distance decimation the interval is the window width, along picks the coordinate measured,
// and loc sets where in its window each merged datum is placed.
DecimateParams byDistance(DecimateParams::Decimate_Distance_Type along, double width,
                          DecimateParams::Decimate_Data_Loc loc) {
    DecimateParams p = params(DecimateParams::Decimate_Distance, width);
    p.distanceType() = along;
    p.loc() = loc;
    return p;
}

// Horizontal lines with trends 10, 20, ... so each datum is known by its trend.
DataList numberedLines(int count) {
    DataList list;
    for (int i = 1; i <= count; ++i) list.push_back(line(10 * i, 0));
    return list;
}

// Reads back each datum's trend in list order, so an output can be compared with the trends
// numberedLines gave its inputs.
std::vector<int> trends(const DataList& list) {
    std::vector<int> out;
    for (const auto& item : list) out.push_back(rec(item).getTrend());
    return out;
}

}  // namespace

TEST(KthDataDecimator, KeepsCopiesOfEveryKthDatum) {
    struct Row {
        int count;
        std::vector<int> kept;
    };
    // With k = 3 the kept indices are 0, 3, 6, 9: ten lines keep trends 10, 40, 70, 100, nine stop
    // at 70, and a single datum is kept.
    for (const Row& r : std::vector<Row>{{10, {10, 40, 70, 100}}, {9, {10, 40, 70}}, {1, {10}}}) {
        const DataList input = numberedLines(r.count);
        DataList output;
        EXPECT_TRUE(params(DecimateParams::Decimate_Kth_Data, 3).decimate(input, output));
        EXPECT_EQ(trends(output), r.kept) << r.count;
        // Decimation leaves the input list at its full size.
        ASSERT_EQ(input.size(), static_cast<std::size_t>(r.count));
        // Copies, never the source data themselves.
        EXPECT_NE(output.front().get(), input.front().get());
        // The copies carry GeoDataId::badId() rather than the source's id.
        EXPECT_EQ(output.front()->id(), kxCore::GeoDataId::badId());
    }
}

TEST(KthDataDecimator, TruncatesTheIntervalAndAppendsToTheOutput) {
    const DataList input = numberedLines(5);
    // The output already holds one datum; decimate appends after it instead of clearing it.
    DataList output{line(300, 30)};
    // 2.9 truncates to k = 2, keeping indices 0, 2, 4, which are trends 10, 30, 50.
    EXPECT_TRUE(params(DecimateParams::Decimate_Kth_Data, 2.9).decimate(input, output));
    EXPECT_EQ(trends(output), (std::vector<int>{300, 10, 30, 50}));

    // An interval beyond int keeps the first datum only.
    DataList huge;
    // 1e300 saturates to INT_MAX, so among five data only index 0 is reached.
    EXPECT_TRUE(params(DecimateParams::Decimate_Kth_Data, 1e300).decimate(input, huge));
    EXPECT_EQ(trends(huge), std::vector<int>{10});
}

TEST(CountDecimator, MergesConsecutiveGroupsWithTheRemainderLast) {
    struct Row {
        int count;
        std::vector<int> merged;
    };
    // Horizontal lines 10, 20, 30 average to 20; the tenth stands alone.
    for (const Row& r : std::vector<Row>{{10, {20, 50, 80, 100}}, {9, {20, 50, 80}}, {2, {15}}}) {
        const DataList input = numberedLines(r.count);
        DataList output;
        // Groups of three: ten lines average to 20, 50 and 80, and the lone last line gives 100;
        // two lines form one short group averaging 15.
        EXPECT_TRUE(params(DecimateParams::Decimate_Count, 3).decimate(input, output)) << r.count;
        EXPECT_EQ(trends(output), r.merged) << r.count;
        // Merging horizontal lines keeps a plunge of 0.
        for (const auto& item : output) EXPECT_EQ(rec(item).getPlunge(), 0);
    }
}

TEST(CountDecimator, SkipsGroupsThatYieldNothing) {
    // The middle group is led by a special datum typed as a plane: it merges
    // as planes, and no plane is in its group.
    const auto untyped = special(200, 10, GDTypes::GDType_Plane);
    // Pairs with k = 2: (10, 30) merges to 20, (special, 40) yields nothing, and (50, 70) merges
    // to 60.
    const DataList input{line(10, 0), line(30, 0), untyped, line(40, 0), line(50, 0), line(70, 0)};
    DataList output;
    EXPECT_TRUE(params(DecimateParams::Decimate_Count, 2).decimate(input, output));
    EXPECT_EQ(trends(output), (std::vector<int>{20, 60}));

    const DataList nothing{untyped, untyped};
    DataList none;
    // When no group yields anything, the run reports failure and appends nothing.
    EXPECT_FALSE(params(DecimateParams::Decimate_Count, 2).decimate(nothing, none));
    EXPECT_TRUE(none.empty());
}

TEST(Decimate, RefusesGroupSizesBelowOne) {
    const DataList input = numberedLines(4);
    for (DecimateParams::Decimate_Type type :
         {DecimateParams::Decimate_Kth_Data, DecimateParams::Decimate_Count}) {
        // Each of these truncates below 1 or is not a number, so both decimate and the factory
        // must refuse it.
        for (double interval : {0.99, 0.0, -3.0, std::numeric_limits<double>::quiet_NaN(),
                                -std::numeric_limits<double>::infinity()}) {
            DataList output;
            EXPECT_FALSE(params(type, interval).decimate(input, output)) << type << ' ' << interval;
            EXPECT_TRUE(output.empty());
            // The factory returns null for such parameters instead of a decimator to run.
            EXPECT_EQ(kxCore::createDecimator(params(type, interval), input, output), nullptr);
        }
    }
    // Built directly with k = 0 the decimators refuse to run rather than spin.
    DataList output;
    kxCore::KthDataDecimator<DataList> kth(input, output, 0);
    EXPECT_FALSE(kth.run());
    kxCore::CountDecimator<DataList> count(input, output, -1);
    EXPECT_FALSE(count.run());
    EXPECT_TRUE(output.empty());
}

TEST(Decimate, GroupSizeIsTheIntervalTruncated) {
    // Truncation is toward zero, so 0.999 becomes 0, which callers refuse; values beyond int's
    // range saturate to INT_MAX instead of overflowing.
    EXPECT_EQ(kxCore::decimateGroupSize(2.9), 2);
    EXPECT_EQ(kxCore::decimateGroupSize(1.0), 1);
    EXPECT_EQ(kxCore::decimateGroupSize(0.999), 0);
    EXPECT_EQ(kxCore::decimateGroupSize(1e10), std::numeric_limits<int>::max());
    EXPECT_EQ(kxCore::decimateGroupSize(std::numeric_limits<double>::infinity()),
              std::numeric_limits<int>::max());
}

TEST(Decimate, EmptyInputAndUnknownChoicesFail) {
    DataList output;
    const DataList empty;
    for (auto type : {DecimateParams::Decimate_Kth_Data, DecimateParams::Decimate_Count,
                      DecimateParams::Decimate_Distance}) {
        // Every method reports failure on an empty input list.
        EXPECT_FALSE(params(type, 2).decimate(empty, output)) << type;
    }
    const DataList input = numberedLines(3);
    // A type value outside the listed methods fails.
    EXPECT_FALSE(params(static_cast<DecimateParams::Decimate_Type>(4), 2).decimate(input, output));
    DecimateParams p = byDistance(DecimateParams::Distance_X, 1, DecimateParams::Data_Loc_Start);
    // A distance coordinate of value 0 is refused as well, and no output is made.
    p.distanceType() = static_cast<DecimateParams::Decimate_Distance_Type>(0);
    EXPECT_FALSE(p.decimate(input, output));
    EXPECT_TRUE(output.empty());
}

namespace {

// X values 0, 1, 2, 5, 5, 10 and two data without X. Y is a power of two per
// datum, so a window's mean Y shows which data it merged.
DataList xTestData() {
    // The list is deliberately unsorted by X, so the decimator has to order the candidates itself.
    return DataList{
        line(10, 10, {.x = 5, .y = 8}),     line(10, 10, {.x = 0, .y = 1}),
        line(10, 10, {.y = 1000}),          line(10, 10, {.x = 10, .y = 32}),
        line(10, 10, {.x = 2, .y = 4}),     line(10, 10, {.x = 1, .y = 2}),
        line(10, 10, {.y = 1000, .md = 3}), line(10, 10, {.x = 5, .y = 16}),
    };
}

}  // namespace

TEST(DistanceDecimator, WindowsIncludeTheirUpperBoundAndPlaceByLocation) {
    struct Row {
        DecimateParams::Decimate_Data_Loc loc;
        double first;
        double second;
    };
    const DataList input = xTestData();
    // The last row's location value is outside the known ones and falls back to start placement.
    for (const Row& r :
         std::vector<Row>{{DecimateParams::Data_Loc_Start, 0, 5},
                          {DecimateParams::Data_Loc_Midpoint, 2.5, 7.5},
                          {DecimateParams::Data_Loc_End, 5, 10},
                          {static_cast<DecimateParams::Decimate_Data_Loc>(9), 0, 5}}) {
        DataList output;
        EXPECT_TRUE(byDistance(DecimateParams::Distance_X, 5, r.loc).decimate(input, output));
        ASSERT_EQ(output.size(), 2u) << r.loc;
        EXPECT_DOUBLE_EQ(rec(output[0]).getLocation().x(), r.first);
        EXPECT_DOUBLE_EQ(rec(output[1]).getLocation().x(), r.second);
        // [0, 5] holds 0, 1, 2, 5, 5; (5, 10] holds 10; the data without X stay out.
        EXPECT_DOUBLE_EQ(rec(output[0]).getLocation().y(), (1 + 2 + 4 + 8 + 16) / 5.0);
        EXPECT_DOUBLE_EQ(rec(output[1]).getLocation().y(), 32.0);
        // The merged datum has no MD, even though one input that was left out had MD 3.
        EXPECT_FALSE(rec(output[0]).hasMD());
    }
    EXPECT_EQ(rec(input[0]).getLocation().x(), 5.0);  // the source is untouched
}

TEST(DistanceDecimator, ValuesJustPastAWindowEndOpenTheNextWindow) {
    // Windows lie on a grid from the lowest value: [0, 5], (5, 10] and (10, 15]. 10 is the upper
    // bound of the second window, and 10.000001 falls in the third, whose start is 10.
    const DataList input{line(10, 10, {.x = 10.0, .y = 1}), line(10, 10, {.x = 10.000001, .y = 2}),
                         line(10, 10, {.x = 0.0, .y = 4})};
    DataList output;
    EXPECT_TRUE(byDistance(DecimateParams::Distance_X, 5, DecimateParams::Data_Loc_Start)
                    .decimate(input, output));
    ASSERT_EQ(output.size(), 3u);
    EXPECT_EQ(rec(output[0]).getLocation().y(), 4.0);
    EXPECT_EQ(rec(output[1]).getLocation().y(), 1.0);
    EXPECT_EQ(rec(output[2]).getLocation().y(), 2.0);
    EXPECT_DOUBLE_EQ(rec(output[2]).getLocation().x(), 10.0);
}

TEST(DistanceDecimator, EmptyWindowsYieldNothing) {
    // X values 0 and 20 with width 5 fill only [0, 5] and (15, 20]; the empty windows between them
    // add nothing, and the midpoints are 2.5 and 17.5.
    const DataList input{line(10, 10, {.x = 20}), line(10, 10, {.x = 0})};
    DataList output;
    EXPECT_TRUE(byDistance(DecimateParams::Distance_X, 5, DecimateParams::Data_Loc_Midpoint)
                    .decimate(input, output));
    ASSERT_EQ(output.size(), 2u);
    EXPECT_DOUBLE_EQ(rec(output[0]).getLocation().x(), 2.5);
    EXPECT_DOUBLE_EQ(rec(output[1]).getLocation().x(), 17.5);

    // A vast gap is crossed at once, not window by window.
    const DataList far{line(10, 10, {.x = 0}), line(10, 10, {.x = 1e12})};
    DataList farOut;
    EXPECT_TRUE(byDistance(DecimateParams::Distance_X, 1, DecimateParams::Data_Loc_End)
                    .decimate(far, farOut));
    ASSERT_EQ(farOut.size(), 2u);
    // With end placement the window holding 1e12 is placed at 1e12 itself.
    EXPECT_DOUBLE_EQ(rec(farOut[1]).getLocation().x(), 1e12);
}

TEST(DistanceDecimator, DataAllAtOneValueMergeIntoOneWindow) {
    // Both lines have MD 7, so they share one window; the merged datum keeps MD 7 and averages Y
    // to 2 and the trends to 20.
    const DataList input{line(10, 10, {.y = 1, .md = 7}), line(30, 10, {.y = 3, .md = 7})};
    DataList output;
    EXPECT_TRUE(byDistance(DecimateParams::Distance_MD, 2, DecimateParams::Data_Loc_Start)
                    .decimate(input, output));
    ASSERT_EQ(output.size(), 1u);
    EXPECT_DOUBLE_EQ(rec(output[0]).md(), 7.0);
    EXPECT_DOUBLE_EQ(rec(output[0]).getLocation().y(), 2.0);
    EXPECT_EQ(rec(output[0]).getTrend(), 20);
}

TEST(DistanceDecimator, EachCoordinateHasItsInstance) {
    struct Row {
        DecimateParams::Decimate_Distance_Type along;
        Where a;
        Where b;
    };
    for (const Row& r : std::vector<Row>{
             {DecimateParams::Distance_X, {.x = 1}, {.x = 9}},
             {DecimateParams::Distance_Y, {.y = 1}, {.y = 9}},
             {DecimateParams::Distance_Z, {.z = 1}, {.z = 9}},
             {DecimateParams::Distance_MD, {.md = 1}, {.md = 9}},
         }) {
        // The third line sets no coordinate and is excluded, so only the two values 1 and 9 form
        // windows.
        const DataList input{line(10, 10, r.b), line(10, 10, r.a), line(10, 10)};
        DataList output;
        EXPECT_TRUE(byDistance(r.along, 4, DecimateParams::Data_Loc_End).decimate(input, output));
        ASSERT_EQ(output.size(), 2u) << r.along;
        const double values[2] = {
            r.along == DecimateParams::Distance_X   ? rec(output[0]).getLocation().x()
            : r.along == DecimateParams::Distance_Y ? rec(output[0]).getLocation().y()
            : r.along == DecimateParams::Distance_Z ? rec(output[0]).getLocation().z()
                                                    : rec(output[0]).md(),
            r.along == DecimateParams::Distance_X   ? rec(output[1]).getLocation().x()
            : r.along == DecimateParams::Distance_Y ? rec(output[1]).getLocation().y()
            : r.along == DecimateParams::Distance_Z ? rec(output[1]).getLocation().z()
                                                    : rec(output[1]).md()};
        // Windows [1, 5] and (5, 9], placed at their ends.
        EXPECT_DOUBLE_EQ(values[0], 5.0) << r.along;
        EXPECT_DOUBLE_EQ(values[1], 9.0) << r.along;
    }
}

TEST(DistanceDecimator, EqualValuesKeepInputOrder) {
    // The merged datum is a copy of its window's first datum, so its type
    // shows which datum the stable sort put first.
    const DataList fishFirst{special(10, 20, GDTypes::GDType_Fish, {.x = 3}),
                             special(30, 20, GDTypes::GDType_PAxis, {.x = 3}),
                             special(50, 20, GDTypes::GDType_TAxis, {.x = 1})};
    DataList output;
    EXPECT_TRUE(byDistance(DecimateParams::Distance_X, 10, DecimateParams::Data_Loc_Start)
                    .decimate(fishFirst, output));
    ASSERT_EQ(output.size(), 1u);
    // Sorted by X, the T axis at 1 leads the window ahead of both data at 3.
    EXPECT_EQ(rec(output[0]).getType(), GDTypes::GDType_TAxis);

    const DataList tail{special(10, 20, GDTypes::GDType_Fish, {.x = 3}),
                        special(30, 20, GDTypes::GDType_PAxis, {.x = 3})};
    // The same two data in reverse order; among equal X values, the first in input order becomes
    // the merged copy.
    const DataList swapped{tail[1], tail[0]};
    DataList a;
    DataList b;
    EXPECT_TRUE(byDistance(DecimateParams::Distance_X, 10, DecimateParams::Data_Loc_Start)
                    .decimate(tail, a));
    EXPECT_TRUE(byDistance(DecimateParams::Distance_X, 10, DecimateParams::Data_Loc_Start)
                    .decimate(swapped, b));
    EXPECT_EQ(rec(a[0]).getType(), GDTypes::GDType_Fish);
    EXPECT_EQ(rec(b[0]).getType(), GDTypes::GDType_PAxis);
}

TEST(DistanceDecimator, RefusesWidthsThatCannotStepTheWindows) {
    const DataList input = xTestData();
    // Zero, negative, NaN, infinite and vanishingly small widths all fail before anything is
    // appended.
    for (double width : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity(), 1e-300}) {
        DataList output;
        EXPECT_FALSE(byDistance(DecimateParams::Distance_X, width, DecimateParams::Data_Loc_Start)
                         .decimate(input, output))
            << width;
        EXPECT_TRUE(output.empty()) << width;
    }
    // A width lost against the magnitude of the coordinate.
    const DataList big{line(10, 10, {.x = 1e20}), line(20, 10, {.x = 1e20})};
    DataList output;
    // At 1e20, adding 1 leaves the double unchanged, so a window bound could never move past the
    // data; the run fails instead.
    EXPECT_FALSE(byDistance(DecimateParams::Distance_X, 1, DecimateParams::Data_Loc_Start)
                     .decimate(big, output));
    EXPECT_TRUE(output.empty());
}

TEST(DistanceDecimator, NoCandidateWithTheCoordinateFails) {
    // Neither line has an MD, so nothing is a candidate for MD windows.
    const DataList input{line(10, 10, {.x = 1}), line(10, 10, {.x = 2})};
    DataList output;
    EXPECT_FALSE(byDistance(DecimateParams::Distance_MD, 1, DecimateParams::Data_Loc_Start)
                     .decimate(input, output));
    EXPECT_TRUE(output.empty());
}

// The windows' ends are found from each window's start: the same index as a
// binary search over the rest, for runs of equal values, ends beyond every
// value and bounds that are not numbers.
TEST(Decimator, WindowEndsAreTheFirstValuesBeyond) {
    // A fixed seed gives the same lists on every run.
    std::mt19937 random(3);
    std::uniform_int_distribution<int> value(0, 40);
    const double inf = std::numeric_limits<double>::infinity();
    for (int list = 0; list < 200; ++list) {
        // Sizes run from 0 to 36, and values come in half steps from 0 to 20, so runs of equal
        // values are common.
        std::vector<double> values(static_cast<std::size_t>(list % 37));
        for (double& v : values) v = 0.5 * value(random);
        std::sort(values.begin(), values.end());
        // first goes up to values.size(), so a start past the last element is checked as well.
        for (std::size_t first = 0; first <= values.size(); ++first) {
            for (double bound : {-1.0, 0.0, 3.5, 7.0, 10.25, 20.0, 25.0, inf, -inf,
                                 std::numeric_limits<double>::quiet_NaN()}) {
                // upper_bound finds the first element greater than bound: -inf gives first, while
                // inf and NaN (every comparison with NaN is false) give the end.
                const auto expected = static_cast<std::size_t>(
                    std::upper_bound(values.begin() + static_cast<std::ptrdiff_t>(first),
                                     values.end(), bound) -
                    values.begin());
                ASSERT_EQ(kxCore::firstBeyond(values, first, bound), expected)
                    << values.size() << " values from " << first << " to " << bound;
            }
        }
    }
}
