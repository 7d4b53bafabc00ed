/*
 * Tests the query side of the DataManager singleton. It covers which kinds of data a dataset or a
 * list of items holds, the values of single items, and the items behind dataset ids, item ids and
 * row indexes. It also covers filtering by kind, station and attribute, grouping item ids under
 * attribute labels or station names, and listing station names. Each test makes its own datasets
 * through the fixture's create(), fills them through the Data returned by dataset(), and reads
 * them back only through manager calls. Results are compared as exact id sequences, so the tests
 * fix which items a query takes and in what order. They also fix whether an output argument is
 * replaced, appended to or left alone when a call fails.
 */
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/core/CoreReset.h"
#include "tests/support/core/DatasetItems.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/GDTypeCollector.h"

namespace Error_Code = kxCore::Error_Code;

using namespace dataFixtures;
using kxCore::Data;
using kxCore::DataManager;
using kxCore::DatasetContains;
using kxCore::DatasetId;
using kxCore::GDSlipTypes;
using kxCore::GDTypeCollector;
using kxCore::GDTypes;
using kxCore::GeoData;
using kxCore::GeoDataId;
using Labels = std::list<std::string>;
using Names = std::vector<std::string>;
using testSupport::addAt;

namespace {

// Fixture that shares one manager reference and two output holders; tests reuse the holders across
// calls, so each check also shows whether a query replaced its output or left it alone.
class DataManagerQueriesTest : public testSupport::CleanCoreTest {
protected:
    // Reference to the process-wide singleton, so every dataset made here lives in the same
    // manager that the queries read.
    DataManager& manager = DataManager::instance();
    // Item list reused as the output of getDataPtrList and getLimitedData.
    DataManager::DataList out;
    // Kind bits that getLimitedData reports, kept across calls within one test; the station and
    // attribute tests read only the item lists.
    DatasetContains found;

    // Makes an unnamed dataset that is not a copy and returns its id; a result other than 1 only
    // records a failure, so the test goes on with whatever id was left.
    DatasetId create() {
        DatasetId id;
        EXPECT_EQ(manager.createDataset(id, "", false, DatasetId()), 1);
        return id;
    }

    // Dereferences the manager's pointer without a check, so the id must name an existing dataset.
    Data& dataset(DatasetId id) { return *manager.getDatasetFromId(id); }

    // Reduces a result list to its ids, so expectations compare items by identity and order rather
    // than by object.
    static std::vector<GeoDataId> idsOf(const DataManager::DataList& list) { return ids(list); }

    // Builds a kind filter from five switches; lineations and special default to off, so most
    // cases name only planes, lines and faults.
    static GDTypeCollector kinds(bool planes, bool lines, bool faults, bool lineations = false,
                                 bool special = false) {
        GDTypeCollector collector;
        collector.planes(planes);
        collector.lines(lines);
        collector.faults(faults);
        collector.lineations(lineations);
        collector.special(special);
        return collector;
    }
};

}  // namespace

TEST_F(DataManagerQueriesTest, KindsPresentInADataset) {
    // All bits are set beforehand to show that the failing call clears the mask: an unknown
    // dataset returns false yet leaves 0 behind.
    DatasetContains kinds(0xFFFFFFFF);
    EXPECT_FALSE(manager.getAvailableDataTypes(DatasetId(4), kinds));
    EXPECT_EQ(kinds.get(), 0u);

    const DatasetId id = create();
    // An empty dataset succeeds and reports no bits.
    EXPECT_TRUE(manager.getAvailableDataTypes(id, kinds));
    EXPECT_EQ(kinds.get(), 0u);
    dataset(id).addData(plane(1, 2));
    // A fault whose three trailing angle fields are -1 adds only the Faults bit, as the list cases
    // below confirm.
    dataset(id).addData(fault(45, 60, -1, -1, -1, GDSlipTypes::GDSlipType_NormalSlip));
    EXPECT_TRUE(manager.getAvailableDataTypes(id, kinds));
    EXPECT_EQ(kinds.get(), DatasetContains::Planes | DatasetContains::Faults);
    dataset(id).addData(fault(45, 60, 121, 46, 60, GDSlipTypes::GDSlipType_NormalSlip));
    dataset(id).addData(line(3, 4));
    dataset(id).addData(special(5, 6));
    // The same mask is passed again; each call rebuilds it from the whole dataset, and the
    // expected value is compared as a single literal.
    EXPECT_TRUE(manager.getAvailableDataTypes(id, kinds));
    EXPECT_EQ(kinds.get(), 0x11111u);
}

