// The printed plot, rendered from the PDF by an outside reader (pdftoppm at
// 300 dots per inch, no smoothing): the net fills the printable width but
// for a margin and stands in the middle of the sheet, whatever the window's
// size, and its contour lines keep their screen thickness on paper (a
// screen pixel is 1/96 inch, about three dots) instead of the printer's
// thinnest line.

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <memory>

#include "Trevalinor/shell/WindowPrintout.h"
#include "Trevalinor/windows/PlotWindowCommands.h"
#include "platform/owl/DC.h"
#include "platform/owl/Printer.h"
#include "tests/Trevalinor/windows/PlotWindowFixture.h"
#include "tests/support/graphics/OutsideReaders.h"
#include "tests/support/graphics/TempFile.h"
#include "tests/support/gui/Driver.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/plots/ContourParams.h"

namespace plotWindowTest {
namespace {

constexpr int Dots_Per_Inch = 300;

bool Dark(QRgb pixel) {
    return qGray(pixel) < 100;
}

// The contours' colour here; no other part of the plot is drawn in it.
bool Blue(QRgb pixel) {
    return qRed(pixel) < 80 && qGreen(pixel) < 80 && qBlue(pixel) > 200;
}

// The net's circle on the page: its left and right ends (the dark pixels
// furthest out) and the row where its left end is.
struct Circle {
    int left = -1, right = -1, middleRow = -1;
    double CentreX() const { return (left + right) / 2.0; }
    double Radius() const { return (right - left) / 2.0; }
};

Circle FindCircle(const QImage& page) {
    Circle circle;
    int top = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            if (!Dark(page.pixel(x, y))) continue;
            if (circle.left < 0 || x < circle.left) {
                circle.left = x;
                top = bottom = y;
            } else if (x == circle.left) {
                bottom = y;
            }
            circle.right = std::max(circle.right, x);
        }
    circle.middleRow = (top + bottom) / 2;
    return circle;
}

// How wide the blue lines inside the circle are: for each blue pixel the
// shorter of its horizontal and vertical blue runs; the median of those.
int MedianBlueLineWidth(const QImage& page, const Circle& circle) {
    std::vector<int> widths;
    const double inside = 0.97 * circle.Radius();
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const double dx = x - circle.CentreX(), dy = y - circle.middleRow;
            if (dx * dx + dy * dy > inside * inside || !Blue(page.pixel(x, y))) continue;
            int left = x, right = x, up = y, down = y;
            while (left > 0 && Blue(page.pixel(left - 1, y))) --left;
            while (right + 1 < page.width() && Blue(page.pixel(right + 1, y))) ++right;
            while (up > 0 && Blue(page.pixel(x, up - 1))) --up;
            while (down + 1 < page.height() && Blue(page.pixel(x, down + 1))) ++down;
            widths.push_back(std::min(right - left, down - up) + 1);
        }
    if (widths.empty()) return 0;
    std::nth_element(widths.begin(), widths.begin() + widths.size() / 2, widths.end());
    return widths[widths.size() / 2];
}

// Both printouts of a plot: the window's own and the Print command's.
enum class Road { WindowsPrint, PrintCommand };

class PrintedPlot : public PlotWindowTest, public testing::WithParamInterface<Road> {};

TEST_P(PrintedPlot, TheNetFillsThePageCentredAndItsLinesKeepTheirThickness) {
    TPlotMDIChild* window = OpenStereoWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(PlotData(*window, LoadClusteredData(), true));
    kxCore::ContourParams kamb;
    kamb.contourMethod() = kxCore::Contour_Kamb;
    kamb.signifSigma() = 2.0;
    kamb.gridSize() = 50;
    kamb.types().planes(true);
    kamb.startColor() = ornGraphics::RGBColor(0, 0, 255);
    kamb.endColor() = ornGraphics::RGBColor(0, 0, 255);
    ASSERT_TRUE(tlCommand::CommandManager::instance().doCommand(
        window->GetDocumentId(), std::make_shared<ContourPlotCommand>(window, kamb)));
    // A window much larger than its plot, as when maximised.
    window->SetWindowPos(0, 0, 1000, 700, 0);

    owl::TPrinter printer;
    testSupport::TempFile pdf(".pdf");
    owl::testing::Driver driver;
    driver.ExpectPrint(true, pdf.name());
    if (GetParam() == Road::WindowsPrint) {
        EXPECT_TRUE(window->Print(&printer));
    } else {
        TApxPrintout printout(&printer, "Plot", window, true);
        EXPECT_TRUE(PrintAndReport(printer, nullptr, printout));
    }
    ASSERT_TRUE(driver.Done());
    const std::unique_ptr<owl::TDC> info = printer.CreateInfoDC();
    const double printableWidth = static_cast<double>(info->GetDeviceCaps(owl::HORZRES)) *
                                  Dots_Per_Inch / info->GetDeviceCaps(owl::LOGPIXELSX);

    testSupport::TempFile png(".png");
    const std::string stem = png.name().substr(0, png.name().size() - 4);
    const auto [status, output] = testSupport::runCommand(
        "pdftoppm -r " + std::to_string(Dots_Per_Inch) + " -aa no -aaVector no -png -singlefile '" +
        pdf.name() + "' '" + stem + "'");
    ASSERT_EQ(status, 0) << output;
    const QImage page =
        QImage(QString::fromStdString(png.name())).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(page.isNull());
    page.save(GetParam() == Road::WindowsPrint ? "plot_printed_own.png"
                                               : "plot_printed_command.png");  // to look at

    const Circle circle = FindCircle(page);
    ASSERT_GE(circle.left, 0);
    EXPECT_GE(circle.right - circle.left + 1, 0.8 * printableWidth);
    EXPECT_NEAR(circle.CentreX() / page.width(), 0.5, 0.02);
    // At least two dots wide: the printer's thinnest line comes out two dots
    // where it crosses from one dot to the next, so the lines' runs must
    // reach three (1/96 inch is 3.1 dots).
    EXPECT_GE(MedianBlueLineWidth(page, circle), 3);
}

INSTANTIATE_TEST_SUITE_P(BothPrintouts, PrintedPlot,
                         testing::Values(Road::WindowsPrint, Road::PrintCommand));

}  // namespace
}  // namespace plotWindowTest
