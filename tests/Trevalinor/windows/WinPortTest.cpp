// The drawing port on a memory device context: its mapping, pens and line
// styles, and each drawing operation checked pixel by pixel.

#include "Trevalinor/windows/WinPort.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/Trevalinor/windows/WinPortCanvas.h"

namespace {

using ornGraphics::GraphicsStyle;
using ornGraphics::RGBColor;
using ornGraphics::WinPort;
using P = ornGraphics::TwoDPoint<float>;
using winPortTest::Canvas;

// Colours compared with canvas pixels; Red and Green match the RGBColor values the tests draw
// with, and an untouched canvas reads White everywhere, as the empty-path check below counts.
const owl::TColor Red(255, 0, 0),
    Green(0, 255, 0), Black = owl::TColor::Black, White = owl::TColor::White;

// Every stroke and fill style in these tests is solid and of size 1, so only the colour and, for
// points, the symbol vary from case to case.
GraphicsStyle styleOf(const RGBColor& colour,
                      ornGraphics::Graphics_Symbol symbol = ornGraphics::Symbol_None) {
    return GraphicsStyle(colour, ornGraphics::Style_Solid, ornGraphics::Size_1, symbol);
}

// A 101 x 101 image with the port's centre in the middle and the frame
// circle 40 pixels across each way.
struct PortOnCanvas : ::testing::Test {
    // Declared before the port, so the device context exists when the port is built; members are
    // constructed in declaration order.
    Canvas canvas{101, 101};
    // Centre (50, 50) and radius 40, so a port unit is 40 pixels and the frame circle spans pixels
    // 10 to 90 on each axis.
    WinPort port{P(50, 50), 40, 40, &canvas.dc, "test"};
};

TEST_F(PortOnCanvas, MapsPortPointsToDeviceUnitsWithYDownwards) {
    // x maps as 50 + 40 * 1 = 90; y is flipped, 50 - 40 * 1 = 10.
    P p(1.0f, 1.0f);
    port.mapPointToPort(p);
    EXPECT_EQ(p, P(90, 10));
    // Traced: x 50 + 40 * -0.5 = 30, y 50 - 40 * -0.25 = 60; mapClientToPort then undoes the
    // mapping exactly.
    P q(-0.5f, -0.25f);
    port.mapPointToPort(q);
    EXPECT_EQ(q, P(30, 60));
    port.mapClientToPort(q);
    EXPECT_EQ(q, P(-0.5f, -0.25f));
}

// The clone and the shared clone both point at the same device context, and the clone keeps the
// dashed pen and the name set before it was made.
TEST_F(PortOnCanvas, ConstructionSelectsTheSolidLineAndCopiesShareTheContext) {
    EXPECT_EQ(port.lineStyle(), ornGraphics::Style_Solid);
    EXPECT_EQ(port.penStyle(), owl::PS_SOLID);
    port.setLineStyle(ornGraphics::Style_Dashed);
    const auto copy = port.clone();
    const auto* winCopy = dynamic_cast<const WinPort*>(copy.get());
    ASSERT_NE(winCopy, nullptr);
    EXPECT_EQ(winCopy->dc(), &canvas.dc);
    EXPECT_EQ(winCopy->penStyle(), owl::PS_DASH);
    EXPECT_EQ(winCopy->getName(), "test");
    const auto shared = std::dynamic_pointer_cast<WinPort>(port.cloneShared());
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->dc(), &canvas.dc);
}

// The line styles set in turn, then the line style and pen style the port holds.
struct LineStyleCase {
    // Styles given to setLineStyle in order, as raw integers so that values outside the
    // enumeration can be tried.
    std::vector<int> styles;
    int lineStyle;
    int penStyle;
};

