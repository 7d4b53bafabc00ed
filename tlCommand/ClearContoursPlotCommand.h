#pragma once

#include <memory>
#include <string>

#include "tlCommand/Command.h"
#include "tlCore/plots/ContourChangedPlotMemento.h"

namespace tlCommand {

// Removes a plot's contours. Like ContourPlotCommand, its own do step drops
// the memento it records into; a subclass keeps one through the protected do
// (or redo) to make the command undoable, and undo then contours again with
// the recorded settings.
class ClearContoursPlotCommand : public Command {
public:
    using MementoPtr = std::shared_ptr<kxCore::ContourChangedPlotMemento>;

    explicit ClearContoursPlotCommand(const kxCore::DocumentId& document);
    ~ClearContoursPlotCommand() override;

    std::string label() const override;
    std::unique_ptr<Command> clone() const override;
    std::shared_ptr<Command> cloneShared() const override;

protected:
    ClearContoursPlotCommand(const ClearContoursPlotCommand& other);

    bool doCommandImpl() override;
    bool redoableImpl() const override;
    bool redoCommandImpl() override;
    bool undoableImpl() const override;
    bool undoCommandImpl() override;
    bool validateImpl(std::string& message) const override;

    // Drops the plot's contours, recording its contour settings in the memento,
    // and regenerates; false without a plot or a memento.
    bool doCommandImpl(const MementoPtr& memento);
    bool redoCommandImpl(const MementoPtr& memento);
};

}  // namespace tlCommand
