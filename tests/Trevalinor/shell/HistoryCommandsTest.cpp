// Undo, redo and Clear Command History from the Edit menu, and its labels.

#include <gtest/gtest.h>

#include "Trevalinor/resources/CommandIds.h"
#include "tests/Trevalinor/shell/PlotCommandsFixture.h"
#include "tests/support/gui/Driver.h"
#include "tlCommand/CommandManager.h"

namespace {

using namespace plotCommandsTest;

// The modal driver that also notes, at each message box, whether the client
// was inside its modal bracket and the window suspended.
class BracketWatch : public owl::testing::Driver {
public:
    // Only references are kept, so the client and window must outlive the watch.
    BracketWatch(TTalvioMDIClient& client, TGenericMDIChild& window)
        : Client(client), Window(window) {}
    // The state is noted before the base driver answers, so it reflects the moment the box is
    // shown. The answer still comes from the queued expectations.
    int MessageBox(const std::string& text, const std::string& caption, owl::uint type) override {
        Bracketed.push_back(Client.InModalBracket() && Window.Suspended);
        return Driver::MessageBox(text, caption, type);
    }
    std::vector<bool> Bracketed;

private:
    TTalvioMDIClient& Client;
    TGenericMDIChild& Window;
};

// The fixture's driver answers the plot-configuration sheet that each MakePlot call opens.
class HistoryCommands : public PlotCommandsTest {
protected:
    TPlotMDIChild& MakePlot(TDataDisplayMDIChild& dataWindow) {
        return MakeStereoPlot(dataWindow, driver);
    }
    owl::testing::Driver driver;
};

// With no MDI child, Undo and Redo do nothing, and both menu labels keep their defaults, with Undo
// as "&Undo\tCtrl+Z".
TEST_F(HistoryCommands, WithNoWindowNothingHappensAndTheMenuStays) {
    const std::string undo = MenuText(CM_UNDO), redo = MenuText(CM_REDO);
    Command(CM_UNDO);
    Command(CM_REDO);
    EXPECT_EQ(MenuText(CM_UNDO), undo);
    EXPECT_EQ(MenuText(CM_REDO), redo);
    EXPECT_EQ(undo, "&Undo\tCtrl+Z");
}

// With the data window active, Undo reads "Cannot Undo" and is greyed. Neither the key nor a
// direct command changes the plot: it keeps its 24 items, and its one history step stays undoable
// for its own document.
TEST_F(HistoryCommands, CtrlZInADataWindowTouchesNoPlot) {
    TDataDisplayMDIChild* data = OpenDataWindow(MakeDataset());
    TPlotMDIChild& plot = MakePlot(*data);
    Activate(*data);
    EXPECT_EQ(MenuText(CM_UNDO), "Cannot Undo");
    EXPECT_FALSE(MenuEnabled(CM_UNDO));
    Key(CM_UNDO);
    Command(CM_UNDO);  // even when it gets through
    EXPECT_EQ(plot.Plot()->numData(), 24u);
    EXPECT_EQ(History(plot), 1u);
    EXPECT_TRUE(tlCommand::CommandManager::instance().undoable(plot.GetDocumentId()));
    EXPECT_EQ(MenuText(CM_UNDO), "Cannot Undo");
}

// The second plot is active after it is made, so the undo removes its only step. The first plot
// then shows Undo and no Redo, and the second shows the opposite. Ctrl+Y brings the second plot's
// 24 items back.
TEST_F(HistoryCommands, EachWindowShowsItsOwnLabels) {
    TDataDisplayMDIChild* data = OpenDataWindow(MakeDataset());
    TPlotMDIChild& first = MakePlot(*data);
    TPlotMDIChild& second = MakePlot(*data);
    Command(CM_UNDO);  // the second plot's only step
    Activate(first);
    EXPECT_EQ(MenuText(CM_UNDO), "&Undo Add Plot Data Ctrl+Z");
    EXPECT_EQ(MenuText(CM_REDO), "Cannot Redo");
    Activate(second);
    EXPECT_EQ(MenuText(CM_UNDO), "Cannot Undo");
    EXPECT_EQ(MenuText(CM_REDO), "&Redo Add Plot Data Ctrl+Y");
    EXPECT_TRUE(MenuEnabled(CM_REDO));
    Key(CM_REDO);
    EXPECT_EQ(second.Plot()->numData(), 24u);
}

// Answering No produces exactly one question with this caption and text and clears nothing.
// Answering Yes empties the history of every document, resets the Undo label and greys Clear, but
// the plots keep their data.
TEST_F(HistoryCommands, ClearAsksAndOnlyYesClearsEveryHistory) {
    TDataDisplayMDIChild* data = OpenDataWindow(MakeDataset());
    TPlotMDIChild& first = MakePlot(*data);
    MakePlot(*data);
    EXPECT_TRUE(MenuEnabled(CM_CLEARHISTORY));
    driver.ExpectMessage(owl::IDNO);
    Command(CM_CLEARHISTORY);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Clear Command History");
    EXPECT_EQ(driver.Messages()[0].Text,
              "This will remove all undo/redo information.\nDo you want to continue?");
    EXPECT_EQ(History(first), 1u);

    driver.ExpectMessage(owl::IDYES);
    Command(CM_CLEARHISTORY);
    EXPECT_TRUE(tlCommand::CommandManager::instance().empty());
    EXPECT_EQ(MenuText(CM_UNDO), "Cannot Undo");
    EXPECT_FALSE(MenuEnabled(CM_CLEARHISTORY));
    // The plots keep what they show.
    EXPECT_EQ(first.Plot()->numData(), 24u);
}

// When the question is asked, the client is in its modal bracket and the plot is suspended. Both
// are over once the command returns, and answering No keeps the plot's step.
TEST_F(HistoryCommands, TheClearQuestionRunsInsideTheModalBracket) {
    TDataDisplayMDIChild* data = OpenDataWindow(MakeDataset());
    TPlotMDIChild& plot = MakePlot(*data);
    // The watch is built after the plot, and here it answers the clear question and records the
    // bracket state.
    BracketWatch watch(*client, plot);
    watch.ExpectMessage(owl::IDNO);
    Command(CM_CLEARHISTORY);
    EXPECT_EQ(watch.Bracketed, std::vector<bool>{true});
    EXPECT_FALSE(client->InModalBracket());
    EXPECT_FALSE(plot.Suspended);
    EXPECT_EQ(History(plot), 1u);
}

}  // namespace
