/*
 * Renames the plot under the command's document and keeps the previous name in a
 * RenamePlotCommandMemento. Do and redo both read the current name before setting the new one.
 * Undo sets the name read back from the memento and leaves the memento held.
 */
#include "tlCommand/RenamePlotCommand.h"

#include "tlCommand/PlotCommandSteps.h"
#include "tlCommand/RenamePlotCommandMemento.h"

namespace tlCommand {

RenamePlotCommand::RenamePlotCommand(const kxCore::DocumentId& document, const std::string& name)
    : Command(document), m_name(name) {}

RenamePlotCommand::RenamePlotCommand(const RenamePlotCommand& other) = default;

RenamePlotCommand::~RenamePlotCommand() = default;

std::string RenamePlotCommand::label() const {
    return "Plot Name";
}

std::unique_ptr<Command> RenamePlotCommand::clone() const {
    return std::unique_ptr<Command>(new RenamePlotCommand(*this));
}

std::shared_ptr<Command> RenamePlotCommand::cloneShared() const {
    return std::shared_ptr<Command>(new RenamePlotCommand(*this));
}

bool RenamePlotCommand::doCommandImpl() {
    const auto plot = plotCommandSteps::findPlot(document());
    if (!plot) return false;
    // A new memento is made each time, so a redo replaces the record with the name the plot had
    // just before it.
    auto recorded = std::make_shared<RenamePlotCommandMemento>();
    recorded->name(plot->name());
    plot->name(m_name);
    memento(recorded);
    return true;
}

bool RenamePlotCommand::redoableImpl() const {
    return true;
}

bool RenamePlotCommand::redoCommandImpl() {
    return doCommand();
}

bool RenamePlotCommand::undoableImpl() const {
    // Undo is offered once a do or a redo has stored a memento.
    return hasMemento();
}

bool RenamePlotCommand::undoCommandImpl() {
    const auto plot = plotCommandSteps::findPlot(document());
    if (!plot) return false;
    const auto* recorded = dynamic_cast<const RenamePlotCommandMemento*>(memento().get());
    // A memento of another kind fails the undo without renaming.
    if (!recorded) return false;
    // The memento stays held after undo, so undo remains offered until the next redo records
    // afresh.
    plot->name(recorded->name());
    return true;
}

bool RenamePlotCommand::validateImpl(std::string&) const {
    return true;
}

}  // namespace tlCommand
