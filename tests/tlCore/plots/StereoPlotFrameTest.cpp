// The stereo plot's frame, nets and labels as its port receives them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/core/CoreReset.h"
#include "tests/support/graphics/RecordingPort.h"
#include "tests/tlCore/plots/StereoPlotFixtures.h"
#include "tlCore/plots/StereoPlot.h"

using kxCore::PackedOrientation;
using kxCore::StereoPlot;
using kxCore::StereoPlotParams;
using ornGraphics::RGBColor;
using stereoFixtures::Degree;
using stereoFixtures::P;
using testSupport::PortCall;
using testSupport::RecordingPort;

namespace {

class StereoPlotFrameTest : public testSupport::CleanCoreTest {};

// A plot with a port of half extent 200 (epsilon 0.02), drawn once.
struct Drawn {
    // The recording port is centred at (222, 222) with half sizes of 200. Positions come back in
    // the recorded calls as unit-net points, while radii such as the circle's 200 stay in port
    // units.
    std::shared_ptr<RecordingPort> port =
        std::make_shared<RecordingPort>(P(222, 222), 200.0f, 200.0f);
    std::unique_ptr<StereoPlot> plot;

    // lines inserts that many line data at trends 0, 10, 20, … with plunge 20 and ids (1, 1), (1,
    // 2), …. The label tests use them only to make the data count read 4 or 2.
    explicit Drawn(const StereoPlotParams& params, int lines = 0) {
        plot = std::make_unique<StereoPlot>(params);
        plot->port(port);
        for (int i = 0; i < lines; ++i)
            plot->insert(PackedOrientation(10 * i, 20), kxCore::GeoDataId(1, i + 1),
                         kxCore::Plot_Line, 1.0f);
        // Calls made while attaching the port and inserting are dropped here. The log therefore
        // starts with generatePlot, and indices such as calls[2] count from its first call.
        port->clearCalls();
        plot->generatePlot();
    }

    // The calls between the first top-level group's begin and end.
    std::vector<PortCall> group(int index) const {
        // index chooses the top-level group: seen counts each beginGroup at depth 0, and calls are
        // kept from the index-th one on. The loop stops after the endGroup recorded at depth 1,
        // which is kept. group(1) is the second group, and an index past the last group gives an
        // empty vector.
        std::vector<PortCall> out;
        int seen = -1;
        for (const PortCall& call : port->calls()) {
            if (call.groupDepth == 0 && call.name == "beginGroup") ++seen;
            if (seen == index) out.push_back(call);
            if (seen == index && call.groupDepth == 1 && call.name == "endGroup") break;
        }
        return out;
    }
};

// With labels off, the frame group and the data group are the only groups drawn.
StereoPlotParams frameOnly() {
    StereoPlotParams params;
    params.setShowPlotLabels(false);
    return params;
}

// With the frame off, the frame and net calls disappear, and the label test finds its texts in
// group(1).
StereoPlotParams labelsOnly() {
    StereoPlotParams params;
    params.setShowPlotFrame(false);
    return params;
}

std::vector<std::string> namesOf(const std::vector<PortCall>& calls) {
    std::vector<std::string> names;
    for (const PortCall& call : calls) names.push_back(call.name);
    return names;
}

}  // namespace

