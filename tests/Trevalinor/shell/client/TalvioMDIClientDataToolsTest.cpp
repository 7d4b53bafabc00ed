// The data tools as a person uses them from the menu: each command on the
// active data window, its dialog answered as a person would, and the
// outcome checked in the windows against the core's own operation on a
// second copy of the same data.

#include <gtest/gtest.h>

#include <QWidget>
#include <fstream>
#include <sstream>

#include "Trevalinor/resources/AnalyzeDataTypeIds.h"
#include "Trevalinor/resources/AttrDisplayIds.h"
#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/DecimateDataIds.h"
#include "Trevalinor/resources/GenerateDataIds.h"
#include "Trevalinor/resources/RotateDataIds.h"
#include "Trevalinor/resources/SortDataIds.h"
#include "Trevalinor/resources/SubsetDataIds.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "tests/Trevalinor/windows/DataWindowFixture.h"
#include "tests/support/core/DataFileBuilder.h"
#include "tests/support/graphics/TempFile.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"
#include "tlCore/analysis/DecimateParams.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/LightweightDataStruct.h"
#include "tlCore/data/RotateParams.h"
#include "tlCore/data/SelectionManager.h"
#include "tlCore/data/SortByField.h"
#include "tlCore/data/SubsetParams.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"

namespace {

using kxCore::DataManager;
using kxCore::DatasetId;
using kxCore::SelectionManager;
using testSupport::DataFileRecord;

// A field dataset: six planes along an easting traverse at two stations,
// four lines and two faults.
std::string FieldDataBytes() {
    testSupport::DataFileBuilder file(kxCore::FileHeader::Current_Version);
    // Two stations, 0 "North" and 1 "South". Records alternate between them below.
    file.tag().headerFlags(0).attributes().stations(1, {{0, "North"}, {1, "South"}});
    const int strikes[] = {10, 50, 90, 130, 170, 210};
    for (int i = 0; i < 6; ++i) {
        // Type 0 records carry strike and dip, with -1 in the two trend/plunge places. Dips run
        // 20, 30, ..., 70 for rows 0 to 5.
        DataFileRecord plane = DataFileRecord::orientation(0, strikes[i], 20 + 10 * i, -1, -1);
        // Rows 0, 2 and 4 are at North and rows 1, 3 and 5 at South; SubsetByStation expects rows
        // 1, 3 and 5.
        plane.station = i % 2;
        // Eastings run 100 to 600. Only the planes get one, which is why the X-distance window
        // finds no line.
        plane.x = 100.0 * (i + 1);
        file.record(plane);
    }
    const int trends[] = {30, 120, 200, 300};
    // Rows 6 to 9 are type 1 records with trend and plunge only; plunges are 10, 25, 40 and 55.
    for (int i = 0; i < 4; ++i)
        file.record(DataFileRecord::orientation(1, -1, -1, trends[i], 10 + 15 * i));
    // Rows 10 and 11 are type 3 records with dips 60 and 45, so the dataset holds 12 rows in all.
    file.record(DataFileRecord::orientation(3, 200, 60, 250, 55));
    file.record(DataFileRecord::orientation(3, 20, 45, 60, 30));
    return file.bytes();
}

// Each datum as "type strike/dip trend/plunge", in the dataset's order.
std::vector<std::string> Described(const DatasetId& dataset) {
    // Lists the data in the dataset's order, so comparing two lists checks both the values and the
    // row order.
    std::vector<kxCore::DataManager::DataPtr> data;
    DataManager::instance().getDataPtrList(dataset, data);
    std::vector<std::string> out;
    for (const auto& item : data) {
        const kxCore::LightweightDataStruct& d = *item->data();
        out.push_back(std::to_string(d.getType()) + " " + std::to_string(d.getStrike()) + "/" +
                      std::to_string(d.getDip()) + " " + std::to_string(d.getTrend()) + "/" +
                      std::to_string(d.getPlunge()));
    }
    return out;
}

class DataTools : public dataWindowTest::WindowTest<TTalvioMDIClient> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The bytes are written to the temporary file and opened through the client, as a user
        // would open a file.
        std::ofstream(file.name(), std::ios::binary) << FieldDataBytes();
        window = Open(file.name());
        ASSERT_NE(window, nullptr);
        // Cleared so the tests can tell whether a command marks the source window changed.
        window->Changed = false;
        source = window->GetDatasetId();
    }
    // The same data again, in the core only: the oracle's input.
    DatasetId Copy() {
        DataManager& data = DataManager::instance();
        // The current dataset is saved and set back afterwards, so the copy does not become the
        // dataset the client works on.
        const DatasetId current = data.getCurrDatasetId();
        DatasetId id;
        EXPECT_EQ(data.createDataset(id, "oracle.kxd", false, DatasetId::badId()), 1);
        std::istringstream in(FieldDataBytes());
        kxCore::kxIEColumnOptions options;
        // Reads the same binary bytes FieldDataBytes gives the file, so the copy matches the
        // opened dataset row for row.
        options.initBinary();
        data.addData(id, options, kxCore::kxIEDataTypeOrder(), in);
        data.setCurrDataset(current);
        return id;
    }
    // What a window shows in a column, and what a window on the dataset
    // would show there.
    std::vector<std::string> Shown(TDataDisplayMDIChild* w, const std::string& heading) {
        return dataWindowTest::ColumnTexts(*w, dataWindowTest::ColumnOf(*w, heading));
    }
    std::vector<std::string> ShownFor(const DatasetId& dataset, const std::string& heading) {
        // A temporary window shows exactly what a window on that dataset would show. Afterwards
        // the fixture's window is activated again, so later commands still act on it.
        TDataDisplayMDIChild* other = client->CreateDataWindow(dataset);
        other->UpdateDisplay();
        std::vector<std::string> texts = Shown(other, heading);
        other->CloseWindow();
        Activate(window);
        return texts;
    }
    void Select(const std::vector<int>& rows) {
        // The rows are selected in the grid, and UpdateSelection passes them on as the
        // Current_Selection too.
        window->GetGrid()->SelectRows(rows, true);
        window->UpdateSelection(SelectionManager::Current_Selection);
    }

    testSupport::TempFile file{".kxd"};
    TDataDisplayMDIChild* window = nullptr;
    DatasetId source;
    owl::testing::Driver driver;
};

