#pragma once

#include "tlCore/plots/kxColorHelper.h"

namespace kxCore {

// The colours of a plot: the window's two, plus the plot background (the fill of
// the frame circle) and the plot frame (its outline and the nets). A plot's
// text is red by default, unlike the black text of the other colour sets.
class PlotColors : public kxColorHelper {
public:
    PlotColors();
    PlotColors(const PlotColors&) = default;
    PlotColors& operator=(const PlotColors&) = default;
    ~PlotColors() override = default;

    const ornGraphics::RGBColor& getPlotBackgroundColor() const { return m_plotBackground; }
    const ornGraphics::RGBColor& getPlotFrameColor() const { return m_plotFrame; }
    void setPlotBackgroundColor(const ornGraphics::RGBColor& colour) { m_plotBackground = colour; }
    void setPlotFrameColor(const ornGraphics::RGBColor& colour) { m_plotFrame = colour; }

protected:
    void doReset() override;

private:
    ornGraphics::RGBColor m_plotBackground;
    ornGraphics::RGBColor m_plotFrame;
};

}  // namespace kxCore
