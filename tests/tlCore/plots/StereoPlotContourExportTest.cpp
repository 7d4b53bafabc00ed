// A contoured stereo plot of a dataset loaded from a .kxd file: its call list
// on the recording port against a golden file, and its DXF drawing read back
// by an outside reader (the ezdxf package).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ornGraphics/DxfPort.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/core/DataFileBuilder.h"
#include "tests/support/graphics/OutsideReaders.h"
#include "tests/support/graphics/RecordingPort.h"
#include "tests/support/graphics/TempFile.h"
#include "tests/tlCore/plots/StereoPlotFixtures.h"
#include "tlCore/plots/PlotManager.h"
#include "tlCore/plots/StereoPlot.h"

using testSupport::runCommand;

namespace {

testSupport::DataFileRecord record(int type, int strike, int dip, int trend, int plunge) {
    testSupport::DataFileRecord r =
        testSupport::DataFileRecord::orientation(type, strike, dip, trend, plunge);
    r.tokens[0] = type == 0 ? "P" : "L";
    return r;
}

// A binary data file of 24 planes whose poles gather about 130/55 (the
// planes strike about 220 and dip about 35) and 12 lines about 300/25.
std::string foldDatasetFile() {
    testSupport::DataFileBuilder file(kxCore::FileHeader::Current_Version);
    file.emptyHeader();
    for (int i = 0; i < 24; ++i) {
        const int poleTrend = 130 + (i * 7) % 13 - 6;
        const int polePlunge = 55 + (i * 5) % 11 - 5;
        file.record(record(0, (poleTrend + 90) % 360, 90 - polePlunge, -1, -1));
    }
    for (int i = 0; i < 12; ++i)
        file.record(record(1, -1, -1, 300 + (i * 3) % 9 - 4, 25 + (i * 4) % 7 - 3));
    return file.bytes();
}

class StereoPlotContourExportTest : public testSupport::CleanCoreTest {
protected:
    // The dataset written as a .kxd file and loaded from it, plotted on a
    // new stereo plot of the plot manager, with the legend shown.
    void SetUp() override {
        CleanCoreTest::SetUp();
        testSupport::TempFile file(".kxd");
        std::ofstream(file.path(), std::ios::binary) << foldDatasetFile();
        std::ifstream in(file.path(), std::ios::binary);
        const auto data = stereoFixtures::loadDataset(in);
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(data->getDataList().size(), 36u);
        plot = std::dynamic_pointer_cast<kxCore::StereoPlot>(
            kxCore::PlotManager::instance().construct("Stereo"));
        ASSERT_NE(plot, nullptr);
        plot->name("Fold");
        plot->plotParams().setShowPlotLegend(true);
        stereoFixtures::plotDataset(*plot, *data);
    }

    // Kamb counts of the planes' poles and the lines.
    static kxCore::ContourParams settings(unsigned gridSize) {
        kxCore::ContourParams s;
        s.contourMethod() = kxCore::Contour_Kamb;
        s.contourSmoothing() = kxCore::Smoothing_None;
        s.gridSize() = gridSize;
        s.types().planes(true);
        s.types().lines(true);
        return s;
    }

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

}  // namespace

// Frame, contours, contour labels, legend and frame circle, data and the
// plot's labels, call by call, on a sparse grid.
TEST_F(StereoPlotContourExportTest, CallListMatchesItsGoldenFile) {
    auto port = std::make_shared<testSupport::RecordingPort>(
        ornGraphics::TwoDPoint<float>(222, 222), 200.0f, 200.0f);
    plot->port(port);
    plot->contour(settings(20), nullptr);
    ASSERT_TRUE(plot->plotState().has(kxCore::PlotState::Contours_Drawn));
    port->clearCalls();
    plot->generatePlot();
    const std::string log = port->log();
    EXPECT_EQ(log, testSupport::golden(goldenPath("stereo_contoured_calls.txt"), log));
}

// The DXF drawing passes ezdxf's audit (one reader run: starting Python with
// ezdxf is most of the test's time); its contour polylines lie inside the
// frame circle (radius 200 about (222, 222)), and its texts are the contour
// labels under the net, clear of it, and one "<level> sig." beside each legend
// swatch, inside the legend's box as ezdxf measures the text.
TEST_F(StereoPlotContourExportTest, OutsideReaderFindsTheContoursInTheDxf) {
    if (runCommand("/usr/bin/python3 -c 'import ezdxf'").first != 0) {
        GTEST_SKIP() << "python3 with ezdxf is not installed";
    }
    // The number of contour paths, from the same run on a recording port.
    auto recording = std::make_shared<testSupport::RecordingPort>();
    plot->port(recording);
    plot->contour(settings(50), nullptr);
    recording->clearCalls();
    plot->generateContoursOnPort();
    std::size_t contours = 0;
    for (const auto& call : recording->calls()) {
        if (call.name == "endGroup" && call.groupDepth == 1) break;  // the run's group
        if (call.name == "path") ++contours;
    }
    ASSERT_GT(contours, 0u);
    const auto levels = plot->contourParams()->contourInfo();
    ASSERT_FALSE(levels.empty());

    testSupport::TempFile file(".dxf");
    {
        std::ofstream out(file.path(), std::ios::binary);
        const kxCore::PlotSize& size = plot->plotSize();
        auto port = std::make_shared<ornGraphics::DxfPort>(size.center(), size.xHalfSize(),
                                                           size.yHalfSize(), out, plot->name());
        port->open(true);
        plot->port(port);
        plot->generatePlot();
        port->close();
        plot->port(nullptr);
    }
    ASSERT_TRUE(plot->plotState().has(kxCore::PlotState::Contours_Drawn));

    testSupport::TempFile script(".py");
    std::ofstream(script.path()) << R"(import sys, math, ezdxf
from ezdxf.tools.text_size import text_size
doc = ezdxf.readfile(sys.argv[1])
print("errors", len(doc.audit().errors))
for e in doc.modelspace():
    if e.dxftype() == "POLYLINE":
        xs = [v.dxf.location.x for v in e.vertices]
        ys = [v.dxf.location.y for v in e.vertices]
        r = max(math.hypot(x - 222, y - 222) for x, y in zip(xs, ys))
        print("POLYLINE %.4f %.3f %.3f %.3f %.3f" % (r, min(xs), min(ys), max(xs), max(ys)))
    elif e.dxftype() == "TEXT":
        size = text_size(e)
        print("TEXT %.3f %.3f %s %.3f %.3f" % (e.dxf.insert.x, e.dxf.insert.y,
              e.dxf.text.replace(" ", "_"), size.width, size.total_height))
    else:
        print(e.dxftype())
)";
    const auto [status, output] =
        runCommand("/usr/bin/python3 " + script.name() + " " + file.name());
    ASSERT_EQ(status, 0) << output;