// A 400 x 400 plot with default parameters: the open circle of radius 200,
// a frame 2 wide, the centre cross and four ticks, no net.
TEST_F(StereoPlotFrameTest, DefaultFrame) {
    // The expected order is the frame group at width 2 with the circle, cross and four ticks, then
    // the line style and width restored, then width 1 set for the data, then the data group. The
    // data group is empty because nothing was inserted.
    const Drawn drawn(frameOnly());
    const auto names = drawn.port->names();
    const std::vector<std::string> expected = {"beginGroup",
                                               "setLineWidth",
                                               "point",
                                               "point",
                                               "point",
                                               "point",
                                               "point",
                                               "point",
                                               "endGroup",
                                               "restoreLineStyle",
                                               "restoreLineWidth",
                                               "setLineWidth",
                                               "beginGroup",
                                               "endGroup"};  // the empty data group
    ASSERT_EQ(names, expected) << drawn.port->log();
    const auto& calls = drawn.port->calls();
    EXPECT_EQ(calls[1].value, 2);
    const kxCore::PlotColors colours = drawn.plot->plotParams().getPlotColors();

    const PortCall& circle = calls[2];
    EXPECT_EQ(circle.points[0], P(0, 0));
    EXPECT_EQ(circle.value, ornGraphics::Symbol_Open_Circle);
    EXPECT_EQ(circle.numbers[0], 200.0f);
    EXPECT_EQ(circle.styles[0].getColor(), colours.getPlotFrameColor());
    EXPECT_EQ(circle.styles[1].getColor(), colours.getPlotBackgroundColor());
    EXPECT_EQ(circle.flags, (std::vector<bool>{true}));

    const struct {
        P at;
        ornGraphics::Graphics_Symbol symbol;
    } marks[] = {{P(0, 0), ornGraphics::Symbol_Cross},
                 {P(1, 0), ornGraphics::Symbol_Horizontal_Line},
                 {P(-1, 0), ornGraphics::Symbol_Horizontal_Line},
                 {P(0, 1), ornGraphics::Symbol_Vertical_Line},
                 {P(0, -1), ornGraphics::Symbol_Vertical_Line}};
    // The five marks follow the circle at calls[3] to calls[7], in the order of the table. Each
    // has size 5 and a false flag, where the circle's flag was true.
    for (std::size_t i = 0; i < std::size(marks); ++i) {
        const PortCall& mark = calls[3 + i];
        EXPECT_EQ(mark.points[0], marks[i].at) << i;
        EXPECT_EQ(mark.value, marks[i].symbol) << i;
        EXPECT_EQ(mark.numbers[0], 5.0f) << i;
        EXPECT_EQ(mark.flags, (std::vector<bool>{false})) << i;
        EXPECT_EQ(mark.styles[0].getColor(), colours.getPlotFrameColor()) << i;
    }
    // calls[11] is the second setLineWidth, the width 1 used for the data, which is also the width
    // the port ends with.
    EXPECT_EQ(calls[11].value, 1);
    EXPECT_EQ(drawn.port->lineWidth(), 1);
}

// With a background other than the default, the first point becomes Symbol_Filled_Circle instead
// of the open circle of the default test. Its second style carries the background colour.
TEST_F(StereoPlotFrameTest, AColouredBackgroundFillsTheCircle) {
    StereoPlotParams params = frameOnly();
    params.getPlotColors().setPlotBackgroundColor(RGBColor(255, 255, 200));
    const Drawn drawn(params);
    const auto points = drawn.port->callsNamed("point");
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points[0].value, ornGraphics::Symbol_Filled_Circle);
    EXPECT_EQ(points[0].styles[1].getColor(), RGBColor(255, 255, 200));
}

// Showing the net cannot bring back a frame that is off; only the empty data group remains.
TEST_F(StereoPlotFrameTest, NoFrameWhenNotShown) {
    StereoPlotParams params = frameOnly();
    params.setShowPlotFrame(false);
    params.setShowPlotNet(true);
    const Drawn drawn(params);
    EXPECT_EQ(drawn.port->names(), (std::vector<std::string>{"beginGroup", "endGroup"}));
}

