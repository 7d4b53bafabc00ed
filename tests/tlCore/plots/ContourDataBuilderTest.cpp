/*
 * Tests ContourDataBuilder, which turns plotted linear and planar collections into a list of
 * counted data, each with a direction and a weight. Also tests the OrientedPlotData helpers that
 * collect planar layers as poles. The build helper makes a builder over an empty type collector
 * and the given bias settings, optionally for the upper hemisphere, and reports whether anything
 * was built. The table test needs a DataManager dataset so that its bias list can name a real
 * plane.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/core/CoreReset.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/plots/ContourDataBuilder.h"
#include "tlCore/plots/OrientedPlotData.h"

using kxCore::ContourDataBuilder;
using kxCore::GDTypeCollector;
using kxCore::GeoDataId;
using kxCore::OrientationBiasParamsCore;
using kxCore::OrientedCountedDataList;
using kxCore::OrientedPlotData;
using kxCore::PackedOrientation;
using kxCore::PlotPoint;
using ornShared::Matrix_1;

namespace {

// Compares all three components of two directions to within 1e-12.
void expectSame(const Matrix_1& a, const Matrix_1& b) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 1e-12) << "component " << i;
}

struct Counted {
    OrientedCountedDataList list;
    bool built = false;
};

Counted build(const OrientationBiasParamsCore& bias, const OrientedPlotData& linear,
              const OrientedPlotData& planar, bool upper = false) {
    GDTypeCollector types;
    ContourDataBuilder builder(&types, &bias, upper);
    Counted out;
    out.built = builder.build(out.list, linear, planar);
    return out;
}

}  // namespace

TEST(ContourDataBuilder, PointsSharingAnOrientationCountAsOneWeightedDatum) {
    OrientedPlotData linear;
    auto& points = linear[PackedOrientation(120, 40)];
    points = {PlotPoint(GeoDataId(1, 1), 2.0f), PlotPoint(GeoDataId(1, 2), 0.5f),
              PlotPoint(GeoDataId(1, 3), 1.0f)};
    OrientationBiasParamsCore bias;
    Counted plain = build(bias, linear, {});
    ASSERT_TRUE(plain.built);
    ASSERT_EQ(plain.list.size(), 1u);
    // Without magnitudes each point counts 1, so three points give a weight of 3; with magnitudes
    // the weight is the sum 2 + 0.5 + 1 = 3.5.
    EXPECT_EQ(plain.list[0]->weight(), 3.0);
    expectSame(plain.list[0]->direction(), Matrix_1(120, 40));

    bias.useMagnitude(true);
    Counted magnitudes = build(bias, linear, {});
    ASSERT_EQ(magnitudes.list.size(), 1u);
    EXPECT_EQ(magnitudes.list[0]->weight(), 3.5);
}

TEST(ContourDataBuilder, UniformCompensationWeighsPlanarDataOnly) {
    OrientedPlotData linear;
    linear[PackedOrientation(10, 30)].emplace_back(GeoDataId(1, 1), 1.0f);
    OrientedPlotData planar;
    for (int plunge : {30, 4, 90})
        planar[PackedOrientation(10, plunge)].emplace_back(GeoDataId(1, 2), 1.0f);
    OrientationBiasParamsCore bias;
    bias.orientationBiasType(kxCore::Orientation_Bias_Uniform);
    Counted counted = build(bias, linear, planar);
    ASSERT_TRUE(counted.built);
    std::vector<double> weights;
    for (const auto& c : counted.list) weights.push_back(c->weight());
    // The line as it is; then the poles in key order: plunge 4 (angle 86),
    // 30 (angle 60) and 90 (angle 0).
    ASSERT_EQ(weights.size(), 4u);
    // Linear data keep their weight of exactly 1 under uniform compensation.
    EXPECT_EQ(weights[0], 1.0);
    EXPECT_NEAR(weights[1], 1.0, 1e-12);
    EXPECT_NEAR(weights[2], 2.0, 1e-9);
    EXPECT_NEAR(weights[3], 1.0, 1e-12);
}

TEST(ContourDataBuilder, EmptyCollectionsBuildNothing) {
    OrientationBiasParamsCore bias;
    // With no data at all, build reports failure.
    EXPECT_FALSE(build(bias, {}, {}).built);
}

namespace {

class ContourDataBuilderTable : public testSupport::CleanCoreTest {};

}  // namespace

// Two points at one orientation, one of them in the table: one counted datum
// each, the table's with its pole and weight, the other as plotted.
TEST_F(ContourDataBuilderTable, CountsEachPointOnItsOwn) {
    auto& manager = kxCore::DataManager::instance();
    kxCore::DatasetId id;
    ASSERT_EQ(manager.createDataset(id, "", false, kxCore::DatasetId()), 1);
    // A plane with strike 0 and dip 60, whose pole is (270, 30).
    const auto plane = manager.getDatasetFromId(id)->addData(dataFixtures::plane(0, 60));
    kxCore::OrientationBiasList list;
    list.append(kxCore::UniformOrientationBiasParams(0, 90, 85), {plane->id()});
    OrientationBiasParamsCore bias;
    bias.orientationBiasType(kxCore::Orientation_Bias_Complex);
    bias.orientationBiasList(list);

    OrientedPlotData planar;
    // The listed plane shares the plotted orientation (275, 31) with an unlisted point, yet the
    // table places it at its own pole.
    planar[PackedOrientation(275, 31)] = {PlotPoint(plane->id(), 1.0f),
                                          PlotPoint(GeoDataId(1, 77), 2.5f)};
    for (bool upper : {false, true}) {
        Counted counted = build(bias, {}, planar, upper);
        ASSERT_TRUE(counted.built);
        ASSERT_EQ(counted.list.size(), 2u);
        // The table's pole (270, 30), turned like the plot's azimuths when
        // the plot shows the upper hemisphere.
        expectSame(counted.list[0]->direction(), Matrix_1(upper ? 90 : 270, 30));
        EXPECT_NEAR(counted.list[0]->weight(), 2.0, 1e-9);
        expectSame(counted.list[1]->direction(), Matrix_1(275, 31));
        EXPECT_EQ(counted.list[1]->weight(), 2.5);
    }
}

// A plane is stored as itself, its pole or its dip direction; the collection
// always holds the pole.
TEST(OrientedPlotData, PlanarLayersAreCollectedAsPoles) {
    // Strike 30 and dip 40 have the pole (300, 50). Stored as a pole the orientation is already
    // (300, 50); stored as the dip direction (120, 40), the opposite azimuth 300 and the plunge 90
    // - 40 give the same pole.
    const struct {
        kxCore::Planar_Plot_Style style;
        PackedOrientation stored;
    } rows[] = {
        {kxCore::Plot_As_Plane, PackedOrientation(30, 40)},
        {kxCore::Plot_As_Pole, PackedOrientation(300, 50)},
        {kxCore::Plot_As_Dip_Direction, PackedOrientation(120, 40)},
    };
    for (const auto& r : rows) {
        kxCore::PlotStorage layer;
        // Two points under different style keys at the same stored orientation must merge into one
        // pole key.
        layer[kxCore::PlotStorageKey(r.stored, kxCore::PlotStyleKey(3))].emplace_back(
            GeoDataId(1, 1), 1.0f);
        layer[kxCore::PlotStorageKey(r.stored, kxCore::PlotStyleKey(4))].emplace_back(
            GeoDataId(1, 2), 1.0f);
        OrientedPlotData planar;
        kxCore::collectPlanarLayer(layer, r.style, planar);
        ASSERT_EQ(planar.size(), 1u) << r.style;
        EXPECT_TRUE(planar.begin()->first == PackedOrientation(300, 50)) << r.style;
        EXPECT_EQ(planar.begin()->second.size(), 2u);
    }
    // Azimuths turned to the upper hemisphere stay turned.
    EXPECT_TRUE(kxCore::poleOfStoredPlane(PackedOrientation(210, 40), kxCore::Plot_As_Plane) ==
                PackedOrientation(120, 50));
}