TEST_F(DataManagerQueriesTest, KindsPresentInAListOfItems) {
    struct Case {
        const char* name;
        std::shared_ptr<GeoData> item;
        unsigned int bits;
    };
    // Each case is checked on its own one-item list: a fault with trend and plunge counts as both
    // Faults and Lineations, and every typed special datum, universal stage included, counts as
    // Special. An untyped datum or an empty pointer adds no bit but does not fail the call.
    const std::vector<Case> cases = {
        {"plane", plane(1, 2), DatasetContains::Planes},
        {"line", line(1, 2), DatasetContains::Lines},
        {"fault without slip line", fault(45, 60, -1, -1, -1, 0), DatasetContains::Faults},
        {"fault with trend and plunge", fault(45, 60, 121, 46, 60, 0),
         DatasetContains::Faults | DatasetContains::Lineations},
        {"type 2", special(1, 2, GDTypes::GDType_NoUsed), DatasetContains::Special},
        {"P axis", special(1, 2, GDTypes::GDType_PAxis), DatasetContains::Special},
        {"universal stage", special(1, 2, GDTypes::GDType_UStage), DatasetContains::Special},
        {"no type yet", special(1, 2, GDTypes::GDType_Unknown), 0u},
        {"empty pointer", std::shared_ptr<GeoData>(), 0u},
    };
    for (const Case& c : cases) {
        // Starting from Lines shows that the list form overwrites the mask: the plane case ends
        // with Planes alone.
        DatasetContains kinds(DatasetContains::Lines);
        EXPECT_TRUE(manager.getAvailableDataTypes(DataManager::DataList{c.item}, kinds)) << c.name;
        EXPECT_EQ(kinds.get(), c.bits) << c.name;
    }

    const DatasetId id = create();
    const auto p = dataset(id).addData(plane(1, 2));
    const auto l = dataset(id).addData(line(1, 2));
    DatasetContains kinds;
    // Ids are looked up in the manager; GeoDataId(9, 2) matches no stored item and is skipped
    // without failing, so only the plane's bit is left.
    EXPECT_TRUE(
        manager.getAvailableDataTypes(std::vector<GeoDataId>{p->id(), GeoDataId(9, 2)}, kinds));
    EXPECT_EQ(kinds.get(), DatasetContains::Planes);
    EXPECT_TRUE(manager.getAvailableDataTypes(std::vector<GeoDataId>{l->id(), p->id()}, kinds));
    EXPECT_EQ(kinds.get(), DatasetContains::Planes | DatasetContains::Lines);
}

