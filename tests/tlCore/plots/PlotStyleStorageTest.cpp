/*
 * Tests PlotStyleStorage, which gives each distinct GraphicsStyle a PlotStyleKey. Keys are
 * numbered from 1, a style already registered gets its key back, and the table refuses new styles
 * once Max_Key is reached. modify changes one component or a whole style. With the flag true the
 * result goes under another key and the source stays as it was. With the flag false the key is
 * rebound in place. Copies carry the numbering counter with them.
 */
#include <gtest/gtest.h>

#include "tlCore/plots/PlotStyleStorage.h"

using kxCore::PlotStyleKey;
using kxCore::PlotStyleStorage;
using ornGraphics::GraphicsStyle;
using ornGraphics::RGBColor;

namespace {

GraphicsStyle style(std::uint8_t red,
                    ornGraphics::Graphics_Symbol symbol = ornGraphics::Symbol_Cross) {
    return GraphicsStyle(RGBColor(red, 0, 0), ornGraphics::Style_Solid, ornGraphics::Size_3,
                         symbol);
}

// A distinct style for every number below 2^24.
GraphicsStyle numbered(unsigned n) {
    // The low three bytes of n become red, green and blue, so 258 gives (2, 1, 0).
    return GraphicsStyle(RGBColor(static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                                  static_cast<std::uint8_t>(n >> 16)),
                         ornGraphics::Style_Solid, ornGraphics::Size_3, ornGraphics::Symbol_Cross);
}

}  // namespace

TEST(PlotStyleStorage, HandsOutKeysFromOneAndReusesThem) {
    PlotStyleStorage table;
    EXPECT_EQ(table.generate(style(1)), PlotStyleKey(1));
    EXPECT_EQ(table.generate(style(2)), PlotStyleKey(2));
    EXPECT_EQ(table.generate(style(1)), PlotStyleKey(1));
    // counter() is the last key handed out. Reusing style 1 did not advance it.
    EXPECT_EQ(table.counter(), PlotStyleKey(2));
    EXPECT_EQ(table.generate(style(3)), PlotStyleKey(3));
    EXPECT_EQ(table.size(), 3u);

    PlotStyleKey key;
    EXPECT_TRUE(table.get(style(2), key));
    EXPECT_EQ(key, PlotStyleKey(2));
    GraphicsStyle found;
    EXPECT_FALSE(table.get(PlotStyleKey(9), found));
    // A failed get still writes Bad_Graphics_Style into its output.
    EXPECT_EQ(found, GraphicsStyle::Bad_Graphics_Style);
}

TEST(PlotStyleStorage, FullTableRefusesNewStyles) {
    PlotStyleStorage table;
    // Fills every key from 1 to Max_Key with a different colour.
    for (unsigned n = 1; n <= PlotStyleStorage::Max_Key; ++n)
        ASSERT_EQ(table.generate(numbered(n)).value(), n);
    // The table is full, so a new style gets the bad key.
    EXPECT_TRUE(table.generate(numbered(0)).bad());
    // A style already registered is still found when the table is full.
    EXPECT_EQ(table.generate(numbered(7)), PlotStyleKey(7));
    // Modifying to a new key when the table is full gives back the source key 7.
    EXPECT_TRUE(table.modify(PlotStyleKey(7), ornGraphics::Symbol_X, true) == PlotStyleKey(7));
    // The bad key with a style that is not registered gives the bad key.
    EXPECT_TRUE(table.modify(PlotStyleKey(), numbered(0), true).bad());
}

TEST(PlotStyleStorage, CopyContinuesNumbering) {
    PlotStyleStorage table;
    for (std::uint8_t n = 1; n <= 5; ++n) table.generate(style(n));
    PlotStyleStorage copy(table);
    // The copy carries the counter of 5, so its next key is 6. The original does not gain the
    // style.
    EXPECT_EQ(copy.generate(style(6)), PlotStyleKey(6));
    EXPECT_FALSE(table.has(style(6)));
    PlotStyleStorage assigned;
    assigned = table;
    // Assignment also takes the source's counter, so the assigned table's next key is 6 too.
    EXPECT_EQ(assigned.generate(style(9)), PlotStyleKey(6));
}

