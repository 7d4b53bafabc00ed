#include <new>
#include <string>

#include "ornGraphics/CircularGraphicsPath.h"
#include "ornGraphics/GraphicsPort.h"
#include "ornShared/FloatToInt.h"
#include "tlCore/data/GDTypeCollector.h"
#include "tlCore/plots/ContourCounter.h"
#include "tlCore/plots/Plot.h"
#include "tlCore/plots/PlotContourGeometry.h"

// The drawing pieces every plot kind shares: the frame circle and boundary,
// the colour set that colour-table ports need, and the contouring frame (the
// data to count, the contour run, its labels and legend).

namespace kxCore {

namespace {

constexpr int Frame_Boundary_Points = 120;

// Contour labels and legend, in unit-circle coordinates and text sizes.
constexpr int Contour_Text_Size = 10;
constexpr float Label_Left = -1.0f;
constexpr float Method_Label_Y = -0.94f;
constexpr float Level_Label_Y = -1.0f;
constexpr double Legend_Top = 1.0;
constexpr double Legend_Gap = 0.02;
constexpr double Legend_Swatch_Height = 0.08;
constexpr float Legend_Box_Left = 1.04f;
constexpr float Legend_Box_Right = 1.42f;
constexpr float Swatch_Left = 1.06f;
constexpr float Swatch_Right = 1.26f;
constexpr float Legend_Text_Left = 1.28f;
constexpr double Legend_Text_Raise = 0.01;
const ornGraphics::RGBColor White(255, 255, 255);

ornGraphics::TwoDPoint<float> at(float x, double y) {
    return ornGraphics::TwoDPoint<float>(x, static_cast<float>(y));
}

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
    target->text(at(Label_Left, Method_Label_Y), method + ". " + smoothing,
                 ornGraphics::Text_Lower_Left, text, Contour_Text_Size);
    const std::string levels =
        "Start : " + std::to_string(ornShared::FloatToInt_Global(settings->startingContour())) +
        ", CI = " + std::to_string(ornShared::FloatToInt_Global(settings->contourInterval()));
    target->text(at(Label_Left, Level_Label_Y), levels, ornGraphics::Text_Lower_Left, text,
                 Contour_Text_Size);
    target->endGroup();
    setFont();
}

void Plot::generateLegendOnPort() {
    const std::shared_ptr<ornGraphics::GraphicsPort> target = m_port;
    const std::shared_ptr<const ContourParams> settings = m_contourParams;
    if (!target || !settings || settings->contourInfo().empty()) return;
    const std::vector<ContourInfo>& levels = settings->contourInfo();
    const double count = static_cast<double>(levels.size());
    const PlotColors& colours = m_params->getPlotColors();

    target->beginGroup();
    target->setLineWidth(ornGraphics::Size_1);
    target->setFilled(false);
    Style frame;
    frame.setColor(colours.getPlotFrameColor());
    Style white;
    white.setColor(White);
    const double bottom = Legend_Top - ((count + 1.0) * Legend_Gap + count * Legend_Swatch_Height);
    target->rectangle(at(Legend_Box_Left, Legend_Top), at(Legend_Box_Right, bottom), frame, white,
                      false, true, false);
    target->setFont("Arial", 12);
    setFont();

    Style label;
    label.setColor(colours.getWindowBackgroundColor().getOpposingColor());
    double y = Legend_Top;
    for (const ContourInfo& level : levels) {
        target->beginGroup();
        const double top = y - Legend_Gap;
        y = top - Legend_Swatch_Height;
        target->setFilled(true);
        Style swatch;
        swatch.setColor(level.color());
        target->rectangle(at(Swatch_Left, top), at(Swatch_Right, y), swatch, swatch, true, true,
                          false);
        target->text(at(Legend_Text_Left, y + Legend_Text_Raise),
                     std::to_string(level.contourLevel()) + " sig.", ornGraphics::Text_Lower_Left,
                     label, Contour_Text_Size);
        target->endGroup();
    }
    target->setFilled(false);
    target->endGroup();
}

}  // namespace kxCore
