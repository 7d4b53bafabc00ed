// The analysis commands from the menu: Analyze, Analyze Faults, Compute Angle,
// Compute Intersection Line, and the plot-window chooser of their dialogs.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QWidget>
#include <cmath>
#include <fstream>
#include <sstream>

#include "Trevalinor/resources/AnalysisResultIds.h"
#include "Trevalinor/resources/AnalysisResultsIds.h"
#include "Trevalinor/resources/AnalyzeDataIds.h"
#include "Trevalinor/resources/AnalyzeDataTypeIds.h"
#include "Trevalinor/resources/AnalyzeFaultsIds.h"
#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/FisherOptIds.h"
#include "Trevalinor/resources/ListPlotWindowsIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "tests/Trevalinor/shell/client/AnalysisCommandFixture.h"
#include "tests/Trevalinor/shell/client/DirectionsCsv.h"
#include "tests/support/core/PlotSnapshot.h"
#include "tests/support/gui/Driver.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/analysis/AnalyzeParams.h"
#include "tlCore/analysis/AnalyzeResults.h"
#include "tlCore/analysis/Analyzer.h"
#include "tlCore/analysis/FisherStatsParams.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/SelectionManager.h"
#include "tlCore/data/SpecialData.h"
#include "tlCore/plots/PlotManager.h"

namespace {

using namespace analysisTest;
namespace Analyze = AnalyzeDataIds;
namespace Kinds = AnalyzeDataTypeIds;
namespace Results = AnalysisResultIds;
using kxCore::DataManager;
using kxCore::GDTypes;
using owl::testing::Driver;

constexpr unsigned char NormalSlip = kxCore::GDSlipTypes::GDSlipType_NormalSlip;

// 20 planes, then 12 lines about 300/40.
Records PlanesAndLines() {
    Records records;
    // Rows 0 to 19 are planes whose two values cycle through 120 to 126 and 50 to 54 by the
    // remainders; for example, i = 9 gives Plane(122, 54). The tests rely on this layout: Rows(20,
    // 12) and before.begin() + 20 pick out exactly the lines, and Rows(0, 3) picks planes only.
    for (int i = 0; i < 20; ++i) records.push_back(Plane(120 + i % 7, 50 + i % 5));
    // Rows 20 to 31 are lines with trend 296 to 304 and plunge 37 to 43. For example, i = 2 gives
    // 296 + 10 % 9 = 297 and 37 + 6 % 7 = 43, so every line sits within a few degrees of 300/40
    // and the Fisher mean is well defined.
    for (int i = 0; i < 12; ++i) records.push_back(Line(296 + (i * 5) % 9, 37 + (i * 3) % 7));
    return records;
}

// Gives the consecutive indices first to first + count - 1, and an empty list when count is 0.
// Rows(20, 12) is 20..31, the twelve lines of PlanesAndLines.
std::vector<int> Rows(int first, int count) {
    std::vector<int> rows;
    for (int i = 0; i < count; ++i) rows.push_back(first + i);
    return rows;
}

// The figure after a label in the report, or NaN.
double Figure(const std::string& report, const std::string& label) {
    const auto at = report.find(label);
    // A missing label gives NaN, so an EXPECT_NEAR against the result fails rather than passing on
    // a default value.
    if (at == std::string::npos) return std::nan("");
    std::istringstream in(report.substr(at + label.size()));
    // The classic locale keeps '.' as the decimal separator, so "2.7" in the report reads as 2.7
    // whatever the process locale is.
    in.imbue(std::locale::classic());
    double value = std::nan("");
    in >> value;
    return value;
}

// A fixture that adds a scripted GUI driver and the last report text to the analysis-command base.
// Each test queues the dialog and message answers on driver, then sends the command.
class AnalysisCommands : public AnalysisCommandTest {
protected:
    // The report of the results dialog, read when it shows.
    std::function<void(owl::TWindow&)> ReadReport() {
        // The lambda captures this and writes into the report member. The driver runs it while the
        // results dialog is up, before that dialog's button is pressed, so report holds the text
        // the user would have seen.
        return [this](owl::TWindow& w) {
            report = w.GetDlgItem(AnalysisResultsIds::Report)
                         ->property("plainText")
                         .toString()
                         .toStdString();
        };
    }
    // The plot-window chooser choosing the rows given (OK), or cancelled.
    void ExpectChooser(const std::vector<int>& rows, bool ok = true) {
        // Only queues the answer. It must be queued before the command that opens the chooser is
        // sent, and in the place where that chooser appears among the other expected dialogs.
        driver.ExpectDialog(ListPlotWindowsIds::Dialog)
            .SelectMany(ListPlotWindowsIds::WindowList, rows)
            .Press(ok ? owl::IDOK : owl::IDCANCEL);
    }
    static testSupport::PlotSnapshot Snapshot(TPlotMDIChild* window) {
        // Takes the plot's state at the moment of the call, so a check after an undo needs a fresh
        // Snapshot rather than an earlier one.
        return testSupport::PlotSnapshot::take(*window->Plot());
    }

