// The style, rename and resize commands and their mementos.

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/core/PlotSnapshot.h"
#include "tests/tlCommand/PlotCommandScene.h"
#include "tlCommand/CommandManager.h"
#include "tlCommand/ModifyStylePlotCommand.h"
#include "tlCommand/RenamePlotCommand.h"
#include "tlCommand/RenamePlotCommandMemento.h"
#include "tlCommand/ResizePlotCommand.h"
#include "tlCommand/ResizePlotCommandMemento.h"
#include "tlCore/plots/StyleChangedPlotMemento.h"

using kxCore::PlotState;
using ornGraphics::RGBColor;
using plotCommandScene::KeepingResize;
using plotCommandScene::Scene;

namespace {

// A style command that can be handed a memento of its own making.
class StyleWithMemento : public tlCommand::ModifyStylePlotCommand {
public:
    using ModifyStylePlotCommand::ModifyStylePlotCommand;
    // Exposes the protected memento setter so a test can install a memento the command never
    // recorded.
    void keep(std::shared_ptr<ornShared::Memento> recorded) { memento(std::move(recorded)); }
    using ModifyStylePlotCommand::params;
};

// Only width and height vary; the other arguments are fixed, so equal sizes compare equal.
kxCore::PlotSize size(float width, float height) {
    return kxCore::PlotSize(width, height, 5.0f, 6.0f, kxCore::PlotSize::Point(0.0f, 0.0f));
}

}  // namespace

// Undo gives back the old parameters and layers; the state is the command's,
// with its requests carried out again for the old parameters.
TEST(ModifyStylePlotCommand, UndoRestylesTheLayersBackUnderTheCommandsState) {
    Scene scene;
    kxCore::StereoPlot& plot = scene.plot();
    const auto before = scene.take();
    kxCore::StereoPlotParams params = plot.plotParams();
    params.getPlotSymbols().setLineColor(RGBColor(1, 2, 3));
    params.setIsLowerHem(false);
    // The state asks for line colour, hemisphere and display option work on top of the plot's
    // current state.
    const PlotState state(plot.plotState().get() | PlotState::Line_Color_Changed |
                          PlotState::Hemisphere_Changed | PlotState::Display_Options_Changed);
    tlCommand::ModifyStylePlotCommand command(scene.id(), params, state);
    EXPECT_EQ(command.label(), "Plot Style");
    ASSERT_TRUE(command.doCommand());
    EXPECT_EQ(plot.plotParams().getPlotSymbols().getLineColor(), RGBColor(1, 2, 3));
    // After do the plot state is back to the scene's: the requests were carried out, not left
    // pending.
    EXPECT_EQ(plot.plotState().get(), before.plot.state);
    // Kept to check that redo reproduces the same result.
    const auto after = scene.take();
    ASSERT_TRUE(command.undoCommand());
    EXPECT_TRUE(plotCommandScene::sameState(before, scene.take()));
    ASSERT_TRUE(command.redoCommand());
    EXPECT_TRUE(plotCommandScene::sameState(after, scene.take()));
}

// An option sheet previews through the pending command: a second Apply
// replaces the first preview, Cancel reverts the preview on the plot, and
// Apply then OK puts the previewed change on the history, where undo takes
// it back and redo makes it again.
TEST(ModifyStylePlotCommand, PreviewsCancelAndCommitThroughThePendingCommand) {
    Scene scene;
    auto& manager = tlCommand::CommandManager::instance();
    // Each call builds a new command from the plot's parameters at that moment, so the second
    // Apply starts from the first preview.
    const auto lineColour = [&scene](const RGBColor& colour) {
        kxCore::StereoPlotParams params = scene.plot().plotParams();
        params.getPlotSymbols().setLineColor(colour);
        return std::make_shared<tlCommand::ModifyStylePlotCommand>(
            scene.id(), params,
            PlotState(scene.plot().plotState().get() | PlotState::Line_Color_Changed));
    };
    const auto before = scene.take();
    ASSERT_TRUE(manager.applyCommand(scene.id(), lineColour(RGBColor(10, 0, 0))));
    const auto firstPreview = scene.take();
    EXPECT_NE(firstPreview, before);
    ASSERT_TRUE(manager.applyCommand(scene.id(), lineColour(RGBColor(20, 0, 0))));
    EXPECT_NE(scene.take(), firstPreview);
    // Cancelling with true reverts the preview on the plot and leaves no pending or history entry.
    ASSERT_TRUE(manager.cancelApplyCommand(scene.id(), true));
    EXPECT_TRUE(plotCommandScene::sameState(before, scene.take()));
    EXPECT_TRUE(manager.empty(scene.id()));

    ASSERT_TRUE(manager.applyCommand(scene.id(), lineColour(RGBColor(30, 0, 0))));
    const auto committed = scene.take();
    // Committing with false leaves the plot as previewed, so the state still equals the preview.
    ASSERT_TRUE(manager.doApplyCommand(scene.id(), false));
    EXPECT_TRUE(plotCommandScene::sameState(committed, scene.take()));
    EXPECT_EQ(manager.undoLabel(scene.id()), "Plot Style");
    ASSERT_TRUE(manager.undoCommand(scene.id()));
    EXPECT_TRUE(plotCommandScene::sameState(before, scene.take()));
    ASSERT_TRUE(manager.redoCommand(scene.id()));
    EXPECT_TRUE(plotCommandScene::sameState(committed, scene.take()));
}

