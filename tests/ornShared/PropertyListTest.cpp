/*
 * Tests PropertyList, a two-way map between keys and properties that is built with a bad key and a
 * bad property, which lookups return on a miss. It also tests OrderedPropertyList through a small
 * class derived from it. The tests pin one-to-one insertion, the difference between has, which
 * ignores pairs holding the bad value, and get, which finds them. They also cover the order of
 * enumeration, removal from either side, and assignment copying the bad values along with the
 * pairs.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "ornShared/OrderedPropertyList.h"
#include "ornShared/PropertyList.h"

using ornShared::PropertyList;

TEST(PropertyList, OneToOneWithBadLookups) {
    PropertyList<int, std::string> list(-1, "");
    EXPECT_TRUE(list.set(3, "North"));
    // A second key for a property already held is refused, as is a second property for a held key
    // just below, so 3 stays paired with North.
    EXPECT_FALSE(list.set(4, "North"));
    EXPECT_FALSE(list.set(3, "South"));
    EXPECT_EQ(list.keyFromProperty("North"), 3);
    // A key that is not held yields the bad property given to the constructor, here the empty
    // string.
    EXPECT_EQ(list.propertyFromKey(9), "");
    EXPECT_FALSE(list.has(9));
    EXPECT_TRUE(list.has(3));
    EXPECT_TRUE(list.has(std::string("North")));
    EXPECT_EQ(list.keyFromProperty("South"), -1);
    EXPECT_TRUE(list.isBadKey(-1));
    EXPECT_TRUE(list.isBadProperty(""));
}

TEST(PropertyList, PairsHoldingABadValueAreInvisibleToHas) {
    PropertyList<int, std::string> list(-1, "");
    // Storing the bad property is accepted and counts toward size, yet has(5) then treats the pair
    // as absent.
    EXPECT_TRUE(list.set(5, ""));
    EXPECT_FALSE(list.has(5));
    EXPECT_EQ(list.size(), 1u);
}

TEST(PropertyList, GetFindsAPairHoldingTheBadValue) {
    // The roles are swapped here: the bad key is the empty string and the bad property is 0.
    PropertyList<std::string, int> list("", 0);
    EXPECT_TRUE(list.set("None", 0));
    EXPECT_TRUE(list.set("Some", 2));
    int value = 7;
    EXPECT_TRUE(list.get("None", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(list.get("Some", value));
    EXPECT_EQ(value, 2);
    // A miss returns false but still writes the bad property 0 into value, overwriting the 2 left
    // by the previous hit.
    EXPECT_FALSE(list.get("Other", value));
    EXPECT_EQ(value, 0);
}

TEST(PropertyList, EnumerationsAppendInTheirOwnOrder) {
    PropertyList<int, std::string> list(-1, "");
    list.set(1, "b");
    list.set(2, "a");
    // Enumeration appends after what the list already holds, so "first" stays in front. Each side
    // comes out in its own order: properties a, b and keys 1, 2.
    std::list<std::string> names = {"first"};
    list.enumerateProperties(names);
    EXPECT_EQ(names, (std::list<std::string>{"first", "a", "b"}));
    std::list<int> keys;
    list.enumerateKeys(keys);
    EXPECT_EQ(keys, (std::list<int>{1, 2}));
}

TEST(PropertyList, UnsetEitherSide) {
    PropertyList<int, std::string> list(-1, "");
    list.set(1, "b");
    list.set(2, "a");
    // Removing by property also drops that pair's key, as has(1) shows.
    EXPECT_TRUE(list.unset(std::string("b")));
    EXPECT_EQ(list.size(), 1u);
    EXPECT_FALSE(list.has(1));
    EXPECT_TRUE(list.unset(2));
    EXPECT_FALSE(list.unset(2));
    EXPECT_EQ(list.size(), 0u);
}

TEST(PropertyList, AssignmentCopiesTheBadValues) {
    PropertyList<int, std::string> a(-1, ""), b(-7, "none");
    b.set(1, "x");
    a = b;
    EXPECT_EQ(a.badKey(), -7);
    EXPECT_EQ(a.badProperty(), "none");
    EXPECT_EQ(a.propertyFromKey(1), "x");
    // b's only pair is already in a after the assignment, and this merge reports false.
    EXPECT_FALSE(a.merge(b));
    a.clear();
    EXPECT_EQ(a.size(), 0u);
}

namespace {

// The smallest useful derived list: keys are the properties' lengths.
class LengthOrder : public ornShared::OrderedPropertyList<unsigned, std::string, int> {
public:
    // Orders strings by length: setPropertyOrder records each name's position under its length,
    // and the lookups go through that length.
    LengthOrder() : OrderedPropertyList(-1, 0) {}
    bool enumerateOrderedProperties(std::list<std::string>&) override { return false; }
    bool setPropertyOrder(const std::list<std::string>& names, bool) override {
        int order = 0;
        // The position comes first and the name's length second. orderFromKey then finds the
        // position by that length.
        for (const auto& name : names) orderTable().registerValue(order++, name.size());
        return true;
    }
    bool orderFromKey(const unsigned& key, int& order) override {
        return orderTable().get(key, order);
    }
    bool orderFromProperty(const std::string& name, int& order) override {
        // A name's order is its length's order, so any two names of equal length share one order.
        return orderFromKey(static_cast<unsigned>(name.size()), order);
    }
    bool propertyFromOrder(const int&, std::string&) override { return false; }
};

}  // namespace

TEST(OrderedPropertyList, StartsWithoutOrder) {
    LengthOrder list;
    int order = 5;
    EXPECT_FALSE(list.orderFromKey(3, order));
    // A miss overwrites order with -1 rather than leaving the caller's 5.
    EXPECT_EQ(order, -1);
    list.setPropertyOrder({"ab", "abc"}, false);
    EXPECT_TRUE(list.orderFromProperty("xyz", order));
    // "xyz" has length 3, the length "abc" registered at position 1.
    EXPECT_EQ(order, 1);
    // The copy carries the order table: length 2 still maps to position 0 from "ab".
    LengthOrder copy(list);
    EXPECT_TRUE(copy.orderFromKey(2, order));
    EXPECT_EQ(order, 0);
}
