/*
 * Draws the frame and the labels of a rose plot on its port, in unit-circle coordinates with north
 * up and azimuths turning clockwise. Both drawing methods return at once without a port, and wrap
 * their drawing in one beginGroup and endGroup pair. The frame rings take their radii from
 * generateFrameRadii, which follows the area or linear scaling of the petals. Afterwards line
 * width is set back to Size_1 and the font back through setFont.
 */
#include <cmath>
#include <string>
#include <vector>

#include "ornGraphics/GraphicsPort.h"
#include "ornGraphics/PointUtility.h"
#include "ornShared/MathConstants.h"
#include "tlCore/plots/NorthMark.h"
#include "tlCore/plots/RosePlot.h"

// What a rose plot draws besides its classes: the frequency rings and spokes
// of the frame, and the labels with the resultant arrow and the north mark.

namespace kxCore {

using ornGraphics::TwoDPoint;
using ornShared::Deg_To_Rad;

namespace {

using UnitPoint = TwoDPoint<float>;

// Rings are evenly spaced fractions of the largest class frequency.
const int Frequency_Rings = 5;
// Twelve spokes of 30 degrees each close the full circle.
const int Spokes = 12;
const double Spoke_Step = -ornShared::Half_Pi / 3.0;  // 30 degrees clockwise
const int North_Font_Size = 16;

// PointUtility::rotate takes radians, and the angle is negated so that a positive number of
// degrees turns the point clockwise, as azimuths run.
void turnClockwise(UnitPoint& point, double degrees) {
    ornGraphics::PointUtility::rotate(point, -degrees * Deg_To_Rad);
}

}  // namespace

// Radii are fractions of the plot half-size, the last always 1. With 5 rings the linear case gives
// 0.2, 0.4, 0.6, 0.8, 1.0; the area case takes square roots, 0.447, 0.632, 0.775, 0.894, 1.0, so
// that each ring encloses an equal step of area. When rings is not positive or there is no data,
// radii is left untouched rather than cleared.
void RosePlot::generateFrameRadii(int rings, std::vector<float>& radii) const {
    if (rings <= 0 || numData() == 0) return;
    const bool area = m_params.getIsAreaProportional();
    radii.clear();
    for (int k = 1; k <= rings; ++k) {
        const double fraction = static_cast<double>(k) / rings;
        radii.push_back(static_cast<float>(area ? std::sqrt(fraction) : fraction));
    }
}

void RosePlot::generateFrameOnPort() {
    const auto target = port();
    if (!target) return;
    const PlotColors& colours = m_params.getPlotColors();
    const UnitPoint centre(0.0f, 0.0f);
    Style frame;
    frame.setColor(colours.getPlotFrameColor());

    target->setLineWidth(static_cast<ornGraphics::Graphics_Size>(m_params.getPlotFrameWidth()));
    target->beginGroup();

    // The numData check keeps radii from staying empty, since radii.back() below needs at least
    // one entry.
    if (m_params.getShowFreqBoundaries() && numData() != 0) {
        std::vector<float> radii;
        generateFrameRadii(Frequency_Rings, radii);
        const float halfSize = m_params.getPlotSize().squareHalfSize();
        Style background;
        background.setColor(colours.getPlotBackgroundColor());
        // A filled disc of the plot background goes under the outermost ring, but only where that
        // colour differs from the window's.
        if (colours.getPlotBackgroundColor() != colours.getWindowBackgroundColor()) {
            frame.setSymbol(ornGraphics::Symbol_Filled_Circle);
            // The outermost radius is 1, so the disc spans the whole half-size.
            target->point(centre, frame, halfSize * radii.back(), background, true);
        }
        frame.setSymbol(ornGraphics::Symbol_Open_Circle);
        for (float radius : radii)
            target->point(centre, frame, halfSize * radius, background, false);
    }

    if (m_params.getShowClassBoundaries()) {
        // The spoke reaches an epsilon past the unit circle so that it crosses the outermost ring.
        UnitPoint spoke(0.0f, 1.0f + target->getEpsilonLength());
        // Spokes on class boundaries start at the class start and advance one class size each,
        // giving numClasses spokes. For example, a start of 10 and a size of 20 gives spokes at
        // 10, 30, through to 350, which is 18 in all.
        if (m_params.getFrameOnClassBoundaries()) {
            turnClockwise(spoke, m_params.getClassStart());
            target->line(centre, spoke, frame);
            for (unsigned i = 1; i < m_params.getNumClasses(); ++i) {
                turnClockwise(spoke, m_params.getClassSize());
                target->line(centre, spoke, frame);
            }
        } else {
            // Otherwise the first spoke points north and the rest follow every 30 degrees.
            target->line(centre, spoke, frame);
            for (int i = 1; i < Spokes; ++i) {
                ornGraphics::PointUtility::rotate(spoke, Spoke_Step);
                target->line(centre, spoke, frame);
            }
        }
    }

    target->endGroup();
    // The width goes back to Size_1, not to whatever the port held before.
    target->setLineWidth(ornGraphics::Size_1);
}

void RosePlot::generateLabelsOnPort() {
    const auto target = port();
    if (!target) return;
    Style text;
    text.setColor(m_params.getPlotColors().getTextColor());
    const int size = ornGraphics::GraphicsPort::Default_Text_Size;
    const float e = target->getEpsilonLength();

    setFont();
    target->beginGroup();
    // The labels of the right side stack down from the top right corner.
    UnitPoint at(1.0f, 1.0f);
    if (m_params.getShowPlotType()) {
        target->text(at, m_params.getIsAreaProportional() ? "Area Scaling" : "Linear Scaling",
                     ornGraphics::Text_Lower_Right, text, size);
    }
    if (m_params.getApplyRunningAverage()) {
        at.setY(0.94f);
        const std::string window =
            "R.A. Window : " + std::to_string(m_params.getRunningAverageWindowSize());
        target->text(at, window, ornGraphics::Text_Lower_Right, text, size);
    }
    if (m_params.getShowFreqBoundaries()) {
        at.setY(-1.0f);
        // The largest class fraction is shown as a percentage with two decimals, so 0.1234 becomes
        // 12.34%.
        const std::string largest =
            "Largest Freq : " + fixedText(100.0 * m_largestClassFraction, 2) + "%";
        target->text(at, largest, ornGraphics::Text_Lower_Right, text, size);
    }
    if (m_params.getShowDataCount()) {
        const std::string count = "Total Data : " + std::to_string(numData());
        // On a plot wider than 300 the count goes just above the largest frequency line. Otherwise
        // the count moves to the left edge, and its y stays where the previous labels left it.
        if (m_params.getPlotSize().xSize() > 300.0f) {
            at.setY(-0.94f);
            target->text(at, count, ornGraphics::Text_Lower_Right, text, size);
        } else {
            at.setX(-1.0f);
            target->text(at, count, ornGraphics::Text_Lower_Left, text, size);
        }
    }
    if (m_params.getShowResultantDirection()) {
        int angularDeviation = 0;
        int percent = 0;
        // A negative direction means there is no resultant, so its labels and arrow are skipped.
        const int direction = computeResultant(angularDeviation, percent);
        if (direction >= 0) {
            target->text(UnitPoint(-1.0f, 1.0f), "Resultant : " + std::to_string(direction),
                         ornGraphics::Text_Lower_Left, text, size);
            target->text(UnitPoint(-1.0f, 0.94f), "Ang. Dev. : " + std::to_string(angularDeviation),
                         ornGraphics::Text_Lower_Left, text, size);
            // The arrow tip lies four epsilons past the rim, turned clockwise from north by the
            // resultant azimuth, with a head three epsilons long.
            UnitPoint tip(0.0f, 4.0f * e + 1.0f);
            turnClockwise(tip, direction);
            target->arrow(UnitPoint(0.0f, 0.0f), tip, text, 3.0f * e);
        }
    }
    // The N mark uses its own font, and setFont afterwards restores the plot font for later text.
    target->setFont("Arial", North_Font_Size);
    target->text(UnitPoint(0.0f, northMarkHeight(*target)), "N", ornGraphics::Text_Centre, text,
                 size);
    setFont();
    target->endGroup();
}

}  // namespace kxCore
