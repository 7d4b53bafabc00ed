/*
 * Tests the dataset container Data: how it numbers items, files them into the plane, line, fault
 * and special lists, finds them by id or position, and how delete, clear, clone and derive behave.
 * Each test builds a Data from the dataFixtures helpers and uses TestAccess to read or set the
 * private item counter and to add raw records. An item id pairs the dataset id with an index taken
 * from that counter. deleteData rebuilds the per-kind lists from the main data list in its current
 * order; adding and sorting do not.
 */
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <vector>

#include "tests/support/core/CoreReset.h"
#include "tests/support/core/TestAccess.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/SortByField.h"

using namespace dataFixtures;
using kxCore::Data;
using kxCore::DataStruct;
using kxCore::GDTypes;
using kxCore::GeoData;
using kxCore::GeoDataId;
using kxCore::TestAccess;
using kxCore::TokenStruct;

namespace {

// Adds nothing to testSupport::CleanCoreTest; every test runs with whatever setup and teardown
// that base provides.
class DataTest : public testSupport::CleanCoreTest {};

}  // namespace

TEST_F(DataTest, NewDatasetIsEmpty) {
    // A fresh dataset's counter stands at index 1, so its first item will get index 2.
    const Data data(kxCore::DatasetId(7),
                    ornShared::ComplexFileName(std::string("/tmp/a.kxd"), true), "A");
    EXPECT_EQ(data.getDatasetId(), kxCore::DatasetId(7));
    EXPECT_EQ(data.originalName().getFullName(), "/tmp/a.kxd");
    EXPECT_EQ(data.displayName(), "A");
    EXPECT_EQ(data.size(), 0u);
    EXPECT_TRUE(data.empty());
    EXPECT_EQ(data.getNumPlanes() + data.getNumLines() + data.getNumFaults() + data.getNumSpecial(),
              0u);
    EXPECT_EQ(data.getNumLineations(), 0u);
    EXPECT_EQ(data.getNumStations(), 0u);
    EXPECT_EQ(data.getAttributeCount(), 0u);
    // Even with no attributes there is already one group.
    EXPECT_EQ(data.getAttributeGroupCount(), 1u);  // "All"
    // The copy of an empty dataset holds no item at position 0, so the position lookup returns an
    // empty pointer.
    Data copy(data);
    EXPECT_FALSE(copy.getSpecificData(0u));
    EXPECT_EQ(TestAccess::itemCounter(data), id(7, 1));
}

// Trace for dataset 5: the counter starts at (5,1), so adds give 2 then 3. Deleting index 2 does
// not free it, so the next add gets 4. clear keeps the counter, so the add after it gets 5.
TEST_F(DataTest, ItemIdsStartAtTwoAndAreNeverReused) {
    Data data = dataset(5);
    const auto first = data.addData(plane(10, 20));
    const auto second = data.addData(line(30, 40));
    EXPECT_EQ(first->id(), id(5, 2));
    EXPECT_EQ(second->id(), id(5, 3));
    data.deleteData(std::vector<GeoDataId>{first->id()});
    EXPECT_EQ(data.addData(plane(1, 2))->id(), id(5, 4));
    data.clear();
    EXPECT_TRUE(data.empty());
    EXPECT_EQ(data.addData(plane(1, 2))->id(), id(5, 5));
}

// With the counter at 0xFFFFFE, one add takes 0xFFFFFF. After that, both the shared_ptr and the
// reference overloads return empty, and only the one plane is kept.
TEST_F(DataTest, NoItemIsAddedOnceTheIndexFieldIsFull) {
    Data data = dataset(3);
    TestAccess::setItemCounter(data, GeoDataId(3, 0xFFFFFE));
    EXPECT_EQ(data.addData(plane(1, 2))->id(), id(3, 0xFFFFFF));
    EXPECT_FALSE(data.addData(plane(3, 4)));
    EXPECT_FALSE(data.addData(*plane(3, 4)));
    EXPECT_EQ(data.size(), 1u);
    EXPECT_EQ(data.getNumPlanes(), 1u);
    // The dataset byte never receives a carry.
    EXPECT_EQ(TestAccess::itemCounter(data), id(3, 0xFFFFFF));
}

