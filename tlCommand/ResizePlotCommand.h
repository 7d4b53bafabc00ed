#pragma once

#include <memory>
#include <string>

#include "tlCommand/Command.h"
#include "tlCommand/ResizePlotCommandMemento.h"
#include "tlCore/plots/PlotSize.h"

namespace tlCommand {

// Gives a plot a new size and resizes its port. Its own do and redo steps
// record the old size in a memento they drop, so on its own the command
// cannot be undone. A subclass that wants undo makes a ResizePlotCommandMemento
// (or one derived from it), keeps it with memento(...) and runs the protected
// do with it; undo then gives the plot the recorded size.
class ResizePlotCommand : public Command {
public:
    using MementoPtr = std::shared_ptr<ResizePlotCommandMemento>;

    ResizePlotCommand(const kxCore::DocumentId& document, const kxCore::PlotSize& size);
    ~ResizePlotCommand() override;

    std::string label() const override;
    std::unique_ptr<Command> clone() const override;
    std::shared_ptr<Command> cloneShared() const override;

protected:
    ResizePlotCommand(const ResizePlotCommand& other);

    bool doCommandImpl() override;
    bool redoableImpl() const override;
    bool redoCommandImpl() override;
    bool undoableImpl() const override;
    bool undoCommandImpl() override;
    bool validateImpl(std::string& message) const override;

    // Records the plot's current size in the memento and resizes the plot
    // and its port; false without a plot or a memento.
    bool doCommandImpl(const MementoPtr& memento);
    bool redoCommandImpl(const MementoPtr& memento);

    // The new size.
    const kxCore::PlotSize& size() const { return m_size; }

private:
    kxCore::PlotSize m_size;
};

}  // namespace tlCommand
