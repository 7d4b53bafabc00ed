/*
 * Tests DataManager's bookkeeping of datasets. It covers how ids are handed out and taken back,
 * which dataset is current, and what state deleting, copying and failed creation leave behind. It
 * also covers how file and display names are built, numbered and truncated, and what counts and
 * summaries a dataset reports. Ids come from a pool of 253 served first in, first out, so a freed
 * id is reused only after every id queued before it. TestAccess reads the free-id count and the
 * unnamed-dataset counter directly, so tests can show that a refused call changed neither.
 */
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ornShared/ornFileUtils.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/core/TestAccess.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/SubsetParams.h"

namespace Error_Code = kxCore::Error_Code;

using namespace dataFixtures;
using kxCore::Data;
using kxCore::DataManager;
using kxCore::DatasetId;
using kxCore::TestAccess;

namespace {

// Fixture holding the manager singleton and helpers to make datasets and reach them by id.
class DataManagerTest : public testSupport::CleanCoreTest {
protected:
    DataManager& manager = DataManager::instance();

    // A new dataset's id; fails the test when it cannot be made.
    DatasetId create(const std::string& fileName = "") {
        DatasetId id;
        // An empty fileName gives an unnamed dataset, and false asks for a new dataset rather than
        // a copy, so no source is needed.
        EXPECT_EQ(manager.createDataset(id, fileName, false, DatasetId()), 1);
        return id;
    }

    // Dereferences without a check, so the id must name an existing dataset.
    Data& dataset(DatasetId id) { return *manager.getDatasetFromId(id); }
};

}  // namespace

TEST_F(DataManagerTest, IdsComeFromAQueueAndFreedIdsGoToItsBack) {
    EXPECT_EQ(create(), DatasetId(1));
    EXPECT_EQ(create(), DatasetId(2));
    EXPECT_EQ(create(), DatasetId(3));
    // Deleting 2 puts it at the back of the free queue, behind the unused ids 4 to 253, so the
    // next create still gets 4.
    EXPECT_EQ(manager.deleteDataset(DatasetId(2)), 1);
    EXPECT_EQ(create(), DatasetId(4));
    // ASSERT stops at the first wrong id, so a broken queue does not flood the output with
    // failures.
    for (unsigned int expected = 5; expected <= 253; ++expected) {
        ASSERT_EQ(create(), DatasetId(static_cast<unsigned char>(expected)));
    }
    // 2 comes back only after 253.
    EXPECT_EQ(create(), DatasetId(2));
    // The 252 datasets left from the first run plus the reissued 2 make 253, the whole pool.
    EXPECT_EQ(manager.getDatasetCount(), 253u);
}

TEST_F(DataManagerTest, TheTwoHundredAndFiftyFourthDatasetIsRefusedWithoutAnyChange) {
    for (int n = 0; n < 253; ++n) {
        create();
    }
    // A current dataset other than the newest, so an unchanged current id after the refusal means
    // something.
    manager.setCurrDataset(DatasetId(7));
    const int counter = TestAccess::datasetNameCounter();
    DatasetId id(99);
    // The refused create must leave id at 99 and touch neither the count, the current dataset nor
    // the name counter.
    EXPECT_EQ(manager.createDataset(id, "", false, DatasetId()), Error_Code::Too_Many_Datasets);
    EXPECT_EQ(id, DatasetId(99));
    EXPECT_EQ(manager.getDatasetCount(), 253u);
    EXPECT_EQ(manager.getCurrDatasetId(), DatasetId(7));
    EXPECT_EQ(TestAccess::datasetNameCounter(), counter);
    EXPECT_FALSE(manager.isValidDatasetId(DatasetId(254)));
    // A freed id makes room again.
    EXPECT_EQ(manager.deleteDataset(DatasetId(100)), 1);
    // Id 100 is the only free id, so it is the one handed out.
    EXPECT_EQ(create(), DatasetId(100));
}

TEST_F(DataManagerTest, TheNewDatasetBecomesCurrent) {
    const DatasetId a = create();
    EXPECT_EQ(manager.getCurrDatasetId(), a);
    const DatasetId b = create();
    EXPECT_EQ(manager.getCurrDatasetId(), b);
    manager.setCurrDataset(a);
    EXPECT_EQ(manager.getCurrDatasetId(), a);
    std::vector<kxCore::GeoDataId> ids;
    // Default SubsetParams succeed on the current dataset a; the failure in the next test comes
    // only from having no current dataset.
    EXPECT_TRUE(manager.subsetData(kxCore::SubsetParams(), ids));  // acts on the current dataset
}

