/*
 * Adds one overlay at window coordinates, in a given graphics style, to a document's plot. It
 * first records the overlay layer in an OverlaysChangedPlotMemento and regenerates the plot
 * afterwards. The memento is stored only once the overlay is accepted, so a failed do step leaves
 * undoable false. Undo passes the memento to a shared helper, and redo reruns the whole do step,
 * recording afresh.
 */
#include "tlCommand/CreateOverlayPlotCommand.h"

#include "tlCommand/PlotCommandSteps.h"
#include "tlCore/plots/OverlaysChangedPlotMemento.h"

namespace tlCommand {

CreateOverlayPlotCommand::CreateOverlayPlotCommand(const kxCore::DocumentId& document, int x, int y,
                                                   const ornGraphics::GraphicsStyle& style)
    : Command(document), m_x(x), m_y(y), m_style(style) {}

CreateOverlayPlotCommand::CreateOverlayPlotCommand(const CreateOverlayPlotCommand& other) = default;

CreateOverlayPlotCommand::~CreateOverlayPlotCommand() = default;

std::string CreateOverlayPlotCommand::label() const {
    return "Create Plot Overlay";
}

std::unique_ptr<Command> CreateOverlayPlotCommand::clone() const {
    return std::unique_ptr<Command>(new CreateOverlayPlotCommand(*this));
}

std::shared_ptr<Command> CreateOverlayPlotCommand::cloneShared() const {
    return std::shared_ptr<Command>(new CreateOverlayPlotCommand(*this));
}

bool CreateOverlayPlotCommand::doCommandImpl() {
    const auto plot = plotCommandSteps::findPlot(document());
    if (!plot) return false;
    auto recorded = std::make_shared<kxCore::OverlaysChangedPlotMemento>();
    // The layer is recorded here whatever the plot kind records itself, so the
    // memento always holds the overlays as they were before (the plot only
    // records with replace false).
    plot->overlay(plot->overlays(), false, recorded.get());
    // A refused overlay returns here, before generatePlot runs and before the memento is stored.
    if (!plot->overlay(m_x, m_y, m_style, true, recorded.get())) return false;
    plot->generatePlot();
    memento(recorded);
    return true;
}

bool CreateOverlayPlotCommand::redoableImpl() const {
    return true;
}

bool CreateOverlayPlotCommand::redoCommandImpl() {
    // Redo records the layer again, so each redo's memento describes the state just before that
    // redo.
    return doCommand();
}

bool CreateOverlayPlotCommand::undoableImpl() const {
    return hasMemento();
}

bool CreateOverlayPlotCommand::undoCommandImpl() {
    return plotCommandSteps::undoOverlays(document(), memento());
}

bool CreateOverlayPlotCommand::validateImpl(std::string&) const {
    return true;
}

}  // namespace tlCommand
