#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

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

// Worked by hand from the palette's RGB values (squared distances): white is
// nearest to the pale entries of hues 60, 180 and 300 ((255, 255, 127) and its
// turns, 128^2 = 16384), of which hue 60 comes first; red's pale (255, 127,
// 127) is twice as far. Grey 128 is nearest to (166, 124, 83) of hue 30 (38^2
// + 4^2 + 45^2 = 3485), nearer than (128, 128, 64) of hue 60 (4096).
TEST(IndexedColorTableTest, ColoursOffThePalette) {
    const IndexedColorTable table = dxfTable();
    struct Case {
        RGBColor colour;
        unsigned index;
    };
    const Case cases[] = {
        {{0, 0, 0}, 7},         // black: the first of its three entries
        {{255, 255, 255}, 51},  // white: (255, 255, 127), not red's pale (255, 127, 127)
        {{128, 128, 128}, 33},  // grey: (166, 124, 83)
        {{40, 40, 40}, 59},     // dark grey: (38, 38, 19), 449; black is 4800 away
        {{255, 0, 20}, 1},      // nearly red
        {{255, 10, 0}, 1},      // nearly red on the other side
        {{0, 128, 0}, 94},      // dark green, exactly on the palette
        {{250, 250, 0}, 2},     // nearly yellow
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lookup(table, c.colour), c.index) << c.colour;
    }
}

// Whatever the colour, no palette entry is nearer in RGB than the one found.
TEST(IndexedColorTableTest, NoEntryIsNearerInRgb) {
    const IndexedColorTable table = dxfTable();
    const auto colours = paletteColours(table);
    const auto distance = [](const RGBColor& a, const RGBColor& b) {
        const int dr = a.r() - b.r();
        const int dg = a.g() - b.g();
        const int db = a.b() - b.b();
        return dr * dr + dg * dg + db * db;
    };
    for (int r = 0; r <= 255; r += 15) {
        for (int g = 0; g <= 255; g += 15) {
            for (int b = 0; b <= 255; b += 15) {
                const RGBColor colour(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                      static_cast<std::uint8_t>(b));
                const unsigned found = lookup(table, colour);
                ASSERT_GE(found, 1u);
                ASSERT_LE(found, 249u);
                int nearest = distance(colour, colours[1]);
                for (unsigned i = 2; i <= 249; ++i)
                    nearest = std::min(nearest, distance(colour, colours[i]));
                ASSERT_EQ(distance(colour, colours[found]), nearest) << colour << "found " << found;
            }
        }
    }
}

TEST(IndexedColorTableTest, EmptyTableFindsNothing) {
    const IndexedColorTable table;
    unsigned index = 42;
    EXPECT_FALSE(table.closestColor(RGBColor(1, 2, 3), index));
    EXPECT_EQ(index, 42u);
    EXPECT_EQ(table.size(), 0u);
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
