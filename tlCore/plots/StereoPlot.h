#pragma once

#include <memory>
#include <string>

#include "ornGraphics/TwoDPoint.h"
#include "tlCore/plots/Plot.h"
#include "tlCore/plots/StereoPlotParams.h"

namespace kxCore {

// The stereonet: oriented data as points or great circles in the unit circle,
// in the equal-area or the equal-angle projection, of the lower or the upper
// hemisphere.
//
// The layers hold display orientations: in the upper hemisphere insert has
// already turned each azimuth by 180 degrees, so drawing projects the stored
// keys as they are and the turn is applied only where a true orientation
// enters (mapToClient, overlays) or leaves (mapToOrientation, status) the plot.
//
// Unit-circle coordinates: centre (0, 0), x east, y north, the horizontal on
// the rim; azimuths clockwise from north. The port maps them to its own units;
// symbol sizes are port units.
class StereoPlot : public Plot {
public:
    // The type string of the plot and parameter factories.
    static constexpr const char* Type_Name = "Stereo";

    explicit StereoPlot(const StereoPlotParams& params);
    // The parameters must be StereoPlotParams (std::bad_cast otherwise).
    explicit StereoPlot(const PlotParams& params);
    StereoPlot(const StereoPlot& other);
    StereoPlot& operator=(const StereoPlot&) = delete;
    ~StereoPlot() override;

    bool canContour() const override { return true; }
    bool canOverlay() const override { return true; }
    bool canSelect() const override { return true; }
    // Colour table, frame and net, contours, data and slip arrows, labels,
    // decorations and overlays, in that order.
    void generatePlot() override;
    // The true orientation, converted first, on the unit circle (never on the port).
    bool mapToClient(const PackedOrientation& orientation, ornGraphics::TwoDPoint<float>& point,
                     const Converter& converter) const override;
    // The true orientation on the unit circle, then on the port when asked and
    // there is one. Always true.
    bool mapToClient(double azimuth, double plunge, ornGraphics::TwoDPoint<float>& point,
                     bool toPort) const override;
    bool mapToClient(const PackedOrientation& orientation, ornGraphics::TwoDPoint<float>& point,
                     bool toPort) const override;
    // The true whole-degree orientation shown at a client point; false
    // outside the primitive circle.
    bool mapToOrientation(int x, int y, PackedOrientation& orientation) const override;
    // A unit-circle point to (trend, plunge); beyond the rim the opposite point.
    bool normalizedPointToTP(ornGraphics::TwoDPoint<double>& point) const override;
    using Plot::overlay;
    // Draws at a client point the point, or with a "Great Cir" style the plane
    // whose pole is shown there; with keep also stores it as an overlay,
    // recording the overlay layer in the memento first. False outside the circle.
    bool overlay(int x, int y, const Style& style, bool keep,
                 OverlaysChangedPlotMemento* memento) override;
    // "(Az,Pl) = (a,p) (Str,Dip) = (s,d)" for the orientation at a client
    // point and the plane whose pole it is; empty outside the circle.
    void status(int x, int y, std::string& text) const override;
    // Takes stereo parameters; parameters of another kind are ignored.
    void plotParams(const PlotParams& params, StyleChangedPlotMemento* memento) override;
    void plotParams(const StereoPlotParams& params, StyleChangedPlotMemento* memento);
    StereoPlotParams& plotParams() override { return m_params; }
    const StereoPlotParams& plotParams() const override { return m_params; }
    Plot_Type plotType() const override { return Stereo_Plot; }
    // The base's work, then the hemisphere turn of every layer when the state
    // asks for it; clears the hemisphere and display-options flags.
    void setPlotState(const PlotState& state, StyleChangedPlotMemento* memento) override;
    std::unique_ptr<Plot> clone() const override;
    std::shared_ptr<Plot> cloneShared() const override;

private:
    using UnitPoint = ornGraphics::TwoDPoint<float>;

    void portChanged() override {}

    // Distance from the centre of a line of that plunge, in unit-circle units.
    double computeEqualAreaRadius(double plunge) const;
    double computeEqualAngleRadius(double plunge) const;
    double computeRadius(double plunge) const;
    // The point holds (azimuth, plunge) on entry and (x, y) on return; no
    // hemisphere turn.
    bool mapAzPlToUnitCircle(UnitPoint& point) const;
    bool mapAzPlToUnitCircle(const PackedOrientation& orientation, UnitPoint& point) const;
    // Appends the (azimuth, plunge) points of the plane's great circle,
    // strike end to strike end through the dip direction.
    void computeGreatCircle(float strike, float dip, ornGraphics::GraphicsPath& points) const;

    void generatePointOnPort(const PackedOrientation& orientation, const Style& style);
    void generateGreatCircleOnPort(const PackedOrientation& plane, const Style& style);
    void generateOnPort(const PlotStorage& storage);
    void generateSlipVectorsOnPort();
    void updateHemisphere();
    void updateHemisphere(PlotStorage& storage);

    // Frame, net and labels (StereoPlotFrame.cpp).
    void generateFrameOnPort();
    void generateStereoNetOnPort(Style& frame);
    void generatePolarNetOnPort(Style& frame);
    void generateLabelsOnPort();

    StereoPlotParams m_params;
};

}  // namespace kxCore
