/*
 * Tests TextOutput, which writes a token list to a stream as one delimited line ending in CR LF.
 * Three helpers build a kxTokenList from strings, column options with chosen delimiters, and the
 * text of a single rendered line. Each test drives a writer through these helpers and compares the
 * exact bytes written. The tests cover empty fields, delimiter priority, setters between calls,
 * the 255-byte cut that keeps UTF-8 characters whole, blanking of line breaks and delimiters
 * inside tokens, binary files, and a round trip through FileParser.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ornShared/FileParser.h"
#include "tests/support/graphics/TempFile.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/PlaneData.h"
#include "tlCore/data/TokenStruct.h"
#include "tlCore/files/TextOutput.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"
#include "tlCore/files/kxTokenList.h"

using kxCore::kxIEColumnOptions;
using kxCore::kxTokenList;
using kxCore::TextOutput;
using Delim = ornShared::ieColumnOptions;

namespace {

// Sizes the list to the vector and copies each string into the same position. An empty vector
// gives a list of size zero.
kxTokenList tokens(const std::vector<std::string>& texts) {
    kxTokenList list(static_cast<unsigned int>(texts.size()));
    for (unsigned int i = 0; i < texts.size(); ++i) list.set(i, texts[i].c_str());
    return list;
}

kxIEColumnOptions delimited(const std::vector<Delim::Column_Delim>& delims) {
    kxIEColumnOptions options;
    options.unsetColumnDelim(Delim::Tab_Delim);
    for (auto d : delims) options.setColumnDelim(d);
    return options;
}

// The delimiter is forced with setOutputDelim, so the choice made by the default options never
// matters here. At most `positions` tokens are written.
std::string line(const std::vector<std::string>& texts, unsigned int positions, char delim = ',') {
    std::ostringstream out;
    TextOutput writer(out, kxIEColumnOptions(), positions);
    writer.setOutputDelim(delim);
    writer.output(tokens(texts));
    return out.str();
}

}  // namespace

TEST(TextOutput, EmptyFieldsBetweenTokensLeaveDelimitersTrailingOnesNothing) {
    struct Case {
        std::vector<std::string> texts;
        unsigned int positions;
        const char* expected;
    };
    // Inner empty fields keep their delimiters, but the line stops at the last non-empty token.
    // For example, {"a","","b",""} with 4 positions writes "a", an empty field and "b", giving
    // "a,,b". An all-empty list, an empty list or zero positions writes only the terminator.
    const std::vector<Case> cases = {
        {{"a", "", "b", ""}, 4, "a,,b\r\n"},
        {{"", "a"}, 2, ",a\r\n"},
        {{"a", "b", "", "", ""}, 5, "a,b\r\n"},
        {{"", "", "c", "", ""}, 5, ",,c\r\n"},
        {{"", "", ""}, 3, "\r\n"},
        {{}, 25, "\r\n"},
        // Only the first positions are written ...
        {{"a", "b", "c"}, 2, "a,b\r\n"},
        {{"a", "b", "c"}, 0, "\r\n"},
        // ... and a count beyond the list stops at its end.
        {{"a", "", "b"}, 25, "a,,b\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(line(c.texts, c.positions), c.expected) << c.expected;
    }
}

TEST(TextOutput, DelimiterIsTheFirstSelectedInTabCommaSpaceSemicolonColonPeriodOrder) {
    struct Case {
        std::vector<Delim::Column_Delim> delims;
        char expected;
    };
    const std::vector<Case> cases = {
        {{}, '\t'},
        {{Delim::Space_Delim, Delim::Comma_Delim}, ','},
        {{Delim::Comma_Delim, Delim::Tab_Delim}, '\t'},
        {{Delim::Period_Delim, Delim::Space_Delim}, ' '},
        {{Delim::Colon_Delim, Delim::Semicolon_Delim}, ';'},
        {{Delim::Period_Delim, Delim::Colon_Delim}, ':'},
        {{Delim::Period_Delim}, '.'},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        TextOutput writer(out, delimited(c.delims), 3);
        // The delimiter is streamed as a number because a tab or space would be unreadable in a
        // failure message.
        EXPECT_EQ(writer.getOutputDelim(), c.expected) << int(c.expected);
        writer.output(tokens({"1", "", "3"}));
        // The empty middle token places the delimiter twice, so a wrong choice shows up in both
        // places.
        EXPECT_EQ(out.str(), std::string("1") + c.expected + c.expected + "3\r\n");
    }
    // The default options select the tab.
    std::ostringstream out;
    EXPECT_EQ(TextOutput(out, kxIEColumnOptions(), 3).getOutputDelim(), '\t');
}

TEST(TextOutput, SettersReplaceDelimiterAndPositionCount) {
    std::ostringstream out;
    TextOutput writer(out, delimited({Delim::Comma_Delim}), 2);
    EXPECT_EQ(writer.getNumPossibleOutputTokens(), 2u);
    // This first call uses the construction values, a comma and two positions, so "c" is dropped.
    // The setters only affect later calls and leave text already written untouched.
    writer.output(tokens({"a", "b", "c"}));
    writer.setOutputDelim(';');
    writer.setNumPossibleOutputTokens(3);
    EXPECT_EQ(writer.getNumPossibleOutputTokens(), 3u);
    writer.output(tokens({"a", "b", "c"}));
    EXPECT_EQ(out.str(), "a,b\r\na;b;c\r\n");
}

TEST(TextOutput, LongTokensAreCutTo255BytesWithoutSplittingACharacter) {
    const std::string plain(300, 'x');
    // A 300-byte ASCII token is cut to exactly 255 bytes, and the next field follows as usual.
    EXPECT_EQ(line({plain, "end"}, 2), std::string(255, 'x') + ",end\r\n");
    // "é" is two bytes in UTF-8 and would straddle the 255th byte.
    const std::string accented = std::string(254, 'a') + "\xC3\xA9" + "tail";
    // A plain cut at 255 bytes would keep only the first byte of the two-byte character. The
    // writer backs up to 254 bytes and drops the whole character along with the rest of the token.
    EXPECT_EQ(line({accented}, 1), std::string(254, 'a') + "\r\n");
    const std::string fits = std::string(253, 'a') + "\xC3\xA9";
    // 253 + 2 = 255 bytes exactly, so nothing is cut.
    EXPECT_EQ(line({fits}, 1), fits + "\r\n");
    // Text in a single-byte code page is no UTF-8: its high bytes are whole characters.
    const std::string degrees(300, '\xB0');
    // These bytes form no UTF-8 sequence, so the cut falls plainly at 255 bytes with no backing
    // up.
    EXPECT_EQ(line({degrees}, 1), degrees.substr(0, 255) + "\r\n");
}

TEST(TextOutput, LineBreaksInsideATokenBecomeBlanks) {
    // Each CR and each LF becomes one blank, so a CR LF pair becomes two blanks.
    EXPECT_EQ(line({"two\r\nlines", "x\ny"}, 2), "two  lines,x y\r\n");
}

// Only the line's own delimiter: another one is text like any other.
TEST(TextOutput, TheDelimiterInsideATokenBecomesABlank) {
    // With a comma delimiter only commas are blanked. With a tab, the tab in "c;d\te" becomes a
    // blank. With a semicolon, only the semicolon does.
    EXPECT_EQ(line({"a,b", "c;d\te"}, 2, ','), "a b,c;d\te\r\n");
    EXPECT_EQ(line({"a,b", "c;d\te"}, 2, '\t'), "a,b\tc;d e\r\n");
    EXPECT_EQ(line({"a,b", "c;d\te"}, 2, ';'), "a,b;c d\te\r\n");
}

TEST(TextOutput, BinaryFileHoldsExactlyTheWrittenLines) {
    testSupport::TempFile file(".txt");
    {
        // The file is opened in binary mode so the platform does not translate the written CR LF,
        // letting the read compare exact bytes. The inner scope closes the stream before the file
        // is read.
        std::ofstream out(file.name(), std::ios::binary);
        TextOutput writer(out, delimited({Delim::Comma_Delim}), 4);
        writer.output(tokens({"a", "", "b", ""}));
        // Four positions over a two-token list stop at the list's end.
        writer.output(tokens({"", "c"}));
    }
    EXPECT_EQ(file.read(), "a,,b\r\n,c\r\n");
}

TEST(TextOutput, AnExportedRowReadsBackIntoTheSameColumns) {
    // An outside check: the parser of column text splits the written line
    // into the tokens of the row again.
    kxCore::TokenStruct texts;
    kxCore::TokenStruct::setTokenValue(texts.strike(), "N45E");
    kxCore::TokenStruct::setTokenValue(texts.dip(), "30SE");
    kxCore::DataStruct values;
    values.setStrike(45);
    values.setDip(30);
    values.setZ(-3.5);
    const kxCore::PlaneData datum(texts, values);
    kxCore::DataStruct record;
    datum.get(record);

    // Six columns are chosen. Station and Comment have no value in the record.
    kxIEColumnOptions options = delimited({Delim::Semicolon_Delim});
    options.setColumnChoice(0, kxCore::IE_Row_Number);
    options.setColumnChoice(1, kxCore::IE_Strike);
    options.setColumnChoice(2, kxCore::IE_Dip);
    options.setColumnChoice(3, kxCore::IE_Station);
    options.setColumnChoice(4, kxCore::IE_ZLoc);
    options.setColumnChoice(5, kxCore::IE_Comment);
    const kxCore::kxIEDataTypeOrder order(kxCore::kxIEDataTypeOptions(), options);
    kxTokenList row(kxTokenList::Output_Tokens);
    // The row is filled in the column order of the options, with 12 as its row number.
    row.init(options, record, *datum.tokens(), order, "", 12);

    std::stringstream file;
    // Output_Tokens serves as the position count, so every column the row can hold is considered.
    TextOutput(file, options, kxTokenList::Output_Tokens).output(row);
    // The row number leads, strike and dip keep their entered text, the empty Station keeps its
    // delimiters, and Z is printed with six decimals. The trailing empty Comment is dropped.
    EXPECT_EQ(file.str(), "12;N45E;30SE;;-3.500000\r\n");

    ornShared::FileParser parser(options);
    kxTokenList back(kxTokenList::Output_Tokens);
    // The stringstream keeps a separate read position, which is still at the start, so the parser
    // reads the line just written.
    ASSERT_TRUE(parser.tokenizeLine(file, back));
    EXPECT_EQ(back, row);
}
