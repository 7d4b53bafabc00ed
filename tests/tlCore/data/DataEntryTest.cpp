/*
 * Tests how a dataset turns typed text into items through addData, and how modifyData edits,
 * merges, retypes or refuses changes to an existing item. A final test checks how the RotateParams
 * setters read angle notations. Each fixture test starts from its own empty dataset. addData
 * returns a null pointer when the text makes no item. modifyData takes the item, the new params, a
 * GeoDataChanged mask naming the fields to apply, and two flags: the fourth argument is set for a
 * merge and the fifth when attributes are replaced. The tests read a return of 1 as success and an
 * Error_Code value as a refusal.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/core/CoreReset.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GDFlags.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/GeoDataChanged.h"
#include "tlCore/data/GeoDataParams.h"
#include "tlCore/data/NoValue.h"
#include "tlCore/data/RotateParams.h"

namespace Error_Code = kxCore::Error_Code;

using kxCore::Data;
using kxCore::GDTypes;
using kxCore::GeoDataChanged;
using kxCore::GeoDataParams;

namespace {

class DataEntryTest : public testSupport::CleanCoreTest {
protected:
    // Built by the default member initialiser, so each test gets a fresh dataset with id 1 and
    // items never carry over between tests.
    Data data = dataFixtures::dataset();

    // Sets only the type, strike and dip, so every other text field stays empty. Callers add
    // location, station and so on before passing the params to addData or modifyData.
    static GeoDataParams plane(const std::string& strike, const std::string& dip) {
        GeoDataParams p;
        p.type(GDTypes::GDType_Plane);
        p.strike() = strike;
        p.dip() = dip;
        return p;
    }

    // A plane with every other value set: location, depth, magnitude,
    // station, comment, attributes and well angles.
    Data::DataPtr fullPlane() {
        GeoDataParams p = plane("120", "30");
        p.x() = "1.5";
        p.y() = "2.5";
        p.z() = "-3";
        p.md() = "150";
        p.magnitude() = "2";
        p.station() = "S1";
        p.comment() = "outcrop";
        // addData returns null when the text is refused. Returning at once skips the attribute and
        // well-angle steps, so callers must ASSERT on the result.
        Data::DataPtr item = data.addData(p);
        if (!item) return item;
        // Creates the attribute "soft" and links it to this one item, so later tests can check
        // that edits keep or drop the link.
        data.createAttribute("soft");
        data.assignAttributesToSingle({"soft"}, *item, true);
        // The well angles are set on the stored record after adding rather than through the
        // params. The edit tests then check that 45 and 10 survive changes to other fields.
        item->data()->setWellAz(45.0f);
        item->data()->setWellPl(10.0f);
        return item;
    }
};

}  // namespace

TEST_F(DataEntryTest, EnteredTextsBecomeItems) {
    // Each row gives the entered texts, whether an item should be made and the type it is stored
    // as. An Auto row with a trend and plunge is stored as a line. A missing dip or plunge, a
    // strike of 400, and fractional or over-long tokens are all refused.
    const struct {
        GDTypes::GDType type;
        const char* strike;
        const char* dip;
        const char* rake;
        const char* trend;
        const char* plunge;
        bool made;
        GDTypes::GDType stored;
    } cases[] = {
        {GDTypes::GDType_Plane, "N30W", "40NE", "", "", "", true, GDTypes::GDType_Plane},
        {GDTypes::GDType_Line, "", "", "", "S20W", "30", true, GDTypes::GDType_Line},
        {GDTypes::GDType_Fault, "120", "60", "30", "", "", true, GDTypes::GDType_Fault},
        {GDTypes::GDType_Spec, "200", "10", "", "", "", true, GDTypes::GDType_Spec},
        {GDTypes::GDType_Auto, "", "", "", "200", "10", true, GDTypes::GDType_Line},
        {GDTypes::GDType_Plane, "120", "", "", "", "", false, GDTypes::GDType_Unknown},
        {GDTypes::GDType_Line, "", "", "", "200", "", false, GDTypes::GDType_Unknown},
        {GDTypes::GDType_Plane, "400", "30", "", "", "", false, GDTypes::GDType_Unknown},
        // Longer than a token holds: refused, not cut to something else.
        {GDTypes::GDType_Plane, "120", "45.5NE", "", "", "", false, GDTypes::GDType_Unknown},
        {GDTypes::GDType_Plane, "120.25", "30", "", "", "", false, GDTypes::GDType_Unknown},
    };
    for (const auto& c : cases) {
        GeoDataParams p;
        p.type(c.type);
        p.strike() = c.strike;
        p.dip() = c.dip;
        p.rake() = c.rake;
        p.trend() = c.trend;
        p.plunge() = c.plunge;
        const Data::DataPtr item = data.addData(p);
        // Streams the texts so a failing row can be told apart from the others.
        EXPECT_EQ(item != nullptr, c.made) << c.strike << c.dip << c.trend;
        if (item) {
            EXPECT_EQ(item->data()->getType(), c.stored);
        }
    }
    // Only the five made items are stored, in table order: 0 is the N30W plane, 1 the S20W line, 2
    // the fault, 3 the Spec item and 4 the Auto line. Refused rows leave no gap.
    EXPECT_EQ(data.size(), 5u);
    const auto& first = *data.getDataList()[0]->data();
    // N30W is 30 degrees west of north, so the stored strike is 360 - 30 = 330. "40NE" stores a
    // dip of 40.
    EXPECT_EQ(first.getStrike(), 330);
    EXPECT_EQ(first.getDip(), 40);
    // S20W is 20 degrees west of south, so the trend is 180 + 20 = 200.
    EXPECT_EQ(data.getDataList()[1]->data()->getTrend(), 200);
    // The Spec row was entered as strike 200 and dip 10, and it reads back as trend 200 and plunge
    // 10.
    EXPECT_EQ(data.getDataList()[3]->data()->getTrend(), 200);
    EXPECT_EQ(data.getDataList()[3]->data()->getPlunge(), 10);
}

TEST_F(DataEntryTest, EmptyTextsMakeNothingAndTouchNoStation) {
    GeoDataParams p;
    p.station() = "S1";
    p.x() = "5";
    // Station and x alone give no orientation, so no item is made. The station text is not
    // registered either, as the next check shows.
    EXPECT_FALSE(data.addData(p));
    EXPECT_EQ(data.getNumStations(), 0u);
    EXPECT_EQ(data.size(), 0u);
}

TEST_F(DataEntryTest, LocationStationAndOtherValues) {
    GeoDataParams letters = plane("120", "30");
    letters.x() = "abc";
    // Letters in x refuse the whole item, even though its strike and dip are valid.
    EXPECT_FALSE(data.addData(letters));

    GeoDataParams zero = plane("120", "30");
    zero.x() = "0";
    const Data::DataPtr atZero = data.addData(zero);
    ASSERT_TRUE(atZero);
    // "0" counts as a real location: hasX is true and x is 0. The y that was never entered stays
    // absent.
    EXPECT_TRUE(atZero->data()->hasX());
    EXPECT_EQ(atZero->data()->getLocation().x(), 0.0);
    EXPECT_FALSE(atZero->data()->hasY());

    const Data::DataPtr item = fullPlane();
    ASSERT_TRUE(item);
    // The station text "S1" is registered once, and the record stores its index rather than the
    // text.
    EXPECT_EQ(data.getNumStations(), 1u);
    EXPECT_EQ(item->data()->getStation(), data.getStationIndexFromId("S1"));
    EXPECT_EQ(item->data()->md(), 150.0);
    EXPECT_EQ(item->data()->magnitude(), 2.0f);
    EXPECT_EQ(item->tokens()->getComment(), "outcrop");
}

TEST_F(DataEntryTest, EditingTheDipAloneKeepsEverythingElse) {
    const Data::DataPtr item = fullPlane();
    ASSERT_TRUE(item);
    // A second item is added so the check below shows the edited item keeps position 0 and its id.
    data.addData(plane("10", "10"));
    const kxCore::GeoDataId id = item->id();

    // The dialog hands back only what it shows, with the dip changed.
    GeoDataParams p = plane("120", "45");
    // Only the Dip bit is set, so the record keeps its location, station, comment and attributes
    // even though p carries none of them. The mask decides what changes, not whether a text is
    // empty. The dip token text becomes "45" as well.
    ASSERT_EQ(data.modifyData(*item, p, GeoDataChanged(GeoDataChanged::Dip), false, false), 1);
    ASSERT_EQ(data.getDataList()[0], item);
    EXPECT_EQ(item->id(), id);
    const auto& record = *item->data();
    EXPECT_EQ(record.getStrike(), 120);
    EXPECT_EQ(record.getDip(), 45);
    EXPECT_EQ(record.getLocation().x(), 1.5);
    EXPECT_EQ(record.getLocation().y(), 2.5);
    EXPECT_EQ(record.getLocation().z(), -3.0);
    EXPECT_EQ(record.md(), 150.0);
    EXPECT_EQ(record.magnitude(), 2.0f);
    EXPECT_EQ(record.wellAz(), 45.0f);
    EXPECT_EQ(record.wellPl(), 10.0f);
    EXPECT_EQ(record.getStation(), data.getStationIndexFromId("S1"));
    EXPECT_TRUE(record.hasStation());
    EXPECT_TRUE(data.hasAttribute(*item, "soft"));
    EXPECT_TRUE(record.getFlags().has(kxCore::GDFlags::Attributes));
    EXPECT_EQ(item->tokens()->getComment(), "outcrop");
    EXPECT_STREQ(item->tokens()->getDip(), "45");
}

TEST_F(DataEntryTest, EditingChosenFields) {
    const Data::DataPtr item = fullPlane();
    ASSERT_TRUE(item);
    GeoDataParams p = plane("120", "30");
    p.x() = "7";
    // An empty text whose bit is set clears that value. MD becomes absent, the comment and its
    // flag go, and magnitude falls back to 1. x becomes 7 while y, whose bit is unset, stays 2.5.
    p.md() = "";
    p.magnitude() = "";
    p.wellAz() = "90";
    p.station() = "S2";
    p.comment() = "";
    const GeoDataChanged changed(GeoDataChanged::X | GeoDataChanged::MD |
                                 GeoDataChanged::Magnitude | GeoDataChanged::WellAz |
                                 GeoDataChanged::Station | GeoDataChanged::Comment);
    ASSERT_EQ(data.modifyData(*item, p, changed, false, false), 1);
    const auto& record = *item->data();
    EXPECT_EQ(record.getLocation().x(), 7.0);
    EXPECT_EQ(record.getLocation().y(), 2.5);
    EXPECT_FALSE(record.hasMD());
    // The emptied magnitude reads back as 1.0, not as the earlier 2.
    EXPECT_EQ(record.magnitude(), 1.0f);
    EXPECT_EQ(record.wellAz(), 90.0f);
    EXPECT_EQ(record.wellPl(), 10.0f);
    // The new station text "S2" is registered and linked, replacing S1.
    EXPECT_EQ(record.getStation(), data.getStationIndexFromId("S2"));
    EXPECT_FALSE(item->tokens()->hasComment());
    EXPECT_FALSE(record.getFlags().has(kxCore::GDFlags::Comment));

    // Replacing the attributes starts from none; the caller then links the
    // dialog's labels.
    ASSERT_EQ(data.modifyData(*item, p, GeoDataChanged(GeoDataChanged::Attributes), false, true),
              1);
    // With the fifth argument set and only Attributes marked, every link is dropped. The item has
    // no "soft" until a caller links new labels.
    EXPECT_FALSE(data.hasAttribute(*item, "soft"));
}

TEST_F(DataEntryTest, MergingSeveralItemsKeepsTheirOwnValues) {
    const Data::DataPtr item = fullPlane();
    ASSERT_TRUE(item);
    GeoDataParams p;
    p.dip() = "50";
    const GeoDataChanged changed(GeoDataChanged::Dip | GeoDataChanged::X | GeoDataChanged::MD |
                                 GeoDataChanged::Station);
    // In merge mode the X, MD and Station bits are set but their texts are empty, and the item
    // keeps its own values. Only the dip of 50 is applied, and the strike stays 120 although p's
    // strike is empty.
    ASSERT_EQ(data.modifyData(*item, p, changed, true, false), 1);
    const auto& record = *item->data();
    EXPECT_EQ(record.getStrike(), 120);
    EXPECT_EQ(record.getDip(), 50);
    EXPECT_EQ(record.getLocation().x(), 1.5);
    EXPECT_EQ(record.md(), 150.0);
    EXPECT_EQ(record.getStation(), data.getStationIndexFromId("S1"));
}

TEST_F(DataEntryTest, ChangingTheKindReplacesTheItem) {
    const Data::DataPtr item = fullPlane();
    ASSERT_TRUE(item);
    // The extra plane shows that a retyped item moves to the end of the list instead of staying at
    // index 0.
    data.addData(plane("10", "10"));
    const kxCore::GeoDataId id = item->id();

    GeoDataParams line;
    line.type(GDTypes::GDType_Line);
    line.trend() = "200";
    line.plunge() = "20";
    // A type change removes the old item and adds a new one. The old id is no longer found, and
    // the new line at index 1 carries over MD and the "soft" link. The per-type counts then become
    // one line and one plane.
    ASSERT_EQ(data.modifyData(*item, line, GeoDataChanged(GeoDataChanged::Type), false, false), 1);
    ASSERT_EQ(data.size(), 2u);
    EXPECT_FALSE(data.getDataFromId(id));
    const auto& moved = *data.getDataList()[1];
    EXPECT_EQ(moved.data()->getType(), GDTypes::GDType_Line);
    EXPECT_EQ(moved.data()->getTrend(), 200);
    EXPECT_EQ(moved.data()->md(), 150.0);
    EXPECT_TRUE(data.hasAttribute(moved, "soft"));
    EXPECT_EQ(data.getNumLines(), 1u);
    EXPECT_EQ(data.getNumPlanes(), 1u);
}

TEST_F(DataEntryTest, FailedEditsLeaveTheItemAlone) {
    const Data::DataPtr item = fullPlane();
    ASSERT_TRUE(item);
    // Each row is an edit that must be refused with the given code: a change of type to Spec, a
    // strike of 400, a dip of 95, letters in x, and over-long dip or strike tokens.
    const struct {
        GDTypes::GDType type;
        const char* strike;
        const char* dip;
        const char* x;
        unsigned int changed;
        int code;
    } cases[] = {
        {GDTypes::GDType_Spec, "200", "10", "", GeoDataChanged::Type,
         Error_Code::Data_Modification},
        {GDTypes::GDType_Plane, "400", "30", "", GeoDataChanged::Strike,
         Error_Code::Invalid_Strike},
        {GDTypes::GDType_Plane, "120", "95", "", GeoDataChanged::Dip, Error_Code::Invalid_Dip},
        {GDTypes::GDType_Plane, "120", "30", "abc", GeoDataChanged::X, Error_Code::Bad_Location},
        {GDTypes::GDType_Plane, "120", "45.5NE", "", GeoDataChanged::Dip, Error_Code::Invalid_Dip},
        {GDTypes::GDType_Plane, "N45.5E", "30", "", GeoDataChanged::Strike,
         Error_Code::Invalid_Strike},
    };
    for (const auto& c : cases) {
        GeoDataParams p;
        p.type(c.type);
        p.strike() = c.strike;
        p.dip() = c.dip;
        p.x() = c.x;
        EXPECT_EQ(data.modifyData(*item, p, GeoDataChanged(c.changed), false, false), c.code)
            << c.strike << " " << c.dip;
        // Checked inside the loop, so each failed row is shown to leave the record as fullPlane
        // made it, not only the last row.
        EXPECT_EQ(item->data()->getType(), GDTypes::GDType_Plane);
        EXPECT_EQ(item->data()->getStrike(), 120);
        EXPECT_EQ(item->data()->getDip(), 30);
        EXPECT_EQ(item->data()->getLocation().x(), 1.5);
        EXPECT_EQ(data.size(), 1u);
    }
}

// Each setter returns false on refused text and keeps the earlier values. " 12.5" with a leading
// space is accepted and rounded to 13.
TEST(RotateParamsText, SettersReadTheNotations) {
    kxCore::RotateParams params;
    EXPECT_TRUE(params.setAngle("-45"));
    EXPECT_EQ(params.angle(), -45);
    EXPECT_TRUE(params.setAngle(" 12.5"));
    EXPECT_EQ(params.angle(), 13);
    EXPECT_FALSE(params.setAngle("abc"));
    EXPECT_EQ(params.angle(), 13);

    EXPECT_TRUE(params.setVector("S20W", "30"));
    EXPECT_EQ(params.trend(), 200);
    EXPECT_EQ(params.plunge(), 30);
    // A plunge of 95 and an empty trend are both refused, and trend 200 and plunge 30 stay.
    EXPECT_FALSE(params.setVector("200", "95"));
    EXPECT_FALSE(params.setVector("", "30"));
    EXPECT_EQ(params.trend(), 200);
    EXPECT_EQ(params.plunge(), 30);

    // The axis is saved to show that setPlane does not change it.
    const ornShared::Rotation_Axis axis = params.axis();
    // A plane of strike 30 and dip 20 gives trend 30, plunge 0 and angle -20, the negated dip.
    EXPECT_TRUE(params.setPlane("30", "20"));
    EXPECT_EQ(params.trend(), 30);
    EXPECT_EQ(params.plunge(), 0);
    EXPECT_EQ(params.angle(), -20);
    EXPECT_EQ(params.axis(), axis);
    // Dip letters on the left turn the strike round.
    EXPECT_TRUE(params.setPlane("30", "20NW"));
    // "20NW" lies to the left of strike 30, so the trend turns round to 30 + 180 = 210.
    EXPECT_EQ(params.trend(), 210);
    EXPECT_FALSE(params.setPlane("30", "95"));
    EXPECT_EQ(params.trend(), 210);
    EXPECT_EQ(params.angle(), -20);
}
