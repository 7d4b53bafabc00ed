/*
 * Tests the token records PlanarTokenStruct, LinearTokenStruct and CompositeTokenStruct. They hold
 * angle texts of at most five characters and a comment capped at 127 bytes, a cap that backs off
 * so it never splits a UTF-8 character. Each kind stores and returns only the angles it carries:
 * the composite takes all of them and slip, while planar refuses trend, plunge, rake and slip, and
 * linear refuses strike and dip. Records convert to and from a TokenStruct through set and get,
 * and the same comment cap holds on a datum built by the dataFixtures helper.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/data/CompositeTokenStruct.h"
#include "tlCore/data/LinearTokenStruct.h"
#include "tlCore/data/PlanarTokenStruct.h"
#include "tlCore/data/TokenStruct.h"

using kxCore::CompositeTokenStruct;
using kxCore::LightweightTokenStruct;
using kxCore::LinearTokenStruct;
using kxCore::PlanarTokenStruct;
using kxCore::TokenStruct;

TEST(TokenRecord, TextsAreCutToFiveCharacters) {
    PlanarTokenStruct p;
    EXPECT_FALSE(p.hasStrike());
    EXPECT_STREQ(p.getStrike(), "");
    // Texts longer than five characters keep their first five, and a null pointer empties the
    // text.
    p.setStrike("123456");
    EXPECT_STREQ(p.getStrike(), "12345");
    p.setStrike("N30E");
    EXPECT_STREQ(p.getStrike(), "N30E");
    p.setStrike(static_cast<const char*>(nullptr));
    EXPECT_FALSE(p.hasStrike());
    // Integers are stored as decimal text, and the same five-character cut applies, so 123456
    // keeps 12345.
    p.setStrike(-5);
    EXPECT_TRUE(p.hasStrike());
    EXPECT_STREQ(p.getStrike(), "-5");
    p.setDip(123456);
    EXPECT_STREQ(p.getDip(), "12345");
    p.setDip(-1);
    EXPECT_STREQ(p.getDip(), "-1");
}

TEST(TokenRecord, EachKindAnswersOnlyItsOwnAngles) {
    PlanarTokenStruct planar;
    planar.setTrend(10);
    planar.setPlunge("20");
    planar.setRake(5);
    planar.setSlip("Rev");
    // Setters for angles a kind does not carry are ignored. Their getters return nullptr, whereas
    // an empty carried text reads as an empty string.
    EXPECT_FALSE(planar.hasTrend());
    EXPECT_EQ(planar.getTrend(), nullptr);
    EXPECT_EQ(planar.getPlunge(), nullptr);
    EXPECT_EQ(planar.getRake(), nullptr);
    EXPECT_EQ(planar.getSlip(), nullptr);

    LinearTokenStruct linear;
    linear.setStrike(10);
    linear.setDip(10);
    linear.setTrend(200);
    linear.setPlunge("35");
    EXPECT_EQ(linear.getStrike(), nullptr);
    EXPECT_EQ(linear.getDip(), nullptr);
    EXPECT_STREQ(linear.getTrend(), "200");
    EXPECT_STREQ(linear.getPlunge(), "35");

    CompositeTokenStruct fault;
    fault.setStrike(1);
    fault.setDip(2);
    fault.setRake(3);
    fault.setTrend(4);
    fault.setPlunge(5);
    fault.setSlip("Norm");
    EXPECT_STREQ(fault.getStrike(), "1");
    EXPECT_STREQ(fault.getDip(), "2");
    EXPECT_STREQ(fault.getRake(), "3");
    EXPECT_STREQ(fault.getTrend(), "4");
    EXPECT_STREQ(fault.getPlunge(), "5");
    EXPECT_STREQ(fault.getSlip(), "Norm");
    EXPECT_TRUE(fault.hasSlip());
}

TEST(TokenRecord, CommentSetAndRemoved) {
    LinearTokenStruct t;
    EXPECT_FALSE(t.hasComment());
    EXPECT_EQ(t.getCommentSize(), 0u);
    t.setComment("abc");
    EXPECT_TRUE(t.hasComment());
    EXPECT_EQ(t.getCommentSize(), 3u);
    EXPECT_EQ(t.getComment(), "abc");
    std::string out = "unchanged";
    // An empty text removes the comment. The out-parameter form of getComment then leaves its
    // argument untouched, while the returning form gives an empty string.
    t.setComment("");
    EXPECT_FALSE(t.hasComment());
    EXPECT_EQ(t.getCommentSize(), 0u);
    t.getComment(out);
    EXPECT_EQ(out, "unchanged");
    EXPECT_EQ(t.getComment(), "");
}

TEST(TokenRecord, CommentsLongerThanTheFileLimitAreCut) {
    struct Row {
        std::size_t length;
        unsigned int kept;
    };
    // Each row pairs an input length with the bytes kept: up to 127 bytes pass whole, and anything
    // longer keeps 127.
    const std::vector<Row> rows = {{0, 0}, {1, 1}, {127, 127}, {128, 127}, {255, 127}, {1000, 127}};
    for (const Row& r : rows) {
        PlanarTokenStruct t;
        const std::string text(r.length, 'c');
        t.setComment(text);
        EXPECT_EQ(t.getCommentSize(), r.kept) << r.length;
        EXPECT_EQ(t.getComment(), text.substr(0, r.kept)) << r.length;
        EXPECT_EQ(t.hasComment(), r.kept > 0) << r.length;
    }
}

TEST(TokenRecord, CommentCutNeverSplitsACharacter) {
    // 126 letters, then a two-byte character across the limit.
    const std::string text = std::string(126, 'a') + "\xC3\xA9" + "b";
    // With 126 letters, the two-byte character would end at byte 128, so it is dropped whole. With
    // 125 letters it ends at byte 127 and stays.
    EXPECT_EQ(LightweightTokenStruct::capComment(text), std::string(126, 'a'));
    const std::string fits = std::string(125, 'a') + "\xC3\xA9" + "b";
    EXPECT_EQ(LightweightTokenStruct::capComment(fits), std::string(125, 'a') + "\xC3\xA9");
}

// Comments written in a Windows code page are no UTF-8: their bytes above
// 0x7F are whole characters (0xB0 is the degree sign), and the cap keeps 127.
TEST(TokenRecord, CommentInASingleByteCodePageIsCutAt127Bytes) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"degree signs only", std::string(200, '\xB0')},
        {"degree signs across the limit", std::string(126, 'a') + std::string(10, '\xB0')},
        {"a lone byte before a valid pair",
         std::string(120, '\xB0') + std::string(30, 'a') + "\xC3\xA9"},
    };
    for (const auto& c : cases) {
        // Text that is not valid UTF-8 is cut at exactly byte 127, without backing off.
        EXPECT_EQ(LightweightTokenStruct::capComment(c.text), c.text.substr(0, 127)) << c.what;
    }
    // The datum's record and its comment agree.
    auto item = dataFixtures::plane(10, 20);
    // The fixture item has a token record and a data record, and both report the capped 127-byte
    // comment.
    item->setComment("Dip 45\xB0 to the N, " + std::string(200, '\xB0'));
    EXPECT_EQ(item->tokens()->getCommentSize(), 127u);
    EXPECT_TRUE(item->data()->hasComment());
    EXPECT_EQ(item->data()->getCommentSize(), 127);
    EXPECT_EQ(item->tokens()->getComment().substr(0, 9), "Dip 45\xB0 t");
}

TEST(TokenRecord, CommentFromTheTokenRecordIsCutToo) {
    TokenStruct tokens;
    tokens.setComment(std::string(200, 'x'));
    // The constructor and set both apply the same 127-byte cap to a 200-byte comment taken from a
    // TokenStruct.
    const CompositeTokenStruct fault(tokens);
    EXPECT_EQ(fault.getCommentSize(), 127u);
    LinearTokenStruct line;
    line.set(tokens);
    EXPECT_EQ(line.getCommentSize(), 127u);
}

TEST(TokenRecord, GetLeavesTokensOfEmptyTextsAlone) {
    LinearTokenStruct line;
    line.setTrend(200);
    line.setComment("mine");
    TokenStruct tokens;
    TokenStruct::setTokenValue(tokens.plunge(), "77");
    TokenStruct::setTokenValue(tokens.trend(), "1");
    // get copies only non-empty texts, so the record's empty plunge leaves the tokens' 77, while
    // its trend 200 overwrites 1.
    line.get(tokens);
    EXPECT_STREQ(tokens.plunge(), "77");
    EXPECT_STREQ(tokens.trend(), "200");
    ASSERT_TRUE(tokens.hasComment());
    EXPECT_EQ(*tokens.getComment(), "mine");

    // Without a comment of its own, the record leaves the tokens' comment.
    PlanarTokenStruct plane;
    // plane has no comment, so the tokens keep "mine" from the previous get.
    plane.get(tokens);
    ASSERT_TRUE(tokens.hasComment());
}

TEST(TokenRecord, SetReplacesEverythingFromTheTokens) {
    CompositeTokenStruct fault;
    fault.setStrike(10);
    fault.setRake(20);
    fault.setComment("old");
    TokenStruct tokens;
    TokenStruct::setTokenValue(tokens.dip(), "60");
    TokenStruct::setTokenValue(tokens.slip(), "LLat");
    // Unlike get, set replaces every field: texts missing from the tokens clear strike and rake,
    // and the missing comment removes "old".
    fault.set(tokens);
    EXPECT_FALSE(fault.hasStrike());
    EXPECT_FALSE(fault.hasRake());
    EXPECT_STREQ(fault.getDip(), "60");
    EXPECT_STREQ(fault.getSlip(), "LLat");
    EXPECT_FALSE(fault.hasComment());

    TokenStruct all;
    for (char* t : {all.strike(), all.dip(), all.rake(), all.trend(), all.plunge(), all.slip()}) {
        TokenStruct::setTokenValue(t, "9");
    }
    all.setComment("c");
    // With every angle and slip filled in, building from the tokens and then calling get gives
    // back an equal TokenStruct, comment included.
    const CompositeTokenStruct built(all);
    TokenStruct back;
    built.get(back);
    EXPECT_EQ(back, all);
}

TEST(TokenRecord, SetNullEmptiesResetKeepsComment) {
    CompositeTokenStruct fault;
    fault.setStrike(1);
    fault.setDip(2);
    fault.setRake(3);
    fault.setTrend(4);
    fault.setPlunge(5);
    fault.setSlip("Rev");
    fault.setComment("c");
    CompositeTokenStruct copy(fault);
    // reset clears the texts but keeps the comment, whereas setNull clears the comment as well.
    copy.reset();
    EXPECT_TRUE(copy.hasComment());
    fault.setNull();
    EXPECT_FALSE(fault.hasComment());
    for (const LightweightTokenStruct* t : {static_cast<const LightweightTokenStruct*>(&fault),
                                            static_cast<const LightweightTokenStruct*>(&copy)}) {
        EXPECT_FALSE(t->hasStrike());
        EXPECT_FALSE(t->hasDip());
        EXPECT_FALSE(t->hasRake());
        EXPECT_FALSE(t->hasTrend());
        EXPECT_FALSE(t->hasPlunge());
        EXPECT_FALSE(t->hasSlip());
    }
}

TEST(TokenRecord, ClonesOwnTheirComment) {
    auto original = std::make_unique<PlanarTokenStruct>();
    original->setStrike(120);
    original->setComment("kept");
    // Both clones keep their texts and comment after the original is destroyed, and the unique
    // clone keeps the planar dynamic type.
    const std::unique_ptr<LightweightTokenStruct> clone = original->clone();
    const std::shared_ptr<LightweightTokenStruct> shared = original->cloneShared();
    original.reset();
    EXPECT_EQ(clone->getComment(), "kept");
    EXPECT_EQ(shared->getComment(), "kept");
    EXPECT_STREQ(clone->getStrike(), "120");
    EXPECT_NE(dynamic_cast<PlanarTokenStruct*>(clone.get()), nullptr);
}

TEST(TokenRecord, AssignmentCopiesTextsAndComment) {
    PlanarTokenStruct a;
    a.setStrike(30);
    a.setComment("a");
    PlanarTokenStruct b;
    b.setDip(40);
    // Assignment replaces all texts, which clears b's dip, and copies the comment, so a later
    // change to a's comment does not reach b.
    b = a;
    EXPECT_STREQ(b.getStrike(), "30");
    EXPECT_FALSE(b.hasDip());
    EXPECT_EQ(b.getComment(), "a");
    a.setComment("");
    EXPECT_EQ(b.getComment(), "a");
}
