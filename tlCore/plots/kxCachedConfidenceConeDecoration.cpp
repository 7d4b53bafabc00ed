/*
 * Binds a confidence cone to one plot, which it watches through a weak pointer, and takes that
 * plot's rim once, at construction. draw rebuilds the outline from the inherited cone settings. It
 * turns the lower run and then the upper run into pieces cut at the stored rim and gathers them in
 * the mutable current path, which a caller reads afterwards. copy and swap move settings through
 * the base assignment and leave the plot and the current path alone.
 */
#include "tlCore/plots/kxCachedConfidenceConeDecoration.h"

#include "ornGraphics/GraphicsStyle.h"
#include "tlCore/plots/Plot.h"

namespace kxCore {

kxCachedConfidenceConeDecoration::kxCachedConfidenceConeDecoration(
    const std::shared_ptr<Plot>& plot)
    : m_plot(plot) {
    updatePlotRim();
}

kxCachedConfidenceConeDecoration::kxCachedConfidenceConeDecoration(
    const kxCachedConfidenceConeDecoration& other)
    : Cloneable(other), m_plot(other.m_plot), m_rim(other.m_rim) {}

void kxCachedConfidenceConeDecoration::copy(const kxCachedConfidenceConeDecoration& other,
                                            bool withRim) {
    kxConfidenceConeDecoration::operator=(other);
    if (withRim) m_rim = other.m_rim;
}

void kxCachedConfidenceConeDecoration::swap(kxCachedConfidenceConeDecoration& other) {
    // The base part is copied out first because the next assignment overwrites this object's
    // settings before other receives them.
    const kxConfidenceConeDecoration mine(*this);
    kxConfidenceConeDecoration::operator=(other);
    static_cast<kxConfidenceConeDecoration&>(other) = mine;
}

void kxCachedConfidenceConeDecoration::draw(Plot&) const {
    const std::shared_ptr<Plot> plot = m_plot.lock();
    if (!plot || !plot->port()) return;
    m_currentPath.destroy();
    const Outline runs = outline();
    ornGraphics::MultiPath pieces;
    const auto generate = [&](const TrendPlunges& run, bool holdsAxis) {
        if (run.empty()) return;
        // Emptied for each run because generateOnPlot appends to pieces; without it, the upper run
        // would push the lower run's pieces a second time.
        pieces.destroy();
        generateOnPlot(run, m_rim, pieces, *plot, runs.clip, holdsAxis);
        for (const auto& piece : pieces) m_currentPath.push_back(piece);
    };
    generate(runs.lower, true);
    generate(runs.upper, false);
}

void kxCachedConfidenceConeDecoration::updatePlotRim() {
    const std::shared_ptr<Plot> plot = m_plot.lock();
    if (!plot) return;
    ornGraphics::GraphicsStyle style;
    style.setColor(strokeColor());
    style.setStyle(ornGraphics::Style_Solid);
    plot->frameBoundary(m_rim, false);
    m_rim.setStyle(style);
    m_rim.setWindingDirection(ornGraphics::Winding_Standard);
}

}  // namespace kxCore
