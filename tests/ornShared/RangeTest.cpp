/*
 * Checks that a default Range is 0 to 0, and that isInside counts a range reaching either bound of
 * the other as inside, for int and double.
 */
#include <gtest/gtest.h>

#include "ornShared/Range.h"

using ornShared::Range;

TEST(Range, DefaultIsZeroZero) {
    const Range<int> range;
    EXPECT_EQ(range.min(), 0);
    EXPECT_EQ(range.max(), 0);
}

TEST(Range, InsideIncludesBothBounds) {
    const Range<int> permitted(0, 360);
    EXPECT_TRUE(Range<int>(0, 360).isInside(permitted));
    EXPECT_TRUE(Range<int>(10, 20).isInside(permitted));
    EXPECT_FALSE(Range<int>(10, 361).isInside(permitted));
    EXPECT_FALSE(Range<int>(-1, 20).isInside(permitted));
    Range<double> r;
    r.setMin(0.5);
    r.setMax(89.5);
    EXPECT_TRUE(r.isInside(Range<double>(0.0, 90.0)));
}