// The stereographic net: 2 diameters, 16 meridians and 18 parallels (9 north
// including the one shrunk to the north point, 9 south), each parallel on the
// small circle m degrees from its end of the north-south axis.
TEST_F(StereoPlotFrameTest, StereographicNet) {
    for (bool equalArea : {true, false}) {
        SCOPED_TRACE(equalArea ? "equal area" : "equal angle");
        StereoPlotParams params = frameOnly();
        params.setShowPlotNet(true);
        params.setIsEqualArea(equalArea);
        const Drawn drawn(params);
        const auto frame = drawn.group(0);
        const auto names = namesOf(frame);
        // After the circle, cross and ticks: width 0, then the net.
        ASSERT_GT(names.size(), 9u);
        // Index 8 follows beginGroup, the width-2 call and the six points. The net is drawn at
        // width 0 with solid, size-0 lines.
        EXPECT_EQ(names[8], "setLineWidth");
        EXPECT_EQ(frame[8].value, 0);

        const float e = 0.02f;
        const auto lines = drawn.port->callsNamed("line");
        ASSERT_EQ(lines.size(), 2u);
        // The vertical diameter is drawn first, then the horizontal. Each overshoots the rim by e
        // at both ends, for example from (0, -1.02) to (0, 1.02).
        EXPECT_EQ(lines[0].points, (std::vector<P>{P(0, -1 - e), P(0, 1 + e)}));
        EXPECT_EQ(lines[1].points, (std::vector<P>{P(-1 - e, 0), P(1 + e, 0)}));
        EXPECT_EQ(lines[0].styles[0].getStyle(), ornGraphics::Style_Solid);
        EXPECT_EQ(lines[0].styles[0].getSize(), ornGraphics::Size_0);

        const auto paths = drawn.port->callsNamed("path");
        ASSERT_EQ(paths.size(), 16u + 18u);
        for (int i = 0; i < 16; ++i) {
            // The meridians come in pairs, one pair per dip from 10 to 80: i = 0 and 1 have dip
            // 10, and i = 14 and 15 have dip 80. Dips above 70, here only 80, get 21 vertices; the
            // rest get 37.
            const int dip = 10 * (i / 2 + 1);
            EXPECT_EQ(paths[i].paths[0].size(), dip > 70 ? 21u : 37u) << i;
            // Meridians run between the poles of the net.
            EXPECT_NEAR(std::fabs(paths[i].paths[0].front().y()), 1.0, 1e-6) << i;
        }
        // The 18 parallels follow the meridians from paths[16] on, alternating halves for each m.
        // Half 0 is measured from the north end (trend 0) and half 1 from the south end (trend
        // 180), and each has 47 vertices.
        for (int k = 0; k < 9; ++k) {
            const int m = 10 * k;
            for (int half = 0; half < 2; ++half) {
                const auto& vertices = paths[16 + 2 * k + half].paths[0];
                ASSERT_EQ(vertices.size(), 47u) << m;
                const double endTrend = half == 0 ? 0.0 : 180.0;
                for (const P& v : vertices) {
                    double trend = 0.0;
                    double plunge = 0.0;
                    stereoFixtures::unproject(equalArea, v.x(), v.y(), trend, plunge);
                    // For m = 0 the parallel lies on the rim, at radius 1 in equal area but
                    // 0.99982548 in equal angle. Otherwise each vertex, read back through the
                    // fixture's inverse formula, must be m degrees from its end of the axis within
                    // 1e-3.
                    if (m == 0) {
                        EXPECT_NEAR(std::hypot(v.x(), v.y()), equalArea ? 1.0 : 0.99982548, 1e-6);
                    } else {
                        EXPECT_NEAR(stereoFixtures::angleBetween(endTrend, 0, trend, plunge), m,
                                    1e-3)
                            << "m " << m << " at " << v.x() << "," << v.y();
                    }
                }
                // From near one rim to near the other, through the axis point.
                EXPECT_NEAR(vertices[23].x(), 0.0, 1e-6);
                // vertices[23], the middle of 47, sits on the north-south axis. The end vertices
                // lie on opposite sides of it or on it.
                EXPECT_LT(vertices.front().x() * vertices.back().x(), 1e-9);
            }
        }
    }
}

// The polar net: a disc, rings at every 10 degrees of plunge whose radii
// follow the projection, and 18 spokes every 20 degrees clockwise from 20.
TEST_F(StereoPlotFrameTest, PolarNet) {
    for (bool equalArea : {true, false}) {
        for (bool lower : {true, false}) {
            SCOPED_TRACE(testing::Message() << equalArea << lower);
            StereoPlotParams params = frameOnly();
            params.setShowPlotNet(true);
            params.setPlotNetStereo(false);
            params.setIsEqualArea(equalArea);
            params.setIsLowerHem(lower);
            const Drawn drawn(params);
            const auto points = drawn.port->callsNamed("point");
            // The points are six frame points (circle, cross and four ticks), then the disc of
            // radius 200, then ten rings for plunges 0 to 90.
            ASSERT_EQ(points.size(), 6u + 1u + 10u);
            const PortCall& disc = points[6];
            EXPECT_EQ(disc.numbers[0], 200.0f);
            EXPECT_EQ(disc.flags, (std::vector<bool>{true}));
            for (int i = 0; i < 10; ++i) {
                const PortCall& ring = points[7 + i];
                const int plunge = 10 * i;
                // The plunge-90 ring keeps radius 0.0001 rather than 0. The equal-angle plunge-0
                // ring gets a tolerance of 2e-4, because the plot's rim at 0.99982548 differs from
                // the formula's 1.0 by about 1.75e-4.
                const double expected =
                    plunge == 90 ? 0.0001 : stereoFixtures::radius(equalArea, plunge);
                const double tolerance = plunge == 0 && !equalArea ? 2e-4 : 1e-6;
                // Dividing by the half extent 200 turns the ring's port radius into a unit-net
                // radius. The same radii are expected in both hemispheres.
                EXPECT_NEAR(ring.numbers[0] / 200.0, expected, tolerance) << plunge;
                EXPECT_EQ(ring.value, ornGraphics::Symbol_Open_Circle);
                EXPECT_EQ(ring.flags, (std::vector<bool>{false}));
            }
            const auto spokes = drawn.port->callsNamed("line");
            ASSERT_EQ(spokes.size(), 18u);
            // Spoke i runs from the centre to radius 1.02 at azimuth 20(i + 1). The first spoke
            // points at 20 degrees, and the last, i = 17, points at 360, due north.
            for (int i = 0; i < 18; ++i) {
                const double azimuth = 20.0 * (i + 1);
                EXPECT_EQ(spokes[i].points[0], P(0, 0));
                EXPECT_NEAR(spokes[i].points[1].x(), 1.02 * std::sin(azimuth * Degree), 1e-5);
                EXPECT_NEAR(spokes[i].points[1].y(), 1.02 * std::cos(azimuth * Degree), 1e-5);
            }
        }
    }
}

