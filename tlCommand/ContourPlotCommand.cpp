/*
 * Contours one document's plot with the stored settings through a do step that takes a memento.
 * The public do step passes it a fresh memento that nobody keeps, so undo is reachable only when a
 * subclass stores one. Undo hands the stored memento to a shared helper that restores the plot's
 * contours.
 */
#include "tlCommand/ContourPlotCommand.h"

#include "tlCommand/PlotCommandSteps.h"

namespace tlCommand {

ContourPlotCommand::ContourPlotCommand(const kxCore::DocumentId& document,
                                       const kxCore::ContourParams& settings)
    : Command(document), m_settings(settings) {}

ContourPlotCommand::ContourPlotCommand(const ContourPlotCommand& other) = default;

ContourPlotCommand::~ContourPlotCommand() = default;

std::string ContourPlotCommand::label() const {
    return "Contour Plot";
}

std::unique_ptr<Command> ContourPlotCommand::clone() const {
    return std::unique_ptr<Command>(new ContourPlotCommand(*this));
}

std::shared_ptr<Command> ContourPlotCommand::cloneShared() const {
    return std::shared_ptr<Command>(new ContourPlotCommand(*this));
}

bool ContourPlotCommand::doCommandImpl(const MementoPtr& memento) {
    const auto plot = plotCommandSteps::findPlot(document());
    if (!plot || !memento) return false;
    plot->contour(m_settings, memento.get());
    return true;
}

bool ContourPlotCommand::redoCommandImpl(const MementoPtr& memento) {
    return doCommandImpl(memento);
}

// The plot is looked up first so that no memento is built for a missing plot. The memento built
// here is never passed to memento(...).
bool ContourPlotCommand::doCommandImpl() {
    if (!plotCommandSteps::findPlot(document())) return false;
    return doCommandImpl(std::make_shared<kxCore::ContourChangedPlotMemento>());
}

bool ContourPlotCommand::redoableImpl() const {
    return true;
}

// Redo runs doCommand again, which again builds a memento that is not stored.
bool ContourPlotCommand::redoCommandImpl() {
    return doCommand();
}

bool ContourPlotCommand::undoableImpl() const {
    return hasMemento();
}

bool ContourPlotCommand::undoCommandImpl() {
    return plotCommandSteps::undoContours(document(), memento());
}

bool ContourPlotCommand::validateImpl(std::string&) const {
    return true;
}

}  // namespace tlCommand
