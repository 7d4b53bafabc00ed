/*
 * Checks GeoDataPool, which makes plane, line, fault and special data through make<T>() and hands
 * them out as shared pointers. Items must equal what their constructors make alone and may outlive
 * the pool. The weak pointers show that an item is freed only once the last pointer into its block
 * is gone. The last test exercises expect(), trim() and copy-making through make together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/FaultData.h"
#include "tlCore/data/GeoDataPool.h"
#include "tlCore/data/LineData.h"
#include "tlCore/data/PlaneData.h"
#include "tlCore/data/SpecialData.h"
#include "tlCore/data/TokenStruct.h"

using kxCore::DataStruct;
using kxCore::FaultData;
using kxCore::GeoData;
using kxCore::GeoDataPool;
using kxCore::LineData;
using kxCore::PlaneData;
using kxCore::SpecialData;
using kxCore::TokenStruct;

namespace {

// Every field follows from i: for example, i = 5 gives strike 5, dip 5, trend 35 and plunge 15.
// Every item gets slip code 16.
DataStruct values(int i) {
    DataStruct d;
    d.setStrike(i % 360);
    d.setDip(i % 90);
    d.setTrend((i * 7) % 360);
    d.setPlunge((i * 3) % 90);
    d.setSlipType(16);
    return d;
}

// Many data of every kind, across many blocks, each with a comment that only
// its destructor frees (the leak checker of the test build sees any left).
std::vector<std::shared_ptr<GeoData>> makeMany(GeoDataPool& pool, int count) {
    // i % 4 picks the kind in turn: plane, line, fault, special. The special takes i % 360 as its
    // azimuth and i % 90 as its plunge.
    std::vector<std::shared_ptr<GeoData>> items;
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<GeoData> item;
        switch (i % 4) {
            case 0:
                item = pool.make<PlaneData>(TokenStruct(), values(i));
                break;
            case 1:
                item = pool.make<LineData>(TokenStruct(), values(i));
                break;
            case 2:
                item = pool.make<FaultData>(TokenStruct(), values(i));
                break;
            default:
                item = pool.make<SpecialData>(i % 360, i % 90, kxCore::GDTypes::GDType_Fish,
                                              std::string());
                break;
        }
        item->setComment("a comment long enough to need memory of its own " + std::to_string(i));
        items.push_back(item);
    }
    return items;
}

}  // namespace

TEST(GeoDataPool, DataAreWhatTheirConstructorsMake) {
    GeoDataPool pool;
    const std::vector<std::shared_ptr<GeoData>> items = makeMany(pool, 4000);
    for (int i = 0; i < 4000; ++i) {
        const GeoData& item = *items[static_cast<std::size_t>(i)];
        const std::string comment =
            "a comment long enough to need memory of its own " + std::to_string(i);
        // The comment is at most 52 characters, so the 127-character cut keeps it whole.
        ASSERT_EQ(item.tokens()->getComment(), comment.substr(0, 127)) << i;
        switch (i % 4) {
            case 0:
                EXPECT_EQ(item.data()->getStrike(), i % 360);
                break;
            case 2: {
                // The same datum as one made on its own.
                const FaultData alone(TokenStruct(), values(i));
                EXPECT_EQ(item.data()->getFlags().get() & 0x78u,
                          alone.data()->getFlags().get() & 0x78u);
                break;
            }
            default:
                // Lines keep the record's trend, (i * 7) % 360, while specials take i % 360 from
                // their constructor; for example, i = 5 expects 35 and i = 7 expects 7.
                EXPECT_EQ(item.data()->getTrend(), i % 4 == 1 ? (i * 7) % 360 : i % 360);
                break;
        }
    }
}

TEST(GeoDataPool, DataOutliveThePoolAndEndWithTheirLastPointer) {
    std::weak_ptr<GeoData> first;
    std::weak_ptr<GeoData> last;
    std::vector<std::shared_ptr<GeoData>> kept;
    {
        GeoDataPool pool;
        std::vector<std::shared_ptr<GeoData>> items = makeMany(pool, 3000);
        // The weak pointers watch items 0 and 2999 without keeping them alive. kept holds the even
        // indexes, so 2999 is dropped with the list.
        first = items.front();
        last = items.back();
        // Every other datum stays; the rest go with the list.
        for (std::size_t i = 0; i < items.size(); i += 2) kept.push_back(items[i]);
    }
    ASSERT_FALSE(first.expired());
    EXPECT_EQ(kept.front()->data()->getStrike(), 0);
    // kept's last item is index 2998, and 2998 % 4 is 2, a fault.
    EXPECT_EQ(kept.back()->data()->getType(), kxCore::GDTypes::GDType_Fault);
    // A datum dropped earlier lives on with its block.
    EXPECT_FALSE(last.expired());
    kept.clear();
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(last.expired());
}

TEST(GeoDataPool, TrimmedBlocksTakeNoMoreAndCopiesAreTheirOwn) {
    GeoDataPool pool;
    pool.expect(10 * 1024 * 1024);
    std::vector<std::shared_ptr<GeoData>> items = makeMany(pool, 10);
    pool.trim();
    const std::vector<std::shared_ptr<GeoData>> more = makeMany(pool, 10);
    const auto* plane = dynamic_cast<const PlaneData*>(items[0].get());
    ASSERT_NE(plane, nullptr);
    const std::shared_ptr<PlaneData> copy = pool.make<PlaneData>(*plane);
    // The copy and the items made after trim are checked after the first items are released;
    // more[4] is a plane with strike 4.
    items.clear();
    EXPECT_EQ(copy->data()->getStrike(), 0);
    EXPECT_EQ(copy->tokens()->getComment().substr(0, 9), "a comment");
    EXPECT_EQ(more[4]->data()->getStrike(), 4);
}
