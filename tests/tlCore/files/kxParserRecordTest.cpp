/*
 * Exercises kxParser's record reading in two ways: ParseSingle and VerifyTokens on hand-built
 * TokenStructs, and AutoFileParse over tab-delimited text held in an istringstream. The ColumnText
 * helper sets the column options, builds a kxIEDataTypeOrder from them and initialises the parser.
 * It then hands out one Read per AutoFileParse call, with one line counter shared across calls. A
 * success is the code 1, and other outcomes are checked against named Error_Code values.
 * Initialize must succeed first, or AutoFileParse reports Parser_Initialization.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "tlCore/data/DataStruct.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GDTypes.h"
#include "tlCore/data/TokenStruct.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"
#include "tlCore/files/kxParser.h"

namespace Error_Code = kxCore::Error_Code;

using kxCore::DataStruct;
using kxCore::GDTypes;
using kxCore::kxIEColumnOptions;
using kxCore::kxParser;
using kxCore::TokenStruct;

namespace {

// Raw text for each token a datum can carry, in the order makeTokens stores them; an empty string
// stands for a blank field.
struct Tokens {
    const char* type;
    const char* strike;
    const char* dip;
    const char* rake;
    const char* trend;
    const char* plunge;
    const char* slip;
};

// Copies each text of t into the matching TokenStruct field, so a test case can be written as one
// brace list of seven strings.
TokenStruct makeTokens(const Tokens& t) {
    TokenStruct tokens;
    TokenStruct::setTokenValue(tokens.measType(), t.type);
    TokenStruct::setTokenValue(tokens.strike(), t.strike);
    TokenStruct::setTokenValue(tokens.dip(), t.dip);
    TokenStruct::setTokenValue(tokens.rake(), t.rake);
    TokenStruct::setTokenValue(tokens.trend(), t.trend);
    TokenStruct::setTokenValue(tokens.plunge(), t.plunge);
    TokenStruct::setTokenValue(tokens.slip(), t.slip);
    return tokens;
}

// One record read from a line of column text.
struct Read {
    // The AutoFileParse result: 1 for a record, otherwise an Error_Code value.
    int code = 0;
    DataStruct record;
    TokenStruct tokens;
    std::list<std::string> labels;
    std::string station;
    // The line text as the parser copied it into the 512-byte buffer; the tests expect it without
    // its line ending.
    std::string line;
};

// A parser over column text whose columns carry the given data types, tab
// delimited.
class ColumnText {
public:
    // Text_File and Report_Errors are set for every instance; columns are numbered from 0 in list
    // order, so the first type given describes the first tab-separated field.
    ColumnText(std::initializer_list<kxCore::IE_Data_Type> columns, const std::string& text,
               unsigned int extraOptions = 0)
        : m_in(text) {
        m_options.setIEOption(kxIEColumnOptions::Text_File);
        m_options.setIEOption(kxIEColumnOptions::Report_Errors);
        // Zero is skipped rather than cast, so only a nonzero option value reaches setIEOption.
        if (extraOptions != 0)
            m_options.setIEOption(static_cast<kxIEColumnOptions::IE_Option>(extraOptions));
        int column = 0;
        for (kxCore::IE_Data_Type type : columns) m_options.setColumnChoice(column++, type);
        // The type order is derived from the default data type options and the column choices just
        // made, so it must be built after the setColumnChoice loop.
        const kxCore::kxIEDataTypeOrder order(kxCore::kxIEDataTypeOptions(), m_options);
        // m_in is declared before m_parser, so it already holds the text here; the Initialize code
        // is kept for ready() rather than asserted.
        m_ready = m_parser.Initialize(m_options, order, m_in);
    }

    int ready() const { return m_ready; }
    kxParser& parser() { return m_parser; }
    unsigned int count() const { return m_count; }

    // Each call reads the next line of m_in, so calls must follow the order of the lines; m_count
    // is passed by reference and advanced by the parser.
    Read next() {
        Read r;
        // Zero-filled so that a read which copies no text leaves an empty C string.
        std::array<char, 512> line{};
        r.code = m_parser.AutoFileParse(r.record, r.tokens, m_in, r.labels, r.station, false,
                                        m_count, line.data());
        r.line = line.data();
        return r;
    }

private:
    kxIEColumnOptions m_options;
    std::istringstream m_in;
    kxParser m_parser;
    // Lines read so far, as counted by AutoFileParse across every next() call.
    unsigned int m_count = 0;
    int m_ready = 0;
};

}  // namespace

// Each case gives the tokens, the expected ParseSingle code and the type left in the record. Some
// failures still leave a type: strike 120, dip 30 with slip "Norm" is refused yet reads as a
// plane, and a fault with slip "bad" keeps GDType_Fault. Without a type letter the type follows
// from which fields are filled, e.g. strike, dip, trend and plunge together give a fault.
TEST(kxParserRecord, TypeFromTheLetterOrFromTheTokens) {
    const struct {
        Tokens tokens;
        int code;
        GDTypes::GDType type;
    } cases[] = {
        {{"P", "120", "30", "", "", "", ""}, 1, GDTypes::GDType_Plane},
        {{"p", "120", "", "", "", "", ""}, Error_Code::Invalid_Dip, GDTypes::GDType_Unknown},
        {{"Plane", "120", "30", "", "200", "10", ""}, 1, GDTypes::GDType_Plane},
        {{"L", "", "", "", "200", "10", ""}, 1, GDTypes::GDType_Line},
        {{"l", "", "", "", "200", "", ""}, Error_Code::Bad_Trend_Plunge, GDTypes::GDType_Unknown},
        {{"F", "120", "60", "30", "", "", "Norm"}, 1, GDTypes::GDType_Fault},
        {{"f", "120", "60", "", "210", "10", ""}, 1, GDTypes::GDType_Fault},
        {{"F", "120", "60", "", "", "", ""}, 1, GDTypes::GDType_Fault},
        {{"F", "120", "60", "", "", "", "Up"},
         Error_Code::Bad_Slip_Direction,
         GDTypes::GDType_Unknown},
        {{"F", "120", "60", "190", "", "", ""}, Error_Code::Invalid_Rake, GDTypes::GDType_Unknown},
        {{"S", "200", "10", "", "", "", ""}, 1, GDTypes::GDType_Spec},
        {{"s", "200", "10SW", "", "", "", ""}, 1, GDTypes::GDType_Spec},
        {{"S", "200", "10NE", "", "", "", ""}, Error_Code::Bad_Plunge, GDTypes::GDType_Unknown},
        {{"U", "200", "10", "", "30", "40", ""}, 1, GDTypes::GDType_UStage},
        {{"x", "120", "30", "", "", "", ""}, Error_Code::Null_Input_Line, GDTypes::GDType_Unknown},
        // Without a type letter.
        {{"", "120", "30", "", "", "", ""}, 1, GDTypes::GDType_Plane},
        {{"", "", "", "", "200", "10", ""}, 1, GDTypes::GDType_Line},
        {{"", "", "", "", "200", "10", "Norm"}, 1, GDTypes::GDType_Line},
        {{"", "120", "60", "", "210", "10", ""}, 1, GDTypes::GDType_Fault},
        {{"", "120", "60", "", "210", "10", "Norm"}, 1, GDTypes::GDType_Fault},
        {{"", "120", "60", "", "210", "10", "bad"},
         Error_Code::Bad_Slip_Direction,
         GDTypes::GDType_Fault},
        {{"", "120", "60", "30", "", "", ""}, 1, GDTypes::GDType_Fault},
        {{"", "120", "60", "30", "210", "10", ""},
         Error_Code::Rake_With_Trend_Plunge,
         GDTypes::GDType_Fault},
        {{"", "", "", "", "", "", "Norm"}, Error_Code::Null_Input_Line, GDTypes::GDType_Unknown},
        {{"", "120", "30", "", "", "", "Norm"}, Error_Code::Null_Input_Line, GDTypes::GDType_Plane},
        {{"", "", "", "30", "", "", "Norm"}, Error_Code::Bad_Fault_Data, GDTypes::GDType_Unknown},
        {{"", "", "", "", "", "", ""}, Error_Code::Null_Input_Line, GDTypes::GDType_Unknown},
        {{"", "400", "30", "", "", "", ""}, Error_Code::Invalid_Strike, GDTypes::GDType_Unknown},
        {{"", "120", "30", "", "200", "x", ""},
         Error_Code::Bad_Trend_Plunge,
         GDTypes::GDType_Plane},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tokens.type) + "|" + c.tokens.strike + "|" + c.tokens.dip + "|" +
                     c.tokens.rake + "|" + c.tokens.trend + "|" + c.tokens.plunge + "|" +
                     c.tokens.slip);
        // A fresh parser and record per case, so nothing from an earlier case carries into the
        // next.
        kxParser p;
        TokenStruct tokens = makeTokens(c.tokens);
        DataStruct record;
        EXPECT_EQ(p.ParseSingle(tokens, record), c.code);
        EXPECT_EQ(record.getGDType(), c.type);
    }
}

// One parser is reused for three records; the checks are on the values ParseSingle derives, not on
// the token texts.
TEST(kxParserRecord, ValuesOfEachKind) {
    kxParser p;
    {
        TokenStruct tokens = makeTokens({"F", "120", "60", "30", "", "", "Norm"});
        DataStruct record;
        ASSERT_EQ(p.ParseSingle(tokens, record), 1);
        EXPECT_EQ(record.getStrike(), 120);
        EXPECT_EQ(record.getDip(), 60);
        EXPECT_EQ(record.getRake(), 30);
        // The slip line of rake 30 in plane 120/60, worked out by hand:
        // trend 120 + atan(tan 30 cos 60) = 136, plunge asin(sin 60 sin 30) = 26.
        EXPECT_EQ(record.getTrend(), 136);
        EXPECT_EQ(record.getPlunge(), 26);
        // Expected slip type value for "Norm"; the fault given by trend and plunge below expects
        // the same value.
        EXPECT_EQ(record.getSlipType(), 16);
    }
    {
        // No type letter and no rake: a fault is inferred from strike, dip, trend and plunge, and
        // the trend and plunge are kept as given.
        TokenStruct tokens = makeTokens({"", "120", "60", "", "210", "10", "Norm"});
        DataStruct record;
        ASSERT_EQ(p.ParseSingle(tokens, record), 1);
        EXPECT_EQ(record.getGDType(), GDTypes::GDType_Fault);
        EXPECT_EQ(record.getTrend(), 210);
        EXPECT_EQ(record.getPlunge(), 10);
        EXPECT_EQ(record.getSlipType(), 16);
    }
    {
        // A special datum keeps its azimuth and plunge as its direction.
        TokenStruct tokens = makeTokens({"s", "200", "10", "", "", "", ""});
        DataStruct record;
        ASSERT_EQ(p.ParseSingle(tokens, record), 1);
        EXPECT_EQ(record.getTrend(), 200);
        EXPECT_EQ(record.getPlunge(), 10);
        // ParseSingle also writes into the tokens: the special datum's strike and dip texts are
        // expected in its trend and plunge tokens.
        EXPECT_STREQ(tokens.trend(), "200");
        EXPECT_STREQ(tokens.plunge(), "10");
    }
}

// VerifyTokens checks only that the fields a type letter needs are present: an all-empty set, even
// typed "P", passes, while a plane without strike or a line without plunge is refused.
TEST(kxParserRecord, TokensCompleteForTheirType) {
    const struct {
        Tokens tokens;
        int code;
    } cases[] = {
        {{"f", "120", "60", "", "", "", ""}, 1},
        {{"f", "120", "", "", "", "", ""}, Error_Code::Bad_Fault_Data},
        {{"p", "120", "30", "", "", "", ""}, 1},
        {{"p", "", "30", "", "", "", ""}, Error_Code::Bad_Plane_Data},
        {{"l", "", "", "", "200", "10", ""}, 1},
        {{"l", "", "", "", "200", "", ""}, Error_Code::Bad_Line_Data},
        {{"s", "200", "10", "", "", "", ""}, 1},
        {{"s", "", "", "", "200", "10", ""}, Error_Code::Bad_Line_Data},
        {{"P", "", "", "", "", "", ""}, 1},
        {{"", "", "", "", "", "", ""}, 1},
    };
    for (const auto& c : cases) {
        kxParser p;
        EXPECT_EQ(p.VerifyTokens(makeTokens(c.tokens)), c.code) << c.tokens.type << c.tokens.strike;
    }
}

// Six lines with CRLF and LF endings: an untyped N30W/40NE plane, a typed fault by rake, an
// untyped fault by trend and plunge, a line holding only a slip, a fault with both rake and
// trend/plunge, and a line whose type letter is unknown.
TEST(kxParserRecord, ColumnLinesBecomeRecords) {
    using namespace kxCore;
    ColumnText text({IE_Type, IE_Strike, IE_Dip, IE_Rake, IE_Trend, IE_Plunge, IE_Slip},
                    "\tN30W\t40NE\r\n"
                    "f\t120\t60\t30\r\n"
                    "\t120\t60\t\t210\t10\tNorm\n"
                    "\t\t\t\t\t\tNorm\n"
                    "\t120\t60\t30\t210\t10\n"
                    "x\t120\t30\n");
    ASSERT_EQ(text.ready(), 1);

    Read r = text.next();
    ASSERT_EQ(r.code, 1);
    EXPECT_EQ(r.record.getGDType(), GDTypes::GDType_Plane);
    // N30W is 30 degrees west of north, so the strike is 360 - 30 = 330; NE dips on the expected
    // side of that strike, so dipAgrees is expected to hold.
    EXPECT_EQ(r.record.getStrike(), 330);
    EXPECT_EQ(r.record.getDip(), 40);
    EXPECT_TRUE(text.parser().dipAgrees());
    EXPECT_STREQ(r.tokens.strike(), "N30W");
    // The stored line has its "\r\n" removed.
    EXPECT_EQ(r.line, "\tN30W\t40NE");

    r = text.next();
    ASSERT_EQ(r.code, 1);
    EXPECT_EQ(r.record.getGDType(), GDTypes::GDType_Fault);
    EXPECT_EQ(r.record.getRake(), 30);
    EXPECT_EQ(r.record.getTrend(), 136);

    r = text.next();
    ASSERT_EQ(r.code, 1);
    EXPECT_EQ(r.record.getGDType(), GDTypes::GDType_Fault);
    EXPECT_EQ(r.record.getSlipType(), 16);

    // Each expectation consumes the next line, here lines four, five and six in turn.
    EXPECT_EQ(text.next().code, Error_Code::Null_Input_Line);
    EXPECT_EQ(text.next().code, Error_Code::Rake_With_Trend_Plunge);
    EXPECT_EQ(text.next().code, Error_Code::Null_Input_Line);
    // Every line is counted, including the three that failed.
    EXPECT_EQ(text.count(), 6u);
    // The end of the text: an empty read, then the end.
    r = text.next();
    EXPECT_EQ(r.code, Error_Code::Null_Input_Line);
    EXPECT_EQ(r.line, "");
    EXPECT_EQ(text.next().code, Error_Code::End_Of_Input);
    // The trailing empty read did not advance the count.
    EXPECT_EQ(text.count(), 6u);
}

TEST(kxParserRecord, DipDirectionColumn) {
    using namespace kxCore;
    // The option, a DipDir column, or both: the value becomes a strike.
    for (unsigned int option : {0u, 32u}) {
        // In each pass a dip direction of 120 becomes strike 120 - 90 = 30.
        ColumnText text({IE_DipDir, IE_Dip}, "120\t30\n120\t30NW\n120\t30SE\n", option);
        Read r = text.next();
        ASSERT_EQ(r.code, 1);
        EXPECT_EQ(r.record.getStrike(), 30);
        EXPECT_EQ(r.record.getDip(), 30);
        // The strike token is rewritten to the derived strike, not left as the entered dip
        // direction.
        EXPECT_STREQ(r.tokens.strike(), "30");
        EXPECT_EQ(text.next().code,
                  Error_Code::Invalid_Dip_Direction);  // letters against the dip direction
        // SE agrees with dipping toward 120, so the third line reads.
        EXPECT_EQ(text.next().code, 1);
    }
    // With the option and only a Strike column, the strike column holds the
    // dip direction.
    ColumnText option({IE_Strike, IE_Dip}, "120\t30\n", 32);
    EXPECT_EQ(option.next().record.getStrike(), 30);
    // A Strike column beside a DipDir column is read as a strike when the
    // DipDir field is empty; the DipDir field wins when both are given.
    ColumnText both({IE_Strike, IE_DipDir, IE_Dip}, "45\t\t30\n45\t120\t30\n", 32);
    EXPECT_EQ(both.next().record.getStrike(), 45);
    // 120 - 90 = 30, not the 45 given in the Strike column.
    EXPECT_EQ(both.next().record.getStrike(), 30);
}

// Twelve columns cover the fields besides orientation; the IE_Null column's "ignored" text appears
// in no expectation.
TEST(kxParserRecord, OtherColumns) {
    using namespace kxCore;
    ColumnText text({IE_Strike, IE_Dip, IE_Station, IE_Attr1, IE_Attr2, IE_Comment, IE_XLoc,
                     IE_YLoc, IE_ZLoc, IE_Magnitude, IE_MD, IE_Null},
                    "10\t20\tS1\tsoft\t\tnear the road\tabc\t12.5\t-3\t2.5\t100\tignored\n"
                    "10\t20\t\t" +
                        std::string(40, 'a') + "\tb\t" + std::string(200, 'c') + "\n");
    Read r = text.next();
    ASSERT_EQ(r.code, 1);
    EXPECT_EQ(r.station, "S1");
    // Attr1 and Attr2 go into labels in column order; the empty Attr2 field adds no label.
    EXPECT_EQ(r.labels, (std::list<std::string>{"soft"}));
    ASSERT_TRUE(r.tokens.hasComment());
    EXPECT_EQ(*r.tokens.getComment(), "near the road");
    // An x that does not read leaves x without value and the others as given.
    EXPECT_FALSE(r.record.hasX());
    EXPECT_EQ(r.record.getY(), 12.5);
    EXPECT_EQ(r.record.getZ(), -3.0);
    // Magnitude is compared as a float, the measured depth as a double.
    EXPECT_EQ(r.record.magnitude(), 2.5f);
    EXPECT_EQ(r.record.md(), 100.0);

    r = text.next();
    ASSERT_EQ(r.code, 1);
    EXPECT_EQ(r.station, "");
    // The test expects a 40-character label cut to 31 characters and, below, a 200-character
    // comment cut to 127; an empty station stays empty.
    EXPECT_EQ(r.labels, (std::list<std::string>{std::string(31, 'a'), "b"}));
    EXPECT_EQ(r.tokens.getComment()->size(), 127u);
}

TEST(kxParserRecord, TextsLongerThanATokenAreRefused) {
    using namespace kxCore;
    const struct {
        const char* line;
        int code;
    } cases[] = {
        {"P\t120.5\t30\t\t\t", 1},
        {"P\t120.25\t30\t\t\t", Error_Code::Invalid_Strike},
        {"P\t120\t45.5NE\t\t\t", Error_Code::Invalid_Dip},
        {"F\t120\t60\t100.55\t\t", Error_Code::Invalid_Rake},
        {"L\t\t\t\t200.25\t10", Error_Code::Bad_Trend},
        {"L\t\t\t\t200\t10.125", Error_Code::Bad_Plunge},
        {"Lineation\t\t\t\t200\t10", 1},
        {"F\t120\t60\t\t210\t10\tNormal", Error_Code::Bad_Slip_Direction},
    };
    for (const auto& c : cases) {
        ColumnText text({IE_Type, IE_Strike, IE_Dip, IE_Rake, IE_Trend, IE_Plunge, IE_Slip},
                        c.line);
        const Read r = text.next();
        EXPECT_EQ(r.code, c.code) << c.line;
        // Each one-line text counts exactly one line, whether it parsed or not.
        EXPECT_EQ(text.count(), 1u);
    }
}

// The 600-character middle line is longer than the 512-byte line buffer.
TEST(kxParserRecord, OverLongLineIsCountedAndSkipped) {
    using namespace kxCore;
    ColumnText text({IE_Strike, IE_Dip}, "10\t20\n" + std::string(600, '1') + "\n30\t40\n");
    EXPECT_EQ(text.next().code, 1);
    const Read bad = text.next();
    EXPECT_EQ(bad.code, kxCore::Error_Code::Too_Many_Input_Values);
    EXPECT_EQ(text.count(), 2u);
    // Reading resumes at the following line, so the rest of the over-long line is not taken as
    // another line.
    const Read after = text.next();
    ASSERT_EQ(after.code, 1);
    EXPECT_EQ(after.record.getStrike(), 30);
    EXPECT_EQ(text.count(), 3u);
}

// One parser passes through three states: never initialised, initialised on a failed stream, and
// initialised on an empty one.
TEST(kxParserRecord, NotInitialisedOrEnded) {
    kxParser p;
    DataStruct record;
    TokenStruct tokens;
    std::list<std::string> labels;
    std::string station;
    unsigned int count = 0;
    std::array<char, 512> line{};
    std::istringstream in("10\t20\n");
    EXPECT_EQ(p.AutoFileParse(record, tokens, in, labels, station, false, count, line.data()),
              Error_Code::Parser_Initialization);

    kxIEColumnOptions options;
    options.setIEOption(kxIEColumnOptions::Text_File);
    std::istringstream failed("10\t20\n");
    failed.setstate(std::ios::badbit);
    // Initialize accepts a stream whose badbit is set; the failure only shows at the first
    // AutoFileParse, as Bad_Input_File.
    ASSERT_EQ(p.Initialize(options, kxCore::kxIEDataTypeOrder(), failed), 1);
    EXPECT_EQ(p.AutoFileParse(record, tokens, failed, labels, station, false, count, line.data()),
              Error_Code::Bad_Input_File);
    std::istringstream empty;
    // Re-initialising on a new stream is allowed; an empty stream first gives Null_Input_Line,
    // then End_Of_Input, just as after the last line of ColumnText input.
    ASSERT_EQ(p.Initialize(options, kxCore::kxIEDataTypeOrder(), empty), 1);
    EXPECT_EQ(p.AutoFileParse(record, tokens, empty, labels, station, false, count, line.data()),
              Error_Code::Null_Input_Line);
    EXPECT_EQ(p.AutoFileParse(record, tokens, empty, labels, station, false, count, line.data()),
              Error_Code::End_Of_Input);
}

// With the DXF option set, Initialize returns Unsupported_Format before any reading.
TEST(kxParserRecord, DxfIsRefusedAtTheStart) {
    kxIEColumnOptions options;
    options.setIEOption(kxIEColumnOptions::DXF_File);
    std::istringstream in("0\nSECTION\n");
    kxParser p;
    EXPECT_EQ(p.Initialize(options, kxCore::kxIEDataTypeOrder(), in),
              Error_Code::Unsupported_Format);
    DataStruct record;
    TokenStruct tokens;
    std::list<std::string> labels;
    std::string station;
    unsigned int count = 0;
    std::array<char, 512> line{};
    // The refused Initialize leaves the parser uninitialised, so parsing reports
    // Parser_Initialization rather than a format error.
    EXPECT_EQ(p.AutoFileParse(record, tokens, in, labels, station, false, count, line.data()),
              Error_Code::Parser_Initialization);
}

// The text opens with an empty line, then a heading row whose labels match the column types, a
// data row, and a later row of labels.
TEST(kxParserRecord, HeadingRowOfTheWriterIsSkipped) {
    using namespace kxCore;
    ColumnText text({IE_Row_Number, IE_Strike, IE_Dip, IE_Station},
                    "\n#\tStrike\tDip\tStation\n1\t10\t20\tS\nStrike\tDip\n");
    // The empty first line is read and counted on its own.
    EXPECT_EQ(text.next().code, Error_Code::Null_Input_Line);
    EXPECT_EQ(text.count(), 1u);
    // The heading after the blank line is skipped within this same call, so the record comes from
    // the data row.
    const Read r = text.next();
    ASSERT_EQ(r.code, 1);
    EXPECT_EQ(r.record.getStrike(), 10);
    EXPECT_EQ(r.station, "S");
    // Only the first line can be the heading.
    EXPECT_EQ(text.next().code, Error_Code::Invalid_Strike);

    // A first line that holds anything but labels is data.
    ColumnText data({IE_Strike, IE_Dip}, "Strike\t20\n");
    // A row mixing a label with a number is read as data, not as a heading.
    EXPECT_EQ(data.next().code, Error_Code::Invalid_Strike);
}

// Only the first and last of the Num_Columns columns are chosen; every column between is left
// unset.
TEST(kxParserRecord, EveryColumnTheOptionsOfferIsRead) {
    using namespace kxCore;
    kxIEColumnOptions options;
    options.setIEOption(kxIEColumnOptions::Text_File);
    options.setColumnChoice(0, IE_Strike);
    options.setColumnChoice(kxIEColumnOptions::Num_Columns - 1, IE_Dip);
    std::string line = "10";
    // Num_Columns - 1 tabs put "20" in the last column, index Num_Columns - 1.
    for (int i = 1; i < kxIEColumnOptions::Num_Columns; ++i) line += "\t";
    line += "20\n";
    std::istringstream in(line);
    kxParser p;
    ASSERT_EQ(p.Initialize(options, kxCore::kxIEDataTypeOrder(kxIEDataTypeOptions(), options), in),
              1);
    DataStruct record;
    TokenStruct tokens;
    std::list<std::string> labels;
    std::string station;
    unsigned int count = 0;
    std::array<char, 512> buffer{};
    ASSERT_EQ(p.AutoFileParse(record, tokens, in, labels, station, false, count, buffer.data()), 1);
    EXPECT_EQ(record.getDip(), 20);
}
