/*
 * Checks Data::sortData against the comparators it uses, in both directions, for every key from 5
 * to 20. It covers items lacking the key's field going last, the direction each key remembers
 * between column clicks, restoring the order of entry, and keys outside the table being ignored.
 * KeyCase entries build items whose field holds a small number, so one loop can check every key by
 * reading those numbers back. The comparators are also checked directly as strict weak orders. A
 * seeded random dataset is sorted by each key and compared, pointer by pointer, with
 * std::stable_sort using the matching comparator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/support/core/CoreReset.h"
#include "tests/support/core/TestAccess.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/SortByField.h"
#include "tlCore/data/SortComparators.h"

using namespace dataFixtures;
using kxCore::Data;
using kxCore::DataStruct;
using kxCore::GDTypes;
using kxCore::GeoData;
using kxCore::GeoDataId;
using kxCore::SortByField;
using kxCore::TestAccess;
using ItemPtr = std::shared_ptr<GeoData>;

namespace {

// Holds one dataset per test; click and sortDialog differ only in whether the SortByField asks for
// a direction, which is what the direction tests turn on.
class DataSortTest : public testSupport::CleanCoreTest {
protected:
    Data data = dataset();

    // A click on a column heading: the key's remembered direction.
    void click(unsigned int key) {
        // Only the key is set; the tests expect the remembered direction to start ascending and to
        // flip after each such sort, e.g. strikes 30, 10, 20 become 10, 20, 30 and then 30, 20,
        // 10.
        SortByField sortBy;
        sortBy.key = key;
        data.sortData(sortBy);
    }
    // The "Sort Data" dialog: the direction asked for.
    void sortDialog(unsigned int key, bool ascending, bool originalOrder = false) {
        // useDirection makes ascending binding; originalOrder asks for the order of entry whatever
        // the key.
        SortByField sortBy;
        sortBy.key = key;
        sortBy.ascending = ascending;
        sortBy.useDirection = true;
        sortBy.originalOrder = originalOrder;
        data.sortData(sortBy);
    }
    // Reads strikes in data list order; items without a strike, such as lines, read as -1 in these
    // tests.
    std::vector<int> strikes() const {
        std::vector<int> out;
        for (const auto& item : data) {
            out.push_back(item->data()->getStrike());
        }
        return out;
    }
};

// Only x is set, so the plane lacks y and z; used for the x comparator with mixed item and number
// arguments and for non-numeric x values.
ItemPtr planeAt(double x) {
    auto item = plane(10, 10);
    item->data()->setX(x);
    return item;
}

// How each key's field is set to a small value v and read back.
struct KeyCase {
    unsigned int key;
    // Builds an item for v in 0 to 2 whose field sorts in the order read maps it back to, e.g.
    // Sort_YLoc stores y = -v and reads 2 + y.
    std::function<ItemPtr(Data&, int)> make;
    // An item lacking the field; null for keys every item has.
    std::function<ItemPtr(Data&)> missing;
    // Recovers v from an item that has the field; an ascending sort by the key must give reads 0,
    // 1, 2.
    std::function<int(const Data&, const GeoData&)> read;
};

// Each read undoes its make: Sort_DipDir makes strikes 0, 10, 20, whose dip directions 90, 100,
// 110 read back as (dd - 90) / 10 = 0, 1, 2; Sort_XLoc stores x = v - 0.5 so a negative x is
// covered.
std::vector<KeyCase> keyCases() {
    const auto strikeOf = [](const Data&, const GeoData& g) { return g.data()->getStrike() / 10; };
    const auto planeWith = [](Data&) -> ItemPtr { return plane(5, 5); };
    const auto lineWith = [](Data&) -> ItemPtr { return line(5, 5); };
    return {
        {SortByField::Sort_Comment,
         [](Data&, int v) -> ItemPtr {
             auto item = plane(1, 1);
             // A single digit after "c", so byte order of the comments matches v.
             item->setComment(std::string("c") + static_cast<char>('0' + v));
             return item;
         },
         planeWith,
         [](const Data&, const GeoData& g) { return g.tokens()->getComment()[1] - '0'; }},
        {SortByField::Sort_Type,
         [](Data&, int v) -> ItemPtr { return special(1, 1, GDTypes::GDType(4 + v)); }, nullptr,
         [](const Data&, const GeoData& g) { return static_cast<int>(g.data()->getType()) - 4; }},
        {SortByField::Sort_Dip, [](Data&, int v) -> ItemPtr { return plane(10, 10 + v); }, lineWith,
         [](const Data&, const GeoData& g) { return g.data()->getDip() - 10; }},
        {SortByField::Sort_DipDir, [](Data&, int v) -> ItemPtr { return plane(10 * v, 10); },
         lineWith, [](const Data&, const GeoData& g) { return (g.data()->getDipDir() - 90) / 10; }},
        {SortByField::Sort_Plunge, [](Data&, int v) -> ItemPtr { return line(10, 10 * v); },
         planeWith, [](const Data&, const GeoData& g) { return g.data()->getPlunge() / 10; }},
        {SortByField::Sort_Rake,
         [](Data&, int v) -> ItemPtr { return fault(10, 20, -1, -1, 10 * v, 0); },
         [](Data&) -> ItemPtr { return fault(10, 20, -1, -1, -1, 0); },
         [](const Data&, const GeoData& g) { return g.data()->getRake() / 10; }},
        {SortByField::Sort_Slip,
         [](Data&, int v) -> ItemPtr {
             // Increasing v gives increasing codes 2, 4, 16; the lacking fault has code 0, which
             // no made item uses.
             const unsigned char codes[] = {2, 4, 16};
             return fault(10, 20, -1, -1, -1, codes[v]);
         },
         [](Data&) -> ItemPtr { return fault(10, 20, -1, -1, -1, 0); },
         [](const Data&, const GeoData& g) {
             return g.data()->getSlip() == 2 ? 0 : g.data()->getSlip() == 4 ? 1 : 2;
         }},
        {SortByField::Sort_Station,
         [](Data& d, int v) -> ItemPtr {
             // Named against the order of their indexes.
             DataStruct record;
             // Registration runs on every call, so the names exist before the first lookup; a sort
             // by index instead of name would give the reads reversed.
             for (const char* name : {"c", "b", "a"}) {
                 d.initStationId(name, record);
             }
             auto item = plane(1, 1);
             item->data()->setStation(
                 d.getStationIndexFromId(std::string(1, static_cast<char>('a' + v))));
             return item;
         },
         planeWith,
         [](const Data& d, const GeoData& g) {
             std::string name;
             // The first letter of the station's name, minus 'a', is v.
             d.getStationIdFromIndex(g.data()->getStation(), name);
             return name[0] - 'a';
         }},
        {SortByField::Sort_Strike, [](Data&, int v) -> ItemPtr { return plane(10 * v, 10); },
         lineWith, strikeOf},
        {SortByField::Sort_Trend, [](Data&, int v) -> ItemPtr { return line(10 * v, 10); },
         planeWith, [](const Data&, const GeoData& g) { return g.data()->getTrend() / 10; }},
        {SortByField::Sort_XLoc,
         [](Data&, int v) -> ItemPtr {
             auto item = plane(1, 1);
             item->data()->setX(v - 0.5);
             return item;
         },
         planeWith,
         [](const Data&, const GeoData& g) {
             // Adding 0.5 undoes the - 0.5 of make: x = -0.5, 0.5, 1.5 reads 0, 1, 2.
             return static_cast<int>(g.data()->getLocation().x() + 0.5);
         }},
        {SortByField::Sort_YLoc,
         [](Data&, int v) -> ItemPtr {
             auto item = plane(1, 1);
             // v = 2 gives the smallest y, -2, which reads back as 2 + y = 0, so ascending y still
             // reads 0, 1, 2.
             item->data()->setY(-v);
             return item;
         },
         planeWith,
         [](const Data&, const GeoData& g) {
             return 2 + static_cast<int>(g.data()->getLocation().y());
         }},
        {SortByField::Sort_ZLoc,
         [](Data&, int v) -> ItemPtr {
             auto item = plane(1, 1);
             item->data()->setZ(1000.0 * v);
             return item;
         },
         planeWith,
         [](const Data&, const GeoData& g) {
             return static_cast<int>(g.data()->getLocation().z() / 1000);
         }},
        {SortByField::Sort_MD,
         [](Data&, int v) -> ItemPtr {
             auto item = plane(1, 1);
             item->data()->setMD(v);
             return item;
         },
         planeWith, [](const Data&, const GeoData& g) { return static_cast<int>(g.data()->md()); }},
        {SortByField::Sort_Magnitude,
         [](Data&, int v) -> ItemPtr {
             auto item = plane(1, 1);
             // Magnitudes 0, 1.5 and 3.0; there is no lacking case because every record holds a
             // magnitude, 1.0 when unset.
             item->data()->magnitude() = 1.5f * static_cast<float>(v);
             return item;
         },
         nullptr,
         [](const Data&, const GeoData& g) {
             return static_cast<int>(g.data()->magnitude() / 1.5f);
         }},
    };
}

// -1 stands for an item lacking the field.
std::vector<int> readAll(const Data& data, const KeyCase& c, const std::vector<ItemPtr>& missing) {
    std::vector<int> out;
    for (const auto& item : data) {
        // Lacking items are found by pointer, because reading their field would give whatever an
        // unset record holds.
        const bool lacks = std::find(missing.begin(), missing.end(), item) != missing.end();
        out.push_back(lacks ? -1 : c.read(data, *item));
    }
    return out;
}

}  // namespace

TEST_F(DataSortTest, SortsByEveryKeyWithItemsLackingTheFieldLast) {
    for (const KeyCase& c : keyCases()) {
        SCOPED_TRACE(c.key);
        // Each key works in its own dataset, with shared core state reset first so nothing a
        // previous key registered or remembered carries over.
        testSupport::resetCoreState();
        Data d = dataset();
        std::vector<ItemPtr> missing;
        // Items go in as 2, lacking, 0, 1, lacking, so every sort must move both the values and
        // the lacking items; keys without a lacking builder skip those two.
        d.addData(c.make(d, 2));
        if (c.missing) {
            missing.push_back(d.addData(c.missing(d)));
        }
        d.addData(c.make(d, 0));
        d.addData(c.make(d, 1));
        if (c.missing) {
            missing.push_back(d.addData(c.missing(d)));
        }
        // One -1 per lacking item; they must end the list in both directions.
        const std::vector<int> tail(missing.size(), -1);

        SortByField sortBy;
        sortBy.key = c.key;
        // An explicit direction keeps the result independent of what earlier sorts remembered.
        sortBy.useDirection = true;
        sortBy.ascending = true;
        d.sortData(sortBy);
        std::vector<int> expected{0, 1, 2};
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(readAll(d, c, missing), expected);

        sortBy.ascending = false;
        d.sortData(sortBy);
        expected = {2, 1, 0};
        expected.insert(expected.end(), tail.begin(), tail.end());
        EXPECT_EQ(readAll(d, c, missing), expected);
    }
}

TEST_F(DataSortTest, ColumnClicksAlternateTheDirection) {
    for (int strike : {30, 10, 20}) {
        data.addData(plane(strike, 10));
    }
    click(SortByField::Sort_Strike);
    EXPECT_EQ(strikes(), (std::vector<int>{10, 20, 30}));
    click(SortByField::Sort_Strike);
    EXPECT_EQ(strikes(), (std::vector<int>{30, 20, 10}));
    // The third click is ascending again, so the flip repeats rather than settling.
    click(SortByField::Sort_Strike);
    EXPECT_EQ(strikes(), (std::vector<int>{10, 20, 30}));
}

TEST_F(DataSortTest, AClickAfterTheDialogSortsTheOtherWay) {
    for (int dip : {30, 10, 20}) {
        data.addData(plane(10, dip));
    }
    sortDialog(SortByField::Sort_Dip, true);
    // The dialog's ascending sort leaves this key's remembered direction pointing the other way,
    // so this click sorts descending.
    click(SortByField::Sort_Dip);
    std::vector<int> dips;
    for (const auto& item : data) {
        dips.push_back(item->data()->getDip());
    }
    EXPECT_EQ(dips, (std::vector<int>{30, 20, 10}));
    // The dialog always gets what it asks for.
    sortDialog(SortByField::Sort_Dip, false);
    // Descending puts the largest dip, 30, first.
    EXPECT_EQ(data.getSpecificData(0u)->data()->getDip(), 30);
}

TEST_F(DataSortTest, EveryKeyRemembersItsOwnDirection) {
    // Clicking on the still empty dataset flips only this key's slot; slots are indexed by key
    // minus 5, and the magnitude slot keeps its initial ascending.
    click(SortByField::Sort_MD);
    EXPECT_FALSE(TestAccess::sortDirection(SortByField::Sort_MD - 5));
    EXPECT_TRUE(TestAccess::sortDirection(14));  // magnitude
    for (float magnitude : {3.0f, 1.0f, 2.0f}) {
        data.addData(plane(1, 1))->data()->magnitude() = magnitude;
    }
    click(SortByField::Sort_Magnitude);
    // Magnitude's own slot was untouched, so its first click sorts ascending, putting 1.0 first,
    // and then flips that slot.
    EXPECT_EQ(data.getSpecificData(0u)->data()->magnitude(), 1.0f);
    EXPECT_FALSE(TestAccess::sortDirection(14));
}

TEST_F(DataSortTest, PlanesBeforeLinesByStrikeInBothDirections) {
    // Lines lack a strike and read -1; they stay at the end whether the planes run up or down.
    data.addData(line(5, 5));
    data.addData(plane(20, 5));
    data.addData(line(6, 6));
    data.addData(plane(10, 5));
    for (bool ascending : {true, false}) {
        sortDialog(SortByField::Sort_Strike, ascending);
        const std::vector<int> s = strikes();
        EXPECT_EQ(std::vector<int>(s.begin(), s.begin() + 2),
                  ascending ? (std::vector<int>{10, 20}) : (std::vector<int>{20, 10}));
        EXPECT_EQ(std::vector<int>(s.begin() + 2, s.end()), (std::vector<int>{-1, -1}));
    }
}

TEST_F(DataSortTest, OriginalOrderRestoresTheOrderOfEntry) {
    for (int strike : {30, 10, 20}) {
        data.addData(plane(strike, 10));
    }
    // Ids grow in order of entry, which the sorts must be able to restore.
    const std::vector<GeoDataId> entered = ids(data);
    sortDialog(SortByField::Sort_Strike, true);
    // Entry order 30, 10, 20 differs from sorted 10, 20, 30, so the restore below cannot pass by
    // leaving the list as it was.
    ASSERT_NE(ids(data), entered);
    // The key plays no part in the original order.
    sortDialog(SortByField::Sort_Strike, true, true);
    EXPECT_EQ(ids(data), entered);
    // Sorting by id descending reverses the order of entry.
    sortDialog(SortByField::Sort_Id, false);
    EXPECT_EQ(ids(data), (std::vector<GeoDataId>(entered.rbegin(), entered.rend())));
    // Key 19 and the original order share one remembered direction.
    click(SortByField::Sort_Id);
    EXPECT_EQ(ids(data), entered);
}

TEST_F(DataSortTest, OnlyTheDataListIsSorted) {
    for (int strike : {30, 10, 20}) {
        data.addData(plane(strike, 10));
    }
    // The per-kind plane list keeps its entry order; sortData reorders only the list that
    // iterating over data walks.
    const std::vector<GeoDataId> planes = ids(data.getPlanes());
    sortDialog(SortByField::Sort_Strike, true);
    EXPECT_EQ(ids(data.getPlanes()), planes);
}

TEST_F(DataSortTest, KeysOutsideTheTableChangeNothing) {
    for (int strike : {30, 10, 20}) {
        data.addData(plane(strike, 10));
    }
    // Keys below 5 or above 20 fall outside the direction table: neither the dialog nor a click
    // may reorder the items or flip a remembered direction.
    for (unsigned int key : {0u, 4u, 21u, 1000u}) {
        sortDialog(key, false);
        click(key);
    }
    EXPECT_EQ(strikes(), (std::vector<int>{30, 10, 20}));
    // All 16 slots must still read ascending, their initial value.
    for (std::size_t slot = 0; slot < 16; ++slot) {
        EXPECT_TRUE(TestAccess::sortDirection(slot)) << slot;
    }
}

// A comparator also takes a bare number on either side for searching by value; with the number
// second, the call is true only when the item's x exceeds it, under either direction, and with the
// number first only when the number is below the item's x; equal values give false.
TEST_F(DataSortTest, LocationComparatorsSearchByValue) {
    const kxCore::CompXLoc comp(true);
    EXPECT_FALSE(comp(planeAt(1), 2.0));
    EXPECT_FALSE(comp(planeAt(2), 2.0));
    EXPECT_TRUE(comp(planeAt(3), 2.0));
    EXPECT_TRUE(comp(2.0, planeAt(3)));
    EXPECT_FALSE(comp(2.0, planeAt(2)));
    // A plane with no x, or a null item, compares false against any number, even -1e300.
    EXPECT_FALSE(comp(plane(1, 1), -1e300));
    EXPECT_FALSE(comp(ItemPtr(), 0.0));
    EXPECT_FALSE(kxCore::CompXLoc(false)(planeAt(1), 2.0));
    EXPECT_TRUE(kxCore::CompXLoc(false)(planeAt(3), 2.0));

    auto deep = plane(1, 1);
    deep->data()->setMD(500.0);
    // md 500 exceeds 100; z -5 does not exceed 0; 6.5 is below y 7.
    EXPECT_TRUE(kxCore::CompMD(true)(deep, 100.0));
    deep->data()->setZ(-5.0);
    EXPECT_FALSE(kxCore::CompZLoc(true)(deep, 0.0));
    deep->data()->setY(7.0);
    EXPECT_TRUE(kxCore::CompYLoc(true)(6.5, deep));
}

TEST_F(DataSortTest, ValuesThatAreNotNumbersSortWithTheMissingOnes) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Infinities are ordered as numbers at the two ends, while both NaNs join the item with no x
    // after them.
    for (double x : {nan, 5.0, inf, -inf, nan, 1.0}) {
        data.addData(planeAt(x));
    }
    data.addData(plane(1, 1));
    for (bool ascending : {true, false}) {
        sortDialog(SortByField::Sort_XLoc, ascending);
        std::vector<double> xs;
        for (std::size_t i = 0; i < 4; ++i) {
            xs.push_back(
                data.getSpecificData(static_cast<unsigned int>(i))->data()->getLocation().x());
        }
        EXPECT_EQ(xs, ascending ? (std::vector<double>{-inf, 1.0, 5.0, inf})
                                : (std::vector<double>{inf, 5.0, 1.0, -inf}));
        // From position 4 on come the two NaNs and the item without x, in both directions.
        for (unsigned int i = 4; i < data.size(); ++i) {
            const auto* record = data.getSpecificData(i)->data();
            EXPECT_TRUE(!record->hasX() || std::isnan(record->getLocation().x()));
        }
    }
}

namespace {

// Checks the rules std::sort needs of a comparator (irreflexive, asymmetric, transitive, and
// transitive equivalence) over every pair and triple, so the cost is cubic in the number of items.
template <typename Comp>
void expectStrictWeakOrder(const Comp& comp, const std::vector<ItemPtr>& items) {
    const auto equivalent = [&comp](const ItemPtr& a, const ItemPtr& b) {
        return !comp(a, b) && !comp(b, a);
    };
    for (const auto& a : items) {
        EXPECT_FALSE(comp(a, a));
        for (const auto& b : items) {
            if (comp(a, b)) {
                EXPECT_FALSE(comp(b, a));
            }
            for (const auto& c : items) {
                if (comp(a, b) && comp(b, c)) {
                    EXPECT_TRUE(comp(a, c));
                }
                // Without this, an item with an unordered value such as NaN could tie with two
                // items that are themselves ordered.
                if (equivalent(a, b) && equivalent(b, c)) {
                    EXPECT_TRUE(equivalent(a, c));
                }
            }
        }
    }
}

}  // namespace

TEST_F(DataSortTest, EveryComparatorIsAStrictWeakOrder) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Only two names are registered, so station 7 below has an index with no name.
    DataStruct record;
    data.initStationId("b", record);
    data.initStationId("a", record);
    // The null item is given to the comparators but never added to the dataset, hence the size
    // minus one below.
    std::vector<ItemPtr> items{ItemPtr(),
                               plane(10, 20),
                               plane(350, 0),
                               line(10, 20),
                               special(5, 5),
                               fault(10, 20, 100, 19, 90, 4),
                               fault(10, 20, -1, -1, -1, 0)};
    // Each special value fills x, y, z, md and magnitude at once.
    for (double value : {nan, inf, -inf, 0.0}) {
        auto item = plane(1, 1);
        item->data()->setLocation(value, value, value);
        item->data()->setMD(value);
        item->data()->magnitude() = static_cast<float>(value);
        items.push_back(item);
    }
    for (int station : {0, 1, 7}) {
        auto item = plane(2, 2);
        item->data()->setStation(station);
        // Station 7 also gets the empty comment.
        item->setComment(station == 7 ? "" : "note " + std::to_string(station));
        items.push_back(item);
    }
    for (const auto& item : items) {
        if (item) {
            data.addData(item);
        }
    }
    for (bool ascending : {true, false}) {
        SCOPED_TRACE(ascending);
        expectStrictWeakOrder(kxCore::CompId(ascending), items);
        expectStrictWeakOrder(kxCore::CompType(ascending), items);
        expectStrictWeakOrder(kxCore::CompMagnitude(ascending), items);
        expectStrictWeakOrder(kxCore::CompStrike(ascending), items);
        expectStrictWeakOrder(kxCore::CompDip(ascending), items);
        expectStrictWeakOrder(kxCore::CompDipDir(ascending), items);
        expectStrictWeakOrder(kxCore::CompRake(ascending), items);
        expectStrictWeakOrder(kxCore::CompTrend(ascending), items);
        expectStrictWeakOrder(kxCore::CompPlunge(ascending), items);
        expectStrictWeakOrder(kxCore::CompSlip(ascending), items);
        expectStrictWeakOrder(kxCore::CompXLoc(ascending), items);
        expectStrictWeakOrder(kxCore::CompYLoc(ascending), items);
        expectStrictWeakOrder(kxCore::CompZLoc(ascending), items);
        expectStrictWeakOrder(kxCore::CompMD(ascending), items);
        expectStrictWeakOrder(kxCore::CompStation(data.getStations(), ascending), items);
        expectStrictWeakOrder(kxCore::CompComment(ascending), items);
    }
    // And every key sorts such a dataset.
    for (unsigned int key = 5; key <= 20; ++key) {
        click(key);
        EXPECT_EQ(data.size(), items.size() - 1);
    }
}

namespace {

// The ordering of a key, for sorting a list the plain way.
std::function<bool(const ItemPtr&, const ItemPtr&)> comparatorOf(
    unsigned int key, bool ascending, const kxCore::StationList& stations) {
    // Each key maps to the comparator the sort is expected to match; any other key, the id key
    // among them, falls to CompId.
    switch (key) {
        case SortByField::Sort_Comment:
            return kxCore::CompComment(ascending);
        case SortByField::Sort_Type:
            return kxCore::CompType(ascending);
        case SortByField::Sort_Dip:
            return kxCore::CompDip(ascending);
        case SortByField::Sort_DipDir:
            return kxCore::CompDipDir(ascending);
        case SortByField::Sort_Plunge:
            return kxCore::CompPlunge(ascending);
        case SortByField::Sort_Rake:
            return kxCore::CompRake(ascending);
        case SortByField::Sort_Slip:
            return kxCore::CompSlip(ascending);
        case SortByField::Sort_Station:
            return kxCore::CompStation(stations, ascending);
        case SortByField::Sort_Strike:
            return kxCore::CompStrike(ascending);
        case SortByField::Sort_Trend:
            return kxCore::CompTrend(ascending);
        case SortByField::Sort_XLoc:
            return kxCore::CompXLoc(ascending);
        case SortByField::Sort_YLoc:
            return kxCore::CompYLoc(ascending);
        case SortByField::Sort_ZLoc:
            return kxCore::CompZLoc(ascending);
        case SortByField::Sort_MD:
            return kxCore::CompMD(ascending);
        case SortByField::Sort_Magnitude:
            return kxCore::CompMagnitude(ascending);
        default:
            return kxCore::CompId(ascending);
    }
}

}  // namespace

// Every sort gives the order that a stable sort with the key's comparator
// gives: ties in their present order, lacking fields last in both
// directions, names and comments in byte order however long their common
// start, stations without a name as the empty name, reals that are not
// numbers lacking, and -0 equal to 0.
TEST_F(DataSortTest, EverySortIsAStableSortByItsComparator) {
    // A fixed seed gives the same dataset on every run.
    std::mt19937 random(5);
    const auto pick = [&random](int n) { return static_cast<int>(random() % n); };
    // Zero and negative zero, a NaN, an infinity and a huge negative check that -0 ties with 0 and
    // that NaN counts as lacking.
    const double reals[] = {0.0,
                            -0.0,
                            1.5,
                            -2.0,
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(),
                            -1e300};
    // Comments include the empty one, prefixes of each other, two long strings differing only at
    // their end, and bytes outside ASCII.
    const char* const comments[] = {"",
                                    "b",
                                    "a",
                                    "ab",
                                    "a long comment, same start 1",
                                    "a long comment, same start 2",
                                    "a long comm",
                                    "\xc3\xa9t\xc3\xa9"};
    DataStruct record;
    // Names differing only in case, and long names sharing a start, check byte order.
    for (const char* name :
         {"Zulu", "alpha", "Alpha", "station with a long name 2", "station with a long name 1"})
        data.initStationId(name, record);
    for (int i = 0; i < 400; ++i) {
        ItemPtr item;
        switch (pick(4)) {
            case 0:
                item = plane(pick(4) * 90, pick(3) * 30);
                break;
            case 1:
                item = line(pick(4) * 90, pick(3) * 30);
                break;
            case 2:
                // Faults randomly lack a trend or a rake (-1), so the lacking-last rule is
                // exercised for those keys.
                item = fault(pick(4) * 90, 60, pick(2) ? 90 : -1, 10, pick(3) ? 20 * pick(3) : -1,
                             static_cast<unsigned char>(pick(2) ? 16 : 4));
                break;
            default:
                item = special(pick(4) * 90, 10, GDTypes::GDType(13 + pick(3)));
                break;
        }
        // Values 0 to 4 name a station, 5 gives index 17, 6 and 7 give -1.
        const int station = pick(8);
        // 5 names, an index without one, and none.
        item->data()->setStation(station < 5 ? station : station == 5 ? 17 : -1);
        item->data()->setLocation(reals[pick(7)], reals[pick(7)], reals[pick(7)]);
        item->data()->setMD(reals[pick(7)]);
        item->data()->magnitude() = static_cast<float>(pick(3));
        item->setComment(comments[pick(8)]);
        data.addData(item);
    }
    // The null entry goes straight into the list, past addData, so every sort must carry it to
    // wherever the comparator places it.
    data.getDataList().insert(data.getDataList().begin() + 7, ItemPtr());

    // Each key and direction starts from this copy, so one sort's result never feeds the next.
    const Data::DataList original = data.getDataList();
    for (unsigned int key :
         {5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 13u, 14u, 15u, 16u, 17u, 18u, 19u, 20u}) {
        for (bool ascending : {true, false}) {
            SCOPED_TRACE("key " + std::to_string(key) + (ascending ? " ascending" : " descending"));
            data.getDataList() = original;
            sortDialog(key, ascending);
            Data::DataList expected = original;
            // The expected order is a stable sort of the same copy, compared pointer by pointer,
            // so ties must also keep their original relative order.
            std::stable_sort(expected.begin(), expected.end(),
                             comparatorOf(key, ascending, data.getStations()));
            ASSERT_EQ(data.getDataList().size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i)
                ASSERT_EQ(data.getDataList()[i], expected[i]) << "position " << i;
        }
    }
    // Restores the list and removes the null entry inserted above before the fixture ends.
    data.getDataList() = original;
    data.getDataList().erase(data.getDataList().begin() + 7);
}
