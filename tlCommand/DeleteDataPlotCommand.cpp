/*
 * Holds a list of data for a document and changes nothing: every step returns true without
 * touching a plot.
 */
#include "tlCommand/DeleteDataPlotCommand.h"

namespace tlCommand {

DeleteDataPlotCommand::DeleteDataPlotCommand(const kxCore::DocumentId& document,
                                             const DataList& data)
    : Command(document), m_data(data) {}

DeleteDataPlotCommand::DeleteDataPlotCommand(const DeleteDataPlotCommand& other) = default;

DeleteDataPlotCommand::~DeleteDataPlotCommand() = default;

std::string DeleteDataPlotCommand::label() const {
    return "Delete Plot Data";
}

std::unique_ptr<Command> DeleteDataPlotCommand::clone() const {
    return std::unique_ptr<Command>(new DeleteDataPlotCommand(*this));
}

std::shared_ptr<Command> DeleteDataPlotCommand::cloneShared() const {
    return std::shared_ptr<Command>(new DeleteDataPlotCommand(*this));
}

bool DeleteDataPlotCommand::doCommandImpl() {
    return true;
}

bool DeleteDataPlotCommand::redoableImpl() const {
    // Redo is offered only while the list holds at least one entry; an empty list makes redoable
    // false.
    return !m_data.empty();
}

bool DeleteDataPlotCommand::redoCommandImpl() {
    return true;
}

bool DeleteDataPlotCommand::undoableImpl() const {
    // No step of this class calls memento(...), so this result depends on a memento set outside
    // these steps.
    return hasMemento();
}

bool DeleteDataPlotCommand::undoCommandImpl() {
    return true;
}

bool DeleteDataPlotCommand::validateImpl(std::string&) const {
    return true;
}

}  // namespace tlCommand
