/*
 * Tests kxTokenList, a fixed-length list of text tokens that init fills from one datum in two
 * ways. For export it follows column options and a kxIEDataTypeOrder and writes six decimals; for
 * the data window it follows a DataDisplayParams token order, writes three decimals and can add
 * attribute group labels. Helpers build a sample plane and fault, read their record back with
 * GeoData::get, and reduce a list to its non-empty tokens by position. The options decide whether
 * orientations appear as entered texts or as stored numbers.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/core/TestAccess.h"
#include "tlCore/data/AttrList.h"
#include "tlCore/data/DataDisplayParams.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/FaultData.h"
#include "tlCore/data/LineData.h"
#include "tlCore/data/PlaneData.h"
#include "tlCore/data/TokenStruct.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"
#include "tlCore/files/kxTokenList.h"

using kxCore::AttrList;
using kxCore::DataDisplayParams;
using kxCore::DataStruct;
using kxCore::FaultData;
using kxCore::GDTypes;
using kxCore::GeoData;
using kxCore::kxDisplayOptions;
using kxCore::kxIEColumnOptions;
using kxCore::kxIEDataTypeOptions;
using kxCore::kxIEDataTypeOrder;
using kxCore::kxTokenList;
using kxCore::LineData;
using kxCore::PlaneData;
using kxCore::TestAccess;
using kxCore::TokenStruct;

namespace {

using Row = std::map<unsigned int, std::string>;

// The non-empty tokens of a list by position.
Row nonEmpty(const kxTokenList& list) {
    // Empty tokens are left out, so an expected Row names only the written columns and any extra
    // written token fails the comparison.
    Row row;
    for (unsigned int i = 0; i < list.size(); ++i)
        if (!list[i].empty()) row[i] = list[i].get();
    return row;
}

// A plane of strike 45 and dip 30 entered as "N45E" and "30SE", at x 1.5 and
// y -2.25 without z, at measured depth 12, with a comment.
PlaneData plane() {
    // Texts and numbers are set separately and must agree by hand: N45E is 45, and 30SE dips
    // toward 45 + 90 = 135.
    TokenStruct tokens;
    TokenStruct::setTokenValue(tokens.strike(), "N45E");
    TokenStruct::setTokenValue(tokens.dip(), "30SE");
    tokens.setComment("bedding");
    DataStruct values;
    values.setStrike(45);
    values.setDip(30);
    values.setX(1.5);
    values.setY(-2.25);
    // md() is assigned through directly, as it returns an assignable value.
    values.md() = 12.0;
    return PlaneData(tokens, values);
}

// A reverse fault of strike 30 entered as "N30E", dip 60, rake 45 entered as "45SW", whose slip
// line is trend 70, plunge 38 entered as "070" and "38".
FaultData fault() {
    // The magnitude of 2.5 is what export expects as "2.500000" and the window as "2.500".
    TokenStruct tokens;
    TokenStruct::setTokenValue(tokens.strike(), "N30E");
    TokenStruct::setTokenValue(tokens.dip(), "60");
    TokenStruct::setTokenValue(tokens.rake(), "45SW");
    TokenStruct::setTokenValue(tokens.trend(), "070");
    TokenStruct::setTokenValue(tokens.plunge(), "38");
    TokenStruct::setTokenValue(tokens.slip(), "Rev");
    DataStruct values;
    values.setStrike(30);
    values.setDip(60);
    values.setRake(45);
    values.setTrend(70);
    values.setPlunge(38);
    values.setSlipType(2);
    values.magnitude() = 2.5f;
    return FaultData(tokens, values);
}

// The datum writes its values into a fresh record, which is the form kxTokenList::init reads.
DataStruct recordOf(const GeoData& datum) {
    DataStruct record;
    datum.get(record);
    return record;
}

// Column options whose columns 0, 1, ... carry the given data types.
kxIEColumnOptions columns(const std::vector<kxCore::IE_Data_Type>& types) {
    // Columns not named here stay unchosen, so nothing is written to them.
    kxIEColumnOptions options;
    for (std::size_t c = 0; c < types.size(); ++c)
        options.setColumnChoice(static_cast<int>(c), types[c]);
    return options;
}

kxTokenList exportRow(const kxIEColumnOptions& options, const GeoData& datum,
                      const std::string& station = "", unsigned int row = 0,
                      unsigned int count = kxTokenList::Output_Tokens) {
    // The order is derived from default data type options plus these columns.
    const kxIEDataTypeOrder order(kxIEDataTypeOptions(), options);
    // count sets the list length; a column at or past it is dropped, as the short-list test shows.
    kxTokenList list(count);
    list.init(options, recordOf(datum), *datum.tokens(), order, station, row);
    return list;
}

// Sixteen types in columns 0 to 15, so a position in an expected Row is the index of its type
// here, e.g. DipDir at 4 and Magnitude at 15.
const std::vector<kxCore::IE_Data_Type> everyColumn = {
    kxCore::IE_Row_Number, kxCore::IE_Type,    kxCore::IE_Strike,  kxCore::IE_Dip,
    kxCore::IE_DipDir,     kxCore::IE_Rake,    kxCore::IE_Trend,   kxCore::IE_Plunge,
    kxCore::IE_Slip,       kxCore::IE_XLoc,    kxCore::IE_YLoc,    kxCore::IE_ZLoc,
    kxCore::IE_MD,         kxCore::IE_Station, kxCore::IE_Comment, kxCore::IE_Magnitude};

}  // namespace

TEST(kxTokenList, ConstructionCopyAndEquality) {
    kxTokenList a(kxTokenList::Output_Tokens);
    // A new Output_Tokens list holds 25 tokens, all empty.
    EXPECT_EQ(a.size(), 25u);
    EXPECT_EQ(a.numNonVoidTokens(), 0u);
    a.set(3, "x");
    // A copy compares equal; changing one token makes the lists differ, and lists of different
    // lengths compare unequal.
    kxTokenList b(a);
    EXPECT_EQ(a, b);
    b.set(3, "y");
    EXPECT_NE(a, b);
    b = a;
    EXPECT_EQ(a, b);
    EXPECT_NE(kxTokenList(3), kxTokenList(4));
    EXPECT_EQ(kxTokenList::Parser_Tokens, 20u);
    EXPECT_EQ(kxTokenList::Preview_Tokens, 13u);
}

// Strike and dip are written as entered, DipDir as 45 + 90 = 135, locations and depth with six
// decimals, and the plane's unset magnitude as "1.000000"; with no z, column 11 stays empty.
TEST(kxTokenList, ExportRowOfAPlaneWithTheDefaultOptions) {
    const kxTokenList list = exportRow(columns(everyColumn), plane(), "Quarry", 7);
    const Row expected = {{0, "7"},       {1, "Plane"},    {2, "N45E"},       {3, "30SE"},
                          {4, "135"},     {9, "1.500000"}, {10, "-2.250000"}, {12, "12.000000"},
                          {13, "Quarry"}, {14, "bedding"}, {15, "1.000000"}};
    EXPECT_EQ(nonEmpty(list), expected);
}

TEST(kxTokenList, ExportRowWithStoredNumbersWritesTheStrikeNotItsText) {
    kxIEColumnOptions options = columns(everyColumn);
    // Export_RHR replaces "N45E" and "30SE" with the stored strike and dip.
    options.setIEOption(kxIEColumnOptions::Export_RHR);
    const kxTokenList list = exportRow(options, plane());
    EXPECT_EQ(list[2].get(), "45");
    EXPECT_EQ(list[3].get(), "30");
    EXPECT_EQ(list[4].get(), "135");
}

TEST(kxTokenList, ExportRowOfAFaultByRakeOptions) {
    struct Case {
        const char* name;
        std::vector<kxIEColumnOptions::IE_Option> options;
        const char* rake;
        const char* trend;
        const char* plunge;
    };
    using O = kxIEColumnOptions;
    // Rake is column 5, trend 6 and plunge 7; with stored numbers the trend text "070" becomes 70.
    const std::vector<Case> cases = {
        {"defaults: rake as entered, trend/plunge too",
         {O::Export_Rake_As_Entered, O::Export_TP_With_Rake},
         "45SW",
         "070",
         "38"},
        {"rake as entered only", {O::Export_Rake_As_Entered}, "45SW", "", ""},
        {"numeric rake only", {O::Export_Rake_RHR}, "45", "", ""},
        {"numeric rake with trend/plunge",
         {O::Export_Rake_RHR, O::Export_TP_With_Rake},
         "45",
         "070",
         "38"},
        {"text wins over the number",
         {O::Export_Rake_As_Entered, O::Export_Rake_RHR},
         "45SW",
         "",
         ""},
        {"no rake: trend/plunge always", {}, "", "070", "38"},
        {"stored numbers",
         {O::Export_RHR, O::Export_TP_With_Rake, O::Export_Rake_RHR},
         "45",
         "70",
         "38"},
    };
    for (const Case& c : cases) {
        kxIEColumnOptions options = columns(everyColumn);
        // Clears every option so only the case's own options apply.
        options.resetIEOptions();
        for (auto option : c.options) options.setIEOption(option);
        const kxTokenList list = exportRow(options, fault());
        // Type, slip text and magnitude are the same in every case; only rake, trend and plunge
        // change.
        EXPECT_EQ(list[5].get(), c.rake) << c.name;
        EXPECT_EQ(list[6].get(), c.trend) << c.name;
        EXPECT_EQ(list[7].get(), c.plunge) << c.name;
        EXPECT_EQ(list[1].get(), "Fault") << c.name;
        EXPECT_EQ(list[8].get(), "Rev") << c.name;
        EXPECT_EQ(list[15].get(), "2.500000") << c.name;
    }
}

TEST(kxTokenList, ExportRowLeavesOutWhatIsAbsent) {
    // No row number, station, slip, comment, location or depth; a line has no strike.
    TokenStruct tokens;
    TokenStruct::setTokenValue(tokens.trend(), "S10W");
    TokenStruct::setTokenValue(tokens.plunge(), "20");
    DataStruct values;
    values.setTrend(190);
    values.setPlunge(20);
    const LineData line(tokens, values);
    // S10W is stored as 180 + 10 = 190 but written as entered; row 0 leaves column 0 empty.
    const Row expected = {{1, "Line"}, {6, "S10W"}, {7, "20"}, {15, "1.000000"}};
    EXPECT_EQ(nonEmpty(exportRow(columns(everyColumn), line)), expected);
}

TEST(kxTokenList, ACommentNeedsTheRecordFlagAndTheText) {
    const PlaneData datum = plane();
    const kxIEColumnOptions options = columns(everyColumn);
    const kxIEDataTypeOrder order(kxIEDataTypeOptions(), options);
    DataStruct record = recordOf(datum);
    ASSERT_TRUE(record.hasCommentAttached());
    kxTokenList list(kxTokenList::Output_Tokens);
    // The tokens still hold "bedding", but with the record's flags cleared to 0 the comment column
    // stays empty.
    record.setGDFlags(0);
    list.init(options, record, *datum.tokens(), order, "", 0);
    EXPECT_TRUE(list[14].empty());
}

TEST(kxTokenList, ExportRowWritesOnlyOrderedTypesAtTheirColumns) {
    // Dip in column 20, Strike in column 3; nothing else is ordered.
    kxIEColumnOptions options;
    options.setColumnChoice(3, kxCore::IE_Strike);
    options.setColumnChoice(20, kxCore::IE_Dip);
    const Row expected = {{3, "N45E"}, {20, "30SE"}};
    // Nothing is written outside the two chosen columns, not even the type, station or row number
    // given.
    EXPECT_EQ(nonEmpty(exportRow(options, plane(), "Quarry", 4)), expected);
    // A list too short for column 20 leaves the dip out instead of writing past its end.
    const Row cut = {{3, "N45E"}};
    // With a 10-token list, column 20 is past the end, so the dip is dropped while the strike at 3
    // stays.
    EXPECT_EQ(nonEmpty(exportRow(options, plane(), "Quarry", 4, 10)), cut);
}

TEST(kxTokenList, InitEmptiesTheListFirst) {
    const kxIEColumnOptions options = columns(everyColumn);
    const kxIEDataTypeOrder order(kxIEDataTypeOptions(), options);
    kxTokenList list(kxTokenList::Output_Tokens);
    // Every token is set to "old" first, so any token init does not write would keep it.
    for (unsigned int i = 0; i < list.size(); ++i) list.set(i, "old");
    const FaultData datum = fault();
    list.init(options, recordOf(datum), *datum.tokens(), order, "", 0);
    // Row 0 and an empty station leave column 0 empty, and column 24 lies past the sixteen ordered
    // columns; both lost their "old" text.
    EXPECT_TRUE(list[0].empty());
    EXPECT_TRUE(list[24].empty());
}

namespace {

// The data window's default columns: #, Type, Strike, Dip, Rake, Trend,
// Plunge, XLoc, YLoc, ZLoc, MD, Station, Comment.
DataDisplayParams defaultDisplay(std::vector<kxDisplayOptions::Display_Option> options) {
    // The default order is set first, then each option is switched on.
    DataDisplayParams display;
    display.initDefaultOrder();
    for (auto option : options) display.displayOptions().setDisplayOption(option);
    return display;
}

kxTokenList windowRow(const DataDisplayParams& display, const GeoData& datum,
                      const std::string& station = "", unsigned int row = 0,
                      const AttrList* attributes = nullptr) {
    // Uses the display overload of init; the tests pass attributes only when the order names
    // attribute groups.
    kxTokenList list(kxTokenList::Output_Tokens);
    list.init(display, recordOf(datum), *datum.tokens(), station, row, attributes);
    return list;
}

}  // namespace

// Rake, trend and plunge at 4 to 6 stay empty for a plane, as does z at 9; numbers carry three
// decimals instead of six.
TEST(kxTokenList, WindowRowOfAPlaneUsesTheDisplayOrderAndThreeDecimals) {
    const Row expected = {{0, "3"},       {1, "Plane"},   {2, "N45E"},
                          {3, "30SE"},    {7, "1.500"},   {8, "-2.250"},
                          {10, "12.000"}, {11, "Quarry"}, {12, "bedding"}};
    EXPECT_EQ(nonEmpty(windowRow(defaultDisplay({}), plane(), "Quarry", 3)), expected);
    // The right-hand-rule numbers in place of the texts.
    const kxTokenList rhr = windowRow(defaultDisplay({kxDisplayOptions::Display_RHR}), plane());
    EXPECT_EQ(rhr[2].get(), "45");
    EXPECT_EQ(rhr[3].get(), "30");
}

TEST(kxTokenList, WindowRowOfAFaultByDisplayOptions) {
    struct Case {
        const char* name;
        std::vector<kxDisplayOptions::Display_Option> options;
        const char* strike;
        const char* rake;
        const char* trend;
        const char* plunge;
    };
    using D = kxDisplayOptions;
    // Strike is column 2, rake 4, trend 5 and plunge 6; showing the rake hides trend and plunge
    // unless Display_Trend_Plunge_Rake is also set.
    const std::vector<Case> cases = {
        {"none: no rake, trend/plunge as entered", {}, "N30E", "", "070", "38"},
        {"rake as entered", {D::Display_Rake_As_Entered}, "N30E", "45SW", "", ""},
        {"rake as entered with trend/plunge",
         {D::Display_Rake_As_Entered, D::Display_Trend_Plunge_Rake},
         "N30E",
         "45SW",
         "070",
         "38"},
        {"rake in right-hand rule", {D::Display_Rake_RHR}, "N30E", "45", "", ""},
        {"right-hand-rule numbers throughout",
         {D::Display_RHR, D::Display_Rake_RHR, D::Display_Trend_Plunge_Rake},
         "30",
         "45",
         "70",
         "38"},
    };
    for (const Case& c : cases) {
        const kxTokenList list = windowRow(defaultDisplay(c.options), fault());
        EXPECT_EQ(list[2].get(), c.strike) << c.name;
        EXPECT_EQ(list[4].get(), c.rake) << c.name;
        EXPECT_EQ(list[5].get(), c.trend) << c.name;
        EXPECT_EQ(list[6].get(), c.plunge) << c.name;
    }
}

TEST(kxTokenList, WindowRowShowsSlipDipDirectionAndMagnitudeWhenOrdered) {
    DataDisplayParams display;
    display.setDisplayTokenOrder({"Slip", "DipDir", "Magnitude", "Type"});
    // DipDir is the fault's strike 30 + 90 = 120, and the magnitude is written with three
    // decimals.
    const Row expected = {{0, "Rev"}, {1, "120"}, {2, "2.500"}, {3, "Fault"}};
    EXPECT_EQ(nonEmpty(windowRow(display, fault())), expected);
    // Without any order nothing is written.
    EXPECT_EQ(nonEmpty(windowRow(DataDisplayParams(), fault())), Row());
}

TEST(kxTokenList, WindowRowFillsAttributeGroupColumnsFromTheAttributeList) {
    AttrList attributes;
    // Each createAttr value is a bit, so masks are joined with OR.
    const unsigned int sandstone = attributes.createAttr("sandstone");
    const unsigned int shale = attributes.createAttr("shale");
    const unsigned int folded = attributes.createAttr("folded");
    attributes.createAttrGroup("Rock", sandstone | shale);
    attributes.createAttrGroup("Shape", folded);

    DataDisplayParams display;
    // Gives the display the groups Rock and Shape with their masks, so the token order can name
    // them as columns.
    ASSERT_TRUE(
        TestAccess::setDisplayGroups(display, {{"Rock", sandstone | shale}, {"Shape", folded}}));
    display.setDisplayTokenOrder({"Type", "Rock", "Shape", "Rake"});
    display.displayOptions().setDisplayOption(kxDisplayOptions::Display_Rake_As_Entered);

    FaultData datum = fault();
    datum.data()->setAttributes(shale | sandstone);
    // A written rake without trend/plunge still leaves the group columns filled.
    const Row expected = {{0, "Fault"}, {1, "sandstone, shale"}, {3, "45SW"}};
    // The Rock column joins the datum's attributes in that group with ", "; Shape has none of them
    // and stays empty.
    EXPECT_EQ(nonEmpty(windowRow(display, datum, "", 0, &attributes)), expected);

    datum.data()->setAttributes(folded);
    const Row one = {{0, "Fault"}, {2, "folded"}, {3, "45SW"}};
    // With only folded set, Rock is empty and Shape holds "folded".
    EXPECT_EQ(nonEmpty(windowRow(display, datum, "", 0, &attributes)), one);
}

TEST(kxTokenList, AppendGroupLabelsAppendsWithCommas) {
    AttrList attributes;
    const unsigned int a = attributes.createAttr("a");
    const unsigned int b = attributes.createAttr("b");
    const unsigned int c = attributes.createAttr("c");
    attributes.createAttrGroup("G", a | c);
    std::string text = "x: ";
    // Appends to the existing text, writing only attributes that are in both the mask and group G;
    // b is not in G, so "a, c" follows "x: ".
    kxTokenList::appendGroupLabels(attributes, a | b | c, "G", text);
    EXPECT_EQ(text, "x: a, c");
    text.clear();
    kxTokenList::appendGroupLabels(attributes, c, "G", text);
    EXPECT_EQ(text, "c");
    text.clear();
    // Bad_Attr_Mask and an unknown group name both append nothing.
    kxTokenList::appendGroupLabels(attributes, kxCore::Bad_Attr_Mask, "G", text);
    kxTokenList::appendGroupLabels(attributes, a, "Missing", text);
    EXPECT_EQ(text, "");
}