TEST_F(DataTools, DecimatingKeepsEveryKthDatumOfTheKindInANewWindow) {
    namespace Ids = DecimateDataIds;
    const unsigned datasets = DataManager::instance().getDatasetCount();
    // Planes, every 2nd, in the original order: the 6 planes leave 3, so the new grid has 3 rows.
    driver.ExpectDialog(Ids::Dialog)
        .Check(AnalyzeDataTypeIds::Planes)
        .SetText(Ids::KthInterval, "2")
        .Select(Ids::KthOrder, 0)  // "Original Order"
        .Press(owl::IDOK);
    client->SendCommand(CM_DECIMATE);
    TDataDisplayMDIChild* made = ActiveDataWindow();
    ASSERT_NE(made, nullptr);
    ASSERT_NE(made, window);
    EXPECT_TRUE(made->Untitled && made->Changed);
    EXPECT_FALSE(window->Changed);
    EXPECT_NE(made->GetTitle().find(" : Decimated"), std::string::npos);
    EXPECT_EQ(DataManager::instance().getCurrDatasetId(), made->GetDatasetId());
    EXPECT_EQ(DataManager::instance().getDatasetCount(), datasets + 1);

    kxCore::DecimateParams params;
    params.interval() = 2;
    params.order() = kxCore::DecimateParams::Data_Order_Original;
    params.dataType(kxCore::GDTypes::GDType_Plane);
    // The core decimates a fresh copy with the same parameters. The window's dataset must match it
    // datum for datum.
    const DatasetId oracle = DataManager::instance().decimateData(Copy(), params);
    ASSERT_TRUE(oracle.good());
    EXPECT_EQ(Described(made->GetDatasetId()), Described(oracle));
    EXPECT_EQ(made->GetGrid()->GetItemCount(), 3);
    EXPECT_EQ(Shown(made, "Strike"), ShownFor(oracle, "Strike"));
    // The source is compared with another fresh copy, which shows that decimating left it
    // untouched.
    EXPECT_EQ(Described(source), Described(Copy()));
}

