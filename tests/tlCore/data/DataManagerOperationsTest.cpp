/*
 * Exercises DataManager operations that change or create whole datasets: adding analysis results
 * and copied items, merging, deleting rows, sorting, subsets, rotation, random generation,
 * attributes set across datasets, and failing imports and exports. Each test builds datasets
 * through the shared singleton, runs a manager call, and checks the resulting items by angles,
 * ids, labels, stations and counts. Most tests also pass ids of missing datasets or items and
 * check the error code or that nothing changed, and several confirm the source datasets are left
 * as they were. The ids expected assume each test starts with no datasets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ornShared/MyMath.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/core/DatasetItems.h"
#include "tests/support/core/MessageScript.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/analysis/DecimateParams.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GenerateDataParams.h"
#include "tlCore/data/InteractiveDataParams.h"
#include "tlCore/data/RotateParams.h"
#include "tlCore/data/SortByField.h"
#include "tlCore/data/SubsetParams.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"

namespace Error_Code = kxCore::Error_Code;

using namespace dataFixtures;
using kxCore::Data;
using kxCore::DataManager;
using kxCore::DatasetId;
using kxCore::GeoData;
using kxCore::GeoDataId;
using testSupport::MessageScript;
using Labels = std::list<std::string>;
using testSupport::addAt;
using testSupport::labelsOf;
using testSupport::stationOf;

namespace {

class DataManagerOperationsTest : public testSupport::CleanCoreTest {
protected:
    // The shared instance every test drives; create() and dataset() act on it.
    DataManager& manager = DataManager::instance();

    // Fills id through createDataset's out-parameter and expects the success value 1; EXPECT_EQ
    // lets the test continue if creation fails.
    DatasetId create(const std::string& fileName = "") {
        DatasetId id;
        EXPECT_EQ(manager.createDataset(id, fileName, false, DatasetId()), 1);
        return id;
    }

    // Unchecked dereference; use only with ids that have a dataset.
    Data& dataset(DatasetId id) { return *manager.getDatasetFromId(id); }

    static std::vector<std::pair<int, int>> lines(const Data& data) {
        std::vector<std::pair<int, int>> out;
        for (const auto& item : data) {
            // Planes have no trend or plunge and show as {-1, -1}, which lets one vector check
            // planes and lines together.
            out.emplace_back(item->data()->getTrend(), item->data()->getPlunge());
        }
        return out;
    }
};

}  // namespace

TEST_F(DataManagerOperationsTest, AnalysisResultsAreAddedWithIds) {
    const std::list<kxCore::SpecialData> results = {*special(10, 20), *special(30, 40)};
    // Dataset 4 does not exist, so nothing is added and Invalid_Dataset_Id comes back.
    EXPECT_EQ(manager.addData(DatasetId(4), results), Error_Code::Invalid_Dataset_Id);
    const DatasetId id = create();
    EXPECT_EQ(manager.addData(id, results), 1);
    ASSERT_EQ(dataset(id).getNumSpecial(), 2u);
    // Item numbers in dataset 1 start at 2 here, and the two results take 2 and 3 in list order.
    EXPECT_EQ(dataset(id).getSpecialDataList()[0]->id(), GeoDataId(1, 2));
    EXPECT_EQ(dataset(id).getSpecialDataList()[1]->id(), GeoDataId(1, 3));
}

TEST_F(DataManagerOperationsTest, CopiedItemsKeepTheirLabelsAndStationNames) {
    const DatasetId a = create("a.kxd");
    Data& source = dataset(a);
    // Creation order sets the masks in the source: sandstone first, shale second.
    source.createAttribute("sandstone");
    source.createAttribute("shale");
    const auto p1 = addAt(source, plane(10, 20), "North", {"sandstone"});
    const auto l1 = addAt(source, line(30, 40), "East", {"shale", "sandstone"});
    const auto p2 = source.addData(plane(50, 60));
    const DatasetId b = create("b.kxd");
    const auto l2 = addAt(dataset(b), line(70, 80), "West");

    const DatasetId t = create("t.kxd");
    Data& target = dataset(t);
    target.createAttribute("shale");  // the mask "sandstone" has in the source
    kxCore::DataStruct record;
    // Registers East in the target before the copy, so it holds station index 0 and the copied
    // East item must map to it by name.
    target.initStationId("East", record);

    // Ids from two datasets are mixed; the copies follow this list's order, not their sources',
    // and take target numbers 2 to 5.
    manager.addData(t, {p1->id(), l1->id(), l2->id(), p2->id()}, true);

    ASSERT_EQ(target.size(), 4u);
    const auto& copies = target.getDataList();
    EXPECT_EQ(ids(target), (std::vector<GeoDataId>{id(3, 2), id(3, 3), id(3, 4), id(3, 5)}));
    EXPECT_EQ(copies[0]->data()->getStrike(), 10);
    EXPECT_EQ(labelsOf(target, *copies[0]), (Labels{"sandstone"}));
    // Labels carry over by name: the copy of l1 gets both names although the masks differ between
    // the two datasets.
    EXPECT_EQ(labelsOf(target, *copies[1]), (Labels{"sandstone", "shale"}));
    EXPECT_TRUE(labelsOf(target, *copies[2]).empty());
    EXPECT_TRUE(labelsOf(target, *copies[3]).empty());
    // Only sandstone is new to the target, so its count goes from 1 to 2.
    EXPECT_EQ(target.getAttributeCount(), 2u);
    // Known names take the target's index; new names are added to the target.
    EXPECT_EQ(stationOf(target, *copies[0]), "North");
    EXPECT_EQ(stationOf(target, *copies[1]), "East");
    EXPECT_EQ(copies[1]->data()->getStation(), 0);
    EXPECT_EQ(stationOf(target, *copies[2]), "West");
    EXPECT_FALSE(copies[3]->data()->hasStation());
    // East is reused while North and West are added, making 3.
    EXPECT_EQ(target.getNumStations(), 3u);
    // The sources are untouched.
    EXPECT_EQ(source.size(), 3u);
    EXPECT_EQ(stationOf(source, *l1), "East");
    // p1 keeps its own id, so copying makes new items instead of moving them.
    EXPECT_EQ(p1->id(), id(1, 2));
}

TEST_F(DataManagerOperationsTest, IdsOfDeletedDatasetsOrItemsArePassedOver) {
    const DatasetId a = create();
    const auto first = dataset(a).addData(plane(10, 20));
    const auto gone = dataset(a).addData(plane(20, 20));
    const auto last = dataset(a).addData(line(30, 40));
    const DatasetId b = create();
    const auto inDeleted = dataset(b).addData(line(1, 2));
    // gone is deleted inside a and dataset b goes as a whole, leaving first and last as the only
    // live ids.
    dataset(a).deleteData(std::vector<GeoDataId>{gone->id()});
    manager.deleteDataset(b);
    const DatasetId t = create();

    // Five ids in, two copies out: the deleted item, the item of the deleted dataset and a default
    // GeoDataId are each skipped without error; the plane shows as {-1, -1}.
    manager.addData(t, {first->id(), inDeleted->id(), gone->id(), GeoDataId(), last->id()}, true);
    EXPECT_EQ(lines(dataset(t)), (std::vector<std::pair<int, int>>{{-1, -1}, {30, 40}}));
    EXPECT_EQ(dataset(t).getNumPlanes(), 1u);

    // Into an unknown dataset nothing happens; within one dataset items are duplicated.
    manager.addData(DatasetId(99), {first->id()}, true);
    manager.addData(a, {first->id()}, true);
    // a held first and last after the deletion; copying first into a itself adds a duplicate, 2 +
    // 1 = 3.
    EXPECT_EQ(dataset(a).size(), 3u);
}

TEST_F(DataManagerOperationsTest, MergingDatasets) {
    const DatasetId a = create();
    const DatasetId b = create();
    dataset(a).addData(plane(1, 2));
    dataset(b).addData(line(3, 4));
    // Either id missing gives Invalid_Dataset_Id; merging a dataset into itself gives
    // Unknown_Internal.
    EXPECT_EQ(manager.mergeDatasets(a, DatasetId(9)), Error_Code::Invalid_Dataset_Id);
    EXPECT_EQ(manager.mergeDatasets(DatasetId(9), b), Error_Code::Invalid_Dataset_Id);
    EXPECT_EQ(manager.mergeDatasets(a, a), Error_Code::Unknown_Internal);
    EXPECT_EQ(manager.mergeDatasets(a, b), 1);
    // a gains b's line and b keeps it, so merging copies rather than moves.
    EXPECT_EQ(dataset(a).size(), 2u);
    EXPECT_EQ(dataset(b).size(), 1u);
}

TEST_F(DataManagerOperationsTest, DeletingRowsSkipsPositionsPastTheEnd) {
    const DatasetId id = create();
    Data& data = dataset(id);
    const auto keep = data.addData(plane(1, 2));
    data.addData(line(3, 4));
    const auto keepToo = data.addData(line(5, 6));
    data.addData(plane(7, 8));
    manager.deleteData(id, {3, 1, 17});
    EXPECT_EQ(ids(data), (std::vector<GeoDataId>{keep->id(), keepToo->id()}));
    // The per-type counts follow the deletions, one plane and one line each.
    EXPECT_EQ(data.getNumPlanes(), 1u);
    EXPECT_EQ(data.getNumLines(), 1u);
    // A missing dataset makes the call a no-op, and the other dataset keeps its two items.
    manager.deleteData(DatasetId(9), {0});
    EXPECT_EQ(data.size(), 2u);
}

TEST_F(DataManagerOperationsTest, SortingThroughTheManager) {
    const DatasetId id = create();
    dataset(id).addData(line(30, 1));
    dataset(id).addData(line(10, 2));
    dataset(id).addData(line(20, 3));
    kxCore::SortByField byTrend;
    byTrend.key = kxCore::SortByField::Sort_Trend;
    byTrend.useDirection = true;
    // ascending is left at its default, and the lines come out by rising trend: 10, 20, 30.
    manager.sortData(id, byTrend);
    EXPECT_EQ(lines(dataset(id)), (std::vector<std::pair<int, int>>{{10, 2}, {20, 3}, {30, 1}}));
    // Sorting a missing dataset only has to return; nothing is checked afterwards.
    manager.sortData(DatasetId(9), byTrend);
}

TEST_F(DataManagerOperationsTest, SubsetIdsOfTheCurrentDataset) {
    kxCore::SubsetParams params;
    params.selectPlanes = true;
    params.set(kxCore::SubsetParams::Plane_Strike);
    params.planeStrike = ornShared::Range<int>(0, 90);
    std::vector<GeoDataId> fitting;
    // With no dataset there is none to search, so subsetData reports false.
    EXPECT_FALSE(manager.subsetData(params, fitting));

    const DatasetId id = create();
    const auto in = dataset(id).addData(plane(45, 10));
    dataset(id).addData(plane(200, 10));
    // The dataset just created is the one searched; only the plane at strike 45 lies within 0 to
    // 90.
    EXPECT_TRUE(manager.subsetData(params, fitting));
    EXPECT_EQ(fitting, (std::vector<GeoDataId>{in->id()}));
    EXPECT_EQ(dataset(id).size(), 2u);
}

TEST_F(DataManagerOperationsTest, ASubsetDatasetIsNamedAfterTheCurrentOneAndNotMadeCurrent) {
    kxCore::SubsetParams params;
    params.selectPlanes = true;
    params.set(kxCore::SubsetParams::Plane_Strike);
    params.planeStrike = ornShared::Range<int>(0, 90);
    // No dataset exists yet, so no subset dataset can be made.
    EXPECT_EQ(manager.subsetData(params), DatasetId::badId());

    const DatasetId id = create("/data/site.kxd");
    dataset(id).createAttribute("bed");
    dataset(id).addData(plane(45, 10));
    dataset(id).addData(plane(200, 10));
    dataset(id).addData(line(200, 10));

    const DatasetId subset = manager.subsetData(params);
    // The subset takes the next id, 2, while the current dataset stays the source.
    ASSERT_EQ(subset, DatasetId(2));
    EXPECT_EQ(manager.getCurrDatasetId(), id);
    EXPECT_EQ(manager.getDatasetDisplayName(subset, 0), "/data/site.kxd (2) : Subset");
    EXPECT_EQ(manager.getDatasetName(subset).getFullName(), "/data/site.kxd");
    EXPECT_EQ(dataset(subset).size(), 1u);  // the plane that fits
    // The source's one attribute is copied although the kept plane carries no label.
    EXPECT_EQ(dataset(subset).getAttributeCount(), 1u);
    EXPECT_EQ(dataset(id).size(), 3u);
}

TEST_F(DataManagerOperationsTest, NoSubsetDatasetWithoutAFreeId) {
    // After 253 datasets the test expects no free id to be left for another.
    for (int n = 0; n < 253; ++n) {
        create();
    }
    kxCore::SubsetParams params;
    // The count staying at 253 shows the failed subset left no partial dataset behind.
    EXPECT_EQ(manager.subsetData(params), DatasetId::badId());
    EXPECT_EQ(manager.getDatasetCount(), 253u);
}

TEST_F(DataManagerOperationsTest, RotatingInPlace) {
    const DatasetId id = create();
    const auto north = dataset(id).addData(line(0, 30));
    const auto east = dataset(id).addData(line(90, 30));
    // The last argument false keeps the result in the source, as result == id below shows; turning
    // by 90 about Z_Axis moves trend 90 to 180.
    const kxCore::RotateParams params(true, ornShared::Z_Axis, 90, 0, 0, false);
    DatasetId result;
    // A missing dataset fails with Invalid_Dataset_Id.
    EXPECT_EQ(manager.applyRotation(DatasetId(9), result, params, nullptr),
              Error_Code::Invalid_Dataset_Id);
    std::vector<GeoDataId> only = {east->id()};
    // Only the listed east line turns, 90 to 180, while north stays at 0.
    EXPECT_EQ(manager.applyRotation(id, result, params, &only), 1);
    EXPECT_EQ(result, id);
    EXPECT_EQ(lines(dataset(id)), (std::vector<std::pair<int, int>>{{0, 30}, {180, 30}}));
    // nullptr turns every item: 0 to 90 and 180 to 270, plunges unchanged.
    EXPECT_EQ(manager.applyRotation(id, result, params, nullptr), 1);
    EXPECT_EQ(lines(dataset(id)), (std::vector<std::pair<int, int>>{{90, 30}, {270, 30}}));
    EXPECT_EQ(manager.getDatasetCount(), 1u);
    // Rotating in place keeps each item's id.
    EXPECT_EQ(north->id(), dataFixtures::id(1, 2));
}

TEST_F(DataManagerOperationsTest, RotatingIntoANewDatasetCopiesTheListedItems) {
    const DatasetId id = create("site.kxd");
    const auto a = dataset(id).addData(line(0, 30));
    dataset(id).addData(line(45, 30));
    const auto c = dataset(id).addData(line(90, 30));
    // With the last argument true the rotated items go to a new dataset.
    const kxCore::RotateParams params(true, ornShared::Z_Axis, 90, 0, 0, true);
    std::vector<GeoDataId> two = {a->id(), c->id()};
    DatasetId result;
    // Only a and c are copied and turned, 0 to 90 and 90 to 180; the 45 line stays out, and the
    // copies are numbered 2 and 3 in dataset 2.
    EXPECT_EQ(manager.applyRotation(id, result, params, &two), 1);
    ASSERT_EQ(result, DatasetId(2));
    EXPECT_EQ(lines(dataset(result)), (std::vector<std::pair<int, int>>{{90, 30}, {180, 30}}));
    EXPECT_EQ(ids(dataset(result)),
              (std::vector<GeoDataId>{dataFixtures::id(2, 2), dataFixtures::id(2, 3)}));
    // Named after the source with a Rotated tag.
    EXPECT_EQ(manager.getDatasetDisplayName(result, 0), "site.kxd (2) : Rotated");
    EXPECT_EQ(lines(dataset(id)), (std::vector<std::pair<int, int>>{{0, 30}, {45, 30}, {90, 30}}));
    // The source keeps its directions and stays the current dataset.
    EXPECT_EQ(manager.getCurrDatasetId(), id);
    // Without a list every item is copied.
    EXPECT_EQ(manager.applyRotation(id, result, params, nullptr), 1);
    // result now names a further new dataset holding all three items.
    EXPECT_EQ(dataset(result).size(), 3u);
}

TEST_F(DataManagerOperationsTest, RotatingIntoANewDatasetNeedsAFreeId) {
    for (int n = 0; n < 253; ++n) {
        create();
    }
    dataset(DatasetId(1)).addData(line(0, 30));
    // Preset to 5 so the test can see the failure overwrite it with badId.
    DatasetId result(5);
    const kxCore::RotateParams params(true, ornShared::Z_Axis, 90, 0, 0, true);
    // With no free id the new dataset cannot be made, and the source line keeps its 0/30
    // direction.
    EXPECT_EQ(manager.applyRotation(DatasetId(1), result, params, nullptr),
              Error_Code::Dataset_Creation);
    EXPECT_EQ(result, DatasetId::badId());
    EXPECT_EQ(lines(dataset(DatasetId(1))), (std::vector<std::pair<int, int>>{{0, 30}}));
}

TEST_F(DataManagerOperationsTest, GeneratingNothingSucceeds) {
    const DatasetId id = create();
    kxCore::GenerateDataParams params;
    // A count of 0 succeeds and adds nothing.
    params.count(0);
    EXPECT_EQ(manager.generateData(id, params), 1);
    EXPECT_EQ(dataset(id).size(), 0u);
    // A missing dataset is rejected even when nothing would be made.
    EXPECT_EQ(manager.generateData(DatasetId(9), params), Error_Code::Invalid_Dataset_Id);
}

TEST_F(DataManagerOperationsTest, UniformLinesCoverTheLowerHemisphere) {
    const DatasetId id = create();
    kxCore::GenerateDataParams params;
    params.planes(false);
    // Lines only, 2000 of them, drawn from the random distribution.
    params.count(2000);
    params.distribution(kxCore::GenerateDataParams::Random_Dist);
    ASSERT_EQ(manager.generateData(id, params), 1);
    const Data& data = dataset(id);
    ASSERT_EQ(data.getNumLines(), 2000u);
    int steep = 0;
    for (const auto& item : data) {
        const int trend = item->data()->getTrend();
        const int plunge = item->data()->getPlunge();
        EXPECT_GE(trend, 0);
        EXPECT_LT(trend, 360);
        EXPECT_GE(plunge, 0);
        EXPECT_LE(plunge, 90);
        EXPECT_EQ(item->data()->getType(), kxCore::GDTypes::GDType_Line);
        // The trend token must match the stored number, so generation fills both.
        EXPECT_STREQ(item->tokens()->getTrend(), std::to_string(trend).c_str());
        if (plunge >= 30) ++steep;
    }
    // Evenly over the hemisphere, half the directions lie within 60 degrees of
    // the vertical (plunge 30 and more).
    EXPECT_NEAR(steep / 2000.0, 0.5, 0.06);
}

TEST_F(DataManagerOperationsTest, FisherPlanesClusterAboutTheSeedPole) {
    const DatasetId id = create();
    // Seed 120/40 with kappa 2000 and 200 planes under the Fisher distribution.
    kxCore::GenerateDataParams params(kxCore::GenerateDistParams(120, 40, 2000.0f), false, true,
                                      200, true, kxCore::GenerateDataParams::Fisher_Dist);
    ASSERT_EQ(manager.generateData(id, params), 1);
    const Data& data = dataset(id);
    ASSERT_EQ(data.getNumPlanes(), 200u);
    // For a Fisher draw the chance of lying more than t from the mean is about exp(-kappa(1 - cos
    // t)); at kappa 2000 and t = 10 degrees that is exp(-30.4), so all 200 planes passing is all
    // but certain.
    for (const auto& item : data) {
        int strike = item->data()->getStrike();
        int dip = item->data()->getDip();
        // The strike token must match the stored number.
        EXPECT_STREQ(item->tokens()->getStrike(), std::to_string(strike).c_str());
        ornShared::MyMath::computePole(strike, dip);
        // Kappa 2000 keeps every pole within 10 degrees of the seed.
        EXPECT_LE(ornShared::MyMath::computeAngleBetweenObjects(strike, dip, 120, 40, false), 10);
    }
}

TEST_F(DataManagerOperationsTest, AnAttributeForAllDatasetsPassesOverThoseThatCannotTakeIt) {
    const DatasetId has = create();
    // has already holds dip, so applying dip again must not add a second one.
    dataset(has).createAttribute("dip");
    const DatasetId lacks = create();
    const DatasetId full = create();
    // Gives full 32 attributes; the test expects it to take no more.
    for (int n = 0; n < 32; ++n) {
        dataset(full).createAttribute("a" + std::to_string(n));
    }
    manager.applyAttrToAllDatasets("dip");
    // An empty name adds nothing anywhere.
    manager.applyAttrToAllDatasets("");
    EXPECT_EQ(dataset(has).getAttributeCount(), 1u);
    EXPECT_EQ(dataset(lacks).getAttributeCount(), 1u);
    EXPECT_NE(dataset(lacks).getAttributeIndexMask("dip"), kxCore::Bad_Attr_Mask);
    // full is passed over silently: its count stays at 32 and no message is shown.
    EXPECT_EQ(dataset(full).getAttributeCount(), 32u);
    EXPECT_TRUE(MessageScript::instance().shown().empty());
}

TEST_F(DataManagerOperationsTest, ImportsAndEntriesNeedTheirDataset) {
    kxCore::kxIEColumnOptions options;
    kxCore::kxIEDataTypeOptions typeOptions;
    kxCore::kxIEDataTypeOrder order(typeOptions, options);
    std::istringstream in("Plane 10 20\n");
    // Importing into a missing dataset reports Data_Insertion, not Invalid_Dataset_Id.
    EXPECT_EQ(manager.addData(DatasetId(3), options, order, in), Error_Code::Data_Insertion);

    create("named.kxd");
    kxCore::InteractiveDataParams params;
    params.setAz(10);
    params.setPl(20);
    // The entry names its dataset by file name; none is called other.kxd, so it fails.
    params.setDataset("other.kxd");
    EXPECT_EQ(manager.addData(params), Error_Code::Invalid_Dataset_Id);
    // Once id 7 is set, the existing named.kxd is not looked up, so the entry still fails.
    params.datasetId(DatasetId(7));
    params.setDataset("named.kxd");
    EXPECT_EQ(manager.addData(params),
              Error_Code::Invalid_Dataset_Id);  // a good id is taken as given
}

TEST_F(DataManagerOperationsTest, WritingAndThinningAnUnknownDatasetFail) {
    kxCore::kxIEColumnOptions options;
    kxCore::kxIEDataTypeOptions typeOptions;
    kxCore::kxIEDataTypeOrder order(typeOptions, options);
    std::ostringstream out;
    EXPECT_EQ(manager.exportDataset(DatasetId(2), options, order, typeOptions, out),
              Error_Code::Invalid_Dataset_Id);
    EXPECT_EQ(manager.exportData(DatasetId(2), {}, options, order, typeOptions, out),
              Error_Code::Invalid_Dataset_Id);
    // Neither failed export wrote anything.
    EXPECT_TRUE(out.str().empty());
    // A default DecimateParams on a missing dataset gives badId.
    EXPECT_EQ(manager.decimateData(DatasetId(2), kxCore::DecimateParams()), DatasetId::badId());
    // No call in this test created a dataset.
    EXPECT_EQ(manager.getDatasetCount(), 0u);
}
