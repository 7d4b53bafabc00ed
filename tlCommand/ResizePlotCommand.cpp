/*
 * Resizes the plot under the command's document and its port, recording the old size in a
 * ResizePlotCommandMemento passed to the protected overloads. The parameterless do and redo check
 * for a plot and then run those overloads with a fresh memento that is not kept. Undo reads
 * whatever ResizePlotCommandMemento the command holds.
 */
#include "tlCommand/ResizePlotCommand.h"

#include "tlCommand/PlotCommandSteps.h"

namespace tlCommand {

ResizePlotCommand::ResizePlotCommand(const kxCore::DocumentId& document,
                                     const kxCore::PlotSize& size)
    : Command(document), m_size(size) {}

ResizePlotCommand::ResizePlotCommand(const ResizePlotCommand& other) = default;

ResizePlotCommand::~ResizePlotCommand() = default;

std::string ResizePlotCommand::label() const {
    return "Resize Plot";
}

std::unique_ptr<Command> ResizePlotCommand::clone() const {
    return std::unique_ptr<Command>(new ResizePlotCommand(*this));
}

std::shared_ptr<Command> ResizePlotCommand::cloneShared() const {
    return std::shared_ptr<Command>(new ResizePlotCommand(*this));
}

bool ResizePlotCommand::doCommandImpl(const MementoPtr& memento) {
    const auto plot = plotCommandSteps::findPlot(document());
    // Both a plot and a memento are needed, and the plot is looked up again even when the caller
    // has just checked.
    if (!plot || !memento) return false;
    memento->size(plot->plotSize());
    // The old size is written to the memento before the resize. The same true flag is passed here
    // as in undo.
    plot->plotSize(m_size, true);
    return true;
}

bool ResizePlotCommand::redoCommandImpl(const MementoPtr& memento) {
    return doCommandImpl(memento);
}

bool ResizePlotCommand::doCommandImpl() {
    // This check makes a missing plot fail before any memento is made.
    if (!plotCommandSteps::findPlot(document())) return false;
    // The new memento is never stored, so hasMemento stays false and undo is not offered.
    return doCommandImpl(std::make_shared<ResizePlotCommandMemento>());
}

bool ResizePlotCommand::redoableImpl() const {
    return true;
}

bool ResizePlotCommand::redoCommandImpl() {
    if (!plotCommandSteps::findPlot(document())) return false;
    return redoCommandImpl(std::make_shared<ResizePlotCommandMemento>());
}

bool ResizePlotCommand::undoableImpl() const {
    return hasMemento();
}

bool ResizePlotCommand::undoCommandImpl() {
    const auto plot = plotCommandSteps::findPlot(document());
    if (!plot) return false;
    const auto* recorded = dynamic_cast<const ResizePlotCommandMemento*>(memento().get());
    if (!recorded) return false;
    // The size is restored through the same call and flag as the do step.
    plot->plotSize(recorded->size(), true);
    return true;
}

bool ResizePlotCommand::validateImpl(std::string&) const {
    return true;
}

}  // namespace tlCommand
