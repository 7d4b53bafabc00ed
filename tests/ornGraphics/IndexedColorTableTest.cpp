#include <gtest/gtest.h>

#include "ornGraphics/IndexedColorTable.h"
#include "tests/support/graphics/TempFile.h"

using ornGraphics::HSVColor;
using ornGraphics::IndexedColorTable;
using ornGraphics::RGBColor;

namespace {

IndexedColorTable dxfTable() {
    IndexedColorTable table;
    table.fillDxfPalette();
    return table;
}

unsigned lookup(const IndexedColorTable& table, const RGBColor& colour) {
    unsigned index = 9999;
    EXPECT_TRUE(table.closestColor(colour, index)) << colour;
    return index;
}

// The RGB colour of every palette entry, by index.
std::vector<RGBColor> paletteColours(const IndexedColorTable& table) {
    std::vector<RGBColor> colours(250);
    for (const auto& [hue, list] : table.hues()) {
        for (const auto& entry : list) {
            colours.at(entry.index)
                .HSVToRGB(
                    entry.colour.H() == 0.0f && entry.colour.S() == 0.0f ? -1.0f : entry.colour.H(),
                    entry.colour.S(), entry.colour.V());
        }
    }
    return colours;
}

}  // namespace

TEST(IndexedColorTableTest, DxfPaletteLayout) {
    const IndexedColorTable table = dxfTable();
    EXPECT_EQ(table.size(), 24u);
    EXPECT_EQ(table.hues().at(0.0f).size(),
              1u + 3u + 10u);  // red, black three times, the generated ten
    EXPECT_EQ(table.hues().at(60.0f).front().index, 2u);
    EXPECT_EQ(table.hues().at(300.0f).front().index, 6u);
    EXPECT_EQ(table, dxfTable());
    IndexedColorTable copy;
    copy = table;
    EXPECT_EQ(copy, table);
}

TEST(IndexedColorTableTest, EveryPaletteColourFindsItself) {
    const IndexedColorTable table = dxfTable();
    const auto colours = paletteColours(table);
    for (unsigned i = 1; i <= 6; ++i) {
        EXPECT_EQ(lookup(table, colours[i]), i);
    }
    for (unsigned i = 7; i <= 249; ++i) {
        const unsigned found = lookup(table, colours[i]);
        EXPECT_EQ(colours.at(found), colours[i]) << "index " << i << " found " << found;
    }
    // Exact colours that are duplicates take the first index.
    EXPECT_EQ(lookup(table, RGBColor(255, 0, 0)), 1u);
    EXPECT_EQ(lookup(table, RGBColor(0, 255, 255)), 4u);
}

TEST(IndexedColorTableTest, ColoursOffThePalette) {
    const IndexedColorTable table = dxfTable();
    struct Case {
        RGBColor colour;
        unsigned index;
    };
    const Case cases[] = {
        {{0, 0, 0}, 7},          // black: the first of its three entries
        {{255, 255, 255}, 11},   // white: the palest entry of the first hue
        {{200, 200, 200}, 13},   // light grey: pale, value 166
        {{128, 128, 128}, 15},   // grey: pale, value 128
        {{40, 40, 40}, 19},      // dark grey: pale, value 38
        {{255, 0, 43}, 240},     // hue 350: the list of 345, not nothing
        {{255, 0, 20}, 1},       // hue 355: nearer to 0 round the circle
        {{255, 10, 0}, 1},       // hue 2: the list of 0, full value
        {{0, 128, 0}, 94},       // dark green
        {{100, 150, 255}, 161},  // hue 220.6: the list of 225, half saturated
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lookup(table, c.colour), c.index) << c.colour;
    }
}

TEST(IndexedColorTableTest, EmptyTableFindsNothing) {
    const IndexedColorTable table;
    unsigned index = 42;
    EXPECT_FALSE(table.closestColor(RGBColor(1, 2, 3), index));
    EXPECT_EQ(index, 42u);
    EXPECT_EQ(table.size(), 0u);
}

TEST(IndexedColorTableTest, ValueOutweighsSaturation) {
    IndexedColorTable table;
    table.addColor(HSVColor(120, 1.0f, 100), 1);
    table.addColor(HSVColor(120, 0.0f, 100), 2);
    table.addColor(HSVColor(120, 0.6f, 103), 3);
    unsigned index = 0;
    ASSERT_TRUE(table.closestColor(RGBColor(0, 102, 0), index));  // saturation 1, value 102
    EXPECT_EQ(index, 3u);
}

TEST(IndexedColorTableTest, ExportTable) {
    testSupport::TempFile file(".txt");
    dxfTable().exportTable(file.name());
    const std::string text = file.read();
    EXPECT_EQ(
        text.rfind(
            "DXF Color table size = 24\nHSV : 0 , 1 , 255 Index : 1\nHSV : 0 , 0 , 0 Index : 7\n",
            0),
        0u);
    EXPECT_NE(text.find("HSV : 345 , 0.5 , 38 Index : 249\n"), std::string::npos);
    dxfTable().exportTable("/nonexistent-folder/table.txt");  // nothing, no failure
}
