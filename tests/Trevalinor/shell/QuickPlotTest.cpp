// The quick plot from the menu: the "Plot Configuration" sheet, the data it
// chose in groups, the new window or the overlays, the Edit menu after it,
// and the plots it must leave alone.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QWidget>

#include <set>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/ListPlotWindowsIds.h"
#include "Trevalinor/resources/PlotDataIds.h"
#include "Trevalinor/resources/PlotTypeIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/resources/StereoPlotOptIds.h"
#include "platform/owl/PropertySheet.h"
#include "tests/Trevalinor/shell/PlotCommandsFixture.h"
#include "tests/support/core/PlotSnapshot.h"
#include "tests/support/gui/Driver.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/SelectionManager.h"
#include "tlCore/plots/StereoPlotParams.h"

namespace {

using namespace plotCommandsTest;
using ornGraphics::RGBColor;
namespace Data = PlotDataIds;

using QuickPlot = PlotCommandsTest;

// The colours of the data drawn on the plot.
std::set<std::tuple<int, int, int>> DataColours(const kxCore::Plot& plot) {
    // A set holds each colour only once, so its size counts the distinct colours among the drawn
    // styles, however many data share each colour.
    std::set<std::tuple<int, int, int>> colours;
    const testSupport::PlotSnapshot snapshot = testSupport::PlotSnapshot::take(plot);
    for (const auto& [key, style] : snapshot.stylesInUse) {
        const RGBColor c = style.getColor();
        colours.insert({c.r(), c.g(), c.b()});
    }
    return colours;
}

owl::testing::DialogScript& ExpectConfiguration(owl::testing::Driver& driver) {
    return driver.ExpectSheet("Plot Configuration");
}

TEST_F(QuickPlot, GroupedByAttributeIntoANewWindowThenUndoneAndRedone) {
    const kxCore::DatasetId dataset = MakeDataset();
    TDataDisplayMDIChild* dataWindow = OpenDataWindow(dataset);
    owl::testing::Driver driver;
    int pages = 0;
    // The scripts must be queued before Command, because the sheet opens inside it.
    ExpectConfiguration(driver)
        .Do([&](owl::TWindow& sheet) {
            pages = static_cast<owl::TPropertySheet&>(sheet).GetPageCount();
        })
        .Click(Data::QuickPlotAttribute)
        .SelectMany(Data::AttributeList, {0, 1, 2})  // Blue, Green, Red; not Unused
        .Press(owl::IDOK);
    Command(CM_PLOTSTEREO);

    const std::vector<TPlotMDIChild*> windows = PlotWindows();
    ASSERT_EQ(windows.size(), 1u);
    TPlotMDIChild& window = *windows[0];
    // No stereo window existed: no overlay page.
    EXPECT_EQ(pages, 3);
    EXPECT_EQ(window.GetWindowKind(), TWindowKind::Stereo);
    // The count is 3 colours × (4 planes + 4 lines) = 24.
    EXPECT_EQ(window.Plot()->numData(), 24u);
    const auto colours = DataColours(*window.Plot());
    EXPECT_EQ(colours.size(), 3u);
    // Blue and red each show up as their own style colour, as grouping by attribute gives.
    EXPECT_TRUE(colours.count({0, 0, 255}));
    EXPECT_TRUE(colours.count({255, 0, 0}));
    EXPECT_EQ(History(window), 1u);
    EXPECT_EQ(client->GetActiveChild(), &window);
    EXPECT_EQ(MenuText(CM_UNDO), "&Undo Add QuickPlot Data Ctrl+Z");
    EXPECT_TRUE(MenuEnabled(CM_UNDO));
    EXPECT_EQ(MenuText(CM_REDO), "Cannot Redo");
    EXPECT_FALSE(MenuEnabled(CM_REDO));

    // Undo empties the window but leaves it open.
    Command(CM_UNDO);
    EXPECT_EQ(window.Plot()->numData(), 0u);
    EXPECT_EQ(MenuText(CM_UNDO), "Cannot Undo");
    EXPECT_FALSE(MenuEnabled(CM_UNDO));
    EXPECT_EQ(MenuText(CM_REDO), "&Redo Add QuickPlot Data Ctrl+Y");
    Command(CM_REDO);
    EXPECT_EQ(window.Plot()->numData(), 24u);
    EXPECT_EQ(DataColours(*window.Plot()), colours);

    // The labels follow the active window.
    Activate(*dataWindow);
    // The data window has no history of its own, so both items are disabled.
    EXPECT_EQ(MenuText(CM_UNDO), "Cannot Undo");
    EXPECT_EQ(MenuText(CM_REDO), "Cannot Redo");
    Activate(window);
    EXPECT_EQ(MenuText(CM_UNDO), "&Undo Add QuickPlot Data Ctrl+Z");
}

// Every attribute when none is chosen; one without data makes no group.
TEST_F(QuickPlot, GroupedByEveryAttributeWhenNoneIsChosen) {
    // No attribute is chosen, so every attribute is used. "Unused" holds no data, which leaves
    // three colour groups.
    OpenDataWindow(MakeDataset());
    owl::testing::Driver driver;
    ExpectConfiguration(driver).Click(Data::QuickPlotAttribute).Press(owl::IDOK);
    Command(CM_PLOTSTEREO);
    ASSERT_EQ(PlotWindows().size(), 1u);
    const kxCore::Plot& plot = *PlotWindows()[0]->Plot();
    EXPECT_EQ(plot.numData(), 24u);
    const auto colours = DataColours(plot);
    EXPECT_EQ(colours.size(), 3u);
    EXPECT_TRUE(colours.count({0, 0, 255}));
}

TEST_F(QuickPlot, GroupedByStationOneColourEach) {
    OpenDataWindow(MakeDataset());
    owl::testing::Driver driver;
    // Each colour is at its own station, so grouping by station still gives three colours.
    ExpectConfiguration(driver).Click(Data::QuickPlotStation).Press(owl::IDOK);
    Command(CM_PLOTTANGENT);
    ASSERT_EQ(PlotWindows().size(), 1u);
    const kxCore::Plot& plot = *PlotWindows()[0]->Plot();
    EXPECT_EQ(PlotWindows()[0]->GetWindowKind(), TWindowKind::Tangent);
    EXPECT_EQ(DataColours(plot).size(), 3u);
}

TEST_F(QuickPlot, WithoutGroupingEachKindKeepsItsStyle) {
    OpenDataWindow(MakeDataset());
    owl::testing::Driver driver;
    ExpectConfiguration(driver).Press(owl::IDOK);
    Command(CM_PLOTROSE);
    ASSERT_EQ(PlotWindows().size(), 1u);
    TPlotMDIChild& window = *PlotWindows()[0];
    EXPECT_EQ(window.GetWindowKind(), TWindowKind::Rose);
    EXPECT_EQ(History(window), 1u);
    // Without grouping, the step is labelled Add Plot Data rather than Add QuickPlot Data.
    EXPECT_EQ(MenuText(CM_UNDO), "&Undo Add Plot Data Ctrl+Z");
}

TEST_F(QuickPlot, ChosenAttributesLimitTheDataAndAnEmptyChoiceOpensNoWindow) {
    TDataDisplayMDIChild* dataWindow = OpenDataWindow(MakeDataset());
    owl::testing::Driver driver;
    // Sorted: Blue, Green, Red, Unused.
    ExpectConfiguration(driver)
        .Click(Data::PlotByAttribute)
        .SelectMany(Data::AttributeList, {0, 2})
        .Press(owl::IDOK);
    Command(CM_PLOTSTEREO);
    ASSERT_EQ(PlotWindows().size(), 1u);
    // Blue and Red give 2 × 8 = 16 data.
    EXPECT_EQ(PlotWindows()[0]->Plot()->numData(), 16u);

    Activate(*dataWindow);
    // Index 3 is "Unused", which matches no datum.
    ExpectConfiguration(driver)
        .Click(Data::PlotByAttribute)
        .Select(Data::AttributeList, 3)
        .Press(owl::IDOK);
    // The error message box is scripted before the command that raises it.
    driver.ExpectMessage(owl::IDOK);
    Command(CM_PLOTSTEREO);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Plot generation error");
    EXPECT_EQ(driver.Messages()[0].Text,
              "No data fit selection criteria.\nPlease check criteria and try again.");
    // The failed plot opens no second window.
    EXPECT_EQ(PlotWindows().size(), 1u);
}

TEST_F(QuickPlot, CancelPlotsNothingAndKeepsTheDefaults) {
    OpenDataWindow(MakeDataset());
    const bool lowerBefore = client->StereoParams->getIsLowerHem();
    owl::testing::Driver driver;
    // Page 1 holds the stereo options.
    ExpectConfiguration(driver).Page(1).Click(StereoPlotOptIds::UpperHem).Press(owl::IDCANCEL);
    Command(CM_PLOTSTEREO);
    EXPECT_TRUE(PlotWindows().empty());
    EXPECT_EQ(client->StereoParams->getIsLowerHem(), lowerBefore);
}

TEST_F(QuickPlot, TheStereoPageChoicesGoToTheNewPlot) {
    OpenDataWindow(MakeDataset());
    owl::testing::Driver driver;
    ExpectConfiguration(driver)
        .Page(1)
        .Click(StereoPlotOptIds::UpperHem)
        .Click(StereoPlotOptIds::EqualAngle)
        .Press(owl::IDOK);
    Command(CM_PLOTSTEREO);
    ASSERT_EQ(PlotWindows().size(), 1u);
    const kxCore::PlotParams& params = PlotWindows()[0]->GetPlotParams();
    EXPECT_FALSE(params.getIsLowerHem());
    EXPECT_FALSE(params.getIsEqualArea());
    EXPECT_FALSE(client->StereoParams->getIsLowerHem());
    // The sheet's choices go into the new plot's one step and add no step of their own.
    EXPECT_EQ(History(*PlotWindows()[0]), 1u);
}

// Two overlays get one step each; the stereo page's confirmation previews
// nothing, so the active plot, which was not chosen, keeps its look and its
// history.
TEST_F(QuickPlot, OverlaysIntoTwoWindowsRestyleNoOtherPlot) {
    const kxCore::DatasetId dataset = MakeDataset();
    TDataDisplayMDIChild* dataWindow = OpenDataWindow(dataset);
    owl::testing::Driver driver;
    // Each new plot window becomes active, so the data window is made active again before every
    // Plot Stereo.
    for (int i = 0; i < 3; ++i) {
        ExpectConfiguration(driver).Press(owl::IDOK);
        Activate(*dataWindow);
        Command(CM_PLOTSTEREO);
    }
    const std::vector<TPlotMDIChild*> windows = PlotWindows();
    ASSERT_EQ(windows.size(), 3u);
    TPlotMDIChild& unrelated = *windows[2];
    Activate(unrelated);
    // A plot window is active, so the current dataset is set directly for the quick plot that
    // SendCommand runs.
    kxCore::DataManager::instance().setCurrDataset(dataset);
    const testSupport::PlotSnapshot before = testSupport::PlotSnapshot::take(*unrelated.Plot());
    ExpectConfiguration(driver)
        .Page(1)
        .Click(StereoPlotOptIds::UpperHem)
        .Page(3)
        .SelectMany(ListPlotWindowsIds::WindowList, {0, 1})
        .Press(owl::IDOK);
    client->SendCommand(CM_PLOTSTEREO);

    EXPECT_EQ(PlotWindows().size(), 3u);
    EXPECT_EQ(History(*windows[0]), 2u);
    EXPECT_EQ(History(*windows[1]), 2u);
    // The overlay adds another 24 data to the 24 already in the window, giving 48.
    EXPECT_EQ(windows[0]->Plot()->numData(), 48u);
    EXPECT_EQ(History(unrelated), 1u);
    EXPECT_FALSE(tlCommand::CommandManager::instance().hasApplyCommand(unrelated.GetDocumentId()));
    // The snapshot taken before the sheet opened shows that the unchosen plot was not restyled.
    EXPECT_TRUE(
        testSupport::samePlotState(before, testSupport::PlotSnapshot::take(*unrelated.Plot())));
}

TEST_F(QuickPlot, AnApplyNoticeOutsideAnOptionSheetDoesNothing) {
    OpenDataWindow(MakeDataset());
    owl::testing::Driver driver;
    ExpectConfiguration(driver).Press(owl::IDOK);
    Command(CM_PLOTSTEREO);
    ASSERT_EQ(PlotWindows().size(), 1u);
    TPlotMDIChild& window = *PlotWindows()[0];
    // The client default changes, but the apply notices below are expected not to carry it to the
    // window.
    client->StereoParams->setIsLowerHem(false);
    for (int id : {CM_APPLYROSE, CM_APPLYSTEREO, CM_APPLYTANGENT}) client->SendCommand(id);
    EXPECT_FALSE(tlCommand::CommandManager::instance().hasApplyCommand(window.GetDocumentId()));
    EXPECT_TRUE(window.GetPlotParams().getIsLowerHem());
    EXPECT_EQ(History(window), 1u);
}

// A selection of another dataset (as a plot's region selection leaves it)
// is not offered when the quick plot of a dataset starts without its data
// window active.
TEST_F(QuickPlot, ASelectionOfAnotherDatasetIsNotPlotted) {
    // With two per colour, the other dataset has 12 data.
    const kxCore::DatasetId other = MakeDataset(2);
    const kxCore::DatasetId dataset = MakeDataset();
    OpenDataWindow(dataset);
    owl::testing::Driver driver;
    ExpectConfiguration(driver).Press(owl::IDOK);
    Command(CM_PLOTROSE);
    ASSERT_EQ(PlotWindows().size(), 1u);
    std::vector<kxCore::GeoDataId> ids;
    kxCore::DataManager& data = kxCore::DataManager::instance();
    // This selects rows 0 and 1 of the other dataset, the kind of selection a plot's region
    // selection leaves behind.
    ASSERT_EQ(data.getDataRefsFromIndexes({0, 1}, other, ids), 1);
    kxCore::SelectionManager::instance().setSelectedData(
        ids, kxCore::SelectionManager::Current_Selection);
    // The current dataset is switched back while the rose plot window is active, not its data
    // window.
    data.setCurrDataset(dataset);
    bool selectedOffered = true;
    ExpectConfiguration(driver)
        .Do([&](owl::TWindow& sheet) {
            // Page 0 is the data page that holds the "Selected" choice.
            auto* page = static_cast<owl::TPropertySheet&>(sheet).GetPages()[0];
            selectedOffered = page->GetDlgItem(Data::Selected)->isEnabled();
        })
        .Press(owl::IDOK);
    client->SendCommand(CM_PLOTSTEREO);
    ASSERT_EQ(PlotWindows().size(), 2u);
    EXPECT_FALSE(selectedOffered);
    EXPECT_EQ(PlotWindows()[1]->Plot()->numData(), 24u);
    // The new plot takes all 24 data, and only from the current dataset.
    EXPECT_EQ(PlotWindows()[1]->GetDatasetsInUse(), std::vector<kxCore::DatasetId>{dataset});
}

TEST_F(QuickPlot, TheRowsSelectedInTheDataWindowArePlotted) {
    TDataDisplayMDIChild* dataWindow = OpenDataWindow(MakeDataset());
    SelectRows(*dataWindow, {0, 1, 2});
    bool selectedChosen = false;
    owl::testing::Driver driver;
    ExpectConfiguration(driver)
        .Do([&](owl::TWindow& sheet) {
            auto* page = static_cast<owl::TPropertySheet&>(sheet).GetPages()[0];
            // Rows selected in the data window make "Selected" the preset choice.
            selectedChosen =
                static_cast<QAbstractButton*>(page->GetDlgItem(Data::Selected))->isChecked();
        })
        .Press(owl::IDOK);
    Command(CM_PLOTSTEREO);
    ASSERT_EQ(PlotWindows().size(), 1u);
    EXPECT_TRUE(selectedChosen);
    // Only the three selected rows are plotted.
    EXPECT_EQ(PlotWindows()[0]->Plot()->numData(), 3u);
    // "Plot all" plots the whole dataset.
    Activate(*dataWindow);
    ExpectConfiguration(driver).Click(Data::All).Press(owl::IDOK);
    Command(CM_PLOTSTEREO);
    ASSERT_EQ(PlotWindows().size(), 2u);
    EXPECT_EQ(PlotWindows()[1]->Plot()->numData(), 24u);
}

TEST_F(QuickPlot, PlotAsksForTheTypeThenPlotsThatKind) {
    TDataDisplayMDIChild* dataWindow = OpenDataWindow(MakeDataset());
    owl::testing::Driver driver;
    driver.ExpectDialog(PlotTypeIds::Dialog).Click(PlotTypeIds::Rose).Press(owl::IDOK);
    ExpectConfiguration(driver).Press(owl::IDOK);
    Command(CM_PLOT);
    ASSERT_EQ(PlotWindows().size(), 1u);
    EXPECT_EQ(PlotWindows()[0]->GetWindowKind(), TWindowKind::Rose);
    Activate(*dataWindow);
    // Cancelling the type dialog ends Plot... before the configuration sheet, which is not
    // scripted here.
    driver.ExpectDialog(PlotTypeIds::Dialog).Press(owl::IDCANCEL);
    Command(CM_PLOT);
    EXPECT_EQ(PlotWindows().size(), 1u);
}

// Plot... plots the dataset of the window it was chosen in, even when
// another window becomes active while the type is asked for; Plot Stereo
// sent by a data window plots that window's dataset, not the active one's.
TEST_F(QuickPlot, PlotsTheDatasetOfTheWindowTheCommandCameFrom) {
    // MakeDataset(4) gives 24 data and MakeDataset(2) gives 12, so the plot's count shows which
    // dataset was used.
    const kxCore::DatasetId first = MakeDataset(4);  // 24 data
    TDataDisplayMDIChild* firstWindow = OpenDataWindow(first);
    TDataDisplayMDIChild* secondWindow = OpenDataWindow(MakeDataset(2));  // 12 data
    Activate(*firstWindow);
    owl::testing::Driver driver;
    driver.ExpectDialog(PlotTypeIds::Dialog)
        .Do([&](owl::TWindow&) { Activate(*secondWindow); })
        .Press(owl::IDOK);
    ExpectConfiguration(driver).Click(Data::All).Press(owl::IDOK);
    Command(CM_PLOT);
    EXPECT_TRUE(driver.Done());
    ASSERT_EQ(PlotWindows().size(), 1u);
    EXPECT_EQ(PlotWindows()[0]->GetDatasetsInUse(), std::vector<kxCore::DatasetId>{first});
    EXPECT_EQ(PlotWindows()[0]->Plot()->numData(), 24u);

    Activate(*secondWindow);
    ExpectConfiguration(driver).Click(Data::All).Press(owl::IDOK);
    // The command comes from the first data window while the second one is active.
    firstWindow->SendCommandToClient(CM_PLOTSTEREO);
    EXPECT_TRUE(driver.Done());
    ASSERT_EQ(PlotWindows().size(), 2u);
    EXPECT_EQ(PlotWindows()[1]->GetDatasetsInUse(), std::vector<kxCore::DatasetId>{first});
    EXPECT_EQ(PlotWindows()[1]->Plot()->numData(), 24u);
}

TEST_F(QuickPlot, WithoutACurrentDatasetItSaysSo) {
    owl::testing::Driver driver;
    driver.ExpectMessage(owl::IDOK);
    // No dataset exists, so the command only raises an error message.
    client->SendCommand(CM_PLOTSTEREO);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Plot error");
    EXPECT_EQ(driver.Messages()[0].Text, "An error occurred plotting data");
    // Plot... with nothing loaded does nothing at all.
    client->SendCommand(CM_PLOT);
    EXPECT_TRUE(PlotWindows().empty());
}

}  // namespace
