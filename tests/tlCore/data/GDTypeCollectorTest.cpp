/*
 * Pins down two small kind records. GDTypeCollector keeps a set of GDType codes for faults, lines
 * and planes, with separate lineation and special flags beside it. DatasetContains packs the same
 * five kinds into one bit word. The collector tests walk the setters, all(), clear() and equality;
 * the DatasetContains tests check each kind's bit through member-pointer tables, then copy,
 * assignment and reset.
 */
#include <gtest/gtest.h>

#include <set>

#include "tlCore/data/DatasetContains.h"
#include "tlCore/data/GDTypeCollector.h"

using kxCore::DatasetContains;
using kxCore::GDTypeCollector;
using kxCore::GDTypes;

TEST(GDTypeCollector, StartsEmpty) {
    const GDTypeCollector kinds;
    EXPECT_FALSE(kinds.faults());
    EXPECT_FALSE(kinds.lines());
    EXPECT_FALSE(kinds.planes());
    EXPECT_FALSE(kinds.lineations());
    EXPECT_FALSE(kinds.special());
    EXPECT_TRUE(kinds.types().empty());
}

// Each setter adds or removes only its own code in the set; removing a code that is not there
// changes nothing.
TEST(GDTypeCollector, KindSettersTouchOnlyTheirCode) {
    GDTypeCollector kinds;
    kinds.faults(true);
    EXPECT_EQ(kinds.types(), std::set<GDTypes::GDType>{GDTypes::GDType_Fault});
    kinds.lines(true);
    kinds.planes(true);
    EXPECT_TRUE(kinds.faults() && kinds.lines() && kinds.planes());
    EXPECT_FALSE(kinds.lineations() || kinds.special());
    kinds.lines(false);
    kinds.lines(false);  // erasing twice is harmless
    EXPECT_EQ(kinds.types(),
              (std::set<GDTypes::GDType>{GDTypes::GDType_Plane, GDTypes::GDType_Fault}));
    kinds.add(GDTypes::GDType_Fish);
    EXPECT_TRUE(kinds.has(GDTypes::GDType_Fish));
    kinds.remove(GDTypes::GDType_Fish);
    EXPECT_FALSE(kinds.has(GDTypes::GDType_Fish));
}

TEST(GDTypeCollector, AllEqualsEachKindSetByHand) {
    GDTypeCollector everything;
    everything.all();
    GDTypeCollector byHand;
    byHand.faults(true);
    byHand.lines(true);
    byHand.planes(true);
    byHand.lineations(true);
    byHand.special(true);
    EXPECT_TRUE(everything == byHand);
    // Five kinds are set, but the set holds three codes: lineations and special are flags beside
    // the set. Equality still weighs them, as the next test shows.
    EXPECT_EQ(everything.types().size(), 3u);

    everything.clear();
    EXPECT_TRUE(everything == GDTypeCollector());
}

TEST(GDTypeCollector, EqualityWeighsFlagsAndSet) {
    GDTypeCollector a;
    a.planes(true);
    GDTypeCollector b = a;
    EXPECT_TRUE(a == b);
    b.lineations(true);
    EXPECT_TRUE(a != b);
    b = a;
    b.special(true);
    EXPECT_FALSE(a == b);
    b = a;
    b.add(GDTypes::GDType_Spec);
    EXPECT_FALSE(a == b);
}

TEST(DatasetContains, BitsOfEachKind) {
    struct Row {
        void (DatasetContains::*setter)();
        bool (DatasetContains::*getter)() const;
        unsigned int bit;
    };
    // Each row pairs a kind's setter and getter with the single bit it must set; a fresh object
    // per row proves the setter touches no other bit.
    const Row rows[] = {
        {&DatasetContains::setHasFaults, &DatasetContains::getHasFaults, 0x1},
        {&DatasetContains::setHasLines, &DatasetContains::getHasLines, 0x10},
        {&DatasetContains::setHasPlanes, &DatasetContains::getHasPlanes, 0x100},
        {&DatasetContains::setHasLineations, &DatasetContains::getHasLineations, 0x1000},
        {&DatasetContains::setHasSpecial, &DatasetContains::getHasSpecial, 0x10000},
    };
    for (const Row& row : rows) {
        DatasetContains kinds;
        EXPECT_FALSE(kinds.hasData());
        (kinds.*row.setter)();
        EXPECT_EQ(kinds.get(), row.bit);
        EXPECT_TRUE((kinds.*row.getter)());
        EXPECT_TRUE(kinds.hasData());
        for (const Row& other : rows) {
            if (other.bit != row.bit) {
                EXPECT_FALSE((kinds.*other.getter)());
            }
        }
    }
}

TEST(DatasetContains, CopyAndReset) {
    DatasetContains kinds;
    kinds.setHasFaults();
    kinds.setHasSpecial();
    DatasetContains copy(kinds);
    // 0x10001 is the faults bit 0x1 together with the special bit 0x10000; the copy keeps both
    // after the original is reset.
    EXPECT_EQ(copy.get(), 0x10001u);
    DatasetContains assigned;
    assigned = kinds;
    EXPECT_TRUE(assigned == kinds);
    kinds.reset();
    EXPECT_FALSE(kinds.hasData());
    EXPECT_EQ(kinds.get(), 0u);
    EXPECT_TRUE(copy.getHasSpecial());
}