    Driver driver;
    // Stays empty unless a ReadReport lambda ran, so the tests that check it also expect the
    // results dialog.
    std::string report;
};

// Fisher statistics of the selected lines: the report, one result row added
// to the dataset and one undoable plot command, the figures those of the
// analysis library on the same data.
TEST_F(AnalysisCommands, FisherMeanOfSelectedLines) {
    TDataDisplayMDIChild* data = OpenData(PlanesAndLines());
    TPlotMDIChild* plot = OpenStereoWindow("Stereo 1");
    // Opening the stereo window made it active. The analysis commands do nothing unless a data
    // window is active (see TheCommandsNeedAnActiveDataWindow), so the data window is brought back
    // first.
    Activate(data);
    // Selects rows 20..31, the twelve lines. With SelectedData and Lines checked, only these are
    // analysed.
    Select(data, Rows(20, 12));
    const kxCore::DatasetId dataset = data->GetDatasetId();
    // Kept both for the size check and as the input of the library run below, so both runs see the
    // same items.
    const auto before = Items(dataset);

    // The two Clicks open nested dialogs while the Analyze dialog stays up: Options opens the
    // FisherOpt dialog and ChoosePlot opens the chooser. This is why their expectations are queued
    // next, in that order, before the results dialog.
    driver.ExpectDialog(Analyze::Dialog)
        .Check(Kinds::SelectedData)
        .Check(Kinds::Lines)
        .Click(Analyze::Options)
        .Check(Results::AddResults)
        .Check(Results::PlotResults)
        .Click(Results::ChoosePlot)
        .Press(owl::IDOK);
    driver.ExpectDialog(FisherOptIds::Dialog).Check(FisherOptIds::Compute95).Press(owl::IDOK);
    // Row 0 is the only plot window, "Stereo 1".
    ExpectChooser({0});
    driver.ExpectDialog(AnalysisResultsIds::Dialog).Do(ReadReport()).Press(owl::IDOK);
    EXPECT_TRUE(Menu(CM_ANALYZE));
    // Done confirms that every queued dialog was shown and answered, so no step of the script was
    // skipped.
    EXPECT_TRUE(driver.Done());

    // The library's run on the same data.
    std::vector<std::shared_ptr<kxCore::GeoData>> lines(before.begin() + 20, before.end());
    kxCore::AnalyzeParams params(lines);
    params.types().lines(true);
    // These parameters mirror the dialog choices: lines only, the Fisher algorithm, and alpha-95
    // on. With anything else the result strings would differ.
    params.initializeAnalyzeAlgoParams(kxCore::Analyze_Fisher);
    dynamic_cast<kxCore::FisherStatsParams*>(params.getAnalyzeAlgoParams())->computeAlpha95(true);
    std::list<kxCore::SpecialData> expectedItems;
    kxCore::AnalyzeResults expected(expectedItems);
    kxCore::Analyzer(params, expected).Analyze();
    ASSERT_FALSE(expected.isError());

    // The report must match the library's result string character for character, not just its
    // figures.
    EXPECT_EQ(report, expected.getResultString());
    const auto after = Items(dataset);
    // Exactly one row is added, of the Fish type, with trend and plunge equal to the library
    // result's x and y.
    ASSERT_EQ(after.size(), before.size() + 1);
    const kxCore::LightweightDataStruct* row = after.back()->data();
    EXPECT_EQ(row->getType(), GDTypes::GDType_Fish);
    EXPECT_EQ(row->getTrend(), expected.getResult().x());
    EXPECT_EQ(row->getPlunge(), expected.getResult().y());
    EXPECT_TRUE(data->Changed);

    // One undoable step on the plot: the mean and its cone.
    tlCommand::CommandManager& commands = tlCommand::CommandManager::instance();
    // The mean and its cone went in as a single command on the plot's document, so one undo must
    // remove both.
    EXPECT_EQ(commands.size(plot->GetDocumentId()), 1u);
    const testSupport::PlotSnapshot plotted = Snapshot(plot);
    EXPECT_EQ(plotted.numData, 1u);
    EXPECT_EQ(plotted.decorations.size(), 1u);
    // Snapshot is called again after the undo because plotted still holds the state from before
    // it.
    ASSERT_TRUE(commands.undoCommand(plot->GetDocumentId()));
    EXPECT_EQ(Snapshot(plot).numData, 0u);
    EXPECT_TRUE(Snapshot(plot).decorations.empty());
}

// Table B2 of Fisher, Lewis and Embleton: 26 directions, read as a person
// types them (whole degrees, halves rounded up), analysed from the menu.
TEST_F(AnalysisCommands, TheFisherLewisEmbletonTableGivesThePublishedFigures) {
    std::vector<std::pair<int, int>> directions;
    ASSERT_TRUE(
        ReadDirectionsCsv(std::string(TREVALINOR_TEST_DATA_DIR) + "/fle-table-b2.csv", directions));
    Records records;
    for (const auto& [trend, plunge] : directions) records.push_back(Line(trend, plunge));
    // Guards the data file: the published figures below hold only for all 26 directions.
    ASSERT_EQ(records.size(), 26u);
    TDataDisplayMDIChild* data = OpenData(records);
    Activate(data);

    // SelectedData is not checked, so all 26 rows are analysed, as the "Number of analyzed data:
    // 26" check requires.
    driver.ExpectDialog(Analyze::Dialog)
        .Click(Analyze::Options)
        .Press(owl::IDOK);  // one kind only: lines are checked
    driver.ExpectDialog(FisherOptIds::Dialog).Check(FisherOptIds::Compute95).Press(owl::IDOK);
    driver.ExpectDialog(AnalysisResultsIds::Dialog).Do(ReadReport()).Press(owl::IDOK);
    EXPECT_TRUE(Menu(CM_ANALYZE));

    // Published: mean 144.2 / 57.2, k 109, alpha-95 2.7 degrees.
    EXPECT_NE(report.find("Number of analyzed data: 26"), std::string::npos) << report;
    // The mean is shown in whole degrees, so the published 144.2 / 57.2 appear as (144, 57).
    EXPECT_NE(report.find("(azimuth, plunge): (144, 57)"), std::string::npos) << report;
    // The tolerances allow for the whole-degree input: K may be within 1 of 109, and alpha-95
    // within 0.05 of 2.7.
    EXPECT_NEAR(Figure(report, "Fisher K Value: "), 109.0, 1.0) << report;
    EXPECT_NEAR(Figure(report, "Alpha-95 cone size (degrees): "), 2.7, 0.05) << report;
}

// Three stereo windows are offered and rows 0 and 2 are chosen. The first and third windows each
// get one command and one datum, while the second gets none.
TEST_F(AnalysisCommands, ResultsGoToExactlyTheChosenWindowsEachAsOneStep) {
    TDataDisplayMDIChild* data = OpenData(PlanesAndLines());
    TPlotMDIChild* first = OpenStereoWindow("Stereo 1");
    TPlotMDIChild* second = OpenStereoWindow("Stereo 2");
    TPlotMDIChild* third = OpenStereoWindow("Stereo 3");
    Activate(data);
    std::vector<std::string> offered;
    driver.ExpectDialog(Analyze::Dialog)
        .Check(Kinds::Lines)
        .Check(Results::PlotResults)
        .Click(Results::ChoosePlot)
        .Press(owl::IDOK);
    // The Do lambda reads every title in the list before choosing. Rows 0 and 2 map to Stereo 1
    // and Stereo 3 in the checks below, so the list is expected in the order the windows were
    // opened.
    driver.ExpectDialog(ListPlotWindowsIds::Dialog)
        .Do([&](owl::TWindow& w) {
            auto* list = qobject_cast<QListWidget*>(w.GetDlgItem(ListPlotWindowsIds::WindowList));
            for (int i = 0; i < list->count(); ++i)
                offered.push_back(list->item(i)->text().toStdString());
        })
        .SelectMany(ListPlotWindowsIds::WindowList, {0, 2})
        .Press(owl::IDOK);
    driver.ExpectDialog(AnalysisResultsIds::Dialog).Press(owl::IDOK);
    EXPECT_TRUE(Menu(CM_ANALYZE));
    EXPECT_EQ(offered.size(), 3u);
    tlCommand::CommandManager& commands = tlCommand::CommandManager::instance();
    EXPECT_EQ(commands.size(first->GetDocumentId()), 1u);
    EXPECT_EQ(commands.size(second->GetDocumentId()), 0u);
    EXPECT_EQ(commands.size(third->GetDocumentId()), 1u);
    EXPECT_EQ(Snapshot(first).numData, 1u);
    EXPECT_EQ(Snapshot(second).numData, 0u);
    // Nothing is left chosen for the next command.
    EXPECT_TRUE(client->ChosenWindows.empty());
    EXPECT_TRUE(client->WindowList.Windows.empty());
}

// A cancelled chooser keeps the choice made before it.
TEST_F(AnalysisCommands, CancelInTheChooserKeepsTheEarlierChoice) {
    TDataDisplayMDIChild* data = OpenData(PlanesAndLines());
    TPlotMDIChild* first = OpenStereoWindow("Stereo 1");
    TPlotMDIChild* second = OpenStereoWindow("Stereo 2");
    Activate(data);
    // ChoosePlot is clicked twice. The first chooser picks row 0 with OK, and the second picks row
    // 1 but is cancelled, so only Stereo 1 receives the results.
    driver.ExpectDialog(Analyze::Dialog)
        .Check(Kinds::Lines)
        .Check(Results::PlotResults)
        .Click(Results::ChoosePlot)
        .Click(Results::ChoosePlot)
        .Press(owl::IDOK);
    ExpectChooser({0});
    ExpectChooser({1}, false);
    driver.ExpectDialog(AnalysisResultsIds::Dialog).Press(owl::IDOK);
    EXPECT_TRUE(Menu(CM_ANALYZE));
    EXPECT_EQ(Snapshot(first).numData, 1u);
    EXPECT_EQ(Snapshot(second).numData, 0u);
}

// PlotResults is checked without choosing a window, so the command asks whether to create one.
// After No, it still shows the report and still adds the result row because AddResults is checked.
TEST_F(AnalysisCommands, NoWindowChosenAndNoNewOneStillShowsTheTextAndKeepsTheRow) {
    TDataDisplayMDIChild* data = OpenData(PlanesAndLines());
    TPlotMDIChild* plot = OpenStereoWindow("Stereo 1");
    Activate(data);
    const std::size_t before = Items(data->GetDatasetId()).size();
    driver.ExpectDialog(Analyze::Dialog)
        .Check(Kinds::Lines)
        .Check(Results::AddResults)
        .Check(Results::PlotResults)
        .Press(owl::IDOK);
    // Answers the "No selected plot windows" question, whose caption and text are checked below.
    driver.ExpectMessage(owl::IDNO);
    driver.ExpectDialog(AnalysisResultsIds::Dialog).Do(ReadReport()).Press(owl::IDOK);
    EXPECT_TRUE(Menu(CM_ANALYZE));
    ASSERT_FALSE(driver.Messages().empty());
    EXPECT_EQ(driver.Messages().back().Caption, "Analyze data");
    EXPECT_EQ(driver.Messages().back().Text, "No selected plot windows\nCreate a new plot window?");
    EXPECT_FALSE(report.empty());
    EXPECT_EQ(Items(data->GetDatasetId()).size(), before + 1);
    // The existing stereo window was never chosen, so nothing is plotted into it.
    EXPECT_EQ(Snapshot(plot).numData, 0u);
}

// The client's plot window of that title, or null.
TPlotMDIChild* PlotWindowTitled(TTalvioMDIClient& client, const std::string& title) {
    // Walks the client's child windows, keeps only plot windows through dynamic_cast, and returns
    // the first whose title matches exactly. It returns nullptr when none matches.
    for (owl::TWindow* child : client.GetChildren())
        if (auto* plot = dynamic_cast<TPlotMDIChild*>(child); plot && plot->GetTitle() == title)
            return plot;
    return nullptr;
}

// No window chosen and Yes to a new one: a new stereo window takes the
// results, as one undoable step.
TEST_F(AnalysisCommands, NoWindowChosenAndANewOneTakesTheResults) {
    TDataDisplayMDIChild* data = OpenData(PlanesAndLines());
    Activate(data);
    driver.ExpectDialog(Analyze::Dialog)
        .Check(Kinds::Lines)
        .Check(Results::PlotResults)
        .Press(owl::IDOK);
    // Yes makes the command create the window "Results of Data Analysis" itself. The checks below
    // find it by that title and expect a stereo window that is not suspended and holds one
    // undoable step.
    driver.ExpectMessage(owl::IDYES);
    driver.ExpectDialog(AnalysisResultsIds::Dialog).Press(owl::IDOK);
    EXPECT_TRUE(Menu(CM_ANALYZE));
    EXPECT_TRUE(driver.Done());
    TPlotMDIChild* plot = PlotWindowTitled(*client, "Results of Data Analysis");
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->GetWindowKind(), TWindowKind::Stereo);
    EXPECT_FALSE(plot->Suspended);
    EXPECT_EQ(tlCommand::CommandManager::instance().size(plot->GetDocumentId()), 1u);
    EXPECT_EQ(Snapshot(plot).numData, 1u);
}

