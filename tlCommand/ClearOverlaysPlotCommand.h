#pragma once

#include <memory>
#include <string>

#include "tlCommand/Command.h"

namespace tlCommand {

// Removes every overlay of a plot. The do step records the overlay layer
// first, so undo puts it back; redo runs the do step again.
class ClearOverlaysPlotCommand : public Command {
public:
    explicit ClearOverlaysPlotCommand(const kxCore::DocumentId& document);
    ~ClearOverlaysPlotCommand() override;

    std::string label() const override;
    std::unique_ptr<Command> clone() const override;
    std::shared_ptr<Command> cloneShared() const override;

protected:
    ClearOverlaysPlotCommand(const ClearOverlaysPlotCommand& other);

    bool doCommandImpl() override;
    bool redoableImpl() const override;
    bool redoCommandImpl() override;
    bool undoableImpl() const override;
    bool undoCommandImpl() override;
    bool validateImpl(std::string& message) const override;
};

}  // namespace tlCommand
