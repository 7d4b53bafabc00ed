#pragma once

#include <memory>
#include <string>

#include "ornGraphics/GraphicsStyle.h"
#include "tlCommand/Command.h"

namespace tlCommand {

// Adds an overlay (a point, or with the great-circle symbol the plane whose
// pole is shown there) at a point of the plot window. The do step records the
// overlay layer first, so undo puts it back; redo runs the do step again. An
// overlay the plot refuses (a point off the net, a plot kind without
// overlays) fails the step and records nothing: the command never enters the
// history, and the overlays already on the plot stay safe.
class CreateOverlayPlotCommand : public Command {
public:
    CreateOverlayPlotCommand(const kxCore::DocumentId& document, int x, int y,
                             const ornGraphics::GraphicsStyle& style);
    ~CreateOverlayPlotCommand() override;

    std::string label() const override;
    std::unique_ptr<Command> clone() const override;
    std::shared_ptr<Command> cloneShared() const override;

protected:
    CreateOverlayPlotCommand(const CreateOverlayPlotCommand& other);

    bool doCommandImpl() override;
    bool redoableImpl() const override;
    bool redoCommandImpl() override;
    bool undoableImpl() const override;
    bool undoCommandImpl() override;
    bool validateImpl(std::string& message) const override;

private:
    int m_x;
    int m_y;
    ornGraphics::GraphicsStyle m_style;
};

}  // namespace tlCommand
