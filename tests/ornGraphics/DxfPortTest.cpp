/*
 * Tests DxfPort by reading its DXF text back as (code, value) line pairs and checking chosen
 * groups: the header's extents and limits, the layer table, number format, colour numbers, arcs,
 * text, symbols, pies and entity handles. Most tests use Fixture, whose port has already written
 * its header and whose stream is emptied, so only the calls under test appear. A whole scene is
 * also compared with a golden file and, when python3 with ezdxf is present, read back by ezdxf as
 * an outside check.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ornGraphics/DxfPort.h"
#include "tests/ornGraphics/FilePortScene.h"
#include "tests/support/graphics/TempFile.h"

using namespace ornGraphics;
using sceneTest::P;

namespace {

using Group = std::pair<std::string, std::string>;

// The file as (code, value) pairs, the code as written (with its blanks).
std::vector<Group> groupsOf(const std::string& dxf) {
    std::vector<Group> groups;
    std::istringstream in(dxf);
    std::string code;
    std::string value;
    // Reads two lines per group; a final code line with no value line after it is dropped.
    while (std::getline(in, code) && std::getline(in, value)) {
        groups.emplace_back(code, value);
    }
    return groups;
}

// The groups of the first entity of a type written after the header.
std::vector<Group> entity(const std::string& dxf, const std::string& type) {
    const auto groups = groupsOf(dxf);
    std::vector<Group> out;
    bool inside = false;
    for (const auto& g : groups) {
        // A code-0 group starts a new entity: it ends a match already being collected, otherwise
        // collecting starts if its value is the type. With no match the result is empty.
        if (g.first == "  0") {
            if (inside) {
                break;
            }
            inside = g.second == type;
            continue;
        }
        if (inside) {
            out.push_back(g);
        }
    }
    return out;
}

std::string value(const std::vector<Group>& groups, const std::string& code, int nth = 0) {
    for (const auto& g : groups) {
        if (g.first == code && nth-- == 0) {
            return g.second;
        }
    }
    return "<none>";
}

// A port already past its file header, the output cleared.
struct Fixture {
    std::ostringstream out;
    // Centre (300, 200) with scales 150 and 100: the header extents come out 150 to 450 by 100 to
    // 300, and the pie test maps (0, 0.5) to (300, 250).
    DxfPort port{P(300, 200), 150, 100, out, "plot"};
    Fixture() {
        port.open(true);
        // Clearing after open leaves only what each test draws, so the entity helpers find the
        // drawn entity first.
        out.str("");
    }
};

}  // namespace

TEST(DxfPortTest, SceneMatchesGoldenFile) {
    std::ostringstream out;
    {
        DxfPort port(P(200, 150), 100, 100, out, "Test (plot)");
        sceneTest::drawScene(port);
    }
    EXPECT_EQ(out.str(), sceneTest::golden("scene.dxf", out.str()));
}

TEST(DxfPortTest, HeaderInGeneralNotation) {
    std::ostringstream out;
    DxfPort port(P(300, 200), 150, 100, out, "plot");
    port.open(true);
    const std::string text = out.str();
    // The file opens with a 999 comment group, and the header numbers are in general notation, 150
    // rather than 150.0000. Extents are the centre minus and plus the scales: 300 - 150 = 150 to
    // 450, and 200 - 100 = 100 to 300.
    EXPECT_EQ(text.rfind("999\nDXF exporter 1.1", 0), 0u);
    EXPECT_NE(text.find("  9\n$EXTMIN\n 10\n150\n 20\n100\n  9\n$EXTMAX\n 10\n450\n 20\n300\n"),
              std::string::npos);
    EXPECT_NE(text.find("  9\n$LIMMIN\n 10\n0.0\n 20\n0.0\n  9\n$LIMMAX\n 10\n450\n 20\n300\n"),
              std::string::npos);
    EXPECT_NE(text.find("  2\nLAYER\n 70\n1\n  0\nLAYER\n  2\n0\n 70\n0\n 62\n1\n  6\nCONTINUOUS\n "
                        " 0\nENDTAB\n"),
              std::string::npos);
    // open(true) stops inside an open ENTITIES section, which close() then ends with ENDSEC and
    // EOF; the 25 characters are the last four lines.
    EXPECT_EQ(text.substr(text.size() - 25), "  0\nSECTION\n  2\nENTITIES\n");
    EXPECT_NE(text.find("  0\nSECTION\n  2\nBLOCKS\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"),
              std::string::npos);
    out.str("");
    port.close();
    EXPECT_EQ(out.str(), "  0\nENDSEC\n  0\nEOF\n");
}

TEST(DxfPortTest, HeaderOnlyAndBadStream) {
    std::ostringstream out;
    DxfPort port(P(300, 200), 150, 100, out, "plot");
    port.setExtents(P(1, 2), P(3, 4));
    port.setLimits(P(-1, -2), P(5, 6));
    // Extents and limits set before open replace those taken from the centre and scales, and
    // open(false) writes only the header section.
    port.open(false);
    const std::string text = out.str();
    EXPECT_NE(text.find("$EXTMIN\n 10\n1\n 20\n2\n  9\n$EXTMAX\n 10\n3\n 20\n4\n"),
              std::string::npos);
    EXPECT_NE(text.find("$LIMMIN\n 10\n-1\n 20\n-2\n  9\n$LIMMAX\n 10\n5\n 20\n6\n"),
              std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 11), "  0\nENDSEC\n");
    EXPECT_EQ(text.find("TABLES"), std::string::npos);

    std::ostringstream bad;
    bad.setstate(std::ios::badbit);
    DxfPort badPort(P(0, 0), 1, 1, bad, "plot");
    badPort.open(true);
    EXPECT_TRUE(bad.str().empty());
}

TEST(DxfPortTest, LayersAreSortedWithRunningColours) {
    std::ostringstream out;
    DxfPort port(P(0, 0), 1, 1, out, "plot");
    port.addLayer("Data");
    port.addLayer("Annotations");
    // Layer 0 survives destroyLayer, so the table holds three layers in name order, 0, Annotations
    // and Data, numbered 1, 2 and 3 in group 62; destroyLayers also keeps 0.
    port.destroyLayer("0");
    port.open(true);
    EXPECT_NE(
        out.str().find(" 70\n3\n  0\nLAYER\n  2\n0\n 70\n0\n 62\n1\n  6\nCONTINUOUS\n  0\nLAYER\n  "
                       "2\nAnnotations\n"
                       " 70\n0\n 62\n2\n  6\nCONTINUOUS\n  0\nLAYER\n  2\nData\n 70\n0\n 62\n3\n"),
        std::string::npos);
    port.destroyLayers();
    EXPECT_EQ(port.layers(), std::set<std::string>{"0"});
}

TEST(DxfPortTest, FixedNotationFromTheFirstPath) {
    Fixture f;
    f.port.circle(P(200, 150), 100, sceneTest::Red, sceneTest::Red, false, false);
    // Before any path, coordinates are written in general notation (200); the line switches the
    // stream to fixed notation with four decimals, which the later circle and text keep.
    EXPECT_EQ(value(entity(f.out.str(), "CIRCLE"), " 10"), "200");
    f.port.line(P(0, 0), P(1, 1), sceneTest::Red);
    f.out.str("");
    f.port.circle(P(200, 150), 100, sceneTest::Red, sceneTest::Red, false, false);
    f.port.text(P(0, 0), "a", Text_Upper_Left, sceneTest::Red, 10);
    EXPECT_EQ(value(entity(f.out.str(), "CIRCLE"), " 10"), "200.0000");
    EXPECT_EQ(value(entity(f.out.str(), "CIRCLE"), " 40"), "100.0000");
    EXPECT_EQ(value(entity(f.out.str(), "TEXT"), " 10"), "300.0000");
}

TEST(DxfPortTest, PathsAndColours) {
    Fixture f;
    f.port.path(GraphicsPath(), sceneTest::Red, false, true);
    EXPECT_TRUE(f.out.str().empty());

    f.port.line(P(0, 0), P(1, 0), sceneTest::Black);
    auto polyline = entity(f.out.str(), "POLYLINE");
    EXPECT_EQ(value(polyline, " 62"), "0");  // black before any other colour
    // Flag 8 on the polyline and 32 on its vertex mark a 3D polyline in DXF, matching the 3d that
    // ezdxf reports below.
    EXPECT_EQ(value(polyline, " 70"), "8");
    EXPECT_EQ(value(polyline, " 39"), "1");
    const auto vertex = entity(f.out.str(), "VERTEX");
    EXPECT_EQ(value(vertex, " 10"), "300.0000");
    EXPECT_EQ(value(vertex, " 30"), "0.0");
    EXPECT_EQ(value(vertex, " 70"), "32");

    f.out.str("");
    f.port.line(P(0, 0), P(1, 0), sceneTest::Red);
    EXPECT_EQ(value(entity(f.out.str(), "POLYLINE"), " 62"), "1");
    f.out.str("");
    f.port.line(P(0, 0), P(1, 0), sceneTest::Black);
    // Once red has been set, black is written as 7 instead of 0.
    EXPECT_EQ(value(entity(f.out.str(), "POLYLINE"), " 62"), "7");
    // Colours off the palette still change the colour.
    f.out.str("");
    f.port.line(P(0, 0), P(1, 0),
                GraphicsStyle(RGBColor(128, 128, 128), Style_Solid, Size_1, Symbol_None));
    EXPECT_EQ(value(entity(f.out.str(), "POLYLINE"), " 62"), "33");
    f.out.str("");
    f.port.line(P(0, 0), P(1, 0),
                GraphicsStyle(RGBColor(255, 0, 43), Style_Solid, Size_1, Symbol_None));
    EXPECT_EQ(value(entity(f.out.str(), "POLYLINE"), " 62"), "240");
    f.out.str("");
    f.port.line(P(0, 0), P(1, 0),
                GraphicsStyle(RGBColor(255, 255, 255), Style_Solid, Size_1, Symbol_None));
    EXPECT_EQ(value(entity(f.out.str(), "POLYLINE"), " 62"), "51");
}

TEST(DxfPortTest, ArcAngles) {
    Fixture f;
    f.port.arc(P(0, 1), P(0, 0), 90, 1, sceneTest::Red);
    auto arc = entity(f.out.str(), "ARC");
    // The arc's angles come out as 360 and 90, not 0 and 90, and its z is 0.
    EXPECT_EQ(value(arc, " 50"), "360");
    EXPECT_EQ(value(arc, " 51"), "90");
    EXPECT_EQ(value(arc, " 30"), "0");

    f.out.str("");
    f.port.greatCircle(1, 0, sceneTest::Red, false);
    arc = entity(f.out.str(), "ARC");
    // Intercept 1 gives an arc about the centre (300, 200) with radius 150, the x scale, from 270
    // to 90 degrees.
    EXPECT_EQ(value(arc, " 10"), "300");
    EXPECT_EQ(value(arc, " 20"), "200");
    EXPECT_EQ(value(arc, " 40"), "150");
    EXPECT_EQ(value(arc, " 50"), "270");
    EXPECT_EQ(value(arc, " 51"), "90");

    f.out.str("");
    f.port.greatCircle(0, 30, sceneTest::Red, false);
    // Intercept 0 is a straight line through the centre, written as a polyline instead of an arc;
    // its first vertex x is 300 - 0.5 * 150 = 225.
    EXPECT_EQ(entity(f.out.str(), "ARC").size(), 0u);
    EXPECT_EQ(groupsOf(f.out.str()).front().second, "POLYLINE");
    EXPECT_EQ(value(entity(f.out.str(), "VERTEX"), " 10"),
              "225.0000");  // (0, 1) turned 30 degrees: x = -0.5

    // A negative intercept is the same circle as the positive one half a turn round.
    std::ostringstream a;
    std::ostringstream b;
    // The two ports differ only in name, and the whole outputs must match, so the name never
    // reaches the entity text.
    DxfPort pa(P(0, 0), 100, 100, a, "a");
    DxfPort pb(P(0, 0), 100, 100, b, "b");
    pa.greatCircle(-0.5f, 10, sceneTest::Red, false);
    pb.greatCircle(0.5f, 190, sceneTest::Red, false);
    EXPECT_EQ(a.str(), b.str());
    EXPECT_EQ(value(entity(a.str(), "ARC"), " 40"), "125");
}

TEST(DxfPortTest, TextHeightAnchorAndLineBreaks) {
    Fixture f;
    f.port.text(P(0, 0), "N", Text_Centre, sceneTest::Red, 10);
    auto text = entity(f.out.str(), "TEXT");
    // Size 10 is written as height 6.5, Text_Centre gives 72 = 4 and 73 = 1, and the entity
    // carries its AcDbText subclass marker.
    EXPECT_EQ(value(text, " 40"), "6.5");
    EXPECT_EQ(value(text, " 72"), "4");
    EXPECT_EQ(value(text, " 73"), "1");
    EXPECT_EQ(value(text, "100"), "AcDbText");

    f.out.str("");
    f.port.text(P(0, 0), "two\r\nlines", static_cast<Graphics_Text_Location>(6), sceneTest::Red, 3);
    text = entity(f.out.str(), "TEXT");
    // A location outside the known ones writes no alignment groups. Size 3 gets the least height,
    // 1, and CR LF becomes two spaces so the text stays on one line.
    EXPECT_EQ(value(text, " 72"), "<none>");
    EXPECT_EQ(value(text, " 73"), "<none>");
    EXPECT_EQ(value(text, " 40"), "1");
    EXPECT_EQ(value(text, "  1"), "two  lines");
}

TEST(DxfPortTest, Symbols) {
    Fixture f;
    GraphicsStyle fill = sceneTest::Green;
    f.port.point(P(0, 0), GraphicsStyle(RGBColor(), Style_Solid, Size_1, Symbol_Open_Triangle), 3,
                 fill, false);
    EXPECT_TRUE(f.out.str().empty());
    // The cross is drawn as two-vertex lines. At y 200 with size 3, the first vertex y is 200 + 3
    // = 203 and the second is 200 - 3 - 1 = 196. Drawing it leaves the port unfilled.
    f.port.point(P(0, 0), sceneTest::CrossSymbol, 3, fill, false);
    const auto groups = groupsOf(f.out.str());
    std::vector<std::string> ys;
    for (const auto& g : groups) {
        if (g.first == " 20") {
            ys.push_back(g.second);
        }
    }
    ASSERT_EQ(ys.size(), 4u);
    EXPECT_EQ(ys[0], "203.0000");
    EXPECT_EQ(ys[1], "196.0000");  // one unit below y - size
    EXPECT_FALSE(f.port.filled());

    f.out.str("");
    f.port.point(P(0, 0), GraphicsStyle(RGBColor(), Style_Solid, Size_1, Symbol_Filled_Square), 3,
                 fill, false);
    // A filled symbol switches the port to filled, unlike the cross.
    EXPECT_TRUE(f.port.filled());
    EXPECT_EQ(entity(f.out.str(), "POLYLINE").size(), 6u);
    size_t vertices = 0;
    for (const auto& g : groupsOf(f.out.str())) {
        vertices += g.first == "  0" && g.second == "VERTEX";
    }
    EXPECT_EQ(vertices, 5u);

    f.out.str("");
    f.port.point(ThreeDPoint<float>(1, 2, 3), false);
    const auto point = entity(f.out.str(), "POINT");
    // Colour 256 is the DXF by-layer colour, and the point goes on layer 0.
    EXPECT_EQ(value(point, " 62"), "256");
    EXPECT_EQ(value(point, " 30"), "3.0000");  // fixed since the symbols' polylines
    EXPECT_EQ(value(point, "  8"), "0");
}

TEST(DxfPortTest, PieIsATwoDimensionalPolylineWithItsBulge) {
    Fixture f;
    P centre(0, 0);
    P start(0, 0.5f);
    f.port.pie(centre, start, 0.5f, 90, sceneTest::Red, sceneTest::Red, true);
    // pie rewrites its point arguments in place with their drawing positions.
    EXPECT_EQ(centre, P(300, 200));
    EXPECT_EQ(start, P(300, 250));
    // Flag 0 makes this a 2D polyline, the kind whose vertices carry a bulge.
    EXPECT_EQ(value(entity(f.out.str(), "POLYLINE"), " 70"), "0");
    const auto groups = groupsOf(f.out.str());
    std::vector<std::string> bulges;
    std::vector<std::string> xs;
    for (const auto& g : groups) {
        if (g.first == " 42") {
            bulges.push_back(g.second);
        }
        if (g.first == " 10") {
            xs.push_back(g.second);
        }
    }
    // The start vertex carries -tan(90 / 4) = -tan(22.5) = -0.4142, the DXF bulge for a quarter
    // turn clockwise from (300, 250) to (375, 200). The next vertex has 0, so the edge back to the
    // centre is straight.
    EXPECT_EQ(bulges, (std::vector<std::string>{"-0.4142", "0"}));
    EXPECT_EQ(xs, (std::vector<std::string>{"300", "300", "375", "300"}));
}

TEST(DxfPortTest, HandlesAreUnique) {
    std::ostringstream out;
    {
        DxfPort port(P(200, 150), 100, 100, out, "plot");
        sceneTest::drawScene(port);
    }
    std::set<std::string> handles;
    std::size_t count = 0;
    // Every group code is written right-aligned in three characters, which groupsOf keeps as is.
    // Every handle (code 5) must be non-zero and unique, and more than 30 of them must be written.
    for (const auto& g : groupsOf(out.str())) {
        if (g.first == "  5") {
            ++count;
            handles.insert(g.second);
            EXPECT_NE(g.second, "0");
        }
        EXPECT_EQ(g.first.size(), 3u) << g.first;
    }
    EXPECT_GT(count, 30u);
    EXPECT_EQ(handles.size(), count);
}

TEST(DxfPortTest, AnOutsideReaderReadsTheDrawing) {
    // The check runs only with a system python3 that can import ezdxf; otherwise the test is
    // skipped rather than failed.
    if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "python3 with ezdxf is not installed";
    }
    testSupport::TempFile file(".dxf");
    {
        // The port lives in an inner scope so the file is complete and closed before the script
        // reads it.
        std::ofstream out(file.path(), std::ios::binary);
        DxfPort port(P(200, 150), 100, 100, out, "Test (plot)");
        sceneTest::drawScene(port);
    }
    testSupport::TempFile script(".py");
    // The script prints the audit's error count, then one line per modelspace entity: its type and
    // colour; for polylines, 2d or 3d, the vertex count and the bulges; for text, the string with
    // spaces as underscores.
    std::ofstream(script.path()) << R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("errors", len(auditor.errors))
for e in doc.modelspace():
    fields = [e.dxftype(), str(e.dxf.color)]
    if e.dxftype() == "POLYLINE":
        fields.append("2d" if e.is_2d_polyline else "3d")
        fields.append(str(len(e.vertices)))
        fields += ["%.4f" % v.dxf.bulge for v in e.vertices]
    if e.dxftype() == "TEXT":
        fields.append(e.dxf.text.replace(" ", "_"))
    print(" ".join(fields))
)";
    const std::string command = "/usr/bin/python3 " + script.name() + " " + file.name() + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    // A non-zero status from the script fails the test and shows its combined output.
    ASSERT_EQ(::pclose(pipe), 0) << output;

    std::map<std::string, int> counts;
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
        counts[line.substr(0, line.find(' '))]++;
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "errors 0") << output;
    EXPECT_EQ(counts["POLYLINE"], 6) << output;
    EXPECT_EQ(counts["ARC"], 3) << output;
    EXPECT_EQ(counts["CIRCLE"], 1) << output;
    EXPECT_EQ(counts["TEXT"], 1) << output;
    // Entity order, colours and polyline kinds must match what the port's own tests pin, with the
    // pie as the only 2D polyline and its -0.4142 bulge.
    const std::vector<std::string> expected = {
        "errors 0",
        "POLYLINE 0 3d 2 0.0000 0.0000",                  // black before any colour change
        "POLYLINE 1 3d 2 0.0000 0.0000",                  // red
        "CIRCLE 5",                                       // blue
        "ARC 1",                                          // red
        "POLYLINE 94 2d 4 0.0000 -0.4142 0.0000 0.0000",  // the green pie, its bulge honoured
        "ARC 5",                                          // great circle, blue
        "ARC 7",                                          // the rim, black
        "POLYLINE 1 3d 2 0.0000 0.0000",                  // the diameter, red
        "POLYLINE 1 3d 2 0.0000 0.0000",                  // the cross symbol
        "POLYLINE 1 3d 2 0.0000 0.0000",
        "TEXT 7 N_(0\\1)_end",
    };
    EXPECT_EQ(lines, expected) << output;
}

// A drawing names no font: each character counts as wide as the text height
// written for the size (the height of capitals), the widest that readers set
// (ezdxf's own estimate), and the line a third taller for descenders.
TEST(DxfPortTest, TextExtentCountsEachCharacterAsWideAsTheTextHeight) {
    Fixture f;
    struct Case {
        std::string text;
        int size;
        float width;
        float height;
    };
    // The seven characters of "13 sig." at height 6.5 give a width of 45.5. The broken line counts
    // ten characters, CR LF as two, at the least height 1. An empty string has no width but still
    // one line's height.
    const Case cases[] = {
        {"13 sig.", 10, 7 * 6.5f, 6.5f * 4 / 3},
        {"two\r\nlines", 3, 10.0f, 4.0f / 3},  // one line; the least height
        {"\xC3\xA9t\xC3\xA9", 12, 3 * 8.5f, 8.5f * 4 / 3},
        {"", 10, 0.0f, 6.5f * 4 / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextExtent extent = f.port.textExtent(c.text, c.size);
        EXPECT_NEAR(extent.width, c.width, 1e-4);
        EXPECT_NEAR(extent.height, c.height, 1e-4);
    }
    EXPECT_TRUE(f.out.str().empty()) << "measuring writes nothing";
}