// The plot behind a window is gone: the command fails and says so.
TEST_F(AnalysisCommands, AFailedPlotOfTheResultsIsReported) {
    // The window is chosen while its plot exists. The plot is then destroyed in the PlotManager
    // before OK, so plotting fails with an error message that is answered with OK. The results
    // dialog still follows, and no command is recorded.
    TDataDisplayMDIChild* data = OpenData(PlanesAndLines());
    TPlotMDIChild* plot = OpenStereoWindow("Stereo 1");
    Activate(data);
    driver.ExpectDialog(Analyze::Dialog)
        .Check(Kinds::Lines)
        .Check(Results::PlotResults)
        .Click(Results::ChoosePlot)
        .Do([&](owl::TWindow&) { kxCore::PlotManager::instance().destroy(plot->GetDocumentId()); })
        .Press(owl::IDOK);
    ExpectChooser({0});
    driver.ExpectMessage(owl::IDOK);
    driver.ExpectDialog(AnalysisResultsIds::Dialog).Press(owl::IDOK);
    EXPECT_TRUE(Menu(CM_ANALYZE));
    ASSERT_FALSE(driver.Messages().empty());
    EXPECT_EQ(driver.Messages().back().Text, "An error occurred executing command");
    EXPECT_EQ(tlCommand::CommandManager::instance().size(plot->GetDocumentId()), 0u);
}

