/*
 * Tests PlotStyleKey: its default is the bad key, it orders as an unsigned 16-bit number, and it
 * behaves as shown when a SymmetricFlyweight reverse lookup misses.
 */
#include <gtest/gtest.h>

#include "ornShared/SymmetricFlyweight.h"
#include "tlCore/plots/PlotStyleKey.h"

using kxCore::PlotStyleKey;

TEST(PlotStyleKey, DefaultIsTheBadKey) {
    EXPECT_TRUE(PlotStyleKey().bad());
    EXPECT_EQ(PlotStyleKey(), PlotStyleKey::badKey());
    EXPECT_FALSE(PlotStyleKey(3).bad());
}

TEST(PlotStyleKey, OrdersAsUnsigned16BitNumbers) {
    EXPECT_LT(PlotStyleKey(1), PlotStyleKey(0xFFFF));
    // 0x8000 does not sort below 0x7FFF, so the comparison is unsigned, not signed.
    EXPECT_FALSE(PlotStyleKey(0x8000) < PlotStyleKey(0x7FFF));
}

TEST(PlotStyleKey, MissedReverseLookupYieldsKeyZero) {
    ornShared::SymmetricFlyweight<PlotStyleKey, int> table(PlotStyleKey::badKey(), -1);
    table.registerValue(PlotStyleKey(7), 70);
    PlotStyleKey key(9);
    // The failed lookup overwrites 9 with the bad key passed to the table's constructor.
    EXPECT_FALSE(table.get(71, key));
    EXPECT_TRUE(key.bad());
    EXPECT_TRUE(table.get(70, key));
    EXPECT_EQ(key, PlotStyleKey(7));
}
