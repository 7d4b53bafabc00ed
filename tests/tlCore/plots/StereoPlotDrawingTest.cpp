// What a stereo plot hands its port for its data: the call list of a small
// dataset on each net, every point and great-circle vertex checked against
// the projection formulas of a geologist (StereoPlotFixtures.h).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "tests/support/core/CoreReset.h"
#include "tests/support/core/PlotSnapshot.h"
#include "tests/support/core/TestPlot.h"
#include "tests/support/graphics/RecordingPort.h"
#include "tests/tlCore/plots/StereoPlotFixtures.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/plots/OverlaysChangedPlotMemento.h"
#include "tlCore/plots/StereoPlot.h"
#include "tlCore/plots/StyleChangedPlotMemento.h"

using kxCore::PackedOrientation;
using kxCore::StereoPlot;
using kxCore::StereoPlotParams;
using ornGraphics::GraphicsStyle;
using ornGraphics::RGBColor;
using stereoFixtures::Degree;
using stereoFixtures::P;
using stereoFixtures::SmallDataset;
using testSupport::PortCall;
using testSupport::RecordingPort;

namespace {

class StereoPlotDrawingTest : public testSupport::CleanCoreTest {};

struct Net {
    bool equalArea;
    bool lower;
    const char* name;
};

const Net Nets[] = {{true, true, "equal area, lower"},
                    {true, false, "equal area, upper"},
                    {false, true, "equal angle, lower"},
                    {false, false, "equal angle, upper"}};

const RGBColor Plane_Colour(0, 0, 255);
const RGBColor Fault_Colour(255, 0, 0);
const RGBColor Line_Colour(0, 128, 0);
const RGBColor Lineation_Colour(128, 0, 128);

// A stereo plot of the net with only its data shown, on a recording port
// whose calls start empty.
struct DataOnly {
    std::shared_ptr<RecordingPort> port = std::make_shared<RecordingPort>();
    std::unique_ptr<StereoPlot> plot;

    explicit DataOnly(const Net& net) {
        StereoPlotParams params;
        params.setIsEqualArea(net.equalArea);
        params.setIsLowerHem(net.lower);
        params.setShowPlotFrame(false);
        params.setShowPlotLabels(false);
        kxCore::PlotSymbols& symbols = params.getPlotSymbols();
        symbols.setPlaneColor(Plane_Colour);
        symbols.setFaultColor(Fault_Colour);
        symbols.setLineColor(Line_Colour);
        symbols.setLineationColor(Lineation_Colour);
        plot = std::make_unique<StereoPlot>(params);
        plot->port(port);
        port->clearCalls();
    }
};

// The radius at which the projected great circle of the plane (strike, dip)
// crosses the bearing of a point: a line of the plane trending t plunges by
// the apparent dip, tan(a) = tan(dip) sin(t - strike).
double greatCircleRadiusAt(bool equalArea, double strike, double dip, const P& point) {
    double trend = std::atan2(point.x(), point.y()) / Degree;
    const double apparent =
        std::atan(std::tan(dip * Degree) * std::sin((trend - strike) * Degree)) / Degree;
    return stereoFixtures::radius(equalArea, apparent);
}

// Every vertex lies on the projected great circle, within 1e-6 of the unit
// radius, from one end of the strike line through the dip direction to the other.
void expectGreatCircle(const PortCall& call, bool equalArea, double strike, double dip,
                       const RGBColor& colour) {
    ASSERT_EQ(call.name, "path");
    EXPECT_EQ(call.flags, (std::vector<bool>{false, true}));
    EXPECT_EQ(call.styles[0].getColor(), colour);
    const auto& vertices = call.paths.at(0);
    ASSERT_EQ(vertices.size(), dip > 70 ? 21u : 37u);
    for (const P& v : vertices) {
        const double r = std::hypot(v.x(), v.y());
        EXPECT_NEAR(r, greatCircleRadiusAt(equalArea, strike, dip, v), 1e-6)
            << "vertex " << v.x() << "," << v.y();
    }
    const P first = stereoFixtures::project(equalArea, true, strike, 0.0);
    const P middle = stereoFixtures::project(equalArea, true, strike + 90.0, dip);
    const P last = stereoFixtures::project(equalArea, true, strike + 180.0, 0.0);
    EXPECT_NEAR(vertices.front().x(), first.x(), 1e-6);
    EXPECT_NEAR(vertices.front().y(), first.y(), 1e-6);
    EXPECT_NEAR(vertices[vertices.size() / 2].x(), middle.x(), 1e-6);
    EXPECT_NEAR(vertices[vertices.size() / 2].y(), middle.y(), 1e-6);
    EXPECT_NEAR(vertices.back().x(), last.x(), 1e-6);
    EXPECT_NEAR(vertices.back().y(), last.y(), 1e-6);
}

void expectPointAt(const PortCall& call, const P& expected, const RGBColor& colour) {
    ASSERT_EQ(call.name, "point");
    EXPECT_NEAR(call.points[0].x(), expected.x(), 1e-6);
    EXPECT_NEAR(call.points[0].y(), expected.y(), 1e-6);
    EXPECT_EQ(call.styles[0].getColor(), colour);
    EXPECT_EQ(call.numbers[0], 3.0f);  // the symbol size, in port units
    EXPECT_EQ(call.flags, (std::vector<bool>{false}));
}

}  // namespace

