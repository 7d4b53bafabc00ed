// A rose and a tangent plot of a dataset loaded from a .kxd file: the calls
// each makes on a recording port, against a golden list, and the DXF drawing
// each exports, read back by an outside reader (the ezdxf package).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ornGraphics/DxfPort.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/graphics/OutsideReaders.h"
#include "tests/support/graphics/RecordingPort.h"
#include "tests/support/graphics/TempFile.h"
#include "tests/tlCore/plots/StereoPlotFixtures.h"
#include "tlCore/plots/PlotManager.h"
#include "tlCore/plots/RosePlot.h"
#include "tlCore/plots/TangentPlot.h"

using stereoFixtures::Degree;
using stereoFixtures::P;
using stereoFixtures::SmallDataset;
using testSupport::runCommand;

namespace {

class RoseTangentExportTest : public testSupport::CleanCoreTest {
protected:
    // The small dataset written as a .kxd file, loaded from it and plotted
    // on a new plot of that kind made by the plot manager.
    std::shared_ptr<kxCore::Plot> plotOfLoadedDataset(const std::string& type) {
        testSupport::TempFile file(".kxd");
        std::ofstream(file.path(), std::ios::binary) << stereoFixtures::smallDatasetFile();
        std::ifstream in(file.path(), std::ios::binary);
        const auto data = stereoFixtures::loadDataset(in);
        EXPECT_NE(data, nullptr);
        if (!data) return nullptr;
        EXPECT_EQ(data->getDataList().size(), 3u);
        auto plot = kxCore::PlotManager::instance().construct(type);
        EXPECT_NE(plot, nullptr);
        if (!plot) return nullptr;
        plot->name("Small dataset");
        stereoFixtures::plotDataset(*plot, *data);
        return plot;
    }

    // Every call of one generation on a recording port of the plot's size.
    static std::string callLog(kxCore::Plot& plot) {
        const kxCore::PlotSize& size = plot.plotSize();
        auto port = std::make_shared<testSupport::RecordingPort>(size.center(), size.xHalfSize(),
                                                                 size.yHalfSize());
        plot.port(port);
        port->clearCalls();
        plot.generatePlot();
        plot.port(nullptr);
        return port->log();
    }

    // The DXF drawing of one generation.
    static std::string dxfOf(kxCore::Plot& plot) {
        std::ostringstream out;
        const kxCore::PlotSize& size = plot.plotSize();
        auto port = std::make_shared<ornGraphics::DxfPort>(size.center(), size.xHalfSize(),
                                                           size.yHalfSize(), out, plot.name());
        port->open(true);
        plot.port(port);
        plot.generatePlot();
        port->close();
        plot.port(nullptr);
        return out.str();
    }

    // Each entity of the drawing as words: type, colour index, then for a
    // circle its centre and radius, for a polyline its vertex count and each
    // vertex with its bulge, for a text its insertion point and text.
    static std::vector<std::vector<std::string>> readBack(const std::string& dxf) {
        testSupport::TempFile file(".dxf");
        std::ofstream(file.path(), std::ios::binary) << dxf;
        testSupport::TempFile script(".py");
        std::ofstream(script.path()) << R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print("errors", len(doc.audit().errors))
for e in doc.modelspace():
    fields = [e.dxftype(), str(e.dxf.color)]
    if e.dxftype() == "CIRCLE":
        fields += ["%.3f" % v for v in (e.dxf.center.x, e.dxf.center.y, e.dxf.radius)]
    if e.dxftype() == "POLYLINE":
        fields.append(str(len(e.vertices)))
        for v in e.vertices:
            fields += ["%.3f" % v.dxf.location.x, "%.3f" % v.dxf.location.y,
                       "%.4f" % v.dxf.bulge]
    if e.dxftype() == "TEXT":
        fields += ["%.3f" % e.dxf.insert.x, "%.3f" % e.dxf.insert.y, e.dxf.text.replace(" ", "_")]
    print(" ".join(fields))
)";
        const auto [status, output] =
            runCommand("/usr/bin/python3 " + script.name() + " " + file.name());
        EXPECT_EQ(status, 0) << output;
        std::vector<std::vector<std::string>> entities;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);) {
            std::istringstream words(line);
            entities.emplace_back();
            for (std::string word; words >> word;) entities.back().push_back(word);
        }
        return entities;
    }

    static bool haveEzdxf() { return runCommand("/usr/bin/python3 -c 'import ezdxf'").first == 0; }

    // Where the plot's unit point lies in the file: centre (222, 222), half size 200.
    static P inFile(const P& unit) { return P(222 + 200 * unit.x(), 222 + 200 * unit.y()); }
};

