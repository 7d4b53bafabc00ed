// The tangent plot: the tangent and the linear plunge scales, the frame of
// rings and spokes, client points back to orientations, overlays by a click,
// the labels and the drawing order, each checked against plain trigonometry.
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
#include "tlCore/plots/OverlaysChangedPlotMemento.h"
#include "tlCore/plots/PlotFactory.h"
#include "tlCore/plots/PlotManager.h"
#include "tlCore/plots/StyleChangedPlotMemento.h"
#include "tlCore/plots/TangentPlot.h"

using kxCore::PackedOrientation;
using kxCore::TangentPlot;
using kxCore::TangentPlotParams;
using ornGraphics::GraphicsStyle;
using ornGraphics::RGBColor;
using testSupport::PortCall;
using testSupport::RecordingPort;

namespace {

using P = ornGraphics::TwoDPoint<float>;

// Pi is written out to full double precision because projected positions are compared to 1e-6;
// Degree turns degrees into the radians that std::sin, std::cos and std::tan take.
constexpr double Pi = 3.14159265358979323846;
constexpr double Degree = Pi / 180.0;

// Distance from the centre of a line of that plunge: on the tangent scale a
// plunge of 65 degrees lies on the circle.
double radiusOf(bool tangent, double plunge) {
    // Worked values: tangent 45 gives 1 / 2.14451 = 0.46631, and tangent 30 gives 0.57735 /
    // 2.14451 = 0.26922; linear 60 gives 30 / 90 = 1/3, and linear 0 gives 1, the rim.
    return tangent ? std::tan(plunge * Degree) / std::tan(65.0 * Degree) : (90.0 - plunge) / 90.0;
}

// Trend runs clockwise from north, with north as +y and east as +x, so x takes the sine and y the
// cosine. For example, trend 30 at radius 1 lands at (0.5, 0.866).
P project(bool tangent, double trend, double plunge) {
    const double r = radiusOf(tangent, plunge);
    return P(static_cast<float>(r * std::sin(trend * Degree)),
             static_cast<float>(r * std::cos(trend * Degree)));
}

// The frame and labels are turned off so that a generated plot records only data calls. The caller
// chooses the plunge scale.
TangentPlotParams dataOnly(bool tangent) {
    TangentPlotParams params;
    params.setTangentScaling(tangent);
    params.setShowPlotFrame(false);
    params.setShowPlotLabels(false);
    return params;
}

// The recording port is attached in the constructor, so every test can generate at once and read
// back what was drawn.
struct Tangent {
    std::shared_ptr<RecordingPort> port = std::make_shared<RecordingPort>();
    std::unique_ptr<TangentPlot> plot;

    explicit Tangent(const TangentPlotParams& params)
        : plot(std::make_unique<TangentPlot>(params)) {
        plot->port(port);
    }
    void generate() {
        // Earlier calls are dropped first, so each check sees the calls of one drawing pass only.
        port->clearCalls();
        plot->generatePlot();
    }
};

// The client pixel nearest a unit-circle point (client y points down).
void toClient(const kxCore::PlotSize& size, const P& at, int& x, int& y) {
    // The result is rounded to the nearest pixel, and y is subtracted because client y grows
    // downward while unit-circle y grows toward north.
    x = static_cast<int>(std::lround(size.center().x() + at.x() * size.xHalfSize()));
    y = static_cast<int>(std::lround(size.center().y() - at.y() * size.yHalfSize()));
}

bool near(const P& a, const P& b) {
    return std::fabs(a.x() - b.x()) < 1e-6 && std::fabs(a.y() - b.y()) < 1e-6;
}

double angleBetween(double a, double b) {
    // The result is the shortest angular distance, in 0..180, so trends either side of north
    // compare correctly. For example, 359 and 1 give fmod(898, 360) = 178, and |178 - 180| = 2.
    return std::fabs(std::fmod(a - b + 540.0, 360.0) - 180.0);
}

class TangentPlotTest : public testSupport::CleanCoreTest {};

}  // namespace