// One plane, one line and one normal fault with its slip, on each net.
TEST_F(StereoPlotDrawingTest, SmallDatasetGoldenCallList) {
    const auto data = stereoFixtures::loadDataset(stereoFixtures::smallDatasetFile());
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->getDataList().size(), 3u);
    for (const Net& net : Nets) {
        SCOPED_TRACE(net.name);
        DataOnly drawn(net);
        stereoFixtures::plotDataset(*drawn.plot, *data);
        drawn.port->clearCalls();
        drawn.plot->generatePlot();

        const std::vector<std::string> expected = {
            "beginGroup",
            "point",                                 // lines: the line
            "setLineWidth", "path", "setLineWidth",  // faults: the fault plane
            "point",                                 // lineations: the slip line
            "setLineWidth", "path", "setLineWidth",  // planes: the plane
            "arrow",                                 // the slip of the fault
            "endGroup"};
        ASSERT_EQ(drawn.port->names(), expected) << drawn.port->log();
        const auto& calls = drawn.port->calls();

        // The upper hemisphere shows each line and plane turned by 180 degrees.
        const double turn = net.lower ? 0.0 : 180.0;
        const bool ea = net.equalArea;
        expectPointAt(calls[1],
                      stereoFixtures::project(ea, net.lower, SmallDataset::Line_Trend,
                                              SmallDataset::Line_Plunge),
                      Line_Colour);
        EXPECT_EQ(calls[2].value, ornGraphics::Size_2);  // one size below the style's 3
        expectGreatCircle(calls[3], ea, SmallDataset::Fault_Strike + turn, SmallDataset::Fault_Dip,
                          Fault_Colour);
        EXPECT_EQ(calls[4].value, ornGraphics::Size_1);
        const P slip = stereoFixtures::project(ea, net.lower, SmallDataset::Slip_Trend,
                                               SmallDataset::Slip_Plunge);
        expectPointAt(calls[5], slip, Lineation_Colour);
        expectGreatCircle(calls[7], ea, SmallDataset::Plane_Strike + turn, SmallDataset::Plane_Dip,
                          Plane_Colour);

        // A normal fault: the arrow leaves the slip line along its shown
        // trend, away from the centre; 0.1 long with a head of 0.05 on a
        // port of half extent 100.
        const PortCall& arrow = calls[9];
        const double shownTrend = SmallDataset::Slip_Trend + turn;
        EXPECT_NEAR(arrow.points[0].x(), slip.x(), 1e-6);
        EXPECT_NEAR(arrow.points[0].y(), slip.y(), 1e-6);
        EXPECT_NEAR(arrow.points[1].x(), slip.x() + 0.1 * std::sin(shownTrend * Degree), 1e-6);
        EXPECT_NEAR(arrow.points[1].y(), slip.y() + 0.1 * std::cos(shownTrend * Degree), 1e-6);
        EXPECT_EQ(arrow.numbers[0], 0.05f);
        EXPECT_EQ(arrow.styles[0].getColor(), Lineation_Colour);
    }
}

