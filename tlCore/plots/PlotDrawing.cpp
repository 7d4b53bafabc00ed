#include <new>
#include <string>

#include "ornGraphics/CircularGraphicsPath.h"
#include "ornGraphics/GraphicsPort.h"
#include "ornShared/FloatToInt.h"
#include "tlCore/data/GDTypeCollector.h"
#include "tlCore/plots/ContourCounter.h"
#include "tlCore/plots/ContourLegendLayout.h"
#include "tlCore/plots/Plot.h"
#include "tlCore/plots/PlotContourGeometry.h"
#include "tlCore/plots/kxPlotDefaults.h"

// The drawing pieces every plot kind shares: the frame circle and boundary,
// the colour set that colour-table ports need, and the contouring frame (the
// data to count, the contour run, its labels and legend).

namespace kxCore {

namespace {

constexpr int Frame_Boundary_Points = 120;

// Contour labels: text size, left edge in unit-circle coordinates, and the
// room between the tick mark under the net's rim and the first line, in lines
// of the text.
constexpr int Contour_Text_Size = 10;
constexpr float Label_Left = -1.0f;
constexpr float Tick_Clearance_Lines = 0.15f;
const ornGraphics::RGBColor White(255, 255, 255);

}  // namespace

void Plot::generateFrameCircleOnPort() {
    if (!m_port || !m_params->getShowPlotFrame()) return;
    m_port->setLineWidth(static_cast<ornGraphics::Graphics_Size>(m_params->getPlotFrameWidth()));
    Style frame;
    frame.setColor(m_params->getPlotColors().getPlotFrameColor());
    frame.setSymbol(ornGraphics::Symbol_Open_Circle);
    Style second;
    m_port->point(ornGraphics::TwoDPoint<float>(0.0f, 0.0f), frame,
                  m_params->getPlotSize().largestHalfSize(), second, true);
    m_port->setLineWidth(ornGraphics::Size_1);
}

void Plot::frameBoundary(ornGraphics::CircularGraphicsPath& path, bool toPort) const {
    path.initialize(ornGraphics::TwoDPoint<float>(0.0f, 0.0f), 1.0, Frame_Boundary_Points, Style());
    if (!m_port || !toPort) return;
    for (auto& point : path) m_port->mapPointToPort(point);
}

bool Plot::enumerateColors(ColorSet& colours) const {
    if (!m_port) return false;
    try {
        colours.clear();
        // Every registered style, also those no point uses any more: a memento
        // may bring their points back while the port keeps its table.
        for (const auto& entry : m_styleStorage.styles()) colours.insert(entry.second.getColor());
        const PlotColors& plotColours = m_params->getPlotColors();
        colours.insert(plotColours.getPlotBackgroundColor());
        colours.insert(plotColours.getPlotFrameColor());
        colours.insert(plotColours.getTextColor());
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void Plot::collectContourableData(const GDTypeCollector& types, OrientedPlotData& linear,
                                  OrientedPlotData& planar) const {
    linear.clear();
    planar.clear();
    if (types.lines()) collectLayer(m_lines, linear);
    if (types.lineations()) collectLayer(m_lineations, linear);
    if (types.special()) collectLayer(m_special, linear);
    // Planes count by their poles however they are drawn: a plane shown as a
    // great circle or as a filled circle is the same datum.
    if (types.faults()) collectPlanarLayer(m_faults, m_params->getFaultStyle(), planar);
    if (types.planes()) collectPlanarLayer(m_planes, m_params->getPlaneStyle(), planar);
}

void Plot::generateContoursOnPort() {
    // Held for the run: drawing must not outlive a port or settings replaced
    // meanwhile.
    const std::shared_ptr<ornGraphics::GraphicsPort> target = m_port;
    const std::shared_ptr<ContourParams> settings = m_contourParams;
    if (!target || !settings) return;
    bool drawn = false;
    target->beginGroup();
    try {
        OrientedPlotData linear;
        OrientedPlotData planar;
        collectContourableData(settings->types(), linear, planar);
        const PlotContourGeometry geometry(*this);
        ContourCounter counter(&geometry, settings.get(), &linear, &planar,
                               &settings->contourInfo());
        drawn = counter.generate(*target);
    } catch (const std::bad_alloc&) {
        drawn = false;  // a failed run; the group still closes
    }
    target->endGroup();
    if (drawn) m_state.set(PlotState::Contours_Drawn);
    if (m_params->getShowPlotLabels()) generateContourLabelsOnPort();
    // A failed run keeps the levels of an earlier one in the settings: they
    // must not be shown as the key to contours that are not there.
    if (drawn && m_params->getShowPlotLegend()) generateLegendOnPort();
    generateFrameCircleOnPort();  // over the contours
}

// The two lines go under the net, the first just below the tick mark under
// its rim: set beside the rim, as the other labels are, they would run into the
// net and its great circles on any but a large plot.
void Plot::generateContourLabelsOnPort() {
    const std::shared_ptr<ornGraphics::GraphicsPort> target = m_port;
    const std::shared_ptr<const ContourParams> settings = m_contourParams;
    if (!target || !m_params->getShowPlotLabels() || !settings) return;
    Style text;
    text.setColor(m_params->getPlotColors().getTextColor());
    setFont();
    target->beginGroup();
    std::string method;
    std::string smoothing;
    ContourParams::stringFromContourMethod(settings->contourMethod(), method);
    ContourParams::stringFromSmoothing(settings->contourSmoothing(), smoothing);
    const std::string lines[2] = {
        method + ". " + smoothing,
        "Start : " + std::to_string(ornShared::FloatToInt_Global(settings->startingContour())) +
            ", CI = " + std::to_string(ornShared::FloatToInt_Global(settings->contourInterval()))};
    const float halfHeight = target->halfHeight();
    const auto inUnits = [halfHeight](float length) {
        return halfHeight > 0.0f ? length / halfHeight : 0.0f;
    };
    float y = -1.0f - inUnits(kxPlotDefaults::Default_Plot_Tick_Size +
                              Tick_Clearance_Lines *
                                  target->textExtent(lines[0], Contour_Text_Size).height);
    for (const std::string& line : lines) {
        y -= inUnits(target->textExtent(line, Contour_Text_Size).height);
        target->text(ornGraphics::TwoDPoint<float>(Label_Left, y), line,
                     ornGraphics::Text_Lower_Left, text, Contour_Text_Size);
    }
    target->endGroup();
    setFont();
}

void Plot::generateLegendOnPort() {
    const std::shared_ptr<ornGraphics::GraphicsPort> target = m_port;
    const std::shared_ptr<const ContourParams> settings = m_contourParams;
    if (!target || !settings || settings->contourInfo().empty()) return;
    const std::vector<ContourInfo>& levels = settings->contourInfo();
    const PlotColors& colours = m_params->getPlotColors();
    std::vector<std::string> labels;
    for (const ContourInfo& level : levels)
        labels.push_back(std::to_string(level.contourLevel()) + " sig.");

    target->beginGroup();
    target->setLineWidth(ornGraphics::Size_1);
    target->setFilled(false);
    Style frame;
    frame.setColor(colours.getPlotFrameColor());
    Style white;
    white.setColor(White);
    // Measured in the font the labels are drawn in.
    target->setFont("Arial", 12);
    setFont();
    const ContourLegendLayout layout(*target, labels, Contour_Text_Size);
    target->rectangle(layout.boxTopLeft(), layout.boxBottomRight(), frame, white, false, true,
                      false);

    Style label;
    label.setColor(colours.getWindowBackgroundColor().getOpposingColor());
    for (std::size_t row = 0; row < levels.size(); ++row) {
        target->beginGroup();
        target->setFilled(true);
        Style swatch;
        swatch.setColor(levels[row].color());
        target->rectangle(layout.swatchTopLeft(row), layout.swatchBottomRight(row), swatch, swatch,
                          true, true, false);
        target->text(layout.labelAt(row), labels[row], ornGraphics::Text_Lower_Left, label,
                     Contour_Text_Size);
        target->endGroup();
    }
    target->setFilled(false);
    target->endGroup();
}

}  // namespace kxCore