TEST(ModifyStylePlotCommand, UndoWithoutRecordedParametersOnlyRegenerates) {
    Scene scene;
    const auto before = scene.take();
    StyleWithMemento command(scene.id(), scene.plot().plotParams(), PlotState());
    // Undo succeeds even with no memento, doing only a regeneration.
    EXPECT_TRUE(command.undoCommand());  // no memento at all
    // An empty style memento has no recorded parameters, so undo again only regenerates and the
    // state stays as before.
    command.keep(std::make_shared<kxCore::StyleChangedPlotMemento>());
    EXPECT_TRUE(command.undoCommand());
    EXPECT_TRUE(plotCommandScene::sameState(before, scene.take()));
    EXPECT_TRUE(command.undoable());
    // The command's own parameters survive the undos.
    ASSERT_TRUE(command.params());
}

TEST(RenamePlotCommand, RenameUndoRedoUndoEndsWithTheOldName) {
    Scene scene;
    tlCommand::RenamePlotCommand command(scene.id(), "Ridge");
    EXPECT_EQ(command.label(), "Plot Name");
    // Nothing is recorded before do, so there is nothing to undo.
    EXPECT_FALSE(command.undoable());
    ASSERT_TRUE(command.doCommand());
    EXPECT_EQ(scene.plot().name(), "Ridge");
    EXPECT_EQ(scene.plot().port()->getName(), "Ridge");
    // Each do or redo records the name it replaces, so after undo, redo and undo the scene's first
    // name is back.
    ASSERT_TRUE(command.undoCommand());
    ASSERT_TRUE(command.redoCommand());
    EXPECT_EQ(scene.plot().name(), "Ridge");
    ASSERT_TRUE(command.undoCommand());
    EXPECT_EQ(scene.plot().name(), "Coastal section");
    EXPECT_EQ(scene.plot().port()->getName(), "Coastal section");
}

TEST(ResizePlotCommand, OnItsOwnItResizesButCannotBeUndone) {
    Scene scene;
    tlCommand::ResizePlotCommand command(scene.id(), size(310.0f, 290.0f));
    EXPECT_EQ(command.label(), "Resize Plot");
    ASSERT_TRUE(command.doCommand());
    EXPECT_EQ(scene.plot().plotSize(), size(310.0f, 290.0f));
    // The port's half width is half the new width: 310 / 2 = 155.
    EXPECT_EQ(scene.plot().port()->halfWidth(), 155.0f);
    EXPECT_FALSE(command.undoable());
    // The plain command records no memento: redo just resizes again, and undo fails.
    EXPECT_TRUE(command.redoCommand());
    EXPECT_FALSE(command.hasMemento());
    EXPECT_FALSE(command.undoCommand());
}

// With the memento kept by a subclass, undo returns to the first size
// whatever redo and undo pairs come between.
TEST(ResizePlotCommand, AKeptMementoUndoesEveryResize) {
    Scene scene;
    const auto before = scene.take();
    // This subclass keeps a WindowSizeMemento on each do and redo, and its undo requires that
    // kind.
    KeepingResize command(scene.id(), size(320.0f, 300.0f));
    ASSERT_TRUE(command.doCommand());
    const auto after = scene.take();
    // Three undo and redo pairs, each checked against the first size and the resized state.
    for (int pair = 0; pair < 3; ++pair) {
        ASSERT_TRUE(command.undoCommand());
        EXPECT_TRUE(plotCommandScene::sameState(before, scene.take()));
        ASSERT_TRUE(command.redoCommand());
        EXPECT_TRUE(plotCommandScene::sameState(after, scene.take()));
    }
}

TEST(PlotCommandMementos, CopiesCarryTheWholeContent) {
    tlCommand::RenamePlotCommandMemento name;
    // A fresh rename memento holds an empty name, and a fresh resize memento a default size.
    EXPECT_EQ(name.name(), "");
    name.name("Fold hinge");
    // The copy carries the name, not a default.
    const auto nameCopy = name.cloneShared();
    EXPECT_EQ(dynamic_cast<const tlCommand::RenamePlotCommandMemento&>(*nameCopy).name(),
              "Fold hinge");

    tlCommand::ResizePlotCommandMemento resize;
    EXPECT_EQ(resize.size(), kxCore::PlotSize());
    resize.size(size(11.0f, 12.0f));
    const auto resizeCopy = resize.clone();
    EXPECT_EQ(dynamic_cast<const tlCommand::ResizePlotCommandMemento&>(*resizeCopy).size(),
              size(11.0f, 12.0f));

    // A window-side memento stays of its own kind when copied.
    plotCommandScene::WindowSizeMemento window;
    window.size(size(13.0f, 14.0f));
    // The Cloneable base keeps the derived type through cloneShared, and the copy still carries
    // the size.
    const auto windowCopy = window.cloneShared();
    ASSERT_TRUE(dynamic_cast<const plotCommandScene::WindowSizeMemento*>(windowCopy.get()));
    EXPECT_EQ(dynamic_cast<const tlCommand::ResizePlotCommandMemento&>(*windowCopy).size(),
              size(13.0f, 14.0f));
}