TEST_F(DataManagerQueriesTest, ValuesOfOneItem) {
    int first = 7;
    int second = 8;
    // For a plane the pair is strike then dip, and for a line trend then plunge, each read
    // straight from the item.
    EXPECT_TRUE(manager.getDataValue(kxCore::Data_Value_Strike_Dip, *plane(30, 40), first, second));
    EXPECT_EQ(std::make_pair(first, second), std::make_pair(30, 40));
    EXPECT_TRUE(
        manager.getDataValue(kxCore::Data_Value_Trend_Plunge, *line(120, 15), first, second));
    EXPECT_EQ(std::make_pair(first, second), std::make_pair(120, 15));

    // Slip sense: right-lateral along the strike is clockwise, left-lateral
    // against it counter-clockwise.
    EXPECT_TRUE(manager.getDataValue(kxCore::Data_Value_Slip,
                                     *fault(0, 90, 0, 0, -1, GDSlipTypes::GDSlipType_RightLatSlip),
                                     first, second));
    // Both numbers of the Slip pair are 1 here, and both are 0 for the left-lateral fault whose
    // slip line has trend 180.
    EXPECT_EQ(std::make_pair(first, second), std::make_pair(1, 1));
    EXPECT_TRUE(manager.getDataValue(kxCore::Data_Value_Slip,
                                     *fault(0, 90, 180, 0, -1, GDSlipTypes::GDSlipType_LeftLatSlip),
                                     first, second));
    EXPECT_EQ(std::make_pair(first, second), std::make_pair(0, 0));

    // Outputs are set to sentinels so the next three failures can be seen to leave them untouched:
    // a fault with slip code 0, a plane (which has no slip), and a value type outside the enum all
    // return false.
    first = 7;
    second = 8;
    EXPECT_FALSE(
        manager.getDataValue(kxCore::Data_Value_Slip, *fault(0, 90, 0, 0, -1, 0), first, second));
    EXPECT_FALSE(manager.getDataValue(kxCore::Data_Value_Slip, *plane(1, 2), first, second));
    EXPECT_FALSE(
        manager.getDataValue(static_cast<kxCore::DATAVALUETYPE>(3), *plane(1, 2), first, second));
    EXPECT_EQ(std::make_pair(first, second), std::make_pair(7, 8));

    const DatasetId id = create();
    const auto p = dataset(id).addData(plane(10, 20));
    // The id overload finds the item through the manager and then answers as the item overload
    // does.
    EXPECT_TRUE(manager.getDataValue(kxCore::Data_Value_Strike_Dip, p->id(), first, second));
    EXPECT_EQ(std::make_pair(first, second), std::make_pair(10, 20));
    // Ids that match no stored item return false, whether or not their dataset number names a
    // dataset.
    EXPECT_FALSE(
        manager.getDataValue(kxCore::Data_Value_Strike_Dip, GeoDataId(1, 99), first, second));
    EXPECT_FALSE(
        manager.getDataValue(kxCore::Data_Value_Strike_Dip, GeoDataId(9, 2), first, second));
}

TEST_F(DataManagerQueriesTest, ItemsBehindIdsAndRows) {
    const DatasetId a = create();
    const DatasetId b = create();
    const auto a1 = dataset(a).addData(plane(1, 2));
    const auto a2 = dataset(a).addData(line(3, 4));
    const auto b1 = dataset(b).addData(line(5, 6));

    // getDataPtrList gives the dataset's items in the order they were added; for an unknown
    // dataset out ends up empty rather than unchanged.
    manager.getDataPtrList(a, out);
    EXPECT_EQ(idsOf(out), (std::vector<GeoDataId>{a1->id(), a2->id()}));
    manager.getDataPtrList(DatasetId(9), out);
    EXPECT_TRUE(out.empty());

    // Across datasets, in the order given; gone ids are skipped.
    out = {a1};
    // An item that existed and was deleted, used to show that stale ids are skipped just like ids
    // that were never made.
    const auto gone = dataset(a).addData(plane(7, 8));
    dataset(a).deleteData(std::vector<GeoDataId>{gone->id()});
    // out held a1 before the call but holds only b1 then a1 after it, so the result replaces out
    // rather than being appended.
    manager.getDataPtrListFromRefList({b1->id(), gone->id(), a1->id(), GeoDataId(9, 2)}, out);
    EXPECT_EQ(idsOf(out), (std::vector<GeoDataId>{b1->id(), a1->id()}));

    std::vector<GeoDataId> refs = {GeoDataId(7, 7)};
    // Rows are appended after the existing entry: row 1 gives a2, row 5 lies past the two items
    // and is dropped, and row 0 gives a1; the call still returns 1.
    EXPECT_EQ(manager.getDataRefsFromIndexes({1, 5, 0}, a, refs), 1);
    EXPECT_EQ(refs, (std::vector<GeoDataId>{GeoDataId(7, 7), a2->id(), a1->id()}));
    // An unknown dataset fails with Invalid_Dataset_Id and appends nothing, so refs keeps its
    // three entries.
    EXPECT_EQ(manager.getDataRefsFromIndexes({0}, DatasetId(9), refs),
              Error_Code::Invalid_Dataset_Id);
    EXPECT_EQ(refs.size(), 3u);
}

