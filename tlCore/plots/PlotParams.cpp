/*
 * Sets the defaults that every plot kind shares and copies the display flags between these
 * parameters and a PlotDisplayParams. reset runs the common defaults first and the kind's own
 * reset second, so a derived reset sees the common values already in place.
 */
#include "tlCore/plots/PlotParams.h"

#include "tlCore/data/PlotDisplayParams.h"
#include "tlCore/plots/kxPlotDefaults.h"

namespace kxCore {

PlotParams::PlotParams() {
    // Only the common part here: resetImpl is pure virtual and cannot be dispatched to a derived
    // class from the base constructor.
    resetCommon();
}

void PlotParams::reset() {
    resetCommon();
    resetImpl();
}

void PlotParams::resetCommon() {
    m_plotColors.reset();
    const float size = static_cast<float>(kxPlotDefaults::Default_Plot_Size);
    const float offset = static_cast<float>(kxPlotDefaults::Plot_Frame_Offset);
    // Square size with the frame offset on both axes and origin (0,0), so the centre is the
    // default size over two plus the offset on each axis.
    m_plotSize.init(size, size, offset, offset, PlotSize::Point(0.0f, 0.0f));
    m_plotSymbols.reset();
    m_plotFrameWidth = kxPlotDefaults::Default_Line_Width;
    m_faultStyle = Plot_As_Plane;
    m_planeStyle = Plot_As_Plane;
    m_showDataCount = true;
    m_showPlotFrame = true;
    m_showPlotLabels = true;
    m_showPlotType = true;
    // Unlike the other display flags, the legend starts hidden.
    m_showPlotLegend = false;
    m_isLowerHem = true;
}

void PlotParams::getDisplayCommon(PlotDisplayParams& display) const {
    display.setDisplayNumPlotPoints(m_showDataCount);
    display.setDisplayPlotFrame(m_showPlotFrame);
    display.setDisplayPlotLabels(m_showPlotLabels);
    display.setDisplayPlotType(m_showPlotType);
    display.setDisplayPlotLegend(m_showPlotLegend);
    display.setEnablePlotLegend(false);
    // Any width above the largest is invalid, also one beyond the range of int.
    const unsigned largest = static_cast<unsigned>(PlotDisplayParams::Max_Frame_Width);
    // A stored width above Max_Frame_Width is reported as 0.
    display.setFrameWidth(m_plotFrameWidth > largest ? 0 : static_cast<int>(m_plotFrameWidth));
}

void PlotParams::setDisplayCommon(const PlotDisplayParams& display) {
    // Only the five display flags and the frame width are taken back; the hemisphere, the planar
    // styles, the colours, the size and the symbols keep their values.
    m_showDataCount = display.getDisplayNumPlotPoints();
    m_showPlotFrame = display.getDisplayPlotFrame();
    m_showPlotLabels = display.getDisplayPlotLabels();
    m_showPlotType = display.getDisplayPlotType();
    m_showPlotLegend = display.getDisplayPlotLegend();
    m_plotFrameWidth = static_cast<unsigned>(display.getFrameWidth());
}

}  // namespace kxCore
