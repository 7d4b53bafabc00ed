/*
 * Checks the GeoData kinds (PlaneData, LineData, FaultData, SpecialData), each holding a numeric
 * record and a token record of texts. Constructors stamp their own type. FaultData derives its
 * slip label and four flag bits from the strike, the slip line and the slip code, or takes the
 * bits from given flags. generateTokenValues and its slip-line counterpart rewrite token texts
 * from the record. Further tests cover comment truncation at 127 characters, modifyValues, clone
 * and copy, the dataset part of the id, get, setNull and the SpecialData accessors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tlCore/data/DataStruct.h"
#include "tlCore/data/FaultData.h"
#include "tlCore/data/IntegerAttribute.h"
#include "tlCore/data/LineData.h"
#include "tlCore/data/PlaneData.h"
#include "tlCore/data/SpecialData.h"
#include "tlCore/data/TokenStruct.h"

using kxCore::CompositeDataStruct;
using kxCore::DataStruct;
using kxCore::FaultData;
using kxCore::GDTypes;
using kxCore::GeoData;
using kxCore::GeoDataId;
using kxCore::LineData;
using kxCore::PlaneData;
using kxCore::SpecialData;
using kxCore::TokenStruct;

namespace {

// Bits of the record's flag word checked below: the two senses of slip, slip along the strike, and
// SlipSet. A fault with a slip label carries SlipSet even when no sense can be worked out.
constexpr unsigned short CW = 8;
constexpr unsigned short CCW = 16;
constexpr unsigned short Along = 32;
constexpr unsigned short SlipSet = 64;

// Masks the flag word down to these four bits so that other flags do not enter the comparisons.
unsigned short directions(const FaultData& f) {
    return static_cast<unsigned short>(f.data()->getFlags().get() & (CW | CCW | Along | SlipSet));
}

// A fault whose record holds the given geometry and slip code; its slip
// token is what the fault derives from the code.
FaultData fault(int strike, int dip, int trend, int plunge, unsigned char slip) {
    // The token record starts empty, so the slip token the tests check can only come from the
    // code.
    DataStruct d;
    d.setStrike(strike);
    d.setDip(dip);
    d.setTrend(trend);
    d.setPlunge(plunge);
    d.setSlipType(slip);
    return FaultData(TokenStruct(), d);
}

}  // namespace

TEST(GeoData, ConstructorsWriteTheirType) {
    // Default-made items carry their own type. Given a record typed Fish, the plane, line and
    // fault constructors overwrite the type, while SpecialData keeps it.
    EXPECT_EQ(PlaneData().data()->getType(), GDTypes::GDType_Plane);
    EXPECT_EQ(LineData().data()->getType(), GDTypes::GDType_Line);
    EXPECT_EQ(FaultData().data()->getType(), GDTypes::GDType_Fault);
    EXPECT_EQ(SpecialData().data()->getType(), GDTypes::GDType_Spec);
    DataStruct d;
    d.setGDType(GDTypes::GDType_Fish);
    EXPECT_EQ(PlaneData(TokenStruct(), d).data()->getType(), GDTypes::GDType_Plane);
    EXPECT_EQ(LineData(TokenStruct(), d).data()->getType(), GDTypes::GDType_Line);
    EXPECT_EQ(FaultData(TokenStruct(), d).data()->getType(), GDTypes::GDType_Fault);
    EXPECT_EQ(SpecialData(d, TokenStruct()).data()->getType(), GDTypes::GDType_Fish);
    EXPECT_FALSE(PlaneData().isSpecial());
    EXPECT_FALSE(FaultData().isSpecial());
    EXPECT_TRUE(SpecialData().isSpecial());
    // An item not yet placed in a dataset has a bad id.
    EXPECT_TRUE(PlaneData().id().isBad());
}

TEST(GeoData, RecordsAreTypedByKind) {
    PlaneData plane;
    EXPECT_TRUE(plane.data()->isPlanar());
    // reference() returns the item itself, and the base-class accessors return the same record
    // pointers.
    EXPECT_EQ(&plane.reference(), &plane);
    const GeoData& asBase = plane;
    EXPECT_EQ(asBase.data(), plane.data());
    EXPECT_EQ(asBase.tokens(), plane.tokens());
    SpecialData special;
    EXPECT_TRUE(special.data()->isLinear());
    FaultData f;
    // A fault built without a slip code has no slip token.
    EXPECT_FALSE(f.tokens()->hasSlip());
}

TEST(GeoData, PlaneTokensFromItsRecord) {
    DataStruct d;
    d.setStrike(120);
    TokenStruct t;
    TokenStruct::setTokenValue(t.dip(), "old");
    // The constructor keeps the given tokens. generateTokenValues then rewrites both from the
    // record: strike 120 becomes "120", and the unset dip gives an empty text in place of "old".
    PlaneData plane(t, d);
    EXPECT_STREQ(plane.tokens()->getDip(), "old");
    plane.generateTokenValues();
    EXPECT_STREQ(plane.tokens()->getStrike(), "120");
    EXPECT_STREQ(plane.tokens()->getDip(), "");
}

TEST(GeoData, LineAndSpecialTokensFromTheirRecord) {
    DataStruct d;
    d.setTrend(200);
    d.setPlunge(0);
    // A plunge of 0 is written as "0"; the special's plunge of -1 gives an empty text.
    LineData line(TokenStruct(), d);
    line.generateTokenValues();
    EXPECT_STREQ(line.tokens()->getTrend(), "200");
    EXPECT_STREQ(line.tokens()->getPlunge(), "0");

    d.setPlunge(-1);
    SpecialData special(d, TokenStruct());
    special.generateTokenValues();
    EXPECT_STREQ(special.tokens()->getTrend(), "200");
    EXPECT_STREQ(special.tokens()->getPlunge(), "");
}

TEST(GeoData, FaultTokensFromItsRecord) {
    DataStruct d;
    d.setTrend(90);
    d.setPlunge(10);
    d.setSlipType(2);
    TokenStruct t;
    TokenStruct::setTokenValue(t.trend(), "N90E");
    // The constructor derives the slip token "Rev" from code 2 while keeping the given trend text.
    // generateTokenValues writes "-1" for the fault's unset strike and dip, unlike the plane's
    // empty dip, and leaves the slip-line texts alone. generateSlipLineTokenValues then writes
    // trend, plunge and rake, and an empty trend text for -1.
    FaultData f(t, d);
    EXPECT_STREQ(f.tokens()->getSlip(), "Rev");
    f.generateTokenValues();
    EXPECT_STREQ(f.tokens()->getDip(), "-1");
    EXPECT_STREQ(f.tokens()->getStrike(), "-1");
    EXPECT_STREQ(f.tokens()->getRake(), "");
    EXPECT_STREQ(f.tokens()->getTrend(), "N90E");
    EXPECT_STREQ(f.tokens()->getPlunge(), "");
    f.data()->setRake(25);
    f.generateSlipLineTokenValues();
    EXPECT_STREQ(f.tokens()->getTrend(), "90");
    EXPECT_STREQ(f.tokens()->getPlunge(), "10");
    EXPECT_STREQ(f.tokens()->getRake(), "25");
    f.data()->setTrend(-1);
    f.generateSlipLineTokenValues();
    EXPECT_STREQ(f.tokens()->getTrend(), "");
}

TEST(GeoData, SlipCodeWithoutALabelIsDropped) {
    // Code 3 has no label in GDSlipTypes, so the fault gets no slip token, no SlipSet bit and no
    // direction, and hasSlip is false.
    FaultData f = fault(0, 60, 90, 45, 3);
    EXPECT_STREQ(f.tokens()->getSlip(), "");
    EXPECT_FALSE(f.data()->getFlags().has(SlipSet));
    EXPECT_EQ(directions(f), 0);
    EXPECT_FALSE(f.data()->hasSlip());
}

// Every rule of the slip-direction table, at the angles c = 0, 90 and 180
// exactly, and inside both open ranges.
TEST(GeoData, SlipDirectionTable) {
    struct Row {
        int strike, trend, plunge;  // c follows from these
        int c;
        unsigned char slip;
        unsigned short flags;
    };
    // In every row, c agrees with the angle between the strike azimuth and the slip line; for
    // example, strike 0, trend 180, plunge 60 gives 120. Below 90 every row has Along, with 32 or
    // 16 giving CCW and 4 or 2 giving CW. Above 90 none has Along, and 32 or 2 give CCW while 4 or
    // 16 give CW. At exactly 0 and 180 only 32 and 4 set a sense, and at 90 only 16 and 2 do.
    const std::vector<Row> rows = {
        // c = 0: along the strike.
        {90, 90, 0, 0, 32, Along | CCW},
        {90, 90, 0, 0, 4, Along | CW},
        {90, 90, 0, 0, 16, Along},
        {90, 90, 0, 0, 2, Along},
        {90, 90, 0, 0, 1, Along},
        {90, 90, 0, 0, 255, Along},
        // c = 180: against the strike.
        {90, 270, 0, 180, 32, CCW},
        {90, 270, 0, 180, 4, CW},
        {90, 270, 0, 180, 16, 0},
        {90, 270, 0, 180, 2, 0},
        // c = 90: straight down the dip, or square to the strike.
        {0, 90, 45, 90, 16, Along | CCW},
        {0, 90, 45, 90, 2, Along | CW},
        {0, 90, 45, 90, 32, Along},
        {0, 90, 45, 90, 4, Along},
        {0, 0, 90, 90, 16, Along | CCW},
        // 1 to 89.
        {0, 0, 60, 60, 32, Along | CCW},
        {0, 0, 60, 60, 16, Along | CCW},
        {0, 0, 60, 60, 4, Along | CW},
        {0, 0, 60, 60, 2, Along | CW},
        {0, 0, 60, 60, 1, Along},
        {0, 1, 0, 1, 32, Along | CCW},
        {0, 89, 0, 89, 2, Along | CW},
        // 91 to 179.
        {0, 180, 60, 120, 32, CCW},
        {0, 180, 60, 120, 2, CCW},
        {0, 180, 60, 120, 4, CW},
        {0, 180, 60, 120, 16, CW},
        {0, 180, 60, 120, 255, 0},
        {0, 91, 0, 91, 16, CW},
        {0, 179, 0, 179, 2, CCW},
    };
    for (const Row& r : rows) {
        const FaultData f = fault(r.strike, 60, r.trend, r.plunge, r.slip);
        // Every code in the table has a label, so each row expects SlipSet beside its direction
        // bits; the three accessors must agree with the bits one by one.
        const unsigned short expected = static_cast<unsigned short>(r.flags | SlipSet);
        EXPECT_EQ(directions(f), expected)
            << "strike " << r.strike << " trend " << r.trend << " plunge " << r.plunge << " (c "
            << r.c << ") slip " << int(r.slip);
        EXPECT_EQ(f.data()->hasCWSlip(), (r.flags & CW) != 0);
        EXPECT_EQ(f.data()->hasCCWSlip(), (r.flags & CCW) != 0);
        EXPECT_EQ(f.data()->hasSlipInStrikeDirection(), (r.flags & Along) != 0);
    }
}

TEST(GeoData, NoSlipTokenMeansNoDirections) {
    // A record that claims directions but has no slip code ends with none.
    DataStruct d;
    d.setStrike(90);
    d.setTrend(90);
    d.setPlunge(0);
    // All three direction bits are given, yet without a slip code the constructor clears them.
    d.setGDFlags(CW | CCW | Along);
    const FaultData f(TokenStruct(), d);
    EXPECT_EQ(directions(f), 0);
    EXPECT_STREQ(f.tokens()->getSlip(), "");
}

TEST(GeoData, NoSlipLineMeansNoDirections) {
    // With no slip line (trend and plunge -1) or no strike, the label LLat stays and SlipSet is
    // set, but no sense or Along is worked out.
    const FaultData noTrend = fault(90, 60, -1, -1, 32);
    EXPECT_STREQ(noTrend.tokens()->getSlip(), "LLat");
    EXPECT_EQ(directions(noTrend), SlipSet);
    const FaultData noStrike = fault(-1, 60, 90, 0, 32);
    EXPECT_EQ(directions(noStrike), SlipSet);
}

// Values read from a data file that keeps the directions take them as they
// are, without working them out again, unless the word holds no sense of
// slip; only a fault that cannot have a direction (no slip label or no
// angles) drops them.
TEST(GeoData, SlipDirectionsCanBeTakenFromTheValues) {
    struct Row {
        int strike, trend, plunge;
        unsigned char slip;
        unsigned short given;
        unsigned short expected;
    };
    // Under the default, the first two rows would give CW with SlipSet (c = 120, code 16), so the
    // first row's CCW | Along shows the given flags were kept. The third row's empty word is
    // worked out as the table's c = 0, code 32 row gives.
    const std::vector<Row> rows = {
        // Flags that the geometry would not give are kept: nothing was recomputed.
        {0, 180, 60, 16, CCW | Along, CCW | Along | SlipSet},
        {0, 180, 60, 16, CW, CW | SlipSet},
        // A word with neither sense was not written from worked-out
        // directions: they are worked out (slip along the strike, left-lateral).
        {90, 90, 0, 32, 0, CCW | Along | SlipSet},
        // No slip label, no slip line or no strike: no direction.
        {0, 180, 60, 0, CW | Along, 0},
        {0, 180, 60, 3, CW, 0},
        {0, -1, -1, 16, CW, SlipSet},
        {-1, 180, 60, 16, CW, SlipSet},
    };
    for (const Row& r : rows) {
        DataStruct d;
        d.setStrike(r.strike);
        d.setDip(60);
        d.setTrend(r.trend);
        d.setPlunge(r.plunge);
        d.setSlipType(r.slip);
        d.setGDFlags(r.given);
        const FaultData f(TokenStruct(), d, FaultData::SlipDirections::FromFlags);
        EXPECT_EQ(directions(f), r.expected)
            << "strike " << r.strike << " trend " << r.trend << " slip " << int(r.slip);
    }
    // The default still works them out.
    DataStruct d;
    d.setStrike(0);
    d.setTrend(180);
    d.setPlunge(60);
    d.setSlipType(16);
    d.setGDFlags(CCW | Along);
    // Same record as the first row above: the default ignores the given CCW | Along and works out
    // CW for c = 120 with code 16.
    EXPECT_EQ(directions(FaultData(TokenStruct(), d)), CW | SlipSet);
}

// A copy has its source's directions, whether they were worked out or taken
// from a data file's flags that the geometry would not give.
TEST(GeoData, CopiesKeepTheSlipDirectionsOfTheirSource) {
    const FaultData f = fault(0, 60, 180, 60, 16);
    // The source was worked out to CW; both the copy and the clone keep it.
    const FaultData copy(f);
    EXPECT_EQ(directions(copy), CW | SlipSet);
    const std::unique_ptr<GeoData> clone = f.clone();
    EXPECT_EQ(directions(static_cast<FaultData&>(*clone)), CW | SlipSet);

    DataStruct d;
    d.setStrike(0);
    d.setDip(60);
    d.setTrend(180);
    d.setPlunge(60);
    d.setSlipType(16);
    d.setGDFlags(CCW | Along);
    // The read fault holds CCW | Along, which its geometry would not give, so copies that worked
    // the bits out again would differ.
    const FaultData read(TokenStruct(), d, FaultData::SlipDirections::FromFlags);
    ASSERT_EQ(directions(read), CCW | Along | SlipSet);
    EXPECT_EQ(directions(FaultData(read)), CCW | Along | SlipSet);
    EXPECT_EQ(directions(static_cast<FaultData&>(*read.clone())), CCW | Along | SlipSet);
    // The copy also derives its slip token, "Norm", from code 16.
    EXPECT_STREQ(FaultData(read).tokens()->getSlip(), "Norm");
}

TEST(GeoData, ModifyValuesReplacesBothRecords) {
    FaultData f = fault(0, 60, 180, 60, 16);
    DataStruct d;
    d.setStrike(90);
    d.setTrend(90);
    d.setPlunge(0);
    d.setSlipType(4);
    d.setGDType(GDTypes::GDType_Line);
    TokenStruct t;
    TokenStruct::setTokenValue(t.strike(), "N90E");
    t.setComment("edited");
    // modifyValues takes the new record whole: the dip not set in it reads -1, and its Line type
    // replaces Fault. The slip token becomes RLat from code 4, and the directions are worked out
    // again. Strike 90 with a level slip line at 90 is the table's c = 0 case, giving Along | CW.
    // The comment "edited" is 6 characters.
    f.modifyValues(d, t);
    EXPECT_EQ(f.data()->getStrike(), 90);
    EXPECT_EQ(f.data()->getDip(), -1);
    EXPECT_EQ(f.data()->getType(), GDTypes::GDType_Line);
    EXPECT_STREQ(f.tokens()->getStrike(), "N90E");
    EXPECT_STREQ(f.tokens()->getSlip(), "RLat");
    EXPECT_EQ(directions(f), Along | CW | SlipSet);
    EXPECT_TRUE(f.data()->hasComment());
    EXPECT_EQ(f.data()->getCommentSize(), 6);

    PlaneData plane;
    plane.setComment("old comment");
    // Empty records clear an existing comment from both records.
    plane.modifyValues(DataStruct(), TokenStruct());
    EXPECT_FALSE(plane.tokens()->hasComment());
    EXPECT_FALSE(plane.data()->hasComment());
    EXPECT_EQ(plane.data()->getCommentSize(), 0);
}

TEST(GeoData, CommentLengthsFollowTheTokenRecord) {
    struct Row {
        std::size_t length;
        int stored;
    };
    // Stored lengths cap at 127: 128 and 255 characters keep 127, and a length of 0 leaves no
    // comment.
    const std::vector<Row> rows = {{0, 0}, {1, 1}, {127, 127}, {128, 127}, {255, 127}};
    for (const Row& r : rows) {
        const std::string text(r.length, 'k');
        LineData line;
        line.setComment(text);
        EXPECT_EQ(line.data()->getCommentSize(), r.stored) << r.length;
        EXPECT_EQ(line.data()->hasComment(), r.stored > 0) << r.length;
        EXPECT_EQ(line.tokens()->getComment(), text.substr(0, static_cast<std::size_t>(r.stored)))
            << r.length;

        TokenStruct t;
        t.setComment(text);
        // A comment in the token record passed to the constructor is capped the same way, as are
        // SpecialData's comment argument and the length that get copies out.
        const PlaneData plane(t, DataStruct());
        EXPECT_EQ(plane.data()->getCommentSize(), r.stored) << r.length;
        EXPECT_EQ(static_cast<int>(plane.tokens()->getCommentSize()), r.stored) << r.length;

        const SpecialData special(10, 20, GDTypes::GDType_Fish, text);
        EXPECT_EQ(special.data()->getCommentSize(), r.stored) << r.length;

        DataStruct out;
        plane.get(out);
        EXPECT_EQ(static_cast<int>(out.getCommentSize()), r.stored) << r.length;
        EXPECT_EQ(out.hasCommentAttached(), r.stored > 0) << r.length;
    }
}

TEST(GeoData, EmptyCommentClearsTextBitAndLength) {
    PlaneData plane;
    plane.setComment("a comment");
    ASSERT_TRUE(plane.data()->hasComment());
    plane.setComment("");
    EXPECT_FALSE(plane.tokens()->hasComment());
    EXPECT_FALSE(plane.data()->hasComment());
    EXPECT_EQ(plane.data()->getCommentSize(), 0);
    // The whole flag word is 0 once the comment is gone, so no other flag was left behind on this
    // plane.
    EXPECT_EQ(plane.data()->getFlags().get(), 0);
}

TEST(GeoData, CloneHasABadIdAndItsOwnRecords) {
    DataStruct d;
    d.setStrike(30);
    d.setDip(40);
    d.setX(5.0);
    TokenStruct t;
    TokenStruct::setTokenValue(t.strike(), "30");
    t.setComment("c");
    PlaneData plane(t, d);
    // The id's first part is the dataset, as dataset() returning DatasetId(2) shows; the attribute
    // added with false is checked on each copy.
    plane.id(GeoDataId(2, 7));
    plane.addAttribute(std::make_shared<kxCore::IntegerAttribute>(kxCore::AttributeId(3), 9),
                       false);
    EXPECT_EQ(plane.dataset(), kxCore::DatasetId(2));

    // Both clone forms must give a PlaneData with a bad id, its own records equal to the source's,
    // and the one attribute. The source's later changes must not reach the clone.
    const std::unique_ptr<GeoData> clone = plane.clone();
    const std::shared_ptr<GeoData> shared = plane.cloneShared();
    for (const GeoData* copy :
         {static_cast<const GeoData*>(clone.get()), static_cast<const GeoData*>(shared.get())}) {
        ASSERT_NE(dynamic_cast<const PlaneData*>(copy), nullptr);
        EXPECT_TRUE(copy->id().isBad());
        EXPECT_NE(copy->data(), plane.data());
        EXPECT_NE(copy->tokens(), plane.tokens());
        EXPECT_TRUE(*static_cast<const PlaneData*>(copy)->data() == *plane.data());
        EXPECT_EQ(copy->tokens()->getComment(), "c");
        EXPECT_EQ(copy->attributesSize(), 1u);
    }
    plane.data()->setStrike(99);
    plane.setComment("changed");
    EXPECT_EQ(clone->data()->getStrike(), 30);
    EXPECT_EQ(clone->tokens()->getComment(), "c");
}

TEST(GeoData, DatasetByteKeepsTheIndex) {
    LineData line;
    line.id(GeoDataId(3, 12));
    line.dataset(kxCore::DatasetId(9));
    // dataset() replaces only the id's first part: (3, 12) becomes (9, 12).
    EXPECT_EQ(line.id(), GeoDataId(9, 12));
}

TEST(GeoData, GetFillsTheTransferRecords) {
    DataStruct d;
    d.setStrike(10);
    d.setDip(20);
    d.setTrend(30);
    d.setPlunge(40);
    d.setRake(50);
    d.setSlipType(32);
    TokenStruct t;
    TokenStruct::setTokenValue(t.rake(), "50");
    t.setComment("x");
    const FaultData f(t, d);
    DataStruct out;
    // get copies the numeric record with its Fault type, and the token record with the slip label
    // LLat derived from code 32.
    f.get(out);
    EXPECT_EQ(out.getStrike(), 10);
    EXPECT_EQ(out.getRake(), 50);
    EXPECT_EQ(out.getSlipType(), 32);
    EXPECT_EQ(out.getGDType(), GDTypes::GDType_Fault);
    TokenStruct tokensOut;
    f.get(tokensOut);
    EXPECT_STREQ(tokensOut.rake(), "50");
    EXPECT_STREQ(tokensOut.slip(), "LLat");
    ASSERT_TRUE(tokensOut.hasComment());
    EXPECT_EQ(*tokensOut.getComment(), "x");
}

TEST(GeoData, SetNullEmptiesButKeepsTheRecords) {
    DataStruct d;
    d.setStrike(10);
    d.setSlipType(2);
    d.setX(1.0);
    d.setStationIndex(4);
    TokenStruct t;
    t.setComment("c");
    FaultData f(t, d);
    f.id(GeoDataId(1, 2));
    f.addAttribute(std::make_shared<kxCore::IntegerAttribute>(kxCore::AttributeId(3), 9), false);
    // setNull clears the id and attributes but keeps both record objects, reset to a default
    // CompositeDataStruct of type Unknown and to empty tokens.
    f.setNull();
    EXPECT_TRUE(f.id().isBad());
    EXPECT_TRUE(f.attributesEmpty());
    ASSERT_NE(f.data(), nullptr);
    ASSERT_NE(f.tokens(), nullptr);
    EXPECT_TRUE(*f.data() == CompositeDataStruct());
    EXPECT_EQ(f.data()->getType(), GDTypes::GDType_Unknown);
    EXPECT_FALSE(f.tokens()->hasComment());
    EXPECT_FALSE(f.tokens()->hasSlip());
    EXPECT_FALSE(f.tokens()->hasStrike());
}

TEST(GeoData, SpecialDataOperations) {
    // The constructor fills trend and plunge from the azimuth and plunge and writes their token
    // texts; setAz and setPl update both record and token.
    SpecialData s(123, 45, GDTypes::GDType_Eig1, "result");
    EXPECT_EQ(s.getAz(), 123);
    EXPECT_EQ(s.getPl(), 45);
    EXPECT_STREQ(s.tokens()->getTrend(), "123");
    EXPECT_STREQ(s.tokens()->getPlunge(), "45");
    EXPECT_EQ(s.data()->getType(), GDTypes::GDType_Eig1);
    EXPECT_EQ(s.tokens()->getComment(), "result");
    s.setAz(10);
    s.setPl(5);
    EXPECT_EQ(s.data()->getTrend(), 10);
    EXPECT_STREQ(s.tokens()->getPlunge(), "5");
    // Ordering compares the azimuth first: 9/80 is less than 10/0, and at equal azimuth 10/0 is
    // not less than 10/80.
    EXPECT_TRUE(SpecialData(9, 80, GDTypes::GDType_Fish, "") <
                SpecialData(10, 0, GDTypes::GDType_Fish, ""));
    EXPECT_FALSE(SpecialData(10, 0, GDTypes::GDType_Fish, "") <
                 SpecialData(10, 80, GDTypes::GDType_Fish, ""));

    const SpecialData copy(s);
    EXPECT_EQ(copy.data()->getType(), GDTypes::GDType_Eig1);

    struct Row {
        const char* label;
        GDTypes::GDType type;
    };
    const std::vector<Row> rows = {
        {"Fish", GDTypes::GDType_Fish},        {"fish", GDTypes::GDType_Unknown},
        {"", GDTypes::GDType_Unknown},         {"Sig 2", GDTypes::GDType_Sig2},
        {"nonsense", GDTypes::GDType_Unknown},
    };
    for (const Row& r : rows) {
        // The label must match exactly; "fish", the empty string and unknown text set
        // GDType_Unknown rather than leaving the old type.
        s.setSpecialType(r.label);
        EXPECT_EQ(s.data()->getType(), r.type) << r.label;
    }
}