// Null pointers of every static type are refused and consume no id: the counter stays at (1,1).
TEST_F(DataTest, EmptyItemsAddNothing) {
    Data data = dataset();
    EXPECT_FALSE(data.addData(std::shared_ptr<GeoData>()));
    EXPECT_FALSE(data.addData(std::shared_ptr<kxCore::PlaneData>()));
    EXPECT_FALSE(data.addData(std::shared_ptr<kxCore::SpecialData>()));
    EXPECT_TRUE(data.empty());
    EXPECT_EQ(TestAccess::itemCounter(data), id(1, 1));
}

// Types without a list of their own (NoUsed, Fish, Unknown) land in the special list; the three
// main kinds go to their own lists.
TEST_F(DataTest, ItemsGoToTheListOfTheirRecordsType) {
    struct Case {
        GDTypes::GDType type;
        // A pointer to a const member function, so one loop body can check whichever list accessor
        // each case names.
        const Data::DataList& (Data::*list)() const;
    };
    const Case cases[] = {
        {GDTypes::GDType_Plane, &Data::getPlanes},
        {GDTypes::GDType_Line, &Data::getLines},
        {GDTypes::GDType_Fault, &Data::getFaults},
        {GDTypes::GDType_NoUsed, &Data::getSpecialDataList},
        {GDTypes::GDType_Fish, &Data::getSpecialDataList},
        {GDTypes::GDType_Unknown, &Data::getSpecialDataList},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Data data = dataset();
        auto item = special(10, 20, c.type);
        // Passing the item as shared_ptr<GeoData> selects the generic overload, which places it by
        // the type stored in its record.
        const std::shared_ptr<GeoData> added = data.addData(std::shared_ptr<GeoData>(item));
        ASSERT_EQ(added, item);  // the item itself, not a copy
        ASSERT_EQ((data.*c.list)().size(), 1u);
        EXPECT_EQ((data.*c.list)().front(), item);
        // A sum of 1 over the four kind counts shows the item sits in exactly one list.
        EXPECT_EQ(
            data.getNumPlanes() + data.getNumLines() + data.getNumFaults() + data.getNumSpecial(),
            1u);
    }
}

// addRecord builds an item from a raw record. NoUsed and Unknown records build nothing. A Line
// record gives a line item keeping trend 10, and PAxis gives a special item.
TEST_F(DataTest, RecordsOfNoKindBuildNoItem) {
    Data data = dataset();
    DataStruct record;
    record.setTrend(10);
    record.setPlunge(20);
    for (GDTypes::GDType type : {GDTypes::GDType_NoUsed, GDTypes::GDType_Unknown}) {
        record.setGDType(type);
        EXPECT_FALSE(TestAccess::addRecord(data, record, TokenStruct()));
    }
    EXPECT_TRUE(data.empty());
    record.setGDType(GDTypes::GDType_Line);
    const auto lineItem = TestAccess::addRecord(data, record, TokenStruct());
    ASSERT_TRUE(lineItem);
    EXPECT_EQ(lineItem->data()->getTrend(), 10);
    record.setGDType(GDTypes::GDType_PAxis);
    const auto axis = TestAccess::addRecord(data, record, TokenStruct());
    ASSERT_TRUE(axis);
    EXPECT_TRUE(axis->isSpecial());
    EXPECT_EQ(axis->data()->getType(), GDTypes::GDType_PAxis);
    EXPECT_EQ(data.getNumLines(), 1u);
    EXPECT_EQ(data.getNumSpecial(), 1u);
}

// The item is a LineData whose record says Plane. The typed overload files it by its class, under
// lines. An empty delete then rebuilds the lists from record types and moves it to planes, while
// the item count stays 1.
TEST_F(DataTest, KindOverloadsIgnoreTheRecordUntilTheListsAreRebuilt) {
    Data data = dataset();
    auto item = std::make_shared<kxCore::LineData>(TokenStruct(), DataStruct());
    item->data()->setType(GDTypes::GDType_Plane);
    data.addData(item);
    EXPECT_EQ(data.getNumLines(), 1u);
    EXPECT_EQ(data.getNumPlanes(), 0u);
    data.deleteData(std::vector<GeoDataId>{});  // rebuilds the kind lists
    EXPECT_EQ(data.getNumLines(), 0u);
    EXPECT_EQ(data.getNumPlanes(), 1u);
    EXPECT_EQ(data.size(), 1u);
}

