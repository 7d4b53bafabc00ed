/*
 * Adds geo data to the document's plot. The do step records every data layer and clones the plot's
 * parameters, then fits the command's symbols and planar styles to the WhatToPlot choices, copies
 * the fitted symbols into the plot's parameters and inserts each datum before regenerating. Undo
 * passes the memento and the saved parameters to plotCommandSteps::undoDataLayers and drops both
 * only when that succeeds.
 */
#include "tlCommand/AddDataPlotCommand.h"

#include <exception>

#include "tlCommand/PlotCommandSteps.h"
#include "tlCommand/PlotDataInsertion.h"

namespace tlCommand {

AddDataPlotCommand::AddDataPlotCommand(const kxCore::DocumentId& document, const DataList& data,
                                       const kxCore::WhatToPlot& what,
                                       const kxCore::PlotParams& params)
    : Command(document), m_data(data), m_what(what), m_params(params.cloneShared()) {}

AddDataPlotCommand::AddDataPlotCommand(const AddDataPlotCommand& other)
    : Command(other),
      m_data(other.m_data),
      m_what(other.m_what),
      m_params(other.m_params ? other.m_params->cloneShared() : nullptr),
      m_previousParams(other.m_previousParams ? other.m_previousParams->cloneShared() : nullptr) {}

AddDataPlotCommand::~AddDataPlotCommand() = default;

std::string AddDataPlotCommand::label() const {
    return "Add Plot Data";
}

std::unique_ptr<Command> AddDataPlotCommand::clone() const {
    return std::unique_ptr<Command>(new AddDataPlotCommand(*this));
}

std::shared_ptr<Command> AddDataPlotCommand::cloneShared() const {
    return std::shared_ptr<Command>(new AddDataPlotCommand(*this));
}

bool AddDataPlotCommand::doCommandImpl() {
    const auto plot = plotCommandSteps::findPlot(document());
    if (!plot || !m_params) return false;
    // Layers and parameters are recorded before anything is changed, so undo can return to the
    // state the plot had before this step.
    memento(plotCommandSteps::captureDataLayers(*plot));
    m_previousParams = plot->plotParams().cloneShared();

    kxCore::PlotParams& plotParams = plot->plotParams();
    plotDataInsertion::adjustSymbols(*m_params, m_what).applyTo(plotParams);
    // The planar styles are fitted in the command's parameters and in the plot's parameters alike,
    // while the symbols reach the plot only through applyTo.
    plotDataInsertion::adjustPlanarStyles(*m_params, m_what);
    plotDataInsertion::adjustPlanarStyles(plotParams, m_what);

    // An exception while inserting or regenerating makes the step return false, but the memento
    // and previous parameters stay set, so the command still reports itself undoable.
    try {
        const PlotDataStyles styles = PlotDataStyles::of(m_params->getPlotSymbols());
        for (const auto& datum : m_data)
            if (datum) plotDataInsertion::insert(*plot, *datum, m_what, styles);
        plot->generatePlot();
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool AddDataPlotCommand::redoableImpl() const {
    return true;
}

bool AddDataPlotCommand::redoCommandImpl() {
    return doCommand();
}

bool AddDataPlotCommand::undoableImpl() const {
    return hasMemento();
}

bool AddDataPlotCommand::undoCommandImpl() {
    // On failure the memento and saved parameters are kept, so the undo can be tried again.
    if (!plotCommandSteps::undoDataLayers(document(), memento(), m_previousParams.get()))
        return false;
    clearMemento();
    m_previousParams.reset();
    return true;
}

bool AddDataPlotCommand::validateImpl(std::string&) const {
    return true;
}

}  // namespace tlCommand
