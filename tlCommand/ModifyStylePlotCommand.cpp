/*
 * Sets a plot's parameters and its state together, then regenerates it, and keeps a
 * StyleChangedPlotMemento that the plot writes its old settings into as they change. Each step
 * looks the plot up by document through plotCommandSteps::findPlot. The command owns its
 * parameters, and a copy clones them, while the state is held by value. Undo hands the recorded
 * parameters back under the command's own state, puts the recorded layers back and replaces the
 * memento with a new record of what it undid.
 */
#include "tlCommand/ModifyStylePlotCommand.h"

#include "tlCommand/PlotCommandSteps.h"
#include "tlCore/plots/StyleChangedPlotMemento.h"

namespace tlCommand {

ModifyStylePlotCommand::ModifyStylePlotCommand(const kxCore::DocumentId& document,
                                               const kxCore::PlotParams& params,
                                               const kxCore::PlotState& state)
    : Command(document), m_params(params.cloneShared()), m_state(state) {}

ModifyStylePlotCommand::ModifyStylePlotCommand(const ModifyStylePlotCommand& other)
    : Command(other),
      m_params(other.m_params ? other.m_params->cloneShared() : nullptr),
      m_state(other.m_state) {}

ModifyStylePlotCommand::~ModifyStylePlotCommand() = default;

std::string ModifyStylePlotCommand::label() const {
    return "Plot Style";
}

std::unique_ptr<Command> ModifyStylePlotCommand::clone() const {
    return std::unique_ptr<Command>(new ModifyStylePlotCommand(*this));
}

std::shared_ptr<Command> ModifyStylePlotCommand::cloneShared() const {
    return std::shared_ptr<Command>(new ModifyStylePlotCommand(*this));
}

bool ModifyStylePlotCommand::doCommandImpl() {
    const auto plot = plotCommandSteps::findPlot(document());
    // With no plot under the document, or no parameters, the step fails before anything is
    // recorded or changed.
    if (!plot || !m_params) return false;
    auto recorded = std::make_shared<kxCore::StyleChangedPlotMemento>();
    // Both calls write into the same memento, parameters first and then state, so one record
    // covers the whole change.
    plot->plotParams(*m_params, recorded.get());
    plot->setPlotState(m_state, recorded.get());
    memento(recorded);
    plot->generatePlot();
    return true;
}

bool ModifyStylePlotCommand::redoableImpl() const {
    return true;
}

bool ModifyStylePlotCommand::redoCommandImpl() {
    // Redo goes through doCommand, which records a fresh memento of the settings the plot has at
    // that moment.
    return doCommand();
}

bool ModifyStylePlotCommand::undoableImpl() const {
    return true;
}

bool ModifyStylePlotCommand::undoCommandImpl() {
    const auto plot = plotCommandSteps::findPlot(document());
    if (!plot) return false;
    // Held while the plot restores from it: storing the new record releases it.
    const auto recorded = std::dynamic_pointer_cast<kxCore::StyleChangedPlotMemento>(memento());
    // With no memento of the style kind there is nothing to restore: the step succeeds and returns
    // before regenerating.
    if (!recorded) return true;
    // A record without old parameters restores nothing and keeps the old memento, but the plot is
    // still regenerated below.
    if (const auto previous = recorded->params()) {
        auto undone = std::make_shared<kxCore::StyleChangedPlotMemento>();
        plot->plotParams(*previous->clone(), undone.get());
        plot->setPlotState(m_state, undone.get());
        // The layers come back after the parameters, read through the memento's
        // DataChangedPlotMementoCore base.
        plot->restore(static_cast<const kxCore::DataChangedPlotMementoCore&>(*recorded));
        // The new record of what this undo replaced becomes the memento that the next step works
        // from.
        memento(undone);
    }
    plot->generatePlot();
    return true;
}

bool ModifyStylePlotCommand::validateImpl(std::string&) const {
    return true;
}

}  // namespace tlCommand
