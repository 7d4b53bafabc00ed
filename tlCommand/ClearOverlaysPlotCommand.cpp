/*
 * Removes all overlays of the document's plot and records them in an overlay memento; undo passes
 * that memento to plotCommandSteps::undoOverlays, and redo runs the do step again, which records
 * once more.
 */
#include "tlCommand/ClearOverlaysPlotCommand.h"

#include "tlCommand/PlotCommandSteps.h"
#include "tlCore/plots/OverlaysChangedPlotMemento.h"

namespace tlCommand {

ClearOverlaysPlotCommand::ClearOverlaysPlotCommand(const kxCore::DocumentId& document)
    : Command(document) {}

ClearOverlaysPlotCommand::ClearOverlaysPlotCommand(const ClearOverlaysPlotCommand& other) = default;

ClearOverlaysPlotCommand::~ClearOverlaysPlotCommand() = default;

std::string ClearOverlaysPlotCommand::label() const {
    return "Clear Plot Overlays";
}

std::unique_ptr<Command> ClearOverlaysPlotCommand::clone() const {
    return std::unique_ptr<Command>(new ClearOverlaysPlotCommand(*this));
}

std::shared_ptr<Command> ClearOverlaysPlotCommand::cloneShared() const {
    return std::shared_ptr<Command>(new ClearOverlaysPlotCommand(*this));
}

bool ClearOverlaysPlotCommand::doCommandImpl() {
    const auto plot = plotCommandSteps::findPlot(document());
    if (!plot) return false;
    auto recorded = std::make_shared<kxCore::OverlaysChangedPlotMemento>();
    plot->clearOverlays(recorded.get());
    plot->generatePlot();
    // The memento is stored only after the overlays are cleared and the plot regenerated; with no
    // plot the earlier memento is kept.
    memento(recorded);
    return true;
}

bool ClearOverlaysPlotCommand::redoableImpl() const {
    return true;
}

bool ClearOverlaysPlotCommand::redoCommandImpl() {
    return doCommand();
}

bool ClearOverlaysPlotCommand::undoableImpl() const {
    return hasMemento();
}

bool ClearOverlaysPlotCommand::undoCommandImpl() {
    return plotCommandSteps::undoOverlays(document(), memento());
}

bool ClearOverlaysPlotCommand::validateImpl(std::string&) const {
    return true;
}

}  // namespace tlCommand
