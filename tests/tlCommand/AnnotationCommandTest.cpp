// The annotation commands act on a window's annotation manager.

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "tests/support/core/TestAccess.h"
#include "tests/tlCommand/PlotCommandScene.h"
#include "tlCommand/CommandManager.h"
#include "tlCommand/CreateAnnotationPlotCommand.h"
#include "tlCommand/DeleteAnnotationPlotCommand.h"
#include "tlCommand/ModifyAnnotationPlotCommand.h"
#include "tlCommand/MoveAnnotationPlotCommand.h"
#include "tlCore/plots/AnnotationCreatedPlotMemento.h"

using plotCommandScene::Scene;
using plotCommandScene::textSettings;

// The scene starts with three annotations. Create adds one and makes it current, undo removes it
// and clears current, and redo restores the same shared object rather than a rebuilt copy.
TEST(CreateAnnotationPlotCommand, UndoAndRedoPutBackTheVeryObjectAsCurrent) {
    Scene scene;
    const auto& manager = scene.annotations();
    tlCommand::CreateAnnotationPlotCommand command(scene.id(), manager, textSettings(5));
    ASSERT_TRUE(command.doCommand());
    const auto created = manager->current();
    ASSERT_TRUE(created);
    // The new annotation's id is 0 even though the scene already holds three annotations.
    EXPECT_EQ(created->id().value(), 0u);
    kxCore::TextPlotAnnotationParams shown;
    created->get(shown);
    EXPECT_EQ(shown.text(), "Note 5");
    EXPECT_EQ(shown.center(), textSettings(5).center());

    ASSERT_TRUE(command.undoCommand());
    EXPECT_EQ(scene.annotationList().size(), 3u);
    EXPECT_FALSE(manager->current());
    ASSERT_TRUE(command.redoCommand());
    // Pointer equality: redo restores the same object, not an equal copy, and appends it at the
    // end of the list.
    EXPECT_EQ(manager->current(), created);
    EXPECT_EQ(scene.annotationList().back(), created);
}

// Redo without a memento runs the do step, the subclass's where it has one.
TEST(CreateAnnotationPlotCommand, RedoWithoutMementoRunsTheDoStepThroughItsSlot) {
    // Counts calls to the virtual do step, to show that redo reaches the subclass's override.
    class Counting : public tlCommand::CreateAnnotationPlotCommand {
    public:
        using CreateAnnotationPlotCommand::CreateAnnotationPlotCommand;
        int done = 0;

    protected:
        bool doCommandImpl() override {
            ++done;
            return CreateAnnotationPlotCommand::doCommandImpl();
        }
    };
    Scene scene;
    Counting command(scene.id(), scene.annotations(), textSettings(6));
    // A fresh command has no memento, so redo runs doCommandImpl once. That leaves a memento
    // behind and grows the scene from three annotations to four.
    ASSERT_TRUE(command.redoCommand());
    EXPECT_EQ(command.done, 1);
    EXPECT_TRUE(command.hasMemento());
    EXPECT_EQ(scene.annotationList().size(), 4u);

    // With a null manager, do, redo and undo all report failure.
    tlCommand::CreateAnnotationPlotCommand orphan(scene.id(), nullptr, textSettings(6));
    EXPECT_FALSE(orphan.doCommand());
    EXPECT_FALSE(orphan.redoCommand());
    EXPECT_FALSE(orphan.undoCommand());
}

