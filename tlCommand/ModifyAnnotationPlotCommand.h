#pragma once

#include <memory>
#include <string>

#include "tlCommand/Command.h"
#include "tlCore/plots/AnnotationManager.h"
#include "tlCore/plots/PlotAnnotation.h"
#include "tlCore/plots/PlotAnnotationParams.h"

namespace tlCommand {

// Gives an annotation new settings. The do step records its current settings
// first, so undo puts them back; redo runs the do step again. Nothing is
// redrawn here.
class ModifyAnnotationPlotCommand : public Command {
public:
    using ManagerPtr = std::shared_ptr<kxCore::AnnotationManager>;
    using AnnotationPtr = std::shared_ptr<kxCore::PlotAnnotation>;
    using ParamsPtr = std::shared_ptr<kxCore::PlotAnnotationParams>;

    ModifyAnnotationPlotCommand(const kxCore::DocumentId& document, ManagerPtr manager,
                                AnnotationPtr annotation, ParamsPtr params);
    ~ModifyAnnotationPlotCommand() override;

    std::string label() const override;
    std::unique_ptr<Command> clone() const override;
    std::shared_ptr<Command> cloneShared() const override;

protected:
    // The copy shares the manager and the annotation and has its own parameters.
    ModifyAnnotationPlotCommand(const ModifyAnnotationPlotCommand& other);

    bool doCommandImpl() override;
    bool redoableImpl() const override;
    bool redoCommandImpl() override;
    bool undoableImpl() const override;
    bool undoCommandImpl() override;
    bool validateImpl(std::string& message) const override;

    // For a subclass that re-fits the annotation after each step.
    const AnnotationPtr& annotation() const { return m_annotation; }

private:
    AnnotationPtr m_annotation;
    ManagerPtr m_manager;
    ParamsPtr m_params;
};

}  // namespace tlCommand