// Tangent scale: 0 at the centre, 45 at tan 45 / tan 65 = 0.46631, 65 on the
// circle, 66 beyond it; linear scale: 90 at the centre, 0 on the circle.
TEST_F(TangentPlotTest, TangentAndLinearPlungeScales) {
    struct Case {
        bool tangent;
        int trend;
        int plunge;
        bool shown;
        double radius;
    };
    // Rows run tangent first, then linear. Tangent 66 lies past the 65 rim and is hidden, and
    // tangent 90 is hidden as well. On the linear scale, 91 is out of range, while 250/60 lands at
    // (90 - 60) / 90 = 1/3.
    const Case cases[] = {{true, 30, 0, true, 0.0},       {true, 30, 45, true, 0.46630766},
                          {true, 30, 65, true, 1.0},      {true, 30, 66, false, 0.0},
                          {true, 200, 30, true, 0.26922}, {true, 300, 90, false, 0.0},
                          {false, 30, 90, true, 0.0},     {false, 30, 0, true, 1.0},
                          {false, 30, 45, true, 0.5},     {false, 250, 60, true, 1.0 / 3.0},
                          {false, 30, 91, false, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << (c.tangent ? "tangent " : "linear ") << c.trend << "/" << c.plunge);
        const TangentPlot plot(dataOnly(c.tangent));
        // The point starts at (9, 9) so that a hidden orientation can be seen to reset it to the
        // origin rather than leave it as it was.
        P at(9.0f, 9.0f);
        EXPECT_EQ(plot.mapToClient(PackedOrientation(c.trend, c.plunge), at, false), c.shown);
        if (!c.shown) {
            EXPECT_EQ(at, P(0.0f, 0.0f));
            continue;
        }
        // The distance from the centre is checked on its own, apart from trend, before the
        // components are compared with the plain formula.
        EXPECT_NEAR(std::hypot(at.x(), at.y()), c.radius, 1e-5);
        const P expected = project(c.tangent, c.trend, c.plunge);
        EXPECT_NEAR(at.x(), expected.x(), 1e-6);
        EXPECT_NEAR(at.y(), expected.y(), 1e-6);
    }
    // A negative plunge lies on either scale, beyond the centre.
    const TangentPlot plot(dataOnly(true));
    P at;
    ASSERT_TRUE(plot.mapToClient(PackedOrientation(0, -10), at, false));
    // The radius tan(-10) / tan(65) = -0.08222 is negative, so trend 0 lands south of the centre.
    EXPECT_NEAR(at.y(), -std::tan(10 * Degree) / std::tan(65 * Degree), 1e-6);
}

// Plunges in double precision are judged rounded up, and placed unrounded.
TEST_F(TangentPlotTest, FractionalPlungesAndThePort) {
    const struct {
        bool tangent;
        double plunge;
        bool shown;
    } cases[] = {{true, 64.5, true},  {true, 65.0, true},   {true, 65.2, false},
                 {false, 89.5, true}, {false, 90.2, false}, {false, 12.25, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plunge);
        Tangent tangent(dataOnly(c.tangent));
        P at(9.0f, 9.0f);
        // A fractional trend of 123.5 goes through the double overload along with the plunge, so
        // neither value is rounded when it is placed.
        ASSERT_EQ(tangent.plot->mapToClient(123.5, c.plunge, at, false), c.shown);
        if (!c.shown) {
            EXPECT_EQ(at, P(0.0f, 0.0f));
            continue;
        }
        const P expected = project(c.tangent, 123.5, c.plunge);
        EXPECT_NEAR(at.x(), expected.x(), 1e-6);
        EXPECT_NEAR(at.y(), expected.y(), 1e-6);
        // On the recording port: centre (0, 0), half extent 100.
        ASSERT_TRUE(tangent.plot->mapToClient(123.5, c.plunge, at, true));
        // The tolerance is widened to 1e-4 because the float result has been scaled by 100.
        EXPECT_NEAR(at.x(), 100 * expected.x(), 1e-4);
        EXPECT_NEAR(at.y(), 100 * expected.y(), 1e-4);
    }
    Tangent tangent(dataOnly(true));
    P at;
    const kxCore::Plot::Converter toPole = std::make_unique<kxCore::ConvertPlaneToPole>();
    // With a converter passed in place of the port flag, visibility is judged on the converted
    // pole's plunge and not on the plane's own.
    ASSERT_TRUE(tangent.plot->mapToClient(PackedOrientation(30, 40), at, toPole));  // pole 300/50
    const P pole = project(true, 300, 50);
    EXPECT_NEAR(at.x(), pole.x(), 1e-6);
    EXPECT_NEAR(at.y(), pole.y(), 1e-6);
    EXPECT_FALSE(tangent.plot->mapToClient(PackedOrientation(30, 10), at, toPole));  // pole 300/80
}

