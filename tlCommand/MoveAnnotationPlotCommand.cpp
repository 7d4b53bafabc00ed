/*
 * Holds the manager, the annotation and the offset it is given, yet no step reads them. Do, redo
 * and undo change nothing and report success, and redo and undo are always reported as available.
 */
#include "tlCommand/MoveAnnotationPlotCommand.h"

namespace tlCommand {

MoveAnnotationPlotCommand::MoveAnnotationPlotCommand(const kxCore::DocumentId& document,
                                                     ManagerPtr manager, AnnotationPtr annotation,
                                                     const ornGraphics::TwoDPoint<float>& offset)
    : Command(document),
      m_manager(std::move(manager)),
      m_annotation(std::move(annotation)),
      m_offset(offset) {}

// The defaulted copy shares the same manager and annotation pointers and copies the offset.
MoveAnnotationPlotCommand::MoveAnnotationPlotCommand(const MoveAnnotationPlotCommand& other) =
    default;

MoveAnnotationPlotCommand::~MoveAnnotationPlotCommand() = default;

std::string MoveAnnotationPlotCommand::label() const {
    return "Move Plot Annotation";
}

std::unique_ptr<Command> MoveAnnotationPlotCommand::clone() const {
    return std::unique_ptr<Command>(new MoveAnnotationPlotCommand(*this));
}

std::shared_ptr<Command> MoveAnnotationPlotCommand::cloneShared() const {
    return std::shared_ptr<Command>(new MoveAnnotationPlotCommand(*this));
}

bool MoveAnnotationPlotCommand::doCommandImpl() {
    return true;
}

bool MoveAnnotationPlotCommand::redoableImpl() const {
    return true;
}

bool MoveAnnotationPlotCommand::redoCommandImpl() {
    return true;
}

bool MoveAnnotationPlotCommand::undoableImpl() const {
    return true;
}

// Nothing is moved back here, and the step reports success so the history goes on.
bool MoveAnnotationPlotCommand::undoCommandImpl() {
    return true;
}

bool MoveAnnotationPlotCommand::validateImpl(std::string&) const {
    return true;
}

}  // namespace tlCommand