// Whatever became current while the dialog ran, the results go to the
// dataset the command started on.
TEST_F(AnalysisCommands, ResultRowsGoToTheDatasetTheCommandStartedOn) {
    // Opened first so that a second dataset exists to switch to. Its two rows must stay two.
    TDataDisplayMDIChild* other = OpenData({Line(10, 10), Line(12, 12)});
    TDataDisplayMDIChild* data = OpenData(PlanesAndLines());
    Activate(data);
    const std::size_t before = Items(data->GetDatasetId()).size();
    // The Do switches the current dataset to the other one while the dialog is open. The result
    // row must still land in the dataset of the window the command started from.
    driver.ExpectDialog(Analyze::Dialog)
        .Check(Kinds::Lines)
        .Check(Results::AddResults)
        .Do([&](owl::TWindow&) { DataManager::instance().setCurrDataset(other->GetDatasetId()); })
        .Press(owl::IDOK);
    driver.ExpectDialog(AnalysisResultsIds::Dialog).Press(owl::IDOK);
    EXPECT_TRUE(Menu(CM_ANALYZE));
    EXPECT_EQ(Items(data->GetDatasetId()).size(), before + 1);
    EXPECT_EQ(Items(other->GetDatasetId()).size(), 2u);
}

TEST_F(AnalysisCommands, NothingFitsTheChoiceOfData) {
    TDataDisplayMDIChild* data = OpenData(PlanesAndLines());
    Activate(data);
    // The chosen rows are all planes, but only lines are asked for, so no datum qualifies.
    Select(data, Rows(0, 3));  // planes only
    driver.ExpectDialog(Analyze::Dialog)
        .Check(Kinds::SelectedData)
        .Check(Kinds::Lines)
        .Press(owl::IDOK);
    // Only an error message is queued and no results dialog, so the command must stop after the
    // message.
    driver.ExpectMessage(owl::IDOK);
    EXPECT_TRUE(Menu(CM_ANALYZE));
    EXPECT_EQ(driver.Messages().back().Caption, "Analyze error");
    EXPECT_NE(driver.Messages().back().Text.find("No data fit selection criteria"),
              std::string::npos)
        << driver.Messages().back().Text;
}