// Read from the table: 1 to 3 give dash, dot and dash-dot; 4 and 7 give no pen; 0 and 6 give
// solid; 5 keeps the pen already selected; 8 and -1 change neither the line style nor the pen.
TEST_F(PortOnCanvas, LineStylesGiveTheirPenStyles) {
    const std::vector<LineStyleCase> cases = {
        {{1}, 1, owl::PS_DASH},
        {{2}, 2, owl::PS_DOT},
        {{3}, 3, owl::PS_DASHDOT},
        {{4}, 4, owl::PS_NULL},
        {{7}, 7, owl::PS_NULL},
        {{1, 6}, 6, owl::PS_SOLID},
        {{2, 0}, 0, owl::PS_SOLID},
        {{1, 5}, 5, owl::PS_DASH},  // fill only keeps the pen of the
                                    // previous style
        {{4, 5}, 5, owl::PS_NULL},
        {{2, 8}, 2, owl::PS_DOT},  // beyond 7: ignored
        {{3, -1}, 3, owl::PS_DASHDOT},
        {{1, 5, 0}, 0, owl::PS_SOLID},
    };
    for (const auto& c : cases) {
        // A new port for each case, so styles set in one case never carry into the next.
        WinPort fresh(P(50, 50), 40, 40, &canvas.dc, "styles");
        for (int s : c.styles) fresh.setLineStyle(static_cast<ornGraphics::Graphics_Style>(s));
        EXPECT_EQ(fresh.lineStyle(), c.lineStyle)
            << c.styles.size() << " styles, last " << c.styles.back();
        EXPECT_EQ(fresh.penStyle(), c.penStyle)
            << c.styles.size() << " styles, last " << c.styles.back();
    }
}

// Setting Fill_Only while it is already the line style changes nothing, so the dotted pen chosen
// before it stays selected.
TEST_F(PortOnCanvas, SettingTheCurrentStyleLeavesThePenStyle) {
    port.setLineStyle(ornGraphics::Style_Dotted);
    port.setLineStyle(ornGraphics::Style_Fill_Only);
    port.setLineStyle(ornGraphics::Style_Fill_Only);
    EXPECT_EQ(port.penStyle(), owl::PS_DOT);
}

// restoreLineStyle resets the width along with the style: width 5 goes back to 1 and the pen back
// to solid.
TEST_F(PortOnCanvas, RestoringTheLineStyleAlsoRestoresTheWidth) {
    port.setLineStyle(ornGraphics::Style_Dashed);
    port.setLineWidth(ornGraphics::Size_5);
    EXPECT_EQ(port.lineWidth(), 5);
    port.restoreLineStyle();
    EXPECT_EQ(port.lineStyle(), ornGraphics::Style_Port_Default);
    EXPECT_EQ(port.penStyle(), owl::PS_SOLID);
    EXPECT_EQ(port.lineWidth(), 1);
}

TEST_F(PortOnCanvas, LineIsMappedAndPutsBackThePen) {
    // Maps to pixels (30, 50) to (70, 50); the end pixel is not drawn, so exactly 40 red pixels
    // result, x from 30 to 69.
    port.line(P(-0.5f, 0.0f), P(0.5f, 0.0f), styleOf(RGBColor(255, 0, 0)));
    EXPECT_TRUE(canvas.is(30, 50, Red));
    EXPECT_TRUE(canvas.is(69, 50, Red));
    EXPECT_TRUE(canvas.is(70, 50, White));  // the end point is left out
    EXPECT_EQ(canvas.count(Red), 40);
    // The context's own pen is back.
    canvas.dc.MoveTo(0, 0);
    canvas.dc.LineTo(5, 0);
    EXPECT_TRUE(canvas.is(2, 0, Black));
}

TEST_F(PortOnCanvas, GreatCircleOfDistanceZeroIsTheDiameter) {
    // Distance zero draws the vertical diameter from row 10 to row 89, 80 pixels, with the last
    // row left out as for a line.
    port.greatCircle(0.0f, 0.0f, styleOf(RGBColor(0, 0, 0)), false);
    for (int y = 10; y < 90; ++y) EXPECT_TRUE(canvas.is(50, y, Black)) << y;
    EXPECT_EQ(canvas.count(Black), 80);
}