// The list holds the same pointer twice, and the second add overwrites its id, so the first id no
// longer finds anything.
TEST_F(DataTest, AddingOnePointerTwiceRenumbersIt) {
    Data data = dataset();
    auto item = plane(10, 20);
    data.addData(item);
    const GeoDataId firstId = item->id();
    data.addData(item);
    EXPECT_EQ(data.size(), 2u);
    EXPECT_EQ(data.getSpecificData(0u), data.getSpecificData(1u));
    EXPECT_FALSE(data.getDataFromId(firstId));
    EXPECT_EQ(data.getDataFromId(item->id()), item);
}

// The reference overload stores a new object. The original keeps its bad id, while the copy goes
// to the faults list with strike 10.
TEST_F(DataTest, AddingByReferenceAddsACopy) {
    Data data = dataset();
    const auto original = fault(10, 20, 100, 19, 90, 0);
    const auto added = data.addData(static_cast<const GeoData&>(*original));
    ASSERT_TRUE(added);
    EXPECT_NE(added, original);
    EXPECT_TRUE(original->id().isBad());
    EXPECT_EQ(data.getFaults().front(), added);
    EXPECT_EQ(added->data()->getStrike(), 10);
}

// Positions are zero based, so a position equal to size() returns empty. Id lookup misses an
// unused index (9) and any id from another dataset (3).
TEST_F(DataTest, FindsByIdAndPosition) {
    Data data = dataset(2);
    data.addData(plane(1, 1));
    const auto last = data.addData(line(2, 2));
    EXPECT_EQ(data.getSpecificData(data.size() - 1), last);
    EXPECT_FALSE(data.getSpecificData(data.size()));
    EXPECT_EQ(data.getSpecificData(id(2, 3)), last);
    EXPECT_FALSE(data.getDataFromId(id(2, 9)));
    EXPECT_FALSE(data.getDataFromId(id(3, 3)));
    const Data& constData = data;
    EXPECT_EQ(constData.getDataFromId(id(2, 3)), last);
}

// Every item is found by its id in any order of the list: as added, after a
// sort by another field, and with items deleted in between.
TEST_F(DataTest, FindsEveryIdWhateverTheOrder) {
    // Forty lines with trend (i*37)%360: item 1 has 37 while item 10 has 10, so trend order
    // differs from add order.
    Data data = dataset(4);
    std::vector<std::shared_ptr<GeoData>> items;
    for (int i = 0; i < 40; ++i) items.push_back(data.addData(line((i * 37) % 360, i % 90)));
    data.deleteData(std::vector<GeoDataId>{items[3]->id(), items[17]->id()});
    auto findsAll = [&] {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const bool deleted = i == 3 || i == 17;
            // Items 3 and 17 must be missing and every other item must be found as the same
            // pointer.
            if (data.getDataFromId(items[i]->id()) != (deleted ? nullptr : items[i])) return false;
        }
        return !data.getDataFromId(id(4, 999)) && !data.getDataFromId(id(5, 2));
    };
    EXPECT_TRUE(findsAll());
    kxCore::SortByField byTrend;
    byTrend.key = kxCore::SortByField::Sort_Trend;
    byTrend.useDirection = true;
    data.sortData(byTrend);
    // Guards the test itself: position 1 must hold a different item after the sort, so the second
    // check really runs on a new order.
    ASSERT_NE(data.getSpecificData(1u), items[1]);
    EXPECT_TRUE(findsAll());
}

TEST_F(DataTest, DeletingAFaultLeavesTheOtherKindsAlone) {
    Data data = dataset();
    const auto p = data.addData(plane(1, 1));
    const auto f = data.addData(fault(10, 20, 100, 19, 90, 0));
    const auto l = data.addData(line(2, 2));
    const auto s = data.addData(special(3, 3));
    // The id (1,99) matches nothing and is ignored; the survivors keep their relative order.
    data.deleteData(std::vector<GeoDataId>{f->id(), id(1, 99)});
    EXPECT_EQ(ids(data), (std::vector<GeoDataId>{p->id(), l->id(), s->id()}));
    EXPECT_EQ(data.getNumFaults(), 0u);
    EXPECT_EQ(data.getNumPlanes(), 1u);
    EXPECT_EQ(data.getNumLines(), 1u);
    EXPECT_EQ(data.getNumSpecial(), 1u);
    // The deleted item lives on for whoever still holds it.
    EXPECT_EQ(f->data()->getStrike(), 10);
}