TEST_F(AnalysisCommands, TheCommandsNeedAnActiveDataWindow) {
    OpenData(PlanesAndLines());
    OpenStereoWindow("Stereo 1");  // now active
    // With the stereo window active, each of these four commands is sent with nothing queued on
    // the driver.
    for (int id : {CM_ANALYZE, CM_ANALYZEFAULTS, CM_COMPUTEANGLE, CM_INTERSECTIONLINE}) {
        SCOPED_TRACE(id);
        client->SendCommand(id);  // no dialog, no message: the strict driver would fail
    }
}

// --- Faults ---

Records FiveFaultsAndAPlane() {
    // Rows 0 to 4 are faults and row 5 is a plane. The fault analysis gives one P axis and one T
    // axis per fault: three selected faults add three of each, and all five plot 5 × 2 = 10 data.
    return {Fault(0, 60, 90, 60, NormalSlip),   Fault(10, 50, 100, 50, NormalSlip),
            Fault(20, 70, 110, 70, NormalSlip), Fault(30, 40, 120, 40, NormalSlip),
            Fault(40, 60, 130, 60, NormalSlip), Plane(200, 30)};
}

// Counts the items of the given type. Items with no data are skipped rather than dereferenced.
int CountOfType(const std::vector<std::shared_ptr<kxCore::GeoData>>& items, GDTypes::GDType type) {
    int n = 0;
    for (const auto& item : items)
        if (item->data() && item->data()->getType() == type) ++n;
    return n;
}

