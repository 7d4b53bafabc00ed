/*
 * Removes a given annotation from an annotation manager, storing the annotation in an
 * AnnotationDeletedPlotMemento before asking the manager. Undo adds the stored object back. Redo
 * reruns the do step, which stores a new memento holding the same annotation. Copies share both
 * the manager and the annotation.
 */
#include "tlCommand/DeleteAnnotationPlotCommand.h"

#include <new>

#include "tlCore/plots/AnnotationDeletedPlotMemento.h"

namespace tlCommand {

DeleteAnnotationPlotCommand::DeleteAnnotationPlotCommand(const kxCore::DocumentId& document,
                                                         ManagerPtr manager,
                                                         AnnotationPtr annotation)
    : Command(document), m_manager(std::move(manager)), m_annotation(std::move(annotation)) {}

DeleteAnnotationPlotCommand::DeleteAnnotationPlotCommand(const DeleteAnnotationPlotCommand& other) =
    default;

DeleteAnnotationPlotCommand::~DeleteAnnotationPlotCommand() = default;

std::string DeleteAnnotationPlotCommand::label() const {
    return "Delete Plot Annotation";
}

std::unique_ptr<Command> DeleteAnnotationPlotCommand::clone() const {
    return std::unique_ptr<Command>(new DeleteAnnotationPlotCommand(*this));
}

std::shared_ptr<Command> DeleteAnnotationPlotCommand::cloneShared() const {
    return std::shared_ptr<Command>(new DeleteAnnotationPlotCommand(*this));
}

bool DeleteAnnotationPlotCommand::doCommandImpl() {
    if (!m_manager || !m_annotation) return false;
    try {
        auto deleted = std::make_shared<kxCore::AnnotationDeletedPlotMemento>();
        deleted->annotation(m_annotation);
        // The memento is stored before destroy runs, so it holds the annotation even when the
        // manager refuses to remove it.
        memento(deleted);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return m_manager->destroy(m_annotation);
}

bool DeleteAnnotationPlotCommand::redoableImpl() const {
    return true;
}

bool DeleteAnnotationPlotCommand::redoCommandImpl() {
    return doCommand();
}

bool DeleteAnnotationPlotCommand::undoableImpl() const {
    // Undo is offered even before any do step; without a memento of the deleted kind that holds
    // the annotation, the undo step returns false.
    return true;
}

bool DeleteAnnotationPlotCommand::undoCommandImpl() {
    if (!m_manager) return false;
    auto* deleted = dynamic_cast<kxCore::AnnotationDeletedPlotMemento*>(memento().get());
    if (!deleted || !deleted->hasAnnotation()) return false;
    return m_manager->add(deleted->annotation());
}

bool DeleteAnnotationPlotCommand::validateImpl(std::string&) const {
    return true;
}

}  // namespace tlCommand
