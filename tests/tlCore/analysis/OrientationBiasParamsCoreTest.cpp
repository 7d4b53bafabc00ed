/*
 * Tests OrientationBiasParamsCore: its defaults, deep copies of its optional bias list and
 * settings map, an equality that looks at the bias type alone, and how updateOrientationBiasList
 * turns a settings map into per-group lists of data ids. The fixture makes one dataset in the
 * DataManager singleton, after CleanCoreTest has reset the core, and fills it with data at
 * stations North and South plus one plane tagged with the attribute Joint. The map's
 * compensateStation flag decides whether map names are matched against stations or attributes.
 */
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/support/core/CoreReset.h"
#include "tests/support/core/DatasetItems.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/analysis/OrientationBiasParamsCore.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"

using kxCore::DataManager;
using kxCore::DatasetId;
using kxCore::GeoDataId;
using kxCore::OrientationBiasList;
using kxCore::OrientationBiasParamsCore;
using kxCore::OrientationBiasParamsMap;
using kxCore::UniformOrientationBiasParams;
using Ids = std::vector<GeoDataId>;
using testSupport::addAt;

// The default uniform window is azimuth 0, plunge 90, max angle 85, and no list or map is
// allocated until one is set.
TEST(OrientationBiasParamsCore, Defaults) {
    const OrientationBiasParamsCore core;
    EXPECT_EQ(core.orientationBiasList(), nullptr);
    EXPECT_EQ(core.orientationBiasParamsMap(), nullptr);
    EXPECT_EQ(core.uniformOrientationBiasParams(), UniformOrientationBiasParams(0, 90, 85));
    EXPECT_EQ(core.orientationBiasType(), kxCore::Orientation_Bias_None);
    EXPECT_FALSE(core.useMagnitude());
    EXPECT_TRUE(std::has_virtual_destructor_v<OrientationBiasParamsCore>);
}

TEST(OrientationBiasParamsCore, CopiesOwnTheirListAndMap) {
    OrientationBiasParamsCore core;
    OrientationBiasList list;
    list.append(UniformOrientationBiasParams(1, 2, 3), Ids{GeoDataId(1, 4)});
    core.orientationBiasList(list);
    OrientationBiasParamsMap map;
    map.add("A", UniformOrientationBiasParams(5, 6, 7), false);
    core.orientationBiasParamsMap(map);
    core.useMagnitude(true);
    core.uniformOrientationBiasParams().az(45);

    // The copy holds its own list, so the pointers differ while the contents compare equal;
    // clearing the source below leaves the copy's list in place.
    const OrientationBiasParamsCore copy(core);
    ASSERT_NE(copy.orientationBiasList(), nullptr);
    ASSERT_NE(copy.orientationBiasParamsMap(), nullptr);
    EXPECT_NE(copy.orientationBiasList(), core.orientationBiasList());
    EXPECT_EQ(*copy.orientationBiasList(), list);
    EXPECT_EQ(*copy.orientationBiasParamsMap(), map);
    EXPECT_TRUE(copy.useMagnitude());
    EXPECT_EQ(copy.uniformOrientationBiasParams().az(), 45);

    core.clearOrientationBiasList();
    core.clearOrientationBiasParamsMap();
    EXPECT_EQ(core.orientationBiasList(), nullptr);
    EXPECT_NE(copy.orientationBiasList(), nullptr);

    OrientationBiasParamsCore assigned;
    assigned = copy;
    ASSERT_NE(assigned.orientationBiasParamsMap(), nullptr);
    EXPECT_EQ(*assigned.orientationBiasParamsMap(), map);
    // Assigning from an object whose map is null leaves the target's map null, so assignment
    // replaces the map rather than keeping the old one.
    assigned = core;
    EXPECT_EQ(assigned.orientationBiasParamsMap(), nullptr);
}

// Changing the uniform window and useMagnitude keeps the two equal; only a different bias type
// makes them differ.
TEST(OrientationBiasParamsCore, EqualityComparesTheBiasTypeOnly) {
    OrientationBiasParamsCore a;
    OrientationBiasParamsCore b;
    b.uniformOrientationBiasParams().maxAngle(10);
    b.useMagnitude(true);
    EXPECT_EQ(a, b);
    b.orientationBiasType(kxCore::Orientation_Bias_Complex);
    EXPECT_NE(a, b);
}