std::string goldenPath(const std::string& name) {
    return std::string(TREVALINOR_SOURCE_DIR) + "/tests/tlCore/plots/golden/" + name;
}

double number(const std::vector<std::string>& words, std::size_t i) {
    return i < words.size() ? std::stod(words[i]) : NAN;
}

std::map<std::string, int> countTypes(const std::vector<std::vector<std::string>>& entities) {
    std::map<std::string, int> counts;
    for (const auto& entity : entities)
        if (!entity.empty()) counts[entity[0]]++;
    return counts;
}

P atAzimuth(double azimuth, double radius) {
    return P(static_cast<float>(radius * std::sin(azimuth * Degree)),
             static_cast<float>(radius * std::cos(azimuth * Degree)));
}

}  // namespace

TEST_F(RoseTangentExportTest, RoseCallsMatchTheGoldenList) {
    const auto plot = plotOfLoadedDataset("Rose");
    ASSERT_NE(plot, nullptr);
    const std::string calls = callLog(*plot);
    EXPECT_EQ(calls, testSupport::golden(goldenPath("rose_small.calls"), calls));
}

TEST_F(RoseTangentExportTest, TangentCallsMatchTheGoldenList) {
    const auto plot = plotOfLoadedDataset("Tangent");
    ASSERT_NE(plot, nullptr);
    const std::string calls = callLog(*plot);
    EXPECT_EQ(calls, testSupport::golden(goldenPath("tangent_small.calls"), calls));
}

// The rose of the four azimuths 30 (the plane's strike), 120 (the fault's
// strike), 210 (its slip line) and 250 (the line): one datum in each of four
// classes of 20 degrees, so four equal petals reaching the frame.
TEST_F(RoseTangentExportTest, AnOutsideReaderFindsTheRoseInTheDxf) {
    if (!haveEzdxf()) GTEST_SKIP() << "python3 with ezdxf is not installed";
    const auto plot = plotOfLoadedDataset("Rose");
    ASSERT_NE(plot, nullptr);
    const auto entities = readBack(dxfOf(*plot));
    ASSERT_FALSE(entities.empty());
    EXPECT_EQ(entities[0], (std::vector<std::string>{"errors", "0"}));
    auto counts = countTypes(entities);
    EXPECT_EQ(counts["CIRCLE"], 5);     // the frequency rings
    EXPECT_EQ(counts["POLYLINE"], 19);  // 12 spokes, 4 petals, the arrow's 3 strokes
    EXPECT_EQ(counts["TEXT"], 6);

    // Rings at the square roots of the fifths (area scaling).
    for (int k = 1; k <= 5; ++k) {
        const auto& ring = entities[static_cast<std::size_t>(k)];
        ASSERT_EQ(ring[0], "CIRCLE");
        EXPECT_NEAR(number(ring, 2), 222.0, 1e-3);
        // The file keeps four significant digits of a radius.
        EXPECT_NEAR(number(ring, 4), 200.0 * std::sqrt(k / 5.0), 0.05) << k;
    }

    // Each petal: centre, the class start at radius 1 with the bulge of a
    // 20 degree clockwise arc, the class end, back to the centre.
    const double classStarts[] = {20, 120, 200, 240};
    std::size_t petal = 0;
    for (const auto& entity : entities) {
        if (entity[0] != "POLYLINE" || entity[2] != "4") continue;
        ASSERT_LT(petal, 4u);
        const P centre = inFile(P(0, 0));
        const P start = inFile(atAzimuth(classStarts[petal], 1.0));
        const P end = inFile(atAzimuth(classStarts[petal] + 20, 1.0));
        EXPECT_NEAR(number(entity, 3), centre.x(), 2e-3);
        EXPECT_NEAR(number(entity, 4), centre.y(), 2e-3);
        EXPECT_NEAR(number(entity, 6), start.x(), 2e-3) << petal;
        EXPECT_NEAR(number(entity, 7), start.y(), 2e-3) << petal;
        EXPECT_NEAR(number(entity, 8), -std::tan(20.0 * Degree / 4.0), 1e-4);
        EXPECT_NEAR(number(entity, 9), end.x(), 2e-3) << petal;
        EXPECT_NEAR(number(entity, 10), end.y(), 2e-3) << petal;
        ++petal;
    }
    EXPECT_EQ(petal, 4u);

    // The labels; the resultant of the four azimuths as a geologist sums it.
    double north = 0.0;
    double east = 0.0;
    for (int azimuth : {SmallDataset::Plane_Strike, SmallDataset::Fault_Strike,
                        SmallDataset::Slip_Trend, SmallDataset::Line_Trend}) {
        north += std::cos(azimuth * Degree);
        east += std::sin(azimuth * Degree);
    }
    const long resultant = std::lround(std::atan2(east, north) / Degree + 360.0) % 360;
    const long deviation = std::lround(std::sqrt(1.0 - std::hypot(north, east) / 4.0) / Degree);
    std::vector<std::string> texts;
    for (const auto& entity : entities)
        if (entity[0] == "TEXT") texts.push_back(entity.back());
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Area_Scaling", "Largest_Freq_:_25.00%", "Total_Data_:_4",
                                        "Resultant_:_" + std::to_string(resultant),
                                        "Ang._Dev._:_" + std::to_string(deviation), "N"}));
}

