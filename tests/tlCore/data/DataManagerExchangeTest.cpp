/*
 * Exercises the singleton DataManager's three exchange paths: writing a dataset or chosen items to
 * a stream, thinning a dataset into a new one, and copying rows to and pasting them from the
 * clipboard. Each fixture builds small datasets through create() and dataset(), then checks exact
 * output text, read-back item fields, or the ids, names and counts the manager reports. Round
 * trips go back through the manager itself: a binary export or the clipboard's scratch file is
 * read in again with addData under binary column options. The dataset and item numbers the tests
 * expect assume the manager holds no datasets when each test starts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <list>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/core/CoreReset.h"
#include "tests/support/core/DatasetItems.h"
#include "tests/support/core/TestAccess.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/analysis/DecimateParams.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataDisplayParams.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/SortByField.h"
#include "tlCore/files/FileManager.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"

namespace Error_Code = kxCore::Error_Code;

using namespace dataFixtures;
using kxCore::Clipboard_Format;
using kxCore::Data;
using kxCore::DataManager;
using kxCore::DatasetId;
using kxCore::DecimateParams;
using kxCore::GeoData;
using kxCore::kxIEColumnOptions;
using kxCore::kxIEDataTypeOptions;
using kxCore::kxIEDataTypeOrder;
using Labels = std::list<std::string>;
using testSupport::addAt;
using testSupport::labelsOf;
using testSupport::stationOf;

namespace {

class DataManagerExchangeTest : public testSupport::CleanCoreTest {
protected:
    // Every fixture and test drives this one shared instance, so datasets made by a helper are
    // seen by every later call in the same test.
    DataManager& manager = DataManager::instance();

    // Fills id through createDataset's out-parameter and expects the success value 1 used
    // throughout these tests. EXPECT_EQ lets the test go on if creation fails, and later steps
    // then see whatever id holds.
    DatasetId create(const std::string& fileName = "") {
        DatasetId id;
        EXPECT_EQ(manager.createDataset(id, fileName, false, DatasetId()), 1);
        return id;
    }

    // Dereferences the returned pointer unchecked, so call it only with ids known to have a
    // dataset.
    Data& dataset(DatasetId id) { return *manager.getDatasetFromId(id); }

    // (type, first angle pair) of every item in list order.
    static std::vector<std::vector<int>> angles(const Data& data) {
        std::vector<std::vector<int>> out;
        for (const auto& item : data) {
            const auto* r = item->data();
            // Angles an item lacks read as -1, so a line comes out as {1, -1, -1, 200, 10} and a
            // plane as {0, 120, 30, -1, -1}.
            out.push_back(
                {r->getType(), r->getStrike(), r->getDip(), r->getTrend(), r->getPlunge()});
        }
        return out;
    }

    static std::string readFile(const std::string& name) {
        // Binary mode with istreambuf_iterator keeps every byte, zero bytes included, so header
        // checks see the file as written; a file that cannot be opened gives an empty string.
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// ---------------------------------------------------------------------------
// Writing

TEST_F(DataManagerExchangeTest, ExportDatasetWritesEveryItemInTheChosenFormat) {
    // With initStereonet columns each item is written as its two angles on a line after a header
    // line, in the order the items were added.
    const DatasetId id = create("site.kxd");
    dataset(id).addData(plane(120, 30));
    dataset(id).addData(line(200, 10));
    kxIEColumnOptions options;
    options.initStereonet();
    kxIEDataTypeOptions typeOptions;
    kxIEDataTypeOrder order(typeOptions, options);
    std::ostringstream out;
    EXPECT_EQ(manager.exportDataset(id, options, order, typeOptions, out), 1);
    EXPECT_EQ(out.str(), "AD\n 120 30\nTP\n 200 10\n");

    // Once the column options are reset, the same call must report File_Writing.
    options.resetIEOptions();
    std::ostringstream none;
    EXPECT_EQ(manager.exportDataset(id, options, order, typeOptions, none),
              Error_Code::File_Writing);
}

TEST_F(DataManagerExchangeTest, ExportDataWritesOnlyTheGivenItems) {
    const DatasetId id = create("site.kxd");
    dataset(id).addData(plane(120, 30));
    // The handle kept here is the only item passed to exportData below.
    const auto second = dataset(id).addData(plane(10, 80));
    kxIEColumnOptions options;
    options.initStereonet();
    kxIEDataTypeOptions typeOptions;
    kxIEDataTypeOrder order(typeOptions, options);
    std::ostringstream out;
    EXPECT_EQ(manager.exportData(id, {second}, options, order, typeOptions, out), 1);
    // Only the 10/80 plane is written, yet the expected text still ends with the second header
    // line although no item follows it.
    EXPECT_EQ(out.str(), "AD\n 10 80\nTP\n");
}

TEST_F(DataManagerExchangeTest, BinaryExportOfChosenItemsReadsBackWithTheirStationsAndLabels) {
    const DatasetId id = create("site.kxd");
    Data& source = dataset(id);
    addAt(source, plane(120, 30), "North", {"Bedding"});
    // The fault is given its labels as Shear then Bedding, and gets a comment next, so the
    // read-back can check labels, station and comment together.
    const auto chosen = addAt(source, fault(40, 50, 130, 50, -1, 2), "South", {"Shear", "Bedding"});
    chosen->setComment("slickensides");
    addAt(source, line(200, 10));

    kxIEColumnOptions options;
    options.initBinary();
    kxIEDataTypeOptions typeOptions;
    kxIEDataTypeOrder order(typeOptions, options);
    // Opened for both input and output on one buffer, so the bytes exportData writes can be read
    // straight back by addData with no file.
    std::stringstream file(std::ios::in | std::ios::out | std::ios::binary);
    // Only the fault and the third item, the unlabelled line without a station, are exported; the
    // first plane is left out, so two items come back in this order.
    ASSERT_EQ(manager.exportData(id, {chosen, source.getDataList()[2]}, options, order, typeOptions,
                                 file),
              1);

    const DatasetId copy = create("copy.kxd");
    kxIEColumnOptions readOptions;
    readOptions.initBinary();
    // The read side passes a default kxIEDataTypeOrder, unlike the export above.
    ASSERT_EQ(manager.addData(copy, readOptions, kxIEDataTypeOrder(), file), 1);
    const Data& back = dataset(copy);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(angles(back),
              (std::vector<std::vector<int>>{{3, 40, 50, 130, 50}, {1, -1, -1, 200, 10}}));
    EXPECT_EQ(stationOf(back, *back.getDataList()[0]), "South");
    // The labels come back as Bedding then Shear, not in the order they were attached.
    EXPECT_EQ(labelsOf(back, *back.getDataList()[0]), (Labels{"Bedding", "Shear"}));
    // The line had no station in the source and gets none on the way back.
    EXPECT_FALSE(back.getDataList()[1]->data()->hasStation());
    kxCore::TokenStruct tokens;
    back.getDataList()[0]->get(tokens);
    ASSERT_TRUE(tokens.hasComment());
    EXPECT_EQ(*tokens.getComment(), "slickensides");
}

// ---------------------------------------------------------------------------
// Decimation

class DecimateDataTest : public DataManagerExchangeTest {
protected:
    // Lines 10/10 to 40/40 entered in that order, then the data list sorted
    // by trend descending; a plane between them. Labels and stations on the lines.
    DatasetId source() {
        const DatasetId id = create("data.kxd");
        Data& data = dataset(id);
        addAt(data, line(10, 10), "A", {"Early"});
        addAt(data, plane(300, 40));
        addAt(data, line(20, 20), "B");
        addAt(data, line(30, 30), "A", {"Late"});
        addAt(data, line(40, 40));
        kxCore::SortByField byTrend;
        byTrend.key = kxCore::SortByField::Sort_Trend;
        byTrend.useDirection = true;
        byTrend.ascending = false;
        // Sorting changes only the list order; the Original-order test below still thins by entry
        // order afterwards.
        manager.sortData(id, byTrend);
        return id;
    }

    // Builds a Decimate_Kth_Data request with interval 2 for one item type, lines by default;
    // tests change type, interval or method on the returned copy.
    static DecimateParams everySecond(DecimateParams::Decimate_Data_Order order,
                                      kxCore::GDTypes::GDType type = kxCore::GDTypes::GDType_Line) {
        DecimateParams params;
        params.type() = DecimateParams::Decimate_Kth_Data;
        params.interval() = 2;
        params.order() = order;
        params.dataType(type);
        return params;
    }

    static std::vector<int> trends(const Data& data) {
        std::vector<int> out;
        for (const auto& item : data) out.push_back(item->data()->getTrend());
        return out;
    }
};

TEST_F(DecimateDataTest, OriginalOrderThinsTheKindListInEntryOrder) {
    const DatasetId id = source();
    const DatasetId result =
        manager.decimateData(id, everySecond(DecimateParams::Data_Order_Original));
    ASSERT_TRUE(result.good());
    // In entry order the lines are 10, 20, 30, 40; keeping every second from the first takes
    // positions 0 and 2, trends 10 and 30.
    EXPECT_EQ(trends(dataset(result)), (std::vector<int>{10, 30}));
}

TEST_F(DecimateDataTest, CurrentOrderThinsTheItemsOfTheTypeInListOrder) {
    const DatasetId id = source();
    const DatasetId result =
        manager.decimateData(id, everySecond(DecimateParams::Data_Order_Current));
    ASSERT_TRUE(result.good());
    // In list order the lines run 40, 30, 20, 10, so the same rule keeps 40 and 20.
    EXPECT_EQ(trends(dataset(result)), (std::vector<int>{40, 20}));
}

TEST_F(DecimateDataTest, TheNewDatasetIsCurrentNamedAfterTheSourceAndKeepsLabelsAndStations) {
    const DatasetId id = source();
    // Made current first so the test can see decimateData move the current dataset to the result.
    manager.setCurrDataset(id);
    const DatasetId result =
        manager.decimateData(id, everySecond(DecimateParams::Data_Order_Original));
    ASSERT_TRUE(result.good());
    EXPECT_EQ(manager.getCurrDatasetId(), result);
    // The display name carries the source's file name with a Decimated tag, while the stored full
    // name stays that of the source.
    EXPECT_EQ(manager.getDatasetDisplayName(result, 0), "data.kxd (2) : Decimated");
    EXPECT_EQ(manager.getDatasetName(result).getFullName(), "data.kxd");
    const Data& thinned = dataset(result);
    ASSERT_EQ(thinned.size(), 2u);
    EXPECT_EQ(thinned.getNumLines(), 2u);
    EXPECT_EQ(thinned.getNumPlanes(), 0u);
    EXPECT_EQ(stationOf(thinned, *thinned.getDataList()[0]), "A");
    EXPECT_EQ(labelsOf(thinned, *thinned.getDataList()[0]), Labels{"Early"});
    EXPECT_EQ(labelsOf(thinned, *thinned.getDataList()[1]), Labels{"Late"});
    // Both kept lines are at station A, yet the count is 2, so the source's station table comes
    // along whole, B included, as does the attribute table checked next.
    EXPECT_EQ(thinned.getNumStations(), 2u);
    EXPECT_EQ(thinned.getAttributeCount(), dataset(id).getAttributeCount());
    // Each copied item is renumbered into the new dataset instead of keeping the source's dataset
    // value.
    for (const auto& item : thinned) EXPECT_EQ(item->id().dataset(), result.value());
    EXPECT_EQ(dataset(id).size(), 5u);  // the source is untouched
}

TEST_F(DecimateDataTest, RequestsThatThinNothingMakeNoDataset) {
    const DatasetId id = source();
    // Each case names the request it makes; SCOPED_TRACE prints that name with any failure raised
    // inside the loop.
    struct Case {
        const char* what;
        DecimateParams params;
    } cases[] = {
        {"original order of a type without a list",
         everySecond(DecimateParams::Data_Order_Original, kxCore::GDTypes::GDType_NoUsed)},
        {"current order of a type no item has",
         everySecond(DecimateParams::Data_Order_Current, kxCore::GDTypes::GDType_Fault)},
        {"original order of an empty kind list",
         everySecond(DecimateParams::Data_Order_Original, kxCore::GDTypes::GDType_Fault)},
        {"group size 0",
         [] {
             // Kth method with an interval of 0.
             DecimateParams p = everySecond(DecimateParams::Data_Order_Current);
             p.interval() = 0;
             return p;
         }()},
        {"window width 0",
         [] {
             // Same zero interval, but under the Decimate_Distance method.
             DecimateParams p = everySecond(DecimateParams::Data_Order_Current);
             p.type() = DecimateParams::Decimate_Distance;
             p.interval() = 0;
             return p;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A request that would keep nothing returns badId and must leave no trace: still one
        // dataset, and the current one unchanged.
        EXPECT_EQ(manager.decimateData(id, c.params), DatasetId::badId());
        EXPECT_EQ(manager.getDatasetCount(), 1u);
        EXPECT_EQ(manager.getCurrDatasetId(), id);
    }
    // An id with no dataset behind it fails the same way even with a request that works on the
    // source.
    EXPECT_EQ(manager.decimateData(DatasetId(9), everySecond(DecimateParams::Data_Order_Current)),
              DatasetId::badId());
}

// ---------------------------------------------------------------------------
// Clipboard

class ClipboardTest : public DataManagerExchangeTest {
protected:
    // Column order for text copies; dataToClipboard takes it on every call, and every test uses
    // the one set in SetUp.
    kxCore::DataDisplayParams display;

    void SetUp() override {
        // Calls the base SetUp by hand, since an override in gtest replaces it rather than
        // chaining to it.
        DataManagerExchangeTest::SetUp();
        display.setDisplayTokenOrder(
            {"#", "Type", "Strike", "Dip", "Trend", "Plunge", "Station", "Comment"});
    }

    // A plane with a station, a comment and a label, then a line.
    DatasetId source() {
        const DatasetId id = create("site.kxd");
        Data& data = dataset(id);
        // The label is not among the display columns, so only the station and comment show up in
        // text copies.
        const auto first = addAt(data, plane(120, 30), "Ridge", {"Bedding"});
        first->setComment("bed");
        addAt(data, line(200, 10));
        return id;
    }
};

TEST_F(ClipboardTest, TextCopyWritesTheRowsInTheDataWindowsColumns) {
    const DatasetId id = source();
    std::string text = "old";
    // Position 7 finds nothing but keeps its number.
    EXPECT_EQ(manager.dataToClipboard(kxCore::Clipboard_Text, id, text, {1, 7, 0}, display), 1);
    // The # column counts places in the request from 1: for {1, 7, 0} the line is written as 1,
    // position 7 writes nothing but uses up 2, and the plane is written as 3. Cells are
    // tab-separated, rows end in CR LF, missing angles are empty cells, and the line's row stops
    // after its last filled cell; the old text is replaced.
    EXPECT_EQ(text, "1\tLine\t\t\t200\t10\r\n3\tPlane\t120\t30\t\t\tRidge\tbed\r\n");
}

TEST_F(ClipboardTest, TextCopyCarriesNoZeroCharacterAndIsNotCutByAMarkerInAComment) {
    const DatasetId id = source();
    // A run of ~ characters in a comment must come through whole and not end the row.
    dataset(id).getDataList()[0]->setComment("a~~~b");
    std::string text;
    EXPECT_EQ(manager.dataToClipboard(kxCore::Clipboard_Text, id, text, {0, 1}, display), 1);
    EXPECT_EQ(text, "1\tPlane\t120\t30\t\t\tRidge\ta~~~b\r\n2\tLine\t\t\t200\t10\r\n");
    // Searches the whole string for a zero byte, not only its visible text.
    EXPECT_EQ(text.find('\0'), std::string::npos);

    // Both positions lie past the two items, so the earlier text is replaced by an empty string.
    EXPECT_EQ(manager.dataToClipboard(kxCore::Clipboard_Text, id, text, {5, 6}, display), 1);
    EXPECT_EQ(text, "");
}

TEST_F(ClipboardTest, CopyOfAnUnknownDatasetFailsAndAnUnknownFormatWritesNothing) {
    std::string text = "kept";
    // An id with no dataset fails with Invalid_Dataset_Id.
    EXPECT_EQ(manager.dataToClipboard(kxCore::Clipboard_Text, DatasetId(4), text, {0}, display),
              Error_Code::Invalid_Dataset_Id);
    const DatasetId id = source();
    // Format 5 is none of the named formats; the call still returns 1 but empties the text and
    // makes no scratch file.
    EXPECT_EQ(manager.dataToClipboard(static_cast<Clipboard_Format>(5), id, text, {0}, display), 1);
    EXPECT_EQ(text, "");
    EXPECT_FALSE(kxCore::TestAccess::scratchFileMade(kxCore::FileManager::instance()));
}

TEST_F(ClipboardTest, BinaryCopyWritesADataFileOfTheRowsToTheScratchFile) {
    const DatasetId id = source();
    std::string text = "old";
    // Position 9 is past the end, so the copy holds only the line; the text argument is emptied
    // because a binary copy goes to the scratch file.
    EXPECT_EQ(manager.dataToClipboard(kxCore::Clipboard_Binary, id, text, {1, 9}, display), 1);
    EXPECT_EQ(text, "");
    const kxCore::FileManager& files = kxCore::FileManager::instance();
    ASSERT_TRUE(kxCore::TestAccess::scratchFileMade(files));
    const std::string name = kxCore::TestAccess::scratchFileName(files);
    EXPECT_EQ(name.substr(name.size() - 7), ".kxtemp");
    const std::string bytes = readFile(name);
    // The file must begin with this fixed 15-byte header; the explicit length keeps the embedded
    // zero bytes in the expected string.
    EXPECT_EQ(bytes.substr(0, 15), std::string("\x0b\0\0\0Trevlin_1.3", 15));

    // Read back as a data file of its own: the one line.
    const DatasetId check = create("check.kxd");
    std::ifstream in(name, std::ios::binary);
    kxIEColumnOptions options;
    options.initBinary();
    // Read under the same binary options as a binary export, the scratch file yields the copied
    // line.
    ASSERT_EQ(manager.addData(check, options, kxIEDataTypeOrder(), in), 1);
    EXPECT_EQ(angles(dataset(check)), (std::vector<std::vector<int>>{{1, -1, -1, 200, 10}}));
}

TEST_F(ClipboardTest, PasteAddsTheCopiedItemsWithTheirLabelsAndStationsEachTimeWithNewIds) {
    const DatasetId id = source();
    std::string text;
    // After a binary copy text is empty, so the pastes below take their items from the scratch
    // file, not from this string.
    ASSERT_EQ(manager.dataToClipboard(kxCore::Clipboard_Binary, id, text, {0, 1}, display), 1);

    const DatasetId target = create("other.kxd");
    addAt(dataset(target), plane(5, 5), "Valley");
    // Pasting the same copy twice adds both rows each time after the Valley plane: 1 + 2 + 2 = 5
    // items, listed Valley, plane, line, plane, line.
    EXPECT_EQ(manager.dataFromClipboard(kxCore::Clipboard_Binary, target, text), 1);
    EXPECT_EQ(manager.dataFromClipboard(kxCore::Clipboard_Binary, target, text), 1);
    const Data& pasted = dataset(target);
    ASSERT_EQ(pasted.size(), 5u);
    EXPECT_EQ(angles(pasted)[1], (std::vector<int>{0, 120, 30, -1, -1}));
    EXPECT_EQ(angles(pasted)[2], (std::vector<int>{1, -1, -1, 200, 10}));
    EXPECT_EQ(angles(pasted)[3], angles(pasted)[1]);
    EXPECT_EQ(stationOf(pasted, *pasted.getDataList()[1]), "Ridge");
    EXPECT_EQ(stationOf(pasted, *pasted.getDataList()[0]), "Valley");
    EXPECT_EQ(labelsOf(pasted, *pasted.getDataList()[3]), Labels{"Bedding"});
    kxCore::TokenStruct tokens;
    pasted.getDataList()[1]->get(tokens);
    ASSERT_TRUE(tokens.hasComment());
    EXPECT_EQ(*tokens.getComment(), "bed");
    std::vector<unsigned int> indexes;
    for (const auto& item : pasted) {
        EXPECT_EQ(item->id().dataset(), target.value());
        indexes.push_back(item->id().data());
    }
    // Five distinct item numbers show each paste gets fresh ids instead of reusing those of the
    // copied items.
    EXPECT_EQ(std::set<unsigned int>(indexes.begin(), indexes.end()).size(), 5u);
    // Pasting leaves the copied source with its two items.
    EXPECT_EQ(dataset(id).size(), 2u);
}

TEST_F(ClipboardTest, PasteWithoutACopyIntoAGoneDatasetOrOfAnUnknownFormatFails) {
    const DatasetId id = source();
    std::string text;
    // With no earlier copy in this test, the paste fails with Unknown_Internal.
    EXPECT_EQ(manager.dataFromClipboard(kxCore::Clipboard_Binary, id, text),
              Error_Code::Unknown_Internal);

    ASSERT_EQ(manager.dataToClipboard(kxCore::Clipboard_Binary, id, text, {0}, display), 1);
    const DatasetId gone = create("gone.kxd");
    ASSERT_EQ(manager.deleteDataset(gone), 1);
    // A deleted target gives Unknown_Internal, not the Invalid_Dataset_Id the copy path reports.
    EXPECT_EQ(manager.dataFromClipboard(kxCore::Clipboard_Binary, gone, text),
              Error_Code::Unknown_Internal);
    EXPECT_EQ(manager.dataFromClipboard(static_cast<Clipboard_Format>(3), id, text),
              Error_Code::Unknown_Internal);

    // Text is pasted through an import of the window's own; here nothing happens.
    EXPECT_EQ(manager.dataFromClipboard(kxCore::Clipboard_Text, id, text), 1);
    // None of the pastes above changed the two items.
    EXPECT_EQ(dataset(id).size(), 2u);
}

TEST_F(ClipboardTest, ACopyOfNoItemsPastesNothing) {
    const DatasetId id = source();
    std::string text;
    // Position 8 is past both items, so the copy holds no rows; pasting it still succeeds and adds
    // nothing.
    ASSERT_EQ(manager.dataToClipboard(kxCore::Clipboard_Binary, id, text, {8}, display), 1);
    EXPECT_EQ(manager.dataFromClipboard(kxCore::Clipboard_Binary, id, text), 1);
    EXPECT_EQ(dataset(id).size(), 2u);
}

}  // namespace
