/*
 * Adds copied analysis results to the document's plot, each as one datum of the command's style
 * and type, and then applies its decorations. The do step stores the data layer of that type as
 * the base memento and keeps the decoration changes in a second memento of its own. Undo restores
 * the data layer, then the decorations, regenerates the plot and drops both mementos, so the
 * command is not undoable again until another do or redo records afresh. Copies clone the
 * decoration memento, so no two commands restore through one object.
 */
#include "tlCommand/AddAnalysisResultsPlotCommand.h"

#include "tlCommand/PlotCommandSteps.h"

namespace tlCommand {

AddAnalysisResultsPlotCommand::AddAnalysisResultsPlotCommand(
    const kxCore::DocumentId& document, const Results& results, const Decorations& decorations,
    const kxCore::GenericBasePlotParams& style)
    : Command(document), m_results(copyOf(results)), m_decorations(decorations), m_style(style) {}

// cloneShared gives back a base pointer; the cast restores the decoration memento type, and a null
// memento stays null.
AddAnalysisResultsPlotCommand::AddAnalysisResultsPlotCommand(
    const AddAnalysisResultsPlotCommand& other)
    : Command(other),
      m_results(copyOf(other.m_results)),
      m_decorations(other.m_decorations),
      m_style(other.m_style),
      m_decorationMemento(other.m_decorationMemento
                              ? std::static_pointer_cast<kxCore::DecorationChangedPlotMemento>(
                                    other.m_decorationMemento->cloneShared())
                              : nullptr) {}

AddAnalysisResultsPlotCommand::~AddAnalysisResultsPlotCommand() = default;

// A copied datum has no id until a dataset numbers it; a result plotted from
// a dataset keeps the id of its item there.
AddAnalysisResultsPlotCommand::Results AddAnalysisResultsPlotCommand::copyOf(
    const Results& results) {
    Results copy;
    for (const kxCore::SpecialData& result : results) {
        copy.push_back(result);
        copy.back().id(result.id());
    }
    return copy;
}

std::string AddAnalysisResultsPlotCommand::label() const {
    return "Add Analysis Results";
}

std::unique_ptr<Command> AddAnalysisResultsPlotCommand::clone() const {
    return std::unique_ptr<Command>(new AddAnalysisResultsPlotCommand(*this));
}

std::shared_ptr<Command> AddAnalysisResultsPlotCommand::cloneShared() const {
    return std::shared_ptr<Command>(new AddAnalysisResultsPlotCommand(*this));
}

bool AddAnalysisResultsPlotCommand::doCommandImpl() {
    const auto plot = plotCommandSteps::findPlot(document());
    // Without a plot nothing is recorded, so the memento from any earlier run stays as it was.
    if (!plot) return false;
    // Every result goes into the layer of the style's type: that layer alone
    // is recorded, not the whole plot's data.
    memento(plotCommandSteps::captureDataLayer(*plot, m_style.getType()));

    // Each result is placed at its azimuth and plunge with its own id; a result with no data
    // record gets magnitude 1.0.
    for (const kxCore::SpecialData& result : m_results) {
        const kxCore::LightweightDataStruct* record = result.data();
        plot->insert(kxCore::PackedOrientation(result.getAz(), result.getPl()), result.id(),
                     m_style.getStyle(), m_style.getType(), record ? record->magnitude() : 1.0f);
    }
    // A new memento on each run replaces the previous one, so a redo records the decorations as
    // they are at that moment.
    m_decorationMemento = std::make_shared<kxCore::DecorationChangedPlotMemento>();
    plot->decorate(m_decorations, m_decorationMemento.get());
    plot->generatePlot();
    return true;
}

bool AddAnalysisResultsPlotCommand::redoableImpl() const {
    return true;
}

bool AddAnalysisResultsPlotCommand::redoCommandImpl() {
    return doCommand();
}

bool AddAnalysisResultsPlotCommand::undoableImpl() const {
    return hasMemento();
}

bool AddAnalysisResultsPlotCommand::undoCommandImpl() {
    const auto plot = plotCommandSteps::findPlot(document());
    if (!plot) return false;
    // Only a data-layer memento can be restored; any other memento makes undo fail and leaves the
    // plot and both mementos untouched.
    const auto* layers = dynamic_cast<const kxCore::DataChangedPlotMemento*>(memento().get());
    if (!layers) return false;
    // The data layer goes back before the decorations, and the plot is regenerated once both are
    // restored.
    plot->restore(static_cast<const kxCore::DataChangedPlotMementoCore&>(*layers));
    if (m_decorationMemento) plot->restore(*m_decorationMemento);
    plot->generatePlot();
    clearMemento();
    m_decorationMemento.reset();
    return true;
}

bool AddAnalysisResultsPlotCommand::validateImpl(std::string&) const {
    return true;
}

}  // namespace tlCommand