// The frame: the outer circle, rings every 5 degrees below 65 (tangent) or
// every 10 degrees of plunge (linear, the first at the centre), and eight
// spokes just beyond the circle.
TEST_F(TangentPlotTest, FrameRingsAndSpokes) {
    for (const bool tangentScale : {true, false}) {
        SCOPED_TRACE(tangentScale ? "tangent" : "linear");
        TangentPlotParams params;
        params.setTangentScaling(tangentScale);
        // Labels are off so that only the frame and an empty data group are recorded, and width 2
        // makes the first setLineWidth value traceable.
        params.setShowPlotLabels(false);
        params.setPlotFrameWidth(2);
        Tangent tangent(params);
        tangent.generate();
        // Tangent rings fall at 5, 10, ..., 60, which makes 12, with 65 being the outer circle
        // itself. Linear rings fall at 90, 80, ..., 0, which makes 10, the first with radius 0 and
        // the last on the rim.
        const std::size_t rings = tangentScale ? 12 : 10;
        std::vector<std::string> expected = {"beginGroup", "setLineWidth", "point"};
        expected.insert(expected.end(), rings, "point");
        expected.insert(expected.end(), 8, "line");
        // After the frame group, a second setLineWidth is recorded, then an empty data group,
        // since nothing was inserted.
        expected.insert(expected.end(), {"endGroup", "setLineWidth", "beginGroup", "endGroup"});
        ASSERT_EQ(tangent.port->names(), expected) << tangent.port->log();

        const auto& calls = tangent.port->calls();
        const float halfSize = params.getPlotSize().squareHalfSize();
        const RGBColor frameColour = params.getPlotColors().getPlotFrameColor();
        EXPECT_EQ(calls[1].value, 2);
        // The outer circle is a symbol point at the centre whose size is the square half size. It
        // is the only one flagged true, and its second style carries the background colour.
        const PortCall& outer = calls[2];
        EXPECT_EQ(outer.points[0], P(0.0f, 0.0f));
        EXPECT_FLOAT_EQ(outer.numbers[0], halfSize);
        EXPECT_EQ(outer.value, ornGraphics::Symbol_Open_Circle);
        EXPECT_EQ(outer.flags, std::vector<bool>{true});
        EXPECT_EQ(outer.styles[0].getColor(), frameColour);
        EXPECT_EQ(outer.styles[1].getColor(), params.getPlotColors().getPlotBackgroundColor());
        for (std::size_t i = 0; i < rings; ++i) {
            const PortCall& ring = calls[3 + i];
            // Ring i of the tangent scale has plunge 5(i + 1), so ring 0 is at 0.08749 / 2.14451 =
            // 0.0408 of the half size. Ring i of the linear scale has plunge 90 - 10i.
            const double plunge = tangentScale ? 5.0 * (i + 1) : 90.0 - 10.0 * i;
            EXPECT_NEAR(ring.numbers[0], halfSize * radiusOf(tangentScale, plunge), 1e-3) << i;
            EXPECT_EQ(ring.value, ornGraphics::Symbol_Open_Circle);
            EXPECT_EQ(ring.flags, std::vector<bool>{false});
            EXPECT_EQ(ring.lineWidth, 2);
        }
        const double e = tangent.port->getEpsilonLength();
        for (std::size_t i = 0; i < 8; ++i) {
            const PortCall& spoke = calls[3 + rings + i];
            // Spokes point to 45, 90, ..., 360 and end one epsilon length past the rim, so the
            // last spoke points north.
            const double towards = 45.0 * (i + 1);
            EXPECT_EQ(spoke.points[0], P(0.0f, 0.0f));
            EXPECT_NEAR(spoke.points[1].x(), (1 + e) * std::sin(towards * Degree), 1e-6) << i;
            EXPECT_NEAR(spoke.points[1].y(), (1 + e) * std::cos(towards * Degree), 1e-6) << i;
            EXPECT_EQ(spoke.styles[0].getColor(), frameColour);
        }
        // The spokes fill indices 3 + rings to 3 + rings + 7, and endGroup follows at +8. The
        // setLineWidth at +9 puts the width back to 1.
        EXPECT_EQ(calls[3 + rings + 9].value, 1);
    }

    // A plot background of its own fills the outer circle.
    TangentPlotParams params;
    params.setShowPlotLabels(false);
    // A background colour of the plot's own turns the outer symbol from an open circle into a
    // filled one, filled with that colour.
    params.getPlotColors().setPlotBackgroundColor(RGBColor(200, 210, 220));
    Tangent tangent(params);
    tangent.generate();
    const PortCall& outer = tangent.port->calls()[2];
    EXPECT_EQ(outer.value, ornGraphics::Symbol_Filled_Circle);
    EXPECT_EQ(outer.styles[1].getColor(), RGBColor(200, 210, 220));
}

