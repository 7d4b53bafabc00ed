/*
 * Tests the location comparators CompXLoc and CompMD, which order GeoData items by one location
 * field, ascending when built with true and descending with false. Items whose field is unset sort
 * after all others in either direction. The mixed item-and-value forms let a sorted list be
 * searched by value with std::upper_bound.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "tlCore/data/DataStruct.h"
#include "tlCore/data/LineData.h"
#include "tlCore/data/NoValue.h"
#include "tlCore/data/SortComparators.h"
#include "tlCore/data/TokenStruct.h"

using namespace kxCore;

namespace {

// Builds a line item at x, with MD unset unless one is given; md() is written through the
// reference it returns.
std::shared_ptr<GeoData> at(double x, double md = No_Value) {
    DataStruct d;
    d.setTrend(10);
    d.setPlunge(10);
    d.setX(x);
    d.md() = md;
    return std::make_shared<LineData>(TokenStruct(), d);
}

// Reads X through a const GeoData reference, so the const data() accessor is used.
double xOf(const std::shared_ptr<GeoData>& item) {
    return static_cast<const GeoData&>(*item).data()->getLocation().x();
}

}  // namespace

TEST(CompLocation, ValueFormsAnswerGreaterThanForDataWithTheField) {
    const CompXLoc comp(false);  // the direction plays no part here
    // With an item and a value, in either order, the comparator answers whether the item's field
    // is greater than the value, whatever the direction; an item without X answers false.
    EXPECT_FALSE(comp(at(1), 2.0));
    EXPECT_FALSE(comp(at(2), 2.0));
    EXPECT_TRUE(comp(at(3), 2.0));
    EXPECT_FALSE(comp(at(No_Value), 2.0));
    EXPECT_TRUE(comp(2.0, at(3)));
    EXPECT_FALSE(comp(2.0, at(2)));
    EXPECT_FALSE(comp(-1e300, at(No_Value)));

    const CompMD depth(true);
    EXPECT_TRUE(depth(at(0, 12.5), 12.0));
    // An unset MD answers false even against -1e300.
    EXPECT_FALSE(depth(at(0), -1e300));
}

TEST(CompLocation, DataLackingTheFieldSortLastInBothDirections) {
    std::vector<std::shared_ptr<GeoData>> list{at(2), at(No_Value), at(-1), at(5)};
    std::stable_sort(list.begin(), list.end(), CompXLoc(true));
    EXPECT_EQ(xOf(list[0]), -1.0);
    EXPECT_EQ(xOf(list[1]), 2.0);
    EXPECT_EQ(xOf(list[2]), 5.0);
    EXPECT_EQ(xOf(list[3]), No_Value);
    std::stable_sort(list.begin(), list.end(), CompXLoc(false));
    EXPECT_EQ(xOf(list[0]), 5.0);
    EXPECT_EQ(xOf(list[2]), -1.0);
    EXPECT_EQ(xOf(list[3]), No_Value);

    // A sorted list is searched by value.
    std::stable_sort(list.begin(), list.end(), CompXLoc(true));
    // After the ascending sort, the first three items hold X -1, 2 and 5; upper_bound for 2.0
    // stops at 5, index 2.
    const auto end = std::upper_bound(list.begin(), list.begin() + 3, 2.0, CompXLoc(true));
    EXPECT_EQ(end - list.begin(), 2);
}
