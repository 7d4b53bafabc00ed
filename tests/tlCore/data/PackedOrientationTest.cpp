/*
 * Tests PackedOrientation, a four-byte pair of signed 16-bit azimuth and plunge fields, and the
 * functors that convert one orientation into another. Values wider than 16 bits are cut and
 * sign-extended on read, validate accepts azimuth 0..360 and plunge 0..90 with both ends included,
 * and ordering compares azimuth first, then plunge, as signed values. The converters are checked
 * on hand-worked values and through ConvertOrientationCore pointers, where plane-to-pole followed
 * by pole-to-plane must give back the plane.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tlCore/data/ConvertOrientation.h"
#include "tlCore/data/PackedOrientation.h"

using kxCore::ConvertOrientationCore;
using kxCore::ConvertPlaneToDipDir;
using kxCore::ConvertPlaneToPole;
using kxCore::ConvertPoleToPlane;
using kxCore::PackedOrientation;

TEST(PackedOrientation, DefaultIsZeroAndFieldsReadBack) {
    PackedOrientation p;
    EXPECT_EQ(p.az(), 0);
    EXPECT_EQ(p.pl(), 0);
    p.az(-1);
    p.pl(45);
    EXPECT_EQ(p.az(), -1);
    EXPECT_EQ(p.pl(), 45);
    p.init(12, 34);
    EXPECT_EQ(p, PackedOrientation(12, 34));
    EXPECT_EQ(sizeof(PackedOrientation), 4u);
}

TEST(PackedOrientation, SixteenBitTruncationIsSignExtended) {
    const PackedOrientation p(40000, 40000);
    // 40000 does not fit in 16 signed bits, so it reads back as 40000 - 65536 = -25536; in the
    // same way 65543 keeps only its low bits, 7, and 32768 wraps to -32768.
    EXPECT_EQ(p.az(), 40000 - 65536);
    EXPECT_EQ(p.pl(), -25536);
    PackedOrientation q;
    q.az(65536 + 7);
    EXPECT_EQ(q.az(), 7);
    q.pl(32768);
    EXPECT_EQ(q.pl(), -32768);
}

TEST(PackedOrientation, ValidateBoundsAreInclusive) {
    struct Row {
        int az, pl;
        bool valid;
    };
    const std::vector<Row> rows = {
        {360, 90, true}, {0, 0, true},   {361, 0, false}, {-1, 0, false},
        {0, 91, false},  {0, -1, false}, {180, 45, true},
    };
    for (const Row& r : rows) {
        // All rows run in one test, so printing az and pl names the row that failed.
        EXPECT_EQ(PackedOrientation(r.az, r.pl).validate(), r.valid) << r.az << "," << r.pl;
    }
}

TEST(PackedOrientation, OrdersByAzimuthThenPlungeSigned) {
    EXPECT_TRUE(PackedOrientation(10, 5) > PackedOrientation(9, 80));
    EXPECT_FALSE(PackedOrientation(9, 80) > PackedOrientation(10, 5));
    EXPECT_FALSE(PackedOrientation(10, 5) > PackedOrientation(10, 5));
    EXPECT_TRUE(PackedOrientation(10, 6) > PackedOrientation(10, 5));
    // -1 orders below 0, which shows the fields are compared as signed values, not as raw 16-bit
    // patterns.
    EXPECT_FALSE(PackedOrientation(-1, 0) > PackedOrientation(0, 0));
    EXPECT_TRUE(PackedOrientation(0, 0) > PackedOrientation(-1, 0));
}

TEST(ConvertOrientation, ConvertersByHandValues) {
    ConvertOrientationCore identity;
    EXPECT_EQ(identity(PackedOrientation(123, 45)), PackedOrientation(123, 45));

    ConvertPlaneToPole toPole;
    // Strike 0 with dip 30 gives a pole at trend 270 (0 - 90, wrapped) and plunge 60 = 90 - 30; a
    // vertical plane at 120 gives a horizontal pole at trend 30.
    EXPECT_EQ(toPole(PackedOrientation(0, 30)), PackedOrientation(270, 60));
    EXPECT_EQ(toPole(PackedOrientation(120, 90)), PackedOrientation(30, 0));

    ConvertPlaneToDipDir toDipDir;
    // Dip direction is strike plus 90, wrapped past 360: 300 + 90 = 390 becomes 30, and 10 + 90 =
    // 100; the dip is unchanged.
    EXPECT_EQ(toDipDir(PackedOrientation(300, 40)), PackedOrientation(30, 40));
    EXPECT_EQ(toDipDir(PackedOrientation(10, 20)), PackedOrientation(100, 20));

    ConvertPoleToPlane toPlane;
    EXPECT_EQ(toPlane(PackedOrientation(270, 60)), PackedOrientation(0, 30));
}

TEST(ConvertOrientation, PoleAndPlaneRoundTripThroughBasePointers) {
    // A horizontal plane has no strike to come back to, so the dips start above 0.
    std::unique_ptr<ConvertOrientationCore> toPole = std::make_unique<ConvertPlaneToPole>();
    std::unique_ptr<ConvertOrientationCore> toPlane = std::make_unique<ConvertPoleToPlane>();
    // Every strike in 15-degree steps is paired with dips from 5 to 90, and each call goes through
    // the base pointer, so it must reach the derived converter.
    for (int strike = 0; strike < 360; strike += 15) {
        for (int dip = 5; dip <= 90; dip += 5) {
            const PackedOrientation plane(strike, dip);
            EXPECT_EQ((*toPlane)((*toPole)(plane)), plane) << strike << "," << dip;
        }
    }
}
