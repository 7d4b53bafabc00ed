/*
 * Checks the planar, linear and composite record kinds, each usable as a LightweightDataStruct,
 * against their shared flag word and their conversion to and from the DataStruct transfer record.
 * Each test builds records directly or from fullRecord(), changes them through setters, then reads
 * the raw flag bits through flags() to pin down which bits each operation sets or clears. The
 * tests cover reset values, which angles each kind keeps, the 16-bit trend field, the slip and
 * comment-size bits, attribute tracking, copying, cloning and assignment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tlCore/data/CompositeDataStruct.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/LinearDataStruct.h"
#include "tlCore/data/NoValue.h"
#include "tlCore/data/PlanarDataStruct.h"

using kxCore::CompositeDataStruct;
using kxCore::DataStruct;
using kxCore::GDTypes;
using kxCore::LightweightDataStruct;
using kxCore::LinearDataStruct;
using kxCore::PlanarDataStruct;

namespace {

// Returns the whole flag word so tests can compare exact bit patterns, e.g. 64 for slip-set alone
// or (9 << 7) | 1 for a nine-character comment.
unsigned short flags(const LightweightDataStruct& r) {
    return r.getFlags().get();
}

// A transfer record with every common field set.
DataStruct fullRecord() {
    // Slip type 16 is nonzero, so a composite record built from this gains the slip-set bit 64,
    // while the GD flags 2 | 4 are carried over as they are.
    DataStruct d;
    d.setStrike(120);
    d.setDip(35);
    d.setRake(70);
    d.setTrend(200);
    d.setPlunge(30);
    d.setX(1.5);
    d.setY(-2.5);
    d.setZ(0.0);
    d.md() = 100.25;
    d.wellAz() = 45.5f;
    d.wellPl() = 80.0f;
    d.magnitude() = 3.0f;
    d.setAttributes(0x5);
    d.setGDFlags(2 | 4);
    d.setStationIndex(7);
    d.setSlipType(16);
    d.setGDType(GDTypes::GDType_Fault);
    return d;
}

}  // namespace

TEST(DataRecord, NewRecordsHoldResetValues) {
    const PlanarDataStruct p;
    EXPECT_EQ(p.getType(), GDTypes::GDType_Unknown);
    EXPECT_TRUE(p.hasType());
    EXPECT_EQ(p.getStation(), -1);
    EXPECT_FALSE(p.hasStation());
    EXPECT_FALSE(p.hasLocation());
    EXPECT_FALSE(p.hasMD());
    EXPECT_FALSE(p.hasWellAz());
    EXPECT_FALSE(p.hasWellPl());
    EXPECT_EQ(p.magnitude(), 1.0f);
    EXPECT_EQ(p.getLocation().x(), kxCore::No_Value);
    EXPECT_EQ(p.getStrike(), -1);
    EXPECT_EQ(p.getDip(), -1);
    EXPECT_FALSE(p.hasStrike());
    std::string label;
    EXPECT_TRUE(p.getType(label));
    EXPECT_EQ(label, "???");
}

// Setters for angles a kind does not hold are accepted but change nothing: a planar record ignores
// trend, plunge, rake and slip, and a linear one ignores strike and dip. A composite record
// reports itself as planar.
TEST(DataRecord, EachKindAnswersOnlyItsOwnAngles) {
    PlanarDataStruct planar;
    planar.setTrend(45);
    planar.setPlunge(10);
    planar.setRake(3);
    planar.setSlip(16);
    EXPECT_EQ(planar.getTrend(), -1);
    EXPECT_FALSE(planar.hasTrend());
    EXPECT_FALSE(planar.hasPlunge());
    EXPECT_FALSE(planar.hasRake());
    EXPECT_FALSE(planar.hasSlip());
    EXPECT_EQ(planar.getSlip(), 0);
    EXPECT_TRUE(planar.isPlanar());
    EXPECT_FALSE(planar.isLinear());

    LinearDataStruct linear;
    linear.setStrike(10);
    linear.setDip(10);
    EXPECT_FALSE(linear.hasDipDir());
    EXPECT_EQ(linear.getDipDir(), -1);
    EXPECT_FALSE(linear.hasStrike());
    EXPECT_TRUE(linear.isLinear());
    EXPECT_FALSE(linear.isPlanar());
    EXPECT_FALSE(linear.hasCWSlip());

    CompositeDataStruct composite;
    EXPECT_TRUE(composite.isPlanar());
    EXPECT_FALSE(composite.isLinear());
}

// Both cases match strike plus 90 modulo 360: (350 + 90) % 360 = 80 and (270 + 90) % 360 = 0. Dip
// direction only exists once a strike is set.
TEST(DataRecord, DipDirectionOfPlanarRecords) {
    PlanarDataStruct p;
    EXPECT_FALSE(p.hasDipDir());
    p.setStrike(350);
    EXPECT_TRUE(p.hasDipDir());
    EXPECT_EQ(p.getDipDir(), 80);
    CompositeDataStruct c;
    c.setStrike(270);
    EXPECT_EQ(c.getDipDir(), 0);
}

// Trend is kept in 16 signed bits, so 40000 reads back as 40000 - 65536 = -25536, while the rake
// keeps the full value.
TEST(DataRecord, AnglesAreSixteenBit) {
    LinearDataStruct l;
    l.setTrend(40000);
    EXPECT_EQ(l.getTrend(), 40000 - 65536);
    CompositeDataStruct c;
    c.setRake(40000);  // the rake is a full 32-bit field
    EXPECT_EQ(c.getRake(), 40000);
}

// The slip code decides bit 64: setSlip(0) clears it together with the direction bits 8, 16 and
// 32, while a nonzero code sets it and keeps the directions.
TEST(DataRecord, SlipCodeDrivesTheSlipSetFlag) {
    CompositeDataStruct c;
    c.setFlags(8 | 16 | 32 | 64);
    c.setSlip(0);
    EXPECT_EQ(flags(c), 0);

    c.setFlags(8 | 16 | 32);
    c.setSlip(16);
    EXPECT_EQ(flags(c), 8 | 16 | 32 | 64);
    EXPECT_TRUE(c.hasSlip());
    EXPECT_TRUE(c.hasCWSlip());
    EXPECT_TRUE(c.hasCCWSlip());
    EXPECT_TRUE(c.hasSlipInStrikeDirection());

    // hasSlip needs a slip code as well; bit 64 on its own is not enough.
    CompositeDataStruct noCode;
    noCode.setFlags(64);
    EXPECT_FALSE(noCode.hasSlip());

    // clearSlipDirections drops bits 8, 16 and 32 but keeps 64, whereas setSlipFlag(false) removes
    // the directions too, taking 64 | 8 | 32 down to 0.
    c.clearSlipDirections();
    EXPECT_EQ(flags(c), 64);
    c.setCWSlip(true);
    c.setSlipInStrikeDirection(true);
    EXPECT_EQ(flags(c), 64 | 8 | 32);
    c.setSlipFlag(false);
    EXPECT_EQ(flags(c), 0);
    c.setSlipFlag(true);
    EXPECT_EQ(flags(c), 64);
}

// The comment length sits in the flag word from bit 7 upward, with bit 1 marking that a comment
// exists. A size of 0 or above 255 clears both, so 300 reads back as 0 rather than being cut down.
TEST(DataRecord, CommentLengthField) {
    PlanarDataStruct p;
    p.setCommentSize(3);
    p.setCommentSize(4);
    EXPECT_EQ(p.getCommentSize(), 4);
    EXPECT_TRUE(p.hasComment());
    p.setCommentSize(255);
    EXPECT_EQ(p.getCommentSize(), 255);
    p.setCommentSize(300);
    EXPECT_FALSE(p.hasComment());
    EXPECT_EQ(p.getCommentSize(), 0);
    p.setCommentSize(127);
    p.setCommentSize(0);
    EXPECT_FALSE(p.hasComment());
    EXPECT_EQ(p.getCommentSize(), 0);
    // The other flag bits are left alone.
    p.setFlags(2 | 4 | 64);
    p.setCommentSize(9);
    // 9 << 7 is 1152, plus bit 1 for the comment; bits 2, 4 and 64 set before are unchanged.
    EXPECT_EQ(flags(p), (9 << 7) | 1 | 2 | 4 | 64);
}

// Bit 2 of the flag word follows whether any attribute value is set, through add, unset and both
// forms of set.
TEST(DataRecord, AttributeWritersKeepTheFlag) {
    LinearDataStruct l;
    l.addAttributes(4);
    EXPECT_TRUE(l.getFlags().has(2));
    EXPECT_TRUE(l.hasAttributes());
    EXPECT_TRUE(l.hasAttribute(6));
    l.addAttributes(1);
    l.unsetAttributes(4);
    // After adding 1 and removing 4 only value 1 remains, so bit 2 must stay until that last value
    // goes too.
    EXPECT_EQ(l.getAttributes().get(), 1u);
    EXPECT_TRUE(l.getFlags().has(2));
    l.unsetAttributes(1);
    EXPECT_FALSE(l.getFlags().has(2));
    l.setAttributes(8);
    EXPECT_TRUE(l.getFlags().has(2));
    l.setAttributes(0);
    EXPECT_FALSE(l.getFlags().has(2));
    l.setAttributes(ornShared::MaskedBase<unsigned int>(16));
    EXPECT_TRUE(l.getFlags().has(2));
}

// reset() and setNull() both bring a filled record back to equality with a default-constructed
// one, including composite slip directions set just before.
TEST(DataRecord, ResetEqualsNew) {
    PlanarDataStruct p(fullRecord());
    EXPECT_FALSE(p == PlanarDataStruct());
    p.reset();
    EXPECT_TRUE(p == PlanarDataStruct());
    LinearDataStruct l(fullRecord());
    l.setNull();
    EXPECT_TRUE(l == LinearDataStruct());
    CompositeDataStruct c(fullRecord());
    c.setCWSlip(true);
    c.reset();
    EXPECT_TRUE(c == CompositeDataStruct());
    EXPECT_EQ(flags(c), 0);
}

// Composite keeps every transfer field and adds only bit 64. Planar keeps plane, position, depth,
// station, attributes and type but leaves trend, rake and slip type at the fresh record's -1 and
// 0; linear keeps trend and plunge but not strike.
TEST(DataRecord, RoundTripThroughTheTransferRecord) {
    const DataStruct in = fullRecord();

    const CompositeDataStruct c(in);
    DataStruct out;
    c.get(out);
    DataStruct expected = in;
    expected.setGDFlags(2 | 4 | 64);  // the slip code sets the slip-set flag
    EXPECT_EQ(out, expected);

    const PlanarDataStruct p(in);
    DataStruct planeOut;
    p.get(planeOut);
    EXPECT_EQ(planeOut.getStrike(), 120);
    EXPECT_EQ(planeOut.getDip(), 35);
    EXPECT_EQ(planeOut.getTrend(), -1);
    EXPECT_EQ(planeOut.getRake(), -1);
    EXPECT_EQ(planeOut.getSlipType(), 0);
    EXPECT_EQ(planeOut.getX(), 1.5);
    EXPECT_EQ(planeOut.getZ(), 0.0);
    EXPECT_EQ(planeOut.md(), 100.25);
    EXPECT_EQ(planeOut.getStationIndex(), 7);
    EXPECT_EQ(planeOut.getAttributes(), 5u);
    EXPECT_EQ(planeOut.getGDType(), GDTypes::GDType_Fault);

    const LinearDataStruct l(in);
    DataStruct lineOut;
    l.get(lineOut);
    EXPECT_EQ(lineOut.getTrend(), 200);
    EXPECT_EQ(lineOut.getPlunge(), 30);
    EXPECT_EQ(lineOut.getStrike(), -1);
}

// get() leaves out any field the record does not hold, so values already in out, here 11 and 22,
// survive.
TEST(DataRecord, GetWritesOnlyWhatTheRecordHas) {
    const PlanarDataStruct p;
    DataStruct out;
    out.setTrend(11);
    out.setStrike(22);
    p.get(out);
    EXPECT_EQ(out.getTrend(), 11);
    EXPECT_EQ(out.getStrike(), 22);
}

// set() replaces the whole record: fields absent from in fall back to reset values instead of
// keeping those from fullRecord.
TEST(DataRecord, SetReplacesFromTheTransferRecord) {
    CompositeDataStruct c(fullRecord());
    DataStruct in;
    in.setStrike(5);
    in.setGDFlags(8 | 16 | 32 | 64);
    c.set(in);
    EXPECT_EQ(c.getStrike(), 5);
    EXPECT_EQ(c.getDip(), -1);
    EXPECT_EQ(c.getRake(), -1);
    EXPECT_EQ(c.getSlip(), 0);
    EXPECT_EQ(flags(c), 0);  // no slip code: slip-set and directions cleared
    EXPECT_FALSE(c.hasLocation());
    EXPECT_EQ(c.getType(), GDTypes::GDType_Unknown);
}

// Building a composite from a transfer record drops directions 8, 16 and 32 and sets 64 only when
// a slip code exists; with slip type 0, bit 64 is cleared while 2 stays.
TEST(DataRecord, CompositeFromTransferStartsWithoutDirections) {
    DataStruct in = fullRecord();
    in.setGDFlags(8 | 16 | 32);
    const CompositeDataStruct c(in);
    EXPECT_EQ(flags(c), 64);
    in.setSlipType(0);
    in.setGDFlags(64 | 2);
    const CompositeDataStruct noSlip(in);
    EXPECT_EQ(flags(noSlip), 2);
}

// The copy constructor keeps rake, slip code and bits 2, 4 and 64 but not the CW and
// strike-direction bits set on c, so the two are equal again once c clears its own directions.
TEST(DataRecord, CopiesAndClones) {
    CompositeDataStruct c(fullRecord());
    c.setCWSlip(true);
    c.setSlipInStrikeDirection(true);
    const CompositeDataStruct copy(c);
    EXPECT_EQ(copy.getRake(), 70);
    EXPECT_EQ(copy.getSlip(), 16);
    EXPECT_EQ(flags(copy), 2 | 4 | 64);
    c.clearSlipDirections();
    EXPECT_TRUE(copy == c);

    // clone() yields a CompositeDataStruct behind the base pointer, and changing the clone leaves
    // c untouched.
    const std::unique_ptr<LightweightDataStruct> clone = c.clone();
    ASSERT_NE(dynamic_cast<CompositeDataStruct*>(clone.get()), nullptr);
    EXPECT_TRUE(*static_cast<CompositeDataStruct*>(clone.get()) == c);
    clone->setStrike(1);
    EXPECT_EQ(c.getStrike(), 120);

    // cloneShared works on a temporary and the result keeps its values and planar kind.
    const std::shared_ptr<LightweightDataStruct> shared =
        PlanarDataStruct(fullRecord()).cloneShared();
    EXPECT_EQ(shared->getStrike(), 120);
    EXPECT_TRUE(shared->isPlanar());
}

// Assignment, unlike the copy constructor, carries the slip direction bits over, as hasCCWSlip
// shows; the target's earlier strike and comment size are replaced.
TEST(DataRecord, AssignmentRecomputesTheAttributesFlagThenTakesTheFlagWord) {
    PlanarDataStruct source(fullRecord());
    PlanarDataStruct target;
    target.setStrike(9);
    target.setCommentSize(12);
    target = source;
    EXPECT_TRUE(target == source);
    EXPECT_EQ(target.getStrike(), 120);

    CompositeDataStruct fault(fullRecord());
    fault.setCCWSlip(true);
    CompositeDataStruct other;
    other = fault;
    EXPECT_TRUE(other == fault);
    EXPECT_TRUE(other.hasCCWSlip());

    // Without a code the slip-set flag cannot survive the assignment.
    CompositeDataStruct flagOnly;
    // Both bit 64 and direction bit 8 are set here with no slip code, and both are gone after
    // assignment.
    flagOnly.setFlags(64 | 8);
    CompositeDataStruct assigned;
    assigned = flagOnly;
    EXPECT_EQ(flags(assigned), 0);
}