// The tangent plot of the dataset: its frame of rings and spokes, the line
// 250/35 and the slip line 210/60 where tan(plunge) / tan(65) puts them, and
// the labels.
TEST_F(RoseTangentExportTest, AnOutsideReaderFindsTheTangentPlotInTheDxf) {
    if (!haveEzdxf()) GTEST_SKIP() << "python3 with ezdxf is not installed";
    const auto plot = plotOfLoadedDataset("Tangent");
    ASSERT_NE(plot, nullptr);
    const auto entities = readBack(dxfOf(*plot));
    ASSERT_FALSE(entities.empty());
    EXPECT_EQ(entities[0], (std::vector<std::string>{"errors", "0"}));

    // The frame circle, then the twelve rings every 5 degrees below 65.
    ASSERT_GE(entities.size(), 14u);
    EXPECT_EQ(entities[1],
              (std::vector<std::string>{"CIRCLE", "0", "222.000", "222.000", "200.000"}));
    for (int k = 1; k <= 12; ++k) {
        const auto& ring = entities[static_cast<std::size_t>(1 + k)];
        ASSERT_EQ(ring[0], "CIRCLE");
        EXPECT_NEAR(number(ring, 4), 200.0 * std::tan(5 * k * Degree) / std::tan(65 * Degree), 0.05)
            << k;
    }
    // Eight spokes from the centre to just beyond the circle.
    int spokes = 0;
    for (const auto& entity : entities) {
        if (entity[0] != "POLYLINE" || entity[2] != "2") continue;
        if (std::fabs(number(entity, 3) - 222.0) > 1e-3) continue;
        const double length = std::hypot(number(entity, 6) - 222.0, number(entity, 7) - 222.0);
        if (length > 200.0 && length < 205.0) ++spokes;
    }
    EXPECT_EQ(spokes, 8);

    // The line's square and the slip line's circle are centred where the
    // tangent scale puts them. The planes are handed to the port as points
    // with their "Great Cir" symbol, which a file port draws no mark for
    // (the golden call list holds those calls).
    struct Datum {
        int azimuth;
        int plunge;
    };
    const Datum data[] = {{SmallDataset::Line_Trend, SmallDataset::Line_Plunge},
                          {SmallDataset::Slip_Trend, SmallDataset::Slip_Plunge}};
    for (const Datum& datum : data) {
        SCOPED_TRACE(::testing::Message() << datum.azimuth << "/" << datum.plunge);
        const P at = inFile(
            atAzimuth(datum.azimuth, std::tan(datum.plunge * Degree) / std::tan(65.0 * Degree)));
        bool found = false;
        for (const auto& entity : entities) {
            if (entity[0] == "CIRCLE" && std::fabs(number(entity, 2) - at.x()) < 0.05 &&
                std::fabs(number(entity, 3) - at.y()) < 0.05)
                found = true;
            if (entity[0] == "POLYLINE" && entity[2] == "5") {
                // A square: its corners about the centre.
                const double x = (number(entity, 3) + number(entity, 9)) / 2.0;
                const double y = (number(entity, 4) + number(entity, 10)) / 2.0;
                if (std::fabs(x - at.x()) < 2e-3 && std::fabs(y - at.y()) < 2e-3) found = true;
            }
        }
        EXPECT_TRUE(found);
    }

    std::vector<std::string> texts;
    for (const auto& entity : entities)
        if (entity[0] == "TEXT") texts.push_back(entity.back());
    EXPECT_EQ(texts, (std::vector<std::string>{"Tangent_Plot", "Total_Data_:_4", "N"}));
}