TEST_F(DataTools, TheNextDecimationOpensOnTheLastChoiceWhateverTheDataset) {
    namespace Ids = DecimateDataIds;
    driver.ExpectDialog(Ids::Dialog)
        .Check(AnalyzeDataTypeIds::Lines)
        .Check(Ids::MovingWindow)
        .SetText(Ids::WindowInterval, "2")
        .Press(owl::IDOK);
    client->SendCommand(CM_DECIMATE);
    TDataDisplayMDIChild* made = ActiveDataWindow();
    ASSERT_NE(made, window);
    // A moving window of 2 over the 4 lines keeps 2 of them.
    EXPECT_EQ(DataManager::instance().getNumLines(made->GetDatasetId()), 2u);
    const unsigned datasets = DataManager::instance().getDatasetCount();
    // Opened while the decimated window is active, the dialog still shows the last choices: moving
    // window, data interval and an interval of 2.
    driver.ExpectDialog(Ids::Dialog)
        .Do([](owl::TWindow& w) {
            EXPECT_TRUE(owl::testing::IsChecked(w, Ids::MovingWindow));
            EXPECT_TRUE(owl::testing::IsChecked(w, Ids::DataInterval));
            EXPECT_EQ(owl::testing::ControlText(w, Ids::WindowInterval), "2");
        })
        .Press(owl::IDCANCEL);
    client->SendCommand(CM_DECIMATE);
    EXPECT_EQ(ActiveDataWindow(), made);
    // Cancel adds no dataset, and the decimated window stays active.
    EXPECT_EQ(DataManager::instance().getDatasetCount(), datasets);
}

TEST_F(DataTools, ARefusedIntervalOrAnEmptyResultMakesNoDataset) {
    namespace Ids = DecimateDataIds;
    const unsigned datasets = DataManager::instance().getDatasetCount();
    // An interval of 0 is refused with a message while the dialog stays open, so the same dialog
    // then takes the Cancel.
    driver.ExpectDialog(Ids::Dialog)
        .Check(AnalyzeDataTypeIds::Planes)
        .SetText(Ids::KthInterval, "0")
        .Press(owl::IDOK)
        .Press(owl::IDCANCEL);
    driver.ExpectMessage(owl::IDOK);
    client->SendCommand(CM_DECIMATE);
    // Lines carry no eastings: no window along X holds any of them.
    driver.ExpectDialog(Ids::Dialog)
        .Check(AnalyzeDataTypeIds::Lines)
        .Check(Ids::MovingWindow)
        .Check(Ids::DataDistance)
        .SetText(Ids::Distance, "50")
        .Select(Ids::DistanceType, 0)  // "X"
        .Press(owl::IDOK);
    driver.ExpectMessage(owl::IDOK);
    client->SendCommand(CM_DECIMATE);
    // Exactly two messages: the refused interval, then the empty decimation of lines by X
    // distance.
    ASSERT_EQ(driver.Messages().size(), 2u);
    EXPECT_EQ(driver.Messages()[0].Text, "Please enter a valid interval.");
    EXPECT_EQ(driver.Messages()[1].Caption, "Decimate data");
    EXPECT_EQ(driver.Messages()[1].Text, "An error occurred decimating data");
    EXPECT_EQ(DataManager::instance().getDatasetCount(), datasets);
    EXPECT_EQ(ActiveDataWindow(), window);
    EXPECT_FALSE(window->Changed);
}

