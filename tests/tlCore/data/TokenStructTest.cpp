/*
 * Tests TokenStruct, a record of short texts for a measurement's type letter, angles, magnitude
 * and slip, plus an optional owned comment. setTokenValue writes a token only when the text fits
 * in five characters. Construction from GeoDataParams cuts long texts instead. merge takes tokens
 * from another record, either filling empty ones or, under a GeoDataChanged mask, overwriting the
 * marked ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tlCore/data/GeoDataParams.h"
#include "tlCore/data/TokenStruct.h"

using kxCore::GDTypes;
using kxCore::GeoDataChanged;
using kxCore::GeoDataParams;
using kxCore::TokenStruct;

TEST(TokenStruct, NewRecordIsEmptyWithoutComment) {
    const TokenStruct t;
    EXPECT_TRUE(t.isEmpty());
    EXPECT_FALSE(t.hasComment());
    EXPECT_EQ(t.getComment(), nullptr);
    for (const char* token : {t.measType(), t.strike(), t.dip(), t.rake(), t.trend(), t.plunge(),
                              t.magnitude(), t.slip()}) {
        EXPECT_STREQ(token, "");
    }
}

TEST(TokenStruct, SetTokenValueTakesOnlyTextsShorterThanSix) {
    struct Row {
        const char* text;
        const char* stored;
    };
    const std::vector<Row> rows = {
        {"N30E", "N30E"}, {"12345", "12345"}, {"123456", "keep"}, {"", ""}, {nullptr, "keep"},
    };
    for (const Row& r : rows) {
        TokenStruct t;
        // Each row starts from keep, so a refused text shows up as keep: six or more characters
        // and null are refused, while an empty text clears the token.
        TokenStruct::setTokenValue(t.strike(), "keep");
        TokenStruct::setTokenValue(t.strike(), r.text);
        EXPECT_STREQ(t.strike(), r.stored) << (r.text ? r.text : "null");
    }
    TokenStruct t;
    TokenStruct::setTokenValue(t.dip(), -45);
    EXPECT_STREQ(t.dip(), "-45");
    // Unlike the record setters, setTokenValue refuses an integer whose text is too long rather
    // than cutting it.
    TokenStruct::setTokenValue(t.dip(), 123456);
    EXPECT_STREQ(t.dip(), "-45");
    TokenStruct::setTokenValue(nullptr, "x");  // no token: nothing to do
    // Copying a token onto itself leaves it unchanged.
    TokenStruct::setTokenValue(t.dip(), t.dip());
    EXPECT_STREQ(t.dip(), "-45");
}

TEST(TokenStruct, InitFromParametersCutsTextsToFiveCharacters) {
    GeoDataParams p;
    p.type(GDTypes::GDType_Fault);
    p.slip(2);
    p.strike() = "N30E";
    p.dip() = "45SE";
    // Building from parameters cuts long texts to their first five characters, so 123456789 keeps
    // 12345 and 2.500000 keeps 2.500. The fault type gives the letter f, and slip 2 gives Rev.
    p.rake() = "123456789";
    p.trend() = "120";
    p.plunge() = "30.55";
    p.magnitude() = "2.500000";
    p.comment() = "slickensides";
    const TokenStruct t(p);
    EXPECT_STREQ(t.measType(), "f");
    EXPECT_STREQ(t.slip(), "Rev");
    EXPECT_STREQ(t.strike(), "N30E");
    EXPECT_STREQ(t.dip(), "45SE");
    EXPECT_STREQ(t.rake(), "12345");
    EXPECT_STREQ(t.trend(), "120");
    EXPECT_STREQ(t.plunge(), "30.55");
    EXPECT_STREQ(t.magnitude(), "2.500");
    ASSERT_TRUE(t.hasComment());
    EXPECT_EQ(*t.getComment(), "slickensides");
}

TEST(TokenStruct, MeasurementTypeFollowsTheDatumType) {
    struct Row {
        int type;
        const char* letter;
    };
    // Types 0, 1, 3 and 19 map to letters, and any other number gives an empty type. With no slip
    // or comment set, both stay empty.
    const std::vector<Row> rows = {{0, "p"}, {1, "l"}, {3, "f"}, {19, "s"},
                                   {4, ""},  {20, ""}, {100, ""}};
    for (const Row& r : rows) {
        GeoDataParams p;
        p.type(static_cast<GDTypes::GDType>(r.type));
        const TokenStruct t(p);
        EXPECT_STREQ(t.measType(), r.letter) << r.type;
        EXPECT_STREQ(t.slip(), "");
        EXPECT_FALSE(t.hasComment());
    }
}

TEST(TokenStruct, IsEmptyIgnoresSlipAndComment) {
    TokenStruct t;
    TokenStruct::setTokenValue(t.slip(), "Norm");
    t.setComment("note");
    // isEmpty looks only at the seven tokens from measType to magnitude, so a record with just a
    // slip and a comment still counts as empty.
    EXPECT_TRUE(t.isEmpty());
    for (int which = 0; which < 7; ++which) {
        TokenStruct u;
        char* tokens[] = {u.measType(), u.strike(), u.dip(),      u.rake(),
                          u.trend(),    u.plunge(), u.magnitude()};
        TokenStruct::setTokenValue(tokens[which], "1");
        EXPECT_FALSE(u.isEmpty()) << which;
    }
}

TEST(TokenStruct, CommentIsOwnedAndEmptyTextRemovesIt) {
    TokenStruct t;
    t.setComment("abc");
    ASSERT_TRUE(t.hasComment());
    TokenStruct copy(t);
    // The copy owns its own comment, so removing t's comment leaves the copy's.
    t.setComment("");
    EXPECT_FALSE(t.hasComment());
    ASSERT_TRUE(copy.hasComment());
    EXPECT_EQ(*copy.getComment(), "abc");
    // Assignment copies the comment, and reset then removes it from copy alone. Assigning t to
    // itself keeps the comment.
    t = copy;
    copy.reset();
    ASSERT_TRUE(t.hasComment());
    EXPECT_EQ(*t.getComment(), "abc");
    EXPECT_FALSE(copy.hasComment());
    const TokenStruct& same = t;
    t = same;
    EXPECT_EQ(*t.getComment(), "abc");
}

TEST(TokenStruct, MergeWithoutMaskFillsOnlyEmptyTokens) {
    TokenStruct mine;
    TokenStruct::setTokenValue(mine.strike(), "10");
    TokenStruct other;
    TokenStruct::setTokenValue(other.strike(), "20");
    TokenStruct::setTokenValue(other.rake(), "30");
    TokenStruct::setTokenValue(other.slip(), "Norm");
    other.setComment("theirs");
    // Without a mask, merge fills only the tokens that are empty in mine and takes neither slip
    // nor comment.
    mine.merge(other, nullptr);
    EXPECT_STREQ(mine.strike(), "10");
    EXPECT_STREQ(mine.rake(), "30");
    EXPECT_STREQ(mine.slip(), "");
    EXPECT_FALSE(mine.hasComment());
}

TEST(TokenStruct, MergeWithMaskTakesTheMarkedTokensEvenEmptyOnes) {
    TokenStruct mine;
    TokenStruct::setTokenValue(mine.strike(), "10");
    TokenStruct::setTokenValue(mine.dip(), "20");
    TokenStruct::setTokenValue(mine.magnitude(), "1");
    TokenStruct other;
    TokenStruct::setTokenValue(other.dip(), "55");
    TokenStruct::setTokenValue(other.trend(), "99");
    TokenStruct::setTokenValue(other.measType(), "l");
    // With a mask, each marked token is copied from other even when other's is empty, so strike
    // and magnitude become empty. The unmarked trend is not taken, although mine's is empty.
    const GeoDataChanged changed(GeoDataChanged::Strike | GeoDataChanged::Dip |
                                 GeoDataChanged::Type | GeoDataChanged::Magnitude);
    mine.merge(other, &changed);
    EXPECT_STREQ(mine.strike(), "");
    EXPECT_STREQ(mine.dip(), "55");
    EXPECT_STREQ(mine.measType(), "l");
    EXPECT_STREQ(mine.magnitude(), "");
    EXPECT_STREQ(mine.trend(), "");
}

TEST(TokenStruct, EqualityComparesTokensAndComments) {
    TokenStruct a;
    TokenStruct b;
    // Equality covers every token, slip included, and the comment text; a copy compares equal.
    EXPECT_EQ(a, b);
    a.setComment("x");
    EXPECT_NE(a, b);
    b.setComment("x");
    EXPECT_EQ(a, b);
    TokenStruct::setTokenValue(b.slip(), "Rev");
    EXPECT_NE(a, b);
    const TokenStruct c(b);
    EXPECT_EQ(c, b);
}
