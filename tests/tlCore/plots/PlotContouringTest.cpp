// The plot's contouring frame: which layers are counted, the contour run as
// one group with its labels, legend and frame after it, settings that cannot
// be counted, and the hemisphere, all through a stereo plot on a recording
// port.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/core/CoreReset.h"
#include "tests/support/core/TestPlot.h"
#include "tests/support/graphics/RecordingPort.h"
#include "tlCore/data/GDTypeCollector.h"
#include "tlCore/plots/PlotContourGeometry.h"
#include "tlCore/plots/StereoPlot.h"

using kxCore::ContourInfo;
using kxCore::ContourParams;
using kxCore::GeoDataId;
using kxCore::OrientedPlotData;
using kxCore::PackedOrientation;
using kxCore::PlotState;
using kxCore::StereoPlot;
using kxCore::StereoPlotParams;
using ornGraphics::RGBColor;
using testSupport::PortCall;
using testSupport::RecordingPort;
using P = ornGraphics::TwoDPoint<float>;

namespace {

class PlotContouringTest : public testSupport::CleanCoreTest {};

// Planes whose poles gather about (130, 55) and lines about (300, 25), spread
// by a few degrees in a fixed pattern.
struct Cluster {
    static constexpr int Planes = 30;
    static constexpr int Lines = 15;
    static PackedOrientation pole(int i) {
        return PackedOrientation(130 + (i * 7) % 13 - 6, 55 + (i * 5) % 11 - 5);
    }
    // The plane of the pole: strike 90 degrees on from the pole's trend, dip
    // the pole's angle from the vertical.
    static PackedOrientation plane(int i) {
        const PackedOrientation p = pole(i);
        return PackedOrientation((p.az() + 90) % 360, 90 - p.pl());
    }
    static PackedOrientation line(int i) {
        return PackedOrientation(300 + (i * 3) % 9 - 4, 25 + (i * 4) % 7 - 3);
    }
};

// A stereo plot of the cluster drawn on a recording port; planes in the given
// planar style and symbol.
struct ClusterPlot {
    std::shared_ptr<RecordingPort> port = std::make_shared<RecordingPort>();
    std::unique_ptr<StereoPlot> plot;

    explicit ClusterPlot(bool lower = true, kxCore::Planar_Plot_Style style = kxCore::Plot_As_Plane,
                         ornGraphics::Graphics_Symbol symbol = ornGraphics::Symbol_Great_Circle) {
        StereoPlotParams params;
        params.setIsLowerHem(lower);
        params.setShowPlotLegend(true);
        params.setPlaneStyle(style);
        params.getPlotSymbols().setPlaneSymbol(symbol);
        plot = std::make_unique<StereoPlot>(params);
        for (int i = 0; i < Cluster::Planes; ++i)
            plot->insert(Cluster::plane(i), GeoDataId(1, i + 1), kxCore::Plot_Plane, 1.0f);
        for (int i = 0; i < Cluster::Lines; ++i)
            plot->insert(Cluster::line(i), GeoDataId(1, 100 + i), kxCore::Plot_Line, 1.0f);
        plot->port(port);
    }

    // Contours with the settings, then the contouring frame alone, recorded.
    void contour(const ContourParams& settings) {
        plot->contour(settings, nullptr);
        port->clearCalls();
        plot->generateContoursOnPort();
    }
};

// Kamb counts of planes and lines on a grid of 30.
ContourParams kambSettings() {
    ContourParams settings;
    settings.contourMethod() = kxCore::Contour_Kamb;
    settings.gridSize() = 30;
    settings.types().planes(true);
    settings.types().lines(true);
    return settings;
}

// The calls of the contour run: from the first call (its group) to the end
// of that group.
std::vector<PortCall> runCalls(const RecordingPort& port) {
    const auto& calls = port.calls();
    std::vector<PortCall> run;
    for (const PortCall& call : calls) {
        run.push_back(call);
        if (call.name == "endGroup" && call.groupDepth == 1) break;
    }
    return run;
}

std::vector<PortCall> pathsOf(const std::vector<PortCall>& calls) {
    std::vector<PortCall> paths;
    for (const PortCall& call : calls)
        if (call.name == "path") paths.push_back(call);
    return paths;
}

std::vector<PackedOrientation> keysOf(const OrientedPlotData& data) {
    std::vector<PackedOrientation> keys;
    for (const auto& entry : data) keys.push_back(entry.first);
    return keys;
}

}  // namespace

