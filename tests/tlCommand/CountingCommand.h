#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ornShared/Memento.h"
#include "tlCommand/Command.h"
#include "tlCommand/CompositeCommand.h"

namespace tlCommandTest {

// What the counting commands change: a number and a log of the steps run.
struct Board {
    int value = 0;
    std::vector<std::string> log;
};

class ValueMemento : public ornShared::Memento {
public:
    explicit ValueMemento(int value) : value(value) {}
    std::unique_ptr<ornShared::Memento> clone() const override {
        return std::make_unique<ValueMemento>(*this);
    }
    std::shared_ptr<ornShared::Memento> cloneShared() const override {
        return std::make_shared<ValueMemento>(*this);
    }
    int value;
};

// Adds its delta to the board; undo restores the value its memento recorded.
// Undo is allowed while a memento is held, redo once the command has ever run.
// Each step can be told to fail, and then changes nothing.
class CountingCommand : public tlCommand::Command {
public:
    CountingCommand(Board& board, std::string name, int delta,
                    const kxCore::DocumentId& document = kxCore::DocumentId(1))
        : Command(document), board(&board), name(std::move(name)), delta(delta) {}

    std::string label() const override { return name; }
    std::unique_ptr<tlCommand::Command> clone() const override {
        return std::make_unique<CountingCommand>(*this);
    }
    std::shared_ptr<tlCommand::Command> cloneShared() const override {
        return std::make_shared<CountingCommand>(*this);
    }

    // The protected memento setter, for tests that need a memento without a do step.
    void storeMemento(int value) { memento(std::make_shared<ValueMemento>(value)); }

    Board* board;
    std::string name;
    int delta;
    bool failDo = false;
    bool failUndo = false;
    bool failRedo = false;
    int doCount = 0;
    int undoCount = 0;
    int redoCount = 0;

protected:
    bool doCommandImpl() override {
        ++doCount;
        return step("do", failDo);
    }
    bool redoableImpl() const override { return doCount + redoCount > 0; }
    bool redoCommandImpl() override {
        ++redoCount;
        return step("redo", failRedo);
    }
    bool undoableImpl() const override { return hasMemento(); }
    bool undoCommandImpl() override {
        ++undoCount;
        if (failUndo) {
            board->log.push_back("undo " + name + " failed");
            return false;
        }
        board->value =
            std::static_pointer_cast<const ValueMemento>(std::as_const(*this).memento())->value;
        clearMemento();
        board->log.push_back("undo " + name);
        return true;
    }
    bool validateImpl(std::string&) const override { return true; }

private:
    bool step(const std::string& what, bool fail) {
        if (fail) {
            board->log.push_back(what + " " + name + " failed");
            return false;
        }
        memento(std::make_shared<ValueMemento>(board->value));
        board->value += delta;
        board->log.push_back(what + " " + name);
        return true;
    }
};

inline std::shared_ptr<CountingCommand> counting(Board& board, const std::string& name, int delta,
                                                 const kxCore::DocumentId& document = 1) {
    return std::make_shared<CountingCommand>(board, name, delta, document);
}

// The smallest concrete group: asks its children for permission.
class Group : public tlCommand::CompositeCommand {
public:
    using CompositeCommand::CompositeCommand;

    std::unique_ptr<tlCommand::Command> clone() const override {
        return std::make_unique<Group>(*this);
    }
    std::shared_ptr<tlCommand::Command> cloneShared() const override {
        return std::make_shared<Group>(*this);
    }

protected:
    bool redoableImpl() const override { return CompositeCommand::redoable(); }
    bool undoableImpl() const override { return CompositeCommand::undoable(); }
    bool validateImpl(std::string&) const override { return true; }
};

}  // namespace tlCommandTest
