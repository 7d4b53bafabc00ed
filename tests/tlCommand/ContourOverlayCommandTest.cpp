// The contour and overlay commands.

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/core/PlotSnapshot.h"
#include "tests/support/core/TestAccess.h"
#include "tests/support/core/TestPlot.h"
#include "tests/tlCommand/PlotCommandScene.h"
#include "tlCommand/ClearContoursPlotCommand.h"
#include "tlCommand/ClearOverlaysPlotCommand.h"
#include "tlCommand/CommandManager.h"
#include "tlCommand/ContourPlotCommand.h"
#include "tlCommand/CreateOverlayPlotCommand.h"
#include "tlCore/plots/PlotManager.h"

using plotCommandScene::KeepingClearContours;
using plotCommandScene::KeepingContour;
using plotCommandScene::Scene;
using testSupport::sameContourParams;
using testSupport::sampleContourParams;

namespace {

// Style for the overlay points the tests click in.
ornGraphics::GraphicsStyle pointStyle() {
    return ornGraphics::GraphicsStyle(ornGraphics::RGBColor(0, 0, 0), ornGraphics::Style_Solid,
                                      ornGraphics::Size_3, ornGraphics::Symbol_Filled_Circle);
}

// A plot that notes whether the settings it is asked to contour with are
// the very settings of the memento it is to record into.
class WatchfulPlot : public testSupport::TestPlot {
public:
    // Counts calls where the settings passed in are the very object held in the memento, so a test
    // can check that undo hands over a copy.
    void contour(const kxCore::ContourParams& settings,
                 kxCore::ContourChangedPlotMemento* memento) override {
        if (memento && memento->params() && &settings == memento->params().get()) ++aliased;
        TestPlot::contour(settings, memento);
    }
    int aliased = 0;
};

}  // namespace

// The plain command contours the plot but keeps no memento, so undo is refused even though
// redoable answers true; the plain clear likewise cannot be undone.
TEST(ContourPlotCommand, OnItsOwnItContoursButCannotBeUndone) {
    Scene scene;
    // Starting without contours means any params seen afterwards came from the command.
    scene.plot().clearContours(false, nullptr);
    tlCommand::ContourPlotCommand command(scene.id(), sampleContourParams(4));
    EXPECT_EQ(command.label(), "Contour Plot");
    ASSERT_TRUE(command.doCommand());
    ASSERT_TRUE(scene.plot().contourParams());
    EXPECT_TRUE(sameContourParams(*scene.plot().contourParams(), sampleContourParams(4)));
    EXPECT_FALSE(command.hasMemento());
    EXPECT_FALSE(command.undoable());
    EXPECT_TRUE(command.redoable());
    EXPECT_FALSE(command.undoCommand());

    tlCommand::ClearContoursPlotCommand clear(scene.id());
    EXPECT_EQ(clear.label(), "Clear Plot Contours");
    ASSERT_TRUE(clear.doCommand());
    EXPECT_FALSE(scene.plot().contourParams());
    EXPECT_FALSE(clear.undoable());
}

