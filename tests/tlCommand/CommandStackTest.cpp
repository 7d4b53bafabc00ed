/*
 * Tests a single bounded undo history: a list of shared commands with a current position, plus one
 * pending preview kept outside the history. Doing a command drops every undone entry above the
 * position, and past the limit it drops the oldest entry. Undo and redo move the position even
 * when the command's own undo or redo fails, but not when the command refuses. A pending preview
 * is reverted first by a second apply and by a do, undo or redo that goes ahead. A commit either
 * records the preview as it ran or reruns it so that undo returns to the state before the preview.
 * Copies share the command objects but keep their own positions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/tlCommand/CountingCommand.h"
#include "tlCommand/CommandStack.h"

using tlCommand::CommandStack;
using tlCommandTest::Board;
using tlCommandTest::counting;

namespace {

// A stack of the program's size and the board its commands count on.
class CommandStackTest : public ::testing::Test {
protected:
    Board board;
    // The limit of 32 is what the thirty-third-do test counts on.
    CommandStack stack{32};
};

}  // namespace

TEST_F(CommandStackTest, NewStackIsEmpty) {
    EXPECT_EQ(stack.maxCommands(), 32u);
    EXPECT_TRUE(stack.empty());
    EXPECT_EQ(stack.size(), 0u);
    EXPECT_FALSE(stack.undoable());
    EXPECT_FALSE(stack.redoable());
    EXPECT_FALSE(stack.doable());
    EXPECT_EQ(stack.undoLabel(), "");
    EXPECT_EQ(stack.redoLabel(), "");
    EXPECT_FALSE(stack.undoCommand());
    EXPECT_FALSE(stack.redoCommand());
    // A null command is refused and leaves the stack empty.
    EXPECT_FALSE(stack.doCommand(nullptr));
    EXPECT_TRUE(stack.empty());
}

TEST_F(CommandStackTest, ThirtyThirdDoDropsTheOldest) {
    std::vector<std::weak_ptr<tlCommand::Command>> watched;
    for (int i = 1; i <= 33; ++i) {
        auto command = counting(board, "C" + std::to_string(i), i);
        watched.push_back(command);
        ASSERT_TRUE(stack.doCommand(command));
    }
    EXPECT_EQ(stack.size(), 32u);
    // The stack held the only share of the first command; dropping it did not undo it.
    EXPECT_TRUE(watched.front().expired());
    // 1 + 2 + ... + 33 = 33 * 34 / 2 = 561 is on the board, because dropping C1 off the bottom
    // never undid it.
    EXPECT_EQ(board.value, 33 * 34 / 2);
    // Undoing C33 down to C2 takes 32 steps, the whole kept history.
    for (int i = 33; i >= 2; --i) {
        EXPECT_EQ(stack.undoLabel(), "C" + std::to_string(i));
        ASSERT_TRUE(stack.undoCommand()) << i;
    }
    // Only the first command's change is left, and it can no longer be undone.
    EXPECT_EQ(board.value, 1);
    EXPECT_FALSE(stack.undoCommand());
    // C2 is now the oldest entry and so the next redo.
    EXPECT_EQ(stack.redoLabel(), "C2");
}

TEST_F(CommandStackTest, NewCommandDropsTheUndoneOnes) {
    auto b = counting(board, "B", 10);
    std::weak_ptr<tlCommand::Command> watchB = b;
    stack.doCommand(counting(board, "A", 1));
    stack.doCommand(std::move(b));
    stack.undoCommand();
    // Doing C while B is undone discards B, whose weak pointer then expires. The history becomes
    // A, C and the board holds 1 + 100 = 101.
    stack.doCommand(counting(board, "C", 100));
    EXPECT_TRUE(watchB.expired());
    EXPECT_EQ(stack.size(), 2u);
    EXPECT_FALSE(stack.redoable());
    EXPECT_EQ(stack.redoLabel(), "");
    EXPECT_EQ(board.value, 101);
    EXPECT_EQ(stack.undoLabel(), "C");
    stack.undoCommand();
    EXPECT_EQ(stack.undoLabel(), "A");
    stack.undoCommand();
    EXPECT_EQ(board.value, 0);
    EXPECT_FALSE(stack.undoable());
}

TEST_F(CommandStackTest, NewCommandAfterEverythingUndoneLeavesOnlyIt) {
    stack.doCommand(counting(board, "A", 1));
    stack.doCommand(counting(board, "B", 10));
    stack.undoCommand();
    stack.undoCommand();
    // With both entries undone, the new command replaces the whole history.
    stack.doCommand(counting(board, "C", 100));
    EXPECT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack.undoLabel(), "C");
    stack.undoCommand();
    EXPECT_FALSE(stack.undoable());
    EXPECT_EQ(board.value, 0);
}

TEST_F(CommandStackTest, UndoPastTheEndThenRedo) {
    stack.doCommand(counting(board, "A", 1));
    EXPECT_TRUE(stack.undoCommand());
    // A second undo at the bottom answers false and moves nothing.
    EXPECT_FALSE(stack.undoCommand());
    EXPECT_EQ(stack.redoLabel(), "A");
    EXPECT_TRUE(stack.redoCommand());
    EXPECT_EQ(board.value, 1);
    EXPECT_FALSE(stack.redoable());
    EXPECT_EQ(stack.undoLabel(), "A");
}

TEST_F(CommandStackTest, FailedDoLeavesTheHistoryAlone) {
    stack.doCommand(counting(board, "A", 1));
    stack.doCommand(counting(board, "B", 10));
    stack.undoCommand();
    auto failing = counting(board, "F", 1000);
    failing->failDo = true;
    // The failing command is not recorded and does not discard the undone B, so B can still be
    // redone to reach 1 + 10 = 11.
    EXPECT_FALSE(stack.doCommand(failing));
    EXPECT_EQ(stack.size(), 2u);
    EXPECT_EQ(stack.undoLabel(), "A");
    EXPECT_EQ(stack.redoLabel(), "B");
    EXPECT_TRUE(stack.redoCommand());
    EXPECT_EQ(board.value, 11);
}

TEST_F(CommandStackTest, FailedUndoStillMovesToTheRedoSide) {
    stack.doCommand(counting(board, "A", 1));
    auto b = counting(board, "B", 10);
    b->failUndo = true;
    stack.doCommand(b);
    // B's undo hook fails and leaves 11 on the board, yet B moves to the redo side and A is next
    // to undo.
    EXPECT_FALSE(stack.undoCommand());
    EXPECT_EQ(board.value, 11);
    EXPECT_EQ(stack.redoLabel(), "B");
    EXPECT_EQ(stack.undoLabel(), "A");
    // A's memento holds the value from before A.
    EXPECT_TRUE(stack.undoCommand());
    // Undoing A restores its memento's 0, which also wipes out B's 10.
    EXPECT_EQ(board.value, 0);
}

TEST_F(CommandStackTest, FailedRedoStillMovesToTheUndoSide) {
    auto a = counting(board, "A", 1);
    a->failRedo = true;
    stack.doCommand(a);
    stack.doCommand(counting(board, "B", 10));
    stack.undoCommand();
    stack.undoCommand();
    // A's redo hook fails and the board stays 0, yet A moves to the undo side. The next redo is B,
    // which adds its 10 to that 0.
    EXPECT_FALSE(stack.redoCommand());
    EXPECT_EQ(board.value, 0);
    EXPECT_EQ(stack.redoLabel(), "B");
    EXPECT_TRUE(stack.redoCommand());
    EXPECT_EQ(board.value, 10);
}

TEST_F(CommandStackTest, RefusedCommandBlocksUndoWithoutMoving) {
    auto a = counting(board, "A", 1);
    stack.doCommand(a);
    // Disabling A after it was done makes the stack refuse to undo it without moving the position,
    // so re-enabling lets the same undo go through.
    a->undoRedoEnabled(false);
    EXPECT_FALSE(stack.undoable());
    EXPECT_EQ(stack.undoLabel(), "");
    EXPECT_FALSE(stack.undoCommand());
    a->undoRedoEnabled(true);
    EXPECT_TRUE(stack.undoCommand());
    EXPECT_EQ(board.value, 0);
}

TEST_F(CommandStackTest, LabelsFollowThePositions) {
    stack.doCommand(counting(board, "Add Data", 1));
    stack.doCommand(counting(board, "Change Style", 1));
    EXPECT_EQ(stack.undoLabel(), "Change Style");
    EXPECT_EQ(stack.redoLabel(), "");
    stack.undoCommand();
    EXPECT_EQ(stack.undoLabel(), "Add Data");
    EXPECT_EQ(stack.redoLabel(), "Change Style");
    stack.undoCommand();
    EXPECT_EQ(stack.undoLabel(), "");
    EXPECT_EQ(stack.redoLabel(), "Add Data");
}

TEST_F(CommandStackTest, PopRemovesTheNewestWithoutUndoing) {
    // Pop on an empty stack answers false.
    EXPECT_FALSE(stack.popCommand());
    stack.doCommand(counting(board, "A", 1));
    stack.doCommand(counting(board, "B", 10));
    // Pop takes B out of the history but leaves its 10 on the board.
    EXPECT_TRUE(stack.popCommand());
    EXPECT_EQ(board.value, 11);
    EXPECT_EQ(stack.undoLabel(), "A");
    EXPECT_FALSE(stack.redoable());

    stack.doCommand(counting(board, "C", 100));
    stack.undoCommand();
    // With C undone, pop removes C as the newest entry, and A stays at the undo position.
    EXPECT_TRUE(stack.popCommand());
    EXPECT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack.undoLabel(), "A");
    EXPECT_FALSE(stack.redoable());
}

TEST_F(CommandStackTest, PopKeepsOlderUndoneEntriesUndone) {
    stack.doCommand(counting(board, "A", 1));
    stack.doCommand(counting(board, "B", 10));
    stack.doCommand(counting(board, "C", 100));
    stack.undoCommand();
    stack.undoCommand();
    ASSERT_EQ(board.value, 1);
    EXPECT_TRUE(stack.popCommand());
    // B is still undone: undo must not revert it a second time.
    EXPECT_EQ(stack.undoLabel(), "A");
    EXPECT_EQ(stack.redoLabel(), "B");
    // Undo of A takes the board from 1 to 0; two redos then replay A and B to reach 11.
    EXPECT_TRUE(stack.undoCommand());
    EXPECT_EQ(board.value, 0);
    EXPECT_TRUE(stack.redoCommand());
    EXPECT_TRUE(stack.redoCommand());
    EXPECT_EQ(board.value, 11);
}

TEST_F(CommandStackTest, ClearForgetsWithoutUndoing) {
    stack.doCommand(counting(board, "A", 1));
    stack.doCommand(counting(board, "B", 10));
    stack.undoCommand();
    stack.applyCommand(counting(board, "P", 100));
    // Clear drops both the history and the preview without reverting either: A's 1 plus P's 100,
    // since B had been undone.
    stack.clear();
    EXPECT_TRUE(stack.empty());
    EXPECT_FALSE(stack.hasApplyCommand());
    EXPECT_FALSE(stack.undoable());
    EXPECT_FALSE(stack.redoable());
    EXPECT_EQ(board.value, 101);
}

// Destroying the stack neither undoes A nor keeps a share of it, leaving the test's pointer as the
// only owner.
TEST(CommandStack, DestructionUndoesNothing) {
    Board board;
    auto a = counting(board, "A", 1);
    {
        CommandStack stack(32);
        stack.doCommand(a);
    }
    EXPECT_EQ(board.value, 1);
    EXPECT_EQ(a->undoCount, 0);
    EXPECT_EQ(a.use_count(), 1);
}

TEST(CommandStack, ZeroLimitStillKeepsTheNewest) {
    Board board;
    // With a limit of zero the stack still keeps the newest command as its single entry.
    CommandStack stack(0);
    stack.doCommand(counting(board, "A", 1));
    stack.doCommand(counting(board, "B", 10));
    EXPECT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack.undoLabel(), "B");
}

TEST_F(CommandStackTest, CopySharesCommandsWithItsOwnPositions) {
    stack.doCommand(counting(board, "A", 1));
    stack.doCommand(counting(board, "B", 10));
    stack.doCommand(counting(board, "C", 100));
    stack.undoCommand();

    // The copy holds the same command objects at the same position: B to undo and C to redo.
    CommandStack copy(stack);
    EXPECT_EQ(copy.size(), 3u);
    EXPECT_EQ(copy.undoLabel(), "B");
    EXPECT_EQ(copy.redoLabel(), "C");
    // Undoing through the copy changes the shared board and B itself, but the original's redo
    // position still points at C.
    copy.undoCommand();
    EXPECT_EQ(board.value, 1);
    // The original's positions did not move (B itself, being shared, is now undone).
    EXPECT_EQ(stack.redoLabel(), "C");

    CommandStack assigned(5);
    // Assignment brings over the copy's limit of 32 as well as its entries and position.
    assigned = copy;
    EXPECT_EQ(assigned.maxCommands(), 32u);
    EXPECT_EQ(assigned.undoLabel(), "A");
    EXPECT_EQ(assigned.redoLabel(), "B");

    // Everything undone: the copy's undo position is its own end.
    copy.undoCommand();
    CommandStack allUndone(copy);
    EXPECT_FALSE(allUndone.undoable());
    EXPECT_EQ(allUndone.redoLabel(), "A");
}

// Previews: the Apply button of an option sheet.

TEST_F(CommandStackTest, ApplyRunsOutsideTheHistory) {
    // A null preview is refused.
    EXPECT_FALSE(stack.applyCommand(nullptr));
    EXPECT_TRUE(stack.applyCommand(counting(board, "P", 1)));
    EXPECT_TRUE(stack.hasApplyCommand());
    EXPECT_EQ(board.value, 1);
    // The preview runs at once but is not history, so there is nothing to undo.
    EXPECT_TRUE(stack.empty());
    EXPECT_EQ(stack.undoLabel(), "");
    // An empty pointer leaves the pending preview in place.
    EXPECT_FALSE(stack.applyCommand(nullptr));
    EXPECT_TRUE(stack.hasApplyCommand());
}

TEST_F(CommandStackTest, CommitWithoutRerunEntersTheHistory) {
    auto p = counting(board, "P", 1);
    stack.applyCommand(p);
    // Committing with false records the preview without running it again, so its do count stays at
    // one.
    EXPECT_TRUE(stack.doApplyCommand(false));
    EXPECT_FALSE(stack.hasApplyCommand());
    EXPECT_EQ(p->doCount, 1);
    EXPECT_EQ(stack.undoLabel(), "P");
    EXPECT_TRUE(stack.undoCommand());
    EXPECT_EQ(board.value, 0);
    // With nothing pending, commit fails whatever the rerun flag says.
    EXPECT_FALSE(stack.doApplyCommand(false));
    EXPECT_FALSE(stack.doApplyCommand(true));
}

TEST(CommandStack, CommitWithRerunRecordsTheStateBeforeThePreview) {
    Board board;
    board.value = 5;
    CommandStack stack(32);
    auto p = counting(board, "P", 1);
    stack.applyCommand(p);
    // With rerun the command's do runs a second time, yet the board ends at 6, a single +1 on the
    // 5. Undo therefore returns to the 5 from before the preview.
    EXPECT_TRUE(stack.doApplyCommand(true));
    EXPECT_EQ(p->doCount, 2);
    EXPECT_EQ(board.value, 6);
    EXPECT_FALSE(stack.hasApplyCommand());
    EXPECT_EQ(stack.size(), 1u);
    // Undo gets back to where the user was before pressing Apply.
    EXPECT_TRUE(stack.undoCommand());
    EXPECT_EQ(board.value, 5);
}

TEST_F(CommandStackTest, CommitOfAFailedPreviewEntersNothing) {
    stack.doCommand(counting(board, "A", 1));
    auto p = counting(board, "P", 10);
    p->failDo = true;
    // The failing preview stays pending; committing it drops it without recording anything, so A
    // is still the only entry.
    EXPECT_FALSE(stack.applyCommand(p));
    EXPECT_TRUE(stack.hasApplyCommand());
    EXPECT_FALSE(stack.doApplyCommand(false));
    EXPECT_FALSE(stack.hasApplyCommand());
    EXPECT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack.undoLabel(), "A");
}

TEST_F(CommandStackTest, CancelRevertsWhenAsked) {
    // Cancelling with nothing pending is harmless.
    stack.cancelApplyCommand(true);
    EXPECT_FALSE(stack.hasApplyCommand());

    stack.applyCommand(counting(board, "P", 1));
    stack.cancelApplyCommand(true);
    EXPECT_FALSE(stack.hasApplyCommand());
    EXPECT_EQ(board.value, 0);

    stack.applyCommand(counting(board, "Q", 10));
    // Cancelling without revert keeps Q's 10 on the board and records nothing.
    stack.cancelApplyCommand(false);
    EXPECT_FALSE(stack.hasApplyCommand());
    EXPECT_EQ(board.value, 10);
    EXPECT_TRUE(stack.empty());
}

TEST_F(CommandStackTest, SecondApplyRevertsTheFirstPreview) {
    stack.applyCommand(counting(board, "A", 1));
    stack.applyCommand(counting(board, "B", 10));
    EXPECT_EQ(board.value, 10);
    stack.cancelApplyCommand(true);
    // Nothing of either preview is left behind.
    EXPECT_EQ(board.value, 0);
    EXPECT_TRUE(stack.empty());
}

TEST_F(CommandStackTest, UndoFirstRevertsThePendingPreview) {
    stack.doCommand(counting(board, "A", 1));
    stack.applyCommand(counting(board, "P", 10));
    EXPECT_EQ(board.value, 11);
    EXPECT_TRUE(stack.undoCommand());
    EXPECT_FALSE(stack.hasApplyCommand());
    EXPECT_EQ(board.value, 0);
    // The log shows the order: P is reverted before A's undo runs.
    EXPECT_EQ(board.log, (std::vector<std::string>{"do A", "do P", "undo P", "undo A"}));
}

TEST_F(CommandStackTest, RedoFirstRevertsThePendingPreview) {
    stack.doCommand(counting(board, "A", 1));
    stack.undoCommand();
    stack.applyCommand(counting(board, "P", 10));
    // Redo first reverts P's 10, then redoes A, giving 1.
    EXPECT_TRUE(stack.redoCommand());
    EXPECT_FALSE(stack.hasApplyCommand());
    EXPECT_EQ(board.value, 1);
}

TEST_F(CommandStackTest, RefusedUndoLeavesThePreviewPending) {
    stack.applyCommand(counting(board, "P", 10));
    // With no history both calls refuse, and the preview stays pending with its 10 on the board.
    EXPECT_FALSE(stack.undoCommand());
    EXPECT_FALSE(stack.redoCommand());
    EXPECT_TRUE(stack.hasApplyCommand());
    EXPECT_EQ(board.value, 10);
}

TEST_F(CommandStackTest, DoFirstRevertsThePendingPreview) {
    stack.applyCommand(counting(board, "P", 10));
    // Do first reverts P, so only A's 1 is left, and undoing A gives 0.
    EXPECT_TRUE(stack.doCommand(counting(board, "A", 1)));
    EXPECT_FALSE(stack.hasApplyCommand());
    EXPECT_EQ(board.value, 1);
    EXPECT_TRUE(stack.undoCommand());
    EXPECT_EQ(board.value, 0);
}
