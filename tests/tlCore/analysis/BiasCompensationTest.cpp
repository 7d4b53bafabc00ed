/*
 * Checks how poles of planes are weighted against sampling bias, covering four things: the
 * Terzaghi weight of a single pole, the axial flip of southern directions, the table that maps
 * each datum to the first bias setting listing it, and the weights OrientedCountedDataBuilder
 * gives under no, uniform and complex bias. Each fixture test first runs the CleanCoreTest setup,
 * then creates one dataset in the DataManager singleton and adds planes, lines or faults to it, so
 * that bias lists can resolve ids. Expected weights come from hand-worked angles: a pole 60
 * degrees from the sampling line weighs 1/cos 60 = 2, and an angle at or past the maximum weighs
 * 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ornShared/Matrix_1.h"
#include "tests/support/core/CoreReset.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/analysis/AxialDirection.h"
#include "tlCore/analysis/BiasCompensationTable.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/plots/OrientedCountedDataBuilder.h"

using kxCore::BiasCompensationTable;
using kxCore::DataManager;
using kxCore::DatasetId;
using kxCore::GDTypeCollector;
using kxCore::GeoDataId;
using kxCore::OrientationBiasList;
using kxCore::OrientationBiasParamsCore;
using kxCore::OrientedCountedDataBuilder;
using kxCore::OrientedCountedDataList;
using kxCore::UniformOrientationBiasParams;
using ornShared::Matrix_1;

namespace {

// Degrees to radians, used to build the expected cosines.
constexpr double Deg = 3.14159265358979323846 / 180.0;

// The pole of a plane, from the right-hand rule by hand: trend strike + 270,
// plunge 90 - dip.
Matrix_1 poleOf(int strike, int dip) {
    // Example: plane (0, 60) gives pole (270, 30), and strike 120 gives (390 % 360, 30) = (30,
    // 30); the modulo keeps every strike from 90 up within 0..359.
    return Matrix_1((strike + 270) % 360, 90 - dip);
}

// Compares all three vector components; the tight default suits directions built the same way, and
// callers pass 1e-9 when the paths differ.
void expectSame(const Matrix_1& a, const Matrix_1& b, double tolerance = 1e-12) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], tolerance) << "component " << i;
}

}  // namespace

// The Terzaghi weight 1/|cos a| of the sampling angle, 1 from the maximum angle on.
TEST(CompensationWeight, UniformDefaultSettingOnPolesOfSeveralPlunges) {
    // Against a vertical line, plunge p lies 90 - p degrees away, so plunge 30 is 60 degrees off
    // and weighs 2.
    const Matrix_1 vertical(0, 90);
    const struct {
        int trend, plunge;
        double weight;
        const char* why;
    } rows[] = {
        {10, 30, 2.0, "angle 60: 1 / cos 60"},
        {10, 4, 1.0, "angle 86 lies beyond 85"},
        {10, 5, 1.0, "angle 85 equals the maximum"},
        {10, 6, 1.0 / std::cos(84 * Deg), "angle 84 lies below it"},
        {0, 90, 1.0, "the sampling line itself"},
    };
    for (const auto& r : rows) {
        // The last argument is the maximum angle in degrees, which the rows show is inclusive: 85
        // itself weighs 1.
        EXPECT_NEAR(kxCore::compensationWeight(vertical, Matrix_1(r.trend, r.plunge), 85), r.weight,
                    1e-9)
            << r.why;
    }
}

// Axes have no sense: a pole 160 degrees from the line lies 20 degrees from it.
TEST(CompensationWeight, AngleIsFoldedBeforeTheWeightIsTaken) {
    const Matrix_1 line(0, 10);
    const double expected = 1.0 / std::cos(20 * Deg);
    // (180, 10) is 160 degrees from (0, 10) as a vector but 20 as an axis, while (0, 30) is 20
    // degrees away directly; both cases must give the same weight.
    EXPECT_NEAR(kxCore::compensationWeight(line, Matrix_1(180, 10), 85), expected, 1e-6);
    EXPECT_NEAR(kxCore::compensationWeight(line, Matrix_1(0, 30), 85), expected, 1e-6);
    // A right angle weighs 1 even when the maximum lies beyond it.
    EXPECT_EQ(kxCore::compensationWeight(Matrix_1(0, 90), Matrix_1(0, 0), 120), 1.0);
}

TEST(AxialDirection, SouthernAzimuthsGiveTheUpwardOpposite) {
    // Trends 91 through 269 are expected to come back negated, the opposite end of the same axis.
    for (int azimuth : {91, 135, 180, 269}) {
        for (int plunge : {0, 30, 89}) {
            const Matrix_1 down(azimuth, plunge);
            expectSame(kxCore::axialDirection(azimuth, plunge), down * -1.0, 1e-9);
        }
    }
    // The boundary trends 90 and 270, and northern trends, must come back unchanged, compared
    // exactly.
    for (int azimuth : {0, 45, 90, 270, 300, 359}) {
        const Matrix_1 direction = kxCore::axialDirection(azimuth, 30);
        EXPECT_EQ(direction, Matrix_1(azimuth, 30)) << azimuth;
    }
}

namespace {

// Data of one dataset in the data manager, so that bias lists resolve.
class BiasCompensationTest : public testSupport::CleanCoreTest {
protected:
    // Binds to the singleton, so each test relies on the base SetUp to start from a reset core.
    DataManager& manager = DataManager::instance();
    DatasetId id;

    void SetUp() override {
        CleanCoreTest::SetUp();
        // The test stops if the dataset can't be created, since every add call puts data into it.
        ASSERT_EQ(manager.createDataset(id, "", false, DatasetId()), 1);
    }

    // Each overload forwards to the dataset's addData and returns the stored datum, whose id the
    // bias lists refer to.
    std::shared_ptr<kxCore::GeoData> add(std::shared_ptr<kxCore::PlaneData> item) {
        return manager.getDatasetFromId(id)->addData(std::move(item));
    }
    std::shared_ptr<kxCore::GeoData> add(std::shared_ptr<kxCore::LineData> item) {
        return manager.getDatasetFromId(id)->addData(std::move(item));
    }
    std::shared_ptr<kxCore::GeoData> add(std::shared_ptr<kxCore::FaultData> item) {
        return manager.getDatasetFromId(id)->addData(std::move(item));
    }

    // Copies the weights in counted order, so a whole list can be compared in one expectation.
    static std::vector<double> weights(const OrientedCountedDataList& counted) {
        std::vector<double> out;
        for (const auto& c : counted) out.push_back(c->weight());
        return out;
    }
};

}  // namespace

// The plane appears in both settings and the line is listed too, but only the two planes get
// entries.
TEST_F(BiasCompensationTest, TableKeepsTheFirstSettingOfADatumAndSkipsLines) {
    const auto plane = add(dataFixtures::plane(0, 60));   // pole (270, 30)
    const auto other = add(dataFixtures::plane(90, 30));  // pole (0, 60)
    const auto line = add(dataFixtures::line(10, 20));
    OrientationBiasList list;
    list.append(UniformOrientationBiasParams(0, 90, 85), {plane->id(), line->id()});
    list.append(UniformOrientationBiasParams(270, 30, 85), {plane->id(), other->id()});

    BiasCompensationTable table;
    ASSERT_TRUE(table.build(list));
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.find(line->id()), nullptr);
    const auto* first = table.find(plane->id());
    ASSERT_NE(first, nullptr);
    // The vertical setting comes first: the pole (270, 30) is 60 degrees from vertical, giving
    // weight 2, whereas the later setting would put it at 0 degrees with weight 1.
    EXPECT_NEAR(first->weight, 2.0, 1e-9);  // 60 degrees from vertical, not 0 from (270, 30)
    EXPECT_EQ(first->azimuth, 270);
    EXPECT_EQ(first->plunge, 30);
    expectSame(first->direction, poleOf(0, 60));
    // Pole (0, 60) against the line (270, 30), 64 degrees apart.
    const double cosine = poleOf(90, 30).dotProduct(Matrix_1(270, 30));
    // The expected weight comes from the exact dot product, not from the rounded 64 degrees.
    EXPECT_NEAR(table.find(other->id())->weight, 1.0 / std::fabs(cosine), 1e-9);

    // Building again from an empty list fails and leaves no old entries behind.
    EXPECT_FALSE(table.build(OrientationBiasList()));
    EXPECT_TRUE(table.empty());
}

// Default bias parameters with only planes selected: the line is dropped, and the two poles keep
// input order with weight 1.
TEST_F(BiasCompensationTest, NoBiasCountsPolesOfTheSelectedKindsWithWeightOne) {
    GDTypeCollector types;
    types.planes(true);
    OrientationBiasParamsCore bias;
    OrientedCountedDataBuilder builder(&types, &bias);
    const std::vector<std::shared_ptr<kxCore::GeoData>> data = {add(dataFixtures::plane(30, 40)),
                                                                add(dataFixtures::line(10, 20)),
                                                                add(dataFixtures::plane(200, 80))};
    OrientedCountedDataList counted;
    ASSERT_TRUE(builder.collectMeanData(data, counted, false));
    ASSERT_EQ(counted.size(), 2u);
    expectSame(counted[0]->direction(), poleOf(30, 40));
    expectSame(counted[1]->direction(), poleOf(200, 80));
    EXPECT_EQ(weights(counted), (std::vector<double>{1.0, 1.0}));
}

// Poles at plunges 90, 30 and 0 give weights 1, 2 and 1, which match a vertical line with a
// maximum below 90: on the line, 60 degrees off, and beyond the maximum.
TEST_F(BiasCompensationTest, UniformBiasWeighsEachPoleByItsAngleToTheLine) {
    GDTypeCollector types;
    types.planes(true);
    OrientationBiasParamsCore bias;
    bias.orientationBiasType(kxCore::Orientation_Bias_Uniform);
    OrientedCountedDataBuilder builder(&types, &bias);
    const std::vector<std::shared_ptr<kxCore::GeoData>> data = {add(dataFixtures::plane(10, 0)),
                                                                add(dataFixtures::plane(10, 60)),
                                                                add(dataFixtures::plane(10, 90))};
    OrientedCountedDataList counted;
    ASSERT_TRUE(builder.collectMeanData(data, counted, false));
    const auto w = weights(counted);
    ASSERT_EQ(w.size(), 3u);
    EXPECT_NEAR(w[0], 1.0, 1e-9);
    EXPECT_NEAR(w[1], 2.0, 1e-9);
    EXPECT_NEAR(w[2], 1.0, 1e-9);
}

// Pole (180, 10) lies 160 degrees from the line (0, 10) as a vector, 20 as an
// axis; taken by its northern end (axial) it points upward, 20 degrees away.
TEST_F(BiasCompensationTest, UniformBiasWeighsBothEndsOfAPoleAlike) {
    GDTypeCollector types;
    types.planes(true);
    OrientationBiasParamsCore bias;
    bias.orientationBiasType(kxCore::Orientation_Bias_Uniform);
    bias.uniformOrientationBiasParams() = UniformOrientationBiasParams(0, 10, 85);
    OrientedCountedDataBuilder builder(&types, &bias);
    // Plane (270, 80) has pole (180, 10), the case worked in the comment above.
    const std::vector<std::shared_ptr<kxCore::GeoData>> data = {add(dataFixtures::plane(270, 80))};
    for (bool axial : {false, true}) {
        OrientedCountedDataList counted;
        ASSERT_TRUE(builder.collectMeanData(data, counted, axial));
        ASSERT_EQ(counted.size(), 1u);
        // Only the axial run may return the pole with positive z, but the weight must be the same
        // either way.
        EXPECT_EQ(counted[0]->direction()[2] > 0.0, axial);
        EXPECT_NEAR(counted[0]->weight(), 1.0 / std::cos(20 * Deg), 1e-6) << axial;
    }
}

// The plane is listed twice and the first setting wins; plain is in no setting, so its weight is
// exactly 1.
TEST_F(BiasCompensationTest, ComplexBiasTakesTheTableWeightOfTheFirstPair) {
    GDTypeCollector types;
    types.planes(true);
    types.lines(true);
    const auto plane = add(dataFixtures::plane(0, 60));
    const auto plain = add(dataFixtures::plane(45, 60));
    const auto line = add(dataFixtures::line(10, 20));
    OrientationBiasList list;
    list.append(UniformOrientationBiasParams(0, 90, 85), {plane->id()});
    list.append(UniformOrientationBiasParams(270, 30, 85), {plane->id()});
    OrientationBiasParamsCore bias;
    bias.orientationBiasType(kxCore::Orientation_Bias_Complex);
    bias.orientationBiasList(list);
    OrientedCountedDataBuilder builder(&types, &bias);
    OrientedCountedDataList counted;
    ASSERT_TRUE(builder.collectMeanData({plane, plain, line}, counted, false));
    // The line first, then the planes in list order.
    ASSERT_EQ(counted.size(), 3u);
    expectSame(counted[0]->direction(), Matrix_1(10, 20));
    EXPECT_NEAR(counted[1]->weight(), 2.0, 1e-9);
    EXPECT_EQ(counted[2]->weight(), 1.0);
    // After a complex-bias run, the builder still holds the table it built.
    ASSERT_NE(builder.compensationTable(), nullptr);
}

// A station's planes are in the table; a mean of its lines leaves them out.
TEST_F(BiasCompensationTest, ComplexBiasCountsOnlyTheSelectedKinds) {
    // Only lines are selected, so the listed plane is not counted, even though it is in the table.
    GDTypeCollector types;
    types.lines(true);
    const auto plane = add(dataFixtures::plane(0, 60));
    const auto line = add(dataFixtures::line(10, 20));
    OrientationBiasList list;
    list.append(UniformOrientationBiasParams(0, 90, 85), {plane->id(), line->id()});
    OrientationBiasParamsCore bias;
    bias.orientationBiasType(kxCore::Orientation_Bias_Complex);
    bias.orientationBiasList(list);
    OrientedCountedDataBuilder builder(&types, &bias);
    OrientedCountedDataList counted;
    ASSERT_TRUE(builder.collectMeanData({plane, line}, counted, false));
    ASSERT_EQ(counted.size(), 1u);
    expectSame(counted[0]->direction(), Matrix_1(10, 20));
}

// Complex bias with no list builds no table, and every weight falls back to 1.
TEST_F(BiasCompensationTest, ComplexBiasWithoutAListCountsPlainly) {
    GDTypeCollector types;
    types.planes(true);
    OrientationBiasParamsCore bias;
    bias.orientationBiasType(kxCore::Orientation_Bias_Complex);
    OrientedCountedDataBuilder builder(&types, &bias);
    OrientedCountedDataList counted;
    ASSERT_TRUE(builder.collectMeanData({add(dataFixtures::plane(0, 60))}, counted, false));
    EXPECT_EQ(weights(counted), (std::vector<double>{1.0}));
    EXPECT_EQ(builder.compensationTable(), nullptr);
}

// A list whose data are all gone leaves no table: the mean cannot be taken.
TEST_F(BiasCompensationTest, ComplexBiasFailsWhenTheTableCannotBeBuilt) {
    GDTypeCollector types;
    types.planes(true);
    OrientationBiasList list;
    // GeoDataId(9, 9) was never added to the dataset, so the setting resolves to nothing.
    list.append(UniformOrientationBiasParams(0, 90, 85), {GeoDataId(9, 9)});
    OrientationBiasParamsCore bias;
    bias.orientationBiasType(kxCore::Orientation_Bias_Complex);
    bias.orientationBiasList(list);
    OrientedCountedDataBuilder builder(&types, &bias);
    OrientedCountedDataList counted;
    // The failure must also leave the output list untouched.
    EXPECT_FALSE(builder.collectMeanData({add(dataFixtures::plane(0, 60))}, counted, false));
    EXPECT_TRUE(counted.empty());
}

// The fault is counted as its slip line (210, 60) first and then its plane's pole, because both
// faults and lineations are selected.
TEST_F(BiasCompensationTest, FaultWithItsSlipLineIsCountedTwice) {
    GDTypeCollector types;
    types.faults(true);
    types.lineations(true);
    OrientationBiasParamsCore bias;
    OrientedCountedDataBuilder builder(&types, &bias);
    const auto fault = add(dataFixtures::fault(120, 60, 210, 60, -1, 2));
    OrientedCountedDataList counted;
    ASSERT_TRUE(builder.collectMeanData({fault}, counted, false));
    ASSERT_EQ(counted.size(), 2u);
    expectSame(counted[0]->direction(), Matrix_1(210, 60));
    expectSame(counted[1]->direction(), poleOf(120, 60));
}