// Each data kind goes to its collection only when the types ask for it;
// planes and faults go as the poles of their planes, whatever their style
// and symbol.
TEST_F(PlotContouringTest, CollectionFollowsTheTypesAndCountsPlanesByTheirPoles) {
    testSupport::TestPlot plot;
    plot.plotParams().setFaultStyle(kxCore::Plot_As_Pole);
    plot.plotParams().setPlaneStyle(kxCore::Plot_As_Plane);
    plot.insert(PackedOrientation(10, 20), GeoDataId(1, 1), kxCore::Plot_Line, 1.0f);
    plot.insert(PackedOrientation(30, 40), GeoDataId(1, 2), kxCore::Plot_Lineation, 1.0f);
    plot.insert(PackedOrientation(50, 60), GeoDataId(1, 3), kxCore::Plot_Special, 1.0f);
    // The fault 100/30 dips to 190: its pole is 10/60.
    plot.insert(PackedOrientation(100, 30), GeoDataId(1, 4), kxCore::Plot_Fault, 1.0f);
    // The plane 200/50 dips to 290, pole 110/40, once as a great circle and
    // once as a filled circle: both count.
    ornGraphics::GraphicsStyle circle;
    circle.setSymbol(ornGraphics::Symbol_Great_Circle);
    ornGraphics::GraphicsStyle filled;
    filled.setSymbol(ornGraphics::Symbol_Filled_Circle);
    plot.insert(PackedOrientation(200, 50), GeoDataId(1, 5), circle, kxCore::Plot_Plane, 1.0f);
    plot.insert(PackedOrientation(200, 50), GeoDataId(1, 6), filled, kxCore::Plot_Plane, 1.0f);

    struct Case {
        const char* name;
        void (*choose)(kxCore::GDTypeCollector&);
        std::vector<PackedOrientation> linear;
        std::vector<PackedOrientation> planar;
    };
    const std::vector<Case> cases = {
        {"nothing", [](kxCore::GDTypeCollector&) {}, {}, {}},
        {"lines", [](kxCore::GDTypeCollector& t) { t.lines(true); }, {{10, 20}}, {}},
        {"lineations", [](kxCore::GDTypeCollector& t) { t.lineations(true); }, {{30, 40}}, {}},
        {"special", [](kxCore::GDTypeCollector& t) { t.special(true); }, {{50, 60}}, {}},
        {"faults", [](kxCore::GDTypeCollector& t) { t.faults(true); }, {}, {{10, 60}}},
        {"planes", [](kxCore::GDTypeCollector& t) { t.planes(true); }, {}, {{110, 40}}},
        {"all",
         [](kxCore::GDTypeCollector& t) { t.all(); },
         {{10, 20}, {30, 40}, {50, 60}},
         {{10, 60}, {110, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kxCore::GDTypeCollector types;
        c.choose(types);
        OrientedPlotData linear;
        OrientedPlotData planar;
        linear[PackedOrientation(1, 1)].emplace_back(GeoDataId(9, 9), 1.0f);  // emptied first
        planar[PackedOrientation(2, 2)].emplace_back(GeoDataId(9, 9), 1.0f);
        plot.collectContourableData(types, linear, planar);
        EXPECT_EQ(keysOf(linear), c.linear);
        EXPECT_EQ(keysOf(planar), c.planar);
        if (types.planes()) {
            EXPECT_EQ(planar.at(PackedOrientation(110, 40)).size(), 2u) << "both symbols count";
        }
    }
}

// A plot of the upper hemisphere holds turned azimuths, and collects the
// turned poles.
TEST_F(PlotContouringTest, UpperHemisphereCollectsTheTurnedPoles) {
    testSupport::TestPlot plot;
    plot.plotParams().setIsLowerHem(false);
    plot.plotParams().setPlaneStyle(kxCore::Plot_As_Plane);
    plot.insert(PackedOrientation(200, 50), GeoDataId(1, 1), kxCore::Plot_Plane, 1.0f);
    kxCore::GDTypeCollector types;
    types.planes(true);
    OrientedPlotData linear;
    OrientedPlotData planar;
    plot.collectContourableData(types, linear, planar);
    EXPECT_EQ(keysOf(planar), (std::vector<PackedOrientation>{{290, 40}}));

    const kxCore::PlotContourGeometry geometry(plot);
    EXPECT_TRUE(geometry.upperHemisphere());
    plot.plotParams().setIsLowerHem(true);
    EXPECT_FALSE(geometry.upperHemisphere());
}

// The geometry places points as the plot kind does.
TEST_F(PlotContouringTest, TheGeometryAsksThePlotWhereAPointLies) {
    StereoPlot plot{StereoPlotParams()};
    const kxCore::PlotContourGeometry geometry(plot);
    for (const P& at : {P(0.0f, 0.0f), P(0.3f, -0.4f), P(-0.9f, 0.2f), P(1.05f, 0.0f)}) {
        ornGraphics::TwoDPoint<double> fromPlot(at.x(), at.y());
        ornGraphics::TwoDPoint<double> fromGeometry(at.x(), at.y());
        EXPECT_EQ(plot.normalizedPointToTP(fromPlot), geometry.normalizedPointToTP(fromGeometry));
        EXPECT_EQ(fromPlot, fromGeometry);
    }
}

// A run that succeeds: the contours as one group of lines inside the circle,
// then the two label lines, the legend of the run's levels and the frame
// circle, and the plot marked as contoured.
TEST_F(PlotContouringTest, ASuccessfulRunDrawsContoursLabelsLegendAndFrame) {
    ClusterPlot drawn;
    // The default 400-unit plot, its text 0.01 wide a character and 0.07 high
    // a line: text that fits the legend's swatch rows.
    drawn.port = std::make_shared<RecordingPort>(P(222, 222), 200.0f, 200.0f);
    drawn.port->setCharacterExtent(2.0f, 14.0f);
    drawn.plot->port(drawn.port);
    drawn.contour(kambSettings());
    EXPECT_TRUE(drawn.plot->plotState().has(PlotState::Contours_Drawn));
    const auto levels = drawn.plot->contourParams()->contourInfo();
    ASSERT_FALSE(levels.empty());

    const auto run = runCalls(*drawn.port);
    ASSERT_GE(run.size(), 3u);
    EXPECT_EQ(run.front().name, "beginGroup");
    EXPECT_EQ(run.back().name, "endGroup");
    const auto paths = pathsOf(run);
    ASSERT_FALSE(paths.empty());
    for (const PortCall& path : paths) {
        EXPECT_EQ(path.flags, (std::vector<bool>{true, true}));
        for (const P& v : path.paths.at(0)) EXPECT_LE(std::hypot(v.x(), v.y()), 1.0 + 1e-5);
    }
    for (std::size_t i = 1; i + 1 < run.size(); ++i)
        EXPECT_TRUE(run[i].name == "path" || run[i].name == "setLineWidth") << run[i].describe();

    // Everything after the run.
    const auto& calls = drawn.port->calls();
    std::vector<std::string> after;
    for (std::size_t i = run.size(); i < calls.size(); ++i) after.push_back(calls[i].name);
    std::vector<std::string> expected = {"setFont",  "beginGroup", "text",       "text",
                                         "endGroup", "setFont",    "beginGroup", "setLineWidth",
                                         "setFont",  "setFont",    "rectangle"};
    for (std::size_t i = 0; i < levels.size(); ++i)
        expected.insert(expected.end(), {"beginGroup", "rectangle", "text", "endGroup"});
    expected.insert(expected.end(), {"endGroup", "setLineWidth", "point", "setLineWidth"});
    ASSERT_EQ(after, expected) << drawn.port->log();

    // The labels under the net, the first 0.15 of a line below the 5-unit
    // tick mark under its rim, in the text colour (red by default).
    const double firstTop = -1.0 - (5.0 + 0.15 * 14.0) / 200.0;
    const PortCall& method = calls[run.size() + 2];
    EXPECT_EQ(method.text, "Kamb. InvAreaSq");
    ASSERT_EQ(method.points.size(), 1u);
    EXPECT_FLOAT_EQ(method.points[0].x(), -1.0f);
    EXPECT_NEAR(method.points[0].y(), firstTop - 0.07, 1e-6);
    EXPECT_EQ(method.value, ornGraphics::Text_Lower_Left);
    EXPECT_EQ(method.numbers, std::vector<float>{10.0f});
    EXPECT_EQ(method.styles.at(0).getColor(), RGBColor(255, 0, 0));
    const PortCall& start = calls[run.size() + 3];
    EXPECT_EQ(start.text, "Start : 2, CI = 2");
    ASSERT_EQ(start.points.size(), 1u);
    EXPECT_FLOAT_EQ(start.points[0].x(), -1.0f);
    EXPECT_NEAR(start.points[0].y(), firstTop - 2 * 0.07, 1e-6);
    EXPECT_EQ(start.value, ornGraphics::Text_Lower_Left);
    EXPECT_EQ(start.numbers, std::vector<float>{10.0f});

    // The legend: a box of N swatches, each 0.08 high below a gap of 0.02,
    // with "<level> sig." in black beside it; the box reaches 0.02 past the
    // widest label.
    const double n = static_cast<double>(levels.size());
    std::size_t widest = 0;
    for (const ContourInfo& level : levels)
        widest = std::max(widest, (std::to_string(level.contourLevel()) + " sig.").size());
    const PortCall& box = calls[run.size() + 10];
    ASSERT_EQ(box.points.size(), 2u);
    EXPECT_EQ(box.points[0], P(1.04f, 1.0f));
    EXPECT_NEAR(box.points[1].x(), 1.28 + 0.01 * static_cast<double>(widest) + 0.02, 1e-6);
    EXPECT_EQ(box.points[1].y(), static_cast<float>(1 - ((n + 1) * 0.02 + n * 0.08)));
    EXPECT_EQ(box.flags, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(box.filled);
    EXPECT_EQ(box.styles.at(1).getColor(), RGBColor(255, 255, 255));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(i);
        const PortCall& swatch = calls[run.size() + 12 + 4 * i];
        const double top = 1.0 - 0.02 - 0.1 * static_cast<double>(i);
        EXPECT_NEAR(swatch.points.at(0).x(), 1.06, 1e-6);
        EXPECT_NEAR(swatch.points.at(0).y(), top, 1e-6);
        EXPECT_NEAR(swatch.points.at(1).x(), 1.26, 1e-6);
        EXPECT_NEAR(swatch.points.at(1).y(), top - 0.08, 1e-6);
        EXPECT_EQ(swatch.flags, (std::vector<bool>{true, true, false}));
        EXPECT_TRUE(swatch.filled);
        EXPECT_EQ(swatch.styles.at(0).getColor(), levels[i].color());
        const PortCall& text = calls[run.size() + 13 + 4 * i];
        EXPECT_EQ(text.text, std::to_string(levels[i].contourLevel()) + " sig.");
        EXPECT_NEAR(text.points.at(0).x(), 1.28, 1e-6);
        EXPECT_NEAR(text.points.at(0).y(), top - 0.07, 1e-6);
        EXPECT_EQ(text.value, ornGraphics::Text_Lower_Left);
        EXPECT_EQ(text.numbers, std::vector<float>{10.0f});
        EXPECT_EQ(text.styles.at(0).getColor(), RGBColor(0, 0, 0));
    }
    EXPECT_EQ(calls.back().groupDepth, 0);
    EXPECT_EQ(drawn.port->groupDepth(), 0);
}

// Labels, legend and frame follow the parameters' flags; the frame circle
// is always asked for last. Without a port nothing is drawn or marked.
TEST_F(PlotContouringTest, LabelsAndLegendFollowTheirFlags) {
    ClusterPlot drawn;
    drawn.plot->plotParams().setShowPlotLabels(false);
    drawn.plot->plotParams().setShowPlotLegend(false);
    drawn.contour(kambSettings());
    const auto run = runCalls(*drawn.port);
    const auto& calls = drawn.port->calls();
    std::vector<std::string> after;
    for (std::size_t i = run.size(); i < calls.size(); ++i) after.push_back(calls[i].name);
    EXPECT_EQ(after, (std::vector<std::string>{"setLineWidth", "point", "setLineWidth"}));

    // Without the frame the run is the last thing drawn.
    drawn.plot->plotParams().setShowPlotFrame(false);
    drawn.port->clearCalls();
    drawn.plot->generateContoursOnPort();
    EXPECT_EQ(runCalls(*drawn.port).size(), drawn.port->calls().size()) << drawn.port->log();

    ClusterPlot unported;
    unported.plot->port(nullptr);
    unported.plot->contour(kambSettings(), nullptr);
    EXPECT_FALSE(unported.plot->plotState().has(PlotState::Contours_Drawn));
    EXPECT_TRUE(unported.plot->contourParams()->contourInfo().empty());
}

// Settings that cannot be counted (they would divide by zero or never end)
// fail the run cleanly: no contour drawn, the plot not marked, the legend
// levels as they were and no legend shown for contours that are not there.
TEST_F(PlotContouringTest, SettingsThatCannotBeCountedFailCleanly) {
    struct Case {
        const char* name;
        void (*spoil)(ContourParams&);
    };
    const Case cases[] = {
        {"interval 0", [](ContourParams& s) { s.contourInterval() = 0.0; }},
        {"negative interval",
         [](ContourParams& s) {
             s.contourInterval() = -1.0;
             s.useContourInterval(true);
         }},
        {"tiny interval",
         [](ContourParams& s) {
             s.contourInterval() = 1e-12;
             s.useContourInterval(true);
         }},
        {"grid 1", [](ContourParams& s) { s.gridSize() = 1; }},
        {"grid 0", [](ContourParams& s) { s.gridSize() = 0; }},
        {"sigma 0", [](ContourParams& s) { s.signifSigma() = 0.0; }},
        {"negative sigma", [](ContourParams& s) { s.signifSigma() = -3.0; }},
        {"no start", [](ContourParams& s) { s.startingContour() = std::nan(""); }},
        {"nothing to count", [](ContourParams& s) { s.types().clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClusterPlot drawn;
        ContourParams settings = kambSettings();
        settings.showPoints(false);
        c.spoil(settings);
        const std::vector<ContourInfo> earlier = {ContourInfo(7, RGBColor(1, 2, 3))};
        settings.contourInfo() = earlier;
        drawn.contour(settings);

        EXPECT_FALSE(drawn.plot->plotState().has(PlotState::Contours_Drawn));
        EXPECT_EQ(drawn.port->count("path"), 0u) << drawn.port->log();
        EXPECT_EQ(drawn.port->count("rectangle"), 0u) << "no legend";
        EXPECT_EQ(drawn.port->count("text"), 2u) << "the labels state the settings";
        EXPECT_EQ(drawn.port->calls().back().name, "setLineWidth");
        EXPECT_EQ(drawn.port->count("point"), 1u) << "the frame circle";
        ASSERT_EQ(drawn.plot->contourParams()->contourInfo().size(), 1u);
        EXPECT_EQ(drawn.plot->contourParams()->contourInfo()[0].contourLevel(), 7);
        EXPECT_EQ(drawn.port->groupDepth(), 0);
    }
}

// A failed run after a good one draws no contours and leaves the mark as it
// was; clearing the contours takes it away.
TEST_F(PlotContouringTest, AFailedRunLeavesAnEarlierMark) {
    ClusterPlot drawn;
    drawn.contour(kambSettings());
    ASSERT_TRUE(drawn.plot->plotState().has(PlotState::Contours_Drawn));
    ContourParams bad = kambSettings();
    bad.gridSize() = 1;
    drawn.contour(bad);
    EXPECT_EQ(pathsOf(runCalls(*drawn.port)).size(), 0u);
    EXPECT_TRUE(drawn.plot->plotState().has(PlotState::Contours_Drawn));
    drawn.plot->clearContours(false, nullptr);
    EXPECT_FALSE(drawn.plot->plotState().has(PlotState::Contours_Drawn));
}

// Planes drawn as great circles and the same planes drawn as filled circles
// at their poles give the same contours.
TEST_F(PlotContouringTest, PlanesCountTheSameWhateverDrawsThem) {
    ClusterPlot circles(true, kxCore::Plot_As_Plane, ornGraphics::Symbol_Great_Circle);
    ClusterPlot poles(true, kxCore::Plot_As_Pole, ornGraphics::Symbol_Filled_Circle);
    ContourParams settings = kambSettings();
    settings.types().lines(false);
    circles.contour(settings);
    poles.contour(settings);
    const auto expected = pathsOf(runCalls(*circles.port));
    const auto got = pathsOf(runCalls(*poles.port));
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i].describe(), expected[i].describe());
    EXPECT_EQ(poles.plot->contourParams()->contourInfo().size(),
              circles.plot->contourParams()->contourInfo().size());
}

// The same data on the upper hemisphere, with a uniform sampling-bias
// compensation, give the contours of the lower hemisphere turned by 180
// degrees, and the same legend.
TEST_F(PlotContouringTest, UpperHemisphereContoursMirrorTheLower) {
    ClusterPlot lower(true);
    ClusterPlot upper(false);
    ContourParams settings = kambSettings();
    settings.orientationBiasType(kxCore::Orientation_Bias_Uniform);
    settings.uniformOrientationBiasParams() = kxCore::UniformOrientationBiasParams(40, 20, 80);
    lower.contour(settings);
    upper.contour(settings);
    ASSERT_TRUE(upper.plot->plotState().has(PlotState::Contours_Drawn));

    const auto& lowerLevels = lower.plot->contourParams()->contourInfo();
    const auto& upperLevels = upper.plot->contourParams()->contourInfo();
    ASSERT_EQ(upperLevels.size(), lowerLevels.size());
    for (std::size_t i = 0; i < lowerLevels.size(); ++i) {
        EXPECT_EQ(upperLevels[i].contourLevel(), lowerLevels[i].contourLevel());
        EXPECT_EQ(upperLevels[i].color(), lowerLevels[i].color());
    }

    // Every vertex of the upper contours, turned, is a vertex of the lower
    // ones of the same colour, and the other way round.
    struct Vertex {
        float x, y;
        RGBColor colour;
    };
    const auto vertices = [](const RecordingPort& port, float sign) {
        std::vector<Vertex> out;
        for (const PortCall& path : pathsOf(runCalls(port)))
            for (const P& v : path.paths.at(0))
                out.push_back({sign * v.x(), sign * v.y(), path.styles.at(0).getColor()});
        return out;
    };
    const auto covers = [](const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
        for (const Vertex& v : a) {
            const bool found = std::any_of(b.begin(), b.end(), [&](const Vertex& w) {
                return w.colour == v.colour && std::fabs(w.x - v.x) < 1e-5f &&
                       std::fabs(w.y - v.y) < 1e-5f;
            });
            if (!found) return false;
        }
        return true;
    };
    const auto lowerVertices = vertices(*lower.port, 1.0f);
    const auto upperTurned = vertices(*upper.port, -1.0f);
    ASSERT_FALSE(lowerVertices.empty());
    EXPECT_TRUE(covers(upperTurned, lowerVertices));
    EXPECT_TRUE(covers(lowerVertices, upperTurned));
}
