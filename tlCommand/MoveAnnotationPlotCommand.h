#pragma once

#include <memory>
#include <string>

#include "ornGraphics/TwoDPoint.h"
#include "tlCommand/Command.h"
#include "tlCore/plots/AnnotationManager.h"
#include "tlCore/plots/PlotAnnotation.h"

namespace tlCommand {

// Records that an annotation was dragged by an offset. The window moves the
// annotation itself while it is dragged; the command's steps change nothing
// and succeed, and it never holds a memento.
class MoveAnnotationPlotCommand : public Command {
public:
    using ManagerPtr = std::shared_ptr<kxCore::AnnotationManager>;
    using AnnotationPtr = std::shared_ptr<kxCore::PlotAnnotation>;

    MoveAnnotationPlotCommand(const kxCore::DocumentId& document, ManagerPtr manager,
                              AnnotationPtr annotation,
                              const ornGraphics::TwoDPoint<float>& offset);
    ~MoveAnnotationPlotCommand() override;

    std::string label() const override;
    std::unique_ptr<Command> clone() const override;
    std::shared_ptr<Command> cloneShared() const override;

protected:
    MoveAnnotationPlotCommand(const MoveAnnotationPlotCommand& other);

    bool doCommandImpl() override;
    bool redoableImpl() const override;
    bool redoCommandImpl() override;
    bool undoableImpl() const override;
    bool undoCommandImpl() override;
    bool validateImpl(std::string& message) const override;

private:
    ManagerPtr m_manager;
    AnnotationPtr m_annotation;
    ornGraphics::TwoDPoint<float> m_offset;
};

}  // namespace tlCommand