TEST(DeleteAnnotationPlotCommand, AnAnnotationNotListedStaysOutOfTheHistory) {
    Scene scene;
    // Id 9 is not in the scene, so deleting it fails.
    auto stranger = std::make_shared<kxCore::TextPlotAnnotation>(kxCore::PlotAnnotationId(9));
    auto& manager = tlCommand::CommandManager::instance();
    EXPECT_FALSE(
        manager.doCommand(scene.id(), std::make_shared<tlCommand::DeleteAnnotationPlotCommand>(
                                          scene.id(), scene.annotations(), stranger)));
    // The manager keeps no history entry for a command whose do step failed.
    EXPECT_EQ(manager.size(scene.id()), 0u);

    const auto first = scene.annotationList().front();
    // Run directly rather than through the manager. It removes the first of three annotations,
    // leaving two.
    tlCommand::DeleteAnnotationPlotCommand command(scene.id(), scene.annotations(), first);
    ASSERT_TRUE(command.doCommand());
    EXPECT_EQ(scene.annotationList().size(), 2u);
    ASSERT_TRUE(command.undoCommand());
    // Undo puts the deleted annotation back at the end of the list, not at the front where it was.
    EXPECT_EQ(scene.annotationList().back(), first);
    // A null annotation makes the do step fail.
    EXPECT_FALSE(tlCommand::DeleteAnnotationPlotCommand(scene.id(), scene.annotations(), nullptr)
                     .doCommand());
}

TEST(ModifyAnnotationPlotCommand, UndoShowsTheOldSettingsAndRedoTheNew) {
    Scene scene;
    const auto annotation = scene.annotationList()[1];
    // take snapshots the scene. sameState compares snapshots, so undo and redo are checked against
    // whole states rather than single fields.
    const auto before = scene.take();
    tlCommand::ModifyAnnotationPlotCommand command(scene.id(), scene.annotations(), annotation,
                                                   textSettings(9).cloneShared());
    ASSERT_TRUE(command.doCommand());
    const auto after = scene.take();
    kxCore::TextPlotAnnotationParams shown;
    annotation->get(shown);
    EXPECT_EQ(shown.text(), "Note 9");
    EXPECT_EQ(shown.fillColor(), textSettings(9).fillColor());
    ASSERT_TRUE(command.undoCommand());
    EXPECT_TRUE(plotCommandScene::sameState(before, scene.take()));
    ASSERT_TRUE(command.redoCommand());
    EXPECT_TRUE(plotCommandScene::sameState(after, scene.take()));

    // With null settings, do fails and leaves no memento, so undo has nothing to restore and fails
    // too.
    tlCommand::ModifyAnnotationPlotCommand empty(scene.id(), scene.annotations(), annotation,
                                                 nullptr);
    EXPECT_FALSE(empty.doCommand());
    EXPECT_FALSE(empty.hasMemento());
    EXPECT_FALSE(empty.undoCommand());
}

// The move command reports success for do, undo and redo, and counts as undoable. Yet it keeps no
// memento and leaves the scene exactly as it was.
TEST(MoveAnnotationPlotCommand, ReportsSuccessAndChangesNothing) {
    Scene scene;
    const auto before = scene.take();
    tlCommand::MoveAnnotationPlotCommand command(scene.id(), scene.annotations(),
                                                 scene.annotationList().front(),
                                                 ornGraphics::TwoDPoint<float>(5.0f, 6.0f));
    EXPECT_TRUE(command.doCommand());
    EXPECT_TRUE(command.undoable());
    EXPECT_TRUE(command.undoCommand());
    EXPECT_TRUE(command.redoCommand());
    EXPECT_FALSE(command.hasMemento());
    EXPECT_TRUE(plotCommandScene::sameState(before, scene.take()));
}

// A copy holds a memento of its own, with its own copy of the annotation.
TEST(AnnotationCommands, CopiesHoldTheirOwnMementos) {
    Scene scene;
    tlCommand::CreateAnnotationPlotCommand command(scene.id(), scene.annotations(),
                                                   textSettings(2));
    ASSERT_TRUE(command.doCommand());
    // The clone must carry its own memento. The check below compares the mementos' annotation
    // pointers: distinct pointers show the copy is deep, not shared.
    const auto copy = command.clone();
    ASSERT_TRUE(copy->hasMemento());
    const auto* original = dynamic_cast<const kxCore::AnnotationCreatedPlotMemento*>(
        std::as_const(command).memento().get());
    const auto* copied = dynamic_cast<const kxCore::AnnotationCreatedPlotMemento*>(
        std::as_const(*copy).memento().get());
    ASSERT_TRUE(original && copied);
    EXPECT_NE(original->annotation(), copied->annotation());
}