TEST_F(DataManagerTest, AnUnknownCurrentIdLeavesNoCurrentDataset) {
    create();
    // An id that no dataset has is not kept: the current id becomes badId, and calls on the
    // current dataset fail.
    manager.setCurrDataset(DatasetId(9));
    EXPECT_EQ(manager.getCurrDatasetId(), DatasetId::badId());
    std::vector<kxCore::GeoDataId> ids;
    EXPECT_FALSE(manager.subsetData(kxCore::SubsetParams(), ids));
}

TEST_F(DataManagerTest, DeletingTheCurrentDatasetLeavesNoneCurrentAndABadId) {
    const DatasetId a = create();
    const DatasetId b = create();
    // A weak pointer lets the test see that the Data object is destroyed once the manager drops
    // it, so no other shared owner outlived the deletion.
    std::weak_ptr<Data> deleted = manager.getDatasetFromId(b);
    EXPECT_EQ(manager.deleteDataset(b), 1);
    EXPECT_TRUE(deleted.expired());
    // The current id is not moved to a, which still exists; it becomes badId, and calls without an
    // id such as enumerateStations fail.
    EXPECT_EQ(manager.getCurrDatasetId(), DatasetId::badId());
    std::vector<std::string> stations;
    EXPECT_EQ(manager.enumerateStations(stations), Error_Code::Invalid_Dataset_Id);
    EXPECT_TRUE(manager.isValidDatasetId(a));
}

TEST_F(DataManagerTest, DeletingAnotherDatasetKeepsTheCurrentOne) {
    const DatasetId a = create();
    const DatasetId b = create();
    manager.setCurrDataset(a);
    EXPECT_EQ(manager.deleteDataset(b), 1);
    EXPECT_EQ(manager.getCurrDatasetId(), a);
    std::vector<std::string> stations;
    EXPECT_EQ(manager.enumerateStations(stations), 1);
}

TEST_F(DataManagerTest, DeletingAnUnknownDatasetChangesNothing) {
    const DatasetId a = create();
    EXPECT_EQ(manager.deleteDataset(DatasetId(5)), Error_Code::Invalid_Dataset_Id);
    EXPECT_EQ(manager.deleteDataset(DatasetId::badId()), Error_Code::Invalid_Dataset_Id);
    EXPECT_EQ(manager.getCurrDatasetId(), a);
    EXPECT_EQ(manager.getDatasetCount(), 1u);
    // 252 free ids is 253 minus the one live dataset, so the failed deletes returned nothing to
    // the queue.
    EXPECT_EQ(TestAccess::freeDatasetIdCount(), 252u);
}

TEST_F(DataManagerTest, InitIdSeedStoresTheIdOnly) {
    const DatasetId a = create();
    // Unlike setCurrDataset, initIDSeed takes 77 without checking that a dataset has it, and it
    // makes or removes no dataset.
    manager.initIDSeed(DatasetId(77));
    EXPECT_EQ(manager.getCurrDatasetId(), DatasetId(77));
    EXPECT_TRUE(manager.isValidDatasetId(a));
    EXPECT_EQ(manager.getDatasetCount(), 1u);
}

TEST_F(DataManagerTest, UnnamedDatasetsAreNumberedByACounterThatNeverGoesBack) {
    const DatasetId a = create();
    const DatasetId b = create();
    // Unnamed datasets get a fixed base name plus the counter's next value; deleting them does not
    // give the numbers back, so the third dataset is numbered 3.
    EXPECT_EQ(manager.getDatasetName(a).getFullName(), "Trevalinor dataset 1");
    EXPECT_EQ(manager.getDatasetDisplayName(b, 0), "Trevalinor dataset 2");
    EXPECT_FALSE(manager.getDatasetName(a).hasPath());
    manager.deleteDataset(a);
    manager.deleteDataset(b);
    EXPECT_EQ(manager.getDatasetName(create()).getFullName(), "Trevalinor dataset 3");
    // Named datasets do not advance it.
    create("survey.kxd");
    // The three unnamed datasets used 1 to 3, so the counter holds 4, the number the next unnamed
    // one would take; the named file left it there.
    EXPECT_EQ(TestAccess::datasetNameCounter(), 4);
}