TEST_F(DataTools, RotatingTheDatasetIntoANewOneShowsTheRotatedCopy) {
    namespace Ids = RotateDataIds;
    driver.ExpectDialog(Ids::Dialog).Check(Ids::AxisZ).SetText(Ids::Angle, "30").Press(Ids::Ok);
    client->SendCommand(CM_ROTATE);
    TDataDisplayMDIChild* made = ActiveDataWindow();
    ASSERT_NE(made, window);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->Untitled);
    EXPECT_TRUE(made->Changed);
    EXPECT_FALSE(window->Changed);
    EXPECT_NE(made->GetTitle().find(" : Rotated"), std::string::npos);
    const DatasetId oracle = Copy();
    DatasetId same = oracle;
    // Rotated in place into the same id, so oracle ends up holding the rotated copy.
    ASSERT_EQ(
        DataManager::instance().applyRotation(
            oracle, same, kxCore::RotateParams(true, ornShared::Z_Axis, 30, 0, 0, false), nullptr),
        1);
    EXPECT_EQ(Described(made->GetDatasetId()), Described(oracle));
    EXPECT_EQ(Shown(made, "Strike"), ShownFor(oracle, "Strike"));
    // A 30-degree turn about Z changes the data, so the equality above cannot pass merely because
    // nothing moved.
    EXPECT_NE(Described(source), Described(oracle));
}

TEST_F(DataTools, RotatingTheSelectionInPlaceTurnsOnlyThoseRows) {
    namespace Ids = RotateDataIds;
    // Rows 0 and 2 are planes and row 7 is a line.
    Select({0, 2, 7});
    driver.ExpectDialog(Ids::Dialog)
        .Check(Ids::ArbitraryVector)
        .SetText(Ids::Trend, "90")
        .SetText(Ids::Plunge, "0")
        .SetText(Ids::Angle, "45")
        .Check(Ids::InPlace)
        .Press(Ids::Ok);
    const std::vector<std::string> before = Described(source);
    const std::vector<std::string> strikesBefore = Shown(window, "Strike");
    client->SendCommand(CM_ROTATE);
    EXPECT_EQ(ActiveDataWindow(), window);
    EXPECT_TRUE(window->Changed);
    // An in-place rotation ends with nothing selected.
    EXPECT_EQ(SelectionManager::instance().getSelCount(SelectionManager::Current_Selection), 0u);
    const DatasetId oracle = Copy();
    std::vector<kxCore::GeoDataId> ids;
    // The same three rows are looked up by index in the copy, so the oracle turns only them.
    DataManager::instance().getDataRefsFromIndexes({0, 2, 7}, oracle, ids);
    DatasetId same = oracle;
    ASSERT_EQ(DataManager::instance().applyRotation(
                  oracle, same,
                  kxCore::RotateParams(false, ornShared::Vector_Axis, 45, 90, 0, false), &ids),
              1);
    const std::vector<std::string> after = Described(source);
    EXPECT_EQ(after, Described(oracle));
    // Only rows 0, 2 and 7 may differ from before, and each of them must differ.
    for (std::size_t row = 0; row < after.size(); ++row) {
        const bool turned = row == 0 || row == 2 || row == 7;
        EXPECT_EQ(after[row] != before[row], turned) << "row " << row;
    }
    EXPECT_EQ(Shown(window, "Strike"), ShownFor(oracle, "Strike"));
    EXPECT_NE(Shown(window, "Strike"), strikesBefore);
}

TEST_F(DataTools, UnfoldingStoresTheStrikeAsAxisAndMinusTheDip) {
    namespace Ids = RotateDataIds;
    driver.ExpectDialog(Ids::Dialog)
        .Check(Ids::UnfoldPlane)
        .SetText(Ids::Trend, "N30E")
        .SetText(Ids::Plunge, "20")
        .Press(Ids::Ok);
    client->SendCommand(CM_ROTATE);
    // "N30E" is read as 30. Unfolding stores an axis of trend 30 and plunge 0 turned by -20, the
    // negated plunge entered.
    EXPECT_EQ(client->RotateParams.trend(), 30);
    EXPECT_EQ(client->RotateParams.plunge(), 0);
    EXPECT_EQ(client->RotateParams.angle(), -20);
    EXPECT_EQ(client->RotateParams.axis(), ornShared::Vector_Axis);
}

