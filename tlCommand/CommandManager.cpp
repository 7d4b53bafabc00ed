/*
 * Keeps one CommandStack per document id in a map and forwards each call to that document's stack.
 * Only doCommand and applyCommand create a missing stack; every other call on a document without a
 * stack returns false, zero, an empty label or "empty", and creates nothing. clear() with a
 * document empties that stack's history, while clear() with no argument drops the whole table.
 */
#include "tlCommand/CommandManager.h"

#include <utility>

// The one manager lives in this library.
template class ornShared::Singleton<tlCommand::CommandManager>;

namespace tlCommand {

CommandManager::CommandManager() = default;

CommandManager::~CommandManager() = default;

unsigned int CommandManager::maxCommands() const {
    // This value is passed to each new CommandStack when it is created; an existing stack keeps
    // whatever value it received.
    return 32;
}

CommandStack* CommandManager::find(const kxCore::DocumentId& document) {
    const auto it = m_stacks.find(document);
    return it == m_stacks.end() ? nullptr : &it->second;
}

const CommandStack* CommandManager::find(const kxCore::DocumentId& document) const {
    const auto it = m_stacks.find(document);
    return it == m_stacks.end() ? nullptr : &it->second;
}

CommandStack* CommandManager::findOrCreate(const kxCore::DocumentId& document) {
    if (CommandStack* stack = find(document)) return stack;
    // try_emplace builds the stack in place from maxCommands(); the second lookup returns a
    // pointer to the stack now held in the map.
    m_stacks.try_emplace(document, maxCommands());
    return find(document);
}

bool CommandManager::doCommand(const kxCore::DocumentId& document, CommandPtr command) {
    CommandStack* stack = findOrCreate(document);
    return stack && stack->doCommand(std::move(command));
}

bool CommandManager::applyCommand(const kxCore::DocumentId& document, CommandPtr command) {
    CommandStack* stack = findOrCreate(document);
    return stack && stack->applyCommand(std::move(command));
}

bool CommandManager::undoCommand(const kxCore::DocumentId& document) {
    // Undo, redo and every query use find, so asking about a document never creates a stack for
    // it.
    CommandStack* stack = find(document);
    return stack && stack->undoCommand();
}

bool CommandManager::redoCommand(const kxCore::DocumentId& document) {
    CommandStack* stack = find(document);
    return stack && stack->redoCommand();
}

bool CommandManager::undoable(const kxCore::DocumentId& document) const {
    const CommandStack* stack = find(document);
    return stack && stack->undoable();
}

bool CommandManager::redoable(const kxCore::DocumentId& document) const {
    const CommandStack* stack = find(document);
    return stack && stack->redoable();
}

std::string CommandManager::undoLabel(const kxCore::DocumentId& document) const {
    const CommandStack* stack = find(document);
    return stack ? stack->undoLabel() : std::string();
}

std::string CommandManager::redoLabel(const kxCore::DocumentId& document) const {
    const CommandStack* stack = find(document);
    return stack ? stack->redoLabel() : std::string();
}

bool CommandManager::doable(const kxCore::DocumentId& document) const {
    const CommandStack* stack = find(document);
    return stack && stack->doable();
}

bool CommandManager::empty(const kxCore::DocumentId& document) const {
    const CommandStack* stack = find(document);
    // A document without a stack counts as empty.
    return !stack || stack->empty();
}

std::size_t CommandManager::size(const kxCore::DocumentId& document) const {
    const CommandStack* stack = find(document);
    return stack ? stack->size() : 0;
}

bool CommandManager::hasApplyCommand(const kxCore::DocumentId& document) const {
    const CommandStack* stack = find(document);
    return stack && stack->hasApplyCommand();
}

bool CommandManager::doApplyCommand(const kxCore::DocumentId& document, bool rerun) {
    CommandStack* stack = find(document);
    return stack && stack->doApplyCommand(rerun);
}

bool CommandManager::cancelApplyCommand(const kxCore::DocumentId& document, bool undo) {
    CommandStack* stack = find(document);
    if (!stack) return false;
    // The stack's own outcome is not reported; any document that has a stack gets true.
    stack->cancelApplyCommand(undo);
    return true;
}

void CommandManager::clear(const kxCore::DocumentId& document) {
    if (CommandStack* stack = find(document)) stack->clear();
}

void CommandManager::clear() {
    // Moved out first, so that a command's destructor that reaches the manager
    // finds a consistent, empty table.
    std::map<kxCore::DocumentId, CommandStack> dropped;
    // After the swap m_stacks is empty, and the old stacks are destroyed when dropped leaves scope
    // at the end of this function.
    dropped.swap(m_stacks);
}

bool CommandManager::empty() const {
    // Every stack is checked; a single non-empty history makes the manager non-empty.
    for (const auto& [document, stack] : m_stacks) {
        if (!stack.empty()) return false;
    }
    return true;
}

}  // namespace tlCommand
