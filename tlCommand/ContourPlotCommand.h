#pragma once

#include <memory>
#include <string>

#include "tlCommand/Command.h"
#include "tlCore/plots/ContourChangedPlotMemento.h"
#include "tlCore/plots/ContourParams.h"

namespace tlCommand {

// Contours a plot with the command's settings. Its own do step records the
// previous contours in a memento it drops, so on its own the command cannot be
// undone. A subclass that wants undo makes a ContourChangedPlotMemento, keeps
// it with memento(...) and runs the protected do (or redo) with it; undo then
// contours again with the recorded settings, or clears the contours when
// there were none, and leaves the memento describing the state it undid.
class ContourPlotCommand : public Command {
public:
    using MementoPtr = std::shared_ptr<kxCore::ContourChangedPlotMemento>;

    ContourPlotCommand(const kxCore::DocumentId& document, const kxCore::ContourParams& settings);
    ~ContourPlotCommand() override;

    std::string label() const override;
    std::unique_ptr<Command> clone() const override;
    std::shared_ptr<Command> cloneShared() const override;

protected:
    ContourPlotCommand(const ContourPlotCommand& other);

    bool doCommandImpl() override;
    bool redoableImpl() const override;
    bool redoCommandImpl() override;
    bool undoableImpl() const override;
    bool undoCommandImpl() override;
    bool validateImpl(std::string& message) const override;

    // Contours the plot, recording its previous contour settings in the memento;
    // false without a plot or a memento.
    bool doCommandImpl(const MementoPtr& memento);
    bool redoCommandImpl(const MementoPtr& memento);

private:
    kxCore::ContourParams m_settings;
};

}  // namespace tlCommand
