/*
 * Projects oriented data given as azimuth and plunge onto a stereonet unit circle, in either
 * equal-area or equal-angle form and for either hemisphere. It draws points, great circles, slip
 * arrows and contours through the port, and maps client pixels back to orientations for the status
 * line and for click overlays. m_params chooses the projection and the hemisphere, and m_myMath
 * flips azimuths for the upper hemisphere. Stored layers already hold upper-hemisphere azimuths
 * once updateHemisphere has run, so the port drawing methods map them without a further flip.
 * generatePlot fixes the drawing order: frame, contours and points in either order, then labels,
 * decorations and overlays last.
 */
#include "tlCore/plots/StereoPlot.h"

#include <cmath>
#include <cstdio>
#include <typeinfo>

#include "ornGraphics/GraphicsPath.h"
#include "ornGraphics/GraphicsPort.h"
#include "ornGraphics/PointUtility.h"
#include "ornShared/MathConstants.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/plots/OverlaysChangedPlotMemento.h"
#include "tlCore/plots/StyleChangedPlotMemento.h"
#include "tlCore/plots/kxPlotDefaults.h"

namespace kxCore {

using ornGraphics::GraphicsStyle;
using ornGraphics::TwoDPoint;
using ornShared::Deg_To_Rad;
using ornShared::Rad_To_Deg;

namespace {

// Steeper lines all land on this small radius, so that they keep a bearing.
const double Near_Vertical_Plunge = 89.9;
// This radius applies to plunges of 89.9 and above in both projections.
const double Near_Centre_Radius = 0.0001;
// The equal-angle rim is drawn just inside the circle: tan(44.995 degrees).
const double Equal_Angle_Rim_Half_Angle = 0.7853108969348487;
const double Pi = 3.141592653589793;

// 2 divided by the square root of 2 equals the square root of 2, computed once.
double sqrtTwo() {
    static const double value = 2.0 / std::pow(2.0, 0.5);
    return value;
}

bool isGreatCircle(const GraphicsStyle& style) {
    return style.getSymbol() == ornGraphics::Symbol_Great_Circle;
}

}  // namespace

StereoPlot::StereoPlot(const StereoPlotParams& params)
    : Plot(m_params, DocumentId::badId()), m_params(params) {}

// A reference dynamic_cast throws std::bad_cast when params are not StereoPlotParams.
StereoPlot::StereoPlot(const PlotParams& params)
    : StereoPlot(dynamic_cast<const StereoPlotParams&>(params)) {}

StereoPlot::StereoPlot(const StereoPlot& other) : Plot(other, m_params), m_params(other.m_params) {}

StereoPlot::~StereoPlot() = default;

std::unique_ptr<Plot> StereoPlot::clone() const {
    return std::make_unique<StereoPlot>(*this);
}

std::shared_ptr<Plot> StereoPlot::cloneShared() const {
    return std::make_shared<StereoPlot>(*this);
}

// Parameters and state

void StereoPlot::plotParams(const PlotParams& params, StyleChangedPlotMemento* memento) {
    // Params of any other type are ignored without an error.
    if (const auto* stereo = dynamic_cast<const StereoPlotParams*>(&params))
        plotParams(*stereo, memento);
}

void StereoPlot::plotParams(const StereoPlotParams& params, StyleChangedPlotMemento* memento) {
    // updatePlotParams runs while m_params still holds the old settings, and only then are the new
    // ones copied in.
    updatePlotParams(params, memento);
    m_params = params;
}

void StereoPlot::setPlotState(const PlotState& state, StyleChangedPlotMemento* memento) {
    Plot::setPlotState(state, memento);
    // Hemisphere_Changed is handled and cleared here, while Display_Options_Changed is cleared
    // whether or not anything else changed.
    if (plotState().has(PlotState::Hemisphere_Changed)) {
        updateHemisphere();
        plotState().unset(PlotState::Hemisphere_Changed);
    }
    plotState().unset(PlotState::Display_Options_Changed);
}

// Each of the six layers is regrouped in turn.
void StereoPlot::updateHemisphere() {
    for (Plot_Data_Type type :
         {Plot_Fault, Plot_Line, Plot_Lineation, Plot_Overlay, Plot_Plane, Plot_Special})
        updateHemisphere(*layer(type));
}

void StereoPlot::updateHemisphere(PlotStorage& storage) {
    PlotStorage old;
    // The swap empties storage, which is then rebuilt from old. Keys whose flipped orientations
    // and styles coincide land in one entry, and their points are spliced together.
    old.swap(storage);
    for (auto& [key, points] : old) {
        PackedOrientation turned = key.orientation();
        turned.az(m_myMath.computeUpperHem(turned.az()));
        PlotPointStorage& target = storage[PlotStorageKey(turned, key.style())];
        target.splice(target.end(), points);
    }
}

// Projection

double StereoPlot::computeEqualAreaRadius(double plunge) const {
    // With plunge 0 the radius is sqrt(2) times sin 45 degrees, which is 1, the rim. With plunge
    // 60 it is sqrt(2) times sin 15 degrees, about 0.366.
    if (plunge >= Near_Vertical_Plunge) return Near_Centre_Radius;
    return sqrtTwo() * std::sin((90.0 - plunge) * 0.5 * Deg_To_Rad);
}

double StereoPlot::computeEqualAngleRadius(double plunge) const {
    if (plunge >= Near_Vertical_Plunge) return Near_Centre_Radius;
    // A horizontal line is put just inside the rim rather than on it. Other plunges use tan of
    // half the colatitude, so plunge 30 gives tan 30 degrees, about 0.577.
    if (plunge == 0.0) return std::tan(Equal_Angle_Rim_Half_Angle);
    return std::tan((90.0 - plunge) * 0.5 * Deg_To_Rad);
}

double StereoPlot::computeRadius(double plunge) const {
    return m_params.getIsEqualArea() ? computeEqualAreaRadius(plunge)
                                     : computeEqualAngleRadius(plunge);
}

// The point enters holding azimuth in x and plunge in y, and leaves holding unit-circle
// coordinates. Azimuth runs clockwise from north, so x is sin and y is cos. For example, azimuth
// 90 with plunge 0 in equal area gives (1, 0). It always returns true.
bool StereoPlot::mapAzPlToUnitCircle(UnitPoint& point) const {
    const double radius = computeRadius(point.y());
    const double azimuth = point.x() * Deg_To_Rad;
    point.set(static_cast<float>(std::sin(azimuth) * radius),
              static_cast<float>(std::cos(azimuth) * radius));
    return true;
}

bool StereoPlot::mapAzPlToUnitCircle(const PackedOrientation& orientation, UnitPoint& point) const {
    point.set(static_cast<float>(orientation.az()), static_cast<float>(orientation.pl()));
    return mapAzPlToUnitCircle(point);
}

bool StereoPlot::mapToClient(const PackedOrientation& orientation, UnitPoint& point,
                             const Converter& converter) const {
    // The converter, for example pole to plane, is applied only when one is set, and the result
    // stays in unit coordinates.
    const PackedOrientation converted = converter ? (*converter)(orientation) : orientation;
    return mapToClient(converted, point, false);
}

bool StereoPlot::mapToClient(double azimuth, double plunge, UnitPoint& point, bool toPort) const {
    // Only the azimuth is flipped for the upper hemisphere; the plunge and so the radius stay the
    // same.
    if (!m_params.getIsLowerHem()) azimuth = m_myMath.computeUpperHem(azimuth);
    const double radius = computeRadius(plunge);
    point.set(static_cast<float>(std::sin(azimuth * Deg_To_Rad) * radius),
              static_cast<float>(std::cos(azimuth * Deg_To_Rad) * radius));
    // Mapping to port coordinates happens only when it is asked for and a port exists.
    if (toPort && port()) port()->mapPointToPort(point);
    return true;
}

bool StereoPlot::mapToClient(const PackedOrientation& orientation, UnitPoint& point,
                             bool toPort) const {
    PackedOrientation shown(orientation);
    if (!m_params.getIsLowerHem()) shown.az(m_myMath.computeUpperHem(shown.az()));
    mapAzPlToUnitCircle(shown, point);
    if (toPort && port()) port()->mapPointToPort(point);
    return true;
}

// Client points back to orientations

namespace {

// The client point as whole-degree (azimuth, plunge) shown there; false
// outside the circle or for a plunge beyond 0 to 90.
bool clientToShown(const PlotSize& size, bool equalArea, int x, int y,
                   TwoDPoint<int>& orientation) {
    // The orientation starts as the pixel position and is overwritten with the azimuth and plunge
    // found there.
    orientation.set(x, y);
    if (!ornGraphics::PointUtility::convertPointToTP(size.xHalfSize(), size.yHalfSize(),
                                                     size.center(), orientation, true, equalArea))
        return false;
    return orientation.y() >= 0 && orientation.y() <= 90;
}

}  // namespace

bool StereoPlot::mapToOrientation(int x, int y, PackedOrientation& orientation) const {
    TwoDPoint<int> shown;
    if (!clientToShown(m_params.getPlotSize(), m_params.getIsEqualArea(), x, y, shown))
        return false;
    int azimuth = shown.x();
    // This flip undoes the upper-hemisphere flip of drawing, so the result is the true
    // orientation.
    if (!m_params.getIsLowerHem()) azimuth = m_myMath.computeUpperHem(azimuth);
    orientation.init(azimuth, shown.y());
    return true;
}

void StereoPlot::status(int x, int y, std::string& text) const {
    Plot::status(x, y, text);
    PackedOrientation pole;
    // Outside the circle only the base status text is kept.
    if (!mapToOrientation(x, y, pole)) return;
    int strike = pole.az();
    int dip = pole.pl();
    // The point under the cursor is taken as a pole, and the plane is derived from it for the
    // second pair.
    ornShared::MyMath::computePlaneFromPole(strike, dip);
    // The buffer is zeroed, and snprintf cuts over-long text at 63 characters.
    char buffer[64] = {};
    std::snprintf(buffer, sizeof buffer, "(Az,Pl) = (%d,%d) (Str,Dip) = (%d,%d)", pole.az(),
                  pole.pl(), strike, dip);
    text = buffer;
}

bool StereoPlot::normalizedPointToTP(TwoDPoint<double>& point) const {
    return ornGraphics::PointUtility::convertNormalizedPointToTP(point, true,
                                                                 m_params.getIsEqualArea(), true);
}

// Drawing the data

void StereoPlot::computeGreatCircle(float strike, float dip,
                                    ornGraphics::GraphicsPath& points) const {
    const double a = strike;
    const double b = dip;
    // Planes steeper than 89 degrees are treated as vertical: two rim points, one at the strike
    // and one opposite it.
    if (b > 89.0) {
        points.push_back(UnitPoint(static_cast<float>(a), 0.0f));
        points.push_back(UnitPoint(static_cast<float>(std::fmod(a + 180.0, 360.0)), 0.0f));
        return;
    }
    // A step of 5 gives 37 points, and a step of 9, used above 70 degrees of dip, gives 21.
    const int step = b > 70.0 ? 9 : 5;
    const double t = std::tan(b * Deg_To_Rad);
    double r0 = a + 90.0;
    const auto append = [&](int d) {
        points.push_back(
            UnitPoint(static_cast<float>(std::fmod(d + r0, 360.0)),
                      static_cast<float>(std::atan(std::cos(d * Deg_To_Rad) * t) * Rad_To_Deg)));
    };
    for (int d = -90; d <= 0; d += step) append(d);
    // Reducing r0 here does not change the results, since every azimuth is taken mod 360 anyway.
    r0 = std::fmod(r0, 360.0);
    for (int d = step; d <= 90; d += step) append(d);
}

void StereoPlot::generatePointOnPort(const PackedOrientation& orientation, const Style& style) {
    const auto target = port();
    if (!target) return;
    UnitPoint at;
    // The stored orientation is mapped as it is, with no hemisphere flip.
    mapAzPlToUnitCircle(orientation, at);
    Style fill;
    target->point(at, style, static_cast<float>(style.getSize()), fill, false);
}

void StereoPlot::generateGreatCircleOnPort(const PackedOrientation& plane, const Style& style) {
    const auto target = port();
    if (!target) return;
    // Great circles are stroked one size thinner, and the width is reset to Size_1 afterwards.
    target->setLineWidth(style.getNextSizeSmaller());
    if (m_params.getUseAccurateGreatCircle()) {
        ornGraphics::GraphicsPath path(style);
        computeGreatCircle(static_cast<float>(plane.az()), static_cast<float>(plane.pl()), path);
        for (UnitPoint& point : path) mapAzPlToUnitCircle(point);
        target->path(path, style, false, true);
    } else {
        // Above Max_Dip_For_Arc_Plot the port's greatCircle gets a distance of 0, and the azimuth
        // is passed negated.
        const float distance = plane.pl() <= kxPlotDefaults::Max_Dip_For_Arc_Plot
                                   ? static_cast<float>(computeRadius(plane.pl()))
                                   : 0.0f;
        target->greatCircle(distance, static_cast<float>(-plane.az()), style, false);
    }
    target->setLineWidth(ornGraphics::Size_1);
}

void StereoPlot::generateOnPort(const PlotStorage& storage) {
    if (!port()) return;
    // Each key is drawn once, whatever number of points share it. Empty groups, and keys whose
    // style is not in styleStorage, are skipped.
    for (const auto& [key, points] : storage) {
        if (points.empty()) continue;
        Style style;
        if (!styleStorage().get(key.style(), style)) continue;
        if (isGreatCircle(style))
            generateGreatCircleOnPort(key.orientation(), style);
        else
            generatePointOnPort(key.orientation(), style);
    }
}

void StereoPlot::generateSlipVectorsOnPort() {
    const auto target = port();
    if (!target || lineations().empty()) return;
    const float epsilon = target->getEpsilonLength();
    // The arrow length is 4 epsilons, replaced by 0.1 when shorter than 0.08. For example, an
    // epsilon of 0.01 gives 0.1. The head is 1.5 epsilons, replaced by 0.05 when under 0.03.
    float length = 4.0f * epsilon;
    if (length < 0.08f) length = 0.1f;
    float head = 1.5f * epsilon;
    if (head < 0.03f) head = 0.05f;
    const DataManager& data = DataManager::instance();
    for (const auto& [key, points] : lineations()) {
        Style style;
        if (!styleStorage().get(key.style(), style)) continue;
        UnitPoint from;
        mapAzPlToUnitCircle(key.orientation(), from);
        for (const PlotPoint& point : points) {
            int inStrikeDirection = 0;
            int clockwise = 0;
            // Points with no slip value in the DataManager get no arrow.
            if (!data.getDataValue(Data_Value_Slip, point.id(), inStrikeDirection, clockwise))
                continue;
            // Along the trend away from the centre; towards it when the two
            // flags agree.
            UnitPoint arm(0.0f, length);
            // The arm starts pointing north and turns clockwise to the trend azimuth.
            ornGraphics::PointUtility::rotate(arm, -key.orientation().az() * Deg_To_Rad);
            // The arm is flipped by 180 degrees when both flags are zero or both are nonzero.
            if ((inStrikeDirection != 0) == (clockwise != 0))
                ornGraphics::PointUtility::rotate(arm, -Pi);
            UnitPoint to(from);
            to += arm;
            target->arrow(from, to, style, head);
        }
    }
}

void StereoPlot::generatePlot() {
    const auto target = port();
    // Ports that need a colour table get every colour of the plot before any drawing.
    if (target && target->needsColorTable()) {
        ColorSet colours;
        enumerateColors(colours);
        target->addPortColor(colours);
        target->initialize();
    }
    if (m_params.getShowPlotFrame()) generateFrameOnPort();

    const auto contours = contourParams();
    // When pointsAboveContours is set the contours come before the points; otherwise they come
    // after them.
    if (contours && contours->pointsAboveContours()) generateContoursOnPort();
    if (!contours || contours->showPoints()) {
        if (target) target->beginGroup();
        generateOnPort(lines());
        generateOnPort(faults());
        generateOnPort(lineations());
        generateOnPort(planes());
        generateOnPort(special());
        if (m_params.getShowSlipDir()) generateSlipVectorsOnPort();
        if (target) target->endGroup();
    }
    if (contours && !contours->pointsAboveContours()) generateContoursOnPort();

    if (m_params.getShowPlotLabels()) generateLabelsOnPort();
    generateDecorationsOnPort();
    // Overlays are drawn after every other layer and decoration.
    generateOnPort(overlays());
    plotState().unset(PlotState::Display_Options_Changed);
}

// Overlays by a click

bool StereoPlot::overlay(int x, int y, const Style& style, bool keep,
                         OverlaysChangedPlotMemento* memento) {
    PackedOrientation clicked;
    // A click outside the circle changes nothing and returns false.
    if (!mapToOrientation(x, y, clicked)) return false;
    const bool upper = !m_params.getIsLowerHem();
    if (isGreatCircle(style)) {
        // The clicked orientation is read as a pole, and a great-circle style draws its plane.
        PackedOrientation plane = ConvertPoleToPlane()(clicked);
        // Only the drawn copy is flipped for the upper hemisphere, while clicked keeps the true
        // orientation.
        if (upper) plane.az(m_myMath.computeUpperHem(plane.az()));
        generateGreatCircleOnPort(plane, style);
    } else {
        PackedOrientation shown(clicked);
        if (upper) shown.az(m_myMath.computeUpperHem(shown.az()));
        generatePointOnPort(shown, style);
    }
    if (keep) {
        // The memento records the overlays before the insert, so it holds the state without the
        // new one.
        if (memento) memento->overlays(overlays());
        insert(clicked, GeoDataId::badId(), style, Plot_Overlay, 1.0f);
    }
    return true;
}

}  // namespace kxCore
