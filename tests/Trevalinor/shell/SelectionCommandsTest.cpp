// What becomes of selected data: after a selection in a plot, a new dataset
// or the selection shown in the data windows; from a data window's context
// menu, a new dataset of its selected rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/HighlightIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "ornGraphics/GraphicsPath.h"
#include "tests/Trevalinor/shell/PlotCommandsFixture.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Mouse.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/SelectionManager.h"

namespace {

using namespace plotCommandsTest;
using kxCore::SelectionManager;

// Each test starts from one dataset shown in one data window and one stereo plot of that dataset,
// reached through the plot's configuration sheet.
class SelectionCommands : public PlotCommandsTest {
protected:
    // The driver must expect the configuration sheet before CM_PLOTSTEREO is sent, because the
    // sheet opens inside the command. The plot is then the first of the plot windows.
    void SetUp() override {
        PlotCommandsTest::SetUp();
        dataset = MakeDataset();
        dataWindow = OpenDataWindow(dataset);
        driver.ExpectSheet("Plot Configuration").Press(owl::IDOK);
        Command(CM_PLOTSTEREO);
        plot = PlotWindows().at(0);
    }
    // Selects the data of the dataset's rows, as a selection in the plot does.
    void SelectInPlot(const std::vector<unsigned>& rows) {
        std::vector<kxCore::GeoDataId> ids;
        // Row indexes are turned into the data ids of those rows in the fixture's dataset. The
        // ids, not the rows, become the current selection that the highlight command reads.
        kxCore::DataManager::instance().getDataRefsFromIndexes(rows, dataset, ids);
        SelectionManager::instance().setSelectedData(ids, SelectionManager::Current_Selection);
    }
    // Keeps only the client's children that are data windows, in the client's child order. Tests
    // take index 1 as the window the command made, since the fixture's window comes first.
    std::vector<TDataDisplayMDIChild*> DataWindows() const {
        std::vector<TDataDisplayMDIChild*> windows;
        for (owl::TWindow* child : client->GetChildren())
            if (auto* data = dynamic_cast<TDataDisplayMDIChild*>(child)) windows.push_back(data);
        return windows;
    }