TEST_F(DataManagerTest, TheSameFileOpenedAgainIsNumberedByHowOftenItIsOpen) {
    const std::string file = "/home/geo/survey.kxd";
    const DatasetId first = create(file);
    const DatasetId second = create(file);
    const DatasetId third = create(file);
    // The display name is the file name, with " (n)" added where n is one more than the number of
    // open datasets already bearing that name: none for the first, (2) for the second, (3) for the
    // third.
    EXPECT_EQ(manager.getDatasetDisplayName(first, 0), file);
    EXPECT_EQ(manager.getDatasetDisplayName(second, 0), file + " (2)");
    EXPECT_EQ(manager.getDatasetDisplayName(third, 0), file + " (3)");
    // The suffix lives only in the display name; the full file name stays the plain path.
    EXPECT_EQ(manager.getDatasetName(third).getFullName(), file);
    // Names are not kept unique: two open copies now share "(3)".
    manager.deleteDataset(second);
    // After second is deleted, two datasets still have the name, so the new one gets (3) again and
    // shares it with third.
    EXPECT_EQ(manager.getDatasetDisplayName(create(file), 0), file + " (3)");
}

TEST_F(DataManagerTest, RenamingADatasetNumbersItsDisplayName) {
    const DatasetId a = create("a.kxd");
    const DatasetId b = create("b.kxd");
    // Renaming with the flag set rebuilds the display name from the new file name, and the new
    // name reports a path even without a directory.
    manager.setDatasetName(b, "c.kxd", true);
    EXPECT_EQ(manager.getDatasetDisplayName(b, 0), "c.kxd");
    EXPECT_EQ(manager.getDatasetName(b).getFullName(), "c.kxd");
    EXPECT_TRUE(manager.getDatasetName(b).hasPath());
    // Onto another dataset's name, and onto its own name (it counts itself).
    manager.setDatasetName(b, "a.kxd", true);
    // a already holds a.kxd, so b gets (2).
    EXPECT_EQ(manager.getDatasetDisplayName(b, 0), "a.kxd (2)");
    manager.setDatasetName(a, "a.kxd", true);
    // a and b both hold a.kxd now and a counts itself, so 1 + 2 gives (3).
    EXPECT_EQ(manager.getDatasetDisplayName(a, 0), "a.kxd (3)");
    // Without the flag only the file name changes.
    manager.setDatasetName(a, "z.kxd", false);
    EXPECT_EQ(manager.getDatasetName(a).getFullName(), "z.kxd");
    // The display name keeps the number from the earlier rename.
    EXPECT_EQ(manager.getDatasetDisplayName(a, 0), "a.kxd (3)");
    // setDatasetDisplayName sets the shown text directly, with no suffix added.
    manager.setDatasetDisplayName(a, "Field notes");
    EXPECT_EQ(manager.getDatasetDisplayName(a, 0), "Field notes");
    // Unknown ids change nothing.
    manager.setDatasetName(DatasetId(9), "x", true);
    manager.setDatasetDisplayName(DatasetId(9), "x");
    // Neither call made a dataset for the unknown id.
    EXPECT_EQ(manager.getDatasetCount(), 2u);
}

TEST_F(DataManagerTest, DisplayNamesAreTruncatedOnRequest) {
    const std::string file = "/home/geologist/projects/2024/fieldwork/survey-north.kxd";
    const DatasetId id = create(file);
    // A width of 0 means no truncation; with 24 the call gives what getTruncatedName gives, which
    // fits the width and differs from the long path.
    EXPECT_EQ(manager.getDatasetDisplayName(id, 0), file);
    const std::string shortName = manager.getDatasetDisplayName(id, 24);
    EXPECT_EQ(shortName, ornShared::ornFileUtils::getTruncatedName(file, 24));
    EXPECT_LE(shortName.size(), 24u);
    EXPECT_NE(shortName, file);
    EXPECT_EQ(manager.getDatasetDisplayName(DatasetId(9), 0), "");
}

TEST_F(DataManagerTest, UnknownIdsGiveEmptyAnswers) {
    EXPECT_FALSE(manager.getDatasetFromId(DatasetId(1)));
    const DataManager& constManager = manager;
    EXPECT_FALSE(constManager.getDatasetFromId(DatasetId(1)));
    // An unknown id yields a name holding an error text rather than an empty name, and that name
    // has no path.
    const ornShared::ComplexFileName name = manager.getDatasetName(DatasetId(1));
    EXPECT_EQ(name.getFullName(), "An internal error occurred.");
    EXPECT_FALSE(name.hasPath());
    // No dataset exists yet, so none are loaded and every count is 0.
    EXPECT_FALSE(manager.datasetsAreLoaded());
    EXPECT_EQ(manager.getNumData(DatasetId(1)), 0u);
    EXPECT_EQ(manager.getNumStations(DatasetId(1)), 0u);
    EXPECT_FALSE(manager.faultsAreLoaded(DatasetId(1)));
    EXPECT_FALSE(manager.stationsAreLoaded(DatasetId(1)));
    EXPECT_FALSE(manager.isValidDatasetId(DatasetId::badId()));
}