TEST_F(DataManagerQueriesTest, LimitingByKind) {
    const DatasetId id = create();
    Data& data = dataset(id);
    const auto p = data.addData(plane(1, 2));
    const auto l = data.addData(line(3, 4));
    const auto f = data.addData(fault(45, 60, -1, -1, 30, 0));
    const auto s = data.addData(special(5, 6));
    // Two more special data, one universal stage and one untyped, are added without keeping
    // pointers, because no kind filter below is expected to take them.
    data.addData(special(5, 6, GDTypes::GDType_UStage));
    data.addData(special(5, 6, GDTypes::GDType_Unknown));
    std::vector<std::string> stations;

    struct Case {
        const char* name;
        GDTypeCollector kinds;
        std::vector<GeoDataId> taken;
        unsigned int bits;
    };
    // Each case asks for one set of kinds and fixes both the items taken and the bits reported. A
    // lineation request takes every fault and reports Faults, not Lineations, and even asking for
    // everything returns four of the six items.
    const std::vector<Case> cases = {
        {"planes", kinds(true, false, false), {p->id()}, DatasetContains::Planes},
        {"lines", kinds(false, true, false), {l->id()}, DatasetContains::Lines},
        {"faults", kinds(false, false, true), {f->id()}, DatasetContains::Faults},
        {"lineations take every fault",
         kinds(false, false, false, true),
         {f->id()},
         DatasetContains::Faults},
        {"special, never universal stage or untyped",
         kinds(false, false, false, false, true),
         {s->id()},
         DatasetContains::Special},
        {"everything",
         kinds(true, true, true, true, true),
         {p->id(), l->id(), f->id(), s->id()},
         0x10111},
    };
    for (const Case& c : cases) {
        // A fresh found for each case, since getLimitedData only adds bits to the one it is given.
        DatasetContains found;
        EXPECT_EQ(manager.getLimitedData(id, out, c.kinds, stations, kxCore::Bad_Attr_Mask, found),
                  1)
            << c.name;
        EXPECT_EQ(idsOf(out), c.taken) << c.name;
        EXPECT_EQ(found.get(), c.bits) << c.name;
    }

    // Nothing requested: No_Data_Fit_Criteria with out emptied; found only ever gains bits.
    found = DatasetContains(DatasetContains::Lines);
    // An empty collector asks for no kinds, so nothing fits: out is emptied and the Lines bit set
    // before the call is kept.
    EXPECT_EQ(
        manager.getLimitedData(id, out, GDTypeCollector(), stations, kxCore::Bad_Attr_Mask, found),
        Error_Code::No_Data_Fit_Criteria);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(found.get(), DatasetContains::Lines);
    // An unknown dataset returns Invalid_Dataset_Id rather than No_Data_Fit_Criteria.
    EXPECT_EQ(manager.getLimitedData(DatasetId(9), out, kinds(true, true, true), stations,
                                     kxCore::Bad_Attr_Mask, found),
              Error_Code::Invalid_Dataset_Id);
}

