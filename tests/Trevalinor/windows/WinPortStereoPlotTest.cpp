// A stereo plot of a small dataset drawn through the drawing port: into an
// off-screen image checked as a geologist would look at it (and saved as a
// PNG for a person), onto the printer as a PDF read back by pdftoppm, and the
// drawing calls of the picture kept as a golden recording.

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>

#include "Trevalinor/windows/WinPort.h"
#include "platform/owl/Printer.h"
#include "tests/Trevalinor/windows/WinPortCanvas.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/graphics/OutsideReaders.h"
#include "tests/support/graphics/RecordingPort.h"
#include "tests/support/graphics/TempFile.h"
#include "tests/tlCore/plots/StereoPlotFixtures.h"
#include "tlCore/plots/PlotManager.h"
#include "tlCore/plots/StereoPlot.h"

namespace {

using stereoFixtures::Degree;
using stereoFixtures::P;
using stereoFixtures::SmallDataset;
using winPortTest::Canvas;

const owl::TColor Black = owl::TColor::Black, White = owl::TColor::White, Red(255, 0, 0),
                  Green(0, 255, 0), Blue(0, 0, 255), Magenta(255, 0, 255);

// The plot's default extent: 400 pixels across, 22 from the image's edges.
constexpr int Image_Size = 444;

class StereoPlotOnWinPort : public testSupport::CleanCoreTest {
protected:
    // The small dataset written as a .kxd file, loaded from it and plotted on
    // a new stereo plot with its net shown.
    void SetUp() override {
        CleanCoreTest::SetUp();
        testSupport::TempFile file(".kxd");
        std::ofstream(file.path(), std::ios::binary) << stereoFixtures::smallDatasetFile();
        std::ifstream in(file.path(), std::ios::binary);
        const auto data = stereoFixtures::loadDataset(in);
        ASSERT_NE(data, nullptr);
        plot = std::dynamic_pointer_cast<kxCore::StereoPlot>(
            kxCore::PlotManager::instance().construct("Stereo"));
        ASSERT_NE(plot, nullptr);
        plot->name("Small dataset");
        plot->plotParams().setShowPlotNet(true);
        stereoFixtures::plotDataset(*plot, *data);
    }

    // A port on dc over the plot's extent, as the plot window makes it.
    std::shared_ptr<ornGraphics::WinPort> portOn(owl::TDC& dc) const {
        const kxCore::PlotSize& size = plot->plotSize();
        return std::make_shared<ornGraphics::WinPort>(size.center(), size.xHalfSize(),
                                                      size.yHalfSize(), &dc, plot->name());
    }

    void draw(const std::shared_ptr<ornGraphics::GraphicsPort>& port) {
        plot->port(port);
        plot->generatePlot();
        plot->port(nullptr);
    }

    // Image pixel of a unit-net point.
    static P pixel(const P& unit) { return P(222 + 200 * unit.x(), 222 - 200 * unit.y()); }
    P pixelOfLine(double trend, double plunge) const {
        return pixel(
            stereoFixtures::project(plot->plotParams().getIsEqualArea(), true, trend, plunge));
    }
    // A line in a plane (strike, dip, right-hand rule) trending `turn` degrees
    // clockwise from the strike: its plunge is the apparent dip.
    P pixelOnPlane(double strike, double dip, double turn) const {
        const double plunge = std::atan(std::tan(dip * Degree) * std::sin(turn * Degree)) / Degree;
        return pixelOfLine(strike + turn, plunge);
    }