// Slip arrows point outward when one of "slip in the strike direction" and
// "clockwise" holds, inward when both or neither do; a datum the data
// manager does not know, or without a slip sense, gets none.
TEST_F(StereoPlotDrawingTest, SlipArrowsFollowTheSlipSense) {
    const struct {
        const char* sense;
        int code;
        bool outward;
    } cases[] = {{"Norm", 16, true}, {"Rev", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sense);
        testSupport::resetCoreState();
        const auto data =
            stereoFixtures::loadDataset(stereoFixtures::smallDatasetFile(c.code, c.sense));
        ASSERT_NE(data, nullptr);
        int inStrike = 0;
        int clockwise = 0;
        ASSERT_TRUE(kxCore::DataManager::instance().getDataValue(
            kxCore::Data_Value_Slip, data->getDataList()[2]->id(), inStrike, clockwise));
        EXPECT_EQ((inStrike != 0) != (clockwise != 0), c.outward);

        DataOnly drawn(Nets[0]);
        stereoFixtures::plotDataset(*drawn.plot, *data);
        // A lineation of a datum the data manager does not know.
        drawn.plot->insert(PackedOrientation(10, 10), kxCore::GeoDataId(200, 1),
                           kxCore::Plot_Lineation, 1.0f);
        drawn.port->clearCalls();
        drawn.plot->generatePlot();
        const auto arrows = drawn.port->callsNamed("arrow");
        ASSERT_EQ(arrows.size(), 1u);
        const P tail = arrows[0].points[0];
        const P head = arrows[0].points[1];
        EXPECT_EQ(std::hypot(head.x(), head.y()) > std::hypot(tail.x(), tail.y()), c.outward);
    }
}

TEST_F(StereoPlotDrawingTest, SlipArrowsOnlyWhenAsked) {
    const auto data = stereoFixtures::loadDataset(stereoFixtures::smallDatasetFile());
    ASSERT_NE(data, nullptr);
    DataOnly drawn(Nets[0]);
    drawn.plot->plotParams().setShowSlipDir(false);
    stereoFixtures::plotDataset(*drawn.plot, *data);
    drawn.plot->generatePlot();
    EXPECT_EQ(drawn.port->count("arrow"), 0u);
}

// Planes and faults kept as poles are points at (strike + 270, 90 - dip);
// an entry shared by several data is drawn once.
TEST_F(StereoPlotDrawingTest, PolesArePointsDrawnOncePerEntry) {
    DataOnly drawn(Nets[2]);
    drawn.plot->plotParams().setPlaneStyle(kxCore::Plot_As_Pole);
    drawn.plot->insert(PackedOrientation(30, 40), kxCore::GeoDataId(1, 1), kxCore::Plot_Plane,
                       1.0f);
    drawn.plot->insert(PackedOrientation(30, 40), kxCore::GeoDataId(1, 2), kxCore::Plot_Plane,
                       1.0f);
    drawn.plot->generatePlot();
    const auto points = drawn.port->callsNamed("point");
    ASSERT_EQ(points.size(), 1u);
    expectPointAt(points[0], stereoFixtures::project(false, true, 300, 50), Plane_Colour);
    EXPECT_EQ(points[0].value, ornGraphics::Symbol_Cross);
}

// Without accurate great circles the port draws an arc through the ends of
// the strike line and the dip point; beyond 87 degrees a straight diameter.
TEST_F(StereoPlotDrawingTest, ApproximateGreatCirclesAreThePortsArcs) {
    for (const Net& net : {Nets[0], Nets[2]}) {
        SCOPED_TRACE(net.name);
        DataOnly drawn(net);
        drawn.plot->plotParams().setUseAccurateGreatCircle(false);
        drawn.plot->plotParams().getPlotSymbols().setPlaneSymbol(ornGraphics::Symbol_Great_Circle);
        for (int dip : {40, 87, 88})
            drawn.plot->insert(PackedOrientation(30, dip), kxCore::GeoDataId(1, dip),
                               kxCore::Plot_Plane, 1.0f);
        drawn.plot->generatePlot();
        const auto arcs = drawn.port->callsNamed("greatCircle");
        ASSERT_EQ(arcs.size(), 3u);
        EXPECT_NEAR(arcs[0].numbers[0], stereoFixtures::radius(net.equalArea, 40), 1e-6);
        EXPECT_NEAR(arcs[1].numbers[0], stereoFixtures::radius(net.equalArea, 87), 1e-6);
        EXPECT_EQ(arcs[2].numbers[0], 0.0f);
        for (const auto& arc : arcs) EXPECT_EQ(arc.numbers[1], -30.0f);
        EXPECT_EQ(drawn.port->count("path"), 0u);
    }
}

