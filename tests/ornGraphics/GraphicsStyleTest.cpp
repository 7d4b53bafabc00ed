/*
 * Tests of GraphicsStyle and the GraphicsSymbolsTable singleton. For GraphicsStyle they cover the
 * default and bad styles, reset, stepping between sizes, ordering and the text the stream operator
 * writes. For the table they cover lookups from a symbol to its name and back, with what each
 * writes on failure, and the name lists that the two flags choose.
 */
#include <gtest/gtest.h>

#include <list>
#include <sstream>
#include <string>

#include "ornGraphics/GraphicsStyle.h"
#include "ornGraphics/GraphicsSymbolsTable.h"

using namespace ornGraphics;

// The default is black, style 0, size 12 and symbol 12, and reset() brings a changed style back to
// exactly that. The bad style is told apart by style 7.
TEST(GraphicsStyleTest, DefaultAndBad) {
    const GraphicsStyle style;
    EXPECT_EQ(style.getColor(), RGBColor(0, 0, 0));
    EXPECT_EQ(style.getStyle(), 0);
    EXPECT_EQ(style.getSize(), 12);
    EXPECT_EQ(style.getSymbol(), 12);
    EXPECT_FALSE(style.isBad());
    EXPECT_EQ(GraphicsStyle::bad().getStyle(), 7);
    EXPECT_TRUE(GraphicsStyle::Bad_Graphics_Style.isBad());
    GraphicsStyle changed(RGBColor(1, 2, 3), Style_Dashed, Size_4, Symbol_Cross);
    changed.reset();
    EXPECT_EQ(changed, style);
}

TEST(GraphicsStyleTest, SizeSteps) {
    GraphicsStyle s;
    // Size_10 is the largest step (10), Size_11 steps up to 12, and Size_0 has no smaller step.
    s.setSize(Size_10);
    EXPECT_EQ(s.getNextSizeLarger(), 10);
    s.setSize(Size_11);
    EXPECT_EQ(s.getNextSizeLarger(), 12);
    s.setSize(Size_0);
    EXPECT_EQ(s.getNextSizeSmaller(), 0);
    s.setSize(Size_5);
    EXPECT_EQ(s.getNextSizeSmaller(), 4);
}

TEST(GraphicsStyleTest, OrderAndStream) {
    const GraphicsStyle a(RGBColor(0, 0, 0), Style_Solid, Size_5, Symbol_Filled_Circle);
    const GraphicsStyle b(RGBColor(0, 0, 0), Style_Dashed, Size_3, Symbol_Filled_Circle);
    // The colours are equal, so the style decides (Solid before Dashed) before size is looked at.
    // A larger colour sorts after both.
    EXPECT_TRUE(a < b);
    EXPECT_FALSE(b < a);
    EXPECT_TRUE(b < GraphicsStyle(RGBColor(0, 0, 1), Style_Solid, Size_0, Symbol_Open_Circle));

    std::ostringstream out;
    out << GraphicsStyle(RGBColor(255, 0, 10), Style_Dashed, Size_3, Symbol_Cross);
    EXPECT_EQ(out.str(), "Color rgb <255 , 0 , 10>\tstyle <1>\tsize <3>\tsymbol <6>\n");
}

TEST(GraphicsSymbolsTableTest, Names) {
    const auto& table = GraphicsSymbolsTable::instance();
    std::string name = "junk";
    // Each failing lookup still writes its output: "Null" for a symbol with no name, and
    // Symbol_None for an unknown name. Names match with case, so "x" fails, and "Null" is not
    // taken as a name.
    EXPECT_TRUE(table.get(Symbol_X, name));
    EXPECT_EQ(name, "X");
    EXPECT_FALSE(table.get(Symbol_Open_Triangle, name));
    EXPECT_EQ(name, "Null");

    Graphics_Symbol symbol = Symbol_Cross;
    EXPECT_TRUE(table.get(std::string("X"), symbol));
    EXPECT_EQ(symbol, Symbol_X);
    EXPECT_FALSE(table.get(std::string("x"), symbol));
    EXPECT_EQ(symbol, Symbol_None);
    symbol = Symbol_Cross;
    EXPECT_FALSE(table.get(std::string("Null"), symbol));
    EXPECT_EQ(symbol, Symbol_None);
}

TEST(GraphicsSymbolsTableTest, NameLists) {
    const auto& table = GraphicsSymbolsTable::instance();
    const std::list<std::string> all = {"Open Cir", "Filled Cir", "Open Sq",  "Filled Sq", "Cross",
                                        "X",        "Great Cir",  "Hor Line", "Vert Line"};
    std::list<std::string> withoutGreat = all;
    withoutGreat.remove("Great Cir");
    std::list<std::string> names = {"stale"};
    // Each call replaces the list. The first flag adds "Great Cir"; with both flags only "Great
    // Cir" is given, and the second flag alone changes nothing.
    table.get(names, false, false);
    EXPECT_EQ(names, withoutGreat);
    table.get(names, false, true);
    EXPECT_EQ(names, withoutGreat);
    table.get(names, true, false);
    EXPECT_EQ(names, all);
    table.get(names, true, true);
    EXPECT_EQ(names, std::list<std::string>{"Great Cir"});
}
