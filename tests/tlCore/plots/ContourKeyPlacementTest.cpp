// Where a contoured stereo plot puts its contour legend and its two contour
// label lines, on every plot size the plot size dialog offers and with text
// measured narrow, wide and as the port estimates it: every legend label
// inside the legend's box and clear of the other rows, the label lines clear
// of the net (and so of every great circle drawn on it), of the legend and of
// the plot's other labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ornGraphics/BoundingBox.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/graphics/RecordingPort.h"
#include "tlCore/plots/ContourParams.h"
#include "tlCore/plots/StereoPlot.h"

using ornGraphics::BoundingBox;
using testSupport::PortCall;
using testSupport::RecordingPort;

namespace {

class ContourKeyPlacementTest : public testSupport::CleanCoreTest {};

// The sides the plot size dialog offers, and the frame offset around them.
const int Dialog_Sizes[] = {150, 200, 250, 300, 350, 400, 500, 1000, 1200};
constexpr float Frame_Offset = 22.0f;
constexpr float Tick_Size = 5.0f;

struct Measure {
    const char* name;
    float characterWidth;  // 0: the port's own estimate
    float lineHeight;
};
const Measure Measures[] = {
    {"estimated", 0.0f, 0.0f}, {"narrow", 5.0f, 9.0f}, {"wide", 9.0f, 16.0f}};

// Planes about strike 220 dip 35 drawn as great circles and lines about
// 300/25, contoured by Kamb counts with the legend shown.
struct ContouredPlot {
    std::shared_ptr<RecordingPort> port;
    std::unique_ptr<kxCore::StereoPlot> plot;

    ContouredPlot(int side, const Measure& measure) {
        kxCore::StereoPlotParams params;
        params.setShowPlotLegend(true);
        params.getPlotSize().init(static_cast<float>(side), static_cast<float>(side), Frame_Offset,
                                  Frame_Offset, kxCore::PlotSize::Point(0, 0));
        plot = std::make_unique<kxCore::StereoPlot>(params);
        unsigned id = 1;
        for (int i = 0; i < 30; ++i) {
            const int trend = 130 + (i * 7) % 13 - 6, plunge = 55 + (i * 5) % 11 - 5;
            plot->insert(kxCore::PackedOrientation((trend + 90) % 360, 90 - plunge),
                         kxCore::GeoDataId(1, id++), kxCore::Plot_Plane, 1.0f);
        }
        for (int i = 0; i < 15; ++i)
            plot->insert(kxCore::PackedOrientation(300 + (i * 3) % 9 - 4, 25 + (i * 4) % 7 - 3),
                         kxCore::GeoDataId(1, id++), kxCore::Plot_Line, 1.0f);
        const float half = static_cast<float>(side) / 2.0f;
        port = std::make_shared<RecordingPort>(
            ornGraphics::TwoDPoint<float>(half + Frame_Offset, half + Frame_Offset), half, half);
        if (measure.characterWidth > 0.0f)
            port->setCharacterExtent(measure.characterWidth, measure.lineHeight);
        plot->port(port);
        kxCore::ContourParams settings;
        settings.contourMethod() = kxCore::Contour_Kamb;
        settings.gridSize() = 30;
        settings.types().planes(true);
        settings.types().lines(true);
        plot->contour(settings, nullptr);
        port->clearCalls();
        plot->generatePlot();
    }

    // The room a text call takes, in unit-circle coordinates, as the port
    // measures the text and places it by its anchor.
    BoundingBox textBox(const PortCall& call) const {
        const ornGraphics::TextExtent extent =
            port->textExtent(call.text, static_cast<int>(call.numbers.at(0)));
        const float w = extent.width / port->halfWidth(), h = extent.height / port->halfHeight();
        const ornGraphics::TwoDPoint<float>& at = call.points.at(0);
        switch (call.value) {
            case ornGraphics::Text_Lower_Left:
                return BoundingBox(at.x(), at.y(), at.x() + w, at.y() + h);
            case ornGraphics::Text_Lower_Right:
                return BoundingBox(at.x() - w, at.y(), at.x(), at.y() + h);
            default:  // centred
                return BoundingBox(at.x() - w / 2, at.y() - h / 2, at.x() + w / 2, at.y() + h / 2);
        }
    }

