#include <new>

#include "ornGraphics/CircularGraphicsPath.h"
#include "ornGraphics/GraphicsPort.h"
#include "tlCore/plots/Plot.h"

// The drawing pieces every plot kind shares: the frame circle and boundary,
// and the colour set that colour-table ports need. The contour steps draw
// nothing until the contour generator is wired in.

namespace kxCore {

namespace {

constexpr int Frame_Boundary_Points = 120;

}  // namespace

void Plot::generateFrameCircleOnPort() {
    if (!m_port || !m_params->getShowPlotFrame()) return;
    m_port->setLineWidth(static_cast<ornGraphics::Graphics_Size>(m_params->getPlotFrameWidth()));
    Style frame;
    frame.setColor(m_params->getPlotColors().getPlotFrameColor());
    frame.setSymbol(ornGraphics::Symbol_Open_Circle);
    Style second;
    m_port->point(ornGraphics::TwoDPoint<float>(0.0f, 0.0f), frame,
                  m_params->getPlotSize().largestHalfSize(), second, true);
    m_port->setLineWidth(ornGraphics::Size_1);
}

void Plot::frameBoundary(ornGraphics::CircularGraphicsPath& path, bool toPort) const {
    path.initialize(ornGraphics::TwoDPoint<float>(0.0f, 0.0f), 1.0, Frame_Boundary_Points, Style());
    if (!m_port || !toPort) return;
    for (auto& point : path) m_port->mapPointToPort(point);
}

bool Plot::enumerateColors(ColorSet& colours) const {
    if (!m_port) return false;
    try {
        colours.clear();
        // Every registered style, also those no point uses any more: a memento
        // may bring their points back while the port keeps its table.
        for (const auto& entry : m_styleStorage.styles()) colours.insert(entry.second.getColor());
        const PlotColors& plotColours = m_params->getPlotColors();
        colours.insert(plotColours.getPlotBackgroundColor());
        colours.insert(plotColours.getPlotFrameColor());
        colours.insert(plotColours.getTextColor());
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void Plot::generateContoursOnPort() {}

void Plot::generateContourLabelsOnPort() {}

void Plot::generateLegendOnPort() {}

}  // namespace kxCore