TEST_F(DataTest, KindListsFollowTheDataListAfterARebuild) {
    Data data = dataset();
    // Strikes are added as 30, 10, 20 so that sorting changes their order.
    const auto a = data.addData(plane(30, 1));
    const auto b = data.addData(plane(10, 1));
    const auto c = data.addData(plane(20, 1));
    const auto gone = data.addData(line(5, 5));
    kxCore::SortByField byStrike;
    byStrike.key = kxCore::SortByField::Sort_Strike;
    byStrike.useDirection = true;
    data.sortData(byStrike);
    // Sorting does not touch the plane list, which stays in add order a, b, c.
    EXPECT_EQ(ids(data.getPlanes()), (std::vector<GeoDataId>{a->id(), b->id(), c->id()}));
    data.deleteData(std::vector<GeoDataId>{gone->id()});
    // The delete rebuilds the kind lists from the sorted data list: strikes 10, 20, 30, which are
    // b, c, a.
    EXPECT_EQ(ids(data.getPlanes()), (std::vector<GeoDataId>{b->id(), c->id(), a->id()}));
    EXPECT_EQ(data.getNumLines(), 0u);
}

// clear removes items only. The attribute, the station, the fixture's name "Data" and the counter
// stay; two adds from (4,1) leave (4,3).
TEST_F(DataTest, ClearKeepsNamesAttributesAndStations) {
    Data data = dataset(4);
    ASSERT_TRUE(data.createAttribute("A"));
    DataStruct record;
    data.initStationId("S", record);
    data.addData(plane(1, 1));
    data.addData(special(1, 1));
    data.clear();
    EXPECT_TRUE(data.empty());
    EXPECT_EQ(data.getNumPlanes() + data.getNumSpecial(), 0u);
    EXPECT_EQ(data.getAttributeCount(), 1u);
    EXPECT_EQ(data.getNumStations(), 1u);
    EXPECT_EQ(data.displayName(), "Data");
    EXPECT_EQ(TestAccess::itemCounter(data), id(4, 3));
}

TEST_F(DataTest, ACloneCopiesItemsAndRenumbersThem) {
    Data data = dataset(6);
    ASSERT_TRUE(data.createAttribute("A"));
    data.addData(plane(1, 1));
    const auto f = data.addData(fault(10, 20, 100, 19, 90, 4));
    const auto l = data.addData(line(2, 2));
    // Removes the first plane (6,2), leaving the fault (6,3) and the line (6,4).
    data.deleteData(std::vector<GeoDataId>{data.getSpecificData(0u)->id()});
    // Marks the line with the bit for attribute A, so the clone must carry attribute links too.
    l->data()->setAttributes(data.getAttributeIndexMask("A"));

    const std::unique_ptr<Data> copy = data.clone();
    EXPECT_EQ(copy->getDatasetId(), data.getDatasetId());
    EXPECT_EQ(copy->displayName(), data.displayName());
    EXPECT_EQ(copy->originalName(), data.originalName());
    // The clone renumbers from 2: the fault becomes (6,2) and the line (6,3).
    EXPECT_EQ(ids(*copy), (std::vector<GeoDataId>{id(6, 2), id(6, 3)}));
    ASSERT_EQ(copy->getNumFaults(), 1u);
    ASSERT_EQ(copy->getNumLines(), 1u);
    EXPECT_NE(copy->getFaults().front(), f);
    // New objects with records equal to the source.
    EXPECT_TRUE(*copy->getFaults().front()->data() == *f->data());
    EXPECT_TRUE(copy->hasAttribute(*copy->getLines().front(), "A"));

    // cloneShared also copies items rather than sharing them.
    const std::shared_ptr<Data> shared = data.cloneShared();
    EXPECT_EQ(shared->size(), 2u);
    EXPECT_NE(shared->getSpecificData(0u), data.getSpecificData(0u));
}

