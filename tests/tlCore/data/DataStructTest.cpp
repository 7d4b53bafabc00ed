/*
 * Checks the DataStruct record: its no-value marker, the empty state of a new record and of reset,
 * that every field counts in equality, and the bit layouts of its attribute mask and flag word. A
 * value counts as absent only when it equals the marker exactly, so zero and DBL_MIN are real
 * values.
 */
#include <gtest/gtest.h>

#include <cfloat>

#include "tlCore/data/DataStruct.h"
#include "tlCore/data/NoValue.h"

using kxCore::DataStruct;
using kxCore::GDTypes;

TEST(NoValue, IsTheFloatMinimumExactly) {
    // The marker is FLT_MIN widened to double, not the far smaller DBL_MIN, so it also equals the
    // float fields' empty value.
    EXPECT_EQ(kxCore::No_Value, static_cast<double>(FLT_MIN));
    EXPECT_EQ(kxCore::No_Value, 1.17549435082228750797e-38);
    EXPECT_NE(kxCore::No_Value, DBL_MIN);
}

TEST(DataStruct, NewRecordHoldsNoValues) {
    const DataStruct d;
    for (bool has :
         {d.hasStrike(), d.hasDip(), d.hasRake(), d.hasTrend(), d.hasPlunge(), d.hasDipDir(),
          d.hasX(), d.hasY(), d.hasZ(), d.hasLoc(), d.hasMD(), d.hasWellAz(), d.hasWellPl(),
          d.hasSlip(), d.hasCommentAttached(), d.hasAttributes(), d.hasStationIdAttached()}) {
        EXPECT_FALSE(has);
    }
    // An unset angle reads -1.
    EXPECT_EQ(d.getStrike(), -1);
    EXPECT_EQ(d.getX(), kxCore::No_Value);
    EXPECT_EQ(d.md(), kxCore::No_Value);
    EXPECT_EQ(d.wellAz(), FLT_MIN);
    // Magnitude starts at 1, not 0.
    EXPECT_EQ(d.magnitude(), 1.0f);
    EXPECT_EQ(d.getGDType(), GDTypes::GDType_Unknown);
    EXPECT_EQ(d.getStationIndex(), -1);
    EXPECT_EQ(d.getGDFlags(), 0);
    EXPECT_EQ(d.getAttributes(), 0u);
}

TEST(DataStruct, ResetAfterChangesGivesTheNewRecord) {
    DataStruct d;
    d.setStrike(10);
    d.setDip(20);
    d.setRake(30);
    d.setTrend(40);
    d.setPlunge(50);
    d.setX(1.0);
    d.md() = 2.0;
    d.wellAz() = 3.0f;
    d.wellPl() = 4.0f;
    d.magnitude() = 5.0f;
    d.setGDFlags(0xFFFF);
    d.setAttributes(7);
    d.setStationIndex(3);
    d.setSlipType(16);
    d.setGDType(GDTypes::GDType_Fault);
    // Every setter above leaves a difference from a new record; reset must undo all of them at
    // once.
    EXPECT_NE(d, DataStruct());
    d.reset();
    EXPECT_EQ(d, DataStruct());
}

TEST(DataStruct, EachFieldTakesPartInEquality) {
    using Edit = void (*)(DataStruct&);
    // Each edit sets one field to a value other than its default, e.g. strike 0 against -1 and
    // magnitude 2 against 1, so a field left out of operator== would fail its own case.
    const Edit edits[] = {
        [](DataStruct& d) { d.setStrike(0); },
        [](DataStruct& d) { d.setDip(0); },
        [](DataStruct& d) { d.setRake(0); },
        [](DataStruct& d) { d.setTrend(0); },
        [](DataStruct& d) { d.setPlunge(0); },
        [](DataStruct& d) { d.setX(0); },
        [](DataStruct& d) { d.setY(0); },
        [](DataStruct& d) { d.setZ(0); },
        [](DataStruct& d) { d.md() = 0; },
        [](DataStruct& d) { d.wellAz() = 0; },
        [](DataStruct& d) { d.wellPl() = 0; },
        [](DataStruct& d) { d.setGDFlags(1); },
        [](DataStruct& d) { d.setAttributes(1); },
        [](DataStruct& d) { d.setStationIndex(0); },
        [](DataStruct& d) { d.magnitude() = 2; },
        [](DataStruct& d) { d.setSlipType(2); },
        [](DataStruct& d) { d.setGDType(GDTypes::GDType_Plane); },
    };
    int i = 0;
    for (Edit edit : edits) {
        DataStruct d;
        edit(d);
        EXPECT_FALSE(d == DataStruct()) << i;
        const DataStruct copy(d);
        EXPECT_EQ(copy, d) << i;
        ++i;
    }
}

