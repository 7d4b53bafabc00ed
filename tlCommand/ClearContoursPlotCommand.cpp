/*
 * Removes the contours of the document's plot, recording its contour settings in a memento. The
 * public do step makes a fresh memento and passes it to the protected overload without storing it,
 * so the command is undoable only when a subclass stores the memento itself. Undo hands the stored
 * memento to plotCommandSteps::undoContours.
 */
#include "tlCommand/ClearContoursPlotCommand.h"

#include "tlCommand/PlotCommandSteps.h"

namespace tlCommand {

ClearContoursPlotCommand::ClearContoursPlotCommand(const kxCore::DocumentId& document)
    : Command(document) {}

ClearContoursPlotCommand::ClearContoursPlotCommand(const ClearContoursPlotCommand& other) = default;

ClearContoursPlotCommand::~ClearContoursPlotCommand() = default;

std::string ClearContoursPlotCommand::label() const {
    return "Clear Plot Contours";
}

std::unique_ptr<Command> ClearContoursPlotCommand::clone() const {
    return std::unique_ptr<Command>(new ClearContoursPlotCommand(*this));
}

std::shared_ptr<Command> ClearContoursPlotCommand::cloneShared() const {
    return std::shared_ptr<Command>(new ClearContoursPlotCommand(*this));
}

bool ClearContoursPlotCommand::doCommandImpl(const MementoPtr& memento) {
    const auto plot = plotCommandSteps::findPlot(document());
    if (!plot || !memento) return false;
    // The memento receives the contour settings as they were before they are cleared.
    plot->clearContours(true, memento.get());
    return true;
}

bool ClearContoursPlotCommand::redoCommandImpl(const MementoPtr& memento) {
    return doCommandImpl(memento);
}

bool ClearContoursPlotCommand::doCommandImpl() {
    // The plot is looked up before a memento is allocated, so a missing plot costs nothing.
    if (!plotCommandSteps::findPlot(document())) return false;
    // The memento lives only for this call, so hasMemento() stays false after this step.
    return doCommandImpl(std::make_shared<kxCore::ContourChangedPlotMemento>());
}

bool ClearContoursPlotCommand::redoableImpl() const {
    return true;
}

bool ClearContoursPlotCommand::redoCommandImpl() {
    return doCommand();
}

bool ClearContoursPlotCommand::undoableImpl() const {
    return hasMemento();
}

bool ClearContoursPlotCommand::undoCommandImpl() {
    return plotCommandSteps::undoContours(document(), memento());
}

bool ClearContoursPlotCommand::validateImpl(std::string&) const {
    return true;
}

}  // namespace tlCommand