    std::vector<PortCall> textsWhere(bool (*test)(const std::string&)) const {
        std::vector<PortCall> found;
        for (const PortCall& call : port->callsNamed("text"))
            if (test(call.text)) found.push_back(call);
        return found;
    }
};

bool isLegendLabel(const std::string& text) {
    return text.size() > 5 && text.compare(text.size() - 5, 5, " sig.") == 0;
}

bool isContourLabel(const std::string& text) {
    return text.rfind("Kamb. ", 0) == 0 || text.rfind("Start : ", 0) == 0;
}

bool isPlotLabel(const std::string& text) {
    return !isLegendLabel(text) && !isContourLabel(text);
}

// The distance from the plot centre to the nearest point of the box.
double distanceFromCentre(const BoundingBox& box) {
    const double x =
        std::max({0.0, static_cast<double>(box.xMin()), -static_cast<double>(box.xMax())});
    const double y =
        std::max({0.0, static_cast<double>(box.yMin()), -static_cast<double>(box.yMax())});
    return std::hypot(x, y);
}

bool overlaps(const BoundingBox& a, const BoundingBox& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

std::string describe(const BoundingBox& box) {
    return "[" + std::to_string(box.xMin()) + ", " + std::to_string(box.yMin()) + "] to [" +
           std::to_string(box.xMax()) + ", " + std::to_string(box.yMax()) + "]";
}

TEST_F(ContourKeyPlacementTest, EveryLegendLabelLiesInsideTheLegendBox) {
    for (const int side : Dialog_Sizes) {
        for (const Measure& measure : Measures) {
            SCOPED_TRACE(std::to_string(side) + " " + measure.name);
            const ContouredPlot drawn(side, measure);
            const auto rectangles = drawn.port->callsNamed("rectangle");
            ASSERT_FALSE(rectangles.empty());
            const BoundingBox box(rectangles.front().points.at(0), rectangles.front().points.at(1));
            // Off the net and the tick mark on its rim, 5 units long.
            EXPECT_GT(box.xMin(), 1.0f + Tick_Size / drawn.port->halfWidth()) << describe(box);
            const auto labels = drawn.textsWhere(isLegendLabel);
            ASSERT_EQ(labels.size(), drawn.plot->contourParams()->contourInfo().size());
            ASSERT_EQ(rectangles.size(), labels.size() + 1);
            for (std::size_t i = 0; i < labels.size(); ++i) {
                const BoundingBox label = drawn.textBox(labels[i]);
                const BoundingBox swatch(rectangles[i + 1].points.at(0),
                                         rectangles[i + 1].points.at(1));
                EXPECT_TRUE(box.contains(label))
                    << labels[i].text << " " << describe(label) << " in " << describe(box);
                EXPECT_TRUE(box.contains(swatch)) << describe(swatch);
                EXPECT_FALSE(overlaps(label, swatch)) << labels[i].text;
                if (i > 0) {
                    EXPECT_FALSE(overlaps(label, drawn.textBox(labels[i - 1]))) << labels[i].text;
                }
            }
        }
    }
}

TEST_F(ContourKeyPlacementTest, TheContourLabelsStayClearOfTheNetAndTheOtherLabels) {
    for (const int side : Dialog_Sizes) {
        for (const Measure& measure : Measures) {
            SCOPED_TRACE(std::to_string(side) + " " + measure.name);
            const ContouredPlot drawn(side, measure);
            // Every vertex of a path drawn in plot coordinates: the great
            // circles, the contours.
            std::vector<ornGraphics::TwoDPoint<float>> drawnOnTheNet;
            for (const PortCall& path : drawn.port->callsNamed("path"))
                if (path.flags.back())
                    for (const auto& v : path.paths.at(0)) drawnOnTheNet.push_back(v);
            ASSERT_GT(drawnOnTheNet.size(), 100u);
            // The rim is drawn frame-width units wide about the unit circle.
            const double rim =
                1.0 + drawn.plot->plotParams().getPlotFrameWidth() / 2.0 / drawn.port->halfWidth();
            const auto lines = drawn.textsWhere(isContourLabel);
            ASSERT_EQ(lines.size(), 2u);
            const auto rectangles = drawn.port->callsNamed("rectangle");
            ASSERT_FALSE(rectangles.empty());
            const BoundingBox legend(rectangles.front().points.at(0),
                                     rectangles.front().points.at(1));
            for (const PortCall& line : lines) {
                const BoundingBox box = drawn.textBox(line);
                EXPECT_GT(distanceFromCentre(box), rim) << line.text << " " << describe(box);
                EXPECT_FALSE(box.contains(ornGraphics::TwoDPoint<float>(
                    0.0f, -1.0f - Tick_Size / drawn.port->halfHeight())))
                    << line.text << " on the tick mark under the net";
                EXPECT_TRUE(std::none_of(drawnOnTheNet.begin(), drawnOnTheNet.end(),
                                         [&box](const auto& v) { return box.contains(v); }))
                    << line.text;
                EXPECT_FALSE(overlaps(box, legend)) << line.text;
                for (const PortCall& other : drawn.textsWhere(isPlotLabel))
                    EXPECT_FALSE(overlaps(box, drawn.textBox(other)))
                        << line.text << " and " << other.text;
            }
            EXPECT_FALSE(overlaps(drawn.textBox(lines[0]), drawn.textBox(lines[1])));
        }
    }
}

}  // namespace