    std::shared_ptr<kxCore::StereoPlot> plot;
};

TEST_F(StereoPlotOnWinPort, ImageShowsFrameNetDataAndLabelsWhereTheyBelong) {
    Canvas canvas(Image_Size, Image_Size);
    draw(portOn(canvas.dc));
    canvas.bitmap.GetImage().save("winport_stereo_small.png");

    // The frame circle all round, its centre cross and the ticks outside it.
    for (int a = 0; a < 360; a += 10) {
        const P rim = pixel(P(std::cos(a * Degree), std::sin(a * Degree)));
        EXPECT_TRUE(canvas.near(rim.x(), rim.y(), Black, 2)) << "frame at " << a;
    }
    EXPECT_TRUE(canvas.is(222, 222, Black));
    EXPECT_TRUE(canvas.near(222, 424, Black, 1));  // south tick
    EXPECT_TRUE(canvas.near(424, 222, Black, 1));  // east tick
    // The net: both diameters, the meridian of the plane 0/50 and the
    // parallel 40 degrees from north through (0, r(50)).
    EXPECT_TRUE(canvas.is(222, 120, Black));
    EXPECT_TRUE(canvas.is(120, 222, Black));
    const P meridian = pixelOnPlane(0, 50, 45);
    EXPECT_TRUE(canvas.near(meridian.x(), meridian.y(), Black, 1));
    const P parallel = pixelOfLine(0, 50);
    EXPECT_TRUE(canvas.near(parallel.x(), parallel.y(), Black, 1));

    // The plane 30/40 in green: through its dip line and its strike ends.
    using D = SmallDataset;
    for (double turn : {20.0, 45.0, 90.0, 135.0, 160.0}) {
        const P on = pixelOnPlane(D::Plane_Strike, D::Plane_Dip, turn);
        EXPECT_TRUE(canvas.near(on.x(), on.y(), Green, 1)) << "plane, turned " << turn;
    }
    // The fault 120/60 in blue.
    for (double turn : {20.0, 45.0, 135.0, 160.0}) {
        const P on = pixelOnPlane(D::Fault_Strike, D::Fault_Dip, turn);
        EXPECT_TRUE(canvas.near(on.x(), on.y(), Blue, 1)) << "fault, turned " << turn;
    }
    // The line 250/35 as a filled magenta square, the slip line 210/60 as an
    // open red circle with its arrow.
    const P line = pixelOfLine(D::Line_Trend, D::Line_Plunge);
    EXPECT_TRUE(canvas.is(int(std::lround(line.x())), int(std::lround(line.y())), Magenta));
    EXPECT_GE(canvas.count(Magenta), 25);
    const P slip = pixelOfLine(D::Slip_Trend, D::Slip_Plunge);
    EXPECT_TRUE(canvas.near(slip.x() + 3, slip.y(), Red, 1));
    EXPECT_TRUE(canvas.near(slip.x() - 3, slip.y(), Red, 1));

    // Labels in red (smoothed): the north mark above the frame, the
    // hemisphere at the upper right, the data count above the projection at
    // the lower right.
    const auto reddish = [](const owl::TColor& c) {
        return c.Red() > 180 && c.Green() < 140 && c.Blue() < 140;
    };
    EXPECT_GT(canvas.countIf(reddish, owl::TRect(212, 0, 233, 24)), 10) << "N";
    EXPECT_GT(canvas.countIf(reddish, owl::TRect(340, 400, 423, 423)), 30) << "Equal Area";
    EXPECT_GT(canvas.countIf(reddish, owl::TRect(340, 386, 423, 402)), 30) << "Total Data";
    EXPECT_GT(canvas.countIf(reddish, owl::TRect(340, 10, 423, 35)), 30) << "Lower Hem.";
    EXPECT_EQ(canvas.countIf(reddish, owl::TRect(0, 0, 150, 150)), 0);

    // Nothing reaches the image's edges.
    const owl::TRect ink = canvas.inked();
    EXPECT_GE(ink.left, 3);
    EXPECT_GE(ink.top, 3);
    EXPECT_LE(ink.right, Image_Size - 3);
    EXPECT_LE(ink.bottom, Image_Size - 3);
}

// On the equal-angle net great circles are circular arcs: the port's arcs
// are then the exact traces.
TEST_F(StereoPlotOnWinPort, ArcGreatCirclesAreTheTracesOnTheEqualAngleNet) {
    plot->plotParams().setUseAccurateGreatCircle(false);
    plot->plotParams().setIsEqualArea(false);
    Canvas canvas(Image_Size, Image_Size);
    draw(portOn(canvas.dc));
    canvas.bitmap.GetImage().save("winport_stereo_small_arcs.png");
    using D = SmallDataset;
    for (double turn : {5.0, 45.0, 90.0, 135.0, 175.0}) {
        const P on = pixelOnPlane(D::Plane_Strike, D::Plane_Dip, turn);
        EXPECT_TRUE(canvas.near(on.x(), on.y(), Green, 2)) << "plane, turned " << turn;
        const P fault = pixelOnPlane(D::Fault_Strike, D::Fault_Dip, turn);
        EXPECT_TRUE(canvas.near(fault.x(), fault.y(), Blue, 2)) << "fault, turned " << turn;
    }
    // The net's meridians are arcs now too.
    const P meridian = pixelOnPlane(0, 50, 45);
    EXPECT_TRUE(canvas.near(meridian.x(), meridian.y(), Black, 1));
}

// Prints as the printouts do: the device context maps the plot's image onto
// the page, keeping its shape; the port drawing the plot is the one that drew
// it on the screen, switched to the printer's context.
class PlotPrintout : public owl::TPrintout {
public:
    PlotPrintout(kxCore::StereoPlot& plot, ornGraphics::WinPort& port)
        : TPrintout("Plot print"), m_plot(plot), m_port(port) {}