TEST_F(PortOnCanvas, GreatCircleOfDistanceOneIsTheHalfFrameOnItsSide) {
    // Distance one at direction 0 traces the right half of the frame circle, through (90, 50) and
    // the points 0.7 radians above and below it, and leaves everything left of x = 48 blank.
    port.greatCircle(1.0f, 0.0f, styleOf(RGBColor(0, 0, 0)), false);
    EXPECT_TRUE(canvas.near(90, 50, Black, 2));
    EXPECT_TRUE(canvas.near(50 + 40 * std::cos(0.7), 50 - 40 * std::sin(0.7), Black, 2));
    EXPECT_TRUE(canvas.near(50 + 40 * std::cos(0.7), 50 + 40 * std::sin(0.7), Black, 2));
    EXPECT_EQ(canvas.count(Black, owl::TRect(0, 0, 48, 101)), 0);

    // A second canvas keeps the trace at direction 90 apart; it passes through the top of the
    // frame at (50, 10) and leaves rows from 52 down blank.
    Canvas upper(101, 101);
    WinPort onUpper(P(50, 50), 40, 40, &upper.dc, "upper");
    onUpper.greatCircle(1.0f, 90.0f, styleOf(RGBColor(0, 0, 0)), false);
    EXPECT_TRUE(upper.near(50, 10, Black, 1));
    EXPECT_EQ(upper.count(Black, owl::TRect(0, 52, 101, 101)), 0);
}

TEST_F(PortOnCanvas, GreatCirclePassesThroughThePointAtItsDistance) {
    const double a = 30.0 * 3.14159265358979 / 180.0;
    // Distance 0.5 puts the trace 20 pixels (0.5 * 40) from the centre towards 30 degrees, and not
    // at the opposite point.
    port.greatCircle(0.5f, 30.0f, styleOf(RGBColor(0, 0, 0)), false);
    EXPECT_TRUE(canvas.near(50 + 20 * std::cos(a), 50 - 20 * std::sin(a), Black, 2));
    EXPECT_FALSE(canvas.near(50 - 20 * std::cos(a), 50 + 20 * std::sin(a), Black, 3));
    // Its ends lie on the frame circle at right angles to the direction.
    EXPECT_TRUE(canvas.near(50 - 40 * std::sin(a), 50 - 40 * std::cos(a), Black, 2));
    EXPECT_TRUE(canvas.near(50 + 40 * std::sin(a), 50 + 40 * std::cos(a), Black, 2));
    // Nothing outside the frame circle.
    const owl::TRect ink = canvas.inked();
    // The bounds 9 to 92 allow a pixel or two of pen around the frame circle's 10 to 90.
    EXPECT_GE(ink.left, 9);
    EXPECT_LE(ink.right, 92);
    EXPECT_GE(ink.top, 9);
    EXPECT_LE(ink.bottom, 92);
}

TEST_F(PortOnCanvas, GreatCircleOfNegativeDistanceIsTheTraceTurnedHalfAWay) {
    // A negative distance at 30 degrees must give row for row the same picture as the positive
    // distance at 210 degrees, drawn on a canvas of its own.
    port.greatCircle(-0.5f, 30.0f, styleOf(RGBColor(0, 0, 0)), false);
    Canvas turned(101, 101);
    WinPort onTurned(P(50, 50), 40, 40, &turned.dc, "turned");
    onTurned.greatCircle(0.5f, 210.0f, styleOf(RGBColor(0, 0, 0)), false);
    EXPECT_EQ(canvas.rows(owl::TRect(0, 0, 101, 101)), turned.rows(owl::TRect(0, 0, 101, 101)));
    const owl::TRect ink = canvas.inked();
    EXPECT_GE(ink.left, 9);
    EXPECT_LE(ink.right, 92);
}

// A symbol drawn at the centre, red stroke and green fill style, and the
// colour found at its middle.
struct SymbolCase {
    // The symbol drawn with a red stroke style.
    ornGraphics::Graphics_Symbol symbol;
    // The useFill argument passed to point.
    bool useFill;
    // Passed to setFilled before point is called.
    bool filledBefore;
    // Expected colour of the centre pixel (10, 10).
    owl::TColor middle;
};