TEST(PlotStyleStorage, ComponentTests) {
    PlotStyleStorage table;
    const PlotStyleKey key = table.generate(style(1));
    EXPECT_TRUE(table.has(style(1)));
    EXPECT_TRUE(table.has(key, ornGraphics::Symbol_Cross));
    EXPECT_FALSE(table.has(key, ornGraphics::Symbol_X));
    EXPECT_TRUE(table.has(key, ornGraphics::Size_3));
    EXPECT_TRUE(table.has(key, ornGraphics::Style_Solid));
    EXPECT_TRUE(table.has(key, RGBColor(1, 0, 0)));
    EXPECT_FALSE(table.has(key, RGBColor(2, 0, 0)));
    EXPECT_FALSE(table.has(PlotStyleKey(5), ornGraphics::Symbol_Cross));
    // An unknown key fails for every component, even Symbol_None.
    EXPECT_FALSE(table.has(PlotStyleKey(5), ornGraphics::Symbol_None));
}

TEST(PlotStyleStorage, ModifyAComponentToANewKey) {
    PlotStyleStorage table;
    const PlotStyleKey cross = table.generate(style(1));
    // With the flag true, the changed style gets key 2 and the source key keeps its cross.
    const PlotStyleKey changed = table.modify(cross, ornGraphics::Symbol_X, true);
    EXPECT_EQ(changed, PlotStyleKey(2));
    EXPECT_TRUE(table.has(changed, ornGraphics::Symbol_X));
    EXPECT_TRUE(table.has(cross, ornGraphics::Symbol_Cross));

    const PlotStyleKey bigger = table.modify(cross, ornGraphics::Size_8, true);
    EXPECT_TRUE(table.has(bigger, ornGraphics::Size_8));
    const PlotStyleKey green = table.modify(cross, RGBColor(0, 255, 0), true);
    EXPECT_TRUE(table.has(green, RGBColor(0, 255, 0)));
    const PlotStyleKey dashed = table.modify(cross, ornGraphics::Style_Dashed, true);
    EXPECT_TRUE(table.has(dashed, ornGraphics::Style_Dashed));
    // The source plus four new keys, one from each modification, makes 5.
    EXPECT_EQ(table.size(), 5u);
}

TEST(PlotStyleStorage, ModifyToARegisteredStyleReusesItsKey) {
    PlotStyleStorage table;
    const PlotStyleKey cross = table.generate(style(1));
    const PlotStyleKey x = table.generate(style(1, ornGraphics::Symbol_X));
    // The changed style is already registered as x, so its key is reused. No key is added and the
    // counter stays at x.
    EXPECT_EQ(table.modify(cross, ornGraphics::Symbol_X, true), x);
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.counter(), x);
    // With the flag false and a whole style that is already registered, even the bad key gives
    // back that style's key.
    EXPECT_EQ(table.modify(PlotStyleKey(), style(1, ornGraphics::Symbol_X), false), x);
}

TEST(PlotStyleStorage, ModifyOfAnUnknownKeyReturnsIt) {
    PlotStyleStorage table;
    // An unknown key is returned as it is, and the table stays empty.
    EXPECT_EQ(table.modify(PlotStyleKey(4), ornGraphics::Symbol_X, true), PlotStyleKey(4));
    EXPECT_EQ(table.size(), 0u);
}

TEST(PlotStyleStorage, ModifyInPlaceRebindsTheKey) {
    PlotStyleStorage table;
    const PlotStyleKey key = table.generate(style(1));
    // With the flag false, the same key now holds the changed style, and the old style is no
    // longer registered.
    EXPECT_EQ(table.modify(key, ornGraphics::Symbol_X, false), key);
    EXPECT_TRUE(table.has(key, ornGraphics::Symbol_X));
    EXPECT_FALSE(table.has(style(1)));
    EXPECT_EQ(table.size(), 1u);
}

TEST(PlotStyleStorage, ModifyWithAWholeStyle) {
    PlotStyleStorage table;
    const PlotStyleKey one = table.generate(style(1));
    // An unknown key with a registered whole style gives that style's key.
    EXPECT_EQ(table.modify(PlotStyleKey(77), style(1), false), one);
    // Rebinding in place to a style that is not registered gives the bad key. With the flag true,
    // the same request gets the new key 2.
    EXPECT_TRUE(table.modify(one, style(2), false).bad());
    EXPECT_EQ(table.modify(one, style(2), true), PlotStyleKey(2));
}
