/*
 * Tests a composite command that holds an ordered list of shared child commands, built from a
 * first command and push_back or push_front. Doing runs the children in order, undo runs them in
 * reverse, and redo runs them forward again. A child whose do fails does not stop the others and
 * is not asked to undo. The group can be undone while at least one child can, and copying the
 * group clones every child.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "tests/tlCommand/CountingCommand.h"

using tlCommandTest::Board;
using tlCommandTest::counting;
using tlCommandTest::Group;

TEST(CompositeCommand, EmptyFirstCommandGivesNoChildren) {
    // A null first command adds no child and leaves the document id bad. Doing the empty group
    // succeeds but leaves nothing to undo or redo.
    Group group("Group", nullptr);
    EXPECT_TRUE(group.empty());
    EXPECT_EQ(group.size(), 0u);
    EXPECT_EQ(group.label(), "Group");
    EXPECT_EQ(group.document(), kxCore::DocumentId::badId());
    EXPECT_TRUE(group.doCommand());
    EXPECT_FALSE(group.undoable());
    EXPECT_FALSE(group.redoable());
}

TEST(CompositeCommand, EmptyPointersAreNotAdded) {
    Board board;
    Group group("Group", counting(board, "A", 1));
    // Null children are ignored at either end.
    group.push_back(nullptr);
    group.push_front(nullptr);
    EXPECT_EQ(group.size(), 1u);
}

TEST(CompositeCommand, ChildrenKeepInsertionOrder) {
    Board board;
    Group group("Group", counting(board, "B", 1));
    group.push_back(counting(board, "C", 1));
    // push_front puts A before the first command B, and C follows B.
    group.push_front(counting(board, "A", 1));
    std::vector<std::string> forward;
    for (auto it = group.begin(); it != group.end(); ++it) forward.push_back((*it)->label());
    std::vector<std::string> backward;
    for (auto it = group.rbegin(); it != group.rend(); ++it) backward.push_back((*it)->label());
    EXPECT_EQ(forward, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(backward, (std::vector<std::string>{"C", "B", "A"}));
}

TEST(CompositeCommand, UndoesInReverseAndRedoesInOrder) {
    Board board;
    Group group("Group", counting(board, "A", 1));
    group.push_back(counting(board, "B", 10));
    group.push_back(counting(board, "C", 100));

    EXPECT_TRUE(group.doCommand());
    // 1 + 10 + 100 = 111; the log below shows undo running C, B, A and redo running A, B, C.
    EXPECT_EQ(board.value, 111);
    EXPECT_TRUE(group.undoCommand());
    EXPECT_EQ(board.value, 0);
    EXPECT_TRUE(group.redoCommand());
    EXPECT_EQ(board.value, 111);
    const std::vector<std::string> expected{"do A",   "do B",   "do C",   "undo C", "undo B",
                                            "undo A", "redo A", "redo B", "redo C"};
    EXPECT_EQ(board.log, expected);
}

TEST(CompositeCommand, FailingChildDoesNotStopTheOthers) {
    Board board;
    auto failing = counting(board, "B", 10);
    failing->failDo = true;
    Group group("Group", counting(board, "A", 1));
    group.push_back(failing);
    group.push_back(counting(board, "C", 100));
    // B fails, yet the group reports success and C still runs: 1 + 100 = 101.
    EXPECT_TRUE(group.doCommand());
    EXPECT_EQ(board.value, 101);
    // Only the children that can be undone are asked.
    EXPECT_TRUE(group.undoCommand());
    EXPECT_EQ(board.value, 0);
    EXPECT_EQ(failing->undoCount, 0);
}

TEST(CompositeCommand, RefusesUndoWhenEveryChildRefuses) {
    Board board;
    auto a = counting(board, "A", 1);
    auto b = counting(board, "B", 1);
    Group group("Group", a);
    group.push_back(b);
    group.doCommand();
    a->undoRedoEnabled(false);
    b->undoRedoEnabled(false);
    EXPECT_FALSE(group.undoable());
    // Through a Command reference the group's own permission hook answers.
    const tlCommand::Command& asCommand = group;
    EXPECT_FALSE(asCommand.undoable());
    EXPECT_FALSE(group.undoCommand());
    b->undoRedoEnabled(true);
    EXPECT_TRUE(asCommand.undoable());
}

TEST(CompositeCommand, CopyClonesEveryChild) {
    Board board;
    auto a = counting(board, "A", 1);
    Group group("Group", a);
    group.push_back(counting(board, "B", 10));
    const auto copy = std::static_pointer_cast<Group>(group.cloneShared());
    ASSERT_EQ(copy->size(), 2u);
    EXPECT_EQ(copy->label(), "Group");
    // The clone's first child is a different object from a. Doing the copy adds 11 to the board
    // but leaves a's own do count at zero.
    EXPECT_NE(copy->begin()->get(), a.get());
    EXPECT_EQ((*std::next(copy->begin()))->label(), "B");
    // The clones act on the same board but are separate commands.
    copy->doCommand();
    EXPECT_EQ(board.value, 11);
    EXPECT_EQ(a->doCount, 0);
}