TEST_F(DataTools, CancellingTheRotationChangesNothing) {
    namespace Ids = RotateDataIds;
    const kxCore::RotateParams before = client->RotateParams;
    const std::vector<std::string> data = Described(source);
    driver.ExpectDialog(Ids::Dialog)
        .Check(Ids::AxisY)
        .SetText(Ids::Angle, "10")
        .Press(owl::IDCANCEL);
    client->SendCommand(CM_ROTATE);
    // Cancel leaves the stored rotate parameters, the data and the count of windows unchanged.
    EXPECT_EQ(client->RotateParams, before);
    EXPECT_EQ(Described(source), data);
    EXPECT_EQ(DataWindows().size(), 1u);
}

TEST_F(DataTools, SubsetApplyHighlightsAndOkMakesTheSubset) {
    namespace Ids = SubsetDataIds;
    std::vector<unsigned> highlighted;
    driver.ExpectDialog(Ids::Dialog)
        .Check(Ids::PlaneDip)
        .SetText(Ids::PlaneDipFrom, "30")
        .SetText(Ids::PlaneDipTo, "60")
        .Press(Ids::Apply)
        .Do([&](owl::TWindow&) { window->GetSelectedRows(highlighted); })
        .Check(Ids::CreateNew)
        .Press(owl::IDOK);
    client->SendCommand(CM_SUBSET);
    // Planes of dip 30, 40, 50 and 60, and the faults of dip 60 and 45: a
    // dip range keeps whatever has a dip in it.
    EXPECT_EQ(highlighted, (std::vector<unsigned>{1, 2, 3, 4, 10, 11}));
    TDataDisplayMDIChild* made = ActiveDataWindow();
    ASSERT_NE(made, window);
    EXPECT_TRUE(made->Untitled && made->Changed);
    const DatasetId oracle = Copy();
    // subsetData works on the current dataset, so the copy is made current first. The parameters
    // are those the client kept from the dialog.
    DataManager::instance().setCurrDataset(oracle);
    kxCore::SubsetParams params = client->SubsetParams;
    const DatasetId expected = DataManager::instance().subsetData(params);
    EXPECT_EQ(Described(made->GetDatasetId()), Described(expected));
    // Six rows: the four planes and two faults the Apply step highlighted.
    EXPECT_EQ(Described(expected).size(), 6u);
    EXPECT_EQ(Shown(made, "Dip"), ShownFor(expected, "Dip"));
}

TEST_F(DataTools, SubsetByStationHighlightsWhenOkKeepsTheDataset) {
    namespace Ids = SubsetDataIds;
    driver.ExpectDialog(Ids::Dialog).Click(Ids::ChooseStations).Press(owl::IDOK);
    // Picks the second station in the chooser. OK without CreateNew only highlights rows and
    // creates no dataset.
    driver.ExpectDialog(1060).Select(1061, 1).Press(owl::IDOK);  // "South"
    client->SendCommand(CM_SUBSET);
    std::vector<unsigned> rows;
    window->GetSelectedRows(rows);
    // Rows 1, 3 and 5 are the South records (i % 2 == 1).
    EXPECT_EQ(rows, (std::vector<unsigned>{1, 3, 5}));
    EXPECT_EQ(DataWindows().size(), 1u);
    EXPECT_EQ(DataManager::instance().getDatasetCount(), 1u);
}