// Labels of a 400 x 400 plot: projection and hemisphere at the right, the
// data count at the bottom right, and the north mark above the circle.
TEST_F(StereoPlotFrameTest, LabelsOfADefaultPlot) {
    // Four inserted lines make the count read 4. With the frame off, the labels are the second
    // top-level group.
    const Drawn drawn(labelsOnly(), 4);
    const auto labels = drawn.group(1);
    const std::vector<std::string> expected = {"beginGroup", "text", "text",    "text",
                                               "setFont",    "text", "setFont", "endGroup"};
    ASSERT_EQ(namesOf(labels), expected) << drawn.port->log();
    const RGBColor text = drawn.plot->plotParams().getPlotColors().getTextColor();
    const struct {
        const char* text;
        P at;
        ornGraphics::Graphics_Text_Location anchor;
        int size;
    } texts[] = {{"Equal Area", P(1, -1), ornGraphics::Text_Lower_Right, 10},
                 {"Lower Hem.", P(1, 0.94f), ornGraphics::Text_Lower_Right, 10},
                 {"Total Data : 4", P(1, -0.94f), ornGraphics::Text_Lower_Right, 10},
                 {"N", P(0, 1.04f), ornGraphics::Text_Centre, 16}};
    const int at[] = {1, 2, 3, 5};
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        const PortCall& call = labels[at[i]];
        EXPECT_EQ(call.text, texts[i].text);
        EXPECT_NEAR(call.points[0].x(), texts[i].at.x(), 1e-6) << call.text;
        EXPECT_NEAR(call.points[0].y(), texts[i].at.y(), 1e-6) << call.text;
        EXPECT_EQ(call.value, texts[i].anchor) << call.text;
        EXPECT_EQ(call.numbers.empty() ? 0 : static_cast<int>(call.numbers[0]), texts[i].size)
            << call.describe();
        EXPECT_EQ(call.styles[0].getColor(), text) << call.text;
    }
    // The north mark is drawn after switching to Arial 16, and the size is set back to 12 after
    // it. Size 12 is also the size the port ends with.
    EXPECT_EQ(labels[4].text, "Arial");
    EXPECT_EQ(labels[4].value, 16);
    EXPECT_EQ(labels[6].value, 12);
    // The plot's own font was set before the group.
    EXPECT_EQ(drawn.port->fontName(), "Arial");
    EXPECT_EQ(drawn.port->textSize(), 12);
}

TEST_F(StereoPlotFrameTest, LabelsNameTheNet) {
    StereoPlotParams params = labelsOnly();
    params.setIsEqualArea(false);
    params.setIsLowerHem(false);
    const Drawn drawn(params);
    const auto texts = drawn.port->callsNamed("text");
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Equal Angle");
    EXPECT_EQ(texts[1].text, "Upper Hem.");
}

// On a plot 300 wide or less the count goes to the left: at the top beside
// the projection labels, at the bottom without them.
TEST_F(StereoPlotFrameTest, NarrowPlotsShowTheCountAtTheLeft) {
    for (bool typeShown : {true, false}) {
        StereoPlotParams params = labelsOnly();
        // A 300 by 300 plot moves the count to the left. The count call is found by its text
        // rather than by its index.
        params.getPlotSize().init(300, 300, 22, 22, P(0, 0));
        params.setShowPlotType(typeShown);
        const Drawn drawn(params, 2);
        const auto texts = drawn.port->callsNamed("text");
        const PortCall* count = nullptr;
        for (const auto& t : texts)
            if (t.text == "Total Data : 2") count = &t;
        ASSERT_NE(count, nullptr) << drawn.port->log();
        EXPECT_EQ(count->points[0].x(), -1.0f);
        // With the type labels shown, the count sits at the top, at y 0.94, and there are four
        // texts: two type labels, the count and the north mark. Without them it sits at the
        // bottom, at y -1, and only the count and the north mark remain.
        EXPECT_FLOAT_EQ(count->points[0].y(), typeShown ? 0.94f : -1.0f);
        EXPECT_EQ(count->value, ornGraphics::Text_Lower_Left);
        EXPECT_EQ(texts.size(), typeShown ? 4u : 2u);
    }
    // Back at the default size, hiding the count leaves three texts: the two type labels and the
    // north mark.
    StereoPlotParams params = labelsOnly();
    params.setShowDataCount(false);
    const Drawn drawn(params, 2);
    EXPECT_EQ(drawn.port->count("text"), 3u);
}