// Orientations projected to client pixels by the formulas and read back: the
// plunge exactly, the trend to the whole degree.
TEST_F(TangentPlotTest, PointsMappedToThePlotAndBack) {
    for (const bool tangentScale : {true, false}) {
        SCOPED_TRACE(tangentScale ? "tangent" : "linear");
        TangentPlotParams params = dataOnly(tangentScale);
        // A 2000-pixel plot keeps nearest-pixel rounding small enough that the plunge reads back
        // exactly, with the trend within one degree.
        params.getPlotSize().init(2000, 2000, 0, 0, P(0, 0));
        const TangentPlot plot(params);
        for (int trend = 0; trend < 360; trend += 37) {
            // The plunges are 9, 20, ..., 64 on the tangent scale, inside the 65 rim, and 9 up to
            // 75 on the linear one. A trend step of 37 covers many trends that do not line up with
            // the axes.
            for (int plunge = 9; plunge <= (tangentScale ? 65 : 80); plunge += 11) {
                int x = 0;
                int y = 0;
                toClient(params.getPlotSize(), project(tangentScale, trend, plunge), x, y);
                PackedOrientation read;
                ASSERT_TRUE(plot.mapToOrientation(x, y, read)) << trend << "/" << plunge;
                EXPECT_EQ(read.pl(), plunge) << trend << "/" << plunge;
                EXPECT_LE(angleBetween(read.az(), trend), 1.0) << trend << "/" << plunge;

                ornGraphics::TwoDPoint<double> unit(project(tangentScale, trend, plunge).x(),
                                                    project(tangentScale, trend, plunge).y());
                // This takes unit-circle coordinates and overwrites them in place with the trend
                // in x and the plunge in y, unrounded, hence the 1e-4 tolerances.
                ASSERT_TRUE(plot.normalizedPointToTP(unit));
                EXPECT_NEAR(unit.y(), plunge, 1e-4);
                EXPECT_NEAR(angleBetween(unit.x(), trend), 0.0, 1e-4);
            }
        }
        PackedOrientation untouched(7, 7);
        // Client x 2100 lies past the right edge of the 2000-pixel circle, so the call fails and
        // leaves the orientation it was given unchanged.
        EXPECT_FALSE(plot.mapToOrientation(2100, 1000, untouched));  // beyond the rim
        EXPECT_EQ(untouched, PackedOrientation(7, 7));
    }
}