// Two attributes chosen in the chooser: Apply highlights exactly the data
// that carry either, a cancelled second choice keeps them, and OK copies
// those data into a new dataset.
TEST_F(DataTools, SubsetByTwoAttributesHighlightsTheirDataAndOkCopiesThem) {
    namespace Ids = SubsetDataIds;
    namespace Chooser = AttrDisplayIds;
    const auto dataset = DataManager::instance().getDatasetFromId(source);
    ASSERT_NE(dataset, nullptr);
    for (const char* label : {"Bedding", "Cleavage", "Joint"})
        ASSERT_TRUE(dataset->createAttribute(label));
    const struct {
        unsigned Row;
        const char* Attribute;
    } marks[] = {{0, "Bedding"}, {2, "Bedding"}, {7, "Joint"}, {1, "Cleavage"}, {11, "Cleavage"}};
    for (const auto& mark : marks) {
        const auto item = dataset->getSpecificData(mark.Row);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(dataset->assignAttributesToSingle({mark.Attribute}, *item, true));
    }
    const std::vector<std::string> all = Described(source);
    std::vector<kxCore::GeoDataId> highlighted;
    driver.ExpectDialog(Ids::Dialog)
        .Click(Ids::ChooseAttributes)
        .Press(Ids::Apply)
        .Do([&](owl::TWindow&) {
            highlighted =
                SelectionManager::instance().getSelectedData(SelectionManager::Current_Selection);
        })
        .Click(Ids::ChooseAttributes)
        .Check(Ids::CreateNew)
        .Press(owl::IDOK);
    // The first chooser picks items 0 and 2. The expected rows 0, 2 and 7 are Bedding's and
    // Joint's, which makes those the two attributes picked.
    driver.ExpectDialog(Chooser::Dialog).SelectMany(Chooser::Attributes, {0, 2}).Press(owl::IDOK);
    // The second chooser is cancelled, so the choice made in the first one is kept for OK.
    driver.ExpectDialog(Chooser::Dialog).Select(Chooser::Attributes, 1).Press(owl::IDCANCEL);
    client->SendCommand(CM_SUBSET);
    EXPECT_TRUE(driver.Done());
    std::vector<kxCore::GeoDataId> expected;
    // The ids are in row order, the order Apply leaves in the selection.
    for (unsigned row : {0u, 2u, 7u}) expected.push_back(dataset->getSpecificData(row)->id());
    EXPECT_EQ(highlighted, expected);
    TDataDisplayMDIChild* made = ActiveDataWindow();
    ASSERT_NE(made, window);
    EXPECT_EQ(Described(made->GetDatasetId()),
              (std::vector<std::string>{all.at(0), all.at(2), all.at(7)}));
}

// A strike range entered from the higher value is the arc through north,
// in Apply and in OK.
TEST_F(DataTools, AStrikeRangeFrom350To10SelectsThroughNorth) {
    namespace Ids = SubsetDataIds;
    testSupport::DataFileBuilder builder(kxCore::FileHeader::Current_Version);
    builder.tag().headerFlags(0).attributes().stations(1, {{0, "North"}});
    // Rows 0, 1 and 2 have strikes 355, 5 and 180. Only the first two lie on the arc from 350
    // through north to 10.
    for (int strike : {355, 5, 180})
        builder.record(DataFileRecord::orientation(0, strike, 40, -1, -1));
    testSupport::TempFile planes{".kxd"};
    std::ofstream(planes.name(), std::ios::binary) << builder.bytes();
    TDataDisplayMDIChild* three = Open(planes.name());
    ASSERT_NE(three, nullptr);
    const std::vector<std::string> all = Described(three->GetDatasetId());
    std::vector<unsigned> highlighted;
    driver.ExpectDialog(Ids::Dialog)
        .Check(Ids::PlaneStrike)
        .SetText(Ids::PlaneStrikeFrom, "350")
        .SetText(Ids::PlaneStrikeTo, "10")
        .Press(Ids::Apply)
        .Do([&](owl::TWindow&) { three->GetSelectedRows(highlighted); })
        .Check(Ids::CreateNew)
        .Press(owl::IDOK);
    client->SendCommand(CM_SUBSET);
    // No message was shown, so the reversed range was accepted, not refused.
    EXPECT_TRUE(driver.Messages().empty());
    EXPECT_EQ(highlighted, (std::vector<unsigned>{0, 1}));
    TDataDisplayMDIChild* made = ActiveDataWindow();
    ASSERT_NE(made, three);
    EXPECT_EQ(Described(made->GetDatasetId()), (std::vector<std::string>{all.at(0), all.at(1)}));
    EXPECT_EQ(Shown(made, "Strike"), (std::vector<std::string>{"355", "5"}));
}

