#pragma once

#include <memory>
#include <string>

#include "ornGraphics/TwoDPoint.h"
#include "tlCore/plots/Plot.h"
#include "tlCore/plots/TangentPlotParams.h"

namespace kxCore {

// The tangent plot: every datum as a point symbol in a circle whose radius
// measures plunge, on a tangent scale (horizontal lines at the centre, a
// plunge of 65 degrees on the circle; steeper lines are not shown) or on a
// linear scale (vertical lines at the centre, horizontal ones on the circle).
// It has no hemisphere of its own and draws no great circles.
//
// Unit-circle coordinates: centre (0, 0), x east, y north, azimuths clockwise
// from north. The port maps them to its own units; symbol sizes are port units.
class TangentPlot : public Plot {
public:
    // The type string of the plot and parameter factories.
    static constexpr const char* Type_Name = "Tangent";

    explicit TangentPlot(const TangentPlotParams& params);
    // The parameters must be TangentPlotParams (std::bad_cast otherwise).
    explicit TangentPlot(const PlotParams& params);
    TangentPlot(const TangentPlot& other);
    TangentPlot& operator=(const TangentPlot&) = delete;
    ~TangentPlot() override;

    bool canContour() const override { return true; }
    bool canOverlay() const override { return true; }
    bool canSelect() const override { return true; }
    // Colour table, frame, contours and data, labels, decorations and
    // overlays, in that order.
    void generatePlot() override;
    // The converted orientation on the unit circle (never on the port).
    bool mapToClient(const PackedOrientation& orientation, ornGraphics::TwoDPoint<float>& point,
                     const Converter& converter) const override;
    // On the unit circle, then on the port when asked and there is one. An
    // orientation beyond the scale gives (0, 0) and false.
    bool mapToClient(double azimuth, double plunge, ornGraphics::TwoDPoint<float>& point,
                     bool toPort) const override;
    bool mapToClient(const PackedOrientation& orientation, ornGraphics::TwoDPoint<float>& point,
                     bool toPort) const override;
    // The whole-degree orientation shown at a client point; false outside the circle.
    bool mapToOrientation(int x, int y, PackedOrientation& orientation) const override;
    // A unit-circle point to (trend, plunge) on the plot's scale.
    bool normalizedPointToTP(ornGraphics::TwoDPoint<double>& point) const override;
    using Plot::overlay;
    // Draws a point symbol at a client point, whatever the style's symbol;
    // with keep also stores it as an overlay, recording the overlay layer in
    // the memento first. False outside the circle; otherwise whether it was drawn.
    bool overlay(int x, int y, const Style& style, bool keep,
                 OverlaysChangedPlotMemento* memento) override;
    // "(Az,Pl) = (a,p)" for the orientation at a client point; empty outside the circle.
    void status(int x, int y, std::string& text) const override;
    // Takes tangent parameters; parameters of another kind are ignored.
    void plotParams(const PlotParams& params, StyleChangedPlotMemento* memento) override;
    void plotParams(const TangentPlotParams& params, StyleChangedPlotMemento* memento);
    TangentPlotParams& plotParams() override { return m_params; }
    const TangentPlotParams& plotParams() const override { return m_params; }
    Plot_Type plotType() const override { return Tangent_Plot; }
    // The base's work, then clears the display-options flag.
    void setPlotState(const PlotState& state, StyleChangedPlotMemento* memento) override;
    // A tangent plot has no legend.
    void generateLegendOnPort() override {}
    std::unique_ptr<Plot> clone() const override;
    std::shared_ptr<Plot> cloneShared() const override;

private:
    using UnitPoint = ornGraphics::TwoDPoint<float>;

    int maxPlottablePlunge() const { return m_maxPlottablePlunge; }
    // The plunge lies on the scale: at most 65 with tangent scaling, at most 90 without.
    bool onScale(double plunge) const;
    // Distance from the centre of a line of that plunge, in unit-circle units.
    double computeRadius(double plunge) const;
    // The point of an orientation on the scale; (0, 0) and false otherwise.
    bool mapAzPlToUnitCircle(const PackedOrientation& orientation, UnitPoint& point) const;
    // The client point as whole-degree (azimuth, plunge); false outside the circle.
    bool clientToPolar(int x, int y, ornGraphics::TwoDPoint<int>& polar) const;

    bool generatePointOnPort(const PackedOrientation& orientation, const Style& style);
    void generateOnPort(const PlotStorage& storage);
    void generateFrameOnPort();
    void generateLabelsOnPort();

    TangentPlotParams m_params;
    int m_maxPlottablePlunge;
    double m_tanMaxPlottablePlunge;
};

}  // namespace kxCore
