/*
 * Tests PlotStorage, an ordered map from an orientation and style key to a list of PlotPoints,
 * along with the ordering of keys and points. The key and point helpers build values from small
 * numbers, and keysOf lists a layer's keys in map order. The tests cover ordering, lookup,
 * erasing, insert without overwriting, deep copies and swapping.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tlCore/plots/PlotStorage.h"
#include "tlCore/plots/PlotStyleStorage.h"

using kxCore::GeoDataId;
using kxCore::PackedOrientation;
using kxCore::PlotPoint;
using kxCore::PlotPointStorage;
using kxCore::PlotStorage;
using kxCore::PlotStorageKey;
using kxCore::PlotStyleKey;
using kxCore::PlotStyleStorage;
using ornGraphics::GraphicsStyle;
using ornGraphics::RGBColor;

namespace {

PlotStorageKey key(int az, int pl, std::uint16_t style) {
    return PlotStorageKey(PackedOrientation(az, pl), PlotStyleKey(style));
}

PlotPoint point(unsigned index, float magnitude = 1.0f) {
    return PlotPoint(GeoDataId(1, index), magnitude);
}

std::vector<PlotStorageKey> keysOf(const PlotStorage& layer) {
    std::vector<PlotStorageKey> keys;
    for (const auto& entry : layer) keys.push_back(entry.first);
    return keys;
}

}  // namespace

TEST(PlotStorage, KeysOrderByAzimuthPlungeThenStyle) {
    // Azimuth decides first: -10 sorts before 5 even though its plunge (50 against 0) and style (9
    // against 1) are both larger.
    EXPECT_LT(key(-10, 50, 9), key(5, 0, 1));
    EXPECT_LT(key(5, -1, 9), key(5, 0, 1));
    EXPECT_LT(key(5, 0, 1), key(5, 0, 2));
    EXPECT_FALSE(key(5, 0, 2) < key(5, 0, 2));
    EXPECT_EQ(key(5, 0, 2), key(5, 0, 2));
    EXPECT_NE(key(5, 0, 2), key(5, 0, 3));
}

TEST(PlotStorage, PointDefaultsAndOrder) {
    const PlotPoint none;
    // A default point has a bad id and a magnitude of 1.
    EXPECT_TRUE(none.id().isBad());
    EXPECT_EQ(none.magnitude(), 1.0f);
    // Points compare by id first, then by magnitude.
    EXPECT_LT(point(1, 9.0f), point(2, 1.0f));
    EXPECT_LT(point(1, 1.0f), point(1, 2.0f));
    EXPECT_EQ(point(3, 2.0f), point(3, 2.0f));
}

TEST(PlotStorage, LayerKeepsPointsUnderOrientationAndStyle) {
    PlotStyleStorage styles;
    // The keys are handed out from 1, so red is 1 and blue is 2. That is why (at, red) sorts
    // before (at, blue).
    const PlotStyleKey red =
        styles.generate(GraphicsStyle(RGBColor(255, 0, 0), ornGraphics::Style_Solid,
                                      ornGraphics::Size_3, ornGraphics::Symbol_Cross));
    const PlotStyleKey blue =
        styles.generate(GraphicsStyle(RGBColor(0, 0, 255), ornGraphics::Style_Solid,
                                      ornGraphics::Size_3, ornGraphics::Symbol_Cross));
    PlotStorage layer;
    EXPECT_TRUE(layer.empty());
    const PackedOrientation at(120, 30);
    // operator[] creates an empty list for a new key before the push.
    layer[PlotStorageKey(at, blue)].push_front(point(1));
    layer[PlotStorageKey(at, red)].push_front(point(2));
    layer[PlotStorageKey(at, red)].push_front(point(3));
    layer[PlotStorageKey(PackedOrientation(-5, 10), blue)].push_front(point(4));

    ASSERT_EQ(layer.size(), 3u);
    EXPECT_EQ(keysOf(layer),
              (std::vector<PlotStorageKey>{PlotStorageKey(PackedOrientation(-5, 10), blue),
                                           PlotStorageKey(at, red), PlotStorageKey(at, blue)}));
    // push_front puts the newest point first, so 3 comes before 2.
    EXPECT_EQ(layer.find(PlotStorageKey(at, red))->second, (PlotPointStorage{point(3), point(2)}));
    EXPECT_EQ(layer.rbegin()->first, PlotStorageKey(at, blue));
    GraphicsStyle style;
    // The smallest key's style resolves back through the table to blue.
    EXPECT_TRUE(styles.get(layer.begin()->first.style(), style));
    EXPECT_EQ(style.getColor(), RGBColor(0, 0, 255));

    layer.erase(PlotStorageKey(at, red));
    // The second erase finds no key and changes nothing.
    layer.erase(PlotStorageKey(at, red));
    EXPECT_EQ(layer.size(), 2u);
    EXPECT_EQ(layer.find(PlotStorageKey(at, red)), layer.end());
}

TEST(PlotStorage, ThreePointsUnderOneKeyAreOneEntry) {
    PlotStorage layer;
    for (unsigned i = 1; i <= 3; ++i) layer[key(10, 20, 1)].push_front(point(i));
    EXPECT_EQ(layer.size(), 1u);
    EXPECT_EQ(layer.begin()->second.size(), 3u);
}

TEST(PlotStorage, InsertKeepsAnExistingList) {
    PlotStorage layer;
    layer[key(1, 1, 1)].push_back(point(1));
    // insert leaves an existing list alone and reports false. Only a new key is added.
    EXPECT_FALSE(layer.insert({key(1, 1, 1), PlotPointStorage{point(7), point(8)}}).second);
    EXPECT_EQ(layer[key(1, 1, 1)], (PlotPointStorage{point(1)}));
    EXPECT_TRUE(layer.insert({key(2, 1, 1), PlotPointStorage{point(7)}}).second);
    EXPECT_EQ(layer.size(), 2u);
}

TEST(PlotStorage, CopiesAreDeepAndSwapExchanges) {
    PlotStorage layer;
    layer[key(1, 2, 1)].push_back(point(1));
    // The copy is deep: growing it leaves the original with one key and one point.
    PlotStorage copy(layer);
    copy[key(1, 2, 1)].push_back(point(2));
    copy[key(3, 4, 1)].push_back(point(3));
    EXPECT_EQ(layer.size(), 1u);
    EXPECT_EQ(layer.begin()->second.size(), 1u);

    PlotStorage assigned;
    assigned = copy;
    EXPECT_EQ(assigned, copy);

    layer.swap(copy);
    EXPECT_EQ(layer.size(), 2u);
    EXPECT_EQ(copy.size(), 1u);
    // Swapping a layer with itself leaves its contents as they were.
    layer.swap(layer);
    EXPECT_EQ(layer.size(), 2u);
    layer.clear();
    EXPECT_TRUE(layer.empty());
}