TEST_F(DataManagerQueriesTest, LimitingByStationAndAttribute) {
    const DatasetId id = create();
    Data& data = dataset(id);
    data.createAttribute("bed");
    data.createAttribute("joint");
    // Four items: a North plane with bed, a South plane with joint, a South line with both labels,
    // and a line with no station or labels.
    const auto north = addAt(data, plane(1, 2), "North", {"bed"});
    const auto south = addAt(data, plane(3, 4), "South", {"joint"});
    const auto both = addAt(data, line(5, 6), "South", {"bed", "joint"});
    const auto none = addAt(data, line(7, 8), "");
    const GDTypeCollector all = kinds(true, true, true, true, true);
    // Mask of the bed attribute; passing Bad_Attr_Mask instead applies no attribute limit, as the
    // first query shows.
    const unsigned int bed = data.getAttributeIndexMask("bed");

    std::vector<std::string> stations = {"South", "East"};
    // Stations act as an any-of list: South matches two items, and East, which no item has, adds
    // nothing.
    EXPECT_EQ(manager.getLimitedData(id, out, all, stations, kxCore::Bad_Attr_Mask, found), 1);
    EXPECT_EQ(idsOf(out), (std::vector<GeoDataId>{south->id(), both->id()}));
    // Station and attribute limits combine: of the two South items only both carries bed.
    EXPECT_EQ(manager.getLimitedData(id, out, all, stations, bed, found), 1);
    EXPECT_EQ(idsOf(out), (std::vector<GeoDataId>{both->id()}));
    // An empty station list lifts the station limit, leaving the bed filter to pick north and
    // both.
    stations.clear();
    EXPECT_EQ(manager.getLimitedData(id, out, all, stations, bed, found), 1);
    EXPECT_EQ(idsOf(out), (std::vector<GeoDataId>{north->id(), both->id()}));
    // A list whose only name is unknown fits nothing and returns No_Data_Fit_Criteria.
    stations = {"Nowhere"};
    EXPECT_EQ(manager.getLimitedData(id, out, all, stations, kxCore::Bad_Attr_Mask, found),
              Error_Code::No_Data_Fit_Criteria);

    // The station limit of single items, each named in its own dataset.
    EXPECT_TRUE(manager.hasStationId({}, none));
    EXPECT_FALSE(manager.hasStationId({"North"}, none));
    EXPECT_FALSE(manager.hasStationId({}, nullptr));
    EXPECT_TRUE(manager.hasStationId({"North"}, north));
    EXPECT_FALSE(manager.hasStationId({"north"}, north));
    const DatasetId other = create();
    const auto elsewhere = addAt(dataset(other), line(1, 1), "East");
    // The two items hold the same station index, naming North in one dataset and East in the
    // other, so hasStationId has to resolve the name in the item's own dataset.
    EXPECT_EQ(elsewhere->data()->getStation(), north->data()->getStation());
    EXPECT_FALSE(manager.hasStationId({"North"}, elsewhere));
    EXPECT_TRUE(manager.hasStationId({"East"}, elsewhere));

    // Over a list of ids, across datasets, skipping gone ones.
    stations = {"East", "North"};
    // elsewhere matches East, the unknown id is skipped, north matches North and south is not
    // listed, so the result is elsewhere then north, in the order given.
    EXPECT_EQ(manager.getLimitedData({elsewhere->id(), GeoDataId(50, 2), north->id(), south->id()},
                                     out, all, stations, kxCore::Bad_Attr_Mask, found),
              1);
    EXPECT_EQ(idsOf(out), (std::vector<GeoDataId>{elsewhere->id(), north->id()}));
    // A list whose only id is unknown yields nothing, so the call fails the criteria instead of
    // reporting a bad id.
    EXPECT_EQ(manager.getLimitedData({GeoDataId(50, 2)}, out, all, stations, kxCore::Bad_Attr_Mask,
                                     found),
              Error_Code::No_Data_Fit_Criteria);
}

TEST_F(DataManagerQueriesTest, GroupingByAttributeListsEachItemOnce) {
    const DatasetId id = create();
    Data& data = dataset(id);
    data.createAttribute("A");
    data.createAttribute("B");
    data.createAttribute("C");
    const auto ab = addAt(data, plane(1, 2), "", {"A", "B"});
    const auto b = addAt(data, line(3, 4), "", {"B"});
    const auto a = addAt(data, line(5, 6), "", {"A"});
    addAt(data, line(7, 8), "");

    // The stale entry shows that groups is replaced, not merged.
    DataManager::GroupedIds groups = {{"stale", {}}};
    // Labels are taken in the order given. ab carries A and B but is listed once, under A; b goes
    // to B and a to A. The unlabelled item appears nowhere, and C and Unknown, which hold nothing,
    // get no entry at all.
    EXPECT_TRUE(manager.getUniqueDataList(id, Labels{"A", "B", "C", "Unknown"}, groups, nullptr));
    EXPECT_EQ(groups, (DataManager::GroupedIds{{"A", {ab->id(), a->id()}}, {"B", {b->id()}}}));

    const GDTypeCollector onlyLines = kinds(false, true, false);
    // With only lines wanted, the plane ab drops out, and the groups come back in the order B, A
    // that was asked for.
    EXPECT_TRUE(manager.getUniqueDataList(id, Labels{"B", "A"}, groups, &onlyLines));
    EXPECT_EQ(groups, (DataManager::GroupedIds{{"B", {b->id()}}, {"A", {a->id()}}}));

    const GDTypeCollector onlyFaults = kinds(false, false, true);
    // No item fits, so the call returns false and leaves groups empty rather than stale.
    EXPECT_FALSE(manager.getUniqueDataList(id, Labels{"A"}, groups, &onlyFaults));
    EXPECT_TRUE(groups.empty());
    // A label that no item carries also gives false, as does an unknown dataset.
    EXPECT_FALSE(manager.getUniqueDataList(id, Labels{"C"}, groups, nullptr));
    EXPECT_FALSE(manager.getUniqueDataList(DatasetId(9), Labels{"A"}, groups, nullptr));
}