TEST(WinPortSymbols, FillFollowsTheSymbolAndTheFillFlag) {
    // Filled symbols take the green fill style when useFill is set and the red stroke otherwise;
    // open symbols stay white inside even when the port was already set filled.
    const std::vector<SymbolCase> cases = {
        {ornGraphics::Symbol_Filled_Circle, false, false, Red},
        {ornGraphics::Symbol_Filled_Circle, true, false, Green},
        {ornGraphics::Symbol_Open_Circle, true, false, White},
        {ornGraphics::Symbol_Open_Circle, false, true, White},
        {ornGraphics::Symbol_Filled_Square, false, false, Red},
        {ornGraphics::Symbol_Filled_Square, true, false, Green},
        {ornGraphics::Symbol_Open_Square, true, true, White},
    };
    for (const auto& c : cases) {
        // A new canvas and port for each case, so no symbol overlaps another.
        Canvas canvas(21, 21);
        WinPort port(P(10, 10), 8, 8, &canvas.dc, "symbols");
        GraphicsStyle fill = styleOf(RGBColor(0, 255, 0));
        port.setFilled(c.filledBefore);
        port.point(P(0, 0), styleOf(RGBColor(255, 0, 0), c.symbol), 5.0f, fill, c.useFill);
        EXPECT_EQ(canvas.at(10, 10), c.middle) << "symbol " << c.symbol << " fill " << c.useFill;
        // At size 5 the outline passes about 5 pixels left of the centre pixel.
        EXPECT_TRUE(canvas.near(5, 10, Red, 1)) << "symbol " << c.symbol;  // the outline
        // After any point call the port is left unfilled, whatever setFilled said before.
        EXPECT_FALSE(port.filled()) << "symbol " << c.symbol;
    }
}

TEST(WinPortSymbols, BarsCrossAndXAreSymmetricAboutThePoint) {
    const std::vector<std::pair<ornGraphics::Graphics_Symbol, std::string>> cases = {
        {ornGraphics::Symbol_Cross, "..r..\n..r..\nrrrrr\n..r..\n..r..\n"},
        {ornGraphics::Symbol_X, "r...r\n.r.r.\n..r..\n.r.r.\nr...r\n"},
        {ornGraphics::Symbol_Horizontal_Line, ".....\n.....\nrrrrr\n.....\n.....\n"},
        {ornGraphics::Symbol_Vertical_Line, "..r..\n..r..\n..r..\n..r..\n..r..\n"},
        {ornGraphics::Symbol_Open_Triangle, ".....\n.....\n.....\n.....\n.....\n"},
        {ornGraphics::Symbol_Great_Circle, ".....\n.....\n.....\n.....\n.....\n"},
        {ornGraphics::Symbol_None, ".....\n.....\n.....\n.....\n.....\n"},
    };
    // A 9 by 9 canvas centred on pixel (4, 4); size 2 reaches two pixels each way, so the 5 by 5
    // box from (2, 2) to (6, 6) holds the whole symbol.
    for (const auto& [symbol, expected] : cases) {
        Canvas canvas(9, 9);
        WinPort port(P(4, 4), 3, 3, &canvas.dc, "bars");
        // Default style, never used as a fill since useFill is false.
        GraphicsStyle fill;
        port.point(P(0, 0), styleOf(RGBColor(255, 0, 0), symbol), 2.0f, fill, false);
        EXPECT_EQ(canvas.rows(owl::TRect(2, 2, 7, 7)), expected) << "symbol " << symbol;
        // Every red pixel lies inside the box, so the triangle, great-circle and no-symbol cases
        // draw nothing at all here.
        EXPECT_EQ(canvas.count(Red, owl::TRect(2, 2, 7, 7)), canvas.count(Red)) << symbol;
    }
}

TEST_F(PortOnCanvas, WedgeIsDrawnClockwiseAboutTheOriginOneUnitToTheRight) {
    // The centre argument of pie is not read, so any value gives the same picture.
    P centre(0.7f, -0.3f);  // not read
    P start(0.0f, 1.0f);
    GraphicsStyle fill = styleOf(RGBColor(0, 255, 0));
    // start is also written: (0, 1) comes back as (1, 0), the direction 90 degrees clockwise from
    // the start.
    port.pie(centre, start, 1.0f, 90.0f, styleOf(RGBColor(0, 0, 0)), fill, true);
    EXPECT_NEAR(start.x(), 1.0f, 1e-6f);
    EXPECT_NEAR(start.y(), 0.0f, 1e-6f);
    // The wedge fills the upper right quarter only; port (0.5, 0.5) is pixel (70, 30), moved one
    // pixel right.
    EXPECT_TRUE(canvas.is(71, 30, Green));  // port (0.5, 0.5), one unit right
    EXPECT_TRUE(canvas.is(30, 30, White));
    EXPECT_TRUE(canvas.is(71, 70, White));
    EXPECT_TRUE(canvas.is(30, 70, White));
    // The radials: from the origin up and to the right, shifted by one.
    EXPECT_TRUE(canvas.near(51, 30, Black, 1));
    EXPECT_TRUE(canvas.near(70, 50, Black, 1));
    EXPECT_EQ(canvas.count(Black, owl::TRect(0, 0, 50, 101)), 0);
}