// The status names the orientation under the pointer; the centre is plunge 0
// on the tangent scale and 90 on the linear one.
TEST_F(TangentPlotTest, StatusNamesTheOrientation) {
    for (const bool tangentScale : {true, false}) {
        const TangentPlot plot(dataOnly(tangentScale));
        const kxCore::PlotSize& size = plot.plotParams().getPlotSize();
        std::string text = "old";
        // At the exact centre the position gives no direction, and the text reports trend 180.
        plot.status(static_cast<int>(size.center().x()), static_cast<int>(size.center().y()), text);
        EXPECT_EQ(text, tangentScale ? "(Az,Pl) = (180,0)" : "(Az,Pl) = (180,90)");
        int x = 0;
        int y = 0;
        toClient(size, project(tangentScale, 90, 40), x, y);
        plot.status(x, y, text);
        EXPECT_EQ(text, "(Az,Pl) = (90,40)");
        // Client (0, 0) is a corner outside the circle, so the previous text is cleared to empty
        // rather than kept.
        plot.status(0, 0, text);  // outside the circle
        EXPECT_EQ(text, "");
    }
}

// Every entry is a point, a "Great Cir" one included; steeper than 65 on the
// tangent scale is not drawn.
TEST_F(TangentPlotTest, DataAreDrawnAsPoints) {
    TangentPlotParams params = dataOnly(true);
    // The plane symbol is set to a great circle, yet the plot still draws a single point for the
    // plane, using that symbol value.
    params.getPlotSymbols().setPlaneSymbol(ornGraphics::Symbol_Great_Circle);
    params.getPlotSymbols().setPlaneColor(RGBColor(0, 0, 200));
    Tangent tangent(params);
    tangent.plot->insert(PackedOrientation(30, 40), kxCore::GeoDataId(1, 1), kxCore::Plot_Plane,
                         1.0f);
    tangent.plot->insert(PackedOrientation(30, 40), kxCore::GeoDataId(1, 2), kxCore::Plot_Plane,
                         1.0f);
    tangent.plot->insert(PackedOrientation(100, 70), kxCore::GeoDataId(1, 3), kxCore::Plot_Line,
                         1.0f);
    tangent.plot->insert(PackedOrientation(250, 20), kxCore::GeoDataId(1, 4), kxCore::Plot_Line,
                         1.0f);
    tangent.generate();
    ASSERT_EQ(tangent.port->names(),
              (std::vector<std::string>{"beginGroup", "point", "point", "endGroup"}))
        << tangent.port->log();
    const auto& calls = tangent.port->calls();
    // Lines first, then planes.
    const P line = project(true, 250, 20);
    EXPECT_NEAR(calls[1].points[0].x(), line.x(), 1e-6);
    EXPECT_NEAR(calls[1].points[0].y(), line.y(), 1e-6);
    const P plane = project(true, 30, 40);
    EXPECT_NEAR(calls[2].points[0].x(), plane.x(), 1e-6);
    EXPECT_NEAR(calls[2].points[0].y(), plane.y(), 1e-6);
    EXPECT_EQ(calls[2].value, ornGraphics::Symbol_Great_Circle);
    EXPECT_EQ(calls[2].styles[0].getColor(), RGBColor(0, 0, 200));
    EXPECT_EQ(calls[2].numbers[0], 3.0f);  // the symbol size
    EXPECT_EQ(calls[2].flags, std::vector<bool>{false});

    // On the linear scale 100/70 falls inside the circle, giving three points: the two lines and
    // the single point at 30/40.
    tangent.plot->plotParams().setTangentScaling(false);
    tangent.generate();
    EXPECT_EQ(tangent.port->count("point"), 3u);
}