TEST_F(DataManagerTest, PositionsFollowAscendingIdsNotCreationOrder) {
    for (int n = 0; n < 253; ++n) {
        create();
    }
    manager.deleteDataset(DatasetId(5));
    // Freed id 5 goes to the back of the queue, but with every other id in use it is the next one
    // handed out.
    EXPECT_EQ(create(), DatasetId(5));  // made last, but fifth in id order
    // Index 4 is the fifth dataset by ascending id, which is id 5, though it was made last; index
    // 252 is id 253.
    EXPECT_EQ(manager.getDatasetIdFromIndex(4), DatasetId(5));
    EXPECT_EQ(manager.getDatasetIdFromIndex(252), DatasetId(253));
    // An index equal to the count lies past the end and gives badId.
    EXPECT_EQ(manager.getDatasetIdFromIndex(manager.getDatasetCount()), DatasetId::badId());
}

TEST_F(DataManagerTest, ListsOfDatasetsAndTheirNames) {
    create("b.kxd");
    create("a.kxd");
    create("c.kxd");
    manager.deleteDataset(DatasetId(1));
    // Deleting id 1 sends it behind the unused ids, so the next dataset gets 4.
    EXPECT_EQ(create("d.kxd"), DatasetId(4));

    // The vector starts with one null entry to show that getAllDatasets appends; the three
    // datasets follow in ascending id order 2, 3, 4.
    std::vector<DataManager::DatasetPtr> all(1);  // appended to, not replaced
    manager.getAllDatasets(all);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_FALSE(all[0]);
    EXPECT_EQ(all[1]->getDatasetId(), DatasetId(2));
    EXPECT_EQ(all[3]->getDatasetId(), DatasetId(4));

    std::list<std::string> names = {"stale"};
    // Unlike getAllDatasets, the name lists are replaced, so the stale entry is gone.
    manager.getDatasetDisplayNames(names, 0);
    EXPECT_EQ(names, (std::list<std::string>{"a.kxd", "c.kxd", "d.kxd"}));
    std::list<std::pair<std::string, DatasetId>> pairs = {{"stale", DatasetId(9)}};
    // The pair form gives each display name with its id.
    manager.getDatasetDisplayNames(pairs, 0);
    EXPECT_EQ(pairs,
              (std::list<std::pair<std::string, DatasetId>>{
                  {"a.kxd", DatasetId(2)}, {"c.kxd", DatasetId(3)}, {"d.kxd", DatasetId(4)}}));
    EXPECT_TRUE(manager.datasetsAreLoaded());
}

TEST_F(DataManagerTest, CreatingACopy) {
    const DatasetId source = create("rocks.kxd");
    Data& rocks = dataset(source);
    rocks.createAttribute("sandstone");
    rocks.addData(plane(10, 20));
    rocks.addData(line(30, 40));

    DatasetId id;
    // Copy mode with a valid source clones its items and attributes into a new dataset, which gets
    // the next id and becomes current.
    ASSERT_EQ(manager.createDataset(id, "copy.kxd", true, source), 1);
    EXPECT_EQ(id, DatasetId(2));
    EXPECT_EQ(manager.getCurrDatasetId(), id);
    EXPECT_EQ(dataset(id).size(), 2u);
    EXPECT_EQ(dataset(id).getAttributeCount(), 1u);
    // Copied items are renumbered into the new dataset, so their ids carry dataset 2, not the
    // source's 1.
    EXPECT_EQ(dataset(id).getDataList()[0]->id().dataset(), 2);

    // Without a good source id the id passed in names the source.
    id = source;
    ASSERT_EQ(manager.createDataset(id, "", true, DatasetId()), 1);
    EXPECT_EQ(id, DatasetId(3));
    EXPECT_EQ(dataset(id).size(), 2u);
    id = source;
    // An invalid source id such as 200 is handled like the default one, so id again names the
    // source.
    ASSERT_EQ(manager.createDataset(id, "", true, DatasetId(200)), 1);
    EXPECT_EQ(dataset(id).size(), 2u);
}

