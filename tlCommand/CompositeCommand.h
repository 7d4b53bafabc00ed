#pragma once

#include <list>
#include <memory>
#include <string>

#include "tlCommand/Command.h"

namespace tlCommand {

// Several commands under one label, done and redone in insertion order and
// undone in reverse. Abstract: a concrete group supplies redoableImpl,
// undoableImpl, validateImpl, clone and cloneShared.
class CompositeCommand : public Command {
public:
    using Children = std::list<std::shared_ptr<Command>>;
    using const_iterator = Children::const_iterator;
    using const_reverse_iterator = Children::const_reverse_iterator;

    // An empty first command leaves the group without children.
    CompositeCommand(const std::string& name, std::shared_ptr<Command> first);
    // Each child is replaced by its own clone.
    CompositeCommand(const CompositeCommand& other);
    ~CompositeCommand() override;

    std::string label() const override { return m_name; }

    // Empty pointers are ignored.
    void push_back(std::shared_ptr<Command> command);
    void push_front(std::shared_ptr<Command> command);

    bool empty() const { return m_children.empty(); }
    std::size_t size() const { return m_children.size(); }
    const_iterator begin() const { return m_children.cbegin(); }
    const_iterator end() const { return m_children.cend(); }
    const_reverse_iterator rbegin() const { return m_children.crbegin(); }
    const_reverse_iterator rend() const { return m_children.crend(); }

    // True when any child can be redone (undone). These hide the base's
    // operations for callers that hold the group itself; through a Command
    // reference the group's own redoableImpl and undoableImpl decide.
    virtual bool redoable() const;
    virtual bool undoable() const;

protected:
    CompositeCommand& operator=(const CompositeCommand& other);

private:
    bool doCommandImpl() override;
    bool redoCommandImpl() override;
    bool undoCommandImpl() override;
    void clearImpl();

    std::string m_name;
    Children m_children;
};

}  // namespace tlCommand
