/*
 * Adds a text annotation to an annotation manager, built from its own copy of the given
 * parameters, and keeps the created object in an AnnotationCreatedPlotMemento. Undo removes that
 * object from the manager and redo adds the same object back, so the annotation that returns is
 * the one that left. Copies share the manager but clone the parameters.
 */
#include "tlCommand/CreateAnnotationPlotCommand.h"

#include <exception>

#include "tlCore/plots/AnnotationCreatedPlotMemento.h"
#include "tlCore/plots/TextPlotAnnotation.h"

namespace tlCommand {

CreateAnnotationPlotCommand::CreateAnnotationPlotCommand(
    const kxCore::DocumentId& document, ManagerPtr manager,
    const kxCore::TextPlotAnnotationParams& params)
    : Command(document), m_manager(std::move(manager)), m_params(params.cloneShared()) {}

CreateAnnotationPlotCommand::CreateAnnotationPlotCommand(const CreateAnnotationPlotCommand& other)
    : Command(other),
      m_manager(other.m_manager),
      m_params(other.m_params ? other.m_params->cloneShared() : nullptr) {}

CreateAnnotationPlotCommand::~CreateAnnotationPlotCommand() = default;

std::string CreateAnnotationPlotCommand::label() const {
    return "Create Plot Annotation";
}

std::unique_ptr<Command> CreateAnnotationPlotCommand::clone() const {
    return std::unique_ptr<Command>(new CreateAnnotationPlotCommand(*this));
}

std::shared_ptr<Command> CreateAnnotationPlotCommand::cloneShared() const {
    return std::shared_ptr<Command>(new CreateAnnotationPlotCommand(*this));
}

bool CreateAnnotationPlotCommand::doCommandImpl() {
    try {
        auto annotation = std::make_shared<kxCore::TextPlotAnnotation>(kxCore::PlotAnnotationId(0));
        if (!m_params || !m_manager) return false;
        // Only text parameters are handled; parameters of any other kind make the do step fail.
        const auto* text = dynamic_cast<const kxCore::TextPlotAnnotationParams*>(m_params.get());
        if (!text) return false;
        annotation->set(*text);
        auto created = std::make_shared<kxCore::AnnotationCreatedPlotMemento>();
        created->annotation(annotation);
        // The memento is stored before the manager is asked, so it holds the annotation even when
        // add returns false.
        memento(created);
        return m_manager->add(annotation);
    } catch (const std::exception&) {
        return false;
    }
}

bool CreateAnnotationPlotCommand::redoableImpl() const {
    return true;
}

bool CreateAnnotationPlotCommand::redoCommandImpl() {
    if (!m_manager) return false;
    // With no memento yet, redo builds a new annotation the way the do step would.
    if (!hasMemento()) return doCommandImpl();
    auto* created = dynamic_cast<kxCore::AnnotationCreatedPlotMemento*>(memento().get());
    if (!created || !created->hasAnnotation()) return false;
    return m_manager->add(created->annotation());
}

bool CreateAnnotationPlotCommand::undoableImpl() const {
    return true;
}

bool CreateAnnotationPlotCommand::undoCommandImpl() {
    if (!m_manager) return false;
    try {
        auto* created = dynamic_cast<kxCore::AnnotationCreatedPlotMemento*>(memento().get());
        // A memento of another kind, or one holding no annotation, makes undo fail without
        // touching the manager.
        if (!created || !created->hasAnnotation()) return false;
        return m_manager->destroy(created->annotation());
    } catch (const std::exception&) {
        return false;
    }
}

bool CreateAnnotationPlotCommand::validateImpl(std::string&) const {
    return true;
}

}  // namespace tlCommand
