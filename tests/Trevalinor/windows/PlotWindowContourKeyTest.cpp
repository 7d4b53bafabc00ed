// The contour legend and the contour labels of a contoured stereo plot in its
// window, on every size the plot size dialog offers, found by their ink: the
// pixels each text call changes in the window's image. Each legend label
// lies inside the legend's box; the label lines lie clear of the net (and so
// of the great circles drawn on it); all of them show in the window.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Trevalinor/windows/PlotWindowCommands.h"
#include "Trevalinor/windows/WinPort.h"
#include "platform/owl/Gdi.h"
#include "tests/Trevalinor/windows/PlotWindowFixture.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/plots/ContourParams.h"
#include "tlCore/plots/PlotParams.h"

namespace plotWindowTest {
namespace {

using tlCommand::CommandManager;

const int Dialog_Sizes[] = {150, 200, 250, 300, 350, 400, 500, 1000, 1200};
constexpr int Frame_Offset = 22;

// The smallest rectangle of the pixels that differ between two images
// (right and bottom outside); empty when none do.
owl::TRect Changed(const QImage& before, const QImage& after) {
    owl::TRect r(after.width(), after.height(), 0, 0);
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) {
                r.left = std::min(r.left, x);
                r.top = std::min(r.top, y);
                r.right = std::max(r.right, x + 1);
                r.bottom = std::max(r.bottom, y + 1);
            }
    return r;
}

// The window's port, noting the ink of every text it draws and the device
// rectangle of every rectangle.
class InkNotingPort : public ornGraphics::WinPort {
public:
    InkNotingPort(const ornGraphics::WinPort& port, owl::TBitmap& image)
        : WinPort(port), Image(image) {}

    struct Text {
        std::string text;
        owl::TRect ink;
    };
    std::vector<Text> Texts;
    std::vector<owl::TRect> Rectangles;

