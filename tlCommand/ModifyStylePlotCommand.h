#pragma once

#include <memory>
#include <string>

#include "tlCommand/Command.h"
#include "tlCore/plots/PlotParams.h"
#include "tlCore/plots/PlotState.h"

namespace tlCommand {

// Gives a plot new parameters and a new state, whose request flags make the
// plot restyle its layers. The do step records the old parameters, state and
// layers; undo takes the old parameters back under the command's own state (so
// the same restyling runs for them), puts the layers back and keeps a record of
// what it undid; redo runs the do step again.
class ModifyStylePlotCommand : public Command {
public:
    ModifyStylePlotCommand(const kxCore::DocumentId& document, const kxCore::PlotParams& params,
                           const kxCore::PlotState& state);
    ~ModifyStylePlotCommand() override;

    std::string label() const override;
    std::unique_ptr<Command> clone() const override;
    std::shared_ptr<Command> cloneShared() const override;

protected:
    // The copy has its own parameters.
    ModifyStylePlotCommand(const ModifyStylePlotCommand& other);

    bool doCommandImpl() override;
    bool redoableImpl() const override;
    bool redoCommandImpl() override;
    bool undoableImpl() const override;
    bool undoCommandImpl() override;
    bool validateImpl(std::string& message) const override;

    // For a subclass that fits its window to the new parameters.
    std::shared_ptr<const kxCore::PlotParams> params() const { return m_params; }
    const kxCore::PlotState& state() const { return m_state; }

private:
    std::shared_ptr<kxCore::PlotParams> m_params;
    kxCore::PlotState m_state;
};

}  // namespace tlCommand
