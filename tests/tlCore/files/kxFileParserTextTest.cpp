/*
 * Tests kxFileParser on its text formats: the first-line check done by init, the Stereonet type
 * codes and seven line layouts, FaultKin sense and data line pairs, ShaleBin lines, over-long
 * lines, file previews, and the fast plain-text line reader. A Format value picks an options
 * preset through optionsFor. The check helper turns an int thrown by init into a return value. The
 * plain-text tests run readTextLine beside the generic tokenizeLine, read by read, with the
 * generic reader as the expected answer. They do this across every delimiter and splitting-option
 * combination, and across a text spanning several input chunks.
 */
#include <gtest/gtest.h>

#include <array>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "tlCore/data/ErrorCodes.h"
#include "tlCore/files/ChunkedInput.h"
#include "tlCore/files/kxFileParser.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxTokenList.h"

namespace Error_Code = kxCore::Error_Code;

using kxCore::kxFileParser;
using kxCore::kxIEColumnOptions;
using kxCore::kxTokenList;

namespace {

enum class Format { Text, FaultKin, Stereonet, ShaleBin };

// Text keeps the default delimiters and only adds Text_File. The other formats start from their
// presets.
kxIEColumnOptions optionsFor(Format format) {
    kxIEColumnOptions options;
    switch (format) {
        case Format::Text:
            options.setIEOption(kxIEColumnOptions::Text_File);
            break;
        case Format::FaultKin:
            options.initFaultKin();
            break;
        case Format::Stereonet:
            options.initStereonet();
            break;
        case Format::ShaleBin:
            options.initShalebin();
            break;
    }
    return options;
}

// The code thrown by the first-line check, 1 when none is thrown.
int check(Format format, const std::string& text) {
    const kxIEColumnOptions options = optionsFor(format);
    kxFileParser parser(options);
    std::istringstream in(text);
    try {
        // For the exchange formats, init checks the input's first line and throws an int code when
        // it does not fit.
        parser.init(options, in);
    } catch (int code) {
        return code;
    }
    return 1;
}

std::vector<std::string> texts(const kxTokenList& list) {
    std::vector<std::string> out;
    // Copies each token's text in position order. The loop below drops trailing empty tokens, so
    // lists of different fixed sizes compare by their filled columns while inner empty ones stay.
    for (unsigned int i = 0; i < list.size(); ++i) out.push_back(list[i].get());
    while (!out.empty() && out.back().empty()) out.pop_back();
    return out;
}

using Texts = std::vector<std::string>;

// Reads the text's lines with readTextLine and with the generic tokenizer
// side by side, expecting the same answer, line and columns each time: reads
// times, or with untilEnd until both find no line; gives the reads made.
int expectLinesAsTheGenericTokenizer(const kxIEColumnOptions& options, const std::string& text,
                                     int reads, bool untilEnd) {
    kxFileParser generic(options);
    kxFileParser fast(options);
    // Each parser reads its own copy of the text, so one parser's read position cannot disturb the
    // other.
    std::istringstream genericIn(text);
    std::istringstream fastIn(text);
    generic.init(options, genericIn);
    fast.init(options, fastIn);
    int read = 0;
    for (; read < reads; ++read) {
        kxTokenList expected(kxTokenList::Parser_Tokens);
        kxTokenList got(kxTokenList::Parser_Tokens);
        std::array<char, 512> expectedLine{};
        std::array<char, 512> gotLine{};
        const bool ok = generic.tokenizeLine(expectedLine.data(), genericIn, expected);
        const int code = fast.readTextLine(gotLine.data(), fastIn, got);
        // Maps the generic reader's bool onto readTextLine's codes. Success is 1. A refused line
        // is Too_Many_Input_Values when lineTooLong says so, and otherwise Null_Input_Line, which
        // is the answer at the end of input where untilEnd stops the loop.
        const int expectedCode = ok                      ? 1
                                 : generic.lineTooLong() ? Error_Code::Too_Many_Input_Values
                                                         : Error_Code::Null_Input_Line;
        EXPECT_EQ(code, expectedCode) << "read " << read;
        EXPECT_STREQ(gotLine.data(), expectedLine.data()) << "read " << read;
        EXPECT_EQ(texts(got), texts(expected)) << "read " << read;
        // Stops at the first mismatch so one divergence does not repeat as a failure on every
        // later read.
        if (code != expectedCode || (untilEnd && code == Error_Code::Null_Input_Line)) break;
    }
    return read;
}

}  // namespace

