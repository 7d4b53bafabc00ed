/*
 * Checks that FloatToInt_Global rounds a double to the nearest int, with exact halves going away
 * from zero. It also checks that NaN, the infinities and values outside the int range give fixed
 * results: NaN gives 0, and the others clamp to INT_MAX or INT_MIN.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "ornShared/FloatToInt.h"

using ornShared::FloatToInt_Global;

TEST(FloatToInt, NearestWithHalvesAwayFromZero) {
    struct Case {
        double value;
        int expected;
    };
    // 0.49999999999999994 is the largest double below 0.5. Adding 0.5 to it rounds up to exactly
    // 1.0 in double arithmetic, so a plain floor(x + 0.5) would wrongly give 1 here.
    const Case cases[] = {{2.4, 2},
                          {2.5, 3},
                          {-2.4, -2},
                          {-2.5, -3},
                          {-1.0, -1},
                          {-0.2, 0},
                          {-1.5, -2},
                          {1.5, 2},
                          {0.5, 1},
                          {-0.5, -1},
                          {0.0, 0},
                          {359.5, 360},
                          // just below a half must not be pushed over by an added 0.5
                          {0.49999999999999994, 0},
                          {89.99, 90},
                          {-89.99, -90}};
    for (const Case& c : cases) {
        EXPECT_EQ(FloatToInt_Global(c.value), c.expected) << c.value;
    }
}

TEST(FloatToInt, NonFiniteAndHugeValuesAreDefined) {
    EXPECT_EQ(FloatToInt_Global(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(FloatToInt_Global(std::numeric_limits<double>::infinity()), INT_MAX);
    EXPECT_EQ(FloatToInt_Global(-std::numeric_limits<double>::infinity()), INT_MIN);
    EXPECT_EQ(FloatToInt_Global(1e300), INT_MAX);
    EXPECT_EQ(FloatToInt_Global(-1e300), INT_MIN);
    // 2147483646.6 rounds to 2147483647, which is INT_MAX. -2147483647.4 rounds to -2147483647,
    // one above INT_MIN, so it comes back unclamped.
    EXPECT_EQ(FloatToInt_Global(2147483646.6), INT_MAX);
    EXPECT_EQ(FloatToInt_Global(-2147483647.4), -2147483647);
}
