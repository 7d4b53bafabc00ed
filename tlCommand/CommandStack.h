#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>

#include "tlCommand/Command.h"

namespace tlCommand {

// The bounded undo and redo history of one plot document, newest entry first,
// plus at most one pending preview (an applied command that is not yet in the
// history). Entries are shared with their other holders; dropping an entry
// never undoes it.
class CommandStack {
public:
    using CommandPtr = std::shared_ptr<Command>;

    explicit CommandStack(unsigned int maxCommands);
    // Copies share the commands; the copy's positions point into its own list.
    CommandStack(const CommandStack& other);
    CommandStack& operator=(const CommandStack& other);
    ~CommandStack();

    unsigned int maxCommands() const { return m_maxCommands; }
    bool empty() const { return m_commands.empty(); }
    std::size_t size() const { return m_commands.size(); }

    // Runs the command and, when it succeeds, makes it the newest entry.
    bool doCommand(CommandPtr command);
    bool undoCommand();
    bool redoCommand();
    bool undoable() const;
    bool redoable() const;
    // Empty when there is nothing to undo (redo).
    std::string undoLabel() const;
    std::string redoLabel() const;
    bool doable() const;
    // Removes the newest entry without undoing it.
    bool popCommand();
    // Forgets the history and the pending preview; nothing is undone.
    void clear();

    // Runs the command as the pending preview.
    bool applyCommand(CommandPtr command);
    // Moves the pending preview into the history.
    bool doApplyCommand(bool rerun);
    // Drops the pending preview, reverting it first when asked.
    void cancelApplyCommand(bool undo);
    bool hasApplyCommand() const { return static_cast<bool>(m_applyCommand); }

private:
    using List = std::list<CommandPtr>;

    void prepareStack();
    void pushDone(CommandPtr command);
    // The entry redo would run: the undone entry just newer than the undo position.
    List::const_iterator redoPosition() const;

    unsigned int m_maxCommands;
    List m_commands;
    // The newest entry still done; every entry in front of it is undone. The
    // redo position is derived from it, so the two can never disagree.
    List::iterator m_undoPosition;
    CommandPtr m_applyCommand;
    bool m_applySucceeded = false;
};

}  // namespace tlCommand