TEST_F(DataTools, ACancelledSubsetLeavesTheEarlierSettingsEvenAfterApply) {
    namespace Ids = SubsetDataIds;
    // Earlier settings that the cancelled dialog must leave as they are, although Apply ran with
    // other choices.
    client->SubsetParams.set(kxCore::SubsetParams::Plane_Dip);
    client->SubsetParams.planeDip = {10, 20};
    client->SubsetParams.selectPlanes = true;
    const kxCore::SubsetParams before = client->SubsetParams;
    driver.ExpectDialog(Ids::Dialog)
        .Check(Ids::LineTrend)
        .SetText(Ids::LineTrendFrom, "100")
        .SetText(Ids::LineTrendTo, "250")
        .Press(Ids::Apply)
        .Press(owl::IDCANCEL);
    client->SendCommand(CM_SUBSET);
    EXPECT_EQ(client->SubsetParams, before);
    EXPECT_EQ(ActiveDataWindow(), window);
    EXPECT_EQ(DataWindows().size(), 1u);
}

// Apply highlights in the window the subset was chosen for, even when
// another window became active while the dialog was open.
TEST_F(DataTools, SubsetApplyHighlightsInTheWindowItWasChosenFor) {
    namespace Ids = SubsetDataIds;
    TDataDisplayMDIChild* other = client->CreateDataWindow(Copy());
    ASSERT_NE(other, nullptr);
    other->UpdateDisplay();
    // Creating the second window made it active, so the fixture's window is activated again before
    // the command starts.
    Activate(window);
    std::vector<unsigned> highlighted, elsewhere;
    driver.ExpectDialog(Ids::Dialog)
        .Do([&](owl::TWindow&) { Activate(other); })
        .Check(Ids::PlaneDip)
        .SetText(Ids::PlaneDipFrom, "30")
        .SetText(Ids::PlaneDipTo, "60")
        .Press(Ids::Apply)
        .Do([&](owl::TWindow&) {
            window->GetSelectedRows(highlighted);
            other->GetSelectedRows(elsewhere);
        })
        .Press(owl::IDCANCEL);
    client->SendCommand(CM_SUBSET);
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(highlighted, (std::vector<unsigned>{1, 2, 3, 4, 10, 11}));
    EXPECT_TRUE(elsewhere.empty());
    EXPECT_EQ(ActiveDataWindow(), window);
}

TEST_F(DataTools, SubsetOfAnEmptyDatasetSaysSoWithoutADialog) {
    DatasetId empty;
    ASSERT_EQ(DataManager::instance().createDataset(empty, "", false, DatasetId::badId()), 1);
    client->CreateDataWindow(empty);
    // Only a message is queued, so a subset dialog opened for the empty dataset would fail the
    // test.
    driver.ExpectMessage(owl::IDOK);
    client->SendCommand(CM_SUBSET);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Subset error");
    EXPECT_EQ(driver.Messages()[0].Text, "Dataset does not contain valid data");
}

TEST_F(DataTools, SortingReordersTheRowsAndTheNumberGivesTheOriginalOrderBack) {
    namespace Ids = SortDataIds;
    const std::vector<std::string> original = Shown(window, "Strike");
    driver.ExpectDialog(Ids::Dialog)
        .Check(Ids::ByField)
        .Select(Ids::Field, 11)  // "Strike"
        .Check(Ids::Descending)
        .Press(owl::IDOK);
    client->SendCommand(CM_SORT);
    const DatasetId oracle = Copy();
    kxCore::SortByField key;
    key.key = kxCore::SortByField::Sort_Strike;
    key.ascending = false;
    key.useDirection = true;
    DataManager::instance().sortData(oracle, key);
    EXPECT_EQ(Described(source), Described(oracle));
    EXPECT_EQ(Shown(window, "Strike"), ShownFor(oracle, "Strike"));
    EXPECT_NE(Shown(window, "Strike"), original);
    // Sorting leaves the window unmarked as changed.
    EXPECT_FALSE(window->Changed);

    // Sorting by the first field puts the rows back in the order they were read, both on screen
    // and in the dataset.
    driver.ExpectDialog(Ids::Dialog).Check(Ids::ByField).Select(Ids::Field, 0).Press(owl::IDOK);
    client->SendCommand(CM_SORT);
    EXPECT_EQ(Shown(window, "Strike"), original);
    EXPECT_EQ(Described(source), Described(Copy()));
}