TEST(DataStruct, ZeroIsAValueOnlyTheMarkerIsNone) {
    DataStruct d;
    d.setX(0.0);
    EXPECT_TRUE(d.hasX());
    EXPECT_TRUE(d.hasLoc());
    EXPECT_FALSE(d.hasY());
    // Setting x to the marker removes the value again.
    d.setX(static_cast<double>(FLT_MIN));
    EXPECT_FALSE(d.hasX());
    d.setZ(DBL_MIN);  // not the marker
    EXPECT_TRUE(d.hasZ());
    d.md() = 0.0;
    EXPECT_TRUE(d.hasMD());
}

TEST(DataStruct, DipDirectionFromTheStrike) {
    DataStruct d;
    EXPECT_FALSE(d.hasDipDir());
    // With strike unset at -1, the dip direction still comes out as -1 + 90 = 89, though hasDipDir
    // is false; strike 300 gives 390, wrapped to 30.
    EXPECT_EQ(d.getDipDir(), 89);
    d.setStrike(300);
    EXPECT_TRUE(d.hasDipDir());
    EXPECT_EQ(d.getDipDir(), 30);
}

TEST(DataStruct, AttributeLinks) {
    DataStruct d;
    d.linkAttribute_FromIndex(31);
    // Index 31 is the top bit of the 32-bit mask; 32 and above are ignored, leaving the record
    // equal to a new one.
    EXPECT_EQ(d.getAttributes(), 0x80000000u);
    EXPECT_TRUE(d.hasAttributes());
    EXPECT_TRUE(d.hasAttribute_FromIndex(31));
    EXPECT_FALSE(d.hasAttribute_FromIndex(32));
    EXPECT_FALSE(d.hasAttribute_FromIndex(1000));

    DataStruct e;
    e.linkAttribute_FromIndex(32);
    EXPECT_EQ(e, DataStruct());

    DataStruct f;
    f.linkAttribute_FromIndex(3);
    f.linkAttribute_FromIndex(5);
    // 0x28 is bits 3 and 5 (8 + 32); 0x4 is bit 2, never linked.
    EXPECT_TRUE(f.hasAttribute_FromMask(0x28));
    EXPECT_FALSE(f.hasAttribute_FromMask(0x4));
    f.unlinkAttribute_FromIndex(3);
    EXPECT_TRUE(f.hasAttributes());
    f.unlinkAttribute_FromIndex(5);
    EXPECT_FALSE(f.hasAttributes());
    EXPECT_EQ(f.getAttributes(), 0u);

    // Without the attributes flag nothing is unlinked.
    DataStruct g;
    g.setAttributes(1);
    g.unlinkAttribute_FromIndex(0);
    EXPECT_EQ(g.getAttributes(), 1u);
}

TEST(DataStruct, StationLinks) {
    DataStruct d;
    d.linkStation_FromIndex(4);
    EXPECT_EQ(d.getStationIndex(), 4);
    EXPECT_TRUE(d.hasStationIdAttached());
    d.linkStation_FromIndex(-1);
    EXPECT_EQ(d.getStationIndex(), -1);
    EXPECT_FALSE(d.hasStationIdAttached());
    EXPECT_FALSE(d.hasStationId_FromList({"A", "B"}));
}

TEST(DataStruct, FlagWord) {
    DataStruct d;
    d.setGDFlags(static_cast<unsigned short>(255 << 7));
    // The comment size is eight bits from bit 7: 255 << 7 reads 255, and 0xFFFF reads the same, so
    // no other bits leak in; bit 0 marks a comment attached.
    EXPECT_EQ(d.getCommentSize(), 255u);
    d.setGDFlags(0xFFFF);
    EXPECT_EQ(d.getCommentSize(), 255u);
    d.setGDFlags(static_cast<unsigned short>((3 << 7) | 1));
    EXPECT_EQ(d.getCommentSize(), 3u);
    EXPECT_TRUE(d.hasCommentAttached());

    d.setGDFlags(8 | 16 | 32 | 64);
    EXPECT_TRUE(d.hasCWSlip());
    EXPECT_TRUE(d.hasCCWSlip());
    EXPECT_TRUE(d.hasSlipFlag());
    d.resetSlipFlags();
    // resetSlipFlags clears 8, 16 and 64 and keeps 32; station presence is bit 4.
    EXPECT_EQ(d.getGDFlags(), 32);
    d.setHasStation(true);
    EXPECT_EQ(d.getGDFlags(), 32 | 4);
    d.setHasStation(false);
    EXPECT_EQ(d.getGDFlags(), 32);
}
