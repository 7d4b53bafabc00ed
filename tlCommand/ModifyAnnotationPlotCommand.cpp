/*
 * Changes an annotation's parameters in place. The do step saves the annotation's current
 * parameters in an AnnotationChangedPlotMemento, then applies the command's own parameters. Undo
 * applies the saved parameters back, and redo reruns the do step. Copies act on the same
 * annotation and manager, but each holds its own clone of the new parameters.
 */
#include "tlCommand/ModifyAnnotationPlotCommand.h"

#include "tlCore/plots/AnnotationChangedPlotMemento.h"

namespace tlCommand {

ModifyAnnotationPlotCommand::ModifyAnnotationPlotCommand(const kxCore::DocumentId& document,
                                                         ManagerPtr manager,
                                                         AnnotationPtr annotation, ParamsPtr params)
    : Command(document),
      m_annotation(std::move(annotation)),
      m_manager(std::move(manager)),
      m_params(std::move(params)) {}

ModifyAnnotationPlotCommand::ModifyAnnotationPlotCommand(const ModifyAnnotationPlotCommand& other)
    : Command(other),
      m_annotation(other.m_annotation),
      m_manager(other.m_manager),
      m_params(other.m_params ? other.m_params->cloneShared() : nullptr) {}

ModifyAnnotationPlotCommand::~ModifyAnnotationPlotCommand() = default;

std::string ModifyAnnotationPlotCommand::label() const {
    return "Modify Plot Annotation";
}

std::unique_ptr<Command> ModifyAnnotationPlotCommand::clone() const {
    return std::unique_ptr<Command>(new ModifyAnnotationPlotCommand(*this));
}

std::shared_ptr<Command> ModifyAnnotationPlotCommand::cloneShared() const {
    return std::shared_ptr<Command>(new ModifyAnnotationPlotCommand(*this));
}

bool ModifyAnnotationPlotCommand::doCommandImpl() {
    // The manager is only checked here, never used. An empty manager, annotation or parameter set
    // fails the step before anything is recorded.
    if (!m_manager || !m_annotation || !m_params) return false;
    auto changed = std::make_shared<kxCore::AnnotationChangedPlotMemento>();
    // Recording comes before set, so the memento is filled from the annotation as it was before
    // this change.
    changed->params(m_annotation->params());
    memento(changed);
    m_annotation->set(*m_params);
    return true;
}

bool ModifyAnnotationPlotCommand::redoableImpl() const {
    return true;
}

bool ModifyAnnotationPlotCommand::redoCommandImpl() {
    // Redo records again, so after an undo the memento is refilled from the restored parameters
    // before the new ones go back on.
    return doCommand();
}

bool ModifyAnnotationPlotCommand::undoableImpl() const {
    return true;
}

bool ModifyAnnotationPlotCommand::undoCommandImpl() {
    if (!m_manager || !m_annotation) return false;
    const auto* changed =
        dynamic_cast<const kxCore::AnnotationChangedPlotMemento*>(memento().get());
    // A memento of another kind, or one without parameters, leaves the annotation as it is and
    // fails.
    if (!changed || !changed->hasParams()) return false;
    m_annotation->set(*changed->params());
    return true;
}

bool ModifyAnnotationPlotCommand::validateImpl(std::string&) const {
    return true;
}

}  // namespace tlCommand
