/*
 * Tests Data::subset with SubsetParams. Given an output vector, it fills in the ids of the items
 * that meet the criteria and leaves the dataset alone; given nullptr, it cuts the dataset down to
 * those items and updates the per-kind counts and lists. A criterion acts only when its group
 * switch and its bit are both set, and an item must meet every active criterion. Interval ends are
 * inclusive, and strike or trend ranges given high to low wrap through north. Items lacking a
 * tested value are dropped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/core/CoreReset.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/SortByField.h"
#include "tlCore/data/SubsetParams.h"

using namespace dataFixtures;
using kxCore::Bad_Attr_Mask;
using kxCore::Data;
using kxCore::DataStruct;
using kxCore::GDSlipTypes;
using kxCore::GeoData;
using kxCore::GeoDataId;
using kxCore::SubsetParams;
using ItemPtr = std::shared_ptr<GeoData>;

namespace {

class DataSubsetTest : public testSupport::CleanCoreTest {
protected:
    Data data = dataset();

    // The ids that meet the criteria, leaving the dataset as it is.
    std::vector<GeoDataId> fitting(const SubsetParams& params) {
        // The vector starts with a stray id, so the exact comparisons in the tests show that
        // subset replaces its contents rather than appending.
        std::vector<GeoDataId> out{id(9, 9)};
        const unsigned int before = data.size();
        data.subset(params, &out);
        // A call with an output vector must leave the dataset's size unchanged.
        EXPECT_EQ(data.size(), before);
        return out;
    }

    ItemPtr at(ItemPtr item, const std::string& station) {
        DataStruct record;
        // The index initStationId writes into the record is copied to the item, so the two items
        // at "A" below share one name to be matched by.
        data.initStationId(station, record);
        item->data()->setStation(record.getStationIndex());
        return item;
    }
};

ItemPtr planeAtX(double x) {
    auto item = plane(10, 10);
    item->data()->setX(x);
    return item;
}

}  // namespace

TEST_F(DataSubsetTest, APlaneStrikeIntervalAppliesToEveryKind) {
    const auto p0 = data.addData(plane(0, 10));
    const auto p90 = data.addData(plane(90, 10));
    data.addData(plane(91, 10));
    const auto f = data.addData(fault(45, 10, -1, -1, -1, 0));
    data.addData(fault(200, 10, -1, -1, -1, 0));
    data.addData(line(45, 10));
    data.addData(special(45, 10));
    SubsetParams params;
    params.selectPlanes = true;
    params.set(SubsetParams::Plane_Strike);
    params.planeStrike = ornShared::Range<int>(0, 90);
    // Ends are inclusive: strikes 0 and 90 stay, 91 goes. The range also keeps the fault at 45 and
    // drops the fault at 200, the line and the special.
    EXPECT_EQ(fitting(params), (std::vector<GeoDataId>{p0->id(), p90->id(), f->id()}));

    data.subset(params, nullptr);
    EXPECT_EQ(ids(data), (std::vector<GeoDataId>{p0->id(), p90->id(), f->id()}));
    // The per-kind counts follow the reduction: two planes and one fault.
    EXPECT_EQ(data.getNumPlanes(), 2u);
    EXPECT_EQ(data.getNumFaults(), 1u);
    EXPECT_EQ(data.getNumLines() + data.getNumSpecial(), 0u);
}

TEST_F(DataSubsetTest, ACriterionNeedsBothItsSwitchAndItsBit) {
    data.addData(plane(10, 10));
    data.addData(line(10, 10));
    SubsetParams params;
    params.planeStrike = ornShared::Range<int>(100, 200);
    params.set(SubsetParams::Plane_Strike);
    // The bit without the plane switch filters nothing, though 100 to 200 excludes strike 10.
    EXPECT_EQ(fitting(params).size(), 2u);
    params.resetCriteria();
    params.selectPlanes = true;
    // resetCriteria cleared the bit, so the switch alone also filters nothing.
    EXPECT_EQ(fitting(params).size(), 2u);
    // Fault bits do nothing under the plane switch.
    params.set(SubsetParams::Fault_Strike);
    params.faultStrike = ornShared::Range<int>(100, 200);
    EXPECT_EQ(fitting(params).size(), 2u);
}

TEST_F(DataSubsetTest, EveryAngleCriterion) {
    const auto p = data.addData(plane(30, 40));
    const auto l = data.addData(line(120, 50));
    const auto f = data.addData(fault(30, 40, 110, 39, 80, GDSlipTypes::GDSlipType_NormalSlip));
    const auto g = data.addData(fault(300, 70, -1, -1, 20, GDSlipTypes::GDSlipType_ReverseSlip));
    // Pointers to members let one loop set any group switch and range.
    struct Case {
        bool SubsetParams::*group;
        SubsetParams::Subset_Criteria bit;
        ornShared::Range<int> SubsetParams::*range;
        ornShared::Range<int> interval;
        std::vector<ItemPtr> kept;
    };
    // fault() takes strike, dip, trend, plunge, rake and slip: the fault-dip range 0 to 40 keeps
    // plane p and fault f (dip 40) but not g (dip 70), and the line-trend range keeps f by its
    // trend 110, while g, with trend -1, is dropped.
    const Case cases[] = {
        {&SubsetParams::selectPlanes,
         SubsetParams::Plane_Dip,
         &SubsetParams::planeDip,
         {35, 45},
         {p, f}},
        {&SubsetParams::selectLines,
         SubsetParams::Line_Trend,
         &SubsetParams::lineTrend,
         {100, 130},
         {l, f}},
        {&SubsetParams::selectLines,
         SubsetParams::Line_Plunge,
         &SubsetParams::linePlunge,
         {45, 90},
         {l}},
        {&SubsetParams::selectFaults,
         SubsetParams::Fault_Strike,
         &SubsetParams::faultStrike,
         {250, 359},
         {g}},
        {&SubsetParams::selectFaults,
         SubsetParams::Fault_Dip,
         &SubsetParams::faultDip,
         {0, 40},
         {p, f}},
        {&SubsetParams::selectFaults,
         SubsetParams::Fault_Rake,
         &SubsetParams::faultRake,
         {0, 45},
         {g}},
    };
    // Each case starts from default params so only its one criterion applies; expected ids follow
    // the data list order p, l, f, g.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bit);
        SubsetParams params;
        params.*c.group = true;
        params.set(c.bit);
        params.*c.range = c.interval;
        std::vector<GeoDataId> expected;
        for (const auto& item : c.kept) {
            expected.push_back(item->id());
        }
        EXPECT_EQ(fitting(params), expected);
    }

    SubsetParams slip;
    slip.selectFaults = true;
    slip.set(SubsetParams::Fault_Slip);
    // The mask keeps faults whose slip type is any listed one: f is normal, g reverse.
    slip.slipMask = GDSlipTypes::GDSlipType_NormalSlip | GDSlipTypes::GDSlipType_LeftLatSlip;
    EXPECT_EQ(fitting(slip), (std::vector<GeoDataId>{f->id()}));
}

// A strike or trend range from the higher value is the arc through north,
// its ends included, for a highlight and for a new dataset alike. The other
// angles have no north: their bounds given high to low mean the same interval.
TEST_F(DataSubsetTest, StrikeAndTrendRangesFromTheHigherValueRunThroughNorth) {
    // Indexes 0, 1, 3, 4, 5, 6 (355, 5, 350, 10, 0, 360) lie on the arc from 350 through north to
    // 10; 349, 11 and 180 do not.
    const int azimuths[] = {355, 5, 180, 350, 10, 0, 360, 349, 11};
    const std::size_t onTheArc[] = {0, 1, 3, 4, 5, 6};
    // One plane, line and fault at each azimuth, in that order.
    const auto fill = [&](Data& into) {
        std::vector<ItemPtr> planes, lines, faults;
        for (int azimuth : azimuths) {
            planes.push_back(into.addData(plane(azimuth, 40)));
            lines.push_back(into.addData(line(azimuth, 40)));
            // Each fault's trend equals its strike, so one arc serves both kinds of criterion.
            faults.push_back(into.addData(fault(azimuth, 40, azimuth, 20, 60, 0)));
        }
        return std::vector<std::vector<ItemPtr>>{planes, lines, faults};
    };
    const std::vector<std::vector<ItemPtr>> made = fill(data);
    // A strike range keeps the faults with the planes, a trend range the
    // faults' slip lines with the lines.
    const auto expected = [&](std::size_t kind) {
        // The data list runs plane, line, fault per azimuth, so pairing each kept plane or line
        // with its fault gives list order.
        std::vector<GeoDataId> out;
        for (std::size_t i : onTheArc) {
            out.push_back(made[kind][i]->id());
            out.push_back(made[2][i]->id());
        }
        return out;
    };
    struct Case {
        const char* What;
        bool SubsetParams::*Group;
        SubsetParams::Subset_Criteria Bit;
        ornShared::Range<int> SubsetParams::*Bounds;
        std::vector<GeoDataId> Kept;
    };
    const Case cases[] = {
        {"plane strike", &SubsetParams::selectPlanes, SubsetParams::Plane_Strike,
         &SubsetParams::planeStrike, expected(0)},
        {"fault strike", &SubsetParams::selectFaults, SubsetParams::Fault_Strike,
         &SubsetParams::faultStrike, expected(0)},
        {"line trend", &SubsetParams::selectLines, SubsetParams::Line_Trend,
         &SubsetParams::lineTrend, expected(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        SubsetParams params;
        params.*c.Group = true;
        params.set(c.Bit);
        // Range(350, 10) starts from the higher value, so it means the wrapped arc rather than an
        // empty interval.
        params.*c.Bounds = ornShared::Range<int>(350, 10);
        EXPECT_EQ(fitting(params), c.Kept);
        Data reduced = dataset();
        fill(reduced);
        // The same params reduce a fresh copy, checking that a new dataset gets the same ids as
        // the highlight.
        reduced.subset(params, nullptr);
        EXPECT_EQ(ids(reduced), c.Kept);
    }

    SubsetParams rake;
    rake.selectFaults = true;
    rake.set(SubsetParams::Fault_Rake);
    // Rake has no north: 70 to 50 is the interval 50 to 70, which holds every fault's rake 60; 10
    // to 50 holds none.
    rake.faultRake = ornShared::Range<int>(70, 50);
    EXPECT_EQ(fitting(rake), ids(data.getFaults()));
    rake.faultRake = ornShared::Range<int>(10, 50);
    EXPECT_TRUE(fitting(rake).empty());
    SubsetParams dip;
    dip.selectPlanes = true;
    dip.set(SubsetParams::Plane_Dip);
    dip.planeDip = ornShared::Range<int>(45, 35);
    // Dip 45 to 35 means 35 to 45; dip 40 keeps every plane and fault, 2 × 9 = 18 items.
    EXPECT_EQ(fitting(dip).size(), 2 * std::size(azimuths));
}

TEST_F(DataSubsetTest, LocationCriteriaRemoveItemsWithoutTheValue) {
    const auto at0 = data.addData(planeAtX(0));
    const auto at10 = data.addData(planeAtX(10));
    data.addData(planeAtX(10.5));
    data.addData(plane(1, 1));
    SubsetParams params;
    params.selectX = true;
    params.set(SubsetParams::X_Location);
    params.xRange = ornShared::Range<double>(0, 10);
    // x = 10 is kept as the inclusive end, 10.5 is not, and the plane with no x is dropped.
    EXPECT_EQ(fitting(params), (std::vector<GeoDataId>{at0->id(), at10->id()}));

    const auto deep = data.addData(plane(2, 2));
    deep->data()->setLocation(5, -3, -100);
    deep->data()->setMD(250);
    // Only deep has y, z or md, so each single criterion keeps just it; z -100 and md 250 sit on
    // range ends.
    for (auto setUp :
         std::vector<void (*)(SubsetParams&)>{[](SubsetParams& s) {
                                                  s.selectY = true;
                                                  s.set(SubsetParams::Y_Location);
                                                  s.yRange = ornShared::Range<double>(-5, 0);
                                              },
                                              [](SubsetParams& s) {
                                                  s.selectZ = true;
                                                  s.set(SubsetParams::Z_Location);
                                                  s.zRange = ornShared::Range<double>(-200, -100);
                                              },
                                              [](SubsetParams& s) {
                                                  s.selectMD = true;
                                                  s.set(SubsetParams::Measured_Depth);
                                                  s.mdRange = ornShared::Range<double>(250, 300);
                                              }}) {
        SubsetParams single;
        setUp(single);
        EXPECT_EQ(fitting(single), (std::vector<GeoDataId>{deep->id()}));
    }
}

TEST_F(DataSubsetTest, StationsNameTheItemsToKeep) {
    const auto a = data.addData(at(plane(1, 1), "A"));
    data.addData(at(plane(2, 2), "B"));
    const auto a2 = data.addData(at(line(3, 3), "A"));
    data.addData(plane(4, 4));
    SubsetParams params;
    params.selectStations = true;
    params.stations = {"nowhere", "elsewhere"};
    // Names that match no station filter nothing; once a name matches, items elsewhere or with no
    // station are dropped.
    EXPECT_EQ(fitting(params).size(), 4u);
    params.stations = {"nowhere", "A"};
    EXPECT_EQ(fitting(params), (std::vector<GeoDataId>{a->id(), a2->id()}));
    params.selectStations = false;
    EXPECT_EQ(fitting(params).size(), 4u);
}

TEST_F(DataSubsetTest, AttributesKeepItemsCarryingAnyOfThem) {
    for (const char* label : {"a", "b", "c"}) {
        ASSERT_TRUE(data.createAttribute(label));
    }
    const auto withA = data.addData(plane(1, 1));
    const auto withBC = data.addData(plane(2, 2));
    data.addData(plane(3, 3));
    data.assignAttributesToSingle({"a"}, *withA, true);
    data.assignAttributesToSingle({"b", "c"}, *withBC, true);
    SubsetParams params;
    params.selectAttributes = true;
    // The mask covers a and c; withBC carries c, so one match is enough, and the item with no
    // attribute goes.
    params.attributeMask = data.getAttributeIndexMask(std::list<std::string>{"a", "c"});
    EXPECT_EQ(fitting(params), (std::vector<GeoDataId>{withA->id(), withBC->id()}));
    // No mask names no attribute to select by.
    params.attributeMask = Bad_Attr_Mask;
    EXPECT_EQ(fitting(params).size(), 3u);
}

TEST_F(DataSubsetTest, CriteriaCombineAndIdsComeInDataListOrder) {
    const auto a = data.addData(plane(30, 10));
    data.addData(plane(300, 10));
    const auto c = data.addData(plane(10, 10));
    data.addData(plane(50, 80));
    kxCore::SortByField byStrike;
    byStrike.key = kxCore::SortByField::Sort_Strike;
    byStrike.useDirection = true;
    // Ascending by strike puts c (10) before a (30); the ids follow this order, not the order of
    // entry.
    data.sortData(byStrike);
    SubsetParams params;
    params.selectPlanes = true;
    params.set(SubsetParams::Plane_Strike | SubsetParams::Plane_Dip);
    params.planeStrike = ornShared::Range<int>(0, 90);
    params.planeDip = ornShared::Range<int>(0, 45);
    // Both criteria must hold: strike 300 fails the strike range and dip 80 fails the dip range.
    EXPECT_EQ(fitting(params), (std::vector<GeoDataId>{c->id(), a->id()}));
    data.subset(params, nullptr);
    EXPECT_EQ(ids(data), (std::vector<GeoDataId>{c->id(), a->id()}));
    // After a reduction the plane list follows the data list order too, unlike after a sort alone.
    EXPECT_EQ(ids(data.getPlanes()), (std::vector<GeoDataId>{c->id(), a->id()}));
}

TEST_F(DataSubsetTest, NothingFittingEmptiesTheDataset) {
    data.addData(plane(1, 1));
    data.addData(line(1, 1));
    SubsetParams params;
    params.selectX = true;
    params.set(SubsetParams::X_Location);
    // No item has an x, so the X criterion drops them all.
    EXPECT_TRUE(fitting(params).empty());
    data.subset(params, nullptr);
    EXPECT_TRUE(data.empty());
    EXPECT_EQ(data.getNumPlanes() + data.getNumLines(), 0u);
    // The numbering goes on.
    EXPECT_EQ(data.addData(plane(2, 2))->id(), id(1, 4));
}

TEST(SubsetParams, DefaultsCopiesAndComparison) {
    const SubsetParams defaults;
    EXPECT_EQ(defaults.get(), 0u);
    EXPECT_TRUE(defaults.stations.empty());
    EXPECT_FALSE(defaults.selectFaults || defaults.selectLines || defaults.selectPlanes ||
                 defaults.selectAttributes || defaults.selectStations || defaults.selectX ||
                 defaults.selectY || defaults.selectZ || defaults.selectMD ||
                 defaults.selectReserved);
    // Angle ranges default to (-1, -1), location ranges to (0, 0).
    EXPECT_EQ(defaults.planeStrike, ornShared::Range<int>(-1, -1));
    EXPECT_EQ(defaults.faultDip, ornShared::Range<int>(-1, -1));
    EXPECT_EQ(defaults.mdRange, ornShared::Range<double>(0, 0));
    EXPECT_EQ(defaults.attributeMask, Bad_Attr_Mask);
    EXPECT_EQ(defaults.slipMask, 0u);
    EXPECT_TRUE(defaults.createNew);

    SubsetParams a;
    a.stations = {"x", "y", "z"};
    a.set(SubsetParams::Line_Trend);
    a.lineTrend = ornShared::Range<int>(10, 20);
    SubsetParams b = a;
    b.stations = {"z", "x", "y"};
    // Stations compare regardless of order, but a different count makes the params unequal.
    EXPECT_EQ(a, b);
    EXPECT_TRUE(b.getCriteria(SubsetParams::Line_Trend));
    EXPECT_FALSE(b.getCriteria(SubsetParams::Line_Plunge));
    b.stations = {"z", "x"};
    EXPECT_NE(a, b);
    b = a;
    // Even a tiny change to the reserved range, or its switch, counts in equality.
    b.reservedRange = ornShared::Range<double>(0, 1e-300);
    EXPECT_NE(a, b);
    b = a;
    b.selectReserved = true;
    EXPECT_NE(a, b);
    b = a;
    b.resetCriteria();
    EXPECT_NE(a, b);
    // resetCriteria clears only the criteria bits; ranges and stations survive.
    EXPECT_EQ(b.lineTrend, a.lineTrend);
    EXPECT_EQ(b.stations, a.stations);
}
