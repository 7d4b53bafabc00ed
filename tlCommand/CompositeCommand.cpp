/*
 * Groups child commands so that they act as one command. The constructor, push_back and push_front
 * take only non-empty children. Do and redo walk the children front to back, and undo walks them
 * back to front. A copy gets a clone of each child instead of sharing them. The group's steps
 * report success whatever its children report.
 */
#include "tlCommand/CompositeCommand.h"

#include <utility>

namespace tlCommand {

namespace {

// A child whose clone comes back empty is left out, so a copy can have fewer children than its
// source.
CompositeCommand::Children cloneChildren(const CompositeCommand& group) {
    CompositeCommand::Children copies;
    for (const auto& child : group) {
        if (auto copy = child->cloneShared()) copies.push_back(std::move(copy));
    }
    return copies;
}

}  // namespace

CompositeCommand::CompositeCommand(const std::string& name, std::shared_ptr<Command> first)
    : m_name(name) {
    push_back(std::move(first));
}

CompositeCommand::CompositeCommand(const CompositeCommand& other)
    : Command(other), m_name(other.m_name), m_children(cloneChildren(other)) {}

CompositeCommand::~CompositeCommand() = default;

CompositeCommand& CompositeCommand::operator=(const CompositeCommand& other) {
    if (this != &other) {
        Command::operator=(other);
        m_name = other.m_name;
        m_children = cloneChildren(other);
    }
    return *this;
}

void CompositeCommand::push_back(std::shared_ptr<Command> command) {
    if (command) m_children.push_back(std::move(command));
}

void CompositeCommand::push_front(std::shared_ptr<Command> command) {
    if (command) m_children.push_front(std::move(command));
}

bool CompositeCommand::redoable() const {
    for (const auto& child : m_children) {
        if (child->redoable()) return true;
    }
    return false;
}

bool CompositeCommand::undoable() const {
    for (const auto& child : m_children) {
        if (child->undoable()) return true;
    }
    return false;
}

// A child's failure does not stop the others: the group does what it can.
bool CompositeCommand::doCommandImpl() {
    // Each child's result is ignored, so a group whose every child fails still reports success.
    for (const auto& child : m_children) child->doCommand();
    return true;
}

bool CompositeCommand::redoCommandImpl() {
    for (const auto& child : m_children) {
        if (child->redoable()) child->redoCommand();
    }
    return true;
}

bool CompositeCommand::undoCommandImpl() {
    // Reverse order undoes the last-run child first, so each child is undone after the later
    // children's changes are already gone.
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        if ((*it)->undoable()) (*it)->undoCommand();
    }
    return true;
}

void CompositeCommand::clearImpl() {
    // Children are released here, not undone.
    m_children.clear();
}

}  // namespace tlCommand