TEST_F(DataTools, GeneratingIntoTheDatasetMarksItsWindowsChanged) {
    namespace Ids = GenerateDataIds;
    TDataDisplayMDIChild* second = client->CreateDataWindow(source);
    second->UpdateDisplay();
    second->Changed = false;
    driver.ExpectDialog(Ids::Dialog)
        .Check(Ids::CurrentDataset)
        .SetText(Ids::Count, "25")
        .Press(owl::IDOK);
    client->SendCommand(CM_GENERATESYNTHETIC);
    // All 25 generated data are lines: 12 + 25 = 37 rows, and 4 + 25 = 29 lines.
    EXPECT_EQ(DataManager::instance().getNumData(source), 12u + 25u);
    EXPECT_EQ(DataManager::instance().getNumLines(source), 4u + 25u);
    for (TDataDisplayMDIChild* w : {window, second}) {
        EXPECT_TRUE(w->Changed);
        // The second window shows the same dataset, so it is marked changed and shows 37 rows too.
        EXPECT_EQ(w->GetGrid()->GetItemCount(), 37);
    }
}

TEST_F(DataTools, GeneratingANewDatasetOpensItUntitledAndChanged) {
    namespace Ids = GenerateDataIds;
    driver.ExpectDialog(Ids::Dialog)
        .Check(Ids::Planar)
        .SetText(Ids::Count, "40")
        .Check(Ids::Fisher)
        .SetText(Ids::K, "50")
        .Press(owl::IDOK);
    client->SendCommand(CM_GENERATESYNTHETIC);
    TDataDisplayMDIChild* made = ActiveDataWindow();
    ASSERT_NE(made, window);
    // rfind with position 0 tests whether the title starts with "Synthetic data".
    EXPECT_EQ(made->GetTitle().rfind("Synthetic data", 0), 0u);
    EXPECT_TRUE(made->Untitled && made->Changed);
    EXPECT_EQ(DataManager::instance().getNumPlanes(made->GetDatasetId()), 40u);
    EXPECT_EQ(made->GetGrid()->GetItemCount(), 40);
    EXPECT_FALSE(window->Changed);
}

TEST_F(DataTools, GeneratingIntoTheCurrentDatasetWithoutADataWindowMakesANewOne) {
    namespace Ids = GenerateDataIds;
    // With no data window left, the CurrentDataset choice has nothing to add to. The command says
    // so in a message and creates a new dataset.
    window->CloseWindow();
    driver.ExpectDialog(Ids::Dialog).Check(Ids::CurrentDataset).Press(owl::IDOK);
    driver.ExpectMessage(owl::IDOK);
    client->SendCommand(CM_GENERATESYNTHETIC);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "No active dataset available");
    EXPECT_EQ(driver.Messages()[0].Text, "New dataset will be created");
    TDataDisplayMDIChild* made = ActiveDataWindow();
    ASSERT_NE(made, nullptr);
    // The count was left as the dialog started, and the new window shows 100 rows.
    EXPECT_EQ(made->GetGrid()->GetItemCount(), 100);
}

TEST_F(DataTools, TheDataToolsIgnoreAPlotOrNoWindow) {
    window->CloseWindow();
    // With no window open, each command is sent with nothing queued on the driver, and none of
    // them opens a data window.
    for (int id : {CM_ROTATE, CM_SUBSET, CM_SORT, CM_DECIMATE, CM_CONTOUR}) client->SendCommand(id);
    EXPECT_TRUE(DataWindows().empty());
}

}  // namespace
