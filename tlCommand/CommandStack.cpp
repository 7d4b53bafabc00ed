#include "tlCommand/CommandStack.h"

#include <iterator>
#include <utility>

namespace tlCommand {

CommandStack::CommandStack(unsigned int maxCommands)
    : m_maxCommands(maxCommands), m_undoPosition(m_commands.end()) {}

CommandStack::CommandStack(const CommandStack& other)
    : m_maxCommands(other.m_maxCommands),
      m_commands(other.m_commands),
      m_undoPosition(std::next(
          m_commands.begin(),
          std::distance(other.m_commands.begin(), List::const_iterator(other.m_undoPosition)))),
      m_applyCommand(other.m_applyCommand),
      m_applySucceeded(other.m_applySucceeded) {}

CommandStack& CommandStack::operator=(const CommandStack& other) {
    if (this != &other) {
        const auto undone =
            std::distance(other.m_commands.begin(), List::const_iterator(other.m_undoPosition));
        m_maxCommands = other.m_maxCommands;
        m_commands = other.m_commands;
        m_undoPosition = std::next(m_commands.begin(), undone);
        m_applyCommand = other.m_applyCommand;
        m_applySucceeded = other.m_applySucceeded;
    }
    return *this;
}

CommandStack::~CommandStack() = default;

CommandStack::List::const_iterator CommandStack::redoPosition() const {
    if (List::const_iterator(m_undoPosition) == m_commands.cbegin()) return m_commands.cend();
    return std::prev(List::const_iterator(m_undoPosition));
}

void CommandStack::prepareStack() {
    // Undone entries can never be redone once a new command arrives.
    m_commands.erase(m_commands.begin(), m_undoPosition);
    // A limit of 0 still keeps the newest command, so that it can be undone.
    while (!m_commands.empty() && m_commands.size() >= m_maxCommands) m_commands.pop_back();
    m_undoPosition = m_commands.begin();
}

void CommandStack::pushDone(CommandPtr command) {
    prepareStack();
    m_commands.push_front(std::move(command));
    m_undoPosition = m_commands.begin();
}

bool CommandStack::doCommand(CommandPtr command) {
    if (!command) return false;
    // A preview left in place would sit under the new command's change with a
    // stale memento and could never be undone.
    cancelApplyCommand(true);
    if (!command->doCommand()) return false;
    pushDone(std::move(command));
    return true;
}

bool CommandStack::undoCommand() {
    if (!undoable()) return false;
    // The history's mementos were taken without the preview's change.
    cancelApplyCommand(true);
    const bool result = (*m_undoPosition)->undoCommand();
    // The entry counts as undone even when its step failed.
    ++m_undoPosition;
    return result;
}

bool CommandStack::redoCommand() {
    if (!redoable()) return false;
    cancelApplyCommand(true);
    const auto entry = std::prev(m_undoPosition);
    const bool result = (*entry)->redoCommand();
    m_undoPosition = entry;
    return result;
}

bool CommandStack::undoable() const {
    return m_undoPosition != m_commands.end() && *m_undoPosition && (*m_undoPosition)->undoable();
}

bool CommandStack::redoable() const {
    const auto entry = redoPosition();
    return entry != m_commands.cend() && *entry && (*entry)->redoable();
}

std::string CommandStack::undoLabel() const {
    return undoable() ? (*m_undoPosition)->label() : std::string();
}

std::string CommandStack::redoLabel() const {
    return redoable() ? (*redoPosition())->label() : std::string();
}

bool CommandStack::doable() const {
    return !m_commands.empty() && m_commands.front();
}

bool CommandStack::popCommand() {
    if (m_commands.empty()) return false;
    // When the newest entry was done, the next one is the newest done entry;
    // when it was undone, the undo position does not move.
    const bool newestDone = m_undoPosition == m_commands.begin();
    m_commands.pop_front();
    if (newestDone) m_undoPosition = m_commands.begin();
    return true;
}

void CommandStack::clear() {
    m_commands.clear();
    m_undoPosition = m_commands.end();
    m_applyCommand.reset();
    m_applySucceeded = false;
}

bool CommandStack::applyCommand(CommandPtr command) {
    if (!command) return false;
    // Only one preview is on the plot at a time.
    cancelApplyCommand(true);
    m_applyCommand = std::move(command);
    m_applySucceeded = false;
    m_applySucceeded = m_applyCommand->doCommand();
    return m_applySucceeded;
}

bool CommandStack::doApplyCommand(bool rerun) {
    if (!m_applyCommand) return false;
    if (rerun) {
        // Reverting first makes the second run record the state before the preview.
        CommandPtr command = m_applyCommand;
        cancelApplyCommand(true);
        return doCommand(std::move(command));
    }
    if (!m_applySucceeded) {
        // A preview that failed never happened: it must not block the history.
        cancelApplyCommand(true);
        return false;
    }
    CommandPtr command = std::move(m_applyCommand);
    m_applyCommand.reset();
    m_applySucceeded = false;
    pushDone(std::move(command));
    return true;
}

void CommandStack::cancelApplyCommand(bool undo) {
    if (!m_applyCommand) return;
    CommandPtr command = std::move(m_applyCommand);
    m_applyCommand.reset();
    m_applySucceeded = false;
    if (undo && command->undoable()) command->undoCommand();
}

}  // namespace tlCommand