// The vertices map to pixels (30, 70), (70, 70) and (50, 30).
TEST_F(PortOnCanvas, PathsAreClosedAndFilledOrStrokedOnly) {
    ornGraphics::GraphicsPath triangle;
    triangle.push_back(P(-0.5f, -0.5f));
    triangle.push_back(P(0.5f, -0.5f));
    triangle.push_back(P(0.0f, 0.5f));
    port.path(triangle, styleOf(RGBColor(0, 0, 0)), styleOf(RGBColor(0, 255, 0)), true);
    EXPECT_TRUE(canvas.is(50, 60, Green));
    // (40, 70) lies on the bottom side, between (30, 70) and (70, 70).
    EXPECT_TRUE(canvas.near(40, 70, Black, 1));

    Canvas open(101, 101);
    WinPort onOpen(P(50, 50), 40, 40, &open.dc, "open");
    // With false in place of a fill style the path is stroked only: the bottom side is red, its
    // inside stays white, and no side runs back from (50, 30) to the first vertex.
    onOpen.path(triangle, styleOf(RGBColor(255, 0, 0)), false, true);
    EXPECT_TRUE(open.is(50, 70, Red));  // the first side
    EXPECT_TRUE(open.is(50, 60, White));
    EXPECT_FALSE(open.near(40, 50, Red, 2));  // no closing side back to the start

    Canvas empty(101, 101);
    WinPort onEmpty(P(50, 50), 40, 40, &empty.dc, "empty");
    // An empty path draws nothing, stroked or filled.
    onEmpty.path(ornGraphics::GraphicsPath(), styleOf(RGBColor(255, 0, 0)), false, true);
    onEmpty.path(ornGraphics::GraphicsPath(), styleOf(RGBColor(255, 0, 0)),
                 styleOf(RGBColor(255, 0, 0)), true);
    EXPECT_EQ(empty.count(White), 101 * 101);
}

TEST_F(PortOnCanvas, RectangleMapsOnlyWhenAskedAndFillsWhenAsked) {
    GraphicsStyle fill = styleOf(RGBColor(0, 255, 0));
    // Mapped corners (30, 30) and (50, 50): green inside at (40, 40), black edge at x = 30.
    port.rectangle(P(-0.5f, 0.5f), P(0.0f, 0.0f), styleOf(RGBColor(0, 0, 0)), fill, true, true,
                   true);
    EXPECT_TRUE(canvas.is(40, 40, Green));
    EXPECT_TRUE(canvas.is(30, 40, Black));
    // With the last two flags false the corners stay pixels and nothing is filled: red edge at x =
    // 60, white inside at (70, 70).
    port.rectangle(P(60, 60), P(80, 80), styleOf(RGBColor(255, 0, 0)), fill, true, false, false);
    EXPECT_TRUE(canvas.is(60, 70, Red));
    EXPECT_TRUE(canvas.is(70, 70, White));
}

TEST_F(PortOnCanvas, ArrowHasAShaftAndTwoBarbsAtItsTip) {
    // The shaft runs from (30, 50) to (70, 50); a head size of 0.25 makes barbs 0.25 * 40 = 10
    // pixels long.
    port.arrow(P(-0.5f, 0.0f), P(0.5f, 0.0f), styleOf(RGBColor(255, 0, 0)), 0.25f);
    EXPECT_TRUE(canvas.is(40, 50, Red));
    // Barbs 10 pixels back from the tip at (70, 50), 20 degrees off the shaft.
    EXPECT_TRUE(canvas.near(70 - 10 * std::cos(0.349), 50 - 10 * std::sin(0.349), Red, 1));
    EXPECT_TRUE(canvas.near(70 - 10 * std::cos(0.349), 50 + 10 * std::sin(0.349), Red, 1));
}

