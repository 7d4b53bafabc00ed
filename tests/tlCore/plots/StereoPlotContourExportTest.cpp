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
// labels and one "<level> sig." beside each legend swatch.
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
doc = ezdxf.readfile(sys.argv[1])
print("errors", len(doc.audit().errors))
for e in doc.modelspace():
    if e.dxftype() == "POLYLINE":
        r = max(math.hypot(v.dxf.location.x - 222, v.dxf.location.y - 222) for v in e.vertices)
        print("POLYLINE %.4f" % r)
    elif e.dxftype() == "TEXT":
        print("TEXT %.3f %.3f %s" % (e.dxf.insert.x, e.dxf.insert.y, e.dxf.text.replace(" ", "_")))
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
    EXPECT_EQ(entities[label],
              (std::vector<std::string>{"TEXT", "22.000", "34.000", "Kamb._None"}));
    EXPECT_EQ(entities[label + 1],
              (std::vector<std::string>{"TEXT", "22.000", "22.000", "Start_:_2,_CI_=_2"}));

    // The legend: its box, then a swatch and a text per level.
    std::size_t at = label + 2;
    ASSERT_LT(at, entities.size());
    EXPECT_EQ(entities[at][0], "POLYLINE") << "the legend's box";
    double y = 1.0;
    for (const kxCore::ContourInfo& level : levels) {
        y -= 0.1;
        ASSERT_LT(at + 2, entities.size());
        EXPECT_EQ(entities[at + 1][0], "POLYLINE") << "the swatch";
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.3f", 222 + 200 * (y + 0.01));
        EXPECT_EQ(entities[at + 2],
                  (std::vector<std::string>{"TEXT", "478.000", expected,
                                            std::to_string(level.contourLevel()) + "_sig."}));
        at += 2;
    }
    // The frame circle over it all.
    ASSERT_LT(at + 1, entities.size());
    EXPECT_EQ(entities[at + 1][0], "CIRCLE");
}