namespace {

// Both North entries come from different kinds of data, a plane and a line, and the Joint plane
// has no station.
class BiasListTest : public testSupport::CleanCoreTest {
protected:
    DataManager& manager = DataManager::instance();
    DatasetId id;
    std::shared_ptr<kxCore::GeoData> north1, south, north2, tagged;

    void SetUp() override {
        CleanCoreTest::SetUp();
        // The test requires createDataset to return 1 before it looks the dataset up by id.
        ASSERT_EQ(manager.createDataset(id, "", false, DatasetId()), 1);
        kxCore::Data& data = *manager.getDatasetFromId(id);
        north1 = addAt(data, dataFixtures::plane(10, 20), "North");
        south = addAt(data, dataFixtures::plane(30, 40), "South");
        north2 = addAt(data, dataFixtures::line(50, 60), "North");
        tagged = data.addData(dataFixtures::plane(70, 80));
        ASSERT_TRUE(data.assignAttributes({"Joint"}, *tagged, true));
    }

    // Copies the list into a vector of pairs so that both the order and the contents of its
    // entries are compared.
    static std::vector<std::pair<UniformOrientationBiasParams, Ids>> entries(
        const OrientationBiasList& list) {
        return {list.begin(), list.end()};
    }
};

}  // namespace

// West has no data and gives no entry, and both North data share one entry even though one is a
// line. The expected order is North before South, although South was added to the map first.
TEST_F(BiasListTest, ComplexBiasByStationCollectsEachStationsData) {
    OrientationBiasParamsMap map;
    map.compensateStation(true);
    map.add("South", UniformOrientationBiasParams(1, 2, 3), false);
    map.add("North", UniformOrientationBiasParams(4, 5, 6), false);
    map.add("West", UniformOrientationBiasParams(7, 8, 9), false);
    OrientationBiasParamsCore core;
    core.orientationBiasParamsMap(map);
    core.orientationBiasType(kxCore::Orientation_Bias_Complex);
    core.updateOrientationBiasList();
    ASSERT_NE(core.orientationBiasList(), nullptr);
    const std::vector<std::pair<UniformOrientationBiasParams, Ids>> expected = {
        {UniformOrientationBiasParams(4, 5, 6), Ids{north1->id(), north2->id()}},
        {UniformOrientationBiasParams(1, 2, 3), Ids{south->id()}}};
    EXPECT_EQ(entries(*core.orientationBiasList()), expected);
}

// Without compensateStation the names are matched against attributes, so North matches nothing and
// only the Joint plane is listed.
TEST_F(BiasListTest, ComplexBiasByAttribute) {
    OrientationBiasParamsMap map;
    map.add("Joint", UniformOrientationBiasParams(1, 2, 3), false);
    map.add("North", UniformOrientationBiasParams(4, 5, 6), false);
    OrientationBiasParamsCore core;
    core.orientationBiasParamsMap(map);
    core.orientationBiasType(kxCore::Orientation_Bias_Complex);
    core.updateOrientationBiasList();
    ASSERT_NE(core.orientationBiasList(), nullptr);
    const std::vector<std::pair<UniformOrientationBiasParams, Ids>> expected = {
        {UniformOrientationBiasParams(1, 2, 3), Ids{tagged->id()}}};
    EXPECT_EQ(entries(*core.orientationBiasList()), expected);
}

// Each case starts from a non-null stale list and checks that the update resets it to null: a
// non-complex bias type, an empty map and a cleared map.
TEST_F(BiasListTest, NoListWithoutComplexBiasAndAMap) {
    OrientationBiasParamsMap map;
    map.compensateStation(true);
    map.add("North", UniformOrientationBiasParams(), false);
    OrientationBiasList stale;
    stale.append(UniformOrientationBiasParams(), Ids{});

    OrientationBiasParamsCore core;
    core.orientationBiasParamsMap(map);
    core.orientationBiasList(stale);
    core.orientationBiasType(kxCore::Orientation_Bias_Uniform);
    core.updateOrientationBiasList();
    EXPECT_EQ(core.orientationBiasList(), nullptr);

    core.orientationBiasType(kxCore::Orientation_Bias_Complex);
    core.orientationBiasParamsMap(OrientationBiasParamsMap());
    core.orientationBiasList(stale);
    core.updateOrientationBiasList();
    EXPECT_EQ(core.orientationBiasList(), nullptr);

    core.clearOrientationBiasParamsMap();
    core.updateOrientationBiasList();
    EXPECT_EQ(core.orientationBiasList(), nullptr);
}
