// Contour Plot from the menu: each counting method contours the active stereo
// plot as one undoable step, the dialog reopens with the settings of the plot
// it is opened on, and the command leaves other windows alone.

#include <gtest/gtest.h>

#include "Trevalinor/resources/AnalyzeDataTypeIds.h"
#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/ContourIds.h"
#include "tests/Trevalinor/shell/PlotCommandsFixture.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/plots/ContourParams.h"
#include "tlCore/plots/PlotManager.h"
#include "tlCore/plots/PlotState.h"

namespace {

using namespace plotCommandsTest;
using owl::testing::ControlText;
using owl::testing::IsChecked;

// Uses the plot-command fixture's frame, client window and helpers. It adds one scripted dialog
// driver that serves both plot creation and the contour command.
class ContourCommand : public PlotCommandsTest {
protected:
    // Passes the fixture's own driver, so any dialog raised while the stereo plot is built is
    // answered by the same script queue the contour dialog uses.
    TPlotMDIChild& MakePlot(TDataDisplayMDIChild& dataWindow) {
        return MakeStereoPlot(dataWindow, driver);
    }
    // A plot counts as contoured only when it hands back contour parameters and its state also
    // carries Contours_Drawn. After an undo, either check failing is enough to read false.
    static bool Contoured(TPlotMDIChild& plot) {
        kxCore::ContourParams shown;
        return plot.GetContourParams(shown) &&
               plot.Plot()->plotState().has(kxCore::PlotState::Contours_Drawn);
    }
    // Expectations queued on the driver are consumed by the next dialog or message box the command
    // under test opens.
    owl::testing::Driver driver;
};

// Runs both counting methods on one plot. The undo at the end of each pass returns the plot to
// uncontoured, so the second pass starts from the same state and the same history length as the
// first.
TEST_F(ContourCommand, EachMethodContoursThePlotAndUndoClearsTheContours) {
    TDataDisplayMDIChild* data = OpenDataWindow(MakeDataset());
    TPlotMDIChild& plot = MakePlot(*data);
    // Baseline taken after the plot exists. Every pass compares against it, because each pass
    // undoes its own step.
    const std::size_t steps = History(plot);
    for (const int method : {ContourIds::Kamb, ContourIds::OnePercent}) {
        SCOPED_TRACE(method == ContourIds::Kamb ? "Kamb" : "1% area");
        EXPECT_TRUE(frame->IsCommandEnabled(CM_CONTOUR));
        // The script is queued before the command: the loop's method, plane data and 4 contours,
        // then OK.
        driver.ExpectDialog(ContourIds::Dialog)
            .Check(method)
            .Check(AnalyzeDataTypeIds::Planes)
            .SetText(ContourIds::Count, "4")
            .Press(owl::IDOK);
        Command(CM_CONTOUR);
        // Done is true only once the whole script was used, so it fails if the dialog never
        // opened.
        EXPECT_TRUE(driver.Done());
        ASSERT_TRUE(Contoured(plot));
        kxCore::ContourParams shown;
        plot.GetContourParams(shown);
        EXPECT_EQ(shown.contourMethod(),
                  method == ContourIds::Kamb ? kxCore::Contour_Kamb : kxCore::Contour_One_Percent);
        EXPECT_EQ(shown.numContours(), 4u);
        EXPECT_FALSE(shown.contourInfo().empty());
        // Exactly one undoable step per run. For example, a baseline of 1 becomes 2.
        EXPECT_EQ(History(plot), steps + 1);
        EXPECT_EQ(MenuText(CM_UNDO), "&Undo Contour Plot Ctrl+Z");
        Command(CM_UNDO);
        EXPECT_FALSE(Contoured(plot));
        // Undo takes away only the contours. The plot still shows its 24 data.
        EXPECT_EQ(plot.Plot()->numData(), 24u);
    }
}

TEST_F(ContourCommand, TheDialogReopensWithTheSettingsOfThePlotItIsOpenedOn) {
    TDataDisplayMDIChild* data = OpenDataWindow(MakeDataset());
    TPlotMDIChild& first = MakePlot(*data);
    // First plot: Kamb, 7 contours, and start-sigma entry 0, whose text the check further down
    // expects to read "1".
    driver.ExpectDialog(ContourIds::Dialog)
        .Check(ContourIds::Kamb)
        .Check(AnalyzeDataTypeIds::Planes)
        .SetText(ContourIds::Count, "7")
        .Select(ContourIds::StartSigma, 0)  // "1"
        .Press(owl::IDOK);
    Command(CM_CONTOUR);
    // The second plot is made after the first is contoured and receives different settings (1%
    // area, 3 contours).
    TPlotMDIChild& second = MakePlot(*data);
    driver.ExpectDialog(ContourIds::Dialog)
        .Check(ContourIds::OnePercent)
        .SetText(ContourIds::Count, "3")
        .Press(owl::IDOK);
    Command(CM_CONTOUR);
    ASSERT_TRUE(Contoured(first) && Contoured(second));

    // Reopening on the first plot must show its own Kamb, 7 and "1", not the 1% area and 3 just
    // used on the second plot.
    Activate(first);
    driver.ExpectDialog(ContourIds::Dialog)
        .Do([](owl::TWindow& w) {
            EXPECT_TRUE(IsChecked(w, ContourIds::Kamb));
            EXPECT_EQ(ControlText(w, ContourIds::Count), "7");
            EXPECT_EQ(ControlText(w, ContourIds::StartSigma), "1");
            // A plot window active leaves no current dataset to name.
            EXPECT_EQ(ControlText(w, ContourIds::DatasetName), "");
        })
        .Press(owl::IDCANCEL);
    Command(CM_CONTOUR);
    // Cancel adds nothing to the history.
    EXPECT_EQ(MenuText(CM_UNDO), "&Undo Contour Plot Ctrl+Z");
    // The first plot still holds 2 steps. The cancelled dialog pushed nothing onto it.
    EXPECT_EQ(History(first), 2u);

    // A plot without contours opens with the last settings used.
    TPlotMDIChild& third = MakePlot(*data);
    // The dialog last held the first plot's Kamb and 7, loaded when it opened on that plot, even
    // though that run was cancelled. So those return here, not the second plot's 1% area and 3.
    driver.ExpectDialog(ContourIds::Dialog)
        .Do([](owl::TWindow& w) {
            EXPECT_TRUE(IsChecked(w, ContourIds::Kamb));
            EXPECT_EQ(ControlText(w, ContourIds::Count), "7");
        })
        .Press(owl::IDCANCEL);
    Command(CM_CONTOUR);
    // Cancelling on a fresh plot leaves it without contours.
    EXPECT_FALSE(Contoured(third));
}

TEST_F(ContourCommand, WithADataWindowActiveNothingHappens) {
    TDataDisplayMDIChild* data = OpenDataWindow(MakeDataset());
    TPlotMDIChild& plot = MakePlot(*data);
    Activate(*data);
    EXPECT_FALSE(frame->IsCommandEnabled(CM_CONTOUR));
    // With no script queued, the command is sent straight to the client window to show that it
    // does nothing even when the disabled menu item is bypassed.
    client->SendCommand(CM_CONTOUR);  // no dialog is expected
    EXPECT_FALSE(Contoured(plot));
}

TEST_F(ContourCommand, ARosePlotIsLeftAlone) {
    TDataDisplayMDIChild* data = OpenDataWindow(MakeDataset());
    Activate(*data);
    // The rose plot is made through the plot configuration sheet, accepted with OK.
    driver.ExpectSheet("Plot Configuration").Press(owl::IDOK);
    Command(CM_PLOTROSE);
    // The new rose plot is the last entry in PlotWindows.
    TPlotMDIChild& rose = *PlotWindows().back();
    const std::size_t steps = History(rose);
    EXPECT_FALSE(frame->IsCommandEnabled(CM_CONTOUR));
    client->SendCommand(CM_CONTOUR);  // no dialog is expected
    EXPECT_EQ(History(rose), steps);
}

TEST_F(ContourCommand, APlotShowingNoDataIsNotContoured) {
    TDataDisplayMDIChild* data = OpenDataWindow(MakeDataset());
    TPlotMDIChild& plot = MakePlot(*data);
    // Undo right after making the plot removes its data, leaving numData at 0 for the contour
    // command to refuse.
    Command(CM_UNDO);  // the plot's data go
    ASSERT_EQ(plot.Plot()->numData(), 0u);
    // Queues the OK answer for the message box the command shows.
    driver.ExpectMessage(owl::IDOK);
    Command(CM_CONTOUR);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Contour plot");
    EXPECT_EQ(driver.Messages()[0].Text, "No dataset available for contouring.");
    EXPECT_FALSE(Contoured(plot));
}

TEST_F(ContourCommand, AFailedContourRunIsReportedAndNotKept) {
    TDataDisplayMDIChild* data = OpenDataWindow(MakeDataset());
    TPlotMDIChild& plot = MakePlot(*data);
    const std::size_t steps = History(plot);
    // The library finds no plot under the window's document once OK is pressed.
    driver.ExpectDialog(ContourIds::Dialog)
        .Check(AnalyzeDataTypeIds::Planes)
        .Do([&plot](owl::TWindow&) {
            // Destroys the library's plot while the dialog is still open. When OK is pressed, the
            // command finds no plot to contour under the window's document.
            kxCore::PlotManager::instance().destroy(plot.GetDocumentId());
        })
        .Press(owl::IDOK);
    driver.ExpectMessage(owl::IDOK);
    Command(CM_CONTOUR);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Contour plot");
    EXPECT_EQ(driver.Messages()[0].Text, "An error occurred executing command.");
    // A failed run adds no undo step.
    EXPECT_EQ(History(plot), steps);
    EXPECT_FALSE(Contoured(plot));
}

}  // namespace
