/*
 * Implements the tangent plot. Each stored orientation becomes one point symbol at a distance from
 * the centre set by its plunge. onScale decides whether a plunge fits the tangent scale (up to 65)
 * or the linear scale (up to 90), and computeRadius gives where it lands. mapAzPlToUnitCircle and
 * the mapToClient forms turn azimuth and plunge into unit-circle points, which are mapped to the
 * port only on request. Clicks travel the other way through clientToPolar to whole-degree
 * orientations, which status, mapToOrientation and overlay use. generatePlot draws the frame,
 * contours, data layers, labels and overlays in a fixed order.
 */
#include "tlCore/plots/TangentPlot.h"

#include <cmath>
#include <string>

#include "ornGraphics/GraphicsPort.h"
#include "ornGraphics/PointUtility.h"
#include "ornShared/MathConstants.h"
#include "tlCore/plots/NorthMark.h"
#include "tlCore/plots/OverlaysChangedPlotMemento.h"
#include "tlCore/plots/StyleChangedPlotMemento.h"

namespace kxCore {

using ornGraphics::TwoDPoint;
using ornShared::Deg_To_Rad;

namespace {

// The steepest plunge the tangent scale shows, in degrees and in radians.
const int Max_Tangent_Plunge = 65;
// 65 × π/180. Its tangent, about 2.1445, is the divisor that places plunge 65 on the rim.
const double Max_Tangent_Plunge_Radians = 1.1344640137963145;
// On the linear scale the radius is (90 − plunge)/90: plunge 90 is at the centre, 0 is on the rim
// and 45 gives 0.5.
const double Linear_Scale_Plunge = 90.0;
// Eight spokes 45 degrees apart cover the full circle.
const int Spokes = 8;
const double Spoke_Step = 45.0;

}  // namespace

// The cap and its tangent are set here and copied by the copy constructor; nothing in this file
// changes them afterwards.
TangentPlot::TangentPlot(const TangentPlotParams& params)
    : Plot(m_params, DocumentId::badId()),
      m_params(params),
      m_maxPlottablePlunge(Max_Tangent_Plunge),
      m_tanMaxPlottablePlunge(std::tan(Max_Tangent_Plunge_Radians)) {}

TangentPlot::TangentPlot(const PlotParams& params)
    : TangentPlot(dynamic_cast<const TangentPlotParams&>(params)) {}

TangentPlot::TangentPlot(const TangentPlot& other)
    : Plot(other, m_params),
      m_params(other.m_params),
      m_maxPlottablePlunge(other.m_maxPlottablePlunge),
      m_tanMaxPlottablePlunge(other.m_tanMaxPlottablePlunge) {}

TangentPlot::~TangentPlot() = default;

std::unique_ptr<Plot> TangentPlot::clone() const {
    return std::make_unique<TangentPlot>(*this);
}

std::shared_ptr<Plot> TangentPlot::cloneShared() const {
    return std::make_shared<TangentPlot>(*this);
}

// Parameters and state

void TangentPlot::plotParams(const PlotParams& params, StyleChangedPlotMemento* memento) {
    if (const auto* tangent = dynamic_cast<const TangentPlotParams*>(&params))
        plotParams(*tangent, memento);
}

void TangentPlot::plotParams(const TangentPlotParams& params, StyleChangedPlotMemento* memento) {
    // Called before the assignment, so m_params still holds the previous settings while it runs.
    updatePlotParams(params, memento);
    m_params = params;
}

void TangentPlot::setPlotState(const PlotState& state, StyleChangedPlotMemento* memento) {
    Plot::setPlotState(state, memento);
    plotState().unset(PlotState::Display_Options_Changed);
}

// Projection

bool TangentPlot::onScale(double plunge) const {
    // Both bounds are inclusive: with tangent scaling, 65 is shown and 65.5 is not.
    return m_params.getTangentScaling() ? plunge <= maxPlottablePlunge()
                                        : plunge <= Linear_Scale_Plunge;
}

double TangentPlot::computeRadius(double plunge) const {
    // tan(plunge)/tan(65): plunge 0 gives 0, 45 gives 1/2.1445 ≈ 0.466 and 65 gives 1, the rim.
    if (m_params.getTangentScaling())
        return std::tan(plunge * Deg_To_Rad) / m_tanMaxPlottablePlunge;
    return (Linear_Scale_Plunge - plunge) / Linear_Scale_Plunge;
}

bool TangentPlot::mapAzPlToUnitCircle(const PackedOrientation& orientation,
                                      UnitPoint& point) const {
    // An orientation off the scale also resets the point to the centre, so the output is defined
    // even when false is returned.
    if (!onScale(orientation.pl())) {
        point.set(0.0f, 0.0f);
        return false;
    }
    const double r = computeRadius(orientation.pl());
    const double azimuth = orientation.az() * Deg_To_Rad;
    // x from the sine and y from the cosine, so azimuth 90 at r = 0.5 gives (0.5, 0).
    point.set(static_cast<float>(r * std::sin(azimuth)), static_cast<float>(r * std::cos(azimuth)));
    return true;
}

bool TangentPlot::mapToClient(const PackedOrientation& orientation, UnitPoint& point,
                              const Converter& converter) const {
    // An empty converter passes the orientation through unchanged.
    const PackedOrientation converted = converter ? (*converter)(orientation) : orientation;
    return mapToClient(converted, point, false);
}

bool TangentPlot::mapToClient(double azimuth, double plunge, UnitPoint& point, bool toPort) const {
    // The scale is judged on the plunge rounded up to a whole degree.
    if (!onScale(std::ceil(plunge))) {
        point.set(0.0f, 0.0f);
        return false;
    }
    // The radius uses the unrounded plunge: with tangent scaling, 64.3 passes the check as 65 and
    // is drawn at tan(64.3)/tan(65), while 65.2 rounds up to 66 and is refused.
    const float r = static_cast<float>(computeRadius(plunge));
    point.set(static_cast<float>(r * std::sin(azimuth * Deg_To_Rad)),
              static_cast<float>(r * std::cos(azimuth * Deg_To_Rad)));
    // Without a port, or when not asked, the point stays in unit-circle units and true is still
    // returned.
    if (toPort && port()) port()->mapPointToPort(point);
    return true;
}

bool TangentPlot::mapToClient(const PackedOrientation& orientation, UnitPoint& point,
                              bool toPort) const {
    // Unlike the double form, this one tests the packed plunge without rounding it up.
    if (!mapAzPlToUnitCircle(orientation, point)) return false;
    if (toPort && port()) port()->mapPointToPort(point);
    return true;
}

// Client points back to orientations

bool TangentPlot::clientToPolar(int x, int y, TwoDPoint<int>& polar) const {
    // polar holds the client (x, y) on entry and (azimuth, plunge) on return; the same scale flag
    // as computeRadius selects tangent or linear.
    const PlotSize& size = m_params.getPlotSize();
    polar.set(x, y);
    return ornGraphics::PointUtility::convertPointToPolarTP(
        size.xHalfSize(), size.yHalfSize(), size.center(), polar, m_params.getTangentScaling());
}

bool TangentPlot::mapToOrientation(int x, int y, PackedOrientation& orientation) const {
    TwoDPoint<int> polar;
    // A plunge below 0 or above 90 is refused as well as a failed conversion.
    if (!clientToPolar(x, y, polar) || polar.y() < 0 || polar.y() > 90) return false;
    orientation.init(polar.x(), polar.y());
    return true;
}

void TangentPlot::status(int x, int y, std::string& text) const {
    // The base text is kept when no orientation is found; otherwise it is replaced whole, for
    // example "(Az,Pl) = (120,35)".
    Plot::status(x, y, text);
    PackedOrientation shown;
    if (!mapToOrientation(x, y, shown)) return;
    text = "(Az,Pl) = (" + std::to_string(shown.az()) + "," + std::to_string(shown.pl()) + ")";
}

bool TangentPlot::normalizedPointToTP(TwoDPoint<double>& point) const {
    return ornGraphics::PointUtility::convertNormalizedPointToPolarTP(
        point, m_params.getTangentScaling(), true);
}

// Drawing the data

bool TangentPlot::generatePointOnPort(const PackedOrientation& orientation, const Style& style) {
    // A missing port or an off-scale orientation gives false with nothing drawn. The symbol size
    // comes from the style, and an empty style is passed as the fill.
    const auto target = port();
    if (!target) return false;
    UnitPoint at;
    if (!mapAzPlToUnitCircle(orientation, at)) return false;
    Style fill;
    target->point(at, style, static_cast<float>(style.getSize()), fill, false);
    return true;
}

void TangentPlot::generateOnPort(const PlotStorage& storage) {
    if (!port()) return;
    // Each key with at least one stored point is drawn once at its orientation, however many
    // points it holds. Keys whose style is not in the style storage are skipped.
    for (const auto& [key, points] : storage) {
        if (points.empty()) continue;
        Style style;
        if (!styleStorage().get(key.style(), style)) continue;
        generatePointOnPort(key.orientation(), style);
    }
}

void TangentPlot::generatePlot() {
    const auto target = port();
    // The colour table is filled and the port initialized before anything is drawn, and only on
    // ports that need a table.
    if (target && target->needsColorTable()) {
        ColorSet colours;
        enumerateColors(colours);
        target->addPortColor(colours);
        target->initialize();
    }
    if (m_params.getShowPlotFrame()) generateFrameOnPort();

    const auto contours = contourParams();
    // With contour parameters, contours come before the data when points sit above the contours
    // and after it otherwise. The data layers are drawn whenever there are no contour parameters,
    // and otherwise only when showPoints is set.
    if (contours && contours->pointsAboveContours()) generateContoursOnPort();
    if (!contours || contours->showPoints()) {
        if (target) target->beginGroup();
        // Later layers are drawn over earlier ones, in this order: lines, faults, lineations,
        // planes, special.
        generateOnPort(lines());
        generateOnPort(faults());
        generateOnPort(lineations());
        generateOnPort(planes());
        generateOnPort(special());
        if (target) target->endGroup();
    }
    if (contours && !contours->pointsAboveContours()) generateContoursOnPort();

    if (m_params.getShowPlotLabels()) generateLabelsOnPort();
    generateDecorationsOnPort();
    // Overlays come last, outside the data group, and are drawn even when contours hide the
    // points.
    generateOnPort(overlays());
    plotState().unset(PlotState::Display_Options_Changed);
}

// Overlays by a click

bool TangentPlot::overlay(int x, int y, const Style& style, bool keep,
                          OverlaysChangedPlotMemento* memento) {
    TwoDPoint<int> polar;
    // Only a negative plunge is refused here, so a point beyond the scale still reaches
    // generatePointOnPort, which returns false for it.
    if (!clientToPolar(x, y, polar) || polar.y() < 0) return false;
    const PackedOrientation clicked(polar.x(), polar.y());
    const bool drawn = generatePointOnPort(clicked, style);
    if (keep) {
        // The memento takes the overlay layer before insert changes it.
        if (memento) memento->overlays(overlays());
        // With keep, the overlay is stored even when it was not drawn. It has no data id and a
        // last argument of 1.
        insert(clicked, GeoDataId::badId(), style, Plot_Overlay, 1.0f);
    }
    return drawn;
}

// Frame and labels

void TangentPlot::generateFrameOnPort() {
    const auto target = port();
    if (!target || !m_params.getShowPlotFrame()) return;
    const PlotColors& colours = m_params.getPlotColors();
    // The circle and every ring are sized from the square half-size.
    const float halfSize = m_params.getPlotSize().squareHalfSize();
    const UnitPoint centre(0.0f, 0.0f);

    target->beginGroup();
    target->setLineWidth(static_cast<ornGraphics::Graphics_Size>(m_params.getPlotFrameWidth()));

    // The circle is filled only when the plot background differs from the window's.
    const bool openCircle = colours.getPlotBackgroundColor() == colours.getWindowBackgroundColor();
    Style frame;
    frame.setSymbol(openCircle ? ornGraphics::Symbol_Open_Circle
                               : ornGraphics::Symbol_Filled_Circle);
    frame.setColor(colours.getPlotFrameColor());
    Style background;
    background.setColor(colours.getPlotBackgroundColor());
    target->point(centre, frame, halfSize, background, true);

    // Rings every 5 degrees below 65 on the tangent scale; every 10 degrees
    // of plunge on the linear scale, the first (plunge 90) at the centre.
    frame.setSymbol(ornGraphics::Symbol_Open_Circle);
    if (m_params.getTangentScaling()) {
        // Tangent rings fall at 5, 10, … 60; for example plunge 30 is at tan(30)/tan(65) ≈ 0.269
        // of the half-size. The loop stops below 65 because the frame circle itself is the 65
        // ring.
        for (int plunge = 5; plunge < maxPlottablePlunge(); plunge += 5) {
            target->point(centre, frame, halfSize * static_cast<float>(computeRadius(plunge)),
                          background, false);
        }
    } else {
        // Ring radius d/90 marks plunge 90 − d: d = 0 is the zero-size ring at the centre, d = 30
        // lies a third of the way out (plunge 60), and d = 90 coincides with the frame.
        for (int d = 0; d <= 90; d += 10) {
            target->point(centre, frame, halfSize * static_cast<float>(d / Linear_Scale_Plunge),
                          background, false);
        }
    }

    // The spoke starts at north, epsilon past the rim, and turns 45 degrees before each line;
    // eight turns bring it back to north, so each spoke is drawn once.
    UnitPoint spoke(0.0f, 1.0f + target->getEpsilonLength());
    for (int i = 0; i < Spokes; ++i) {
        ornGraphics::PointUtility::rotate(spoke, -Spoke_Step * Deg_To_Rad);
        target->line(centre, spoke, frame);
    }

    target->endGroup();
    target->setLineWidth(ornGraphics::Size_1);
}

void TangentPlot::generateLabelsOnPort() {
    const auto target = port();
    if (!target) return;
    Style text;
    text.setColor(m_params.getPlotColors().getTextColor());
    const int size = ornGraphics::GraphicsPort::Default_Text_Size;

    setFont();
    target->beginGroup();
    // Only the type label is drawn, because this plot has no hemisphere label; a narrow plot
    // therefore always puts the count at the lower left.
    if (m_params.getShowPlotType())
        target->text(UnitPoint(1.0f, -1.0f), "Tangent Plot", ornGraphics::Text_Lower_Right, text,
                     size);
    if (m_params.getShowDataCount()) {
        // Wider than 300: at the right, at y −0.94, just above the type label at −1.
        const std::string count = "Total Data : " + std::to_string(numData());
        if (m_params.getPlotSize().xSize() > 300.0f)
            target->text(UnitPoint(1.0f, -0.94f), count, ornGraphics::Text_Lower_Right, text, size);
        else
            target->text(UnitPoint(-1.0f, -1.0f), count, ornGraphics::Text_Lower_Left, text, size);
    }
    // The N uses 16-point Arial but is passed the default text size; setFont afterwards restores
    // the plot font.
    target->setFont("Arial", 16);
    target->text(UnitPoint(0.0f, northMarkHeight(*target)), "N", ornGraphics::Text_Centre, text,
                 size);
    setFont();
    target->endGroup();
}

}  // namespace kxCore
