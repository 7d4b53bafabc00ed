/*
 * Drives IllPort through string streams and checks the exact text it writes: the palette and setup
 * block, colour changes, four-significant-digit numbers, splitting of long paths, compound fills,
 * text and fonts, pies built from Bezier pieces, and grouped symbols. The port maps normalised
 * points by its centre and half extents. With Fixture's centre (300, 200) and extents 150 by 100,
 * the point (1, 0) is written as 450 200 and (0, 1) as 300 300. Fixture opens and initialises a
 * port and then empties its stream, so each test sees only its own drawing. Two tests run the
 * written file through Ghostscript when it is installed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ornGraphics/IllPort.h"
#include "tests/ornGraphics/FilePortScene.h"
#include "tests/support/graphics/OutsideReaders.h"
#include "tests/support/graphics/TempFile.h"

using namespace ornGraphics;
using sceneTest::P;

namespace {

// std::getline drops the final newline, so text ending in '\n' yields no empty last line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Each matching line adds the bool as 0 or 1. The size test runs first so that the subtraction
// cannot wrap for a line shorter than the suffix.
std::size_t countEnding(const std::string& text, const std::string& suffix) {
    std::size_t n = 0;
    for (const auto& line : linesOf(text)) {
        n += line.size() >= suffix.size() &&
             line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0;
    }
    return n;
}

// A port opened and initialised, the output cleared.
struct Fixture {
    std::ostringstream out;
    // Declared after out, which it writes to, so the stream is constructed before the port and
    // destroyed after it.
    IllPort port{P(300, 200), 150, 100, out, "plot"};
    Fixture() {
        port.open(true);
        port.initialize();
        // Clearing the stream discards the header and setup text, so a test's output starts with
        // its own drawing.
        out.str("");
    }
};

// Gives n distinct points, 100 per row: point 150 is (50, 1).
GraphicsPath polyline(std::size_t n) {
    GraphicsPath path;
    for (std::size_t i = 0; i < n; ++i) {
        path.push_back(P(static_cast<float>(i % 100), static_cast<float>(i / 100)));
    }
    return path;
}

}  // namespace

TEST(IllPortTest, SceneMatchesGoldenFile) {
    std::ostringstream out;
    {
        // The port lives in its own scope, so its output is compared only after its destructor has
        // run.
        IllPort port(P(200, 150), 100, 100, out, "Test (plot)");
        sceneTest::drawScene(port);
    }
    EXPECT_EQ(out.str(), sceneTest::golden("scene.ai", out.str()));
}

TEST(IllPortTest, PaletteOnceInColourOrder) {
    std::ostringstream out;
    IllPort port(P(0, 0), 10, 10, out, "plot");
    EXPECT_TRUE(port.needsColorTable());
    // Adding a colour reports true when it is new and false for a repeat; the second red is not
    // added again.
    EXPECT_TRUE(port.addPortColor(RGBColor(255, 0, 0)));
    EXPECT_FALSE(port.addPortColor(RGBColor(255, 0, 0)));
    EXPECT_TRUE(port.addPortColor(RGBColor(0, 0, 255)));
    port.initialize();
    // The palette lists the added red and blue together with 0 0 0 and 1 1 1, sorted. Components
    // are written as fractions of 255.
    EXPECT_EQ(out.str(),
              "%%BeginProlog\n%%EndProlog\n%%BeginSetup\n%AI5_BeginPalette\n0 0 Pb\nPn\nPc\n"
              "0 0 0 Xa\nPc\n0 0 1 Xa\nPc\n1 0 0 Xa\nPc\n1 1 1 Xa\nPc\nPB\n"
              "%AI5_EndPalette\n%%EndSetup\n800 Ar\n1 J\n");
    // After initialize the pending colour set is gone, and a second initialize writes nothing.
    EXPECT_EQ(port.portColors(), nullptr);
    EXPECT_TRUE(port.initialised());
    out.str("");
    port.initialize();
    EXPECT_TRUE(out.str().empty());

    std::ostringstream plain;
    IllPort noColours(P(0, 0), 10, 10, plain, "plot");
    noColours.initialize();
    EXPECT_NE(plain.str().find("%AI5_BeginPalette\n%AI5_EndPalette\n"), std::string::npos);

    std::ostringstream bad;
    bad.setstate(std::ios::badbit);
    // A stream already in a bad state leaves the port uninitialised.
    IllPort badPort(P(0, 0), 10, 10, bad, "plot");
    badPort.initialize();
    EXPECT_FALSE(badPort.initialised());
}

TEST(IllPortTest, ColourWrittenOnlyWhenItChanges) {
    Fixture f;
    // Black is current after initialisation, so no stroke colour is written for it. Red is written
    // once, and the second red line reuses it.
    f.port.line(P(0, 0), P(1, 0), sceneTest::Black);
    EXPECT_EQ(countEnding(f.out.str(), " XA"), 0u);
    f.port.line(P(0, 0), P(1, 0), sceneTest::Red);
    f.port.line(P(0, 0), P(1, 1), sceneTest::Red);
    EXPECT_EQ(countEnding(f.out.str(), " XA"), 1u);
    EXPECT_NE(f.out.str().find("1 0 0 XA\n300 200 m\n450 200 l\nS\n"), std::string::npos);
}

TEST(IllPortTest, FourSignificantDigits) {
    std::ostringstream out;
    // With unit extents, the point (0, 0) maps to the centre. 100.375 rounds to four significant
    // digits as 100.4, while 612.5 stays exact.
    IllPort port(P(100.375f, 612.5f), 1, 1, out, "plot");
    port.line(P(0, 0), P(0, 0), sceneTest::Black);
    EXPECT_EQ(out.str(), "100.4 612.5 m\n100.4 612.5 l\nS\n");
}

TEST(IllPortTest, LongPathsAreSplitNotDropped) {
    for (std::size_t n : {8190u, 8191u, 20000u}) {
        Fixture f;
        // An open, unfilled path of n points has n - 1 segments.
        f.port.path(polyline(n), sceneTest::Red, false, false);
        const auto lines = linesOf(f.out.str());
        EXPECT_EQ(lines[0], "1 0 0 XA");
        // The colour line comes first, then the line width.
        EXPECT_EQ(lines[1], "2 w");
        std::size_t pieces = 0;
        std::size_t longest = 0;
        std::size_t current = 0;
        std::size_t segments = 0;
        for (const auto& line : lines) {
            if (line.ends_with(" m")) {
                ++pieces;
                current = 1;
            } else if (line.ends_with(" l")) {
                ++current;
                ++segments;
            } else if (line == "S") {
                // A piece's length is counted in points: its moveto plus each lineto, taken when
                // its S is reached.
                longest = std::max(longest, current);
            }
        }
        // A piece has at most 8190 points, that is 8189 segments, and consecutive pieces share an
        // end point. So n points need ceil((n - 1) / 8189) pieces, which equals (n - 2) / 8189 +
        // 1. For example, 8191 points give 2 pieces and 20000 give 3.
        EXPECT_EQ(pieces, n < 8191 ? 1u : (n - 2) / 8189 + 1) << n;
        EXPECT_LE(longest, 8190u) << n;
        EXPECT_EQ(segments, n - 1) << n;  // every segment once, none lost
    }
}

TEST(IllPortTest, LongFilledPathsBecomeACompoundFill) {
    Fixture f;
    GraphicsPath ring = polyline(9000);
    ring.close();
    f.port.path(ring, sceneTest::Red, sceneTest::Green, false);
    const std::string text = f.out.str();
    const auto compound = text.find("*u\n");
    const auto end = text.find("*U\n");
    ASSERT_NE(compound, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    // The 9000-point fill is written as two fill pieces between the compound markers. The outline
    // follows as two stroked pieces, and no piece uses the combined fill-and-stroke line B.
    EXPECT_EQ(countEnding(text.substr(compound, end - compound), "f"), 2u);
    EXPECT_EQ(countEnding(text.substr(end), "S"), 2u);
    for (const auto& line : linesOf(text)) {
        EXPECT_NE(line, "B");
    }

    Fixture fillOnly;
    const GraphicsStyle noOutline(RGBColor(255, 0, 0), Style_Fill_Only, Size_1, Symbol_None);
    fillOnly.port.path(ring, noOutline, sceneTest::Green, false);
    // With a fill-only style the long ring's outline is not stroked at all.
    EXPECT_EQ(countEnding(fillOnly.out.str(), "S"), 0u);

    Fixture shortRing;
    shortRing.port.path(polyline(4), sceneTest::Red, sceneTest::Green, false);
    // A short path fits in one piece, so fill and outline end in a single B, or F when filling
    // only.
    EXPECT_EQ(linesOf(shortRing.out.str()).back(), "B");
    Fixture shortFill;
    shortFill.port.path(polyline(4), noOutline, sceneTest::Green, false);
    EXPECT_EQ(linesOf(shortFill.out.str()).back(), "F");
}

TEST(IllPortTest, TextFontAndEscapes) {
    Fixture f;
    // Empty text writes nothing, not even a colour.
    f.port.text(P(0, 0), "", Text_Centre, sceneTest::Red, 12);
    EXPECT_TRUE(f.out.str().empty());

    f.port.setFont("Arial", 10);
    // setFont maps Arial to ArialMT, but Arial Bold keeps its name, as the check below shows. The
    // size in the Tf line comes from the text call, not from setFont.
    EXPECT_EQ(f.port.fontName(), "ArialMT");
    f.port.text(P(0, 0), "a(b)c\\d", Text_Lower_Right, sceneTest::Red, 12);
    const std::string text = f.out.str();
    EXPECT_NE(text.find("/_ArialMT 12 Tf\n"), std::string::npos);
    // Parentheses and backslashes are escaped, and the text is padded with a space on each side.
    // Text_Lower_Right is written as 2 Ta.
    EXPECT_NE(text.find("2 Ta\n( a\\(b\\)c\\\\d ) Tx\n(\\r) TX\nTO\n"), std::string::npos);
    EXPECT_EQ(text.rfind("1 0 0 Xa\n0 To\n1 0 0 1 300 200 0 Tp\nTP\n", 0), 0u);

    f.port.setFont("Arial Bold", 9);
    EXPECT_EQ(f.port.fontName(), "Arial Bold");
    f.out.str("");
    // A location value past the named ones writes no Ta line.
    f.port.text(P(0, 0), "x", static_cast<Graphics_Text_Location>(6), sceneTest::Red, 9);
    EXPECT_EQ(f.out.str().find(" Ta\n"), std::string::npos);

    std::ostringstream titled;
    // The title passes through the same escaping and padding as drawn text.
    IllPort port(P(0, 0), 1, 1, titled, "a (b) \\ c");
    port.open(true);
    EXPECT_NE(titled.str().find("%%Title: ( a \\(b\\) \\\\ c )\n"), std::string::npos);
}

TEST(IllPortTest, PieOnTheVerticalAxisIsDrawnInPlace) {
    Fixture f;
    P centre(0, 0);
    P start(0, 1);
    f.port.pie(centre, start, 1, 90, sceneTest::Red, sceneTest::Green, false);
    // pie maps the start point into plot coordinates in place: (0, 1) becomes (300, 300).
    EXPECT_NEAR(start.x(), 300.0f, 1e-3);
    EXPECT_NEAR(start.y(), 300.0f, 1e-3);
    const auto lines = linesOf(f.out.str());
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[2], "300 200 m");
    EXPECT_EQ(lines[3], "300 300 L");
    // A 90 degree sweep clockwise from north ends east of the centre, at 450 200.
    EXPECT_TRUE(lines[4].ends_with(" 450 200 C")) << lines[4];
    EXPECT_EQ(lines[6], "s");
}

TEST(IllPortTest, GroupsArrowsAndSymbols) {
    Fixture f;
    f.port.arrow(P(0, 0), P(0, 0.5f), sceneTest::Red, 0.1f);
    const auto lines = linesOf(f.out.str());
    // The arrow is one group that holds three stroked lines.
    EXPECT_EQ(lines.front(), "u");
    EXPECT_EQ(lines.back(), "U");
    EXPECT_EQ(countEnding(f.out.str(), "S"), 3u);

    f.out.str("");
    GraphicsStyle fill = sceneTest::Green;
    f.port.point(P(0, 0),
                 GraphicsStyle(RGBColor(255, 0, 0), Style_Solid, Size_1, Symbol_Filled_Circle), 2,
                 fill, true);
    // A filled circle is filled with the given fill style, whose green is written as 0 0.502 0
    // (128 / 255 to four digits), and it ends in b.
    EXPECT_TRUE(f.port.filled());
    EXPECT_EQ(linesOf(f.out.str()).back(), "b");
    EXPECT_NE(f.out.str().find("0 0.502 0 Xa\n"), std::string::npos);

    f.out.str("");
    f.port.point(P(0, 0),
                 GraphicsStyle(RGBColor(255, 0, 0), Style_Solid, Size_1, Symbol_Open_Triangle), 2,
                 fill, true);
    EXPECT_TRUE(f.out.str().empty());
    EXPECT_FALSE(f.port.filled());
}

namespace {

// The numbers of a line before its operator.
std::vector<double> operands(const std::string& line) {
    // Extraction stops at the first word that is not a number, so only the leading operands are
    // kept.
    std::istringstream in(line);
    std::vector<double> values;
    for (double v; in >> v;) values.push_back(v);
    return values;
}

// How far the Bezier curves of a pie about the origin stray from the unit
// circle, and where the last one ends, in normalised plot coordinates: the
// port maps them by centre (cx, cy) and half extents (hw, hh), which keeps
// every Bezier a Bezier.
struct PieCurves {
    // Number of curve lines found.
    int count = 0;
    // Largest distance from radius 1 among all samples.
    double worst = 0;
    // x of the last curve's end point.
    double endX = 0;
    // y of the last curve's end point.
    double endY = 0;
};

PieCurves pieCurves(const std::string& text, double cx, double cy, double hw, double hh) {
    PieCurves found;
    double x = 0;
    double y = 0;
    for (const auto& line : linesOf(text)) {
        std::vector<double> v = operands(line);
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = i % 2 == 0 ? (v[i] - cx) / hw : (v[i] - cy) / hh;
        // An L line sets the current point, which is the start of the first curve.
        if (line.ends_with(" L") && v.size() == 2) {
            x = v[0];
            y = v[1];
        } else if ((line.ends_with(" C") || line.ends_with(" c")) && v.size() == 6) {
            ++found.count;
            // Samples 65 points, t = 0 to 1 in steps of 1/64, using the cubic Bernstein weights.
            for (int i = 0; i <= 64; ++i) {
                const double t = i / 64.0;
                const double a = (1 - t) * (1 - t) * (1 - t);
                const double b = 3 * (1 - t) * (1 - t) * t;
                const double c = 3 * (1 - t) * t * t;
                const double d = t * t * t;
                const double px = a * x + b * v[0] + c * v[2] + d * v[4];
                const double py = a * y + b * v[1] + c * v[3] + d * v[5];
                found.worst = std::max(found.worst, std::fabs(std::hypot(px, py) - 1));
            }
            // Each curve's end becomes the start of the next curve.
            x = found.endX = v[4];
            y = found.endY = v[5];
        }
    }
    return found;
}

using testSupport::runCommand;

}  // namespace

// One Bezier segment strays from the circle beyond a quarter turn: a pie is
// drawn in pieces of at most 90 degrees, clockwise from its start.
TEST(IllPortTest, PiesOfAnySweepFollowTheirCircle) {
    // The expected piece count is ceil(sweep / 90): 45 and 90 need 1, 135 needs 2, 270 needs 3 and
    // 359 needs 4. The start (0.6, 0.8) already lies on the unit circle.
    const struct {
        float startX, startY, sweep;
        int pieces;
    } cases[] = {
        {1, 0, 45, 1},        {1, 0, 90, 1},  {1, 0, 135, 2}, {1, 0, 270, 3},
        {0.6f, 0.8f, 359, 4}, {0, 1, 270, 3},  // on the y axis: turned and turned back
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "start " << c.startX << " " << c.startY << " sweep " << c.sweep);
        Fixture f;
        P centre(0, 0);
        P start(c.startX, c.startY);
        f.port.pie(centre, start, 1, c.sweep, sceneTest::Red, sceneTest::Green, true);
        const std::string text = f.out.str();
        // The Fixture port has centre (300, 200) and half extents 150 by 100.
        const PieCurves curves = pieCurves(text, 300, 200, 150, 100);
        EXPECT_EQ(curves.count, c.pieces) << text;
        // A quarter turn strays by 0.03%; the four written digits add up to 0.05%.
        EXPECT_LT(curves.worst, 0.002) << text;
        // Clockwise means subtracting the sweep from the start angle. From (1, 0), a sweep of 270
        // ends at -3π/2, which is the point (0, 1).
        const double end = std::atan2(c.startY, c.startX) - c.sweep * M_PI / 180;
        EXPECT_NEAR(curves.endX, std::cos(end), 0.001) << text;
        EXPECT_NEAR(curves.endY, std::sin(end), 0.001) << text;
        const auto lines = linesOf(text);
        // Two leading lines, the moveto, the lineto to the start, one curve per piece, the final
        // curve, the lineto back to the centre and the closing line make 6 + pieces.
        ASSERT_EQ(lines.size(), 6u + c.pieces) << text;
        EXPECT_EQ(lines[2], "300 200 m");
        EXPECT_TRUE(lines[3].ends_with(" L"));
        EXPECT_TRUE(lines[3 + c.pieces].ends_with(" C")) << text;  // the corner at the end
        EXPECT_EQ(lines[4 + c.pieces], "300 200 l");
    }
}

TEST(IllPortTest, FontNameIsOnePostScriptName) {
    Fixture f;
    f.port.setFont("DejaVu Sans", 10);
    f.port.text(P(0, 0), "x", Text_Centre, sceneTest::Red, 12);
    // A name with a space is written with a hyphen in its place, so it stays a single PostScript
    // name.
    EXPECT_NE(f.out.str().find("\n/_DejaVu-Sans 12 Tf\n"), std::string::npos) << f.out.str();
}

// Ghostscript runs the whole file: every name is one name, every operator
// finds its operands, and the marks lie where the drawing put them.
TEST(IllPortTest, GhostscriptRunsTheFile) {
    // runCommand returns the exit status and the captured output.
    if (runCommand("gs --version").first != 0) {
        GTEST_SKIP() << "Ghostscript (gs) is not installed";
    }
    testSupport::TempFile file(".ps");
    {
        std::ofstream out(file.path(), std::ios::binary);
        // The text from testSupport::illustratorOperators() is written ahead of the port's output
        // in the same file.
        out << testSupport::illustratorOperators();
        IllPort port(P(300, 200), 150, 150, out, "pie (270)");
        port.open(true);
        port.setFont("DejaVu Sans", 10);
        port.addPortColor(RGBColor(255, 0, 0));
        port.initialize();
        P centre(0, 0);
        P start(1, 0);
        port.pie(centre, start, 1, 270, sceneTest::Red, sceneTest::Red, true);
        port.text(P(0, 0), "N (0)", Text_Centre, sceneTest::Black, 12);
        port.close();
        // Prints STACK= followed by the number of operands left on the stack. Zero means every
        // operator consumed what it was given.
        out << "count (STACK=) print =\n";
    }
    const auto [status, output] =
        runCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox " + file.name());
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("STACK=0\n"), std::string::npos) << output;
    // Three quarters of the circle about (300, 200) of radius 150 reach its
    // whole box; half the default line width lies outside.
    const auto at = output.find("%%HiResBoundingBox:");
    ASSERT_NE(at, std::string::npos) << output;
    const std::vector<double> box =
        operands(output.substr(at + 19, output.find('\n', at) - at - 19));
    ASSERT_EQ(box.size(), 4u) << output;
    EXPECT_NEAR(box[0], 150, 1.5) << output;
    EXPECT_NEAR(box[1], 50, 1.5) << output;
    EXPECT_NEAR(box[2], 450, 1.5) << output;
    EXPECT_NEAR(box[3], 350, 1.5) << output;
}

// Ghostscript sets the texts of the file in its Helvetica (URW's, which rounds
// a few widths otherwise): the advance widths it reports are the port's
// measures, the spaces the file puts around each text included.
TEST(IllPortTest, TextExtentIsTheWidthGhostscriptSets) {
    if (runCommand("gs --version").first != 0) {
        GTEST_SKIP() << "Ghostscript (gs) is not installed";
    }
    std::string ascii;
    for (char c = ' '; c <= '~'; ++c)
        // The file does not escape parentheses and backslashes, and Ghostscript
        // reads ' and ` as the curly quotes of its standard encoding.
        if (std::string("()\\'`").find(c) == std::string::npos) ascii += c;
    const std::vector<std::string> texts = {"13 sig.", "Kamb. InvAreaSq", "Start : 2, CI = 2",
                                            ascii};
    testSupport::TempFile file(".ps");
    std::vector<float> measured;
    {
        std::ofstream out(file.path(), std::ios::binary);
        out << testSupport::illustratorOperators();
        // Set each text in Helvetica at its size and print its advance width.
        out << "/Tf {exch pop /Helvetica findfont exch scalefont setfont} def\n"
               "/Tx {stringwidth pop (WIDTH ) print =} def\n";
        IllPort writer(P(300, 200), 150, 150, out, "widths");
        writer.open(true);
        writer.setFont("Arial", 10);
        for (const std::string& text : texts) {
            writer.text(P(0, 0), text, Text_Lower_Left, sceneTest::Black, 10);
            // The port's own measure for each text is collected in the same order as the widths
            // Ghostscript prints.
            measured.push_back(writer.textExtent(text, 10).width);
        }
        writer.close();
    }
    const auto [status, output] =
        runCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -dNODISPLAY " + file.name());
    ASSERT_EQ(status, 0) << output;
    std::vector<double> widths;
    for (const std::string& line : linesOf(output))
        if (line.rfind("WIDTH ", 0) == 0) widths.push_back(std::stod(line.substr(6)));
    ASSERT_EQ(widths.size(), texts.size()) << output;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        // Each pair must agree to within 0.2 percent of Ghostscript's width.
        EXPECT_NEAR(measured[i], widths[i], 0.002 * widths[i]);  // its widths round otherwise
    }
}
