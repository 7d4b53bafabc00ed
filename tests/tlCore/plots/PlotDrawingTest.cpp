/*
 * Tests how a plot draws onto a RecordingPort, which logs each call with its points, numbers,
 * styles, flags and line width. The tests cover the frame circle, the frame boundary path, the set
 * of colours in use and the decorations. attachPort gives the plot a fresh port and clears the
 * calls made while attaching, so only the calls of the operation under test are recorded. Each
 * operation is also run with no port attached, and then it must draw nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ornGraphics/CircularGraphicsPath.h"
#include "tests/support/core/TestPlot.h"
#include "tests/support/graphics/RecordingPort.h"
#include "tlCore/plots/PlotState.h"

using kxCore::GeoDataId;
using kxCore::PackedOrientation;
using kxCore::Plot;
using ornGraphics::GraphicsStyle;
using ornGraphics::RGBColor;
using testSupport::RecordingPort;
using testSupport::TestPlot;
using Point = ornGraphics::TwoDPoint<float>;

namespace {

// A plot on a fresh recording port, the calls of attaching it forgotten.
std::shared_ptr<RecordingPort> attachPort(TestPlot& plot) {
    // Centre (10, 20) with half extents 100 and 50. The frame boundary test works out its expected
    // mapped points from these numbers.
    auto port = std::make_shared<RecordingPort>(Point(10, 20), 100.0f, 50.0f);
    plot.port(port);
    // Attaching makes calls on the port, and they would otherwise be mixed into each test's
    // recorded calls.
    port->clearCalls();
    return port;
}

// Draws a line on the plot's port from (0, 0) to (tag, 0).
class LineDecoration : public ornShared::Cloneable<LineDecoration, kxCore::kxPlotDecoration> {
public:
    // m_tag is the end x of the line this decoration draws, so each recorded line shows which
    // decoration drew it.
    explicit LineDecoration(float tag) : m_tag(tag) {}
    void draw(kxCore::Plot& plot) const override {
        plot.port()->line(Point(0, 0), Point(m_tag, 0), GraphicsStyle());
    }

private:
    float m_tag;
};

}  // namespace

TEST(PlotDrawing, TheFrameCircleIsAnOpenCircleOfTheLargestHalfSizeInTheFrameColour) {
    TestPlot plot;
    plot.plotParams().setPlotFrameWidth(3);
    plot.plotParams().getPlotColors().setPlotFrameColor(RGBColor(10, 20, 30));
    // A 300 by 200 plot: the frame radius is half the larger side, 300 / 2 = 150.
    plot.plotSize(kxCore::PlotSize(300, 200, 0, 0, Point(0, 0)), false);
    auto port = attachPort(plot);

    plot.generateFrameCircleOnPort();

    // The line width is set to the frame width, the circle is drawn as a single point call, and
    // then the width is set back.
    ASSERT_EQ(port->names(), (std::vector<std::string>{"setLineWidth", "point", "setLineWidth"}));
    const auto& calls = port->calls();
    EXPECT_EQ(calls[0].value, 3);
    const testSupport::PortCall& circle = calls[1];
    // The circle is centred on the plot origin.
    EXPECT_EQ(circle.points, std::vector<Point>{Point(0, 0)});
    EXPECT_EQ(circle.numbers, std::vector<float>{150.0f});
    ASSERT_EQ(circle.styles.size(), 2u);
    EXPECT_EQ(circle.styles[0].getSymbol(), ornGraphics::Symbol_Open_Circle);
    EXPECT_EQ(circle.styles[0].getColor(), RGBColor(10, 20, 30));
    EXPECT_EQ(circle.styles[1], GraphicsStyle());
    EXPECT_EQ(circle.flags, std::vector<bool>{true});
    EXPECT_EQ(circle.lineWidth, 3);
    // The width is put back to 1 afterwards, and the port's current width confirms it.
    EXPECT_EQ(calls[2].value, 1);
    EXPECT_EQ(port->lineWidth(), 1);
}

TEST(PlotDrawing, NoFrameCircleWhenTheFrameIsOffOrThereIsNoPort) {
    TestPlot plot;
    // With no port this must return without drawing. There is nothing to record it.
    plot.generateFrameCircleOnPort();

    auto port = attachPort(plot);
    plot.plotParams().setShowPlotFrame(false);
    plot.generateFrameCircleOnPort();
    // Once the frame is switched off, nothing is drawn even though a port is attached.
    EXPECT_TRUE(port->calls().empty());
}

TEST(PlotDrawing, TheFrameBoundaryIsTheUnitCircleMappedToThePortWhenAsked) {
    TestPlot plot;
    ornGraphics::CircularGraphicsPath path;

    plot.frameBoundary(path, true);  // no port: plot coordinates still
    // A boundary of 120 points, plus the first point repeated to close it, starting at angle 0,
    // which is (1, 0).
    EXPECT_EQ(path.size(), 121u) << "120 points, closed";
    EXPECT_EQ(path.points().front(), Point(1, 0));
    for (const Point& point : path) EXPECT_NEAR(std::hypot(point.x(), point.y()), 1.0, 1e-6);

    auto port = attachPort(plot);
    ornGraphics::CircularGraphicsPath unmapped;
    // Passing false keeps plot coordinates even with a port attached, so the points match the path
    // built earlier with no port.
    plot.frameBoundary(unmapped, false);
    EXPECT_EQ(unmapped.points(), path.points());

    plot.frameBoundary(path, true);
    ASSERT_EQ(path.size(), 121u);
    auto expected = unmapped.points().begin();
    for (const Point& point : path) {
        // The port's centre (10, 20), half extents 100 and 50.
        EXPECT_FLOAT_EQ(point.x(), 10 + 100 * expected->x());
        EXPECT_FLOAT_EQ(point.y(), 20 + 50 * expected->y());
        ++expected;
    }
    EXPECT_TRUE(port->calls().empty()) << "the boundary draws nothing";
}

TEST(PlotDrawing, EnumerateColorsGivesEveryRegisteredStyleAndThePlotColours) {
    TestPlot plot;
    plot.plotParams().getPlotSymbols().setLineColor(RGBColor(0, 128, 0));
    plot.insert(PackedOrientation(10, 10), GeoDataId(1, 1), kxCore::Plot_Line, 1.0f);
    // Seeded with a colour that the plot does not use. A failed call leaves it alone, and a
    // successful one replaces it.
    Plot::ColorSet colours{RGBColor(1, 2, 3)};

    EXPECT_FALSE(plot.enumerateColors(colours)) << "no port";
    EXPECT_EQ(colours, Plot::ColorSet{RGBColor(1, 2, 3)});

    // The line is re-coloured: its old style stays registered.
    plot.plotParams().getPlotSymbols().setLineColor(RGBColor(0, 0, 99));
    kxCore::PlotState state;
    state.set(kxCore::PlotState::Line_Color_Changed);
    // Marking the line colour as changed re-styles the line data with the new colour. The old
    // colour stays among the registered styles.
    plot.setPlotState(state, nullptr);
    kxCore::PlotColors& plotColours = plot.plotParams().getPlotColors();
    plotColours.setPlotBackgroundColor(RGBColor(250, 250, 240));
    plotColours.setPlotFrameColor(RGBColor(40, 40, 40));
    plotColours.setTextColor(RGBColor(200, 0, 0));
    // The window background is set here, yet it is absent from the expected set. Only the plot
    // background, frame and text colours join the style colours.
    plotColours.setWindowBackgroundColor(RGBColor(7, 7, 7));
    attachPort(plot);

    EXPECT_TRUE(plot.enumerateColors(colours));
    // The seeded (1, 2, 3) is gone, so the set was replaced rather than added to.
    EXPECT_EQ(colours,
              (Plot::ColorSet{RGBColor(0, 128, 0), RGBColor(0, 0, 99), RGBColor(250, 250, 240),
                              RGBColor(40, 40, 40), RGBColor(200, 0, 0)}));
}

TEST(PlotDrawing, DecorationsDrawOnThePortInTheOrderTheyWereAdded) {
    TestPlot plot;
    // Decorations from separate decorate calls are appended, so the drawing order is 2, 1 and then
    // 3.
    plot.decorate({std::make_shared<LineDecoration>(2.0f), std::make_shared<LineDecoration>(1.0f)},
                  nullptr);
    plot.decorate({std::make_shared<LineDecoration>(3.0f)}, nullptr);
    // With no port, nothing is drawn and no decoration is asked to draw.
    plot.generateDecorationsOnPort();  // no port: no decoration is asked to draw

    auto port = attachPort(plot);
    plot.generateDecorationsOnPort();

    const auto lines = port->callsNamed("line");
    // Exactly three calls: the decorations drew nothing else, and the earlier call without a port
    // left nothing behind.
    ASSERT_EQ(port->calls().size(), 3u);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].points[1], Point(2, 0));
    EXPECT_EQ(lines[1].points[1], Point(1, 0));
    EXPECT_EQ(lines[2].points[1], Point(3, 0));
}