// The great circles of steep planes: 21 vertices above 70 degrees, just the
// two ends of the strike line above 89.
TEST_F(StereoPlotDrawingTest, SteepGreatCirclesHaveFewerVertices) {
    DataOnly drawn(Nets[0]);
    drawn.plot->plotParams().getPlotSymbols().setPlaneSymbol(ornGraphics::Symbol_Great_Circle);
    for (int dip : {70, 75, 89, 90})
        drawn.plot->insert(PackedOrientation(0, dip), kxCore::GeoDataId(1, dip), kxCore::Plot_Plane,
                           1.0f);
    drawn.plot->generatePlot();
    const auto paths = drawn.port->callsNamed("path");
    ASSERT_EQ(paths.size(), 4u);
    EXPECT_EQ(paths[0].paths[0].size(), 37u);
    EXPECT_EQ(paths[1].paths[0].size(), 21u);
    EXPECT_EQ(paths[2].paths[0].size(), 21u);
    ASSERT_EQ(paths[3].paths[0].size(), 2u);
    EXPECT_NEAR(paths[3].paths[0][0].y(), 1.0, 1e-6);   // north end
    EXPECT_NEAR(paths[3].paths[0][1].y(), -1.0, 1e-6);  // south end
    expectGreatCircle(paths[1], true, 0, 75,
                      drawn.plot->plotParams().getPlotSymbols().getPlaneColor());
}

// The order of the whole plot: frame, data with arrows, labels, decorations
// and overlays last, outside the data group.
TEST_F(StereoPlotDrawingTest, GeneratePlotDrawsInItsOrder) {
    const auto data = stereoFixtures::loadDataset(stereoFixtures::smallDatasetFile());
    ASSERT_NE(data, nullptr);
    StereoPlot plot{StereoPlotParams()};
    auto port = std::make_shared<RecordingPort>();
    port->setNeedsColorTable(true);
    plot.port(port);
    stereoFixtures::plotDataset(plot, *data);
    auto log = std::make_shared<testSupport::TestDecoration::Log>();
    plot.decorate({std::make_shared<testSupport::TestDecoration>("cone", log)}, nullptr);
    GraphicsStyle overlay;
    overlay.setSymbol(ornGraphics::Symbol_Filled_Circle);
    overlay.setSize(ornGraphics::Size_4);
    plot.insert(PackedOrientation(45, 45), kxCore::GeoDataId::badId(), overlay,
                kxCore::Plot_Overlay, 1.0f);
    plot.plotState().set(kxCore::PlotState::Display_Options_Changed);
    port->clearCalls();
    plot.generatePlot();

    const auto names = port->names();
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[0], "addPortColors");
    EXPECT_EQ(names[1], "initialize");
    const auto colours = port->callsNamed("addPortColors");
    EXPECT_FALSE(colours.empty());
    // The frame group, then the data group, then the labels' group.
    std::vector<int> groupStarts;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == "beginGroup" && port->calls()[i].groupDepth == 0)
            groupStarts.push_back(static_cast<int>(i));
    ASSERT_EQ(groupStarts.size(), 3u);
    EXPECT_EQ(names[groupStarts[0] + 1], "setLineWidth");  // the frame's width
    EXPECT_EQ(names[groupStarts[1] + 1], "point");         // the line
    EXPECT_EQ(port->calls()[groupStarts[2] + 1].name, "text");
    EXPECT_EQ(*log, (testSupport::TestDecoration::Log{"cone"}));
    EXPECT_EQ(names.back(), "point");  // the overlay, outside every group
    EXPECT_EQ(port->calls().back().groupDepth, 0);
    EXPECT_EQ(port->calls().back().value, ornGraphics::Symbol_Filled_Circle);
    EXPECT_EQ(port->groupDepth(), 0);
    EXPECT_FALSE(plot.plotState().has(kxCore::PlotState::Display_Options_Changed));
}

// Contour settings that hide the points leave the data and arrows out, but
// not the labels, decorations and overlays.
TEST_F(StereoPlotDrawingTest, HiddenPointsUnderContours) {
    const auto data = stereoFixtures::loadDataset(stereoFixtures::smallDatasetFile());
    ASSERT_NE(data, nullptr);
    DataOnly drawn(Nets[0]);
    drawn.plot->plotParams().setShowPlotLabels(true);
    stereoFixtures::plotDataset(*drawn.plot, *data);
    GraphicsStyle overlay;
    overlay.setSymbol(ornGraphics::Symbol_X);
    drawn.plot->insert(PackedOrientation(45, 45), kxCore::GeoDataId::badId(), overlay,
                       kxCore::Plot_Overlay, 1.0f);
    kxCore::ContourParams contours;
    contours.showPoints(false);
    drawn.plot->contour(contours, nullptr);  // draws once
    drawn.port->clearCalls();
    drawn.plot->generatePlot();
    EXPECT_EQ(drawn.port->count("path"), 0u);
    EXPECT_EQ(drawn.port->count("arrow"), 0u);
    EXPECT_GT(drawn.port->count("text"), 0u);
    ASSERT_EQ(drawn.port->count("point"), 1u);
    EXPECT_EQ(drawn.port->callsNamed("point")[0].value, ornGraphics::Symbol_X);
}

