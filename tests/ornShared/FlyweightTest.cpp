/*
 * Exercises Flyweight, a key-ordered table that reports a miss by writing a stored bad value into
 * the output argument. It also exercises SymmetricFlyweight, which keeps a reverse value-to-key
 * map that must stay one-to-one with the forward map. The tests pin down which calls refuse a
 * present key or value and which overwrite it. They also check that after each change both
 * directions hold the same number of pairs.
 */
#include <gtest/gtest.h>

#include <string>

#include "ornShared/SymmetricFlyweight.h"

using ornShared::Flyweight;
using ornShared::SymmetricFlyweight;

TEST(Flyweight, MissYieldsTheBadValue) {
    Flyweight<int, std::string> table("Unknown error");
    std::string s = "x";
    // A miss returns false and overwrites the output with the bad value given to the constructor,
    // so "x" becomes "Unknown error".
    EXPECT_FALSE(table.get(5, s));
    EXPECT_EQ(s, "Unknown error");
    EXPECT_TRUE(table.empty());
}

TEST(Flyweight, RegisterRefusesAPresentKeyButSetOverwrites) {
    Flyweight<int, std::string> table("");
    EXPECT_TRUE(table.registerValue(1, "a"));
    // registerValue and insert both refuse a key that is already present and keep the old value;
    // only set replaces it.
    EXPECT_FALSE(table.registerValue(1, "z"));
    EXPECT_FALSE(table.insert({1, "z"}));
    std::string s;
    EXPECT_TRUE(table.get(1, s));
    EXPECT_EQ(s, "a");
    EXPECT_TRUE(table.set(1, "b"));
    EXPECT_TRUE(table.get(1, s));
    EXPECT_EQ(s, "b");
    EXPECT_TRUE(table.unregisterValue(1));
    EXPECT_FALSE(table.unregisterValue(1));
    EXPECT_EQ(table.size(), 0u);
}

TEST(Flyweight, ReverseLookupFindsTheFirstKeyInKeyOrder) {
    Flyweight<int, std::string> table("");
    table.registerValue(2, "b");
    table.registerValue(1, "b");
    int key = 99;
    // Both keys map to "b", and the reverse lookup returns the first key in key order, which is 1.
    // A reverse miss leaves the output at 99, unlike the forward miss above.
    EXPECT_TRUE(table.get(std::string("b"), key));
    EXPECT_EQ(key, 1);
    key = 99;
    EXPECT_FALSE(table.get(std::string("c"), key));
    EXPECT_EQ(key, 99);
}

TEST(Flyweight, EqualityIncludesTheBadValue) {
    Flyweight<int, std::string> a("bad"), b("other");
    a.registerValue(1, "x");
    b.registerValue(1, "x");
    // The two tables hold the same pair but differ in bad value, so operator== compares the bad
    // value too.
    EXPECT_FALSE(a == b);
    Flyweight<int, std::string> c("bad");
    c.registerValue(1, "x");
    EXPECT_TRUE(a == c);
    Flyweight<int, std::string> copy = a;
    EXPECT_TRUE(copy == a);
    // end and rbegin walk the key-ordered entries, so the last entry is key 1 with value "x".
    EXPECT_EQ(std::prev(a.end())->first, 1);
    EXPECT_EQ(a.rbegin()->second, "x");
}

TEST(SymmetricFlyweight, RefusedRegistrationLeavesBothSidesAlone) {
    SymmetricFlyweight<int, std::string> table(-1, "");
    EXPECT_TRUE(table.registerValue(1, "a"));
    // A refused registration must not half-insert: afterwards neither key 2 nor value "b" may
    // appear on either side.
    EXPECT_FALSE(table.registerValue(2, "a"));  // value taken
    EXPECT_FALSE(table.registerValue(1, "b"));  // key taken
    std::string s;
    // The constructor takes the bad key -1 and then the bad value "". A forward miss writes the
    // bad value and a reverse miss writes the bad key, as with -1 further down.
    EXPECT_FALSE(table.get(2, s));
    EXPECT_EQ(s, "");
    EXPECT_FALSE(table.has(std::string("b")));
    int key = 0;
    EXPECT_TRUE(table.get(std::string("a"), key));
    EXPECT_EQ(key, 1);
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.backward().size(), 1u);
}

TEST(SymmetricFlyweight, SetLeavesNoStaleReversePair) {
    SymmetricFlyweight<int, std::string> table(-1, "");
    table.set(1, "a");
    table.set(1, "b");
    int key = 0;
    // Once set replaces "a" with "b" under key 1, the reverse map must no longer hold "a", so the
    // lookup misses and writes the bad key -1.
    EXPECT_FALSE(table.get(std::string("a"), key));
    EXPECT_EQ(key, -1);
    EXPECT_TRUE(table.get(std::string("b"), key));
    EXPECT_EQ(key, 1);

    // Giving "b" to key 2 takes it away from key 1.
    table.set(2, "b");
    std::string s;
    // A value may belong to only one key, so set(2, "b") drops key 1 entirely. Each side ends with
    // one pair.
    EXPECT_FALSE(table.get(1, s));
    EXPECT_TRUE(table.get(2, s));
    EXPECT_EQ(s, "b");
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.backward().size(), 1u);
}

TEST(SymmetricFlyweight, UnregisterFromEitherSide) {
    SymmetricFlyweight<int, std::string> table(-1, "");
    table.registerValue(1, "a");
    table.registerValue(2, "b");
    EXPECT_TRUE(table.unregisterValue(1));
    EXPECT_FALSE(table.has(std::string("a")));
    EXPECT_TRUE(table.unregisterValue(std::string("b")));
    EXPECT_FALSE(table.unregisterValue(std::string("b")));
    EXPECT_FALSE(table.unregisterValue(7));
    EXPECT_EQ(table.size(), 0u);
}

TEST(SymmetricFlyweight, MergeChangesNothing) {
    SymmetricFlyweight<int, std::string> a(-1, ""), b(-1, "");
    a.registerValue(1, "a");
    b.registerValue(2, "b");
    // merge returns false and a keeps only its own pair; clear then empties both sides.
    EXPECT_FALSE(a.merge(b));
    EXPECT_EQ(a.size(), 1u);
    a.clear();
    EXPECT_EQ(a.size(), 0u);
    EXPECT_FALSE(a.has(std::string("a")));
}