TEST_F(DataManagerQueriesTest, GroupingByStation) {
    const DatasetId id = create();
    Data& data = dataset(id);
    const auto n1 = addAt(data, plane(1, 2), "North");
    const auto s1 = addAt(data, line(3, 4), "South");
    const auto n2 = addAt(data, line(5, 6), "North");
    addAt(data, line(7, 8), "");

    DataManager::GroupedIds groups;
    // The station overload works the same way: West has no items and gets no entry, the item
    // without a station is left out, and North keeps its items in the order they were added.
    EXPECT_TRUE(manager.getUniqueDataList(id, Names{"South", "West", "North"}, groups, nullptr));
    EXPECT_EQ(groups,
              (DataManager::GroupedIds{{"South", {s1->id()}}, {"North", {n1->id(), n2->id()}}}));
    const GDTypeCollector onlyPlanes = kinds(true, false, false);
    // Only the plane fits, so South has nothing and is dropped, leaving North with n1.
    EXPECT_TRUE(manager.getUniqueDataList(id, Names{"South", "North"}, groups, &onlyPlanes));
    EXPECT_EQ(groups, (DataManager::GroupedIds{{"North", {n1->id()}}}));
    EXPECT_FALSE(manager.getUniqueDataList(id, Names{"West"}, groups, nullptr));
}

TEST_F(DataManagerQueriesTest, StationNames) {
    std::vector<std::string> names = {"stale"};
    // No dataset exists, so there is no current dataset and the overload without an id fails.
    EXPECT_EQ(manager.enumerateStations(names), Error_Code::Invalid_Dataset_Id);

    const DatasetId a = create();
    kxCore::DataStruct record;
    // initStationId registers each name in a, South first, without adding an item.
    dataset(a).initStationId("South", record);
    dataset(a).initStationId("North", record);
    const DatasetId b = create();  // now current, without stations

    // The overload without an id reads the current dataset b, which has no stations: it returns 1
    // and clears names.
    EXPECT_EQ(manager.enumerateStations(names), 1);
    EXPECT_TRUE(names.empty());
    std::list<std::string> list = {"stale"};
    // Stations come back as North, South although South was registered first, while
    // getStationIDFromIndex(0) below gives South; listings do not follow registration order, but
    // indexes do.
    EXPECT_TRUE(manager.enumerateStations(a, list));
    EXPECT_EQ(list, (std::list<std::string>{"North", "South"}));
    // The list overload returns false for a dataset without stations yet still clears list,
    // whereas getStations below returns true for the same dataset.
    EXPECT_FALSE(manager.enumerateStations(b, list));
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(manager.enumerateStations(DatasetId(9), list));

    EXPECT_TRUE(manager.getStations(a, names));
    EXPECT_EQ(names, (Names{"North", "South"}));
    EXPECT_TRUE(manager.getStations(b, names));
    EXPECT_TRUE(names.empty());
    EXPECT_FALSE(manager.getStations(DatasetId(9), names));

    std::string name = "stale";
    // getStationIDFromIndex reads the current dataset, still b, so index 0 names nothing and name
    // is set to empty rather than kept.
    manager.getStationIDFromIndex(0, name);
    EXPECT_EQ(name, "");
    manager.setCurrDataset(a);
    EXPECT_EQ(manager.enumerateStations(names), 1);
    EXPECT_EQ(names, (Names{"North", "South"}));
    manager.getStationIDFromIndex(0, name);
    EXPECT_EQ(name, "South");
    // An index past the two stations also gives an empty name.
    manager.getStationIDFromIndex(5, name);
    EXPECT_EQ(name, "");
}
