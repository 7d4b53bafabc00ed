/*
 * Exercises the process-wide command manager, which keeps one command stack per document id and
 * passes do, undo, redo, preview and clear calls on to that document's stack. The fixture clears
 * the manager before and after each test, because the same singleton outlives every test. The
 * tests check several things. An unknown document gets neutral answers. The first do or apply on a
 * document creates its stack, even when the command fails or is null. Documents never share
 * history. Clearing every stack drops the stacks without undoing any command.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/tlCommand/CountingCommand.h"
#include "tlCommand/CommandManager.h"

using tlCommand::CommandManager;
using tlCommandTest::Board;
using tlCommandTest::counting;

namespace {

// The manager is process-wide: every test starts and ends with no stacks.
class CommandManagerTest : public ::testing::Test {
protected:
    // Clearing at both ends keeps stacks made by one test from being seen by another, whatever
    // order the tests run in.
    void SetUp() override { manager().clear(); }
    void TearDown() override { manager().clear(); }

    static CommandManager& manager() { return ornShared::Singleton<CommandManager>::instance(); }
    // cancelApplyCommand answers false only for a document without a stack.
    static bool hasStack(const kxCore::DocumentId& document) {
        // With false nothing is reverted, so the probe leaves the board's value as it is.
        return manager().cancelApplyCommand(document, false);
    }

    // Counter that the counting commands add to and take from; tests that set no start value
    // expect it at zero.
    Board board;
    // Two distinct ids, so tests can check that each document's stack is kept apart.
    const kxCore::DocumentId doc1{1};
    const kxCore::DocumentId doc2{2};
};

}  // namespace

TEST_F(CommandManagerTest, IsOneObject) {
    // Both routes must give the same address, so the fixture's helper and CommandManager::instance
    // reach the very same stacks.
    EXPECT_EQ(&ornShared::Singleton<CommandManager>::instance(), &CommandManager::instance());
}

TEST_F(CommandManagerTest, UnknownDocumentGetsNeutralAnswersAndNoStack) {
    EXPECT_EQ(manager().undoLabel(doc1), "");
    EXPECT_EQ(manager().redoLabel(doc1), "");
    EXPECT_FALSE(manager().undoCommand(doc1));
    EXPECT_FALSE(manager().redoCommand(doc1));
    EXPECT_FALSE(manager().undoable(doc1));
    EXPECT_FALSE(manager().redoable(doc1));
    EXPECT_FALSE(manager().doable(doc1));
    EXPECT_TRUE(manager().empty(doc1));
    EXPECT_EQ(manager().size(doc1), 0u);
    EXPECT_FALSE(manager().hasApplyCommand(doc1));
    EXPECT_FALSE(manager().doApplyCommand(doc1, false));
    // Clearing an unknown document must not create its stack, unlike do and apply.
    manager().clear(doc1);
    EXPECT_FALSE(hasStack(doc1));
}

TEST_F(CommandManagerTest, FirstDoCreatesTheStack) {
    // The first do on doc1 creates its stack, which then holds this one command.
    EXPECT_TRUE(manager().doCommand(doc1, counting(board, "A", 1, doc1)));
    EXPECT_TRUE(hasStack(doc1));
    EXPECT_EQ(manager().size(doc1), 1u);
    EXPECT_TRUE(manager().doable(doc1));

    auto failing = counting(board, "F", 1, doc2);
    failing->failDo = true;
    // The failing command is not recorded, yet the stack for doc2 now exists and is empty.
    EXPECT_FALSE(manager().doCommand(doc2, failing));
    EXPECT_TRUE(hasStack(doc2));
    EXPECT_EQ(manager().size(doc2), 0u);
}

TEST_F(CommandManagerTest, EmptyCommandStillCreatesTheStack) {
    // A null command is refused, but the stack is created before the refusal.
    EXPECT_FALSE(manager().doCommand(doc1, nullptr));
    EXPECT_TRUE(hasStack(doc1));
}

TEST_F(CommandManagerTest, StacksHoldThirtyTwoCommands) {
    // Command i adds i, so 33 commands are pushed into a limit of 32.
    for (int i = 1; i <= 33; ++i) {
        ASSERT_TRUE(manager().doCommand(doc1, counting(board, "C" + std::to_string(i), i, doc1)));
    }
    // The 33rd push dropped C1 from the bottom without undoing it. Undoing all that is left
    // therefore leaves C1's 1 on the board, and C2 becomes the oldest redo.
    EXPECT_EQ(manager().size(doc1), 32u);
    while (manager().undoable(doc1)) manager().undoCommand(doc1);
    EXPECT_EQ(board.value, 1);
    EXPECT_EQ(manager().redoLabel(doc1), "C2");
}

TEST_F(CommandManagerTest, LabelsForTheEditMenu) {
    manager().doCommand(doc1, counting(board, "Plot Data", 1, doc1));
    // Rename Plot adds 10, so after both undos and one redo the board holds only Plot Data's 1.
    manager().doCommand(doc1, counting(board, "Rename Plot", 10, doc1));
    EXPECT_EQ(manager().undoLabel(doc1), "Rename Plot");
    EXPECT_EQ(manager().redoLabel(doc1), "");
    EXPECT_TRUE(manager().undoCommand(doc1));
    EXPECT_EQ(manager().undoLabel(doc1), "Plot Data");
    EXPECT_EQ(manager().redoLabel(doc1), "Rename Plot");
    EXPECT_TRUE(manager().undoCommand(doc1));
    EXPECT_EQ(manager().undoLabel(doc1), "");
    EXPECT_FALSE(manager().undoable(doc1));
    EXPECT_TRUE(manager().redoable(doc1));
    EXPECT_TRUE(manager().redoCommand(doc1));
    EXPECT_EQ(board.value, 1);
}

TEST_F(CommandManagerTest, DocumentsNeverMix) {
    Board other;
    manager().doCommand(doc1, counting(board, "A", 1, doc1));
    manager().doCommand(doc2, counting(other, "B", 10, doc2));
    // Undo on doc2 changes only the other board, which drops to 0. board keeps 1, and doc1's
    // labels are unchanged; a second undo on doc2 finds nothing left.
    EXPECT_TRUE(manager().undoCommand(doc2));
    EXPECT_EQ(other.value, 0);
    EXPECT_EQ(board.value, 1);
    EXPECT_EQ(manager().undoLabel(doc1), "A");
    EXPECT_EQ(manager().redoLabel(doc1), "");
    EXPECT_FALSE(manager().undoCommand(doc2));
    EXPECT_EQ(board.value, 1);
}

TEST_F(CommandManagerTest, ApplyCommitAndCancel) {
    // Style adds 1 as a preview that is not yet history; committing without a rerun keeps that 1
    // and records Style.
    EXPECT_TRUE(manager().applyCommand(doc1, counting(board, "Style", 1, doc1)));
    EXPECT_TRUE(manager().hasApplyCommand(doc1));
    // A pending preview is no history.
    EXPECT_TRUE(manager().empty());
    EXPECT_TRUE(manager().empty(doc1));
    EXPECT_TRUE(manager().doApplyCommand(doc1, false));
    EXPECT_FALSE(manager().hasApplyCommand(doc1));
    EXPECT_EQ(manager().undoLabel(doc1), "Style");
    // After the commit the manager-wide empty() turns false, since doc1 now has history.
    EXPECT_FALSE(manager().empty());

    // Size previews +10 on top of the committed 1, giving 11. Cancelling with revert brings the
    // board back to 1 and keeps the history at one entry.
    EXPECT_TRUE(manager().applyCommand(doc1, counting(board, "Size", 10, doc1)));
    EXPECT_EQ(board.value, 11);
    EXPECT_TRUE(manager().cancelApplyCommand(doc1, true));
    EXPECT_FALSE(manager().hasApplyCommand(doc1));
    EXPECT_EQ(board.value, 1);
    EXPECT_EQ(manager().size(doc1), 1u);

    // Cancelling with nothing pending changes nothing.
    EXPECT_TRUE(manager().cancelApplyCommand(doc1, true));
    EXPECT_EQ(board.value, 1);
    // doc2 has no stack, so cancel answers false there, the same answer the hasStack probe relies
    // on.
    EXPECT_FALSE(manager().cancelApplyCommand(doc2, true));
}

TEST_F(CommandManagerTest, FailedPreviewStaysPendingOnANewStack) {
    auto failing = counting(board, "Style", 1, doc1);
    failing->failDo = true;
    // The failing preview is still kept as pending, and applying it created the stack; committing
    // it then records nothing.
    EXPECT_FALSE(manager().applyCommand(doc1, failing));
    EXPECT_TRUE(manager().hasApplyCommand(doc1));
    EXPECT_FALSE(manager().doApplyCommand(doc1, false));
    EXPECT_TRUE(manager().empty(doc1));
}

TEST_F(CommandManagerTest, SecondApplyRevertsTheFirst) {
    manager().applyCommand(doc1, counting(board, "A", 1, doc1));
    // B's apply first reverts A's +1, so only B's 10 is on the board, and cancelling B brings it
    // back to 0.
    manager().applyCommand(doc1, counting(board, "B", 10, doc1));
    EXPECT_EQ(board.value, 10);
    manager().cancelApplyCommand(doc1, true);
    EXPECT_EQ(board.value, 0);
}

TEST_F(CommandManagerTest, ClearOfOneDocumentKeepsItsStack) {
    manager().doCommand(doc1, counting(board, "A", 1, doc1));
    manager().doCommand(doc2, counting(board, "B", 10, doc2));
    // Clearing one document empties its history but keeps its stack. The board stays at 11 and
    // doc2's entry is untouched.
    manager().clear(doc1);
    EXPECT_TRUE(hasStack(doc1));
    EXPECT_TRUE(manager().empty(doc1));
    EXPECT_EQ(manager().size(doc2), 1u);
    EXPECT_FALSE(manager().empty());
    EXPECT_EQ(board.value, 11);
}

TEST_F(CommandManagerTest, ClearDropsEveryHistoryWithoutUndoing) {
    auto a = counting(board, "A", 1, doc1);
    // The weak pointer expires once the manager drops its share of A, which shows clear() released
    // the command.
    std::weak_ptr<tlCommand::Command> watched = a;
    manager().doCommand(doc1, std::move(a));
    manager().doCommand(doc2, counting(board, "B", 10, doc2));
    manager().applyCommand(doc2, counting(board, "P", 100, doc2));
    manager().clear();
    EXPECT_TRUE(manager().empty());
    EXPECT_TRUE(watched.expired());
    // 111 = 1 + 10 + 100: clearing reverted neither history entry nor the pending preview P.
    EXPECT_EQ(board.value, 111);
    EXPECT_FALSE(hasStack(doc1));
    EXPECT_FALSE(hasStack(doc2));

    // A known document starts afresh.
    EXPECT_TRUE(manager().doCommand(doc1, counting(board, "C", 1000, doc1)));
    EXPECT_EQ(manager().size(doc1), 1u);
    EXPECT_FALSE(manager().redoable(doc1));
}