    std::vector<std::vector<std::string>> entities;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) entities.push_back(wordsOf(line));
    ASSERT_FALSE(entities.empty());
    EXPECT_EQ(entities[0], (std::vector<std::string>{"errors", "0"})) << output;

    // The contour labels follow the run's last polyline.
    std::size_t label = 0;
    for (std::size_t i = 0; i < entities.size(); ++i) {
        if (entities[i][0] == "TEXT" && entities[i].size() > 3 && entities[i][3] == "Kamb._None") {
            label = i;
            break;
        }
    }
    ASSERT_GT(label, contours) << output;
    for (std::size_t i = label - contours; i < label; ++i) {
        ASSERT_EQ(entities[i][0], "POLYLINE") << i << "\n" << output;
        EXPECT_LE(std::stod(entities[i][1]), 200.001) << i;
    }
    // The label lines start at the net's left edge, one under the other,
    // below the net: their boxes (bottom-left anchored) stay off the circle.
    const auto textBox = [](const std::vector<std::string>& text) {
        const double x = std::stod(text.at(1)), y = std::stod(text.at(2));
        return std::vector<double>{x, y, x + std::stod(text.at(4)), y + std::stod(text.at(5))};
    };
    const std::vector<double> method = textBox(entities[label]);
    ASSERT_EQ(entities[label + 1].size(), 6u);
    EXPECT_EQ(entities[label + 1][3], "Start_:_2,_CI_=_2");
    const std::vector<double> start = textBox(entities[label + 1]);
    EXPECT_DOUBLE_EQ(method[0], 22.0);
    EXPECT_DOUBLE_EQ(start[0], 22.0);
    EXPECT_LE(start[3], method[1] + 1e-3) << "the second line under the first";
    EXPECT_LT(method[3], 22.0 - 1.0) << "the first line under the rim";

    // The legend: its box, then a swatch and a text per level, each text
    // inside the box.
    std::size_t at = label + 2;
    ASSERT_LT(at, entities.size());
    ASSERT_EQ(entities[at].size(), 6u);
    EXPECT_EQ(entities[at][0], "POLYLINE") << "the legend's box";
    const double left = std::stod(entities[at][2]), bottom = std::stod(entities[at][3]);
    const double right = std::stod(entities[at][4]), top = std::stod(entities[at][5]);
    EXPECT_GT(left, 422.0) << "beside the net";
    for (const kxCore::ContourInfo& level : levels) {
        ASSERT_LT(at + 2, entities.size());
        EXPECT_EQ(entities[at + 1][0], "POLYLINE") << "the swatch";
        const std::vector<std::string>& text = entities[at + 2];
        ASSERT_EQ(text.size(), 6u) << output;
        EXPECT_EQ(text[0], "TEXT");
        EXPECT_EQ(text[3], std::to_string(level.contourLevel()) + "_sig.");
        const std::vector<double> box = textBox(text);
        EXPECT_GE(box[0], left) << text[3];
        EXPECT_GE(box[1], bottom) << text[3];
        EXPECT_LE(box[2], right) << text[3];
        EXPECT_LE(box[3], top) << text[3];
        at += 2;
    }
    // The frame circle over it all.
    ASSERT_LT(at + 1, entities.size());
    EXPECT_EQ(entities[at + 1][0], "CIRCLE");
}
