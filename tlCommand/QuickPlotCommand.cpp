/*
 * Adds groups of data to the plot under the command's document, each group in its own colour. Do
 * records the data layers and a clone of the current parameters, then fits the symbols (stereo and
 * tangent plots only) and the planar styles, inserts every group and regenerates. Undo hands both
 * records to undoDataLayers and drops them, so undo is offered only while a memento is held.
 */
#include "tlCommand/QuickPlotCommand.h"

#include <exception>

#include "tlCommand/PlotCommandSteps.h"
#include "tlCommand/PlotDataInsertion.h"

namespace tlCommand {

QuickPlotCommand::QuickPlotCommand(const kxCore::DocumentId& document, const Groups& groups,
                                   const kxCore::WhatToPlot& what)
    : Command(document), m_groups(groups), m_what(what) {}

// The earlier parameters are cloned rather than shared. The groups are copied, so a copy shares
// the same GeoData pointers.
QuickPlotCommand::QuickPlotCommand(const QuickPlotCommand& other)
    : Command(other),
      m_groups(other.m_groups),
      m_what(other.m_what),
      m_previousParams(other.m_previousParams ? other.m_previousParams->cloneShared() : nullptr) {}

QuickPlotCommand::~QuickPlotCommand() = default;

std::string QuickPlotCommand::label() const {
    return "Add QuickPlot Data";
}

std::unique_ptr<Command> QuickPlotCommand::clone() const {
    return std::unique_ptr<Command>(new QuickPlotCommand(*this));
}

std::shared_ptr<Command> QuickPlotCommand::cloneShared() const {
    return std::shared_ptr<Command>(new QuickPlotCommand(*this));
}

bool QuickPlotCommand::doCommandImpl() {
    const auto plot = plotCommandSteps::findPlot(document());
    if (!plot) return false;
    // Both records are taken before the parameters are fitted below, so undo restores what the
    // plot had before this step.
    memento(plotCommandSteps::captureDataLayers(*plot));
    m_previousParams = plot->plotParams().cloneShared();

    // This is a reference, so the fits below edit the plot's own parameters.
    kxCore::PlotParams& params = plot->plotParams();
    // A rose plot has no symbols to fit; the planar styles apply to every kind.
    const kxCore::Plot_Type type = plot->plotType();
    if (type == kxCore::Stereo_Plot || type == kxCore::Tangent_Plot)
        plotDataInsertion::adjustSymbols(params, m_what);
    plotDataInsertion::adjustPlanarStyles(params, m_what);

    // If an exception is thrown partway, the groups already inserted and the fitted parameters
    // stay. The step returns false with the memento already stored.
    try {
        for (const Group& group : m_groups) generateOnPlot(*plot, group);
        plot->generatePlot();
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void QuickPlotCommand::generateOnPlot(kxCore::Plot& plot, const Group& group) {
    // The styles are read once per group, from the parameters as fitted above, and then recoloured
    // with the group's colour.
    PlotDataStyles styles = PlotDataStyles::of(plot.plotParams().getPlotSymbols());
    styles.color(group.second);
    for (const auto& datum : group.first)
        if (datum) plotDataInsertion::insert(plot, *datum, m_what, styles);
}

bool QuickPlotCommand::redoableImpl() const {
    return true;
}

bool QuickPlotCommand::redoCommandImpl() {
    return doCommand();
}

bool QuickPlotCommand::undoableImpl() const {
    // Undo is not offered before the first do, nor after an undo has cleared the memento.
    return hasMemento();
}

bool QuickPlotCommand::undoCommandImpl() {
    // On failure both records are kept, so undo can be tried again.
    if (!plotCommandSteps::undoDataLayers(document(), memento(), m_previousParams.get()))
        return false;
    clearMemento();
    m_previousParams.reset();
    return true;
}

bool QuickPlotCommand::validateImpl(std::string&) const {
    return true;
}

}  // namespace tlCommand