// A click draws a point there and, when kept, stays there after a redraw.
TEST_F(TangentPlotTest, OverlaysByClickStayWhereClicked) {
    for (const bool tangentScale : {true, false}) {
        SCOPED_TRACE(tangentScale ? "tangent" : "linear");
        Tangent tangent(dataOnly(tangentScale));
        const kxCore::PlotSize& size = tangent.plot->plotParams().getPlotSize();
        GraphicsStyle style(RGBColor(9, 9, 9), ornGraphics::Style_Solid, ornGraphics::Size_4,
                            ornGraphics::Symbol_Filled_Square);
        const int x = static_cast<int>(size.center().x() + 120);
        // The offset is 120 pixels right and 150 down in client pixels.
        const int y = static_cast<int>(size.center().y() + 150);  // south-east, near the rim
        // The click converted to unit-circle coordinates. The overlay is kept as a
        // PackedOrientation, so the drawn point may sit slightly off the click, within the 0.02
        // tolerance.
        const P clicked((x - size.center().x()) / size.xHalfSize(),
                        (size.center().y() - y) / size.yHalfSize());
        tangent.port->clearCalls();
        kxCore::OverlaysChangedPlotMemento memento;
        ASSERT_TRUE(tangent.plot->overlay(x, y, style, true, &memento));
        ASSERT_EQ(tangent.port->count("point"), 1u);
        const P drawn = tangent.port->callsNamed("point")[0].points[0];
        EXPECT_NEAR(drawn.x(), clicked.x(), 0.02);
        EXPECT_NEAR(drawn.y(), clicked.y(), 0.02);
        ASSERT_EQ(tangent.plot->overlays().size(), 1u);
        const PackedOrientation kept = tangent.plot->overlays().begin()->first.orientation();
        EXPECT_GE(kept.pl(), 0);
        EXPECT_LE(kept.pl(), tangentScale ? 65 : 90);
        // After the first click the memento reports no overlays, matching the empty list the plot
        // started with.
        EXPECT_TRUE(memento.overlays().empty());

        tangent.generate();
        const auto points = tangent.port->callsNamed("point");
        ASSERT_EQ(points.size(), 1u);
        // The redraw places the kept overlay at exactly the point drawn at the click.
        EXPECT_EQ(points[0].points[0], drawn);
        EXPECT_EQ(points[0].groupDepth, 0);  // overlays are drawn outside the data group

        // Outside the circle nothing happens; without keep nothing is stored.
        EXPECT_FALSE(tangent.plot->overlay(0, 0, style, true, &memento));
        // Without keep, the click still succeeds and draws, but the stored overlays stay at one.
        EXPECT_TRUE(tangent.plot->overlay(x - 100, y, style, false, nullptr));
        EXPECT_EQ(tangent.plot->overlays().size(), 1u);
    }
}

TEST_F(TangentPlotTest, Labels) {
    TangentPlotParams params;
    // The frame is off so that the recorded texts are only the labels: the plot type, the data
    // count and north.
    params.setShowPlotFrame(false);
    Tangent tangent(params);
    tangent.plot->insert(PackedOrientation(10, 10), kxCore::GeoDataId(1, 1), kxCore::Plot_Line,
                         1.0f);
    tangent.generate();
    const double e = tangent.port->getEpsilonLength();
    const auto texts = tangent.port->callsNamed("text");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Tangent Plot");
    EXPECT_EQ(texts[0].points[0], P(1.0f, -1.0f));
    EXPECT_EQ(texts[0].value, ornGraphics::Text_Lower_Right);
    EXPECT_EQ(texts[1].text, "Total Data : 1");
    // The data count sits 0.06 above the type in the same lower-right corner, and "N" sits two
    // epsilon lengths above the rim.
    EXPECT_EQ(texts[1].points[0], P(1.0f, -0.94f));
    EXPECT_EQ(texts[1].value, ornGraphics::Text_Lower_Right);
    EXPECT_EQ(texts[2].text, "N");
    EXPECT_EQ(texts[2].points[0], P(0.0f, static_cast<float>(1 + 2 * e)));
    EXPECT_EQ(texts[2].value, ornGraphics::Text_Centre);
    for (const PortCall& text : texts) {
        EXPECT_EQ(text.numbers[0], 10.0f);
        EXPECT_EQ(text.styles[0].getColor(), params.getPlotColors().getTextColor());
    }
    const auto fonts = tangent.port->callsNamed("setFont");
    ASSERT_EQ(fonts.size(), 3u);
    EXPECT_EQ(fonts[1].text, "Arial");
    EXPECT_EQ(fonts[1].value, 16);

    // The plot is resized and the type label hidden. The data count is then the only corner text
    // and moves to the lower-left corner with matching alignment.
    tangent.plot->plotParams().getPlotSize().init(300, 300, 22, 22, P(0, 0));
    tangent.plot->plotParams().setShowPlotType(false);
    tangent.generate();
    const auto narrow = tangent.port->callsNamed("text");
    ASSERT_EQ(narrow.size(), 2u);
    EXPECT_EQ(narrow[0].points[0], P(-1.0f, -1.0f));
    EXPECT_EQ(narrow[0].value, ornGraphics::Text_Lower_Left);
}

