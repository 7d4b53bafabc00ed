/*
 * Checks the ornShared string helpers against fixed inputs: byte-wise and case-blind comparison,
 * ASCII case mapping, strict parsing of booleans, integers and doubles, UTF-8 validation and
 * cutting text to a byte limit. Each parsing test seeds its output with a value that differs from
 * the expected one, so every case also shows what the helper writes to the output on success and
 * on failure. The locale test swaps the global C++ locale, restores it, and then repeats the check
 * under a real C library locale, which is skipped when the system cannot provide one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <locale>
#include <string>

#include "ornShared/StringHelpers.h"
#include "tests/support/CommaDecimalLocale.h"

using namespace ornShared;

TEST(StringHelpers, Comparisons) {
    // strComp is pinned to exactly -1, 0 or 1, while only the sign of strCaseComp is checked.
    EXPECT_EQ(strComp("abc", std::string("abd")), -1);
    EXPECT_EQ(strComp(std::string("b"), "a"), 1);
    EXPECT_EQ(strComp(std::string("x"), std::string("x")), 0);
    // 0xE9 compares above 'a' (0x61) only when bytes are read as unsigned; read as a signed char
    // it would be negative and sort first.
    EXPECT_EQ(strComp(std::string("\xE9"), std::string("a")), 1);  // unsigned bytes
    EXPECT_EQ(strCaseComp(std::string("ABC"), "abc"), 0);
    EXPECT_LT(strCaseComp("abc", std::string("ABD")), 0);
    EXPECT_GT(strCaseComp(std::string("b"), std::string("A")), 0);
}

TEST(StringHelpers, Case) {
    EXPECT_EQ(toLower("AbC1"), "abc1");
    EXPECT_EQ(toUpper("AbC1"), "ABC1");
    EXPECT_EQ(ucFirst("sTATION"), "Station");
    // The empty string comes back unchanged; isLower is false for empty text yet true for "abc1",
    // so digits do not spoil the check.
    EXPECT_EQ(ucFirst(""), "");
    EXPECT_TRUE(isLower("abc1"));
    EXPECT_FALSE(isLower(""));
    EXPECT_FALSE(isLower("aB"));
    EXPECT_TRUE(isUpper("AB1"));
    EXPECT_FALSE(isUpper("aB"));
    // The wide character is narrowed to the single byte of the same value, not to a multi-byte
    // sequence.
    EXPECT_EQ(toNarrow(L"caf\u00e9"), "caf\xE9");
}

TEST(StringHelpers, Booleans) {
    struct Case {
        const char* text;
        bool value;
        bool ok;
    };
    // Only the full words and their first letters are accepted, in any case; "no" is refused.
    const Case cases[] = {{"TRUE", true, true},   {"t", true, true},    {"F", false, true},
                          {"false", false, true}, {"no", false, false}, {"", false, false}};
    for (const Case& c : cases) {
        // Seeding with the opposite of the expected value shows that stringToBool writes the
        // output even on failure: for "no" and "" it ends as false.
        bool value = !c.value;
        EXPECT_EQ(stringToBool(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    EXPECT_EQ(boolToString(true), "True");
    EXPECT_EQ(boolToString(false), "False");
}

TEST(StringHelpers, Integers) {
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    const Case cases[] = {{"-12", true, -12},
                          {"+7", true, 7},
                          {" 12", false, 0},
                          {"12.5", false, 0},
                          {"2147483648", false, 0},
                          {"-2147483648", true, INT_MIN},
                          {"2147483647", true, INT_MAX},
                          {"", false, 0},
                          {"-", false, 0},
                          {"12 ", false, 0}};
    for (const Case& c : cases) {
        // Seeded with 99, every failing case expects 0, so stringToInt clears the output on
        // failure; spaces on either side, a fraction and INT_MAX + 1 all fail, while an explicit
        // sign and INT_MIN are accepted.
        int value = 99;
        EXPECT_EQ(stringToInt(c.text, value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(StringHelpers, UnsignedIntegers) {
    unsigned value = 5;
    EXPECT_TRUE(stringToUnsignedInt("4294967295", value));
    EXPECT_EQ(value, 4294967295u);
    // One past the 32-bit maximum fails and leaves 0, while "-1" is accepted and wraps modulo 2^32
    // to the maximum.
    EXPECT_FALSE(stringToUnsignedInt("4294967296", value));
    EXPECT_EQ(value, 0u);
    EXPECT_TRUE(stringToUnsignedInt("-1", value));
    EXPECT_EQ(value, 4294967295u);
    EXPECT_FALSE(stringToUnsignedInt("1x", value));
}

TEST(StringHelpers, Doubles) {
    double value = 5;
    EXPECT_TRUE(stringToDouble("1e3", value));
    EXPECT_EQ(value, 1000.0);
    EXPECT_TRUE(stringToDouble("-0.25", value));
    EXPECT_EQ(value, -0.25);
    // A trailing stray character fails and zeroes the output; white space before or after the
    // number fails as well.
    EXPECT_FALSE(stringToDouble("1.5x", value));
    EXPECT_EQ(value, 0.0);
    EXPECT_FALSE(stringToDouble(" 1.5", value));
    EXPECT_FALSE(stringToDouble("1.5 ", value));
    EXPECT_FALSE(stringToDouble("", value));
}

namespace {

// A stream locale with a decimal comma, as a German user's would have.
struct CommaPunct : std::numpunct<char> {
    // Only the decimal point is overridden; everything else stays as in the classic locale it is
    // combined with.
    char do_decimal_point() const override { return ','; }
};

}  // namespace

namespace {

// Shared by both halves of the locale test: a dot must parse and a comma must not, whatever the
// global locale says.
void expectCDoubles() {
    double value = 0;
    EXPECT_TRUE(stringToDouble("1.25", value));
    EXPECT_EQ(value, 1.25);
    EXPECT_FALSE(stringToDouble("1,25", value));
}

}  // namespace

TEST(StringHelpers, DoublesIgnoreTheUserLocale) {
    // std::locale::global returns the locale it replaces, which is put back right after the check;
    // EXPECT does not return on failure, so the restore always runs and later tests see the
    // original locale.
    const std::locale old =
        std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    expectCDoubles();
    std::locale::global(old);
    // A real locale reaches the C library too, which a stream facet does not.
    const testSupport::CommaDecimalLocale comma;
    // GTEST_SKIP returns from the test, so the second check runs only when the comma locale is
    // active.
    if (!comma.active()) GTEST_SKIP() << testSupport::CommaDecimalLocale::missing();
    expectCDoubles();
}

TEST(StringHelpers, BytesAboveAsciiAreLeftAlone) {
    // Bytes above 0x7f are not case-mapped; only the ASCII letter changes.
    EXPECT_EQ(toLower("\xC9T\xC9"), "\xC9t\xC9");
    EXPECT_EQ(toUpper("\xE9t\xE9"), "\xE9T\xE9");
    // Without folding, 0xC9 sorts below 0xE9 simply as raw bytes.
    EXPECT_LT(strCaseComp(std::string("\xC9"), "\xE9"), 0);  // no folding outside ASCII
    double value = 1;
    // A leading byte above 0x7f counts neither as white space nor as a digit, so both parses fail.
    EXPECT_FALSE(
        stringToDouble("\xA0"
                       "1",
                       value));
    int number = 1;
    EXPECT_FALSE(stringToInt("\xB2", number));
}

TEST(StringHelpers, Utf8Validity) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain", true},
        {"caf\xC3\xA9", true},        // e acute
        {"\xE2\x82\xAC", true},       // euro sign
        {"\xF0\x9F\x98\x80", true},   // beyond the basic plane
        {"45\xB0", false},            // degree sign in Windows-1252
        {"\xC3", false},              // cut short
        {"\xC0\xAF", false},          // overlong
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\xE2\x82x", false},         // continuation missing
    };
    for (const auto& c : cases) {
        // PrintToString shows the bytes escaped, so a failing case is readable in the log.
        EXPECT_EQ(isValidUtf8(c.text), c.valid) << testing::PrintToString(std::string(c.text));
    }
}

TEST(StringHelpers, CutTextKeepsWholeCharacters) {
    const struct {
        std::string text;
        std::size_t limit;
        std::string cut;
    } cases[] = {
        {"abc", 5, "abc"},
        {"abcdef", 3, "abc"},
        {"ab\xC3\xA9", 3, "ab"},  // UTF-8: before the character
        {"ab\xC3\xA9", 4, "ab\xC3\xA9"},
        {"a\xE2\x82\xAC", 3, "a"},
        {"ab\xB0\xB0", 3, "ab\xB0"},  // a code page: at the limit
        {std::string(10, '\xB0'), 4, std::string(4, '\xB0')},
    };
    // cutText returns at most limit bytes: valid UTF-8 is backed up to a character boundary, so
    // with limit 3 "ab" plus a two-byte sequence gives "ab", and limit 4 keeps all four bytes;
    // text that is not valid UTF-8 is cut exactly at the limit.
    for (const auto& c : cases) {
        EXPECT_EQ(cutText(c.text, c.limit), c.cut)
            << testing::PrintToString(c.text) << " " << c.limit;
    }
}
