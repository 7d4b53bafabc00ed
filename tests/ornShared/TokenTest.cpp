/*
 * Pins the behaviour of Token, a piece of text with bounded copying, lenient number parsing,
 * locale-independent number formatting, trimming and delimiter cuts, and of TokenList, a fixed
 * number of token slots that can be merged and streamed. Number formatting is checked against
 * snprintf in the C locale. The locale test runs the same checks under a comma-decimal stream
 * locale and, when one is available, under a real C library locale. GlobalLocale swaps the global
 * locale for one scope and puts the previous one back in its destructor, so a failing check cannot
 * leak the comma locale into later tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <locale>
#include <sstream>
#include <string>

#include "ornShared/Token.h"
#include "ornShared/TokenList.h"
#include "tests/support/CommaDecimalLocale.h"

using ornShared::Token;
using ornShared::TokenList;

namespace {

// A stream locale with a decimal comma, as a German user's would have.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    // With '.' as the thousands separator and groups of three, a stream-based formatter would
    // write 1234.5 as "1.234,500", which expectCNumbers would catch.
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class GlobalLocale {
public:
    // std::locale::global returns the locale it replaced, so this initializer both installs the
    // new locale and keeps the old one.
    explicit GlobalLocale(const std::locale& locale) : m_old(std::locale::global(locale)) {}
    ~GlobalLocale() { std::locale::global(m_old); }

private:
    std::locale m_old;
};

}  // namespace

TEST(Token, ConstructionAndAssignment) {
    Token a(std::string("abc"));
    Token b(a);
    EXPECT_EQ(b.get(), "abc");
    // Assigning a null C string is accepted and leaves an empty token.
    b = static_cast<const char*>(nullptr);
    EXPECT_TRUE(b.empty());
    b = std::string("xy");
    EXPECT_EQ(b.get(), "xy");
    Token& self = b;
    // Self-assignment through a reference keeps the contents.
    b = self;
    EXPECT_EQ(b.get(), "xy");
    EXPECT_EQ(b[1], 'y');
    EXPECT_EQ(b[5], '\0');  // past the end reads NUL rather than wandering off
}

TEST(Token, CopiesIntoBuffers) {
    Token t(std::string("abcdef"));
    char buffer[8];
    // get(buffer, n) copies at most n characters plus a terminating NUL and returns the count
    // copied, so buffer needs n + 1 bytes: 3 gives "abc", and 7 gives all 6; n = 0 still writes
    // the NUL, and a null buffer copies nothing.
    EXPECT_EQ(t.get(buffer, 3), 3u);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(t.get(buffer, 7), 6u);
    EXPECT_STREQ(buffer, "abcdef");
    EXPECT_EQ(t.get(buffer, 0), 0u);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(t.get(nullptr, 4), 0u);
}

TEST(Token, ReadsNumbers) {
    struct Case {
        const char* text;
        bool ok;
        int i;
        double d;
    };
    // Parsing reads a leading number, skipping leading blanks and ignoring what follows; only
    // empty text fails, and "abc" succeeds with 0. Integer parsing stops at a dot or an exponent,
    // and values outside int range clamp to INT_MAX or INT_MIN while the double keeps the full
    // value.
    const Case cases[] = {{"", false, 0, 0.0},
                          {"12abc", true, 12, 12.0},
                          {"  -7", true, -7, -7.0},
                          {"2.75", true, 2, 2.75},
                          {"abc", true, 0, 0.0},
                          {"1e3", true, 1, 1000.0},
                          {"99999999999", true, 2147483647, 99999999999.0},
                          {"-99999999999", true, -2147483647 - 1, -99999999999.0}};
    for (const Case& c : cases) {
        Token t(std::string{c.text});
        int i = 5;
        double d = 5;
        float f = 5;
        EXPECT_EQ(t.get(i), c.ok) << c.text;
        EXPECT_EQ(i, c.i) << c.text;
        EXPECT_EQ(t.get(d), c.ok) << c.text;
        EXPECT_DOUBLE_EQ(d, c.d) << c.text;
        EXPECT_EQ(t.get(f), c.ok) << c.text;
        // The float is expected to equal the double result narrowed to float.
        EXPECT_FLOAT_EQ(f, static_cast<float>(c.d)) << c.text;
    }
    float huge = 0;
    // A value beyond float range still succeeds and gives infinity instead of failing or clamping.
    EXPECT_TRUE(Token(std::string("1e300")).get(huge));
    EXPECT_TRUE(std::isinf(huge));
}

TEST(Token, WritesNumbers) {
    Token t;
    // The flag selects three decimals (true) or six (false); set returns the length of the text, 5
    // for "1.500".
    EXPECT_EQ(t.set(1.5f, true), 5u);
    EXPECT_EQ(t.get(), "1.500");
    t.set(1.5, false);
    EXPECT_EQ(t.get(), "1.500000");
    t.set(-7);
    EXPECT_EQ(t.get(), "-7");
    t.set(4294967295u);
    EXPECT_EQ(t.get(), "4294967295");
    t.set(-1234567890123L);
    EXPECT_EQ(t.get(), "-1234567890123");
    // The C library's printf in the C locale is the reference for rounding.
    for (double value : {2.0005, -0.0625, 0.0005, 123456.789, -1e-9, 0.1, 1e15 + 0.5}) {
        char expected[64];
        std::snprintf(expected, sizeof expected, "%0.3f", value);
        t.set(value, true);
        EXPECT_EQ(t.get(), expected);
        std::snprintf(expected, sizeof expected, "%f", value);
        t.set(value, false);
        EXPECT_EQ(t.get(), expected);
        std::snprintf(expected, sizeof expected, "%0.3f",
                      static_cast<double>(static_cast<float>(value)));
        t.set(static_cast<float>(value), true);
        EXPECT_EQ(t.get(), expected);
    }
    // Wider than any fixed buffer would hold: the whole number is kept.
    t.set(1e300, true);
    // 1e300 in fixed notation has 301 integer digits plus ".000", 305 characters, and it starts
    // with "10" because the nearest double lies slightly above 10^300.
    EXPECT_EQ(t.size(), 305u);
    EXPECT_EQ(t.get().substr(0, 2), "10");
    EXPECT_EQ(t.get().substr(301), ".000");
}

namespace {

// Formats and parses with a dot; under either comma locale, any locale-driven code would produce a
// comma or digit grouping and fail here.
void expectCNumbers() {
    Token t;
    t.set(1234.5, true);
    EXPECT_EQ(t.get(), "1234.500");
    t.set(-0.25f, false);
    EXPECT_EQ(t.get(), "-0.250000");
    double d = 0;
    EXPECT_TRUE(Token(std::string("1234.5")).get(d));
    EXPECT_EQ(d, 1234.5);
    float f = 0;
    EXPECT_TRUE(Token(std::string("0.75")).get(f));
    EXPECT_EQ(f, 0.75f);
}

}  // namespace

TEST(Token, NumbersIgnoreTheUserLocale) {
    {
        // The block ends GlobalLocale's scope and restores the global locale before the real C
        // locale is tried.
        GlobalLocale comma(std::locale(std::locale::classic(), new CommaPunct));
        expectCNumbers();
    }
    // A real locale reaches the C library too, which a stream facet does not.
    const testSupport::CommaDecimalLocale comma;
    // Skipping returns from the test, so the second run happens only when the comma locale is
    // active.
    if (!comma.active()) GTEST_SKIP() << testSupport::CommaDecimalLocale::missing();
    expectCNumbers();
}

TEST(Token, CouldBeNumber) {
    // couldBeNumber checks only the shape: a lone "-", a trailing dot and a dangling exponent
    // pass, while a leading dot or plus, a second dot or exponent, a fractional exponent and any
    // other character, including a space, fail.
    for (const char* text : {"12", "-3.5", "-.5", "1.", "1e5", "2.5E3", "-", "12e", "0"})
        EXPECT_TRUE(Token(std::string(text)).couldBeNumber()) << text;
    for (const char* text : {"", ".5", "+1", "1.2.3", "1e2e3", "1e2.5", "12x", " 1", "1-"})
        EXPECT_FALSE(Token(std::string(text)).couldBeNumber()) << text;
}

TEST(Token, Trims) {
    Token t(std::string(" \t a b  \r\n"));
    // Each trim works on one side only; the space, tab, CR and LF shown here are all removed.
    t.trimStart();
    EXPECT_EQ(t.get(), "a b  \r\n");
    t.trimEnd();
    EXPECT_EQ(t.get(), "a b");
    Token blank(std::string("   "));
    // All-blank text trims to empty.
    blank.trimEnd();
    EXPECT_TRUE(blank.empty());
    // Bytes above 0x7f are text, not white space.
    Token accented(std::string("\xA0x\xA0"));
    accented.trimStart();
    accented.trimEnd();
    EXPECT_EQ(accented.get(), "\xA0x\xA0");
}

TEST(Token, Cuts) {
    struct Case {
        const char* op;
        bool drop;
        const char* text;
        bool ok;
        const char* result;
    };
    // removeAfter keeps the text before the first ':' and removeUntil keeps the text after the
    // last one; extractAfter copies the text after the ':' into out, and extractUntil copies
    // everything up to the last ':'. drop leaves the ':' out, otherwise it stays on the kept side.
    // With no ':' the remove forms keep the token and return false, while the extract forms clear
    // out. extractAfter also fails when nothing follows the ':', and extractUntil when nothing
    // precedes it.
    const Case cases[] = {
        {"removeAfter", true, "ab:cd:ef", true, "ab"},
        {"removeAfter", false, "ab:cd:ef", true, "ab:"},
        {"removeAfter", true, "abcd", false, "abcd"},
        {"removeAfter", true, "", false, ""},
        {"removeUntil", true, "ab:cd:ef", true, "ef"},
        {"removeUntil", false, "ab:cd:ef", true, ":ef"},
        {"removeUntil", false, "abcd", false, "abcd"},
        {"extractAfter", true, "ab:cd", true, "cd"},
        {"extractAfter", false, "ab:cd", true, ":cd"},
        {"extractAfter", true, "abcd", false, ""},
        {"extractAfter", true, "ab:", false, ""},
        {"extractUntil", true, "ab:cd:ef", true, "ab:cd"},
        {"extractUntil", false, "ab:cd:ef", true, "ab:cd:"},
        {"extractUntil", true, ":ef", false, ""},
        {"extractUntil", true, "abcd", false, ""},
    };
    for (const Case& c : cases) {
        Token t(std::string{c.text});
        Token out(std::string("old"));
        const std::string op = c.op;
        bool ok = false;
        if (op == "removeAfter") {
            ok = t.removeAfter(':', c.drop);
            out = t;
        } else if (op == "removeUntil") {
            ok = t.removeUntil(':', c.drop);
            out = t;
        } else if (op == "extractAfter") {
            ok = t.extractAfter(':', out, c.drop);
        } else {
            ok = t.extractUntil(':', out, c.drop);
        }
        EXPECT_EQ(ok, c.ok) << op << " " << c.text << " " << c.drop;
        EXPECT_EQ(out.get(), c.result) << op << " " << c.text << " " << c.drop;
    }
    Token empty;
    Token untouched(std::string("keep"));
    // An empty source is the exception: extractAfter fails without touching out.
    EXPECT_FALSE(empty.extractAfter(':', untouched, true));
    EXPECT_EQ(untouched.get(), "keep");
}

TEST(Token, ExtractBetween) {
    Token t(std::string("x(12)y"));
    Token out;
    // extractBetween copies the text between the two characters, dropping or keeping them, and
    // leaves the source as it was, so the same token can be extracted from twice; a miss clears
    // out.
    EXPECT_TRUE(t.extractBetween('(', ')', out, true));
    EXPECT_EQ(out.get(), "12");
    EXPECT_TRUE(t.extractBetween('(', ')', out, false));
    EXPECT_EQ(out.get(), "(12)");
    EXPECT_FALSE(t.extractBetween('[', ']', out, true));
    EXPECT_TRUE(out.empty());
    // With equal open and close characters and drop set, the first two quotes enclose the result.
    EXPECT_TRUE(Token(std::string("a'b'c")).extractBetween('\'', '\'', out, true));
    EXPECT_EQ(out.get(), "b");
    EXPECT_TRUE(Token(std::string("a'b'c")).extractBetween('\'', '\'', out, false));
    EXPECT_EQ(out.get(), "'");
}

TEST(Token, ConcatenatesComparesAndPrints) {
    Token a(std::string("ab"));
    Token b(std::string("c"));
    EXPECT_EQ((a + b).get(), "abc");
    a += b;
    a.add('d');
    EXPECT_EQ(a.get(), "abcd");
    // 'B' is 0x42 and 'a' is 0x61, so the upper-case letter sorts first.
    EXPECT_TRUE(Token(std::string("B")) < Token(std::string("a")));  // byte-wise
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(Token(std::string("x")) == Token(std::string("x")));
    std::ostringstream out;
    out << a;
    a.output(out);
    // operator<< and output both write the bare text with no separator, hence "abcd" twice.
    EXPECT_EQ(out.str(), "abcdabcd");
    a.reset();
    EXPECT_EQ(a.size(), 0u);
}

namespace {

TokenList listOf(std::initializer_list<const char*> texts) {
    // One slot per text, filled in order from index 0.
    TokenList list(static_cast<unsigned>(texts.size()));
    unsigned i = 0;
    for (const char* text : texts) list.set(i++, text);
    return list;
}

}  // namespace

TEST(TokenList, SizesAndCounts) {
    // A TokenList starts with a fixed number of empty slots: size and numTokens count slots, empty
    // is false, and only numNonVoidTokens counts filled ones; set fails past the last slot.
    TokenList list(4);
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(list.numTokens(), 4u);
    EXPECT_FALSE(list.empty());
    EXPECT_EQ(list.numNonVoidTokens(), 0u);
    EXPECT_TRUE(list.set(1, "x"));
    EXPECT_TRUE(list.set(3, Token(std::string("y"))));
    EXPECT_FALSE(list.set(4, "z"));
    EXPECT_EQ(list.numNonVoidTokens(), 2u);
    TokenList copy(list);
    EXPECT_TRUE(copy == list);
    // reset empties every slot but keeps their number, while destroy removes the slots, after
    // which empty is true.
    list.reset();
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(list.numNonVoidTokens(), 0u);
    EXPECT_FALSE(copy == list);
    list.resize(2);
    EXPECT_EQ(list.size(), 2u);
    copy.destroy();
    EXPECT_TRUE(copy.empty());
    EXPECT_TRUE(TokenList().empty());
}

TEST(TokenList, Merges) {
    struct Case {
        std::initializer_list<const char*> tokens;
        unsigned first, last;
        const char* whole;
        const char* range;
    };
    // getMerged skips empty tokens and joins the rest with the separator. In the range form, first
    // greater than last merges the whole list, a start past the end gives empty text, and an end
    // past the end stops at the last token. The "old" seed shows that the output is overwritten
    // rather than appended to.
    const Case cases[] = {
        {{"a", "", "b"}, 0, 2, "a,b", "a,b"},      {{"a", "b", "c"}, 0, 1, "a,b,c", "a,b"},
        {{"a", "b", "c"}, 2, 0, "a,b,c", "a,b,c"}, {{"a", "b", "c"}, 5, 7, "a,b,c", ""},
        {{"a", "b", "c"}, 1, 9, "a,b,c", "b,c"},   {{"", "", ""}, 0, 2, "", ""},
        {{"", "x", ""}, 0, 2, "x", "x"},
    };
    for (const Case& c : cases) {
        const TokenList list = listOf(c.tokens);
        EXPECT_EQ(list.getMerged(",").get(), c.whole);
        Token out(std::string("old"));
        list.getMerged(out, c.first, c.last, ",");
        EXPECT_EQ(out.get(), c.range) << c.first << "-" << c.last;
    }
    Token out;
    // A null separator joins the tokens with nothing between them.
    listOf({"a", "b"}).getMerged(out, nullptr);
    EXPECT_EQ(out.get(), "ab");
    listOf({"a", "b"}).getMerged(out, " - ");
    EXPECT_EQ(out.get(), "a - b");
    TokenList().getMerged(out, 0, 0, ",");
    EXPECT_TRUE(out.empty());
}

TEST(TokenList, WritesToStreams) {
    std::ostringstream out;
    // exportToStream keeps empty tokens, so two separators sit side by side, and it ends the line;
    // operator<< writes only the texts, with no separator or newline, and a list of empty slots or
    // no slots writes nothing.
    listOf({"a", "", "b"}).exportToStream(out, "\t");
    EXPECT_EQ(out.str(), "a\t\tb\n");
    out.str("");
    out << listOf({"a", "", "b"}) << TokenList(3) << TokenList();
    EXPECT_EQ(out.str(), "ab");
}
