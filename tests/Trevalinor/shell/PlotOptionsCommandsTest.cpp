// The commands that change the active plot window's look, size and name:
// the "Plot Options" sheet with its preview committed or dropped, "Plot
// Size..." and "Set Name...", each one step of the window's history.

#include <gtest/gtest.h>

#include <QAbstractButton>

#include "Trevalinor/resources/AnalyzeDataTypeIds.h"
#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/ContourIds.h"
#include "Trevalinor/resources/PlotDataIds.h"
#include "Trevalinor/resources/PlotDisplayOptIds.h"
#include "Trevalinor/resources/PlotSizeIds.h"
#include "Trevalinor/resources/RosePlotOptIds.h"
#include "Trevalinor/resources/StereoPlotOptIds.h"
#include "Trevalinor/resources/StringInputIds.h"
#include "platform/owl/Gdi.h"
#include "platform/owl/PropertySheet.h"
#include "tests/Trevalinor/shell/PlotCommandsFixture.h"
#include "tests/support/gui/Driver.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/plots/PlotState.h"
#include "tlCore/plots/RosePlotParams.h"
#include "tlCore/plots/StereoPlotParams.h"

namespace {

using namespace plotCommandsTest;
namespace Stereo = StereoPlotOptIds;

class PlotOptionsCommands : public PlotCommandsTest {
protected:
    // A plot window of the kind (quick plot command id) made from the menu.
    TPlotMDIChild& MakePlot(int command = CM_PLOTSTEREO) {
        // The dataset and its data window are made only on the first call, so every later plot in
        // the same test comes from the same data window.
        if (!dataWindow) dataWindow = OpenDataWindow(MakeDataset());
        // After an earlier plot, that plot window is the active child, so the data window is made
        // active again before the plot command.
        Activate(*dataWindow);
        // The driver's scripts are queued before the command that opens the dialog. Here the "Plot
        // Configuration" sheet is accepted as offered, so the plot takes the client's defaults.
        driver.ExpectSheet("Plot Configuration").Press(owl::IDOK);
        Command(command);
        EXPECT_FALSE(PlotWindows().empty());
        // PlotWindows keeps the order the windows were made in, so back() is the window this call
        // just made.
        return *PlotWindows().back();
    }
    TDataDisplayMDIChild* dataWindow = nullptr;
    owl::testing::Driver driver;
};

TEST_F(PlotOptionsCommands, OkCommitsOneStyleStepThatUndoes) {
    TPlotMDIChild& window = MakePlot();
    int pages = 0;
    // The Do step runs when the sheet opens, before the scripted clicks, so the page count is read
    // from the sheet as shown.
    driver.ExpectSheet("Plot Options")
        .Do([&](owl::TWindow& sheet) {
            pages = static_cast<owl::TPropertySheet&>(sheet).GetPageCount();
        })
        .Click(Stereo::EqualAngle)
        .Click(Stereo::UpperHem)
        .Press(owl::IDOK);
    Command(CM_PLOTOPTIONS);
    // There are two pages: the stereo options and, as page 1, the display options the other tests
    // use.
    EXPECT_EQ(pages, 2);
    tlCommand::CommandManager& commands = tlCommand::CommandManager::instance();
    // There are two steps: the Add Plot Data step from MakePlot and the one style step that OK
    // committed.
    EXPECT_EQ(History(window), 2u);
    // No apply command is left pending for the window after OK, so the preview was taken into the
    // committed step.
    EXPECT_FALSE(commands.hasApplyCommand(window.GetDocumentId()));
    EXPECT_FALSE(window.GetPlotParams().getIsEqualArea());
    EXPECT_FALSE(window.GetPlotParams().getIsLowerHem());
    // OK also writes the choice into the client's stereo defaults, not only into the window's
    // parameters.
    EXPECT_FALSE(client->StereoParams->getIsEqualArea());
    EXPECT_EQ(MenuText(CM_UNDO), "&Undo Plot Style Ctrl+Z");

    // One undo puts both settings back at once, which shows that the sheet's two changes form a
    // single step.
    Command(CM_UNDO);
    EXPECT_TRUE(window.GetPlotParams().getIsEqualArea());
    EXPECT_TRUE(window.GetPlotParams().getIsLowerHem());
    EXPECT_EQ(MenuText(CM_UNDO), "&Undo Add Plot Data Ctrl+Z");
    Command(CM_REDO);
    EXPECT_FALSE(window.GetPlotParams().getIsEqualArea());
}

TEST_F(PlotOptionsCommands, CancelChangesNothingAndPutsTheDefaultsBack) {
    TPlotMDIChild& window = MakePlot();
    // The defaults are cloned before the sheet opens, so what Cancel leaves can be compared with
    // them afterwards; the display options are copied by value for the same reason.
    const std::unique_ptr<kxCore::PlotParams> defaults = client->StereoParams->clone();
    const kxCore::PlotDisplayParams display = client->PlotDisplay;
    // The script changes something on both pages before cancelling, so Cancel has to drop the
    // changes on each page.
    driver.ExpectSheet("Plot Options")
        .Click(Stereo::EqualAngle)
        .Click(Stereo::UpperHem)
        .Page(1)
        .Check(PlotDisplayOptIds::PlotType, false)
        .Press(owl::IDCANCEL);
    Command(CM_PLOTOPTIONS);
    // The history still holds only the step from MakePlot, so Cancel adds no step.
    EXPECT_EQ(History(window), 1u);
    EXPECT_TRUE(window.GetPlotParams().getIsEqualArea());
    EXPECT_TRUE(window.GetPlotParams().getIsLowerHem());
    // The client's defaults read the same as before, even though the sheet's clicks touched them.
    EXPECT_TRUE(client->StereoParams->getIsEqualArea());
    EXPECT_TRUE(client->StereoParams->getIsLowerHem());
    EXPECT_EQ(client->StereoParams->getPlotSymbols(), defaults->getPlotSymbols());
    EXPECT_EQ(client->PlotDisplay.getDisplayPlotType(), display.getDisplayPlotType());
    EXPECT_EQ(MenuText(CM_UNDO), "&Undo Add Plot Data Ctrl+Z");
}

// The sheet sets the display options the window shares with the client before
// the style command runs: the window still makes room for the legend beside
// the net, and gives it back when the legend goes.
TEST_F(PlotOptionsCommands, TheLegendTurnedOnInTheSheetWidensTheWindow) {
    TPlotMDIChild& window = MakePlot();
    // Kamb contours of the planes are drawn first, and the assert stops the test if none were
    // drawn, so the widths below are measured on a contoured plot.
    driver.ExpectDialog(ContourIds::Dialog)
        .Check(ContourIds::Kamb)
        .Check(AnalyzeDataTypeIds::Planes)
        .Press(owl::IDOK);
    Command(CM_CONTOUR);
    ASSERT_TRUE(window.Plot()->plotState().has(kxCore::PlotState::Contours_Drawn));
    // This is the width with no legend; each pass of the loop is compared with it.
    const int narrow = window.GetWindowRect().Width();
    // The legend is turned on and then off on the same window. The second pass shows that the
    // width goes back down.
    for (const bool legend : {true, false}) {
        SCOPED_TRACE(legend);
        driver.ExpectSheet("Plot Options")
            .Page(1)
            .Check(PlotDisplayOptIds::Legend, legend)
            .Press(owl::IDOK);
        Command(CM_PLOTOPTIONS);
        // Done confirms the scripted sheet was used up, so the checks that follow come from that
        // sheet.
        EXPECT_TRUE(driver.Done());
        EXPECT_EQ(window.GetPlotParams().getShowPlotLegend(), legend);
        // For example, with the legend shown the width is narrow + 100, and with it gone it is
        // narrow again.
        EXPECT_EQ(window.GetWindowRect().Width(), narrow + (legend ? 100 : 0));
        // The image is at least 444 wide without the legend and at least 544 with it.
        EXPECT_GE(window.Image()->Width(), 444 + (legend ? 100 : 0));
    }
}

TEST_F(PlotOptionsCommands, ARoseWindowRefusesABadWindowSizeAndCancelLeavesIt) {
    TPlotMDIChild& window = MakePlot(CM_PLOTROSE);
    // RoseParams may be unset before the first rose plot, in which case the size compared against
    // is 0.
    const unsigned before = client->RoseParams
                                ? static_cast<kxCore::RosePlotParams&>(*client->RoseParams)
                                      .getRunningAverageWindowSize()
                                : 0;
    // The first OK, with a window size of 361, is refused, so the same sheet is still open when
    // the scripted Cancel is pressed.
    driver.ExpectSheet("Plot Options")
        .Check(RosePlotOptIds::RunningAverage, true)
        .SetText(RosePlotOptIds::WindowSize, "361")
        .Press(owl::IDOK)
        .Press(owl::IDCANCEL);
    // The refusal's message box is answered with OK.
    driver.ExpectMessage(owl::IDOK);
    Command(CM_PLOTOPTIONS);
    // Exactly one message box came up: the refusal. The Cancel raised none.
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Window size error");
    auto& rose = static_cast<kxCore::RosePlotParams&>(*client->RoseParams);
    EXPECT_EQ(rose.getRunningAverageWindowSize(), before);
    EXPECT_FALSE(rose.getApplyRunningAverage());
    // The refused OK and the Cancel together leave no new step in the window's history.
    EXPECT_EQ(History(window), 1u);
}

TEST_F(PlotOptionsCommands, PlotOptionsWithADataWindowActiveDoesNothing) {
    MakePlot();
    Activate(*dataWindow);
    // No sheet is scripted, so the command is expected to open none while a data window is active.
    client->SendCommand(CM_PLOTOPTIONS);  // no sheet is scripted
}

TEST_F(PlotOptionsCommands, PlotSizeResizesAndUndoes) {
    TPlotMDIChild& window = MakePlot();
    bool shown400 = false;
    // When the dialog opens it shows the size of the new plot, which is 400.
    driver.ExpectDialog(PlotSizeIds::Dialog)
        .Do([&](owl::TWindow& w) {
            shown400 =
                static_cast<QAbstractButton*>(w.GetDlgItem(PlotSizeIds::Size400))->isChecked();
        })
        .Click(PlotSizeIds::Size300)
        .Press(owl::IDOK);
    Command(CM_PLOTSIZE);
    EXPECT_TRUE(shown400);
    EXPECT_EQ(window.GetPlotParams().getPlotSize().xSize(), 300.0f);
    // There are two steps: the plot data step and the resize step.
    EXPECT_EQ(History(window), 2u);
    EXPECT_EQ(MenuText(CM_UNDO), "&Undo Resize Plot Ctrl+Z");
    Command(CM_UNDO);
    EXPECT_EQ(window.GetPlotParams().getPlotSize().xSize(), 400.0f);
    Command(CM_REDO);
    EXPECT_EQ(window.GetPlotParams().getPlotSize().xSize(), 300.0f);

    // The dialog offers the plot's current size.
    bool shown300 = false;
    // The size offered now is the 300 that the redo restored.
    driver.ExpectDialog(PlotSizeIds::Dialog)
        .Do([&](owl::TWindow& w) {
            shown300 =
                static_cast<QAbstractButton*>(w.GetDlgItem(PlotSizeIds::Size300))->isChecked();
        })
        .Press(owl::IDCANCEL);
    Command(CM_PLOTSIZE);
    EXPECT_TRUE(shown300);
    // Cancel leaves the history at two steps.
    EXPECT_EQ(History(window), 2u);
}

TEST_F(PlotOptionsCommands, PlotSizeOnADataWindowChangesNothing) {
    MakePlot();
    Activate(*dataWindow);
    bool shown400 = false;
    // With a data window active, the dialog still opens, offering 400, and accepts 200.
    driver.ExpectDialog(PlotSizeIds::Dialog)
        .Do([&](owl::TWindow& w) {
            shown400 =
                static_cast<QAbstractButton*>(w.GetDlgItem(PlotSizeIds::Size400))->isChecked();
        })
        .Click(PlotSizeIds::Size200)
        .Press(owl::IDOK);
    client->SendCommand(CM_PLOTSIZE);
    EXPECT_TRUE(shown400);
    // The plot window, which was not active, keeps both its size and its history.
    EXPECT_EQ(History(*PlotWindows()[0]), 1u);
    EXPECT_EQ(PlotWindows()[0]->GetPlotParams().getPlotSize().xSize(), 400.0f);
}

TEST_F(PlotOptionsCommands, SetNameRenamesThePlotAsOneStep) {
    TPlotMDIChild& window = MakePlot();
    const std::string before = window.GetTitle();
    std::string offered;
    driver.ExpectDialog(StringInputIds::Dialog)
        .Do([&](owl::TWindow& w) {
            // The edit box's text is read through the widget's Qt "text" property.
            offered = w.GetDlgItem(StringInputIds::Edit)->property("text").toString().toStdString();
        })
        .SetText(StringInputIds::Edit, "North block")
        .Press(owl::IDOK);
    Command(CM_SETNAME);
    // The dialog offers the plot's current title.
    EXPECT_EQ(offered, before);
    EXPECT_EQ(window.GetTitle(), "North block");
    // The caption is the title followed by " (Plot)".
    EXPECT_EQ(window.GetCaption(), "North block (Plot)");
    EXPECT_EQ(MenuText(CM_UNDO), "&Undo Plot Name Ctrl+Z");
    Command(CM_UNDO);
    EXPECT_EQ(window.GetTitle(), before);
    EXPECT_EQ(window.GetCaption(), before + " (Plot)");
    Command(CM_REDO);
    EXPECT_EQ(window.GetTitle(), "North block");
}

TEST_F(PlotOptionsCommands, SetNameOnADataWindowRenamesTheDatasetWithoutACommand) {
    const kxCore::DatasetId dataset = MakeDataset();
    // OpenDataWindow makes the new data window active, so Set Name acts on that window.
    dataWindow = OpenDataWindow(dataset);
    driver.ExpectDialog(StringInputIds::Dialog)
        .SetText(StringInputIds::Edit, "Renamed")
        .Press(owl::IDOK);
    Command(CM_SETNAME);
    EXPECT_EQ(dataWindow->GetTitle(), "Renamed");
    // The new name reaches the DataManager's display name for the dataset as well as the window
    // title.
    EXPECT_EQ(kxCore::DataManager::instance().getDatasetDisplayName(dataset, 0), "Renamed");
    // The command manager stays empty, so renaming a dataset is not an undo step.
    EXPECT_TRUE(tlCommand::CommandManager::instance().empty());
}

}  // namespace
