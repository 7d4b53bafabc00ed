#pragma once

#include <memory>
#include <string>

#include "tlCommand/Command.h"
#include "tlCore/plots/AnnotationManager.h"
#include "tlCore/plots/PlotAnnotationParams.h"

namespace tlCommand {

// Creates a text annotation in a plot window's annotation manager. The do
// step keeps the new annotation in its memento: undo removes that very object
// from the manager and redo gives it back. Nothing is redrawn here.
class CreateAnnotationPlotCommand : public Command {
public:
    using ManagerPtr = std::shared_ptr<kxCore::AnnotationManager>;

    CreateAnnotationPlotCommand(const kxCore::DocumentId& document, ManagerPtr manager,
                                const kxCore::TextPlotAnnotationParams& params);
    ~CreateAnnotationPlotCommand() override;

    std::string label() const override;
    std::unique_ptr<Command> clone() const override;
    std::shared_ptr<Command> cloneShared() const override;

protected:
    // The copy shares the manager and has its own parameters.
    CreateAnnotationPlotCommand(const CreateAnnotationPlotCommand& other);

    bool doCommandImpl() override;
    bool redoableImpl() const override;
    // Without a memento the do step runs, through its virtual slot.
    bool redoCommandImpl() override;
    bool undoableImpl() const override;
    bool undoCommandImpl() override;
    bool validateImpl(std::string& message) const override;

    // For a subclass that makes annotations of its own kind in its do step.
    const ManagerPtr& manager() const { return m_manager; }
    std::shared_ptr<const kxCore::PlotAnnotationParams> params() const { return m_params; }

private:
    ManagerPtr m_manager;
    std::shared_ptr<kxCore::PlotAnnotationParams> m_params;
};

}  // namespace tlCommand