TEST_F(TangentPlotTest, GeneratePlotDrawsInItsOrder) {
    TangentPlotParams params;
    params.setShowDataCount(false);
    params.setShowPlotType(false);
    Tangent tangent(params);
    tangent.port->setNeedsColorTable(true);
    tangent.plot->insert(PackedOrientation(10, 10), kxCore::GeoDataId(1, 1), kxCore::Plot_Line,
                         1.0f);
    tangent.plot->insert(PackedOrientation(200, 30), kxCore::GeoDataId::badId(),
                         params.getPlotSymbols().specialStyle(), kxCore::Plot_Overlay, 1.0f);
    tangent.plot->plotState().set(kxCore::PlotState::Display_Options_Changed);
    tangent.generate();
    // The port asks for a colour table, so colours are added and the port initialised before any
    // group is drawn. The label group holds only "N", because the type and count are hidden.
    std::vector<std::string> expected = {"addPortColors", "initialize", "beginGroup",
                                         "setLineWidth", "point"};
    expected.insert(expected.end(), 12, "point");
    expected.insert(expected.end(), 8, "line");
    expected.insert(expected.end(),
                    {"endGroup", "setLineWidth", "beginGroup", "point", "endGroup", "setFont",
                     "beginGroup", "setFont", "text", "setFont", "endGroup", "point"});
    EXPECT_EQ(tangent.port->names(), expected) << tangent.port->log();
    // Generating clears the Display_Options_Changed flag it was given.
    EXPECT_FALSE(tangent.plot->plotState().has(kxCore::PlotState::Display_Options_Changed));

    // Contour settings that hide the points leave the data out.
    tangent.plot->contour(testSupport::sampleContourParams(3), nullptr);
    auto hidden = *tangent.plot->contourParams();
    hidden.showPoints(false);
    tangent.plot->contour(hidden, nullptr);
    tangent.generate();
    const P line = project(true, 10, 10);
    bool lineDrawn = false;
    bool overlayDrawn = false;
    for (const PortCall& point : tangent.port->callsNamed("point")) {
        lineDrawn = lineDrawn || near(point.points[0], line);
        overlayDrawn = overlayDrawn || near(point.points[0], project(true, 200, 30));
    }
    // With points hidden, the data line is left out while the overlay is still drawn.
    EXPECT_FALSE(lineDrawn);
    EXPECT_TRUE(overlayDrawn);

    tangent.plot->port(nullptr);
    tangent.port->clearCalls();
    // With the port detached, generatePlot records nothing on the old port.
    tangent.plot->generatePlot();
    EXPECT_TRUE(tangent.port->calls().empty());
}

