/*
 * Resets a plot's colours: the base set first, then the plot's own.
 */
#include "tlCore/plots/PlotColors.h"

namespace kxCore {

PlotColors::PlotColors() {
    PlotColors::doReset();
}

void PlotColors::doReset() {
    kxColorHelper::doReset();
    m_plotFrame = ornGraphics::RGBColor(0, 0, 0);
    m_plotBackground = ornGraphics::RGBColor(255, 255, 255);
    setTextColor(ornGraphics::RGBColor(255, 0, 0));
}

}  // namespace kxCore