TEST_F(AnalysisCommands, FaultAnalysisOfThreeSelectedFaultsAndACancelledChooser) {
    TDataDisplayMDIChild* data = OpenData(FiveFaultsAndAPlane());
    TPlotMDIChild* plot = OpenStereoWindow("Stereo 1");
    Activate(data);
    // Rows 0, 2 and 4 are three of the five faults.
    Select(data, {0, 2, 4});
    driver.ExpectDialog(AnalyzeFaultsIds::Dialog)
        .Check(AnalyzeFaultsIds::SelectedData)
        .Check(Results::AddResults)
        .Check(Results::PlotResults)
        .Click(Results::ChoosePlot)
        .Press(owl::IDOK);
    // The chooser is cancelled, so no window is chosen and the command asks about a new window,
    // which is answered with No. Fault analysis shows no results dialog, so none is queued.
    ExpectChooser({0}, false);
    driver.ExpectMessage(owl::IDNO);
    EXPECT_TRUE(Menu(CM_ANALYZEFAULTS));
    ASSERT_FALSE(driver.Messages().empty());
    EXPECT_EQ(driver.Messages().back().Caption, "Analyze Faults");
    const auto items = Items(data->GetDatasetId());
    // Three faults give three P axes and three T axes, added because AddResults is checked.
    EXPECT_EQ(CountOfType(items, GDTypes::GDType_PAxis), 3);
    EXPECT_EQ(CountOfType(items, GDTypes::GDType_TAxis), 3);
    EXPECT_EQ(Snapshot(plot).numData, 0u);
}

TEST_F(AnalysisCommands, FaultAxesArePlottedIntoTheChosenWindow) {
    TDataDisplayMDIChild* data = OpenData(FiveFaultsAndAPlane());
    TPlotMDIChild* plot = OpenStereoWindow("Stereo 1");
    Activate(data);
    driver.ExpectDialog(AnalyzeFaultsIds::Dialog)
        .Check(Results::PlotResults)
        .Click(Results::ChoosePlot)
        .Press(owl::IDOK);
    ExpectChooser({0});
    EXPECT_TRUE(Menu(CM_ANALYZEFAULTS));
    // All five faults are analysed: 5 P axes + 5 T axes = 10 plotted data.
    EXPECT_EQ(Snapshot(plot).numData, 10u);
    EXPECT_TRUE(plot->Changed);
    // AddResults is left unchecked, so the dataset keeps its 6 rows.
    EXPECT_EQ(Items(data->GetDatasetId()).size(), 6u);
}

