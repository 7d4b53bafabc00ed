/*
 * Checks Data::rotate, which turns the orientations of items in a dataset about a coordinate axis
 * or about a line given by trend and plunge. The DataRotateTest fixture starts each test from an
 * empty dataset and wraps rotate with rotateAll set and createNew cleared. Helpers read strike and
 * dip or trend and plunge back, and orientations flattens every item into five values so whole
 * datasets can be compared. The tests cover rotation sense, axis equivalence, angle reduction,
 * text tokens, fault plane, slip line, rake and slip flags, filtering by id, and what a rotation
 * leaves alone, ending with RotateParams itself.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/core/CoreReset.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/GDFlags.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/RotateParams.h"

using namespace dataFixtures;
using kxCore::Data;
using kxCore::FaultData;
using kxCore::GDFlags;
using kxCore::GDSlipTypes;
using kxCore::GDTypes;
using kxCore::GeoData;
using kxCore::GeoDataId;
using kxCore::RotateParams;
using ornShared::Rotation_Axis;

namespace {

using Orientation = std::pair<int, int>;

class DataRotateTest : public testSupport::CleanCoreTest {
protected:
    // Each test gets its own dataset, filled through fill() or addData.
    Data data = dataset();

    // The leading true sets rotateAll and the trailing false clears createNew, as the RotateParams
    // accessors show. A null ids pointer turns every item; a pointer to a list limits the turn to
    // those ids.
    void rotate(Rotation_Axis axis, int angle, int trend = 0, int plunge = 0,
                const std::vector<GeoDataId>* ids = nullptr) {
        data.rotate(RotateParams(true, axis, angle, trend, plunge, false), ids);
    }
};

Orientation planeOf(const GeoData& item) {
    return {item.data()->getStrike(), item.data()->getDip()};
}

Orientation lineOf(const GeoData& item) {
    return {item.data()->getTrend(), item.data()->getPlunge()};
}

// Every orientation of a mixed dataset, plane first for planes and faults.
std::vector<int> orientations(const Data& data) {
    // Five values per item in the order strike, dip, trend, plunge, rake, so item i starts at
    // index 5 * i.
    std::vector<int> out;
    for (const auto& item : data) {
        const auto* r = item->data();
        for (int value :
             {r->getStrike(), r->getDip(), r->getTrend(), r->getPlunge(), r->getRake()}) {
            out.push_back(value);
        }
    }
    return out;
}

// Six items: two planes, two lines, a normal fault and a special item, mixing plane and line
// orientations.
void fill(Data& data) {
    data.addData(plane(10, 30));
    data.addData(plane(275, 80));
    data.addData(line(0, 30));
    data.addData(line(200, 5));
    data.addData(fault(45, 60, 121, 46, 60, GDSlipTypes::GDSlipType_NormalSlip));
    data.addData(special(300, 70));
}

}  // namespace

// About Z a positive angle adds to azimuths: strike 10 + 90 = 100 and trend 0 + 90 = 90, and -90
// restores both.
TEST_F(DataRotateTest, AboutTheVerticalAzimuthsTurnClockwise) {
    const auto p = data.addData(plane(10, 30));
    const auto l = data.addData(line(0, 30));
    rotate(ornShared::Z_Axis, 90);
    EXPECT_EQ(planeOf(*p), Orientation(100, 30));
    EXPECT_EQ(lineOf(*l), Orientation(90, 30));
    rotate(ornShared::Z_Axis, -90);
    EXPECT_EQ(planeOf(*p), Orientation(10, 30));
    EXPECT_EQ(lineOf(*l), Orientation(0, 30));
}

// Turning 90 about X tips the north-trending horizontal line to vertical and leaves the east one
// in place; turning about Y does the reverse.
TEST_F(DataRotateTest, AboutTheHorizontalAxesAHorizontalLineBecomesVertical) {
    const auto north = data.addData(line(0, 0));
    const auto east = data.addData(line(90, 0));
    rotate(ornShared::X_Axis, 90);
    EXPECT_EQ(north->data()->getPlunge(), 90);
    EXPECT_EQ(lineOf(*east), Orientation(90, 0));

    Data other = dataset();
    const auto north2 = other.addData(line(0, 0));
    const auto east2 = other.addData(line(90, 0));
    other.rotate(RotateParams(true, ornShared::Y_Axis, 90, 0, 0, false), nullptr);
    EXPECT_EQ(east2->data()->getPlunge(), 90);
    EXPECT_EQ(lineOf(*north2), Orientation(0, 0));
}

// A line axis along a coordinate axis turns the data as that axis does.
TEST_F(DataRotateTest, ALineAxisAlongACoordinateAxisAgreesWithIt) {
    // X matches a line trending 90, Y one trending 0, and Z a vertical line with plunge 90, each
    // checked with positive, negative and beyond-180 angles.
    const struct {
        Rotation_Axis axis;
        int trend, plunge;
    } cases[] = {{ornShared::X_Axis, 90, 0}, {ornShared::Y_Axis, 0, 0}, {ornShared::Z_Axis, 0, 90}};
    for (const auto& c : cases) {
        for (int angle : {37, 90, 200, -75}) {
            SCOPED_TRACE(std::to_string(c.axis) + " by " + std::to_string(angle));
            Data byAxis = dataset();
            Data byLine = dataset();
            fill(byAxis);
            fill(byLine);
            byAxis.rotate(RotateParams(true, c.axis, angle, 0, 0, false), nullptr);
            byLine.rotate(
                RotateParams(true, ornShared::Vector_Axis, angle, c.trend, c.plunge, false),
                nullptr);
            EXPECT_EQ(orientations(byAxis), orientations(byLine));
        }
    }
}

// Turning by minus the dip about the strike line (trend 30, plunge 0) brings a dip of 20 down to
// 0, and a line lying on that axis does not move.
TEST_F(DataRotateTest, UnfoldingAPlaneMakesItHorizontal) {
    const auto bedding = data.addData(plane(30, 20));
    const auto onBedding = data.addData(line(30, 0));  // the strike line stays where it is
    rotate(ornShared::Vector_Axis, -20, 30, 0);
    EXPECT_EQ(bedding->data()->getDip(), 0);
    EXPECT_EQ(lineOf(*onBedding), Orientation(30, 0));
}

// Each pair differs by whole turns: -90 + 360 = 270, 370 - 360 = 10, -360 + 720 = 360, -450 + 720
// = 270 and 720 - 720 = 0.
TEST_F(DataRotateTest, AnglesAreReducedToOneTurn) {
    const std::pair<int, int> equivalents[] = {
        {-90, 270}, {370, 10}, {-360, 360}, {-450, 270}, {720, 0}};
    for (const auto& [angle, same] : equivalents) {
        SCOPED_TRACE(angle);
        Data a = dataset();
        Data b = dataset();
        fill(a);
        fill(b);
        a.rotate(RotateParams(true, ornShared::Vector_Axis, angle, 120, 35, false), nullptr);
        b.rotate(RotateParams(true, ornShared::Vector_Axis, same, 120, 35, false), nullptr);
        EXPECT_EQ(orientations(a), orientations(b));
    }
    // The smallest angle rotates without fault.
    fill(data);
    // INT_MIN is the one int whose negation overflows; the call must still return with all six
    // items in place.
    rotate(ornShared::Z_Axis, INT_MIN);
    EXPECT_EQ(data.size(), 6u);
}

// The text tokens are rewritten along with the numbers, so strike reads "100", and the special
// item turns as a line does.
TEST_F(DataRotateTest, TextsFollowTheRotatedValues) {
    const auto p = data.addData(plane(10, 30));
    const auto s = data.addData(special(0, 30));
    rotate(ornShared::Z_Axis, 90);
    EXPECT_STREQ(p->tokens()->getStrike(), "100");
    EXPECT_STREQ(p->tokens()->getDip(), "30");
    EXPECT_EQ(lineOf(*s), Orientation(90, 30));
    EXPECT_STREQ(s->tokens()->getTrend(), "90");
}

// A left-lateral fault with plane (90, 30) and horizontal slip line (90, 0) starts with the CCW,
// strike-direction and slip-set bits.
TEST_F(DataRotateTest, AFaultTurnsItsPlaneAndSlipLineAndRederivesItsSlipDirections) {
    const auto item = data.addData(fault(90, 30, 90, 0, 0, GDSlipTypes::GDSlipType_LeftLatSlip));
    const auto* record = item->data();
    const unsigned short mask =
        GDFlags::CWSlip | GDFlags::CCWSlip | GDFlags::SlipInStrikeDirection | GDFlags::SlipSet;
    ASSERT_EQ(record->getFlags().get() & mask,
              GDFlags::CCWSlip | GDFlags::SlipInStrikeDirection | GDFlags::SlipSet);

    rotate(ornShared::X_Axis, 90);
    // The pole (0, 60) turns to (180, 30): the plane's strike turns round.
    EXPECT_EQ(planeOf(*item), Orientation(270, 60));
    // The slip line lies along the X axis so it stays at (90, 0), and measured from the new strike
    // of 270 its rake becomes 180.
    EXPECT_EQ(lineOf(*item), Orientation(90, 0));
    EXPECT_EQ(record->getRake(), 180);
    EXPECT_STREQ(item->tokens()->getStrike(), "270");
    EXPECT_STREQ(item->tokens()->getRake(), "180");
    EXPECT_STREQ(item->tokens()->getTrend(), "90");
    // The slip type text stays as it was.
    EXPECT_STREQ(item->tokens()->getSlip(), "LLat");
    // The slip line now points against the strike.
    EXPECT_EQ(record->getFlags().get() & mask, GDFlags::CCWSlip | GDFlags::SlipSet);
    // A FaultData copied from the item carries the same re-derived flag word.
    const FaultData fresh(static_cast<const FaultData&>(*item));
    EXPECT_EQ(fresh.data()->getFlags().get(), record->getFlags().get());
}

// With no slip line to turn, the rake is kept as given: 45 before and after.
TEST_F(DataRotateTest, AFaultWithoutSlipLineKeepsItsRake) {
    const auto item = data.addData(fault(10, 30, -1, -1, 45, 0));
    rotate(ornShared::Z_Axis, 90);
    EXPECT_EQ(planeOf(*item), Orientation(100, 30));
    EXPECT_EQ(item->data()->getRake(), 45);
    EXPECT_FALSE(item->data()->hasTrend());
}

// With no plane there is nothing to measure a rake on, so none is set, while the line turns from
// 10 to 100.
TEST_F(DataRotateTest, AFaultWithoutPlaneGetsNoRake) {
    const auto item = data.addData(fault(-1, -1, 10, 20, -1, 0));
    rotate(ornShared::Z_Axis, 90);
    EXPECT_EQ(lineOf(*item), Orientation(100, 20));
    EXPECT_FALSE(item->data()->hasRake());
    EXPECT_STREQ(item->tokens()->getTrend(), "100");
}

// An empty id list turns nothing, unlike a null pointer, which turns everything.
TEST_F(DataRotateTest, OnlyTheListedItemsTurn) {
    fill(data);
    const std::vector<int> before = orientations(data);
    const std::vector<GeoDataId> none;
    rotate(ornShared::Z_Axis, 90, 0, 0, &none);
    EXPECT_EQ(orientations(data), before);

    const auto target = data.getSpecificData(3u);
    // The id(1, 77) entry moves nothing, so only the target changes: index 3 * 5 + 2 = 17 is the
    // fourth item's trend, 200 + 90 = 290.
    const std::vector<GeoDataId> one{id(1, 77), target->id()};
    rotate(ornShared::Z_Axis, 90, 0, 0, &one);
    std::vector<int> expected = before;
    expected[3 * 5 + 2] = 290;  // line (200, 5) turned to (290, 5)
    EXPECT_EQ(orientations(data), expected);
}

// Items typed Unknown or NoUsed, a default PlaneData holding -1 values and a line missing its
// plunge all keep their values through a 90-degree turn.
TEST_F(DataRotateTest, ItemsWithoutValuesOrWithoutAKindStayAsTheyAre) {
    const auto unknown = data.addData(special(10, 20, GDTypes::GDType_Unknown));
    const auto unused = data.addData(special(10, 20, GDTypes::GDType_NoUsed));
    const auto bare = data.addData(std::make_shared<kxCore::PlaneData>());
    const auto half = data.addData(line(10, -1));
    rotate(ornShared::Z_Axis, 90);
    EXPECT_EQ(lineOf(*unknown), Orientation(10, 20));
    EXPECT_EQ(lineOf(*unused), Orientation(10, 20));
    EXPECT_EQ(planeOf(*bare), Orientation(-1, -1));
    EXPECT_EQ(lineOf(*half), Orientation(10, -1));
}

// Rotation changes orientations only; ids, attribute value 1 and the station index set beforehand
// stay the same.
TEST_F(DataRotateTest, IdsPositionsAttributesAndStationsStay) {
    ASSERT_TRUE(data.createAttribute("A"));
    fill(data);
    kxCore::DataStruct record;
    data.initStationId("S", record);
    for (const auto& item : data) {
        item->data()->setAttributes(1);
        item->data()->setStation(record.getStationIndex());
    }
    const std::vector<GeoDataId> before = ids(data);
    rotate(ornShared::Vector_Axis, 33, 100, 20);
    EXPECT_EQ(ids(data), before);
    for (const auto& item : data) {
        EXPECT_EQ(item->data()->getAttributes().get(), 1u);
        EXPECT_EQ(item->data()->getStation(), record.getStationIndex());
    }
}

// Axis values 4 and -1 name no axis, and rotating by them leaves every orientation as it was.
TEST_F(DataRotateTest, AnAxisThatDoesNotExistTurnsNothing) {
    fill(data);
    const std::vector<int> before = orientations(data);
    rotate(static_cast<Rotation_Axis>(4), 90);
    rotate(static_cast<Rotation_Axis>(-1), 90);
    EXPECT_EQ(orientations(data), before);
}

// Defaults are rotateAll on, bedding off, X axis, zero angle, trend and plunge, and createNew off.
// Changing only rotateBedding or only angle makes copies unequal.
TEST(RotateParams, DefaultsCopiesAndComparison) {
    const RotateParams defaults;
    EXPECT_EQ(defaults.rotateAll(), 1);
    EXPECT_FALSE(defaults.rotateBedding());
    EXPECT_EQ(defaults.axis(), ornShared::X_Axis);
    EXPECT_EQ(defaults.angle(), 0);
    EXPECT_EQ(defaults.trend(), 0);
    EXPECT_EQ(defaults.plunge(), 0);
    EXPECT_EQ(defaults.createNew(), 0);

    RotateParams params(false, ornShared::Vector_Axis, -20, 30, 0, true);
    EXPECT_EQ(params.rotateAll(), 0);
    EXPECT_EQ(params.createNew(), 1);
    EXPECT_NE(params, defaults);
    RotateParams copy = defaults;
    copy = params;
    EXPECT_EQ(copy, params);
    copy.rotateBedding(true);
    EXPECT_NE(copy, params);
    copy = params;
    copy.angle() = 5;
    EXPECT_NE(copy, params);
    // Assigning a value to itself through a reference keeps angle 5.
    RotateParams& self = copy;
    copy = self;
    EXPECT_EQ(copy.angle(), 5);
}
