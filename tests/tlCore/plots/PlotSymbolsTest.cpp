/*
 * Tests PlotSymbols: the default style of each plot kind, setters that change one component, copy
 * and reset, and the static tables that turn symbol and size names into values and back.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "tlCore/plots/PlotSymbols.h"

using kxCore::PlotSymbols;
using ornGraphics::Graphics_Size;
using ornGraphics::Graphics_Symbol;
using ornGraphics::GraphicsStyle;
using ornGraphics::RGBColor;

TEST(PlotSymbols, DefaultStyleOfEachKind) {
    const PlotSymbols symbols;
    struct Row {
        const char* kind;
        // A reference into `symbols`, valid only while `symbols` lives.
        const GraphicsStyle& style;
        RGBColor colour;
        int symbol;
    };
    const Row rows[] = {
        {"fault", symbols.faultStyle(), RGBColor(0, 0, 255), 2},
        {"highlight", symbols.highlightStyle(), RGBColor(0, 0, 255), 7},
        {"line", symbols.lineStyle(), RGBColor(255, 0, 255), 3},
        {"lineation", symbols.lineationStyle(), RGBColor(255, 0, 0), 0},
        {"plane", symbols.planeStyle(), RGBColor(0, 255, 0), 6},
        {"special", symbols.specialStyle(), RGBColor(255, 0, 0), 1},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.style.getColor(), row.colour) << row.kind;
        // Every kind shares the same line style and size. Only the colour and symbol differ.
        EXPECT_EQ(row.style.getStyle(), 6) << row.kind;
        EXPECT_EQ(row.style.getSize(), 3) << row.kind;
        EXPECT_EQ(row.style.getSymbol(), row.symbol) << row.kind;
    }
}

TEST(PlotSymbols, ComponentAccessorsChangeOneComponent) {
    PlotSymbols symbols;
    symbols.setLineationSymbol(ornGraphics::Symbol_Great_Circle);
    symbols.setHighlightSize(ornGraphics::Size_8);
    symbols.setPlaneColor(RGBColor(1, 2, 3));
    symbols.setSpecialStyle(ornGraphics::Style_Dashed);
    EXPECT_EQ(symbols.getLineationSymbol(), ornGraphics::Symbol_Great_Circle);
    EXPECT_EQ(symbols.getLineationColor(), RGBColor(255, 0, 0));
    EXPECT_EQ(symbols.getHighlightSize(), ornGraphics::Size_8);
    EXPECT_EQ(symbols.getPlaneColor(), RGBColor(1, 2, 3));
    EXPECT_EQ(symbols.getSpecialStyle(), ornGraphics::Style_Dashed);
    // The fault symbol was not set, so it keeps its default.
    EXPECT_EQ(symbols.getFaultSymbol(), ornGraphics::Symbol_Open_Square);

    const PlotSymbols copy(symbols);
    EXPECT_EQ(copy, symbols);
    EXPECT_NE(copy, PlotSymbols());
    symbols.reset();
    // reset returns every kind to the default set.
    EXPECT_EQ(symbols, PlotSymbols());
}

TEST(PlotSymbols, NameTablesBothWays) {
    struct SymbolRow {
        const char* name;
        int symbol;
    };
    // Each name must convert to its number and back to the same name.
    const SymbolRow symbolRows[] = {{"Open Cir", 0},  {"Filled Cir", 1}, {"Open Sq", 2},
                                    {"Filled Sq", 3}, {"Open Tri", 4},   {"Filled Tri", 5},
                                    {"Cross", 6},     {"X", 7},          {"Great Cir", 8},
                                    {"Hor Line", 9},  {"Vert Line", 10}};
    for (const SymbolRow& row : symbolRows) {
        Graphics_Symbol symbol = ornGraphics::Symbol_None;
        EXPECT_TRUE(PlotSymbols::symbolFromString(row.name, symbol)) << row.name;
        EXPECT_EQ(symbol, row.symbol) << row.name;
        std::string name;
        EXPECT_TRUE(PlotSymbols::stringFromSymbol(static_cast<Graphics_Symbol>(row.symbol), name));
        EXPECT_EQ(name, row.name);
    }
    // Sizes 1 to 8 are named by their decimal digits.
    for (int size = 1; size <= 8; ++size) {
        Graphics_Size value = ornGraphics::Size_None;
        EXPECT_TRUE(PlotSymbols::sizeFromString(std::to_string(size), value)) << size;
        EXPECT_EQ(value, size);
        std::string name;
        EXPECT_TRUE(PlotSymbols::stringFromSize(static_cast<Graphics_Size>(size), name));
        EXPECT_EQ(name, std::to_string(size));
    }
}

TEST(PlotSymbols, NameMissesGiveTheFirstEntry) {
    Graphics_Size size = ornGraphics::Size_None;
    // A miss returns false but still writes the first entry, Size_1.
    EXPECT_FALSE(PlotSymbols::sizeFromString("9", size));
    EXPECT_EQ(size, ornGraphics::Size_1);
    std::string name;
    EXPECT_FALSE(PlotSymbols::stringFromSize(ornGraphics::Size_9, name));
    EXPECT_EQ(name, "1");
    // Cleared so the next check shows that the name is written again, not left over from before.
    name.clear();
    EXPECT_FALSE(PlotSymbols::stringFromSize(ornGraphics::Size_None, name));
    EXPECT_EQ(name, "1");

    Graphics_Symbol symbol = ornGraphics::Symbol_None;
    // Name lookup is case-sensitive: "great cir" does not match "Great Cir".
    EXPECT_FALSE(PlotSymbols::symbolFromString("great cir", symbol));
    EXPECT_EQ(symbol, ornGraphics::Symbol_Open_Circle);
    EXPECT_FALSE(PlotSymbols::stringFromSymbol(ornGraphics::Symbol_None, name));
    EXPECT_EQ(name, "Open Cir");
}

TEST(PlotSymbols, NameListsAppendInNameOrder) {
    std::list<std::string> symbols;
    PlotSymbols::symbolStrings(symbols);
    // The names come in alphabetical order, not in symbol order.
    EXPECT_EQ(symbols, (std::list<std::string>{"Cross", "Filled Cir", "Filled Sq", "Filled Tri",
                                               "Great Cir", "Hor Line", "Open Cir", "Open Sq",
                                               "Open Tri", "Vert Line", "X"}));
    // A second call appends instead of replacing: 11 + 11 = 22.
    PlotSymbols::symbolStrings(symbols);
    EXPECT_EQ(symbols.size(), 22u);

    std::list<std::string> sizes = {"kept"};
    PlotSymbols::sizeStrings(sizes);
    // Existing entries stay in front of the appended size names.
    EXPECT_EQ(sizes, (std::list<std::string>{"kept", "1", "2", "3", "4", "5", "6", "7", "8"}));
}