TEST_F(AnalysisCommands, FaultAxesWithoutAChosenWindowGoToANewOne) {
    TDataDisplayMDIChild* data = OpenData(FiveFaultsAndAPlane());
    Activate(data);
    driver.ExpectDialog(AnalyzeFaultsIds::Dialog).Check(Results::PlotResults).Press(owl::IDOK);
    driver.ExpectMessage(owl::IDYES);
    EXPECT_TRUE(Menu(CM_ANALYZEFAULTS));
    EXPECT_TRUE(driver.Done());
    EXPECT_EQ(driver.Messages().back().Caption, "Analyze Faults");
    TPlotMDIChild* plot = PlotWindowTitled(*client, "Results of Fault Analysis");
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->GetWindowKind(), TWindowKind::Stereo);
    // As in the chosen-window case, the five faults plot 10 axes into the new window.
    EXPECT_EQ(Snapshot(plot).numData, 10u);
}

// The selection cannot be had (its data went): the error is shown and
// nothing is analysed, rather than the whole dataset.
TEST_F(AnalysisCommands, FaultAnalysisOfASelectionThatCannotBeHadRunsNothing) {
    TDataDisplayMDIChild* data = OpenData(FiveFaultsAndAPlane());
    Activate(data);
    Select(data, {1, 3});
    driver.ExpectDialog(AnalyzeFaultsIds::Dialog)
        .Check(AnalyzeFaultsIds::SelectedData)
        .Check(Results::AddResults)
        .Do([](owl::TWindow&) {
            // The current selection is emptied while the dialog is open, so the selected data are
            // gone by the time OK is pressed.
            kxCore::SelectionManager::instance().setSelectedData(
                {}, kxCore::SelectionManager::Current_Selection);
        })
        .Press(owl::IDOK);
    driver.ExpectMessage(owl::IDOK);
    EXPECT_TRUE(Menu(CM_ANALYZEFAULTS));
    EXPECT_EQ(driver.Messages().back().Caption, "Analyze error");
    // Still 6 rows: nothing was analysed or added, although AddResults is checked.
    EXPECT_EQ(Items(data->GetDatasetId()).size(), 6u);
}

// --- Angle and intersection ---

TEST_F(AnalysisCommands, AngleAndIntersectionOfTwoPlanesAsAHandConstructionGives) {
    // A dips 30 east, B 30 south: their poles are 41.4 degrees apart, and the
    // line where they meet plunges 22.2 (atan(tan 30 cos 45)) towards 135.
    TDataDisplayMDIChild* other = OpenData({Line(1, 1)});
    // Rows 0 and 1 are the two planes and row 2 is a line. The separate one-row dataset shows that
    // the intersection row lands only here.
    TDataDisplayMDIChild* data = OpenData({Plane(0, 30), Plane(90, 30), Line(5, 5)});
    Activate(data);
    Select(data, {0, 1});
    // Compute angle shows its result in a single message and opens no dialog.
    driver.ExpectMessage(owl::IDOK);
    EXPECT_TRUE(Menu(CM_COMPUTEANGLE));
    EXPECT_EQ(driver.Messages().back().Caption, "Compute angle results");
    // The 41.4 degrees are shown as a whole number.
    EXPECT_EQ(driver.Messages().back().Text, "Result: 41 degrees between objects");

    // Answering Yes adds the intersection line, as row 4, to the dataset of the selected planes.
    driver.ExpectMessage(owl::IDYES);
    EXPECT_TRUE(Menu(CM_INTERSECTIONLINE));
    EXPECT_EQ(driver.Messages().back().Caption, "Intersection results");
    EXPECT_EQ(driver.Messages().back().Text,
              "Resulting line of intersection: 135 , 22\nDo you want to add results to this "
              "dataset?");
    const auto items = Items(data->GetDatasetId());
    ASSERT_EQ(items.size(), 4u);
    // The 22.2-degree plunge is stored as 22, matching the whole-degree text.
    EXPECT_EQ(items.back()->data()->getTrend(), 135);
    EXPECT_EQ(items.back()->data()->getPlunge(), 22);
    EXPECT_EQ(Items(other->GetDatasetId()).size(), 1u);
    EXPECT_TRUE(data->Changed);
    // The grid shows the added row as well, not only the dataset.
    EXPECT_EQ(data->GetGrid()->GetItemCount(), 4);
}

