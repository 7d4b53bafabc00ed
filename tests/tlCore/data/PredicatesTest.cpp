/*
 * Tests the filter predicates and the Get accessors on GeoData items. A NotHas predicate answers
 * true when an item lacks the field or its value lies outside the given range, mask or set; a Has
 * predicate answers true when the item matches. Ranges given high-to-low are stored swapped,
 * bounds are included, and missing fields and empty pointers count as not matching. The predicates
 * also serve as std::remove_if and std::count_if functors, including through a HasCore reference,
 * and the accessors read and write one field of an item's record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "tlCore/data/DataStruct.h"
#include "tlCore/data/FaultData.h"
#include "tlCore/data/GetCore.h"
#include "tlCore/data/HasCore.h"
#include "tlCore/data/LineData.h"
#include "tlCore/data/NoValue.h"
#include "tlCore/data/PlaneData.h"
#include "tlCore/data/TokenStruct.h"

using namespace kxCore;
using ornShared::Range;

namespace {

// Builds a plane item with only strike and dip set, on an empty TokenStruct, so no texts exist.
std::shared_ptr<GeoData> plane(int strike, int dip) {
    DataStruct d;
    d.setStrike(strike);
    d.setDip(dip);
    return std::make_shared<PlaneData>(TokenStruct(), d);
}

// Builds a fault item whose slip line is fully set (trend 60, plunge 40, rake 70), so only the
// slip value changes between calls; its location fields stay unset.
std::shared_ptr<GeoData> faultWithSlip(unsigned char slip) {
    DataStruct d;
    d.setStrike(10);
    d.setDip(50);
    d.setTrend(60);
    d.setPlunge(40);
    d.setRake(70);
    d.setSlipType(slip);
    return std::make_shared<FaultData>(TokenStruct(), d);
}

// Builds a line item with trend and plunge set and only X given; Y, Z and MD stay unset.
std::shared_ptr<GeoData> lineAt(double x) {
    DataStruct d;
    d.setTrend(100);
    d.setPlunge(20);
    d.setX(x);
    return std::make_shared<LineData>(TokenStruct(), d);
}

}  // namespace

TEST(Predicates, AngleBoundsAreInclusiveAndSwapped) {
    // Range(270, 90) is stored as 90..270, so strikes 90 and 270 stay, while 89 and 271 are
    // removed.
    const NotHasStrike outside(Range<int>(270, 90));
    EXPECT_EQ(outside.lower(), 90);
    EXPECT_EQ(outside.upper(), 270);
    struct Row {
        int strike;
        bool removed;
    };
    for (const Row& r :
         std::vector<Row>{{90, false}, {270, false}, {180, false}, {89, true}, {271, true}}) {
        EXPECT_EQ(outside(plane(r.strike, 30)), r.removed) << r.strike;
    }
    // A strike of -1 is removed as well.
    EXPECT_TRUE(outside(plane(-1, 30)));
}

TEST(Predicates, MissingFieldsAreAlwaysRemoved) {
    const std::shared_ptr<GeoData> noDip = plane(100, -1);
    EXPECT_TRUE(NotHasDip(Range<int>(0, 90))(noDip));
    EXPECT_FALSE(NotHasDip(Range<int>(0, 90))(plane(100, 0)));
    EXPECT_FALSE(NotHasDip(Range<int>(0, 90))(plane(100, 90)));
    // A plane has no slip line at all.
    EXPECT_TRUE(NotHasTrend(Range<int>(0, 360))(plane(1, 1)));
    EXPECT_TRUE(NotHasPlunge(Range<int>(0, 90))(plane(1, 1)));
    EXPECT_TRUE(NotHasRake(Range<int>(0, 180))(plane(1, 1)));
    const std::shared_ptr<GeoData> f = faultWithSlip(16);
    EXPECT_FALSE(NotHasTrend(Range<int>(60, 60))(f));
    EXPECT_FALSE(NotHasPlunge(Range<int>(40, 41))(f));
    // Range(70, 0) is swapped to 0..70, which includes the rake of 70, so the fault stays; 71..180
    // leaves it out.
    EXPECT_FALSE(NotHasRake(Range<int>(70, 0))(f));
    EXPECT_TRUE(NotHasRake(Range<int>(71, 180))(f));
    // The fault was built without MD, Y or Z, so even a range of plus or minus 1e9 removes it.
    EXPECT_TRUE(NotHasMD(Range<double>(-1e9, 1e9))(f));
    EXPECT_TRUE(NotHasY(Range<double>(-1e9, 1e9))(f));
    EXPECT_TRUE(NotHasZ(Range<double>(-1e9, 1e9))(f));
}

TEST(Predicates, LocationBoundsAreInclusive) {
    const NotHasX atZero(Range<double>(0.0, 0.0));
    EXPECT_FALSE(atZero(lineAt(0.0)));
    // Bounds are compared exactly: 1e-9 lies outside 0..0.
    EXPECT_TRUE(atZero(lineAt(1e-9)));
    EXPECT_TRUE(atZero(lineAt(No_Value)));
    // 5..-5 is swapped to -5..5, and -5 on the lower bound is kept.
    EXPECT_FALSE(NotHasX(Range<double>(5.0, -5.0))(lineAt(-5.0)));
}

TEST(Predicates, SlipSense) {
    // Slip is matched like a bitwise AND with the mask: 16 keeps slip 16 but not 2, and 16 | 2
    // keeps 2. A plane has no slip and is removed.
    EXPECT_FALSE(NotHasSlip(16)(faultWithSlip(16)));
    EXPECT_TRUE(NotHasSlip(16)(faultWithSlip(2)));
    EXPECT_TRUE(NotHasSlip(16)(plane(10, 10)));
    EXPECT_FALSE(NotHasSlip(16 | 2)(faultWithSlip(2)));
    for (unsigned char slip : {0, 1, 2, 4, 16, 32, 255}) {
        // Mask 0 shares no bit with any slip, so every fault is removed, slip 0 included.
        EXPECT_TRUE(NotHasSlip(0)(faultWithSlip(slip))) << int(slip);
    }
    EXPECT_TRUE(NotHasSlip(255)(faultWithSlip(0)));
}

TEST(Predicates, Attributes) {
    const std::shared_ptr<GeoData> item = plane(10, 10);
    // Attribute 4 is set only on item; none keeps its default.
    item->data()->setAttributes(4);
    const std::shared_ptr<GeoData> none = plane(10, 10);
    for (const auto& i : {item, none}) {
        // Mask 0 matches nothing, whether or not attributes are set.
        EXPECT_TRUE(NotHasAttr(0)(i));
        EXPECT_FALSE(HasAttr(0)(i));
    }
    // 6 shares bit 4 with the attributes and 3 shares none, so the attribute test also acts as a
    // bitwise AND with the mask.
    EXPECT_TRUE(HasAttr(6)(item));
    EXPECT_FALSE(NotHasAttr(6)(item));
    EXPECT_FALSE(HasAttr(3)(item));
    EXPECT_TRUE(NotHasAttr(3)(item));
}

TEST(Predicates, IdTypeAndStation) {
    const std::shared_ptr<GeoData> item = plane(10, 10);
    item->id(GeoDataId(2, 5));
    item->data()->setStation(3);
    EXPECT_TRUE(HasId(GeoDataId(2, 5))(item));
    // HasId compares the whole id: (3, 5) differs only in dataset and fails.
    EXPECT_FALSE(HasId(GeoDataId(3, 5))(item));
    EXPECT_FALSE(HasId(GeoDataId::badId())(item));
    EXPECT_TRUE(HasMeasType(GDTypes::GDType_Plane)(item));
    EXPECT_FALSE(HasMeasType(GDTypes::GDType_Line)(item));
    EXPECT_TRUE(HasStation(3)(item));
    // An item whose station was never set matches HasStation(-1), while item with station 3 does
    // not.
    EXPECT_FALSE(HasStation(-1)(item));
    EXPECT_TRUE(HasStation(-1)(plane(1, 1)));

    // An empty set removes every item.
    EXPECT_TRUE(NotHasStation_List(std::set<int>())(item));
    EXPECT_FALSE(NotHasStation_List({1, 3})(item));
    // Station 3 is not in {1, 2}, so item is removed.
    EXPECT_TRUE(NotHasStation_List({1, 2})(item));
    // An item without a station is never in the set.
    EXPECT_TRUE(NotHasStation_List({1, 3})(plane(1, 1)));
}

TEST(Predicates, PresenceTests) {
    const std::shared_ptr<GeoData> line = lineAt(2.0);
    EXPECT_TRUE(HasTrendSimple()(line));
    EXPECT_FALSE(HasTrendSimple()(plane(1, 1)));
    EXPECT_TRUE(HasXSimple()(line));
    EXPECT_FALSE(HasYSimple()(line));
    EXPECT_FALSE(HasZSimple()(line));
    EXPECT_FALSE(HasMDSimple()(line));
    // 0.0 and -3.0 count as real values; only No_Value reads as unset.
    line->data()->setMD(0.0);
    line->data()->setZ(-3.0);
    EXPECT_TRUE(HasMDSimple()(line));
    EXPECT_TRUE(HasZSimple()(line));
}

TEST(Predicates, EmptyPointersHaveNoFields) {
    const std::shared_ptr<GeoData> empty;
    // An empty pointer matches nothing: Has forms answer false and NotHas forms answer true, even
    // for the bad id or a set holding -1.
    EXPECT_FALSE(HasId(GeoDataId::badId())(empty));
    EXPECT_FALSE(HasTrendSimple()(empty));
    EXPECT_TRUE(NotHasAttr(1)(empty));
    EXPECT_TRUE(NotHasStrike(Range<int>(0, 360))(empty));
    EXPECT_TRUE(NotHasStation_List({-1})(empty));
    // Reading from an empty pointer gives No_Value, and the writing form leaves it untouched.
    EXPECT_EQ(GetX()(empty), No_Value);
    GetMD()(empty, 4.0);  // nothing to write into
}

TEST(Predicates, WorkWithRemoveAndErase) {
    std::vector<std::shared_ptr<GeoData>> items = {plane(80, 10), plane(90, 20), plane(-1, 30),
                                                   plane(270, 40), plane(300, 50)};
    const NotHasStrike removeOutside(Range<int>(90, 270));
    // std::cref hands remove_if a reference to the const predicate. Strikes 80, -1 and 300 are
    // removed, which leaves the dips 20 and 40 of strikes 90 and 270.
    items.erase(std::remove_if(items.begin(), items.end(), std::cref(removeOutside)), items.end());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->data()->getDip(), 20);
    EXPECT_EQ(items[1]->data()->getDip(), 40);
    const HasCore& byBase = removeOutside;
    // Called through the HasCore base, the predicate gives the same answers, so none of the
    // survivors counts as removable.
    EXPECT_EQ(std::count_if(items.begin(), items.end(), std::cref(byBase)), 0);
}

TEST(FieldAccessors, ReadAndWriteTheRecord) {
    const std::shared_ptr<GeoData> line = lineAt(No_Value);
    // An unset X reads back as FLT_MIN, the same value as No_Value, and HasXSimple treats it as
    // absent.
    EXPECT_EQ(GetX()(line), 1.17549435e-38f);
    EXPECT_EQ(GetX()(line), static_cast<double>(FLT_MIN));
    EXPECT_FALSE(HasXSimple()(line));
    GetX()(line, 5.0);
    EXPECT_TRUE(HasXSimple()(line));
    EXPECT_EQ(GetX()(line), 5.0);

    const GetY getY;
    const GetZ getZ;
    const GetMD getMD;
    // The three accessors are driven through GetCore pointers; the checks on the location and md
    // below show that each writes its own field.
    const GetCore* accessors[] = {&getY, &getZ, &getMD};
    double value = 1.25;
    for (const GetCore* get : accessors) {
        EXPECT_EQ((*get)(line), No_Value);
        (*get)(line, value);
        EXPECT_EQ((*get)(line), value);
        // Doubling gives each accessor a different value: Y 1.25, Z 2.5, MD 5.0.
        value *= 2;
    }
    EXPECT_EQ(line->data()->getLocation().y(), 1.25);
    EXPECT_EQ(line->data()->getLocation().z(), 2.5);
    EXPECT_EQ(line->data()->md(), 5.0);
    // The texts are not regenerated.
    EXPECT_STREQ(line->tokens()->getTrend(), "");
}
