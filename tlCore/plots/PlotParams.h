#pragma once

#include <memory>

#include "tlCore/plots/PlanarPlotStyle.h"
#include "tlCore/plots/PlotColors.h"
#include "tlCore/plots/PlotSize.h"
#include "tlCore/plots/PlotSymbols.h"

namespace kxCore {

class PlotDisplayParams;

// The settings every plot kind shares: colours, size, symbols, how planar data
// are drawn, frame width, which labels show and the hemisphere. Each plot kind
// derives its own parameters and adds its settings; plots, dialogs and style
// commands copy, reset and clone them through this interface.
class PlotParams {
public:
    virtual ~PlotParams() = default;

    // Back to the defaults, then the kind's own reset.
    void reset();

    // The base answers false; the stereo parameters say which projection they use.
    virtual bool getIsEqualArea() const { return false; }
    virtual std::unique_ptr<PlotParams> clone() const = 0;
    virtual std::shared_ptr<PlotParams> cloneShared() const = 0;

    // The display flags and the frame width to and from the display settings.
    // The legend is always reported as not enabled, and is not taken back.
    void getDisplayCommon(PlotDisplayParams& display) const;
    void setDisplayCommon(const PlotDisplayParams& display);

    PlotColors& getPlotColors() { return m_plotColors; }
    const PlotColors& getPlotColors() const { return m_plotColors; }
    void setPlotColors(const PlotColors& colours) { m_plotColors = colours; }
    PlotSize& getPlotSize() { return m_plotSize; }
    const PlotSize& getPlotSize() const { return m_plotSize; }
    void setPlotSize(const PlotSize& size) { m_plotSize = size; }
    PlotSymbols& getPlotSymbols() { return m_plotSymbols; }
    const PlotSymbols& getPlotSymbols() const { return m_plotSymbols; }

    Planar_Plot_Style getFaultStyle() const { return m_faultStyle; }
    void setFaultStyle(Planar_Plot_Style style) { m_faultStyle = style; }
    Planar_Plot_Style getPlaneStyle() const { return m_planeStyle; }
    void setPlaneStyle(Planar_Plot_Style style) { m_planeStyle = style; }
    unsigned getPlotFrameWidth() const { return m_plotFrameWidth; }
    void setPlotFrameWidth(unsigned width) { m_plotFrameWidth = width; }
    bool getShowDataCount() const { return m_showDataCount; }
    void setShowDataCount(bool show) { m_showDataCount = show; }
    bool getShowPlotFrame() const { return m_showPlotFrame; }
    void setShowPlotFrame(bool show) { m_showPlotFrame = show; }
    bool getShowPlotLabels() const { return m_showPlotLabels; }
    void setShowPlotLabels(bool show) { m_showPlotLabels = show; }
    bool getShowPlotType() const { return m_showPlotType; }
    void setShowPlotType(bool show) { m_showPlotType = show; }
    bool getShowPlotLegend() const { return m_showPlotLegend; }
    void setShowPlotLegend(bool show) { m_showPlotLegend = show; }
    bool getIsLowerHem() const { return m_isLowerHem; }
    void setIsLowerHem(bool lower) { m_isLowerHem = lower; }

protected:
    PlotParams();
    PlotParams(const PlotParams&) = default;
    PlotParams& operator=(const PlotParams&) = default;

private:
    virtual void resetImpl() = 0;
    void resetCommon();

    PlotColors m_plotColors;
    PlotSize m_plotSize;
    PlotSymbols m_plotSymbols;
    Planar_Plot_Style m_faultStyle;
    Planar_Plot_Style m_planeStyle;
    unsigned m_plotFrameWidth;
    bool m_showDataCount;
    bool m_showPlotFrame;
    bool m_showPlotLabels;
    bool m_showPlotType;
    bool m_showPlotLegend;
    bool m_isLowerHem;
};

}  // namespace kxCore