TEST_F(AnalysisCommands, AngleAndIntersectionRefuseWhatTheyCannotCompute) {
    TDataDisplayMDIChild* data = OpenData({Plane(0, 30), Plane(90, 30), Line(5, 5), Line(50, 5)});
    Activate(data);
    // Each case selects rows, runs the command, expects one message answered with OK, and checks
    // its caption and part of its text.
    const struct {
        std::vector<int> Rows;
        int Command;
        const char* Title;
        const char* Text;
    } cases[] = {
        {{0, 1, 2}, CM_COMPUTEANGLE, "Compute angle error", "Too many objects"},
        {{2, 3}, CM_INTERSECTIONLINE, "Analyze error", "Cannot compute intersection for lines"},
        {{0, 1, 3}, CM_INTERSECTIONLINE, "Analyze error", "Too many objects"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Command);
        Select(data, c.Rows);
        driver.ExpectMessage(owl::IDOK);
        EXPECT_TRUE(Menu(c.Command));
        EXPECT_EQ(driver.Messages().back().Caption, c.Title);
        EXPECT_NE(driver.Messages().back().Text.find(c.Text), std::string::npos)
            << driver.Messages().back().Text;
    }
    // No refused command adds a row: the dataset keeps its 4 items.
    EXPECT_EQ(Items(data->GetDatasetId()).size(), 4u);
}

TEST_F(AnalysisCommands, AngleWithNothingSelectedShowsNothing) {
    TDataDisplayMDIChild* data = OpenData({Plane(0, 30), Plane(90, 30)});
    Activate(data);
    Select(data, {});
    // Nothing is queued on the driver, so, as in TheCommandsNeedAnActiveDataWindow, any dialog or
    // message shown here would fail the test.
    client->SendCommand(CM_COMPUTEANGLE);
}

// --- The chooser itself ---

TEST_F(AnalysisCommands, TheChooserOffersThePlotWindowsOfItsKind) {
    OpenData(PlanesAndLines());
    OpenStereoWindow("Stereo 1");
    std::shared_ptr<kxCore::Plot> rose = kxCore::PlotManager::instance().construct("Rose");
    // A rose window is built directly from a Rose plot made by the PlotManager, so the client
    // holds plot windows of two kinds. It is opened between the two stereo windows.
    auto* roseWindow = new TPlotMDIChild(*client, rose->id(), rose, &client->PlotDisplay);
    roseWindow->Create();
    roseWindow->SetTitle("Rose 1");
    OpenStereoWindow("Stereo 2");
    const struct {
        int Command;
        std::vector<std::string> Offered;
    } cases[] = {{CM_CHOOSEPLOTS, {"Stereo 1", "Stereo 2"}},
                 {CM_CHOOSEROSEPLOTS, {"Rose 1"}},
                 {CM_CHOOSETANGENTPLOTS, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Command);
        std::vector<std::string> offered;
        driver.ExpectDialog(ListPlotWindowsIds::Dialog)
            .Do([&](owl::TWindow& w) {
                auto* list =
                    qobject_cast<QListWidget*>(w.GetDlgItem(ListPlotWindowsIds::WindowList));
                for (int i = 0; i < list->count(); ++i)
                    offered.push_back(list->item(i)->text().toStdString());
            })
            .Press(owl::IDCANCEL);
        client->SendCommand(c.Command);
        EXPECT_EQ(offered.size(), c.Offered.size());
        for (const std::string& title : c.Offered) {
            bool found = false;
            // An entry matches when it starts with the title, so a listed entry may carry more
            // text after it. Only the count and membership are checked, not the order.
            for (const std::string& shown : offered) found |= shown.find(title) == 0;
            EXPECT_TRUE(found) << title;
        }
    }
}

}  // namespace
