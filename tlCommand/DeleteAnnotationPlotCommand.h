#pragma once

#include <memory>
#include <string>

#include "tlCommand/Command.h"
#include "tlCore/plots/AnnotationManager.h"
#include "tlCore/plots/PlotAnnotation.h"

namespace tlCommand {

// Removes an annotation from a plot window's annotation manager. The do step
// keeps the annotation in its memento, so undo gives the very object back;
// redo runs the do step again. Removing an annotation the manager does not
// list fails. Nothing is redrawn here.
class DeleteAnnotationPlotCommand : public Command {
public:
    using ManagerPtr = std::shared_ptr<kxCore::AnnotationManager>;
    using AnnotationPtr = std::shared_ptr<kxCore::PlotAnnotation>;

    DeleteAnnotationPlotCommand(const kxCore::DocumentId& document, ManagerPtr manager,
                                AnnotationPtr annotation);
    ~DeleteAnnotationPlotCommand() override;

    std::string label() const override;
    std::unique_ptr<Command> clone() const override;
    std::shared_ptr<Command> cloneShared() const override;

protected:
    // The copy shares the manager and the annotation.
    DeleteAnnotationPlotCommand(const DeleteAnnotationPlotCommand& other);

    bool doCommandImpl() override;
    bool redoableImpl() const override;
    bool redoCommandImpl() override;
    bool undoableImpl() const override;
    bool undoCommandImpl() override;
    bool validateImpl(std::string& message) const override;

private:
    ManagerPtr m_manager;
    AnnotationPtr m_annotation;
};

}  // namespace tlCommand