TEST_F(DataManagerTest, ACopyWithoutASourceFailsAndReturnsItsId) {
    create();
    DatasetId id(50);
    // Neither the source 60 nor the passed id 50 names a dataset, so the copy fails with
    // Dataset_Creation and id stays 50.
    EXPECT_EQ(manager.createDataset(id, "", true, DatasetId(60)), Error_Code::Dataset_Creation);
    EXPECT_EQ(id, DatasetId(50));
    // The count, the current dataset and the free-id count are as before, so the id taken for the
    // attempt was given back.
    EXPECT_EQ(manager.getDatasetCount(), 1u);
    EXPECT_EQ(manager.getCurrDatasetId(), DatasetId(1));
    EXPECT_EQ(TestAccess::freeDatasetIdCount(), 252u);
    // The id taken went to the back of the queue.
    EXPECT_EQ(create(), DatasetId(3));
}

TEST_F(DataManagerTest, CountsOfADataset) {
    const DatasetId id = create();
    Data& data = dataset(id);
    data.addData(plane(10, 20));
    data.addData(plane(30, 20));
    data.addData(line(30, 40));
    // This fault has a slip line and also counts as a lineation; the next one, with -1 fields,
    // counts only as a fault.
    data.addData(fault(45, 60, 121, 46, 60, kxCore::GDSlipTypes::GDSlipType_NormalSlip));
    data.addData(fault(45, 60, -1, -1, -1, 0));
    data.addData(special(300, 70));
    // initStationId adds station names without items, and getNumStations counts these names.
    kxCore::DataStruct record;
    data.initStationId("North", record);
    data.initStationId("South", record);

    EXPECT_EQ(manager.getNumData(id), 6u);
    EXPECT_EQ(manager.getNumPlanes(id), 2u);
    EXPECT_EQ(manager.getNumLines(id), 1u);
    EXPECT_EQ(manager.getNumFaults(id), 2u);
    EXPECT_EQ(manager.getNumLineations(id), 1u);
    EXPECT_EQ(manager.getNumSpecial(id), 1u);
    EXPECT_EQ(manager.getNumStations(id), 2u);
    EXPECT_TRUE(manager.faultsAreLoaded(id));
    EXPECT_TRUE(manager.stationsAreLoaded(id));
}

TEST_F(DataManagerTest, InformationTextCountsEveryItemOnce) {
    std::string text;
    // For an unknown id, text holds a warning and the reason, spelled exactly as shown.
    manager.getDatasetInfoAsString(text, DatasetId(3));
    EXPECT_EQ(
        text,
        "Warning : An error oocurred retrieving dataset information.\nInvalid dataset identifier.");

    const DatasetId id = create("/data/site.kxd");
    Data& data = dataset(id);
    data.addData(plane(10, 20));
    data.addData(line(30, 40));
    data.addData(line(50, 40));
    data.addData(fault(45, 60, -1, -1, -1, 0));
    // Two special data added as one list; they are counted as Other.
    data.addData(std::list<kxCore::SpecialData>{*special(1, 2), *special(3, 4)});
    kxCore::DataStruct record;
    data.initStationId("North", record);
    manager.getDatasetInfoAsString(text, id);
    // Six items in total: one plane, two lines, one fault and two special. The fault is counted
    // once, not again as a lineation, and the first line is the full file name.
    EXPECT_EQ(text,
              "/data/site.kxd\nTotal Data : 6\nStations : 1\nLines : 2\nPlanes : 1\nFaults : "
              "1\nOther : 2\n");
}

TEST_F(DataManagerTest, ClipboardFormats) {
    // Defaults: the text format is 1, binary has none yet (-1), and any other enum value gives -1.
    EXPECT_EQ(manager.clipboardId(kxCore::Clipboard_Text), 1);
    EXPECT_EQ(manager.clipboardId(kxCore::Clipboard_Binary), -1);
    EXPECT_EQ(manager.clipboardId(static_cast<kxCore::Clipboard_Format>(2)), -1);
    // Setting a format other than the two known ones is ignored, so it still reads -1.
    manager.clipboardId(kxCore::Clipboard_Binary, 49321);
    manager.clipboardId(kxCore::Clipboard_Text, 13);
    manager.clipboardId(static_cast<kxCore::Clipboard_Format>(2), 5);
    EXPECT_EQ(manager.clipboardId(kxCore::Clipboard_Binary), 49321);
    EXPECT_EQ(manager.clipboardId(kxCore::Clipboard_Text), 13);
    EXPECT_EQ(manager.clipboardId(static_cast<kxCore::Clipboard_Format>(2)), -1);
}
