/*
 * Checks kxOrderedPropertyList, which turns an ordered list of property names into order values 0,
 * 1, 2 and so on, and answers lookups by name, by numeric key or by order value. Standard names
 * such as Strike, Dip and Trend come with fixed keys. Other names can be given custom keys, which
 * are drawn from one counter shared by every list, starting at 101. The CleanCoreTest fixture and
 * TestAccess let each test see that counter from the same starting point. A list's custom names
 * live in a separate property list, which stays null until something looks in it or adds to it.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>

#include "tests/support/core/CoreReset.h"
#include "tests/support/core/TestAccess.h"
#include "tlCore/data/kxOrderedPropertyList.h"

namespace {

using kxCore::kxOrderedPropertyList;
using Names = std::list<std::string>;

// Several tests each expect 101 as their first custom key, so every test has to begin with the
// shared counter at its starting value.
class OrderedPropertyListTest : public testSupport::CleanCoreTest {};

// A false result from the enumeration fails the test, but the names collected so far are still
// returned for comparison.
Names ordered(kxOrderedPropertyList& list) {
    Names names;
    EXPECT_TRUE(list.enumerateOrderedProperties(names));
    return names;
}

// The value starts at 99 so that an untouched output would stand out. The check ties the result to
// the value: a name is found exactly when its value is not -1, so a miss must also write -1.
int order(kxOrderedPropertyList& list, const std::string& name) {
    int value = 99;
    const bool found = list.orderFromProperty(name, value);
    EXPECT_EQ(found, value != -1) << name;
    return value;
}

}  // namespace

// A fresh list answers false or -1 to every lookup, even for a standard name such as Strike, and
// has not created its custom list yet.
TEST_F(OrderedPropertyListTest, AFreshListHasNoOrder) {
    kxOrderedPropertyList list;
    int value = 5;
    EXPECT_FALSE(list.orderFromKey(13u, value));
    EXPECT_EQ(value, -1);
    EXPECT_EQ(order(list, "Strike"), -1);
    std::string name = "unchanged";
    EXPECT_FALSE(list.propertyFromOrder(0, name));
    EXPECT_TRUE(ordered(list).empty());
    EXPECT_EQ(list.customProperties(), nullptr);
}

TEST_F(OrderedPropertyListTest, StandardNamesTakeOrderValuesFromZero) {
    kxOrderedPropertyList list;
    // Passing false means unknown names are not added. Order values follow list position (Strike
    // 0, Dip 1, Trend 2), so order value 3 lies past the end.
    EXPECT_TRUE(list.setPropertyOrder({"Strike", "Dip", "Trend"}, false));
    EXPECT_EQ(ordered(list), (Names{"Strike", "Dip", "Trend"}));
    EXPECT_EQ(order(list, "Dip"), 1);
    int value = -7;
    EXPECT_TRUE(list.orderFromKey(14u, value));  // Trend
    EXPECT_EQ(value, 2);
    std::string name;
    EXPECT_TRUE(list.propertyFromOrder(0, name));
    EXPECT_EQ(name, "Strike");
    EXPECT_FALSE(list.propertyFromOrder(3, name));
    EXPECT_EQ(order(list, "Plunge"), -1);  // standard, but not ordered
}

TEST_F(OrderedPropertyListTest, NamesWithoutAKeyUseNoOrderValue) {
    kxOrderedPropertyList list;
    // The unknown name, the empty string, "Null" and the second "Strike" are all skipped without
    // using up an order value, so Dip gets 1 instead of its list position of 5.
    list.setPropertyOrder({"Strike", "Unknown", "", "Null", "Strike", "Dip"}, false);
    EXPECT_EQ(ordered(list), (Names{"Strike", "Dip"}));
    EXPECT_EQ(order(list, "Dip"), 1);
    EXPECT_EQ(order(list, "Unknown"), -1);
    ASSERT_NE(list.customProperties(), nullptr);  // looked in, so made
    EXPECT_EQ(list.customProperties()->size(), 0u);
}

TEST_F(OrderedPropertyListTest, AddUnknownMakesCustomNamesAboveTheStandardKeys) {
    kxOrderedPropertyList list;
    // Passing true gives the unknown "Depth" the first custom key, 101, and an order value just
    // like a standard name. The empty string and "Null" are still skipped, so Depth gets order
    // value 1 and Trend gets 2.
    list.setPropertyOrder({"Dip", "Depth", "", "Null", "Trend"}, true);
    EXPECT_EQ(ordered(list), (Names{"Dip", "Depth", "Trend"}));
    ASSERT_NE(list.customProperties(), nullptr);
    EXPECT_EQ(list.customProperties()->keyFromProperty("Depth"), 101u);
    EXPECT_EQ(list.customProperties()->size(), 1u);  // neither "" nor "Null" became custom
    int value = -1;
    EXPECT_TRUE(list.orderFromKey(101u, value));
    EXPECT_EQ(value, 1);
}

TEST_F(OrderedPropertyListTest, AKnownCustomNameKeepsItsKey) {
    kxOrderedPropertyList list;
    // A key of 0 asks for the next counter key, 101. After that, Depth is found even when unknown
    // names are not added, and with true it is not added a second time, so the counter stays at
    // 101.
    EXPECT_EQ(list.addCustomProperty("Depth", 0), 101u);
    list.setPropertyOrder({"Depth", "Dip"}, false);
    EXPECT_EQ(ordered(list), (Names{"Depth", "Dip"}));
    list.setPropertyOrder({"Dip", "Depth"}, true);
    EXPECT_EQ(ordered(list), (Names{"Dip", "Depth"}));
    EXPECT_EQ(list.customProperties()->size(), 1u);
    EXPECT_EQ(kxCore::TestAccess::customKeyCounter(), 101u);
}

// Because the counter is shared, the second list's "A" gets 102 even though it is a different
// list. A name that is already custom, an empty name or a key already in use all return 0. An
// explicit key (500) is used as given and does not advance the counter, so D gets 103.
TEST_F(OrderedPropertyListTest, CustomKeysComeFromOneCounterForAllLists) {
    kxOrderedPropertyList first;
    kxOrderedPropertyList second;
    EXPECT_EQ(first.addCustomProperty("A", 0), 101u);
    EXPECT_EQ(first.addCustomProperty("A", 0), 0u);  // already custom
    EXPECT_EQ(second.addCustomProperty("A", 0), 102u);
    EXPECT_EQ(first.addCustomProperty("B", 500), 500u);
    EXPECT_EQ(first.addCustomProperty("C", 500), 0u);  // key taken
    EXPECT_EQ(first.addCustomProperty("", 0), 0u);
    EXPECT_EQ(first.addCustomProperty("D", 0), 103u);
}

// With the counter one below Last_Custom_Key, that last key, 4294967285, is still handed out.
// Every automatic request after it returns 0, while an explicitly given key is still accepted.
TEST_F(OrderedPropertyListTest, TheCounterStopsAtItsLastKey) {
    kxCore::TestAccess::setCustomKeyCounter(kxOrderedPropertyList::Last_Custom_Key - 1);
    kxOrderedPropertyList list;
    EXPECT_EQ(list.addCustomProperty("A", 0), 4294967285u);
    EXPECT_EQ(list.addCustomProperty("B", 0), 0u);
    EXPECT_EQ(list.addCustomProperty("C", 0), 0u);
    EXPECT_EQ(list.addCustomProperty("D", 7000), 7000u);  // given keys still work
}

// The copy keeps its own order and its own custom list (a different pointer, still one name) after
// the source changes, so copying duplicates the custom list rather than sharing it.
TEST_F(OrderedPropertyListTest, CopiesOwnTheirOrderAndCustomNames) {
    kxOrderedPropertyList list;
    list.setPropertyOrder({"Dip", "Depth"}, true);
    kxOrderedPropertyList copy(list);
    list.setPropertyOrder({"Trend"}, true);
    list.addCustomProperty("Later", 0);
    EXPECT_EQ(ordered(copy), (Names{"Dip", "Depth"}));
    ASSERT_NE(copy.customProperties(), nullptr);
    EXPECT_NE(copy.customProperties(), list.customProperties());
    EXPECT_EQ(copy.customProperties()->size(), 1u);

    // After assignment the target holds Trend plus two custom names, Depth and Later, because
    // Trend is standard and adds none.
    kxOrderedPropertyList assigned;
    assigned = list;
    EXPECT_EQ(ordered(assigned), Names{"Trend"});
    EXPECT_EQ(assigned.customProperties()->size(), 2u);
    // Assigning a fresh list clears the order and sets the custom list back to null.
    assigned = kxOrderedPropertyList();
    EXPECT_TRUE(ordered(assigned).empty());
    EXPECT_EQ(assigned.customProperties(), nullptr);
}
