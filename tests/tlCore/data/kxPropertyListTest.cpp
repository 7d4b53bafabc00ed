/*
 * Checks the kxPropertyList template, a two-way map between names and keys of a chosen key type.
 * Keys are issued one after another and lie strictly between a first key and a limit, with both
 * ends excluded. badKey and badProperty are what a refused issue or a failed lookup returns. The
 * tests cover refused names that still use up a key, exhaustion without wrapping round, resetKeys,
 * copies and clones, merge, and a key type that brings its own bad value.
 */
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>

#include "tlCore/data/AttributeId.h"
#include "tlCore/data/kxPropertyList.h"

namespace {

using kxCore::kxPropertyList;

// Builds "N" followed by the number (5 gives "N5"), so each loop pass adds a distinct name.
std::string numbered(int n) {
    std::string text("N");
    text += std::to_string(n);
    return text;
}

}  // namespace

TEST(kxPropertyList, IssuesKeysStrictlyInsideTheRange) {
    // With the range (100, 200) the first key issued is 101. With only two constructor arguments
    // the bad key is 0 and the bad name is empty.
    kxPropertyList<unsigned int> list(100, 200);
    EXPECT_EQ(list.badKey(), 0u);
    EXPECT_EQ(list.badProperty(), "");
    EXPECT_EQ(list.addProperty("A"), 101u);
    EXPECT_EQ(list.propertyFromKey(101), "A");
    EXPECT_EQ(list.keyFromProperty("A"), 101u);
}

// The second "A" is refused with 0, but it still advances the counter past 102, so B gets 103 and
// 102 is never used.
TEST(kxPropertyList, ARefusedNameUsesUpItsKey) {
    kxPropertyList<unsigned int> list(100, 200);
    EXPECT_EQ(list.addProperty("A"), 101u);
    EXPECT_EQ(list.addProperty("A"), 0u);
    EXPECT_EQ(list.addProperty("B"), 103u);
    EXPECT_FALSE(list.has(102u));
    EXPECT_EQ(list.size(), 2u);
}

// Keys 101 to 199 make room for 99 names. The hundredth request would need 200, which is the limit
// itself, so it returns 0 and the name is not stored.
TEST(kxPropertyList, NinetyNineNamesFitBetween100And200) {
    kxPropertyList<unsigned int> list(100, 200);
    for (int n = 0; n < 99; ++n)
        ASSERT_EQ(list.addProperty(numbered(n)), 101u + static_cast<unsigned int>(n));
    EXPECT_EQ(list.addProperty("one too many"), 0u);
    EXPECT_EQ(list.size(), 99u);
    EXPECT_FALSE(list.has(std::string("one too many")));
}

TEST(kxPropertyList, StaysExhaustedInsteadOfWrappingRound) {
    // A small key type shows that the counter cannot run past its type's end
    // and start issuing low keys again.
    kxPropertyList<unsigned char> list(250, 255);
    // The range (250, 255) allows the keys 251 to 254, four names in all.
    for (unsigned char key = 251; key < 255; ++key) ASSERT_EQ(list.addProperty(numbered(key)), key);
    // Freeing 251 does not make it available again. The 600 requests that follow, more than twice
    // the 256 values an unsigned char can hold, all return 0, and lastKey stays at 255 instead of
    // wrapping back to low keys.
    ASSERT_TRUE(list.unset(static_cast<unsigned char>(251)));
    for (int n = 0; n < 600; ++n) ASSERT_EQ(list.addProperty(numbered(1000 + n)), 0) << n;
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list.lastKey(), 255);
}

// resetKeys moves lastKey back to the first key but keeps every name. D, E and F then run into 101
// to 103, held by A, B and C, and are refused, yet each refusal still moves the counter on, so G
// gets 104.
TEST(kxPropertyList, ResetKeysStartsOverWithoutForgettingNames) {
    kxPropertyList<unsigned int> list(100, 200);
    list.addProperty("A");
    list.addProperty("B");
    list.addProperty("C");
    list.resetKeys();
    EXPECT_EQ(list.lastKey(), 100u);
    EXPECT_EQ(list.addProperty("D"), 0u);  // 101 is taken by "A"
    EXPECT_EQ(list.addProperty("E"), 0u);
    EXPECT_EQ(list.addProperty("F"), 0u);
    EXPECT_EQ(list.addProperty("G"), 104u);
    EXPECT_EQ(list.propertyFromKey(101), "A");
    EXPECT_EQ(list.size(), 4u);
}

// The copy and the clone are taken before C is added. They keep two names, the same bounds and a
// lastKey of 102, and they go on issuing keys from there: a clone of the clone gives 103.
TEST(kxPropertyList, CopiesAndClonesCarryNamesAndKeys) {
    kxPropertyList<unsigned int> list(100, 200);
    list.addProperty("A");
    list.addProperty("B");
    const kxPropertyList<unsigned int> copy(list);
    const std::unique_ptr<const kxPropertyList<unsigned int>> clone = list.clone();
    list.addProperty("C");
    for (const kxPropertyList<unsigned int>* other : {&copy, clone.get()}) {
        EXPECT_EQ(other->size(), 2u);
        EXPECT_EQ(other->firstKey(), 100u);
        EXPECT_EQ(other->keyLimit(), 200u);
        EXPECT_EQ(other->lastKey(), 102u);
        EXPECT_EQ(other->propertyFromKey(102), "B");
        EXPECT_FALSE(other->has(std::string("C")));
    }
    EXPECT_EQ(std::unique_ptr<kxPropertyList<unsigned int>>(clone->clone())->addProperty("D"),
              103u);
}

// Merging another list that issues its own keys returns false and leaves both the names and the
// counter alone, so C still gets 102.
TEST(kxPropertyList, MergeOfAnotherKeyIssuingListChangesNothing) {
    kxPropertyList<unsigned int> list(100, 200);
    kxPropertyList<unsigned int> other(100, 200);
    list.addProperty("A");
    other.addProperty("B");
    EXPECT_FALSE(list.merge(other));
    std::list<std::string> names;
    list.enumerateProperties(names);
    EXPECT_EQ(names, std::list<std::string>{"A"});
    EXPECT_EQ(list.addProperty("C"), 102u);
}

// This constructor takes the bad key, the bad name, the first key and the limit. Between 1 and 4
// only 2 and 3 can be issued; after that badId comes back, and an unknown key answers "?".
TEST(kxPropertyList, AttributeIdsWithTheirOwnBadValues) {
    kxPropertyList<kxCore::AttributeId> list(kxCore::AttributeId::badId(), "?",
                                             kxCore::AttributeId(1), kxCore::AttributeId(4));
    EXPECT_EQ(list.addProperty("a"), kxCore::AttributeId(2));
    EXPECT_EQ(list.addProperty("b"), kxCore::AttributeId(3));
    EXPECT_EQ(list.addProperty("c"), kxCore::AttributeId::badId());
    EXPECT_EQ(list.propertyFromKey(kxCore::AttributeId(9)), "?");
    EXPECT_EQ(list.keyFromProperty("zz"), kxCore::AttributeId::badId());
}
