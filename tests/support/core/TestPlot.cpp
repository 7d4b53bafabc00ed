/*
 * A minimal Plot kind for tests, with public switches for overlays and net shape, a counter of
 * generatePlot calls, and mapping either onto an equal-area net of radius 1 or a linear unit
 * square. It accepts only TestPlotParams and keeps its own copy after the base has updated.
 * sampleContourParams and makePopulatedTestPlot build fixed data: every layer filled, two
 * overlays, contour settings and two decorations.
 */
#include "tests/support/core/TestPlot.h"

#include <cmath>
#include <cstdint>

#include "ornGraphics/CircularGraphicsPath.h"
#include "ornGraphics/GraphicsPort.h"
#include "ornShared/MathConstants.h"
#include "tlCore/plots/OverlaysChangedPlotMemento.h"
#include "tlCore/plots/StyleChangedPlotMemento.h"

namespace testSupport {

TestPlot::TestPlot(const TestPlotParams& params, const kxCore::DocumentId& id)
    : Plot(m_params, id), m_params(params) {}

// The public switches and parameters are copied; generated is not, so a clone does not inherit the
// original's count.
TestPlot::TestPlot(const TestPlot& other)
    : Plot(other, m_params),
      contourable(other.contourable),
      overlayable(other.overlayable),
      selectable(other.selectable),
      type(other.type),
      equalAreaNet(other.equalAreaNet),
      rimRadius(other.rimRadius),
      m_params(other.m_params) {}

TestPlot::~TestPlot() = default;

// Counts calls so tests can tell whether a change regenerated the plot; decorations are
// regenerated on the port every time.
void TestPlot::generatePlot() {
    ++generated;
    generateDecorationsOnPort();
}

bool TestPlot::mapToClient(const kxCore::PackedOrientation& orientation,
                           ornGraphics::TwoDPoint<float>& point, const Converter& converter) const {
    // A null converter leaves the orientation as it is; the result is never mapped to the port.
    const kxCore::PackedOrientation converted = converter ? (*converter)(orientation) : orientation;
    return mapToClient(converted, point, false);
}

bool TestPlot::mapToClient(double azimuth, double plunge, ornGraphics::TwoDPoint<float>& point,
                           bool toPort) const {
    // The equal-area radius is sqrt(2)·sin((90 − plunge)/2): plunge 90 gives 0 at the centre and
    // plunge 0 gives sqrt(2)·sin 45° = 1 on the rim, so azimuth 90 plunge 0 lands at (1, 0). The
    // linear branch gives azimuth 180 plunge 45 as (0.5, 0.5).
    if (equalAreaNet) {
        const double radius =
            std::sqrt(2.0) * std::sin((90.0 - plunge) / 2.0 * ornShared::Deg_To_Rad);
        point.set(static_cast<float>(radius * std::sin(azimuth * ornShared::Deg_To_Rad)),
                  static_cast<float>(radius * std::cos(azimuth * ornShared::Deg_To_Rad)));
    } else {
        point.set(static_cast<float>(azimuth / 360.0), static_cast<float>(plunge / 90.0));
    }
    // Always reports success; the point is moved into port coordinates only when asked and a port
    // exists.
    if (toPort && port()) port()->mapPointToPort(point);
    return true;
}

bool TestPlot::mapToClient(const kxCore::PackedOrientation& orientation,
                           ornGraphics::TwoDPoint<float>& point, bool toPort) const {
    return mapToClient(static_cast<double>(orientation.az()), static_cast<double>(orientation.pl()),
                       point, toPort);
}

void TestPlot::frameBoundary(ornGraphics::CircularGraphicsPath& path, bool toPort) const {
    // Only the equal-area net draws its own circle, centred at the origin with radius rimRadius;
    // otherwise the base's frame is used.
    if (!equalAreaNet) return Plot::frameBoundary(path, toPort);
    path.initialize(ornGraphics::TwoDPoint<float>(0.0f, 0.0f), rimRadius, 120,
                    ornGraphics::GraphicsStyle());
    if (!toPort || !port()) return;
    for (auto& point : path) port()->mapPointToPort(point);
}

bool TestPlot::overlay(int x, int y, const Style& style, bool keep,
                       kxCore::OverlaysChangedPlotMemento* memento) {
    // Refuses, returning false and changing nothing, unless overlays are enabled and keep is set;
    // the new overlay is stored at (x, y) as an orientation with no data id and magnitude 1.
    if (!overlayable || !keep) return false;
    Plot::overlay(overlays(), false, memento);
    return insert(kxCore::PackedOrientation(x, y), kxCore::GeoDataId::badId(), style,
                  kxCore::Plot_Overlay, 1.0f);
}

void TestPlot::status(int x, int y, std::string& text) const {
    Plot::status(x, y, text);
}

void TestPlot::plotParams(const kxCore::PlotParams& params,
                          kxCore::StyleChangedPlotMemento* memento) {
    // Parameters of any other kind are ignored silently, so neither the base nor m_params changes.
    const auto* own = dynamic_cast<const TestPlotParams*>(&params);
    if (!own) return;
    // The base updates first, filling the memento, before the own copy is replaced.
    updatePlotParams(params, memento);
    m_params = *own;
}

void TestPlot::setPlotState(const kxCore::PlotState& state,
                            kxCore::StyleChangedPlotMemento* memento) {
    Plot::setPlotState(state, memento);
    // Cleared after the base sets the state, so this kind never leaves Display_Options_Changed
    // set.
    plotState().unset(kxCore::PlotState::Display_Options_Changed);
}

std::unique_ptr<kxCore::Plot> TestPlot::clone() const {
    return std::make_unique<TestPlot>(*this);
}

std::shared_ptr<kxCore::Plot> TestPlot::cloneShared() const {
    return std::make_shared<TestPlot>(*this);
}

// Odd and even variants differ in method, grid and shown points: variant 1 gives Kamb, a sparse
// grid, interval 3, start 2, points hidden, a red start of 10 and one contour entry for level 1;
// variant 0 gives one percent, very fine, interval 2, start 1, points shown and a black start. The
// red channel wraps past 255, so variant 26 gives 4.
kxCore::ContourParams sampleContourParams(int variant) {
    kxCore::ContourParams settings;
    settings.contourMethod() = variant % 2 ? kxCore::Contour_Kamb : kxCore::Contour_One_Percent;
    settings.gridDensity(variant % 2 ? kxCore::Grid_Sparse : kxCore::Grid_Very_Fine);
    settings.contourInterval() = 2.0 + variant;
    settings.startingContour() = 1.0 + variant;
    settings.showPoints(variant % 2 == 0);
    settings.startColor() = ornGraphics::RGBColor(static_cast<std::uint8_t>(10 * variant), 0, 0);
    settings.contourInfo().emplace_back(variant, ornGraphics::RGBColor(0, 0, 255));
    return settings;
}

// A plot with id 7, kind setting 4, planes as poles, points in every layer, two overlays with no
// data id, contour settings of variant 1 and two decorations; the port is optional, but
// setPortSize is called either way.
std::unique_ptr<TestPlot> makePopulatedTestPlot(std::shared_ptr<ornGraphics::GraphicsPort> port) {
    using kxCore::GeoDataId;
    using kxCore::PackedOrientation;
    using ornGraphics::GraphicsStyle;
    using ornGraphics::RGBColor;

    TestPlotParams params;
    params.kindSetting = 4;
    params.setPlaneStyle(kxCore::Plot_As_Pole);
    params.getPlotSymbols().setLineColor(RGBColor(0, 128, 0));
    auto plot = std::make_unique<TestPlot>(params, kxCore::DocumentId(7));
    if (port) plot->port(std::move(port));
    plot->setPortSize();
    plot->name("Coastal section");

    const GraphicsStyle red(RGBColor(200, 0, 0), ornGraphics::Style_Solid, ornGraphics::Size_3,
                            ornGraphics::Symbol_Filled_Circle);
    const GraphicsStyle circle(RGBColor(0, 0, 200), ornGraphics::Style_Dashed, ornGraphics::Size_1,
                               ornGraphics::Symbol_Great_Circle);
    plot->insert(PackedOrientation(120, 40), GeoDataId(1, 1), kxCore::Plot_Fault, 1.0f);
    plot->insert(PackedOrientation(121, 41), GeoDataId(1, 2), red, kxCore::Plot_Fault, 2.0f);
    plot->insert(PackedOrientation(30, 20), GeoDataId(1, 3), kxCore::Plot_Line, 1.0f);
    // Two lines at the same orientation with the default-style overload, differing in data id and
    // magnitude.
    plot->insert(PackedOrientation(30, 20), GeoDataId(2, 1), kxCore::Plot_Line, 1.5f);
    plot->insert(PackedOrientation(300, 5), GeoDataId(1, 4), kxCore::Plot_Lineation, 1.0f);
    plot->insert(PackedOrientation(200, 60), GeoDataId(1, 5), kxCore::Plot_Plane, 1.0f);
    plot->insert(PackedOrientation(10, 80), GeoDataId(1, 6), kxCore::Plot_Special, 1.0f);
    plot->insert(PackedOrientation(90, 10), GeoDataId::badId(), red, kxCore::Plot_Overlay, 1.0f);
    plot->insert(PackedOrientation(45, 30), GeoDataId::badId(), circle, kxCore::Plot_Overlay, 1.0f);
    plot->contour(sampleContourParams(1), nullptr);
    plot->decorate(
        {std::make_shared<TestDecoration>("cone A"), std::make_shared<TestDecoration>("cone B")},
        nullptr);
    // Zeroed last so that the count shows only calls made after this setup, not any caused by
    // contour or decorate.
    plot->generated = 0;
    return plot;
}

}  // namespace testSupport