    void PrintPage(int, owl::TRect&, owl::uint) override {
        owl::TDC& dc = *GetDC();
        const int oldMode = dc.SetMapMode(owl::MM_ISOTROPIC);
        const owl::TSize oldWindow = dc.SetWindowExt(owl::TSize(Image_Size, Image_Size));
        const owl::TSize oldViewport = dc.SetViewportExt(GetPageSize());
        owl::TDC* screen = m_port.dc();
        m_port.setDC(&dc);
        m_plot.generatePlot();
        m_port.setDC(screen);
        dc.SetViewportExt(oldViewport);
        dc.SetWindowExt(oldWindow);
        dc.SetMapMode(oldMode);
    }

private:
    kxCore::StereoPlot& m_plot;
    ornGraphics::WinPort& m_port;
};

bool dark(const QColor& c) {
    return c.red() < 160 && c.green() < 160 && c.blue() < 160;
}

TEST_F(StereoPlotOnWinPort, PrintedPageHoldsThePlot) {
    Canvas canvas(Image_Size, Image_Size);
    const auto port = portOn(canvas.dc);
    plot->port(port);
    plot->generatePlot();

    testSupport::TempFile pdf(".pdf");
    owl::TPrinter printer;
    printer.SetOutputFile(pdf.name());
    PlotPrintout printout(*plot, *port);
    ASSERT_TRUE(printer.Print(nullptr, printout, false));
    EXPECT_EQ(port->dc(), &canvas.dc);
    plot->port(nullptr);

    testSupport::TempFile png(".png");
    const std::string stem = png.name().substr(0, png.name().size() - 4);
    const auto [status, output] = testSupport::runCommand(
        "pdftoppm -r 50 -aa no -aaVector no -png -singlefile '" + pdf.name() + "' '" + stem + "'");
    ASSERT_EQ(status, 0) << output;
    QImage page(QString::fromStdString(png.name()));
    ASSERT_FALSE(page.isNull());
    page.save("winport_stereo_small_printed.png");

    // The frame's box: dark pixels, square, across most of the page's width.
    int left = page.width(), right = -1, top = page.height(), bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (dark(page.pixelColor(x, y))) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    ASSERT_GE(right, 0) << "blank page";
    const double width = right - left, height = bottom - top;
    EXPECT_NEAR(width / height, 1.0, 0.04);
    EXPECT_GT(width, 0.7 * page.width());
    EXPECT_LT(width, page.width());
    // The frame circle round the box's centre.
    // The ticks reach 5 of the plot's 200 units beyond the rim.
    const double cx = (left + right) / 2.0, cy = (top + bottom) / 2.0, r = width * 200.0 / 410.0;
    for (int a = 0; a < 360; a += 15) {
        bool found = false;
        const int px = int(std::lround(cx + r * std::cos(a * Degree)));
        const int py = int(std::lround(cy - r * std::sin(a * Degree)));
        for (int dy = -3; dy <= 3 && !found; ++dy)
            for (int dx = -3; dx <= 3 && !found; ++dx)
                found = page.rect().contains(px + dx, py + dy) &&
                        dark(page.pixelColor(px + dx, py + dy));
        EXPECT_TRUE(found) << "frame at " << a;
    }
    // The data's colours: green plane, blue fault, magenta line and red labels.
    const auto has = [&](auto test) {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (test(page.pixelColor(x, y))) return true;
        return false;
    };
    EXPECT_TRUE(has([](const QColor& c) { return c.green() > 180 && c.red() < 120; }));
    EXPECT_TRUE(has([](const QColor& c) { return c.blue() > 180 && c.red() < 120; }));
    EXPECT_TRUE(
        has([](const QColor& c) { return c.red() > 180 && c.blue() > 180 && c.green() < 120; }));
    EXPECT_TRUE(
        has([](const QColor& c) { return c.red() > 180 && c.green() < 120 && c.blue() < 120; }));
}

std::string goldenPath(const std::string& name) {
    return std::string(TREVALINOR_SOURCE_DIR) + "/tests/Trevalinor/windows/golden/" + name;
}

TEST_F(StereoPlotOnWinPort, DrawingCallsOfThePictureAreKept) {
    const kxCore::PlotSize& size = plot->plotSize();
    auto recording = std::make_shared<testSupport::RecordingPort>(size.center(), size.xHalfSize(),
                                                                  size.yHalfSize(), plot->name());
    draw(recording);
    const std::string calls = recording->log();
    EXPECT_EQ(calls, testSupport::golden(goldenPath("stereo_small_calls.txt"), calls));
}

}  // namespace
