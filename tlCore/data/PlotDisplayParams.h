/*
 * Declares a plot window's display options: whether to show the point count, frame, plot type,
 * labels and legend, whether the legend is enabled, and the frame width. Plain getters and setters
 * read and write each option, and only the width setter checks its value. Copies and equality also
 * take in the DisplayParams base.
 */
#pragma once

#include "tlCore/data/DisplayParams.h"

namespace kxCore {

// What a plot window draws besides the plot itself, and its frame width.
class PlotDisplayParams : public DisplayParams {
public:
    PlotDisplayParams();
    PlotDisplayParams(const PlotDisplayParams& other);
    PlotDisplayParams& operator=(const PlotDisplayParams& other);
    ~PlotDisplayParams();

    bool getDisplayNumPlotPoints() const { return m_displayNumPlotPoints; }
    void setDisplayNumPlotPoints(bool display) { m_displayNumPlotPoints = display; }
    bool getDisplayPlotFrame() const { return m_displayPlotFrame; }
    void setDisplayPlotFrame(bool display) { m_displayPlotFrame = display; }
    bool getDisplayPlotType() const { return m_displayPlotType; }
    void setDisplayPlotType(bool display) { m_displayPlotType = display; }
    bool getDisplayPlotLabels() const { return m_displayPlotLabels; }
    void setDisplayPlotLabels(bool display) { m_displayPlotLabels = display; }
    bool getDisplayPlotLegend() const { return m_displayPlotLegend; }
    void setDisplayPlotLegend(bool display) { m_displayPlotLegend = display; }
    bool getEnablePlotLegend() const { return m_enablePlotLegend; }
    void setEnablePlotLegend(bool enable) { m_enablePlotLegend = enable; }

    static constexpr int Min_Frame_Width = 1;
    static constexpr int Max_Frame_Width = 5;
    int getFrameWidth() const { return m_frameWidth; }
    // A width outside 1 to 5 becomes 1.
    void setFrameWidth(int width);

private:
    // Private, so only members of this class can compare two option sets.
    bool operator==(const PlotDisplayParams& other) const;

    bool m_displayNumPlotPoints;
    bool m_displayPlotFrame;
    bool m_displayPlotType;
    bool m_displayPlotLabels;
    int m_frameWidth;
    bool m_displayPlotLegend;
    // Set and read apart from m_displayPlotLegend; neither flag changes the other.
    bool m_enablePlotLegend;
};

}  // namespace kxCore