TEST_F(StereoPlotDrawingTest, NothingIsDrawnWithoutAPort) {
    const auto data = stereoFixtures::loadDataset(stereoFixtures::smallDatasetFile());
    ASSERT_NE(data, nullptr);
    StereoPlot plot{StereoPlotParams()};
    stereoFixtures::plotDataset(plot, *data);
    plot.plotParams().setShowPlotNet(true);
    plot.generatePlot();  // must not crash
    GraphicsStyle style;
    EXPECT_TRUE(plot.overlay(222, 222, style, true, nullptr));
    EXPECT_EQ(plot.overlays().size(), 1u);
}

// Switching the hemisphere turns every layer by 180 degrees; twice gives the
// layers back as they were, and the memento holds the state before.
TEST_F(StereoPlotDrawingTest, HemisphereSwitchTurnsEveryLayer) {
    auto plot = std::make_unique<StereoPlot>(StereoPlotParams());
    const auto data = stereoFixtures::loadDataset(stereoFixtures::smallDatasetFile());
    ASSERT_NE(data, nullptr);
    stereoFixtures::plotDataset(*plot, *data);
    GraphicsStyle overlay;
    overlay.setSymbol(ornGraphics::Symbol_X);
    plot->insert(PackedOrientation(200, 10), kxCore::GeoDataId::badId(), overlay,
                 kxCore::Plot_Overlay, 1.0f);
    plot->insert(PackedOrientation(10, 80), kxCore::GeoDataId(1, 9), kxCore::Plot_Special, 1.0f);
    const auto before = testSupport::PlotSnapshot::take(*plot);

    kxCore::PlotState state(kxCore::PlotState::Hemisphere_Changed |
                            kxCore::PlotState::Display_Options_Changed);
    plot->plotParams().setIsLowerHem(false);
    kxCore::StyleChangedPlotMemento memento;
    plot->setPlotState(state, &memento);
    EXPECT_EQ(plot->plotState().get(), 0u);
    EXPECT_EQ(memento.state().get(), 0u);
    EXPECT_EQ(plot->lines().begin()->first.orientation(),
              PackedOrientation(SmallDataset::Line_Trend - 180, SmallDataset::Line_Plunge));
    EXPECT_EQ(plot->overlays().begin()->first.orientation(), PackedOrientation(20, 10));
    EXPECT_EQ(plot->special().begin()->first.orientation(), PackedOrientation(190, 80));
    EXPECT_EQ(plot->faults().begin()->first.orientation(),
              PackedOrientation(SmallDataset::Fault_Strike + 180, SmallDataset::Fault_Dip));
    EXPECT_EQ(plot->numData(), before.numData);

    plot->plotParams().setIsLowerHem(true);
    plot->setPlotState(state, nullptr);
    EXPECT_TRUE(testSupport::samePlotState(before, testSupport::PlotSnapshot::take(*plot)));
}

