/*
 * Tests DataDisplayParams, which holds the ordered columns of a data table: each column is a field
 * number tied to a name, and group columns numbered from 101 name attribute groups.
 * PlotDisplayParams and HighlightDataParams defaults are checked at the end. Group tables are
 * installed through TestAccess::setDisplayGroups, and a column order comes from initDefaultOrder
 * or from names passed to setDisplayTokenOrder. The helpers seed their outputs with stale values,
 * so the tests show whether each call clears, fills or leaves its output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "ornShared/TokenList.h"
#include "tests/support/core/TestAccess.h"
#include "tlCore/data/DataDisplayParams.h"
#include "tlCore/data/HighlightDataParams.h"
#include "tlCore/data/PlotDisplayParams.h"

namespace {

using kxCore::DataDisplayParams;
using kxCore::TestAccess;
using Names = std::list<std::string>;
using Groups = std::vector<std::pair<std::string, unsigned int>>;

// The 13 names initDefaultOrder gives, in order; field 19 is the first (#) and field 5 the last
// (Comment), as DefaultOrder checks.
const Names defaultNames = {"#",    "Type", "Strike", "Dip", "Rake",    "Trend",  "Plunge",
                            "XLoc", "YLoc", "ZLoc",   "MD",  "Station", "Comment"};

Names displayTokens(const DataDisplayParams& params) {
    // Seeded with a stale entry, so an empty result shows getDisplayTokens clears its output
    // first.
    Names out = {"stale"};
    params.getDisplayTokens(out);
    return out;
}

std::vector<std::string> texts(const ornShared::TokenList& tokens) {
    std::vector<std::string> out;
    // Reads every token back, empty ones included, so the tests see the list's whole size.
    for (unsigned int i = 0; i < tokens.size(); ++i) out.push_back(tokens[i].get());
    return out;
}

// Group columns "A" and "B" (101, 102) between standard columns.
DataDisplayParams withGroups() {
    DataDisplayParams params;
    // Groups are numbered from 101 in the order given, so A is 101 and B 102, and the names then
    // place them in the order like standard columns.
    EXPECT_TRUE(TestAccess::setDisplayGroups(params, {{"A", 1}, {"B", 2}}));
    params.setDisplayTokenOrder({"#", "A", "Dip", "B"});
    return params;
}

}  // namespace

TEST(DataDisplayParams, ANewObjectHasNoTables) {
    const DataDisplayParams params;
    EXPECT_TRUE(params.getQueryOnClose());
    EXPECT_TRUE(params.getAutoDisplayUponOpen());
    EXPECT_FALSE(params.getMaintainColumnWidths());
    EXPECT_EQ(params.getGroupMap(), nullptr);
    EXPECT_EQ(params.columnCount(), 0u);
    EXPECT_EQ(params.orderIndex(13), -1);
    EXPECT_FALSE(params.hasValidOrder(13));
    EXPECT_TRUE(displayTokens(params).empty());
    ornShared::TokenList tokens(5);
    // With no columns every lookup fails and leaves its output untouched: field stays 77 and text
    // stays stale.
    EXPECT_FALSE(params.columnStrings(tokens, ">"));
    unsigned int field = 77;
    EXPECT_FALSE(params.columnType(0, field));
    EXPECT_EQ(field, 77u);
    std::string text = "stale";
    EXPECT_FALSE(params.columnString(0, text));
    EXPECT_FALSE(params.customString(101, text));
    EXPECT_EQ(text, "stale");
    EXPECT_EQ(params.displayOptions().getColumnChoice(2), 13);
    EXPECT_EQ(params.displayOptions().getDisplayOptionMask(), 0u);
}

TEST(DataDisplayParams, DefaultOrder) {
    DataDisplayParams params;
    params.initDefaultOrder();
    EXPECT_EQ(params.columnCount(), 13u);
    std::string text;
    EXPECT_TRUE(params.columnString(2, text));
    EXPECT_EQ(text, "Strike");
    // Field 5 sits in the last of the 13 columns and field 19 in the first.
    EXPECT_EQ(params.orderIndex(5), 12);
    EXPECT_EQ(params.orderIndex(19), 0);
    EXPECT_TRUE(params.hasValidOrder(19));
    EXPECT_FALSE(params.hasValidOrder(20));  // Magnitude is not a default column
    EXPECT_EQ(displayTokens(params), defaultNames);
    unsigned int field = 0;
    EXPECT_TRUE(params.columnType(1, field));
    EXPECT_EQ(field, 6u);
    // Column 13 is past the end, so the call fails but sets field to 0, unlike with no columns at
    // all, where field was left as given.
    EXPECT_FALSE(params.columnType(13, field));
    EXPECT_EQ(field, 0u);
}

TEST(DataDisplayParams, TokenOrderSkipsNamesWithoutAField) {
    DataDisplayParams params;
    params.initDefaultOrder();
    // Empty, unknown and Null names are dropped and a repeated name is not placed twice, so only
    // Trend (field 14) and Dip (field 7) remain.
    params.setDisplayTokenOrder({"Trend", "", "Bogus", "Null", "Dip", "Trend"});
    EXPECT_EQ(params.columnCount(), 2u);
    EXPECT_EQ(params.orderIndex(14), 0);
    EXPECT_EQ(params.orderIndex(7), 1);
    EXPECT_EQ(params.orderIndex(13), -1);
    EXPECT_EQ(displayTokens(params), (Names{"Trend", "Dip"}));
}

TEST(DataDisplayParams, ColumnTypeByName) {
    const DataDisplayParams params;
    unsigned int field = 55;
    // An empty name fails without touching field; Null fails but sets field to 0. Names resolve
    // with no order set, and A is no field without groups.
    EXPECT_FALSE(params.columnType("", field));
    EXPECT_EQ(field, 55u);
    EXPECT_FALSE(params.columnType("Null", field));
    EXPECT_EQ(field, 0u);
    EXPECT_TRUE(params.columnType("Dip", field));
    EXPECT_EQ(field, 7u);
    EXPECT_TRUE(params.columnType("Magnitude", field));
    EXPECT_EQ(field, 20u);
    EXPECT_FALSE(params.columnType("A", field));
}

TEST(DataDisplayParams, GroupsGetNumbersFrom101AndBadMasksNone) {
    DataDisplayParams params;
    EXPECT_TRUE(TestAccess::setDisplayGroups(
        params, {{"A", 1}, {"Bad", kxCore::Bad_Attr_Mask}, {"B", 6}, {"A", 8}}));
    ASSERT_NE(params.getGroupMap(), nullptr);
    EXPECT_EQ(params.getGroupMap()->size(), 2u);
    EXPECT_EQ(params.getGroupMap()->propertyFromKey(101), "A");
    EXPECT_EQ(params.getGroupMap()->propertyFromKey(102), "B");
    unsigned int field = 0;
    EXPECT_TRUE(params.columnType("B", field));
    EXPECT_EQ(field, 102u);
    EXPECT_FALSE(params.columnType("Bad", field));
    std::string text;
    EXPECT_TRUE(params.customString(101, text));
    EXPECT_EQ(text, "A");
    // customString answers only for group numbers; 7 is a standard field.
    EXPECT_FALSE(params.customString(7, text));
}

TEST(DataDisplayParams, AtMost99GroupsGetANumber) {
    Groups groups;
    // 100 groups are offered but numbers run only from 101 to 199, so G98 takes 199 and G99 is
    // left out.
    for (int n = 0; n < 100; ++n) groups.emplace_back("G" + std::to_string(n), 1u);
    DataDisplayParams params;
    EXPECT_TRUE(TestAccess::setDisplayGroups(params, groups));
    EXPECT_EQ(params.getGroupMap()->size(), 99u);
    EXPECT_EQ(params.getGroupMap()->propertyFromKey(199), "G98");
    EXPECT_FALSE(params.getGroupMap()->has(std::string("G99")));
}

TEST(DataDisplayParams, NoGroupsMeansNoGroupTables) {
    DataDisplayParams params = withGroups();
    // An empty group list returns false and removes the tables, yet the order keeps fields 101 and
    // 102, which now read as Error!.
    EXPECT_FALSE(TestAccess::setDisplayGroups(params, {}));
    EXPECT_EQ(params.getGroupMap(), nullptr);
    // The order still holds the group columns, which now have no name.
    EXPECT_EQ(displayTokens(params), (Names{"#", "Error!", "Dip", "Error!"}));
}

TEST(DataDisplayParams, GroupColumnsByName) {
    const DataDisplayParams params = withGroups();
    EXPECT_EQ(params.columnCount(), 4u);
    EXPECT_EQ(params.orderIndex(102), 3);
    EXPECT_EQ(displayTokens(params), (Names{"#", "A", "Dip", "B"}));
    Names custom = {"stale"};
    params.getCustomProperties(custom);
    EXPECT_EQ(custom, (Names{"A", "B"}));

    ornShared::TokenList tokens(6);
    // Group columns get the prefix and standard ones do not; tokens past the last column stay
    // empty, and a shorter list is filled only as far as it reaches.
    EXPECT_TRUE(params.columnStrings(tokens, "Group: "));
    EXPECT_EQ(texts(tokens),
              (std::vector<std::string>{"#", "Group: A", "Dip", "Group: B", "", ""}));
    ornShared::TokenList shorter(2);
    EXPECT_TRUE(params.columnStrings(shorter, "Group: "));
    EXPECT_EQ(texts(shorter), (std::vector<std::string>{"#", "Group: A"}));

    DataDisplayParams plain;
    plain.initDefaultOrder();
    // With no group tables getCustomProperties empties its output, here dropping the A and B left
    // from above.
    plain.getCustomProperties(custom);
    EXPECT_TRUE(custom.empty());
}

TEST(DataDisplayParams, DefaultPropertiesInNameOrder) {
    const DataDisplayParams params;
    Names names = {"stale"};
    // true includes Null. Names are sorted by byte value, so MD precedes Magnitude.
    params.getDefaultProperties(names, true);
    EXPECT_EQ(names,
              (Names{"#", "Comment", "Dip", "DipDir", "MD", "Magnitude", "Null", "Plunge", "Rake",
                     "Slip", "Station", "Strike", "Trend", "Type", "XLoc", "YLoc", "ZLoc"}));
    // false leaves out Null only, giving 16 of the 17 names.
    params.getDefaultProperties(names, false);
    EXPECT_EQ(names.size(), 16u);
    EXPECT_EQ(std::count(names.begin(), names.end(), "Null"), 0);
}

TEST(DataDisplayParams, CopiesAreDeep) {
    DataDisplayParams params = withGroups();
    params.setQueryOnClose(false);
    params.setAutoDisplayUponOpen(false);
    params.setMaintainColumnWidths(true);
    params.displayOptions().setDisplayOption(kxCore::kxDisplayOptions::Display_RHR);

    const DataDisplayParams copy(params);
    DataDisplayParams assigned;
    assigned.initDefaultOrder();
    assigned = params;
    // The source changes after copying, so the checks show copy and assigned kept their own group
    // tables instead of sharing the source's.
    params.initDefaultOrder();
    TestAccess::setDisplayGroups(params, {{"Z", 1}});
    for (const DataDisplayParams* other :
         {&copy, static_cast<const DataDisplayParams*>(&assigned)}) {
        EXPECT_FALSE(other->getQueryOnClose());
        EXPECT_FALSE(other->getAutoDisplayUponOpen());
        EXPECT_TRUE(other->getMaintainColumnWidths());
        EXPECT_TRUE(other->isRHR());
        EXPECT_EQ(displayTokens(*other), (Names{"#", "A", "Dip", "B"}));
        ASSERT_NE(other->getGroupMap(), nullptr);
        EXPECT_NE(other->getGroupMap(), params.getGroupMap());
        EXPECT_EQ(other->getGroupMap()->propertyFromKey(101), "A");
    }

    // Self-assignment keeps the four columns; assigning a default object drops the order and the
    // group table.
    assigned = assigned;
    EXPECT_EQ(assigned.columnCount(), 4u);
    assigned = DataDisplayParams();
    EXPECT_EQ(assigned.columnCount(), 0u);
    EXPECT_EQ(assigned.getGroupMap(), nullptr);
}

TEST(PlotDisplayParams, DefaultsAndFrameWidth) {
    kxCore::PlotDisplayParams params;
    EXPECT_TRUE(params.getQueryOnClose());
    EXPECT_TRUE(params.getDisplayNumPlotPoints());
    EXPECT_TRUE(params.getDisplayPlotFrame());
    EXPECT_TRUE(params.getDisplayPlotType());
    EXPECT_TRUE(params.getDisplayPlotLabels());
    EXPECT_FALSE(params.getDisplayPlotLegend());
    EXPECT_FALSE(params.getEnablePlotLegend());
    EXPECT_EQ(params.getFrameWidth(), 1);

    // Pairs of width given and width stored; 3 is set before each, and 0, 6 and -4 store 1 rather
    // than keeping 3, while 1, 3 and 5 are kept.
    const std::pair<int, int> widths[] = {{0, 1}, {6, 1}, {5, 5}, {3, 3}, {1, 1}, {-4, 1}};
    for (const auto& [given, stored] : widths) {
        params.setFrameWidth(3);
        params.setFrameWidth(given);
        EXPECT_EQ(params.getFrameWidth(), stored) << given;
    }

    params.setDisplayPlotLegend(true);
    params.setDisplayPlotType(false);
    params.setQueryOnClose(false);
    // The copy keeps each changed flag.
    const kxCore::PlotDisplayParams copy(params);
    EXPECT_TRUE(copy.getDisplayPlotLegend());
    EXPECT_FALSE(copy.getDisplayPlotType());
    EXPECT_FALSE(copy.getQueryOnClose());
}

TEST(HighlightDataParams, BothChoicesStartTrue) {
    kxCore::HighlightDataParams params;
    EXPECT_TRUE(params.getUseAllDisplays());
    EXPECT_TRUE(params.getCreateNewDataset());
    params.setUseAllDisplays(false);
    params.setCreateNewDataset(false);
    EXPECT_FALSE(params.getUseAllDisplays());
    EXPECT_FALSE(params.getCreateNewDataset());
}