TEST_F(DataTest, ADerivedDatasetCopiesTheListedItems) {
    Data source = dataset(1);
    ASSERT_TRUE(source.createAttribute("A"));
    DataStruct record;
    source.initStationId("S", record);
    const auto a = source.addData(plane(1, 1));
    source.addData(line(2, 2));
    const auto c = source.addData(special(3, 3));

    const ornShared::ComplexFileName name(std::string("sub"));
    {
        // With the copy flag false, no items are taken, but attributes and stations are.
        const Data derived(kxCore::DatasetId(9), source, name, "Sub", false, nullptr);
        EXPECT_TRUE(derived.empty());
        EXPECT_EQ(derived.getAttributeCount(), 1u);
        EXPECT_EQ(derived.getNumStations(), 1u);
        EXPECT_EQ(derived.getDatasetId(), kxCore::DatasetId(9));
    }
    {
        const std::vector<GeoDataId> none;
        // An empty id list copies all three items, renumbered under dataset 9.
        const Data derived(kxCore::DatasetId(9), source, name, "Sub", true, &none);
        EXPECT_EQ(derived.size(), 3u);
        EXPECT_EQ(ids(derived), (std::vector<GeoDataId>{id(9, 2), id(9, 3), id(9, 4)}));
    }
    {
        // Ids that match nothing, including one from another dataset, copy nothing.
        const std::vector<GeoDataId> unknown{id(1, 40), id(2, 2)};
        const Data derived(kxCore::DatasetId(9), source, name, "Sub", true, &unknown);
        EXPECT_TRUE(derived.empty());
    }
    {
        // The copies follow the listed order (the special item first, then the plane), and the
        // unknown id in between is skipped.
        const std::vector<GeoDataId> some{c->id(), id(1, 40), a->id()};
        Data derived(kxCore::DatasetId(9), source, name, "Sub", true, &some);
        ASSERT_EQ(derived.size(), 2u);
        EXPECT_TRUE(derived.getSpecificData(0u)->isSpecial());
        EXPECT_EQ(derived.getNumPlanes(), 1u);
        EXPECT_NE(derived.getPlanes().front(), a);
    }
}

// A list of results is added in one call and numbered after the plane as (8,3) and (8,4), both in
// the special list. Deleting the plane rebuilds the lists, and both stay with Fish first.
TEST_F(DataTest, AnalysisResultsAreNumberedAndSurviveARebuild) {
    Data data = dataset(8);
    data.addData(plane(1, 1));
    std::list<kxCore::SpecialData> results;
    results.emplace_back(10, 20, GDTypes::GDType_Fish, "mean");
    results.emplace_back(30, 40, GDTypes::GDType_Eig1, "");
    data.addData(results);
    EXPECT_EQ(ids(data), (std::vector<GeoDataId>{id(8, 2), id(8, 3), id(8, 4)}));
    EXPECT_EQ(ids(data.getSpecialDataList()), (std::vector<GeoDataId>{id(8, 3), id(8, 4)}));
    data.deleteData(std::vector<GeoDataId>{id(8, 2)});
    ASSERT_EQ(data.getNumSpecial(), 2u);
    EXPECT_EQ(data.getSpecialDataList().front()->data()->getType(), GDTypes::GDType_Fish);
    EXPECT_EQ(data.getDataFromId(id(8, 4))->data()->getTrend(), 30);
}

// Only the first fault counts, whose third argument is 100 rather than -1. Plain lines and special
// items never count.
TEST_F(DataTest, LineationsAreFaultsWithATrend) {
    Data data = dataset();
    data.addData(fault(10, 20, 100, 19, -1, 0));
    data.addData(fault(10, 20, -1, -1, -1, 0));
    data.addData(line(10, 20));
    data.addData(special(10, 20));
    EXPECT_EQ(data.getNumLineations(), 1u);
    Data lines = dataset();
    lines.addData(line(1, 2));
    lines.addData(line(3, 4));
    EXPECT_EQ(lines.getNumLineations(), 0u);
}

// Forward iteration gives add order; the const reverse iterators give it backwards.
TEST_F(DataTest, IteratesTheDataListBothWays) {
    Data data = dataset();
    const auto a = data.addData(plane(1, 1));
    const auto b = data.addData(line(2, 2));
    std::vector<std::shared_ptr<GeoData>> forward(data.begin(), data.end());
    const Data& constData = data;
    std::vector<std::shared_ptr<GeoData>> backward(constData.rbegin(), constData.rend());
    EXPECT_EQ(forward, (std::vector<std::shared_ptr<GeoData>>{a, b}));
    EXPECT_EQ(backward, (std::vector<std::shared_ptr<GeoData>>{b, a}));
}