TEST_F(TangentPlotTest, ParametersOfAnotherKindAreIgnored) {
    TangentPlot plot{TangentPlotParams()};
    EXPECT_TRUE(plot.canContour() && plot.canOverlay() && plot.canSelect());
    EXPECT_EQ(plot.plotType(), kxCore::Tangent_Plot);
    TangentPlotParams linear;
    linear.setTangentScaling(false);
    kxCore::StyleChangedPlotMemento memento;
    // Parameters passed as the base type are taken when they are tangent ones. The memento keeps
    // the previous, default, parameters.
    plot.plotParams(static_cast<const kxCore::PlotParams&>(linear), &memento);
    EXPECT_FALSE(plot.plotParams().getTangentScaling());
    ASSERT_NE(memento.params(), nullptr);
    EXPECT_TRUE(testSupport::samePlotParams(*memento.params(), TangentPlotParams()));

    // The setter ignores parameters of another kind, but the constructor throws std::bad_cast for
    // them.
    plot.plotParams(testSupport::TestPlotParams(), nullptr);
    EXPECT_FALSE(plot.plotParams().getTangentScaling());
    EXPECT_THROW(TangentPlot{static_cast<const kxCore::PlotParams&>(testSupport::TestPlotParams())},
                 std::bad_cast);
    const TangentPlot fromCommon(static_cast<const kxCore::PlotParams&>(linear));
    EXPECT_FALSE(fromCommon.plotParams().getTangentScaling());

    kxCore::PlotState state;
    state.set(kxCore::PlotState::Display_Options_Changed);
    plot.setPlotState(state, nullptr);
    // After setPlotState, the Display_Options_Changed flag passed in is no longer reported.
    EXPECT_FALSE(plot.plotState().has(kxCore::PlotState::Display_Options_Changed));
}

TEST_F(TangentPlotTest, ClonesAreWholeAndIndependent) {
    TangentPlotParams params;
    params.setTangentScaling(false);
    TangentPlot plot(params);
    plot.insert(PackedOrientation(10, 80), kxCore::GeoDataId(1, 1), kxCore::Plot_Line, 1.0f);
    plot.port(std::make_shared<RecordingPort>());
    const auto before = testSupport::PlotSnapshot::take(plot);
    const std::unique_ptr<kxCore::Plot> clone = plot.clone();
    const std::shared_ptr<kxCore::Plot> shared = plot.cloneShared();
    EXPECT_TRUE(testSupport::samePlotState(before, testSupport::PlotSnapshot::take(*clone)));
    EXPECT_TRUE(testSupport::samePlotState(before, testSupport::PlotSnapshot::take(*shared)));
    EXPECT_EQ(clone->plotType(), kxCore::Tangent_Plot);
    // The clone does not share the original's port.
    EXPECT_NE(clone->port(), plot.port());
    // The clone keeps the scale's limit: 80 lies beyond 65 on the tangent scale.
    dynamic_cast<TangentPlot&>(*clone).plotParams().setTangentScaling(true);
    P at;
    EXPECT_FALSE(clone->mapToClient(PackedOrientation(10, 80), at, false));
    EXPECT_TRUE(clone->mapToClient(PackedOrientation(10, 65), at, false));
    // Plunge 65 on the tangent scale lies on the rim at radius 1, so y = cos 10.
    EXPECT_NEAR(at.y(), std::cos(10 * Degree), 1e-6);
    clone->insert(PackedOrientation(1, 1), kxCore::GeoDataId(1, 7), kxCore::Plot_Line, 1.0f);
    // Inserting into the clone leaves the original's snapshot unchanged.
    EXPECT_TRUE(testSupport::samePlotState(before, testSupport::PlotSnapshot::take(plot)));
}

TEST_F(TangentPlotTest, MadeByTheFactoryAndThePlotManager) {
    ASSERT_TRUE(kxCore::PlotFactory::canCreate("Tangent"));
    const auto made = kxCore::PlotFactory::create("Tangent");
    ASSERT_NE(dynamic_cast<TangentPlot*>(made.get()), nullptr);
    // A plot from the factory has a bad id, while the manager's construct gives document id 1 and
    // registers the plot, so looking that id up returns the same pointer.
    EXPECT_TRUE(made->id().bad());
    EXPECT_TRUE(testSupport::samePlotParams(made->plotParams(), TangentPlotParams()));

    kxCore::PlotManager& manager = kxCore::PlotManager::instance();
    const auto tangent = manager.construct("Tangent");
    ASSERT_NE(tangent, nullptr);
    EXPECT_EQ(tangent->id(), kxCore::DocumentId(1));
    EXPECT_EQ(tangent->plotType(), kxCore::Tangent_Plot);
    EXPECT_EQ(manager.plot(kxCore::DocumentId(1)), tangent);
}