// Contouring a plot without contours, a contoured plot, and clearing a plot
// without contours: undo gives back exactly what was there.
TEST(ContourPlotCommand, UndoBringsBackTheContoursThereWere) {
    struct Case {
        const char* name;
        bool contouredBefore;
        bool clear;
    } const cases[] = {
        {"contour an uncontoured plot", false, false},
        {"contour a contoured plot", true, false},
        {"clear an uncontoured plot", false, true},
        {"clear a contoured plot", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        // Only the uncontoured cases clear first; the contoured cases use the scene's plot as
        // built.
        if (!c.contouredBefore) scene.plot().clearContours(false, nullptr);
        const auto before = scene.take();
        std::shared_ptr<tlCommand::Command> command;
        // The Keeping variants from the scene helper end with a memento, which the plain commands
        // above do not.
        if (c.clear)
            command = std::make_shared<KeepingClearContours>(scene.id());
        else
            command = std::make_shared<KeepingContour>(scene.id(), sampleContourParams(6));
        ASSERT_TRUE(command->doCommand());
        const auto after = scene.take();
        ASSERT_TRUE(command->undoCommand());
        // Snapshots taken before and after let undo and redo each be compared with the whole
        // recorded state.
        EXPECT_TRUE(plotCommandScene::sameState(before, scene.take()));
        EXPECT_TRUE(command->hasMemento());
        ASSERT_TRUE(command->redoCommand());
        EXPECT_TRUE(plotCommandScene::sameState(after, scene.take()));
    }
}

// The undo hands the plot a copy of the recorded settings, never the
// memento's own object, which the plot is about to overwrite.
TEST(ContourPlotCommand, UndoContoursFromACopyOfTheMemento) {
    Scene scene;
    // The plot is contoured with params 1 and adopted under its own id, so the command records
    // those params in its memento before contouring with params 2.
    auto plot = std::make_shared<WatchfulPlot>();
    plot->contour(sampleContourParams(1), nullptr);
    const kxCore::DocumentId id = kxCore::TestAccess::adoptPlot(plot);
    KeepingContour command(id, sampleContourParams(2));
    ASSERT_TRUE(command.doCommand());
    ASSERT_TRUE(command.undoCommand());
    // aliased stays zero only if undo passed settings other than the memento's own params object.
    EXPECT_EQ(plot->aliased, 0);
    ASSERT_TRUE(plot->contourParams());
    EXPECT_TRUE(sameContourParams(*plot->contourParams(), sampleContourParams(1)));
}

TEST(ClearOverlaysPlotCommand, UndoBringsEveryOverlayBackAndRedoClearsAgain) {
    Scene scene;
    // The scene starts with overlays, so clearing has something to bring back.
    ASSERT_TRUE(scene.plot().hasOverlays());
    const auto before = scene.take();
    tlCommand::ClearOverlaysPlotCommand command(scene.id());
    ASSERT_TRUE(command.doCommand());
    EXPECT_FALSE(scene.plot().hasOverlays());
    const auto cleared = scene.take();
    ASSERT_TRUE(command.undoCommand());
    EXPECT_TRUE(plotCommandScene::sameState(before, scene.take()));
    ASSERT_TRUE(command.redoCommand());
    EXPECT_TRUE(plotCommandScene::sameState(cleared, scene.take()));
}

// A click off the net, or on a plot kind without overlays, is refused: the
// command fails, records nothing and stays out of the history, and an undo
// afterwards reverts the command before it, never the overlays the plot had.
TEST(CreateOverlayPlotCommand, ARefusedOverlayRecordsNothing) {
    Scene scene;
    auto& manager = tlCommand::CommandManager::instance();
    // Clear, undo, redo and undo leave the clear command on the redo side and the overlays back on
    // the plot.
    ASSERT_TRUE(manager.doCommand(
        scene.id(), std::make_shared<tlCommand::ClearOverlaysPlotCommand>(scene.id())));
    ASSERT_TRUE(manager.undoCommand(scene.id()));
    ASSERT_TRUE(manager.redoCommand(scene.id()));
    ASSERT_TRUE(manager.undoCommand(scene.id()));
    const auto withOverlays = scene.take();

    const auto offNet =
        std::make_shared<tlCommand::CreateOverlayPlotCommand>(scene.id(), 0, 0, pointStyle());
    // The off-net click fails and stays out of the history, so the redo label still names the
    // clear and the overlays are unchanged.
    EXPECT_FALSE(manager.doCommand(scene.id(), offNet));
    EXPECT_FALSE(offNet->hasMemento());
    EXPECT_FALSE(offNet->undoable());
    EXPECT_EQ(manager.redoLabel(scene.id()), "Clear Plot Overlays");
    EXPECT_TRUE(plotCommandScene::sameState(withOverlays, scene.take()));

    auto plot = std::make_shared<testSupport::TestPlot>();
    // The plot gets one overlay before new ones are forbidden, so the refusal must leave that
    // overlay in place.
    plot->insert(kxCore::PackedOrientation(10, 10), kxCore::GeoDataId::badId(), pointStyle(),
                 kxCore::Plot_Overlay, 1.0f);
    plot->overlayable = false;
    const kxCore::DocumentId id = kxCore::TestAccess::adoptPlot(plot);
    const auto before = testSupport::PlotSnapshot::take(*plot);
    tlCommand::CreateOverlayPlotCommand refused(id, 20, 30, pointStyle());
    EXPECT_FALSE(refused.doCommand());
    EXPECT_FALSE(refused.hasMemento());
    // Undo after a refused do is refused too, and the plot's state matches its snapshot.
    EXPECT_FALSE(refused.undoCommand());
    EXPECT_TRUE(testSupport::samePlotState(before, testSupport::PlotSnapshot::take(*plot)));
}

TEST(CreateOverlayPlotCommand, UndoLeavesExactlyTheOverlaysThereWere) {
    Scene scene;
    const auto before = scene.take();
    // pixel gives the x, y click position that the command takes.
    const auto [x, y] = scene.pixel(30, 30);
    tlCommand::CreateOverlayPlotCommand command(scene.id(), x, y, pointStyle());
    EXPECT_EQ(command.label(), "Create Plot Overlay");
    ASSERT_TRUE(command.doCommand());
    // Creating the overlay adds one data item; undo takes it away again and keeps the recorded
    // memento.
    EXPECT_EQ(scene.plot().numData(), before.plot.numData + 1);
    ASSERT_TRUE(command.undoCommand());
    EXPECT_TRUE(plotCommandScene::sameState(before, scene.take()));
    EXPECT_TRUE(command.hasMemento());
}
