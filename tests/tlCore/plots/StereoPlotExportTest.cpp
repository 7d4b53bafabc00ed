// A stereo plot of a dataset loaded from a .kxd file, exported as a DXF
// drawing and an Illustrator file, and read back by outside readers: the
// ezdxf package and Ghostscript.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ornGraphics/DxfPort.h"
#include "ornGraphics/IllPort.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/graphics/OutsideReaders.h"
#include "tests/support/graphics/TempFile.h"
#include "tests/tlCore/plots/StereoPlotFixtures.h"
#include "tlCore/plots/PlotManager.h"
#include "tlCore/plots/StereoPlot.h"

using stereoFixtures::P;
using stereoFixtures::SmallDataset;
using testSupport::runCommand;

namespace {

class StereoPlotExportTest : public testSupport::CleanCoreTest {
protected:
    // The small dataset written as a .kxd file and loaded from it, plotted
    // on a new stereo plot of the plot manager with default parameters.
    void SetUp() override {
        CleanCoreTest::SetUp();
        testSupport::TempFile file(".kxd");
        std::ofstream(file.path(), std::ios::binary) << stereoFixtures::smallDatasetFile();
        std::ifstream in(file.path(), std::ios::binary);
        const auto data = stereoFixtures::loadDataset(in);
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(data->getDataList().size(), 3u);
        const auto made = kxCore::PlotManager::instance().construct("Stereo");
        ASSERT_NE(made, nullptr);
        plot = std::dynamic_pointer_cast<kxCore::StereoPlot>(made);
        ASSERT_NE(plot, nullptr);
        plot->name("Small dataset");
        stereoFixtures::plotDataset(*plot, *data);
    }

    // The plot drawn on a file port made for it, the port given back afterwards.
    template <typename Port>
    std::string exportTo() {
        std::ostringstream out;
        const kxCore::PlotSize& size = plot->plotSize();
        auto port = std::make_shared<Port>(size.center(), size.xHalfSize(), size.yHalfSize(), out,
                                           plot->name());
        port->open(true);
        plot->port(port);
        plot->generatePlot();
        port->close();
        plot->port(nullptr);
        return out.str();
    }

    // Where the plot's unit point lies in the file: centre (222, 222), half size 200.
    static P inFile(const P& unit) { return P(222 + 200 * unit.x(), 222 + 200 * unit.y()); }

    std::shared_ptr<kxCore::StereoPlot> plot;
};

std::string goldenPath(const std::string& name) {
    return std::string(TREVALINOR_SOURCE_DIR) + "/tests/tlCore/plots/golden/" + name;
}

std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

double number(const std::vector<std::string>& words, std::size_t i) {
    return i < words.size() ? std::stod(words[i]) : NAN;
}

}  // namespace

TEST_F(StereoPlotExportTest, DxfMatchesItsGoldenFile) {
    const std::string dxf = exportTo<ornGraphics::DxfPort>();
    EXPECT_EQ(dxf, testSupport::golden(goldenPath("stereo_small.dxf"), dxf));
}

TEST_F(StereoPlotExportTest, IllustratorMatchesItsGoldenFile) {
    const std::string ai = exportTo<ornGraphics::IllPort>();
    EXPECT_EQ(ai, testSupport::golden(goldenPath("stereo_small.ai"), ai));
}

