/*
 * Draws what a stereo plot shows apart from its data, using only unit-circle points that the port
 * maps to its own units. generateFrameOnPort draws the circle, the centre cross and the four rim
 * ticks. When the net is on, it sets a zero-width solid style and passes it to
 * generateStereoNetOnPort or generatePolarNetOnPort, which change it further in place. The
 * stereographic net is built with the plot's own computeRadius, mapAzPlToUnitCircle and
 * generateGreatCircleOnPort, so its lines follow the equal-area or equal-angle choice just as the
 * data do.
 */
#include <cmath>
#include <cstdio>

#include "ornGraphics/GraphicsPath.h"
#include "ornGraphics/GraphicsPort.h"
#include "ornGraphics/PointUtility.h"
#include "ornShared/MathConstants.h"
#include "ornShared/Matrix_1.h"
#include "ornShared/Matrix_3.h"
#include "tlCore/plots/NorthMark.h"
#include "tlCore/plots/StereoPlot.h"
#include "tlCore/plots/kxPlotDefaults.h"

// What a stereo plot draws besides its data: the primitive circle with its
// centre cross and ticks, the stereographic or polar net, and the labels.

namespace kxCore {

using ornGraphics::GraphicsPath;
using ornGraphics::GraphicsStyle;
using ornGraphics::TwoDPoint;

namespace {

using UnitPoint = TwoDPoint<float>;

// In port units, as all symbol sizes are; it serves the centre cross and all four rim ticks.
const float Tick_Size = kxPlotDefaults::Default_Plot_Tick_Size;
// Rotation steps of the small circles about the north-south axis: 22 steps
// just short of 4 degrees, then the end just short of the rim.
const int Small_Circle_Steps = 22;
// 22 × 3.999999 is about 88 degrees, so every stepped point stays short of the 89.99-degree end
// point that is appended after them.
const double Small_Circle_Step = 3.999999;
const double Small_Circle_End = 89.99;
// 18 spokes 20 degrees apart cover the full 360 degrees.
const int Polar_Spokes = 18;
const double Polar_Spoke_Step = 20.0;

}  // namespace

// Returns at once without a port or with the frame hidden, so the net drawn below is skipped as
// well.
void StereoPlot::generateFrameOnPort() {
    const auto target = port();
    if (!target || !m_params.getShowPlotFrame()) return;
    const PlotColors& colours = m_params.getPlotColors();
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
    Style tickFill;

    const UnitPoint centre(0.0f, 0.0f);
    // The primitive circle uses the plot's largest half-size and the background style; the cross
    // and ticks below pass an empty style and false.
    target->point(centre, frame, m_params.getPlotSize().largestHalfSize(), background, true);
    frame.setSymbol(ornGraphics::Symbol_Cross);
    target->point(centre, frame, Tick_Size, tickFill, false);
    frame.setSymbol(ornGraphics::Symbol_Horizontal_Line);
    // Each tick lies along its own axis: horizontal marks on the east and west rim points,
    // vertical marks on north and south.
    target->point(UnitPoint(1.0f, 0.0f), frame, Tick_Size, tickFill, false);
    target->point(UnitPoint(-1.0f, 0.0f), frame, Tick_Size, tickFill, false);
    frame.setSymbol(ornGraphics::Symbol_Vertical_Line);
    target->point(UnitPoint(0.0f, 1.0f), frame, Tick_Size, tickFill, false);
    target->point(UnitPoint(0.0f, -1.0f), frame, Tick_Size, tickFill, false);

    if (m_params.getShowPlotNet()) {
        // The net inherits the frame's colour, with width and size set to zero and a solid line
        // style, because the same style object is passed on.
        target->setLineWidth(ornGraphics::Size_0);
        frame.setStyle(ornGraphics::Style_Solid);
        frame.setSize(ornGraphics::Size_0);
        if (m_params.getPlotNetStereo())
            generateStereoNetOnPort(frame);
        else
            generatePolarNetOnPort(frame);
    }

    // The group is closed before the line style and width are restored, and the width is then
    // forced to 1 for whatever draws next.
    target->endGroup();
    target->restoreLineStyle();
    target->restoreLineWidth();
    target->setLineWidth(ornGraphics::Size_1);
}

// Uses the port without a null check; generateFrameOnPort calls it only after its own check.
void StereoPlot::generateStereoNetOnPort(Style& frame) {
    const auto target = port();
    // The two axes reach past the rim by the port's epsilon length at both ends.
    const float e = target->getEpsilonLength();
    target->line(UnitPoint(0.0f, -1.0f - e), UnitPoint(0.0f, 1.0f + e), frame);
    target->line(UnitPoint(-1.0f - e, 0.0f), UnitPoint(1.0f + e, 0.0f), frame);

    // Meridians: the planes striking north and south.
    for (int dip = 10; dip <= 80; dip += 10) {
        // Eight dips for each of the two strikes give 16 great circles. Dips 0 and 90 are left
        // out, because those would be the rim and the north-south axis, which are already drawn.
        generateGreatCircleOnPort(PackedOrientation(0, dip), frame);
        generateGreatCircleOnPort(PackedOrientation(180, dip), frame);
    }

    // Parallels: small circles about the north-south axis, m degrees from
    // its north end, each from one rim point through (0, m) to the other.
    const auto project = [this](ornShared::Matrix_1 v) {
        // Projects a direction with the plot's radius function: x is r·sin(azimuth) and y is
        // r·cos(azimuth), which puts azimuth 0 at the top.
        v.normalize();
        double azimuth = 0.0;
        double plunge = 0.0;
        v.convertFromDC(azimuth, plunge);
        const double r = computeRadius(plunge);
        return UnitPoint(static_cast<float>(std::sin(azimuth * ornShared::Deg_To_Rad) * r),
                         static_cast<float>(std::cos(azimuth * ornShared::Deg_To_Rad) * r));
    };
    const auto appendTurns = [&](GraphicsPath& path, int m, double sign) {
        const ornShared::Matrix_1 start(0, m);
        ornShared::Matrix_3 rotation;
        rotation.yRotate(sign * Small_Circle_Step);
        ornShared::Matrix_1 v = start;
        for (int i = 0; i < Small_Circle_Steps; ++i) {
            v = rotation * v;
            // Normalizing after every product stops rounding error from changing the length over
            // 22 repeated multiplications.
            v.normalize();
            path.push_back(project(v));
        }
        // The end point is taken from the unturned start vector, not from the last stepped one.
        rotation.yRotate(sign * Small_Circle_End);
        path.push_back(project(rotation * start));
    };
    for (int m = 0; m <= 80; m += 10) {
        GraphicsPath north(frame);
        UnitPoint first;
        mapAzPlToUnitCircle(PackedOrientation(0, m), first);
        north.push_back(first);
        appendTurns(north, m, 1.0);
        GraphicsPath reversed(frame);
        // Reversing the north half puts its rim end first and the start point last, so appending
        // the opposite turns carries the line on through the start point with no jump.
        for (auto it = north.rbegin(); it != north.rend(); ++it) reversed.push_back(*it);
        appendTurns(reversed, m, -1.0);
        target->path(reversed, frame, false, true);

        GraphicsPath south(frame);
        // The southern parallel is the northern one mirrored in the x axis (y negated), so it
        // needs no rotations of its own.
        for (const UnitPoint& point : reversed) south.push_back(UnitPoint(point.x(), -point.y()));
        target->path(south, frame, false, true);
    }
}

// Uses the port without a null check, as the stereographic net does; it is reached through
// generateFrameOnPort.
void StereoPlot::generatePolarNetOnPort(Style& frame) {
    const auto target = port();
    const PlotColors& colours = m_params.getPlotColors();
    const float e = target->getEpsilonLength();
    const float halfSize = m_params.getPlotSize().squareHalfSize();
    const UnitPoint centre(0.0f, 0.0f);

    const bool openCircle = colours.getPlotBackgroundColor() == colours.getWindowBackgroundColor();
    frame.setSymbol(openCircle ? ornGraphics::Symbol_Open_Circle
                               : ornGraphics::Symbol_Filled_Circle);
    frame.setColor(colours.getPlotFrameColor());
    Style background;
    background.setColor(colours.getPlotBackgroundColor());
    // Draws the circle again with the square half-size, filled when the two backgrounds differ,
    // before the rings.
    target->point(centre, frame, halfSize, background, true);

    frame.setSymbol(ornGraphics::Symbol_Open_Circle);
    // Ten rings for plunges 0 to 90. Each radius is the square half-size times the projected
    // radius, so the ring spacing follows the chosen projection.
    for (int plunge = 0; plunge <= 90; plunge += 10) {
        target->point(centre, frame, halfSize * static_cast<float>(computeRadius(plunge)),
                      background, false);
    }

    // The spoke starts at north, epsilon beyond the rim, and turns 20 degrees before each line;
    // after 18 turns it is back at north, so each spoke is drawn once.
    UnitPoint spoke(0.0f, 1.0f + e);
    for (int i = 0; i < Polar_Spokes; ++i) {
        ornGraphics::PointUtility::rotate(spoke, -Polar_Spoke_Step * ornShared::Deg_To_Rad);
        target->line(centre, spoke, frame);
    }
}

void StereoPlot::generateLabelsOnPort() {
    const auto target = port();
    if (!target) return;
    Style text;
    text.setColor(m_params.getPlotColors().getTextColor());
    const int size = ornGraphics::GraphicsPort::Default_Text_Size;

    setFont();
    target->beginGroup();
    const bool typeShown = m_params.getShowPlotType();
    if (typeShown) {
        target->text(UnitPoint(1.0f, -1.0f),
                     m_params.getIsEqualArea() ? "Equal Area" : "Equal Angle",
                     ornGraphics::Text_Lower_Right, text, size);
        // The hemisphere label sits at the upper right (y 0.94) and is shown only together with
        // the projection label.
        target->text(UnitPoint(1.0f, 0.94f), m_params.getIsLowerHem() ? "Lower Hem." : "Upper Hem.",
                     ornGraphics::Text_Lower_Right, text, size);
    }
    if (m_params.getShowDataCount()) {
        // "Total Data : " takes 13 characters, and an unsigned of at most 10 digits plus the
        // terminator makes 24, which fits the 25-byte buffer.
        char count[25] = {};
        std::snprintf(count, sizeof count, "Total Data : %u", static_cast<unsigned>(numData()));
        // Wider than 300: at the right, just above the projection label. Narrower: at the left, at
        // y 0.94 when the type labels are shown and at -1 otherwise.
        if (m_params.getPlotSize().xSize() > 300.0f)
            target->text(UnitPoint(1.0f, -0.94f), count, ornGraphics::Text_Lower_Right, text, size);
        else
            target->text(UnitPoint(-1.0f, typeShown ? 0.94f : -1.0f), count,
                         ornGraphics::Text_Lower_Left, text, size);
    }
    const int northSize = 16;
    // The N mark uses 16-point Arial set directly on the port, and the setFont call after it
    // restores the plot font.
    target->setFont("Arial", northSize);
    target->text(UnitPoint(0.0f, northMarkHeight(*target)), "N", ornGraphics::Text_Centre, text,
                 northSize);
    setFont();
    target->endGroup();
}

}  // namespace kxCore
