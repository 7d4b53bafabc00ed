/*
 * Loads a seeded Stereonet text into a DataManager dataset and stores its planes and lines as a
 * stereo plot would. These are collected into pole and line collections, and ContourCounter draws
 * Kamb contours through a DxfPort into a temporary file. An outside Python script using ezdxf then
 * audits the file, counts its polylines and checks that every vertex lies within the drawn circle.
 * The test skips when python3 with ezdxf is missing.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "ornGraphics/DxfPort.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/graphics/TempFile.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"
#include "tlCore/plots/ContourCounter.h"

using namespace kxCore;

namespace {

class ContourExportTest : public testSupport::CleanCoreTest {};

// A Stereonet file of planes about a fold (poles on a girdle) and lines
// about its axis, seeded.
std::string stereonetText() {
    std::mt19937 random(42);
    std::normal_distribution<double> spread(0.0, 6.0);
    std::ostringstream text;
    text << "AD\n";
    for (int i = 0; i < 150; ++i) {
        // Under the first header come 150 planes as dip direction and dip. Dip directions
        // alternate about 90 and 270 with a normal spread of 6 degrees, and dips step through 20,
        // 32, 44, 56 and 68 plus spread, clamped to 0 to 90.
        const int dipDirection = (i % 2 == 0 ? 90 : 270) + static_cast<int>(spread(random));
        const int dip = std::clamp(20 + (i % 5) * 12 + static_cast<int>(spread(random)), 0, 90);
        // Adding 360 before % 360 keeps the result non-negative if the spread pushes a direction
        // below 0.
        text << ' ' << (dipDirection + 360) % 360 << ' ' << dip << '\n';
    }
    text << "TP\n";
    // Under the second header come 50 lines trending about 0 and plunging about 10.
    for (int i = 0; i < 50; ++i) {
        text << ' ' << (360 + static_cast<int>(spread(random))) % 360 << ' '
             << std::clamp(10 + static_cast<int>(spread(random)), 0, 90) << '\n';
    }
    return text.str();
}

// Runs a shell command and returns its standard output. A failed popen returns a message that none
// of the expected lines can match.
std::string run(const std::string& command) {
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return "popen failed";
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
    ::pclose(pipe);
    return output;
}

}  // namespace

// A loaded dataset, stored as a stereo plot stores it (planes as great
// circles, lines as points), contoured onto a DXF drawing that an outside
// reader accepts.
TEST_F(ContourExportTest, LoadedDatasetIsContouredIntoADxfDrawing) {
    if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "python3 with ezdxf is not installed";
    }
    auto& manager = DataManager::instance();
    DatasetId id;
    ASSERT_EQ(manager.createDataset(id, "fold.txt", false, DatasetId()), 1);
    kxIEColumnOptions options;
    options.initStereonet();
    std::istringstream in(stereonetText());
    ASSERT_EQ(manager.addData(id, options, kxIEDataTypeOrder(), in), 1);
    // All 150 planes must load; every record that is not planar is stored as a line below.
    ASSERT_EQ(manager.getNumPlanes(id), 150u);

    PlotStorage planes;
    PlotStorage lines;
    for (const auto& datum : manager.getDatasetFromId(id)->getDataList()) {
        const auto* record = datum->data();
        if (record->isPlanar()) {
            planes[PlotStorageKey(PackedOrientation(record->getStrike(), record->getDip()),
                                  PlotStyleKey(1))]
                .emplace_back(datum->id(), 1.0f);
        } else {
            lines[PlotStorageKey(PackedOrientation(record->getTrend(), record->getPlunge()),
                                 PlotStyleKey(2))]
                .emplace_back(datum->id(), 1.0f);
        }
    }
    OrientedPlotData linear;
    OrientedPlotData planar;
    collectLayer(lines, linear);
    collectPlanarLayer(planes, Plot_As_Plane, planar);

    ContourParams settings;
    settings.contourMethod() = Contour_Kamb;
    settings.gridSize() = 50;
    const StereoContourGeometry geometry(true, true);
    testSupport::TempFile file(".dxf");
    {
        // Closing this scope closes the stream, so the file is complete before the script reads
        // it.
        std::ofstream out(file.path(), std::ios::binary);
        // The net is centred at (200, 200) with radius 150, the same values the script's check
        // uses, with a tolerance of 0.1.
        ornGraphics::DxfPort port({200.0f, 200.0f}, 150.0f, 150.0f, out, "Contoured");
        port.open(true);
        port.beginGroup();
        // Levels are written into the settings' own contour list, which is checked to be non-empty
        // afterwards.
        ContourCounter counter(&geometry, &settings, &linear, &planar, &settings.contourInfo());
        ASSERT_TRUE(counter.generate(port));
        port.endGroup();
        port.close();
    }
    EXPECT_FALSE(settings.contourInfo().empty());

    testSupport::TempFile script(".py");
    std::ofstream(script.path()) << R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("errors", len(auditor.errors))
print("polylines", sum(1 for e in doc.modelspace() if e.dxftype() == "POLYLINE"))
inside = all(((v.dxf.location.x - 200) ** 2 + (v.dxf.location.y - 200) ** 2) ** 0.5 <= 150.1
             for e in doc.modelspace() if e.dxftype() == "POLYLINE" for v in e.vertices)
print("inside", inside)
)";
    const std::string output =
        run("/usr/bin/python3 " + script.name() + " " + file.name() + " 2>&1");
    // The audit must find no errors, at least one polyline must exist, and every vertex must lie
    // within the circle.
    EXPECT_NE(output.find("errors 0\n"), std::string::npos) << output;
    EXPECT_EQ(output.find("polylines 0\n"), std::string::npos) << output;
    EXPECT_NE(output.find("inside True\n"), std::string::npos) << output;
}
