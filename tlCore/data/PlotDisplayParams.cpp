/*
 * Sets up, copies and compares the display options of a plot window; the width setter keeps the
 * frame width within 1 to 5.
 */
#include "tlCore/data/PlotDisplayParams.h"

namespace kxCore {

// Point count, frame, type and labels start shown; the legend starts hidden and disabled; the
// width starts at 1.
PlotDisplayParams::PlotDisplayParams()
    : m_displayNumPlotPoints(true),
      m_displayPlotFrame(true),
      m_displayPlotType(true),
      m_displayPlotLabels(true),
      m_frameWidth(Min_Frame_Width),
      m_displayPlotLegend(false),
      m_enablePlotLegend(false) {}

PlotDisplayParams::PlotDisplayParams(const PlotDisplayParams& other) = default;

PlotDisplayParams& PlotDisplayParams::operator=(const PlotDisplayParams& other) = default;

PlotDisplayParams::~PlotDisplayParams() = default;

void PlotDisplayParams::setFrameWidth(int width) {
    // Out of range falls back to the minimum, not the nearest bound: 7 gives 1, and 3 stays 3.
    m_frameWidth = (width >= Min_Frame_Width && width <= Max_Frame_Width) ? width : Min_Frame_Width;
}

bool PlotDisplayParams::operator==(const PlotDisplayParams& other) const {
    return DisplayParams::operator==(other) &&
           m_displayNumPlotPoints == other.m_displayNumPlotPoints &&
           m_displayPlotFrame == other.m_displayPlotFrame &&
           m_displayPlotType == other.m_displayPlotType &&
           m_displayPlotLabels == other.m_displayPlotLabels && m_frameWidth == other.m_frameWidth &&
           m_displayPlotLegend == other.m_displayPlotLegend &&
           m_enablePlotLegend == other.m_enablePlotLegend;
}

}  // namespace kxCore