    kxCore::DatasetId dataset;
    TDataDisplayMDIChild* dataWindow = nullptr;
    TPlotMDIChild* plot = nullptr;
    // Answers the dialogs that a test announces with its Expect calls before the action that opens
    // them.
    owl::testing::Driver driver;
};

// Pressing OK on the highlight dialog without clicking Highlight takes the new-dataset path. Three
// selected rows give a second data window over a different dataset of three data, marked changed
// and made the current dataset.
TEST_F(SelectionCommands, ASelectionInAPlotBecomesANewDataset) {
    SelectInPlot({1, 4, 5});
    // The expectation comes first because the dialog opens inside SendCommandToClient.
    driver.ExpectDialog(HighlightIds::Dialog).Press(owl::IDOK);
    plot->SendCommandToClient(CM_HIGHLIGHTSELECTION);
    const std::vector<TDataDisplayMDIChild*> windows = DataWindows();
    ASSERT_EQ(windows.size(), 2u);
    TDataDisplayMDIChild& made = *windows[1];
    EXPECT_NE(made.GetDatasetId(), dataset);
    EXPECT_EQ(kxCore::DataManager::instance().getDatasetFromId(made.GetDatasetId())->size(), 3u);
    EXPECT_EQ(made.GetGrid()->GetItemCount(), 3);
    EXPECT_TRUE(made.Changed);
    EXPECT_EQ(kxCore::DataManager::instance().getCurrDatasetId(), made.GetDatasetId());
}

// Clicking Highlight before OK chooses the other answer. No window is added, and the fixture's
// data window selects exactly rows 0 and 2, the rows given to SelectInPlot.
TEST_F(SelectionCommands, ASelectionInAPlotIsShownInTheDataWindows) {
    SelectInPlot({0, 2});
    driver.ExpectDialog(HighlightIds::Dialog).Click(HighlightIds::Highlight).Press(owl::IDOK);
    plot->SendCommandToClient(CM_HIGHLIGHTSELECTION);
    EXPECT_EQ(DataWindows().size(), 1u);
    std::vector<unsigned> rows;
    ASSERT_TRUE(dataWindow->GetSelectedRows(rows));
    EXPECT_EQ(rows, (std::vector<unsigned>{0, 2}));
}

// A freehand outline drawn with the mouse round a group of data on the plot:
// through the highlight dialog the data window selects exactly the data the
// plot's own selection by that outline finds, and a new dataset holds
// exactly them.
TEST_F(SelectionCommands, AFreehandOutlineSelectsWhatThePlotFindsInside) {
    std::vector<owl::TPoint> outline;
    ornGraphics::GraphicsPath path;
    // The 60 points lie on an ellipse centred at (255, 100) with half-widths 75 and 70. For
    // example, i = 15 is a quarter turn, which gives (255, 170). The same points, as floats, make
    // the path that the plot is asked about directly.
    for (int i = 0; i < 60; ++i) {
        const double a = 2 * 3.14159265358979 * i / 60;
        outline.emplace_back(255 + static_cast<int>(std::lround(75 * std::cos(a))),
                             100 + static_cast<int>(std::lround(70 * std::sin(a))));
        path.push_back(
            {static_cast<float>(outline.back().x), static_cast<float>(outline.back().y)});
    }
    std::vector<kxCore::GeoDataId> inside;
    // The plot's own selection by the path gives the expected ids. They are sorted so that they
    // compare with the window's selection whatever the order.
    ASSERT_TRUE(plot->Plot()->selectData(path, inside, true, true));
    std::sort(inside.begin(), inside.end());
    const std::size_t all = kxCore::DataManager::instance().getDatasetFromId(dataset)->size();
    // Requiring more than two data inside, and fewer than the whole dataset, keeps the test from
    // passing on an empty selection or on a select-all.
    ASSERT_GT(inside.size(), 2u);
    ASSERT_LT(inside.size(), all);
    // Draws the outline as a user would: begin freehand, press the left button at the first point,
    // drag through every point, release at the last point, and finish. Finishing brings up the
    // highlight dialog.
    auto drawOutline = [&] {
        // On top, and inside the frame, where the mouse goes.
        plot->SetWindowPos(0, 0, 0, 0, owl::SWP_NOSIZE | owl::SWP_NOZORDER);
        Activate(*plot);
        plot->SendCommand(CM_BEGINFREEHAND);
        owl::testing::MouseDown(*plot, outline.front());
        for (const owl::TPoint& p : outline) owl::testing::MouseMove(*plot, p, owl::MK_LBUTTON);
        owl::testing::MouseUp(*plot, outline.back());
        plot->SendCommand(CM_FINISHFREEHAND);
    };

    // Each outline brings up the dialog once, so each pass needs its own expectation. The first
    // pass answers Highlight and the second answers new dataset.
    driver.ExpectDialog(HighlightIds::Dialog).Click(HighlightIds::Highlight).Press(owl::IDOK);
    drawOutline();
    std::vector<kxCore::GeoDataId> selected;
    ASSERT_TRUE(dataWindow->GetSelectedIds(selected));
    std::sort(selected.begin(), selected.end());
    EXPECT_EQ(selected, inside);
    EXPECT_EQ(DataWindows().size(), 1u);

    driver.ExpectDialog(HighlightIds::Dialog).Press(owl::IDOK);
    drawOutline();
    const std::vector<TDataDisplayMDIChild*> windows = DataWindows();
    ASSERT_EQ(windows.size(), 2u);
    // The new dataset and its grid hold exactly as many data as the plot found inside the path.
    EXPECT_EQ(kxCore::DataManager::instance().getDatasetFromId(windows[1]->GetDatasetId())->size(),
              inside.size());
    EXPECT_EQ(windows[1]->GetGrid()->GetItemCount(), static_cast<int>(inside.size()));
}

// Two cases, with no dialog expected in either. With the selection cleared, the plot's command
// asks nothing. With a selection, the same command sent from a data window asks nothing. No window
// is added.
TEST_F(SelectionCommands, NothingIsAskedWithoutASelectionOrFromADataWindow) {
    SelectionManager::instance().clearSelection(SelectionManager::Current_Selection);
    plot->SendCommandToClient(CM_HIGHLIGHTSELECTION);
    SelectInPlot({0});
    dataWindow->SendCommandToClient(CM_HIGHLIGHTSELECTION);
    EXPECT_EQ(DataWindows().size(), 1u);
}

// From a data window's menu command, selected rows 3 and 7 become a new dataset of two data with
// no dialog in between. The new window is changed and current.
TEST_F(SelectionCommands, TheDataWindowsSelectedRowsBecomeANewDataset) {
    Activate(*dataWindow);
    SelectRows(*dataWindow, {3, 7});
    Command(CM_DATAWINDOWMENU);
    const std::vector<TDataDisplayMDIChild*> windows = DataWindows();
    ASSERT_EQ(windows.size(), 2u);
    TDataDisplayMDIChild& made = *windows[1];
    EXPECT_EQ(made.GetGrid()->GetItemCount(), 2);
    EXPECT_TRUE(made.Changed);
    EXPECT_EQ(kxCore::DataManager::instance().getCurrDatasetId(), made.GetDatasetId());
}

}  // namespace
