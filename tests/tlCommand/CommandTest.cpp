/*
 * Tests the base command through a counting subclass: its flags, memento, undo and redo hooks,
 * parameter parsing and copies. Undo and redo are gated by the undoRedoEnabled flag before any
 * hook runs, and a command becomes undoable once doCommand has stored a memento. Parameter names
 * match in any letter case, and flag values accept true or false in any case or a lone t or f.
 * Keys the base class does not take reach parameterImpl lowercased. A copy gets its own memento
 * object with the same content.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "tests/tlCommand/CountingCommand.h"

using tlCommandTest::Board;
using tlCommandTest::CountingCommand;
using tlCommandTest::ValueMemento;

TEST(Command, StartsWithEveryFlagOnAndNoMemento) {
    Board board;
    CountingCommand command(board, "A", 1, 7);
    // The id given to the constructor is the one document() reports.
    EXPECT_EQ(command.document(), kxCore::DocumentId(7));
    EXPECT_TRUE(command.showGui());
    EXPECT_TRUE(command.showProgress());
    EXPECT_TRUE(command.undoRedoEnabled());
    EXPECT_FALSE(command.hasMemento());
    EXPECT_EQ(std::as_const(command).memento(), nullptr);
}

TEST(Command, DoUndoRedoGoThroughTheHooks) {
    Board board;
    CountingCommand command(board, "A", 5);
    EXPECT_FALSE(command.undoable());
    // Before any do there is no memento, so undo is refused without reaching the hook.
    EXPECT_FALSE(command.undoCommand());
    EXPECT_EQ(command.undoCount, 0);

    EXPECT_TRUE(command.doCommand());
    EXPECT_EQ(board.value, 5);
    // doCommand stored a memento, which is what makes the command undoable.
    EXPECT_TRUE(command.hasMemento());
    EXPECT_TRUE(command.undoable());
    EXPECT_TRUE(command.undoCommand());
    EXPECT_EQ(board.value, 0);
    EXPECT_TRUE(command.redoable());
    EXPECT_TRUE(command.redoCommand());
    EXPECT_EQ(board.value, 5);
}

TEST(Command, DisabledUndoRedoRefusesBothButStillDoes) {
    Board board;
    CountingCommand command(board, "A", 5);
    // The flag stops undo and redo but not the do itself.
    command.undoRedoEnabled(false);
    EXPECT_TRUE(command.doCommand());
    EXPECT_EQ(board.value, 5);
    EXPECT_FALSE(command.undoable());
    EXPECT_FALSE(command.redoable());
    EXPECT_FALSE(command.undoCommand());
    EXPECT_FALSE(command.redoCommand());
    // The hooks were never reached.
    EXPECT_EQ(command.undoCount, 0);
    EXPECT_EQ(command.redoCount, 0);
    EXPECT_EQ(board.value, 5);
}

TEST(Command, ParameterSetsTheFlagsByName) {
    struct Case {
        std::string key;
        std::string value;
        bool result;
        bool showGui;
        bool undoRedoEnabled;
    };
    // Each row gives key, value, expected result, and showGui and undoRedoEnabled afterwards.
    // "yes", an empty value, an empty or unknown key and a key with a leading space are all
    // refused and change no flag.
    const Case cases[] = {
        {"SHOWGUI", "TRUE", true, true, true},       {"ShowGui", "f", true, false, true},
        {"showgui", "False", true, false, true},     {"showgui", "yes", false, true, true},
        {"showgui", "", false, true, true},          {"", "true", false, true, true},
        {"UndoRedoEnabled", "f", true, true, false}, {"undoredoenabled", "T", true, true, true},
        {"Colour", "red", false, true, true},        {" showgui", "false", false, true, true},
    };
    for (const Case& c : cases) {
        Board board;
        CountingCommand command(board, "A", 1);
        EXPECT_EQ(command.parameter(c.key, c.value), c.result) << c.key << '=' << c.value;
        EXPECT_EQ(command.showGui(), c.showGui) << c.key << '=' << c.value;
        EXPECT_EQ(command.undoRedoEnabled(), c.undoRedoEnabled) << c.key << '=' << c.value;
        // No row names ShowProgress, so it stays on.
        EXPECT_TRUE(command.showProgress());
    }
}

TEST(Command, ParameterTurnsUndoAndRedoOff) {
    Board board;
    CountingCommand command(board, "A", 1);
    ASSERT_TRUE(command.parameter("UndoRedoEnabled", "f"));
    command.doCommand();
    // The parsed flag takes effect: undo is refused and the board keeps its 1.
    EXPECT_FALSE(command.undoCommand());
    EXPECT_EQ(board.value, 1);
}

TEST(Command, ParameterUnknownKeyReachesTheHookLowerCased) {
    class Keyed : public CountingCommand {
    public:
        using CountingCommand::CountingCommand;
        std::string seenKey;

    private:
        // Receives the key already lowercased, as the test's "LineWidth" shows.
        bool parameterImpl(const std::string& key, const std::string&) override {
            seenKey = key;
            return true;
        }
    };
    Board board;
    Keyed command(board, "A", 1);
    EXPECT_TRUE(command.parameter("LineWidth", "2"));
    EXPECT_EQ(command.seenKey, "linewidth");
}

TEST(Command, EnumerateParametersReplacesTheList) {
    Board board;
    CountingCommand command(board, "A", 1);
    tlCommand::Command::ParameterList list{{"stale", "entry"}};
    // The list is replaced rather than added to: the stale entry is gone, and the three flags
    // appear as True or False.
    command.enumerateParameters(list);
    const tlCommand::Command::ParameterList fresh{
        {"ShowGui", "True"}, {"ShowProgress", "True"}, {"UndoRedoEnabled", "True"}};
    EXPECT_EQ(list, fresh);

    // Turning showProgress off shows up as False on the next enumeration.
    command.showProgress(false);
    command.enumerateParameters(list);
    const tlCommand::Command::ParameterList changed{
        {"ShowGui", "True"}, {"ShowProgress", "False"}, {"UndoRedoEnabled", "True"}};
    EXPECT_EQ(list, changed);
}

TEST(Command, ValidateEmptiesTheMessage) {
    Board board;
    CountingCommand command(board, "A", 1);
    std::string message = "left over";
    // validate accepts and empties the message it is given.
    EXPECT_TRUE(command.validate(message));
    EXPECT_EQ(message, "");
}

TEST(Command, CopyGetsItsOwnMemento) {
    Board board;
    CountingCommand command(board, "A", 1, 9);
    command.showGui(false);
    // storeMemento puts 42 in a ValueMemento. The copy must then hold a separate memento with the
    // same value, as well as the document and flags.
    command.storeMemento(42);

    CountingCommand copy(command);
    ASSERT_TRUE(copy.hasMemento());
    // Outside a command only the constant memento() is reachable.
    EXPECT_NE(std::as_const(copy).memento(), std::as_const(command).memento());
    EXPECT_EQ(std::static_pointer_cast<const ValueMemento>(std::as_const(copy).memento())->value,
              42);
    EXPECT_EQ(copy.document(), kxCore::DocumentId(9));
    EXPECT_FALSE(copy.showGui());

    // Undoing the copy leaves the original's memento in place.
    EXPECT_TRUE(copy.undoCommand());
    EXPECT_FALSE(copy.hasMemento());
    EXPECT_TRUE(command.hasMemento());
}

TEST(Command, CopyWithoutMementoHasNone) {
    Board board;
    CountingCommand command(board, "A", 1);
    // A command with no memento clones into a copy with none, keeping the label.
    const auto copy = command.cloneShared();
    EXPECT_FALSE(copy->hasMemento());
    EXPECT_EQ(copy->label(), "A");
}