TEST(kxFileParserText, FirstLineOfEachFormat) {
    // A valid type code placed after 600 characters: the Stereonet check refuses this first line
    // even though it ends in AD.
    const std::string longFirstLine = std::string(600, 'x') + "AD\n";
    // Stereonet accepts an uppercase type code anywhere in the line but refuses lowercase.
    // ShaleBin skips leading blank lines and needs "Data Set" with its space. FaultKin refuses
    // empty input, while Stereonet and ShaleBin accept it.
    const struct {
        Format format;
        std::string text;
        int code;
    } cases[] = {
        {Format::Stereonet, "AD\n120 30\n", 1},
        {Format::Stereonet, "my planes AZ\n", 1},
        {Format::Stereonet, "ad\n120 30\n", Error_Code::Bad_Stereonet_Format},
        {Format::Stereonet, "planes\n120 30\n", Error_Code::Bad_Stereonet_Format},
        {Format::Stereonet, "", 1},
        {Format::Stereonet, longFirstLine, Error_Code::Bad_Stereonet_Format},
        {Format::ShaleBin, "Data Set,Discontinuity #,Traverse Trend\n", 1},
        {Format::ShaleBin, "\n\nData Set,\n", 1},
        {Format::ShaleBin, "DataSet,Discontinuity #\n", Error_Code::Bad_ShaleBin_Format},
        {Format::ShaleBin, "", 1},
        {Format::FaultKin, "MomentFormat\n", 1},
        {Format::FaultKin, "FaultKin 7 export\n", 1},
        {Format::FaultKin, "Moment Format\n", Error_Code::Bad_FaultKin_Format},
        {Format::FaultKin, "", Error_Code::Bad_FaultKin_Format},
        {Format::Text, "anything\n", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(check(c.format, c.text), c.code) << c.text.substr(0, 40);
    }
    kxIEColumnOptions dxf;
    dxf.setIEOption(kxIEColumnOptions::DXF_File);
    kxFileParser parser(dxf);
    std::istringstream in("0\nSECTION\n");
    // With DXF options, init throws for this input too.
    EXPECT_THROW(parser.init(dxf, in), int);
}

TEST(kxFileParserText, StereonetTypeCodes) {
    const struct {
        const char* line;
        unsigned int type;
    } cases[] = {
        {"TP", kxFileParser::Stereonet_TP},  {"PT", kxFileParser::Stereonet_PT},
        {"PQ", kxFileParser::Stereonet_PQ},  {"AD", kxFileParser::Stereonet_AD},
        {"AZ", kxFileParser::Stereonet_AZ},  {"QD", kxFileParser::Stereonet_QD},
        {"DD", kxFileParser::Stereonet_DD},  {"PT and TP", kxFileParser::Stereonet_TP},
        {"ADD", kxFileParser::Stereonet_AD}, {"tp", kxFileParser::Stereonet_None},
        {"", kxFileParser::Stereonet_None},
    };
    kxFileParser parser(optionsFor(Format::Stereonet));
    // parseStereonetType returns true when it finds a code and records it. After a failure the
    // recorded type is Stereonet_None, even following a success. "PT and TP" gives TP and "ADD"
    // gives AD, so the result follows the table's order rather than the position of a code in the
    // line.
    for (const auto& c : cases) {
        EXPECT_EQ(parser.parseStereonetType(c.line), c.type != kxFileParser::Stereonet_None)
            << c.line;
        EXPECT_EQ(parser.stereonetType(), c.type) << c.line;
    }
    // A null line is refused like one with no code.
    EXPECT_FALSE(parser.parseStereonetType(nullptr));
}

TEST(kxFileParserText, StereonetLineLayouts) {
    const struct {
        const char* type;
        const char* line;
        Texts tokens;  // columns Strike, Dip, Rake, Trend, Plunge
    } cases[] = {
        {"TP", " 200 10", {"", "", "", "200", "10"}},
        {"PT", "10 200", {"", "", "", "200", "10"}},
        {"PQ", "35 N 45 E", {"", "", "", "N45E", "35"}},
        {"AD", "120 30 SW", {"120", "30SW"}},
        {"AZ", "\t120\t\t30", {"120", "30"}},
        {"QD", "N 30 W 40 NE", {"N30W", "40NE"}},
        {"DD", "30 120", {"120", "30"}},
        // Joined values are kept whole; the record parser refuses what is too long.
        {"QD", "N 45.5 E 40 NE", {"N45.5E", "40NE"}},
    };
    // Each case gives a type line and then one data line. The second call finds no more data and
    // reports Bad_Input_File.
    for (const auto& c : cases) {
        const kxIEColumnOptions options = optionsFor(Format::Stereonet);
        kxFileParser parser(options);
        // TP and PT place trend and plunge in columns 3 and 4 whatever their order in the line. PQ
        // and QD join quadrant pieces such as "N","45","E" into one token. AD and QD attach the
        // direction letters to the dip. DD swaps its values so the dip direction lands first.
        std::istringstream in(std::string(c.type) + "\n" + c.line + "\n");
        parser.init(options, in);
        kxTokenList list(kxTokenList::Parser_Tokens);
        std::array<char, 512> line{};
        EXPECT_EQ(parser.tokenizeStereonet(line.data(), in, list), 1) << c.type;
        EXPECT_EQ(texts(list), c.tokens) << c.type;
        EXPECT_EQ(parser.tokenizeStereonet(line.data(), in, list), Error_Code::Bad_Input_File)
            << c.type;
    }
}

TEST(kxFileParserText, StereonetSectionsFollowTheirTypeLines) {
    const kxIEColumnOptions options = optionsFor(Format::Stereonet);
    kxFileParser parser(options);
    // A type line in the middle of the data switches the layout for the lines after it. A blank
    // line is skipped, and "AZ " with a trailing blank still counts as a type line.
    std::istringstream in("AD\n 120 30\nTP\n 200 10\n\nAZ \n 45 60\n");
    parser.init(options, in);
    kxTokenList list(kxTokenList::Parser_Tokens);
    std::array<char, 512> line{};
    ASSERT_EQ(parser.tokenizeStereonet(line.data(), in, list), 1);
    EXPECT_EQ(texts(list), (Texts{"120", "30"}));
    ASSERT_EQ(parser.tokenizeStereonet(line.data(), in, list), 1);
    EXPECT_EQ(texts(list), (Texts{"", "", "", "200", "10"}));
    // The buffer receives the raw data line, leading blank included, not the split tokens.
    EXPECT_STREQ(line.data(), " 200 10");
    ASSERT_EQ(parser.tokenizeStereonet(line.data(), in, list), 1);
    EXPECT_EQ(texts(list), (Texts{"45", "60"}));
    EXPECT_EQ(parser.stereonetType(), kxFileParser::Stereonet_AZ);
}

TEST(kxFileParserText, StereonetWithoutAType) {
    const kxIEColumnOptions options = optionsFor(Format::Stereonet);
    kxFileParser parser(options);
    std::istringstream in("120 30\n");
    kxTokenList list(kxTokenList::Parser_Tokens);
    std::array<char, 512> line{};
    // No init call has read a type line, so the data line is consumed and reported as
    // Unsupported_Format. The stream is then empty.
    EXPECT_EQ(parser.tokenizeStereonet(line.data(), in, list), Error_Code::Unsupported_Format);
    EXPECT_EQ(parser.tokenizeStereonet(line.data(), in, list), Error_Code::Bad_Input_File);
}

TEST(kxFileParserText, FaultKinRecords) {
    const kxIEColumnOptions options = optionsFor(Format::FaultKin);
    kxFileParser parser(options);
    // Data lines before any sense line are not returned. A sense code reaches the fifth column as
    // "Rev" or "Norm". When two sense lines follow each other, the later one (NR) applies. A CR LF
    // ending is accepted, and "junk" is skipped.
    std::istringstream in(
        "MomentFormat\n"
        "\n 0  0    0\n\n\n0 0 0 0 0 0\n\n\n\n"
        "TL\n 120 60 210 10 0 0 0 0\n"
        " TL\nNR\n 45 30 100 20 0 0 0 0\r\n"
        "junk\nTR\n");
    parser.init(options, in);
    kxTokenList list(kxTokenList::Parser_Tokens);
    std::array<char, 512> line{};
    ASSERT_EQ(parser.tokenizeFaultKin(line.data(), in, list), 1);
    EXPECT_EQ(texts(list), (Texts{"120", "60", "210", "10", "Rev", "0", "0", "0"}));
    ASSERT_EQ(parser.tokenizeFaultKin(line.data(), in, list), 1);
    EXPECT_EQ(texts(list), (Texts{"45", "30", "100", "20", "Norm", "0", "0", "0"}));
    // A sense line without its data line is the end.
    line.fill('x');
    EXPECT_EQ(parser.tokenizeFaultKin(line.data(), in, list), Error_Code::Bad_Input_File);
    EXPECT_EQ(line[0], '\0');
    EXPECT_EQ(parser.tokenizeFaultKin(line.data(), in, list), Error_Code::Bad_Input_File);
}

TEST(kxFileParserText, ShaleBinLinesAndDxf) {
    const kxIEColumnOptions options = optionsFor(Format::ShaleBin);
    kxFileParser parser(options);
    // The header is read by init. Leading zeros stay as text, and the trailing comma adds only an
    // empty last token.
    std::istringstream in("Data Set,Discontinuity #,\n1,001,000,000,01,135,30,0,00,\n");
    parser.init(options, in);
    kxTokenList list(kxTokenList::Parser_Tokens);
    std::array<char, 512> line{};
    ASSERT_EQ(parser.tokenizeShalebin(line.data(), in, list), 1);
    EXPECT_EQ(texts(list), (Texts{"1", "001", "000", "000", "01", "135", "30", "0", "00"}));
    EXPECT_EQ(parser.tokenizeShalebin(line.data(), in, list), Error_Code::Bad_Input_File);

    // The DXF tokenizer reads nothing, and says so.
    std::istringstream dxf("0\nSECTION\n");
    // The same parser is used with a DXF stream, and tokenizeDXF returns Bad_Input_File.
    EXPECT_EQ(parser.tokenizeDXF(line.data(), dxf, list), Error_Code::Bad_Input_File);
}

TEST(kxFileParserText, OverLongDataLinesAreReportedAndSkipped) {
    const std::string longLine(600, '1');
    // Each reader reports a 600-character data line as Too_Many_Input_Values and then reads on.
    // The next call returns the following data line, and the buffer then holds its "10".
    for (Format format : {Format::Stereonet, Format::ShaleBin, Format::FaultKin}) {
        const kxIEColumnOptions options = optionsFor(format);
        kxFileParser parser(options);
        std::string text;
        // A member pointer lets the same checks run over the three readers, which share one
        // signature.
        int (kxFileParser::*tokenize)(char*, std::istream&, kxTokenList&) = nullptr;
        switch (format) {
            case Format::Stereonet:
                text = "AZ\n" + longLine + "\n10 20\n";
                tokenize = &kxFileParser::tokenizeStereonet;
                break;
            case Format::ShaleBin:
                text = "Data Set,\n" + longLine + "\n1,1,1,1,1,10,20\n";
                tokenize = &kxFileParser::tokenizeShalebin;
                break;
            default:
                // A long line before a sense line is simply not a sense line.
                text = "MomentFormat\n" + longLine + "\nTL\n" + longLine + "\nTR\n10 20 30 40\n";
                tokenize = &kxFileParser::tokenizeFaultKin;
                break;
        }
        std::istringstream in(text);
        parser.init(options, in);
        kxTokenList list(kxTokenList::Parser_Tokens);
        std::array<char, 512> line{};
        EXPECT_EQ((parser.*tokenize)(line.data(), in, list), Error_Code::Too_Many_Input_Values);
        EXPECT_EQ((parser.*tokenize)(line.data(), in, list), 1);
        EXPECT_NE(std::string(line.data()).find("10"), std::string::npos);
    }
}

TEST(kxFileParserText, TokenPreview) {
    std::string file;
    for (int i = 1; i <= 10; ++i) file += std::to_string(i) + "\t" + std::to_string(i * 10) + "\n";
    const kxIEColumnOptions options = optionsFor(Format::Text);
    const struct {
        int count;
        std::size_t lists;
    } cases[] = {{5, 4}, {1, 0}, {0, 10}, {-3, 10}, {20, 10}};
    for (const auto& c : cases) {
        kxFileParser parser(options);
        std::istringstream in(file);
        std::list<kxTokenList> out;
        EXPECT_EQ(parser.previewFile(out, options, c.count, in), 1);
        EXPECT_EQ(out.size(), c.lists) << c.count;
        if (!out.empty()) {
            EXPECT_EQ(out.front().size(), kxTokenList::Preview_Tokens);
            EXPECT_EQ(texts(out.front()), (Texts{"1", "10"}));
        }
    }
    // An exchange format is checked first and previewed with the plain reader.
    const kxIEColumnOptions faultKin = optionsFor(Format::FaultKin);
    kxFileParser parser(faultKin);
    std::list<kxTokenList> out;
    std::istringstream bad("not it\n1 2\n");
    EXPECT_EQ(parser.previewFile(out, faultKin, 0, bad), Error_Code::Bad_FaultKin_Format);
    std::istringstream good("MomentFormat\nTL\n 1 2\n");
    // Three lines give two lists, the last one holding the data line's two values.
    EXPECT_EQ(parser.previewFile(out, faultKin, 0, good), 1);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(texts(out.back()), (Texts{"1", "2"}));

    // The raw preview.
    std::istringstream raw("a\r\nb\n\nc\n");
    std::array<char, 64> buffer{};
    // The character-buffer preview copies only the first two lines, writing each with a CR LF
    // ending.
    EXPECT_TRUE(parser.previewFile(buffer.data(), static_cast<int>(buffer.size()), 2, raw));
    EXPECT_STREQ(buffer.data(), "a\r\nb\r\n");
}

// The line reader of plain text reads and splits every line as the generic
// tokenizer does, whatever the delimiters and splitting options: the generic
// one, a character at a time, is the oracle.
TEST(kxFileParserText, TextLinesSplitAsTheGenericTokenizerDoes) {
    using Options = ornShared::ieColumnOptions;
    // Lines of 509 to 511 characters with either ending sit at the edge of the 512-byte line
    // buffers, and the 700-character line lies beyond it. The string built with an explicit length
    // of 15 keeps its NUL bytes in the stream, and the lone CR in "1\r2" sits inside a line.
    const std::string longLine(509, 'x');
    const std::string text =
        "P\t10\t20\t\tS1\tunit1\r\n"
        "\n"
        "\r\n"
        "  L, 30 ,, 40 ;S 2\n"
        "F\t1\r2\t3\n"
        "a b  c\t\t\td\n"
        "\t\tlead\t\n" +
        longLine + "\r\n" + longLine + "yz\n" + longLine + "y\r\n" + longLine + "yz\r\n" +
        std::string(700, 'q') + "\n" + std::string("nul\0after\tx\n\0\n", 15) +
        "\n"
        "1;2:3.4,5 6\t7\n"
        "no newline at the end";
    // Four delimiter sets, each crossed with all 8 on or off combinations of the three splitting
    // flags taken from the bits of optionMask.
    const std::vector<unsigned int> delimiters = {
        Options::Tab_Delim, Options::Tab_Delim | Options::Comma_Delim,
        Options::Space_Delim | Options::Semicolon_Delim,
        Options::Comma_Delim | Options::Colon_Delim | Options::Period_Delim};
    for (unsigned int delimiterMask : delimiters) {
        for (unsigned int optionMask = 0; optionMask < 8; ++optionMask) {
            kxIEColumnOptions options;
            options.setIEOption(kxIEColumnOptions::Text_File);
            // Every delimiter is set or unset explicitly, because fresh options already hold the
            // tab.
            for (Options::Column_Delim d :
                 {Options::Tab_Delim, Options::Comma_Delim, Options::Space_Delim,
                  Options::Semicolon_Delim, Options::Colon_Delim, Options::Period_Delim}) {
                if ((delimiterMask & d) != 0)
                    options.setColumnDelim(d);
                else
                    options.unsetColumnDelim(d);
            }
            const Options::Column_Option flags[] = {
                Options::Merge_Delims, Options::Ignore_White_Space, Options::Trim_White_Space};
            for (int i = 0; i < 3; ++i) {
                if ((optionMask >> i & 1u) != 0)
                    options.setColumnOption(flags[i]);
                else
                    options.unsetColumnOption(flags[i]);
            }
            SCOPED_TRACE("delimiters " + std::to_string(delimiterMask) + " options " +
                         std::to_string(optionMask));

            // The text has 17 lines, so 18 reads also compare the answers past the last line.
            expectLinesAsTheGenericTokenizer(options, text, 18, false);
        }
    }
}

// Lines are read from the stream in large chunks: a text many chunks long,
// with lines of every length up to too long, splits as read a line at a time.
TEST(kxFileParserText, LongTextSplitsAcrossItsChunks) {
    std::string text;
    // Three chunks' worth of text makes lines cross chunk boundaries. Kind 0 lines run from 0 to
    // 529 characters, so some are too long. Kind 1 lines are empty CR LF lines. The rest are
    // tab-delimited records with mixed endings.
    for (int i = 0; text.size() < 3 * kxCore::ChunkedInput::Chunk_Bytes; ++i) {
        const int kind = i % 7;
        if (kind == 0) {
            text += std::string(static_cast<std::size_t>(i % 530), 'a' + i % 26) + "\n";
        } else if (kind == 1) {
            text += "\r\n";
        } else {
            text += "P\t" + std::to_string(i % 360) + "\t" + std::to_string(i % 91) + "\tS" +
                    std::to_string(i % 13) + (i % 3 == 0 ? "\r\n" : "\n");
        }
    }
    text += "last\twithout newline";
    kxIEColumnOptions options;
    options.setIEOption(kxIEColumnOptions::Text_File);
    // 1 << 20 only caps the loop, since untilEnd stops it at the end of input. More than 10000
    // reads shows that the whole text was read, not cut short.
    const int reads = expectLinesAsTheGenericTokenizer(options, text, 1 << 20, true);
    EXPECT_GT(reads, 10000);
}