    void text(const ornGraphics::TwoDPoint<float>& at, const std::string& text,
              ornGraphics::Graphics_Text_Location location, const ornGraphics::GraphicsStyle& style,
              int size) override {
        const QImage before = Image.GetImage().copy();
        WinPort::text(at, text, location, style, size);
        Texts.push_back({text, Changed(before, Image.GetImage())});
    }
    void rectangle(const ornGraphics::TwoDPoint<float>& corner1,
                   const ornGraphics::TwoDPoint<float>& corner2,
                   const ornGraphics::GraphicsStyle& stroke, const ornGraphics::GraphicsStyle& fill,
                   bool useFillStyle, bool toPort, bool fillIt) override {
        ornGraphics::TwoDPoint<float> a = corner1, b = corner2;
        if (toPort) {
            mapPointToPort(a);
            mapPointToPort(b);
        }
        Rectangles.emplace_back(static_cast<int>(std::lround(std::min(a.x(), b.x()))),
                                static_cast<int>(std::lround(std::min(a.y(), b.y()))),
                                static_cast<int>(std::lround(std::max(a.x(), b.x()))) + 1,
                                static_cast<int>(std::lround(std::max(a.y(), b.y()))) + 1);
        WinPort::rectangle(corner1, corner2, stroke, fill, useFillStyle, toPort, fillIt);
    }

private:
    owl::TBitmap& Image;
};

kxCore::ContourParams KambOfPolesAndLines() {
    kxCore::ContourParams settings;
    settings.contourMethod() = kxCore::Contour_Kamb;
    settings.gridSize() = 50;
    settings.types().planes(true);
    settings.types().lines(true);
    return settings;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool Inside(const owl::TRect& inner, const owl::TRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

std::string Describe(const owl::TRect& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ") to (" +
           std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

// The nearest distance from (cx, cy) to a pixel of the rectangle.
double Distance(const owl::TRect& r, double cx, double cy) {
    const double dx = std::max({0.0, r.left - cx, cx - (r.right - 1)});
    const double dy = std::max({0.0, r.top - cy, cy - (r.bottom - 1)});
    return std::hypot(dx, dy);
}

class PlotWindowContourKeyTest : public PlotWindowTest {
protected:
    // A stereo window with the legend shown, the clustered planes drawn as
    // great circles and the lines, at the size, contoured.
    TPlotMDIChild* ContouredWindow(int side) {
        client->PlotDisplay.setDisplayPlotLegend(true);
        TPlotMDIChild* window = OpenStereoWindow();
        window->GetPlotParams().setShowPlotLegend(true);
        EXPECT_TRUE(PlotData(*window, LoadClusteredData(), false));
        const float s = static_cast<float>(side);
        const kxCore::DocumentId doc = window->GetDocumentId();
        EXPECT_TRUE(CommandManager::instance().doCommand(
            doc, std::make_shared<ResizePlotCommand>(
                     window, kxCore::PlotSize(s, s, Frame_Offset, Frame_Offset,
                                              kxCore::PlotSize::Point(0, 0)))));
        EXPECT_TRUE(CommandManager::instance().doCommand(
            doc, std::make_shared<ContourPlotCommand>(window, KambOfPolesAndLines())));
        return window;
    }

    // The plot drawn again in the window's image through a port that notes
    // the ink of each text.
    static std::shared_ptr<InkNotingPort> Redrawn(TPlotMDIChild& window) {
        auto* port = dynamic_cast<ornGraphics::WinPort*>(window.Port.get());
        EXPECT_NE(port, nullptr);
        auto noting = std::make_shared<InkNotingPort>(*port, *window.Image());
        window.ClearDisplay();
        window.Plot()->port(noting);
        window.Plot()->generatePlot();
        window.Plot()->port(window.Port);
        return noting;
    }
};

TEST_F(PlotWindowContourKeyTest, EveryLegendLabelShowsInsideTheLegendBox) {
    for (const int side : Dialog_Sizes) {
        SCOPED_TRACE(side);
        TPlotMDIChild* window = ContouredWindow(side);
        const auto noting = Redrawn(*window);
        const auto& levels = window->Plot()->contourParams()->contourInfo();
        ASSERT_FALSE(levels.empty());
        const owl::TRect client = window->GetClientRect();
        ASSERT_FALSE(noting->Rectangles.empty());
        const owl::TRect box = noting->Rectangles.front();
        EXPECT_GT(box.left, Frame_Offset + side) << "beside the net";
        EXPECT_TRUE(Inside(box, client)) << Describe(box) << " in " << Describe(client);
        std::size_t labels = 0;
        for (const auto& text : noting->Texts) {
            if (!EndsWith(text.text, " sig.")) continue;
            ++labels;
            EXPECT_FALSE(text.ink.IsEmpty()) << text.text << " shows";
            EXPECT_TRUE(Inside(text.ink, box))
                << text.text << " " << Describe(text.ink) << " in " << Describe(box);
        }
        EXPECT_EQ(labels, levels.size());
    }
}

TEST_F(PlotWindowContourKeyTest, TheContourLabelsShowClearOfTheNet) {
    for (const int side : Dialog_Sizes) {
        SCOPED_TRACE(side);
        TPlotMDIChild* window = ContouredWindow(side);
        const auto noting = Redrawn(*window);
        const owl::TRect client = window->GetClientRect();
        const double centre = Frame_Offset + side / 2.0;
        // The rim is drawn 2 pixels wide about the circle.
        const double rim = side / 2.0 + 1.5;
        std::size_t lines = 0;
        for (const auto& text : noting->Texts) {
            if (text.text.rfind("Kamb. ", 0) != 0 && text.text.rfind("Start : ", 0) != 0) continue;
            ++lines;
            EXPECT_FALSE(text.ink.IsEmpty()) << text.text << " shows";
            EXPECT_GT(Distance(text.ink, centre, centre), rim)
                << text.text << " " << Describe(text.ink);
            EXPECT_TRUE(Inside(text.ink, client))
                << text.text << " " << Describe(text.ink) << " in " << Describe(client);
        }
        EXPECT_EQ(lines, 2u);
    }
}

// The north mark shows in the window, centred on the rim or just above it, at every
// size the size dialog offers.
TEST_F(PlotWindowContourKeyTest, TheNorthMarkShowsJustAboveTheNetAtEverySize) {
    for (const int side : Dialog_Sizes) {
        SCOPED_TRACE(side);
        TPlotMDIChild* window = ContouredWindow(side);
        const auto noting = Redrawn(*window);
        const owl::TRect client = window->GetClientRect();
        const double rimTop = Frame_Offset;
        std::size_t marks = 0;
        for (const auto& text : noting->Texts) {
            if (text.text != "N") continue;
            ++marks;
            ASSERT_FALSE(text.ink.IsEmpty());
            EXPECT_TRUE(Inside(text.ink, client))
                << Describe(text.ink) << " in " << Describe(client);
            const double middle = (text.ink.top + text.ink.bottom) / 2.0;
            EXPECT_LE(middle, rimTop) << Describe(text.ink);
            EXPECT_GT(middle, rimTop - 12) << Describe(text.ink);
        }
        EXPECT_EQ(marks, 1u);
    }
}

// The window is as much taller as the two lines need while the plot is
// contoured with its labels shown, and no more once it is not.
TEST_F(PlotWindowContourKeyTest, TheWindowMakesRoomForTheLabelsWhileContoured) {
    TPlotMDIChild* window = OpenStereoWindow();
    ASSERT_TRUE(PlotData(*window, LoadClusteredData(), true));
    const int plain = window->GetWindowRect().Height();
    EXPECT_EQ(plain, 473);
    const kxCore::DocumentId doc = window->GetDocumentId();
    ASSERT_TRUE(CommandManager::instance().doCommand(
        doc, std::make_shared<ContourPlotCommand>(window, KambOfPolesAndLines())));
    const int contoured = window->GetWindowRect().Height();
    EXPECT_GT(contoured, plain);
    EXPECT_GE(window->Image()->Height(), 444 + (contoured - plain));
    ASSERT_TRUE(CommandManager::instance().undoCommand(doc));
    EXPECT_EQ(window->GetWindowRect().Height(), plain);
    ASSERT_TRUE(CommandManager::instance().redoCommand(doc));
    EXPECT_EQ(window->GetWindowRect().Height(), contoured);
    EXPECT_TRUE(window->SendCommand(1351));  // Clear Plot Contours
    EXPECT_EQ(window->GetWindowRect().Height(), plain);

    // Without the labels there is nothing to make room for.
    window->GetPlotParams().setShowPlotLabels(false);
    ASSERT_TRUE(CommandManager::instance().doCommand(
        doc, std::make_shared<ContourPlotCommand>(window, KambOfPolesAndLines())));
    EXPECT_EQ(window->GetWindowRect().Height(), plain);
}

}  // namespace
}  // namespace plotWindowTest
