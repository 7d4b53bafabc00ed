#pragma once

#include <memory>
#include <string>

#include "tlCommand/Command.h"

namespace tlCommand {

// Gives a plot a new name (the plot passes it on to its port). The do step
// keeps the old name in a RenamePlotCommandMemento, so undo puts it back;
// redo runs the do step again.
class RenamePlotCommand : public Command {
public:
    RenamePlotCommand(const kxCore::DocumentId& document, const std::string& name);
    ~RenamePlotCommand() override;

    std::string label() const override;
    std::unique_ptr<Command> clone() const override;
    std::shared_ptr<Command> cloneShared() const override;

protected:
    RenamePlotCommand(const RenamePlotCommand& other);

    bool doCommandImpl() override;
    bool redoableImpl() const override;
    bool redoCommandImpl() override;
    bool undoableImpl() const override;
    bool undoCommandImpl() override;
    bool validateImpl(std::string& message) const override;

private:
    std::string m_name;
};

}  // namespace tlCommand