// The box of the red pixels of a text written at the centre.
owl::TRect textBox(ornGraphics::Graphics_Text_Location location, int size = 10) {
    // Each call draws on a canvas of its own, so boxes from different anchors or sizes can be
    // compared.
    Canvas canvas(101, 101);
    WinPort port(P(50, 50), 40, 40, &canvas.dc, "text");
    port.setFont("Arial", 20);
    port.text(P(0, 0), "HIH", location, styleOf(RGBColor(255, 0, 0)), size);
    // No black pixels, so the text is drawn with no black outline or box around it.
    EXPECT_EQ(canvas.count(Black), 0);
    return canvas.inked();
}

TEST(WinPortText, AnchorsPlaceTheTextAboutThePoint) {
    // Text_Centre puts the ink box's middle within 2 pixels of the point across and 3 down.
    const owl::TRect centred = textBox(ornGraphics::Text_Centre);
    ASSERT_FALSE(centred.IsEmpty());
    EXPECT_NEAR((centred.left + centred.right) / 2.0, 50.0, 2.0);
    EXPECT_NEAR((centred.top + centred.bottom) / 2.0, 50.0, 3.0);

    const owl::TRect topLeft = textBox(ornGraphics::Text_Upper_Left);
    EXPECT_GE(topLeft.left, 50);
    EXPECT_LE(topLeft.left, 53);
    EXPECT_GE(topLeft.top, 50);
    EXPECT_LE(topLeft.top, 58);
    // Location 9 gives the same box as Text_Upper_Left.
    EXPECT_EQ(textBox(static_cast<ornGraphics::Graphics_Text_Location>(9)), topLeft);

    // Going by where the ink lands, Lower_Left sets the text above and to the right of the point,
    // Upper_Right below and to the left, and Lower_Right above and to the left.
    const owl::TRect aboveRight = textBox(ornGraphics::Text_Lower_Left);
    EXPECT_GE(aboveRight.left, 50);
    EXPECT_LE(aboveRight.bottom, 50);
    const owl::TRect belowLeft = textBox(ornGraphics::Text_Upper_Right);
    EXPECT_LE(belowLeft.right, 51);
    EXPECT_GE(belowLeft.top, 50);
    const owl::TRect aboveLeft = textBox(ornGraphics::Text_Lower_Right);
    EXPECT_LE(aboveLeft.right, 51);
    EXPECT_LE(aboveLeft.bottom, 50);
}

TEST(WinPortText, OnlyTheFontSetsTheSize) {
    // The size argument of text has no effect; sizes 4 and 40 ink the same box.
    EXPECT_EQ(textBox(ornGraphics::Text_Upper_Left, 4), textBox(ornGraphics::Text_Upper_Left, 40));
    Canvas canvas(101, 101);
    WinPort port(P(50, 50), 40, 40, &canvas.dc, "text");
    port.setFont("Arial", 40);
    EXPECT_EQ(port.textSize(), 40);
    // Port (-1, 1) is pixel (10, 10), leaving room for the taller text; a font of 40 inks more
    // than 10 rows more than one of 20.
    port.text(P(-1, 1), "HIH", ornGraphics::Text_Upper_Left, styleOf(RGBColor(255, 0, 0)), 10);
    EXPECT_GT(canvas.inked().Height(), textBox(ornGraphics::Text_Upper_Left).Height() + 10);
}

TEST(WinPortText, PortWithoutContextDrawsNothing) {
    // With no device context every drawing call returns without drawing, and the port stays
    // unfilled.
    WinPort port(P(50, 50), 40, 40, nullptr, "none");
    GraphicsStyle fill;
    port.setFont("Arial", 12);
    port.text(P(0, 0), "x", ornGraphics::Text_Centre, styleOf(RGBColor(255, 0, 0)), 10);
    port.line(P(0, 0), P(1, 1), styleOf(RGBColor(255, 0, 0)));
    port.point(P(0, 0), styleOf(RGBColor(0, 0, 0), ornGraphics::Symbol_Cross), 3.0f, fill, false);
    port.greatCircle(0.5f, 10.0f, styleOf(RGBColor(0, 0, 0)), false);
    EXPECT_FALSE(port.filled());
}

}  // namespace
