/*
 * Tests of GraphicsPort's shared behaviour, run through RecordingPort, which logs each drawing
 * call with its name, points, styles, flags and group depth, and through a minimal NullPort
 * subclass. They cover the starting state, how line styles and widths are limited, client-to-port
 * mapping, cloning, great-circle geometry and text-width estimates. The multi-path has a required
 * order: openMultiPath, then addMultiPathSegment, then drawMultiPath or breakMultiPath, then
 * destroyMultiPath. Before an open, the multi-path calls do nothing. The port owns the open
 * multi-path and must free it when destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <list>

#include "ornGraphics/GraphicsPort.h"
#include "ornGraphics/NullPort.h"
#include "tests/support/graphics/RecordingPort.h"

using namespace ornGraphics;
using P = TwoDPoint<float>;
using testSupport::RecordingPort;

namespace {

// The two styles differ in colour, line style and size, so the recorded calls show which one
// reached each call.
const GraphicsStyle Red(RGBColor(255, 0, 0), Style_Solid, Size_2, Symbol_None);
const GraphicsStyle Blue(RGBColor(0, 0, 255), Style_Dashed, Size_1, Symbol_None);

// The smallest port a subclass of the null port can be.
class BlankPort : public NullPort {
public:
    // Centre at the origin, width and height 10; the empty overrides supply the abstract members
    // NullPort leaves to subclasses.
    BlankPort() : NullPort(P(0, 0), 10, 10, "blank") {}
    void mapPointToPort(P&) const override {}
    void path(const GraphicsPath&, const GraphicsStyle&, const GraphicsStyle&, bool) override {}
    void path(const GraphicsPath&, const GraphicsStyle&, bool, bool) override {}
    void rectangle(const P&, const P&, const GraphicsStyle&, const GraphicsStyle&, bool, bool,
                   bool) override {}
    std::unique_ptr<GraphicsPort> clone() const override {
        return std::make_unique<BlankPort>(*this);
    }
    std::shared_ptr<GraphicsPort> cloneShared() const override {
        return std::make_shared<BlankPort>(*this);
    }
};

}  // namespace

// The recording port starts with text size 12, not GraphicsPort::Default_Text_Size (10), with
// black stroke and fill, and with no colour table or multi-path.
TEST(GraphicsPortTest, InitialState) {
    const RecordingPort port(P(300, 200), 150, 100, "Plot 1");
    EXPECT_EQ(port.center(), P(300, 200));
    EXPECT_EQ(port.getName(), "Plot 1");
    EXPECT_EQ(port.fontName(), "Helvetica");
    EXPECT_EQ(port.textSize(), 12);
    EXPECT_EQ(GraphicsPort::Default_Text_Size, 10);
    EXPECT_EQ(port.lineWidth(), 1);
    EXPECT_FALSE(port.filled());
    EXPECT_EQ(port.fillColor(), RGBColor(0, 0, 0));
    EXPECT_EQ(port.strokeColor(), RGBColor(0, 0, 0));
    EXPECT_EQ(port.lineStyle(), Style_Port_Default);
    EXPECT_EQ(port.portColors(), nullptr);
    EXPECT_FALSE(port.hasOpenMultiPath());
}

TEST(GraphicsPortTest, LineStyleAndWidth) {
    RecordingPort port;
    // The out-of-range values 8 and -1 both leave the style at 6, and restoreLineStyle returns to
    // 6 after Style_Dotted (2).
    port.setLineStyle(static_cast<Graphics_Style>(8));
    EXPECT_EQ(port.lineStyle(), 6);
    port.setLineStyle(static_cast<Graphics_Style>(-1));
    EXPECT_EQ(port.lineStyle(), 6);
    port.setLineStyle(Style_Dotted);
    EXPECT_EQ(port.lineStyle(), 2);
    port.restoreLineStyle();
    EXPECT_EQ(port.lineStyle(), 6);

    const struct {
        Graphics_Size size;
        int width;
    } widths[] = {{Size_1, 1},    {Size_10, 10}, {Size_11, 1},
                  {Size_None, 0}, {Size_0, 0},   {Size_5, 5}};
    // Streaming w.size labels the failing case. Sizes map to their number, except Size_11, which
    // gives 1, and Size_None, which gives 0.
    for (const auto& w : widths) {
        port.setLineWidth(w.size);
        EXPECT_EQ(port.lineWidth(), w.width) << w.size;
    }
    port.restoreLineWidth();
    EXPECT_EQ(port.lineWidth(), 1);
}

TEST(GraphicsPortTest, MappingsAndEpsilon) {
    // Centre (300,200), width 200, height 150.
    RecordingPort port(P(300, 200), 200, 150, "p");
    P client(300, 200);
    port.mapClientToPort(client);
    EXPECT_EQ(client, P(0, 0));
    P p(123, 45);
    port.mapClientToPort(p);
    // x maps as (x - centre x) / width and y as (centre y - y) / height, so y is flipped. 123
    // gives -0.885 and 45 gives 1.0333. mapPortToClient undoes this within 1e-4.
    EXPECT_FLOAT_EQ(p.x(), (123.0f - 300.0f) / 200.0f);
    EXPECT_FLOAT_EQ(p.y(), (200.0f - 45.0f) / 150.0f);
    port.mapPortToClient(p);
    EXPECT_NEAR(p.x(), 123.0f, 1e-4);
    EXPECT_NEAR(p.y(), 45.0f, 1e-4);
    // With width 200 and height 150 the epsilon is 0.02; after setSize with 10 and 400 it is 0.04.
    EXPECT_FLOAT_EQ(port.getEpsilonLength(), 0.02f);
    port.setSize(P(0, 0), 10, 400);
    EXPECT_FLOAT_EQ(port.getEpsilonLength(), 0.04f);
}

// The clone copies the font, fill flag and colour table. The table is a separate object with equal
// contents, so clearing the original's table leaves the copy's in place. The open multi-path is
// not carried over.
TEST(GraphicsPortTest, CloneCopiesStateButNoMultiPath) {
    RecordingPort port;
    port.setFont("Arial", 9);
    port.setFilled(true);
    port.addPortColor(RGBColor(1, 2, 3));
    port.openMultiPath();
    const auto copy = port.clone();
    EXPECT_EQ(copy->fontName(), "Arial");
    EXPECT_EQ(copy->textSize(), 9);
    EXPECT_TRUE(copy->filled());
    ASSERT_NE(copy->portColors(), nullptr);
    EXPECT_NE(copy->portColors(), port.portColors());
    EXPECT_EQ(*copy->portColors(), *port.portColors());
    EXPECT_FALSE(copy->hasOpenMultiPath());
    port.clearPortColors();
    EXPECT_EQ(port.portColors(), nullptr);
    EXPECT_NE(copy->portColors(), nullptr);
    // The port still holds an open multi-path; destroying it must free it.
}

// Without openMultiPath, adding, drawing and breaking do nothing: the list given to breakMultiPath
// keeps its two default paths, and nothing is recorded.
TEST(GraphicsPortTest, MultiPathWithoutOneIsIgnored) {
    RecordingPort port;
    P a(0, 0);
    P b(1, 1);
    port.addMultiPathSegment(a, b, Red);
    port.drawMultiPath(true, false);
    port.drawMultiPath(false, false);
    std::list<GraphicsPath> out(2);
    port.breakMultiPath(out);
    EXPECT_EQ(out.size(), 2u);
    EXPECT_TRUE(port.calls().empty());
}

// With the first flag false, each segment is drawn as its own line in its own style, inside one
// beginGroup/endGroup pair. The depth is 1 inside the group and back to 0 after.
TEST(GraphicsPortTest, MultiPathAsSegments) {
    RecordingPort port;
    ASSERT_NE(port.openMultiPath(), nullptr);
    P a(0, 0), b(0.5f, 0), c(0.5f, 0.5f);
    port.addMultiPathSegment(a, b, Red);
    port.addMultiPathSegment(b, c, Blue);
    port.drawMultiPath(false, false);
    EXPECT_EQ(port.names(), (std::vector<std::string>{"beginGroup", "line", "line", "endGroup"}));
    const auto lines = port.callsNamed("line");
    EXPECT_EQ(lines[0].points, (std::vector<P>{a, b}));
    EXPECT_EQ(lines[0].styles[0], Red);
    EXPECT_EQ(lines[1].styles[0], Blue);
    EXPECT_EQ(lines[1].groupDepth, 1);
    EXPECT_EQ(port.groupDepth(), 0);
}

// With the first flag true, segments sharing ends are joined: a-b and b-c become a,b,c. d-e stays
// a second path, and each path keeps its segments' style.
TEST(GraphicsPortTest, MultiPathAsPaths) {
    RecordingPort port;
    port.openMultiPath();
    P a(0, 0), b(1, 0), c(1, 1), d(5, 5), e(6, 6);
    port.addMultiPathSegment(a, b, Red);
    port.addMultiPathSegment(d, e, Blue);
    port.addMultiPathSegment(b, c, Red);
    port.drawMultiPath(true, false);
    ASSERT_EQ(port.count("path"), 2u);
    const auto paths = port.callsNamed("path");
    EXPECT_EQ(paths[0].paths[0], (std::vector<P>{a, b, c}));
    EXPECT_EQ(paths[0].styles[0], Red);
    EXPECT_EQ(paths[0].flags, (std::vector<bool>{false, true}));
    EXPECT_EQ(paths[1].styles[0], Blue);

    port.clearCalls();
    // Asking for fill switches to filledPath, which is given the path's style twice.
    port.drawMultiPath(true, true);
    ASSERT_EQ(port.count("filledPath"), 2u);
    const auto filled = port.callsNamed("filledPath");
    EXPECT_EQ(filled[0].styles, (std::vector<GraphicsStyle>{Red, Red}));
    EXPECT_EQ(filled[0].flags, (std::vector<bool>{true}));

    // breakMultiPath replaces the list's five default entries with the two joined paths, the first
    // with 3 points.
    std::list<GraphicsPath> out(5);
    port.breakMultiPath(out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out.front().size(), 3u);

    port.destroyMultiPath();
    EXPECT_FALSE(port.hasOpenMultiPath());
    port.clearCalls();
    port.drawMultiPath(true, true);
    EXPECT_TRUE(port.calls().empty());
}

// A second openMultiPath drops the segment already added, so nothing is drawn.
TEST(GraphicsPortTest, OpeningAgainStartsAfresh) {
    RecordingPort port;
    port.openMultiPath();
    P a(0, 0), b(1, 0);
    port.addMultiPathSegment(a, b, Red);
    port.openMultiPath();
    port.drawMultiPath(false, false);
    EXPECT_EQ(port.count("line"), 0u);
}

TEST(GraphicsPortTest, DestructorFreesAnOpenMultiPath) {
    // The leak checker of the test build fails the run when this leaks.
    auto port = std::make_unique<RecordingPort>();
    port->openMultiPath();
    P a(0, 0), b(1, 0);
    port->addMultiPathSegment(a, b, Red);
    // Deleting the port while a multi-path is open must free it as well.
    port.reset();
    SUCCEED();
}

TEST(GraphicsPortTest, RecordingPortSetsFilledFromSymbol) {
    RecordingPort port;
    GraphicsStyle fill = Blue;
    // A filled symbol (Symbol_Filled_Square) sets the port's fill flag and records it.
    // Symbol_Cross clears it again, and the symbol is kept as the call's value. The log line holds
    // the point and the size 2.
    port.point(P(0, 0), GraphicsStyle(RGBColor(), Style_Solid, Size_3, Symbol_Filled_Square), 2,
               fill, true);
    EXPECT_TRUE(port.filled());
    EXPECT_TRUE(port.calls().back().filled);
    port.point(P(0, 0), GraphicsStyle(RGBColor(), Style_Solid, Size_3, Symbol_Cross), 2, fill,
               true);
    EXPECT_FALSE(port.filled());
    EXPECT_EQ(port.calls().back().value, Symbol_Cross);
    EXPECT_NE(port.log().find("point (0,0) 2"), std::string::npos);
}

// The null port draws and groups nothing, asks for no colour table, and refuses colours without
// storing them. cloneShared keeps the name.
TEST(GraphicsPortTest, NullPortDrawsNothing) {
    BlankPort port;
    port.line(P(0, 0), P(1, 1), Red);
    port.beginGroup();
    port.endGroup();
    EXPECT_FALSE(port.needsColorTable());
    EXPECT_FALSE(port.addPortColor(RGBColor(1, 1, 1)));
    EXPECT_EQ(port.portColors(), nullptr);
    const auto copy = port.cloneShared();
    EXPECT_EQ(copy->getName(), "blank");
}

TEST(GreatCircleArcTest, Geometry) {
    // An intercept of 0 gives a straight diameter.
    const GreatCircleArc diameter = GraphicsPort::greatCircleArc(0.0f, 30.0f);
    EXPECT_TRUE(diameter.straight);

    // An intercept of 1 gives the rim: the unit circle about the origin, swept half a turn.
    const GreatCircleArc rim = GraphicsPort::greatCircleArc(1.0f, 0.0f);
    EXPECT_FALSE(rim.straight);
    EXPECT_DOUBLE_EQ(rim.radius, 1.0);
    EXPECT_EQ(rim.centre, P(0, 0));
    EXPECT_DOUBLE_EQ(rim.sweep, 180.0);

    // The circle goes through the poles (0,±1) and (c,0), so its centre lies at cx = (c² - 1) /
    // 2c. For c = 0.5, cx = -0.75 and the radius is 1.25; the minor angle 2·atan2(1, 0.75) is
    // 106.26°, and cx ≤ 0 gives that sweep. For c = 2, cx = 0.75, and the sweep is 360 - 106.26 =
    // 253.74°.
    for (float c : {0.1f, 0.5f, 0.9f, 2.0f}) {
        const GreatCircleArc arc = GraphicsPort::greatCircleArc(c, 10.0f);
        // The circle passes through both poles of the net and the intercept.
        const double cx = arc.centre.x();
        EXPECT_NEAR(std::hypot(0.0 - cx, 1.0), arc.radius, 1e-6) << c;
        EXPECT_NEAR(std::fabs(c - cx), arc.radius, 1e-6) << c;
        // The sweep is the angle between the poles seen from the centre, on the
        // side of the intercept.
        const double minor = 2.0 * std::atan2(1.0, std::fabs(cx)) * 180.0 / M_PI;
        const double expected = cx <= 0.0 ? minor : 360.0 - minor;
        EXPECT_NEAR(arc.sweep, expected, 1e-4) << c;
        EXPECT_FLOAT_EQ(arc.rotation, 10.0f);
    }

    // A negative intercept is the same circle turned half a turn.
    const GreatCircleArc negative = GraphicsPort::greatCircleArc(-0.5f, 10.0f);
    const GreatCircleArc positive = GraphicsPort::greatCircleArc(0.5f, 10.0f);
    EXPECT_FLOAT_EQ(negative.intercept, 0.5f);
    EXPECT_FLOAT_EQ(negative.rotation, 190.0f);
    EXPECT_DOUBLE_EQ(negative.radius, positive.radius);
    EXPECT_GT(negative.radius, 0.0);
    EXPECT_DOUBLE_EQ(negative.sweep, positive.sweep);
}

// The estimate a port makes of a text's room: Helvetica's advance widths
// (which Arial shares), worked out by hand from the font's metrics in
// thousandths of an em; a character outside printable ASCII counts once, as
// an "n"; the line is 1.156 em.
TEST(GraphicsPortTest, TextExtentEstimatesHelveticaWidths) {
    const RecordingPort port;
    struct Case {
        std::string text;
        int size;
        float width;
    };
    const Case cases[] = {
        {"13 sig.", 10, 29.46f},           // 556 + 556 + 278 + 500 + 222 + 556 + 278
        {"W", 10, 9.44f},                  // 944
        {"ili", 20, 13.32f},               // 3 x 222
        {"(A)", 12, 15.996f},              // 333 + 667 + 333
        {"\xC3\xA9t\xC3\xA9", 10, 13.9f},  // e-acute, t, e-acute: 556 + 278 + 556
        {"", 10, 0.0f},
    };
    // Each width is the sum of the advances times size / 1000; "(A)" is 1333 × 12 / 1000 = 15.996.
    // The two-byte é counts as one "n", 556. Empty text gives width 0 but still a full line
    // height.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextExtent extent = port.textExtent(c.text, c.size);
        EXPECT_NEAR(extent.width, c.width, 1e-3);
        EXPECT_NEAR(extent.height, 1.156f * static_cast<float>(c.size), 1e-4);
    }
}
