/*
 * Checks the import readers. ieColumnOptions holds delimiter and option bits. FileParser reads one
 * line at a time from an istream, strips the line ending, skips empty lines and splits a line into
 * a TokenList. TokenStream pops tokens across lines from a parser and a stream, with a stack of
 * pushed-back tokens served first. When a line is too long the read fails but the parser moves on,
 * so readAll records that line as "!" and keeps going; any other failure ends the read.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "ornShared/FileParser.h"
#include "ornShared/TokenStream.h"
#include "ornShared/ieColumnOptions.h"
#include "ornShared/ornIEConstants.h"

using ornShared::FileParser;
using ornShared::ieColumnOptions;
using ornShared::ornIEConstants;
using ornShared::Token;
using ornShared::TokenList;
using ornShared::TokenStream;
using Tokens = std::vector<std::string>;

namespace {

// Single-bit shorthands for the case tables. Delimiters and options are separate masks whose bit
// values may overlap.
constexpr unsigned Tab = ieColumnOptions::Tab_Delim;
constexpr unsigned Comma = ieColumnOptions::Comma_Delim;
constexpr unsigned Space = ieColumnOptions::Space_Delim;
constexpr unsigned Semicolon = ieColumnOptions::Semicolon_Delim;
constexpr unsigned Colon = ieColumnOptions::Colon_Delim;
constexpr unsigned Period = ieColumnOptions::Period_Delim;
constexpr unsigned Merge = ieColumnOptions::Merge_Delims;
constexpr unsigned IgnoreWs = ieColumnOptions::Ignore_White_Space;
constexpr unsigned Trim = ieColumnOptions::Trim_White_Space;

// Base-class options can only be copied by subclasses.
struct Options : ieColumnOptions {};

Options makeOptions(unsigned delims, unsigned options) {
    Options result;
    // bit walks through every bit of unsigned until the shift leaves 0. Each set bit is checked
    // against both masks separately, and every setter call must succeed.
    for (unsigned bit = 1; bit != 0; bit <<= 1) {
        if ((delims & bit) != 0) {
            EXPECT_TRUE(result.setColumnDelim(static_cast<ieColumnOptions::Column_Delim>(bit)));
        }
        if ((options & bit) != 0) {
            EXPECT_TRUE(result.setColumnOption(static_cast<ieColumnOptions::Column_Option>(bit)));
        }
    }
    return result;
}

// The list's tokens up to its last non-empty one.
Tokens texts(const TokenList& list) {
    Tokens result;
    // Empty tokens at the end are dropped, so a list larger than the line compares equal to just
    // the tokens written: "a," compares as {"a"}, while an empty token in the middle stays.
    for (unsigned i = 0; i < list.size(); ++i) result.push_back(list[i].get());
    while (!result.empty() && result.back().empty()) result.pop_back();
    return result;
}

// Every line the parser reads from the text, with "!" for a read that failed on an
// over-long line and the parser carried on.
Tokens readAll(const std::string& text, FileParser& parser) {
    std::istringstream in(text);
    Tokens lines;
    std::string line;
    // The 100-read cap ends the loop even if the parser never reports a plain failure.
    for (int guard = 0; guard < 100; ++guard) {
        if (parser.getLine(line, in)) {
            lines.push_back(line);
        } else if (parser.lineTooLong()) {
            lines.push_back("!");
        } else {
            break;
        }
    }
    return lines;
}

}  // namespace

TEST(ornIEConstants, Values) {
    // The ReadsLines cases put the longest line that reads at 510 characters; 511 counts as too
    // long.
    EXPECT_EQ(ornIEConstants::Max_Line_Size, 255u);
    EXPECT_EQ(ornIEConstants::Max_Long_Line_Size, 512u);
    const char chars[] = {ornIEConstants::Tab_Delim_Char,     ornIEConstants::Space_Delim_Char,
                          ornIEConstants::Comma_Delim_Char,   ornIEConstants::Period_Delim_Char,
                          ornIEConstants::Colon_Delim_Char,   ornIEConstants::Semicolon_Delim_Char,
                          ornIEConstants::Comment_Delim_Char, ornIEConstants::Comment_Delim_Char_2};
    const char* pointers[] = {
        ornIEConstants::Tab_Delim_Char_Pointer,     ornIEConstants::Space_Delim_Char_Pointer,
        ornIEConstants::Comma_Delim_Char_Pointer,   ornIEConstants::Period_Delim_Char_Pointer,
        ornIEConstants::Colon_Delim_Char_Pointer,   ornIEConstants::Semicolon_Delim_Char_Pointer,
        ornIEConstants::Comment_Delim_Char_Pointer, ornIEConstants::Comment_Delim_Char_2_Pointer};
    // sizeof keeps the comparison from needing a terminator. Each pointer constant must then be a
    // one-character C string of the same character.
    EXPECT_EQ(std::string(chars, sizeof chars), "\t ,.:;%#");
    for (std::size_t i = 0; i < sizeof chars; ++i) EXPECT_EQ(std::string(1, chars[i]), pointers[i]);
    EXPECT_EQ(ornIEConstants::Null_Delim_Char, '\0');
    EXPECT_STREQ(ornIEConstants::Null_Delim_Char_Pointer, "");
}

TEST(FileParser, Tokenizes) {
    struct Case {
        unsigned delims;
        unsigned options;
        const char* line;
        Tokens expected;
        // The TokenList capacity. One row lowers it to 3, where "a,b,c,d" yields only a, b and c,
        // and one lowers it to 0, where nothing is stored.
        unsigned size = 10;
    };
    // Merge joins runs of delimiters, but a leading delimiter still gives an empty first token.
    // IgnoreWs removes blanks anywhere, and also a lone carriage return, which without it ends the
    // line. Trim removes only leading blanks, as " 1 2 " becoming "1 2 " shows. With no delimiters
    // the whole line is one token.
    const Case cases[] = {
        {Tab, 0, "a\tb\t\tc", {"a", "b", "", "c"}},
        {Tab, Merge, "a\tb\t\tc", {"a", "b", "c"}},
        {Space | Tab, Merge | Trim, "  10  20\t30", {"10", "20", "30"}},
        {Space | Tab, Merge | Trim, "\t 10 \t20", {"10", "20"}},
        {Comma, IgnoreWs, " 1 2 , 3", {"12", "3"}},
        {Comma, 0, " 1 2 , 3", {" 1 2 ", " 3"}},
        {Comma, Trim, " 1 2 , 3", {"1 2 ", " 3"}},
        {Comma, 0, "a,b\r", {"a", "b"}},
        {Comma, 0, "a,b\rc,d", {"a", "b"}},
        {Comma, IgnoreWs, "a,b\rc,d", {"a", "bc", "d"}},
        {Comma, 0, "a,b,c,d", {"a", "b", "c"}, 3},
        {Comma, 0, ",a", {"", "a"}},
        {Comma, 0, "a,", {"a"}},
        {Comma, Merge, ",,a,,,b,", {"", "a", "b"}},
        {0, 0, "a,b c\td", {"a,b c\td"}},
        {Comma | Semicolon | Colon, 0, "a;b:c,d", {"a", "b", "c", "d"}},
        {Comma | Semicolon, Merge, "a;,;b", {"a", "b"}},
        {Period, 0, "1.5.7", {"1", "5", "7"}},
        {Comma, 0, "\xE9t\xE9,\xA0x", {"\xE9t\xE9", "\xA0x"}},  // stray bytes stay text
        {Comma, IgnoreWs, "\xA0,x", {"\xA0", "x"}},
        {Space, 0, "a  b", {"a", "", "b"}},
        {Tab, 0, "", {}},
        {Tab, Trim, "   ", {}},
        {Tab, IgnoreWs, " \t ", {}},
        {Tab, IgnoreWs, "x \t y", {"x", "y"}},
        {Tab, 0, "   ", {"   "}},
        {Comma, 0, "a,b", {}, 0},
    };
    for (const Case& c : cases) {
        // Each row gets a fresh parser and list, because tokenizeBuffer adds to what a list
        // already holds.
        const FileParser parser(makeOptions(c.delims, c.options));
        TokenList list(c.size);
        parser.tokenizeBuffer(c.line, list);
        EXPECT_EQ(texts(list), c.expected)
            << "line '" << c.line << "' delims " << c.delims << " options " << c.options;
    }
}

TEST(FileParser, TokenizeBufferRefusesNothing) {
    const FileParser parser(makeOptions(Comma, 0));
    TokenList list(3);
    // A null or empty buffer returns false. The second call's text joins the existing first token,
    // so "x" then "y,z" gives {"xy", "z"}.
    EXPECT_FALSE(parser.tokenizeBuffer(nullptr, list));
    EXPECT_FALSE(parser.tokenizeBuffer("", list));
    EXPECT_TRUE(parser.tokenizeBuffer("x", list));
    // The list is not reset between lines: callers do that.
    EXPECT_TRUE(parser.tokenizeBuffer("y,z", list));
    EXPECT_EQ(texts(list), (Tokens{"xy", "z"}));
}

TEST(FileParser, ReadsLines) {
    // The longest line that reads; one more character, or a lone carriage return before "\r\n",
    // makes the line too long.
    const std::string limit(510, 'x');
    struct Case {
        std::string text;
        Tokens lines;
    };
    // Only "\r\n" is removed as a pair before the newline, so "a\rb" keeps its carriage return and
    // "x\r\r\n" keeps one. Empty lines are skipped, but lines of blanks are not. A single
    // over-long line of 4 MiB costs one failed read before "end".
    const Case cases[] = {
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\n\n\r\n\nb", {"a", "b"}},
        {"\r\n\r\nx\r\n", {"x"}},
        {"a\rb\n", {"a\rb"}},
        {"x\r\r\n", {"x\r"}},
        {"   \n\t\n", {"   ", "\t"}},
        {"\xE9t\xE9\n\x80\xFF\n", {"\xE9t\xE9", "\x80\xFF"}},
        {"", {}},
        {"\n\n", {}},
        {"\r", {}},
        {limit + "\n", {limit}},
        {limit, {limit}},
        {limit + "\r\n", {limit}},
        {limit + "y\n", {"!"}},
        {limit + "\r\r\n", {"!"}},
        {"a\n" + std::string(600, 'x') + "\nb\n", {"a", "!", "b"}},
        {"a\r\n" + std::string(600, 'x') + "\r\n" + std::string(700, 'y') + "\r\nb",
         {"a", "!", "!", "b"}},
        {"a\n" + std::string(600, 'x'), {"a", "!"}},
        {std::string(4 << 20, 'z') + "\nend\n", {"!", "end"}},
    };
    for (const Case& c : cases) {
        FileParser parser(makeOptions(Comma, 0));
        EXPECT_EQ(readAll(c.text, parser), c.lines) << c.text.substr(0, 40);
        // Every row ends with eof set, including rows whose last line was too long.
        EXPECT_TRUE(parser.eof()) << c.text.substr(0, 40);
    }
}

// eof turns true on reading the last line when it has no newline. The read after it fails without
// flagging the line as too long.
TEST(FileParser, LastLineWithoutNewlineIsRead) {
    FileParser parser(makeOptions(Comma, 0));
    std::istringstream in("1,2\n3,4");
    TokenList list(4);
    ASSERT_TRUE(parser.tokenizeLine(in, list));
    EXPECT_FALSE(parser.eof());
    list.reset();
    ASSERT_TRUE(parser.tokenizeLine(in, list));
    EXPECT_TRUE(parser.eof());
    EXPECT_EQ(texts(list), (Tokens{"3", "4"}));
    list.reset();
    EXPECT_FALSE(parser.tokenizeLine(in, list));
    EXPECT_FALSE(parser.lineTooLong());
}

TEST(FileParser, ReadsIntoCallerBuffers) {
    FileParser parser(makeOptions(Tab, 0));
    const std::string longest(510, 'q');
    std::istringstream in("a\tb\r\n" + longest + "\n" + std::string(511, 'r') + "\nlast");
    // Max_Long_Line_Size is 512 bytes. The 510-character line fits; on the 511-character line the
    // read fails, sets lineTooLong and leaves an empty string in the buffer.
    char buffer[ornIEConstants::Max_Long_Line_Size];
    TokenList list(3);
    ASSERT_TRUE(parser.tokenizeLine(buffer, in, list));
    EXPECT_STREQ(buffer, "a\tb");
    EXPECT_EQ(texts(list), (Tokens{"a", "b"}));
    ASSERT_TRUE(parser.getLine(buffer, in));
    EXPECT_EQ(std::string(buffer), longest);
    EXPECT_FALSE(parser.getLine(buffer, in));
    EXPECT_TRUE(parser.lineTooLong());
    EXPECT_STREQ(buffer, "");
    std::string line;
    list.reset();
    ASSERT_TRUE(parser.tokenizeLine(line, in, list));
    EXPECT_EQ(line, "last");
    EXPECT_EQ(texts(list), (Tokens{"last"}));
    // A null buffer is refused.
    EXPECT_FALSE(parser.getLine(nullptr, in));
}

TEST(FileParser, StreamsThatAreNotGood) {
    FileParser parser(makeOptions(Tab, 0));
    std::istringstream failed("data\n");
    failed.setstate(std::ios::failbit);
    std::string line;
    // With failbit set the read fails, yet eof stays false: eof tracks the end of the stream, not
    // read failures.
    EXPECT_FALSE(parser.getLine(line, failed));
    EXPECT_FALSE(parser.eof());  // failed, but not at the end
    std::istringstream ended("");
    EXPECT_FALSE(parser.getLine(line, ended));
    EXPECT_TRUE(parser.eof());
}

TEST(FileParser, IgnoresLines) {
    struct Case {
        std::string text;
        int count;
        bool ok;
        const char* next;  // the line read afterwards, or null for none
    };
    // Unlike getLine, ignore counts an empty line, so three skips leave "data". An over-long line
    // counts as one line. ignore returns false if it reaches the end of the stream, even on a last
    // line with no newline after exactly count lines. A count of zero or less skips nothing and
    // returns true.
    const Case cases[] = {
        {"h1\nh2\n\ndata\n", 3, true, "data"},
        {"h1\r\n" + std::string(900, 'h') + "\r\ndata\r\n", 2, true, "data"},
        {"h1\nh2\n", 2, true, nullptr},
        {"h1\nh2", 2, false, nullptr},
        {"h1\n", 5, false, nullptr},
        {"h1\n", 0, true, "h1"},
        {"h1\n", -3, true, "h1"},
    };
    for (const Case& c : cases) {
        FileParser parser(makeOptions(Tab, 0));
        std::istringstream in(c.text);
        EXPECT_EQ(parser.ignore(c.count, in), c.ok) << c.text.substr(0, 20) << " " << c.count;
        std::string line;
        EXPECT_EQ(parser.getLine(line, in), c.next != nullptr);
        if (c.next != nullptr) {
            EXPECT_EQ(line, c.next);
        }
    }
    FileParser parser(makeOptions(Tab, 0));
    std::istringstream in("h1\n");
    EXPECT_FALSE(parser.ignore(2, in));
    EXPECT_TRUE(parser.eof());
}

TEST(FileParser, PreviewsFiles) {
    struct Case {
        std::string text;
        unsigned size;
        unsigned lines;
        const char* start;
        std::string expected;
    };
    // Lines are appended after the buffer's existing text, each followed by "\r\n". A line that
    // does not fit, terminator included, is skipped. At size 12, "abc\r\n" (5) fits,
    // "defghijk\r\n" (10) would bring the text to 15 and is skipped, and "xy\r\n" brings it to 9.
    // Size 6 holds "abc\r\n" plus its terminator; size 5 holds nothing.
    const Case cases[] = {
        {"abc\ndefghijk\nxy\n", 12, 5, "", "abc\r\nxy\r\n"},
        {"abc\r\n\r\nde\r\n", 100, 5, "", "abc\r\nde\r\n"},
        {"abc\nde\nfg\n", 100, 2, "", "abc\r\nde\r\n"},
        {"abc\n", 100, 3, "> ", "> abc\r\n"},
        {"abc\n", 6, 1, "", "abc\r\n"},
        {"abc\n", 5, 1, "", ""},
        // An over-long line fails, counts towards the lines and does not stop the preview.
        {"a\n" + std::string(600, 'x') + "\nb\nc\n", 100, 3, "", "a\r\nb\r\n"},
        {"", 100, 3, "", ""},
    };
    for (const Case& c : cases) {
        FileParser parser(makeOptions(Tab, 0));
        std::istringstream in(c.text);
        // Four '#' guard bytes past size show any write beyond the limit.
        std::vector<char> out(c.size + 4, '#');
        std::strcpy(out.data(), c.start);
        EXPECT_TRUE(parser.previewFile(out.data(), c.size, c.lines, in));
        EXPECT_EQ(std::string(out.data()), c.expected) << c.text.substr(0, 20);
        EXPECT_EQ(std::string(out.data() + c.size, 4), "####");  // nothing written past the end

        FileParser other(makeOptions(Tab, 0));
        std::istringstream again(c.text);
        std::string text = c.start;
        EXPECT_TRUE(other.previewFile(text, c.lines, again));
        // The string overload has no size limit, so it is compared only where 100 bytes drop
        // nothing.
        if (c.size == 100) {
            EXPECT_EQ(text, c.expected);
        }
    }
    FileParser parser(makeOptions(Tab, 0));
    std::istringstream in("abc\n");
    char unterminated[4] = {'w', 'x', 'y', 'z'};
    // The four bytes hold no terminator, and "abc\r\n" would need six, so nothing is written. A
    // null buffer of size 0 still returns true.
    EXPECT_TRUE(parser.previewFile(unterminated, 4, 1, in));
    EXPECT_EQ(std::string(unterminated, 4), "wxyz");
    EXPECT_TRUE(parser.previewFile(nullptr, 0, 1, in));
}

TEST(TokenStream, PopsTokensLineByLine) {
    FileParser parser(makeOptions(Comma, 0));
    std::istringstream in("a,b\nc\n\nd,e,f\n");
    TokenStream stream(parser, in);
    Token t;
    Tokens popped;
    // multipleTokensPerLine is true while the current line has more than one token, so "c" alone
    // gets no "+". The empty line is skipped.
    while (stream.popToken(t)) {
        popped.push_back(t.get() + (stream.multipleTokensPerLine() ? "+" : ""));
    }
    EXPECT_EQ(popped, (Tokens{"a+", "b+", "c", "d+", "e+", "f+"}));
    EXPECT_TRUE(t.empty());
    EXPECT_FALSE(stream.tokensRemainOnLine());
}

TEST(TokenStream, EmptyColumnsDoNotHideTheRestOfTheLine) {
    FileParser parser(makeOptions(Comma, 0));
    std::istringstream in("a,,b\nc\n");
    TokenStream stream(parser, in);
    Token t;
    EXPECT_TRUE(stream.popToken(t));
    EXPECT_EQ(t.get(), "a");
    // The empty column makes popToken return false although tokens remain, so callers must check
    // tokensRemainOnLine before treating false as the end.
    EXPECT_FALSE(stream.popToken(t));  // the empty middle column
    EXPECT_TRUE(t.empty());
    EXPECT_TRUE(stream.tokensRemainOnLine());
    EXPECT_TRUE(stream.popToken(t));
    EXPECT_EQ(t.get(), "b");
    EXPECT_TRUE(stream.popToken(t));
    EXPECT_EQ(t.get(), "c");
}

TEST(TokenStream, PushedTokensComeBackFirst) {
    FileParser parser(makeOptions(Space, Merge));
    std::istringstream in("1 2 3\n");
    TokenStream stream(parser, in);
    Token t;
    ASSERT_TRUE(stream.popToken(t));
    EXPECT_TRUE(stream.pushToken(Token(std::string("x"))));
    // Pushed tokens come back last-in first-out, ahead of the rest of the line. An empty token is
    // refused.
    EXPECT_TRUE(stream.pushToken(Token(std::string("y"))));
    EXPECT_FALSE(stream.pushToken(Token()));
    EXPECT_TRUE(stream.tokensRemainOnLine());
    Tokens popped;
    while (stream.popToken(t)) popped.push_back(t.get());
    EXPECT_EQ(popped, (Tokens{"y", "x", "2", "3"}));

    // Ten pushed tokens are accepted and the eleventh is refused. flushLine drops them together
    // with the rest of the line, and since the input has nothing more, popToken then fails.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(stream.pushToken(Token(std::to_string(i))));
    EXPECT_FALSE(stream.pushToken(Token(std::string("full"))));
    stream.flushLine();
    EXPECT_FALSE(stream.tokensRemainOnLine());
    EXPECT_FALSE(stream.popToken(t));
}

TEST(TokenStream, PopsMergedTokens) {
    FileParser parser(makeOptions(Comma, 0));
    std::istringstream in("a,b,,c\nd,e\nf,g\nh\n");
    TokenStream stream(parser, in);
    Token t;
    ASSERT_TRUE(stream.popToken(t));
    // popMergedToken joins what is left of the current line with the separator and skips empty
    // columns. If the line is used up, it joins the whole next line.
    EXPECT_TRUE(stream.popMergedToken(t, " "));
    EXPECT_EQ(t.get(), "b c");  // the rest of the line, across its empty column
    EXPECT_TRUE(stream.popMergedToken(t, "-"));
    EXPECT_EQ(t.get(), "d-e");  // the whole next line
    stream.pushToken(Token(std::string("p")));
    stream.pushToken(Token(std::string("q")));
    EXPECT_TRUE(stream.popMergedToken(t, "+"));
    EXPECT_EQ(t.get(), "p+q");  // cached tokens in the order they were pushed
    ASSERT_TRUE(stream.popToken(t));
    EXPECT_EQ(t.get(), "f");
    stream.flushLine();
    ASSERT_TRUE(stream.popToken(t));
    EXPECT_EQ(t.get(), "h");
    // Once the input is used up, the merge fails and leaves the token empty.
    EXPECT_FALSE(stream.popMergedToken(t, "+"));
    EXPECT_TRUE(t.empty());
}