// A click adds the point shown there, or the plane whose pole is shown
// there; in the upper hemisphere it is drawn at the click and stays there.
TEST_F(StereoPlotDrawingTest, OverlaysByClickStayWhereClicked) {
    for (const Net& net : Nets) {
        SCOPED_TRACE(net.name);
        DataOnly drawn(net);
        StereoPlot& plot = *drawn.plot;
        const kxCore::PlotSize& size = plot.plotSize();
        // The pixel of the shown point (100.4, 40.2) of the net.
        const P at = stereoFixtures::project(net.equalArea, true, 100.4, 40.2);
        const int x = static_cast<int>(std::lround(size.center().x() + at.x() * size.xHalfSize()));
        const int y = static_cast<int>(std::lround(size.center().y() - at.y() * size.yHalfSize()));

        GraphicsStyle point;
        point.setSymbol(ornGraphics::Symbol_Open_Triangle);
        point.setSize(ornGraphics::Size_3);
        kxCore::OverlaysChangedPlotMemento memento;
        ASSERT_TRUE(plot.overlay(x, y, point, true, &memento));
        EXPECT_TRUE(memento.overlays().empty());
        ASSERT_EQ(drawn.port->count("point"), 1u);
        const P drawnAt = drawn.port->callsNamed("point")[0].points[0];
        const P expected = stereoFixtures::project(net.equalArea, true, 100, 40);
        EXPECT_NEAR(drawnAt.x(), expected.x(), 1e-6);
        EXPECT_NEAR(drawnAt.y(), expected.y(), 1e-6);
        ASSERT_EQ(plot.overlays().size(), 1u);
        EXPECT_EQ(plot.overlays().begin()->first.orientation(), PackedOrientation(100, 40));

        // A redraw puts it at the same place.
        drawn.port->clearCalls();
        plot.generatePlot();
        ASSERT_EQ(drawn.port->count("point"), 1u);
        EXPECT_EQ(drawn.port->callsNamed("point")[0].points[0], drawnAt);

        // A great-circle overlay: the plane of the pole shown at the click.
        GraphicsStyle circle;
        circle.setSymbol(ornGraphics::Symbol_Great_Circle);
        circle.setSize(ornGraphics::Size_2);
        drawn.port->clearCalls();
        ASSERT_TRUE(plot.overlay(x, y, circle, false, nullptr));
        EXPECT_EQ(plot.overlays().size(), 1u);  // not kept
        const auto paths = drawn.port->callsNamed("path");
        ASSERT_EQ(paths.size(), 1u);
        // The shown pole 100/40 belongs to the shown plane 190/50.
        expectGreatCircle(paths[0], net.equalArea, 190, 50, circle.getColor());

        EXPECT_FALSE(plot.overlay(0, 0, point, true, &memento));  // outside the circle
        EXPECT_EQ(plot.overlays().size(), 1u);
    }
}

TEST_F(StereoPlotDrawingTest, ParametersOfAnotherKindAreIgnored) {
    StereoPlot plot{StereoPlotParams()};
    StereoPlotParams polar;
    polar.setPlotNetStereo(false);
    polar.setShowPlotNet(true);
    kxCore::StyleChangedPlotMemento memento;
    plot.plotParams(static_cast<const kxCore::PlotParams&>(polar), &memento);
    EXPECT_FALSE(plot.plotParams().getPlotNetStereo());
    ASSERT_NE(memento.params(), nullptr);
    EXPECT_TRUE(testSupport::samePlotParams(*memento.params(), StereoPlotParams()));

    testSupport::TestPlotParams other;
    plot.plotParams(other, nullptr);
    EXPECT_FALSE(plot.plotParams().getPlotNetStereo());

    EXPECT_THROW(StereoPlot{static_cast<const kxCore::PlotParams&>(other)}, std::bad_cast);
    const StereoPlot fromCommon(static_cast<const kxCore::PlotParams&>(polar));
    EXPECT_TRUE(fromCommon.plotParams().getShowPlotNet());
}

TEST_F(StereoPlotDrawingTest, ClonesAreWholeAndIndependent) {
    const auto data = stereoFixtures::loadDataset(stereoFixtures::smallDatasetFile());
    ASSERT_NE(data, nullptr);
    StereoPlotParams params;
    params.setIsEqualArea(false);
    StereoPlot plot(params);
    stereoFixtures::plotDataset(plot, *data);
    plot.port(std::make_shared<RecordingPort>());
    const auto before = testSupport::PlotSnapshot::take(plot);

    const std::unique_ptr<kxCore::Plot> clone = plot.clone();
    const std::shared_ptr<kxCore::Plot> shared = plot.cloneShared();
    EXPECT_TRUE(testSupport::samePlotState(before, testSupport::PlotSnapshot::take(*clone)));
    EXPECT_TRUE(testSupport::samePlotState(before, testSupport::PlotSnapshot::take(*shared)));
    EXPECT_EQ(clone->plotType(), kxCore::Stereo_Plot);
    EXPECT_NE(clone->port(), plot.port());

    dynamic_cast<StereoPlot&>(*clone).plotParams().setIsEqualArea(true);
    clone->insert(PackedOrientation(1, 1), kxCore::GeoDataId(1, 7), kxCore::Plot_Line, 1.0f);
    EXPECT_TRUE(testSupport::samePlotState(before, testSupport::PlotSnapshot::take(plot)));
    EXPECT_TRUE(plot.canContour() && plot.canOverlay() && plot.canSelect());
}