// ezdxf reads the drawing: the frame, the data in their colours (DXF
// indexes: 1 red, 3 green, 5 blue, 6 magenta; 0 is the port's black before
// any colour change), the labels, and the points where the formulas put them.
TEST_F(StereoPlotExportTest, AnOutsideReaderFindsThePlotInTheDxf) {
    if (runCommand("/usr/bin/python3 -c 'import ezdxf'").first != 0) {
        GTEST_SKIP() << "python3 with ezdxf is not installed";
    }
    testSupport::TempFile file(".dxf");
    std::ofstream(file.path(), std::ios::binary) << exportTo<ornGraphics::DxfPort>();
    testSupport::TempFile script(".py");
    std::ofstream(script.path()) << R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("errors", len(doc.audit().errors))
for e in doc.modelspace():
    fields = [e.dxftype(), str(e.dxf.color)]
    if e.dxftype() == "CIRCLE":
        fields += ["%.3f" % v for v in (e.dxf.center.x, e.dxf.center.y, e.dxf.radius)]
    if e.dxftype() == "POLYLINE":
        points = [v.dxf.location for v in e.vertices]
        fields.append(str(len(points)))
        for p in (points[0], points[len(points) // 2], points[-1]):
            fields += ["%.3f" % p.x, "%.3f" % p.y]
    if e.dxftype() == "TEXT":
        fields += ["%.3f" % e.dxf.insert.x, "%.3f" % e.dxf.insert.y, e.dxf.text.replace(" ", "_")]
    print(" ".join(fields))
)";
    const auto [status, output] =
        runCommand("/usr/bin/python3 " + script.name() + " " + file.name());
    ASSERT_EQ(status, 0) << output;

    std::vector<std::vector<std::string>> entities;
    std::map<std::string, int> counts;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        entities.push_back(wordsOf(line));
        counts[entities.back()[0]]++;
    }
    ASSERT_FALSE(entities.empty());
    EXPECT_EQ(entities[0], (std::vector<std::string>{"errors", "0"})) << output;
    EXPECT_EQ(counts["CIRCLE"], 2) << output;     // the frame; the slip line
    EXPECT_EQ(counts["POLYLINE"], 12) << output;  // cross, 4 ticks, square, 2 circles, arrow
    EXPECT_EQ(counts["TEXT"], 4) << output;
    ASSERT_EQ(entities.size(), 1u + 2 + 12 + 4) << output;

    // The frame: the circle of radius 200 about the plot's centre.
    EXPECT_EQ(entities[1],
              (std::vector<std::string>{"CIRCLE", "0", "222.000", "222.000", "200.000"}));
    // The line 250/35: a magenta filled square of half size 3 about its point.
    const auto& square = entities[8];
    ASSERT_EQ(square[0], "POLYLINE");
    EXPECT_EQ(square[1], "6");
    EXPECT_EQ(square[2], "5");
    const P line = inFile(
        stereoFixtures::project(true, true, SmallDataset::Line_Trend, SmallDataset::Line_Plunge));
    EXPECT_NEAR(number(square, 3), line.x() - 3, 2e-3);
    EXPECT_NEAR(number(square, 4), line.y() + 3, 2e-3);
    EXPECT_NEAR(number(square, 5), line.x() + 3, 2e-3);
    EXPECT_NEAR(number(square, 6), line.y() - 3, 2e-3);

    // The fault plane in blue: from its strike through its dip direction,
    // where its slip line lies, to the other end of its strike.
    const auto& fault = entities[9];
    ASSERT_EQ(fault[0], "POLYLINE");
    EXPECT_EQ(fault[1], "5");
    EXPECT_EQ(fault[2], "37");
    const P start = inFile(stereoFixtures::project(true, true, SmallDataset::Fault_Strike, 0));
    const P slip = inFile(
        stereoFixtures::project(true, true, SmallDataset::Slip_Trend, SmallDataset::Slip_Plunge));
    const P end = inFile(stereoFixtures::project(true, true, SmallDataset::Fault_Strike + 180, 0));
    EXPECT_NEAR(number(fault, 3), start.x(), 2e-3);
    EXPECT_NEAR(number(fault, 4), start.y(), 2e-3);
    EXPECT_NEAR(number(fault, 5), slip.x(), 2e-3);
    EXPECT_NEAR(number(fault, 6), slip.y(), 2e-3);
    EXPECT_NEAR(number(fault, 7), end.x(), 2e-3);
    EXPECT_NEAR(number(fault, 8), end.y(), 2e-3);

    // The slip line: a red open circle of radius 3.
    const auto& lineation = entities[10];
    ASSERT_EQ(lineation[0], "CIRCLE");
    EXPECT_EQ(lineation[1], "1");
    EXPECT_NEAR(number(lineation, 2), slip.x(), 2e-3);
    EXPECT_NEAR(number(lineation, 3), slip.y(), 2e-3);
    EXPECT_EQ(lineation[4], "3.000");

    // The plane in green, through the line of its dip.
    const auto& plane = entities[11];
    ASSERT_EQ(plane[0], "POLYLINE");
    EXPECT_EQ(plane[1], "3");
    const P dip = inFile(stereoFixtures::project(true, true, SmallDataset::Plane_Strike + 90,
                                                 SmallDataset::Plane_Dip));
    EXPECT_NEAR(number(plane, 5), dip.x(), 2e-3);
    EXPECT_NEAR(number(plane, 6), dip.y(), 2e-3);

    // The slip arrow in red, starting at the slip line.
    for (int i = 12; i <= 14; ++i) {
        ASSERT_EQ(entities[i][0], "POLYLINE") << i;
        EXPECT_EQ(entities[i][1], "1") << i;
    }
    EXPECT_NEAR(number(entities[12], 3), slip.x(), 2e-3);
    EXPECT_NEAR(number(entities[12], 4), slip.y(), 2e-3);

    // The labels in red: projection, hemisphere, count, north.
    const std::vector<std::vector<std::string>> labels = {
        {"TEXT", "1", "422.000", "22.000", "Equal_Area"},
        {"TEXT", "1", "422.000", "410.000", "Lower_Hem."},
        {"TEXT", "1", "422.000", "34.000", "Total_Data_:_4"},
        {"TEXT", "1", "222.000", "430.000", "N"}};
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(entities[15 + i], labels[i]);
}

// Ghostscript runs the Illustrator file (its operators defined as plain
// PostScript) and finds the marks within the frame and its ticks.
TEST_F(StereoPlotExportTest, GhostscriptRunsTheIllustratorFile) {
    if (runCommand("gs --version").first != 0) {
        GTEST_SKIP() << "Ghostscript (gs) is not installed";
    }
    testSupport::TempFile file(".ps");
    {
        std::ofstream out(file.path(), std::ios::binary);
        out << testSupport::illustratorOperators() << exportTo<ornGraphics::IllPort>();
        out << "count (STACK=) print =\n";
    }
    const auto [status, output] =
        runCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox " + file.name());
    ASSERT_EQ(status, 0) << output;
    EXPECT_NE(output.find("STACK=0\n"), std::string::npos) << output;
    const auto at = output.find("%%HiResBoundingBox:");
    ASSERT_NE(at, std::string::npos) << output;
    const auto box = wordsOf(output.substr(at + 19, output.find('\n', at) - at - 19));
    ASSERT_EQ(box.size(), 4u) << output;
    // The circle of radius 200 about (222, 222) and the ticks reaching 5
    // beyond it, with half the frame's width of 2 outside.
    EXPECT_NEAR(number(box, 0), 16, 1.5) << output;
    EXPECT_NEAR(number(box, 1), 16, 1.5) << output;
    EXPECT_NEAR(number(box, 2), 428, 1.5) << output;
    EXPECT_NEAR(number(box, 3), 428, 1.5) << output;
}
