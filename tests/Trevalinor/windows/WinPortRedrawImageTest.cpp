// A plot window's redraw of many data writes lines and symbols straight into
// its image where it can. The picture must be the painter's own: the same
// plot drawn through the port onto an image that only the painter draws on
// (its view transform, though it changes nothing, keeps the direct writing
// away) must agree in every pixel.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <random>
#include <string>

#include "Trevalinor/windows/WinPort.h"
#include "platform/owl/DC.h"
#include "platform/owl/Gdi.h"
#include "tlCore/plots/StereoPlot.h"

namespace {

constexpr int Image_Size = 444;

// count random whole-degree data: four in ten lines, three faults as poles,
// three planes as great circles; with colours above 1, the data take those
// many colours in turn, as the groups of a quick plot do.
std::unique_ptr<kxCore::StereoPlot> plotOfManyData(int count, bool accurate, int colours = 1) {
    kxCore::StereoPlotParams params;
    params.setFaultStyle(kxCore::Plot_As_Pole);
    params.setPlaneStyle(kxCore::Plot_As_Plane);
    params.setUseAccurateGreatCircle(accurate);
    params.getPlotSymbols().setPlaneSymbol(ornGraphics::Symbol_Great_Circle);
    auto plot = std::make_unique<kxCore::StereoPlot>(params);
    std::mt19937 random(77);
    std::uniform_int_distribution<int> azimuth(0, 359), plunge(0, 90);
    const kxCore::PlotSymbols& symbols = plot->plotParams().getPlotSymbols();
    for (int i = 0; i < count; ++i) {
        const int kind = i % 10;
        const kxCore::Plot_Data_Type type = kind < 4   ? kxCore::Plot_Line
                                            : kind < 7 ? kxCore::Plot_Fault
                                                       : kxCore::Plot_Plane;
        const kxCore::PackedOrientation orientation(azimuth(random), plunge(random));
        const kxCore::GeoDataId id(1, static_cast<unsigned>(i + 1));
        if (colours <= 1) {
            plot->insert(orientation, id, type, 1.0f);
            continue;
        }
        ornGraphics::GraphicsStyle style = type == kxCore::Plot_Line    ? symbols.lineStyle()
                                           : type == kxCore::Plot_Fault ? symbols.faultStyle()
                                                                        : symbols.planeStyle();
        const int c = i % colours;
        style.setColor(ornGraphics::RGBColor(static_cast<unsigned char>(40 * c), 0,
                                             static_cast<unsigned char>(255 - 40 * c)));
        plot->insert(orientation, id, style, type, 1.0f);
    }
    return plot;
}

std::shared_ptr<ornGraphics::WinPort> portOn(const kxCore::StereoPlot& plot, owl::TDC& dc) {
    const kxCore::PlotSize& size = plot.plotSize();
    return std::make_shared<ornGraphics::WinPort>(size.center(), size.xHalfSize(), size.yHalfSize(),
                                                  &dc, "test");
}

struct Case {
    bool accurate;    // great circles traced, else as arcs
    int threads;      // sharing the line drawing
    int colours = 1;  // taken in turn by the data
};

class RedrawImage : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        before = owl::TDC::GetDrawingThreads();
        owl::TDC::SetDrawingThreads(GetParam().threads);
    }
    void TearDown() override { owl::TDC::SetDrawingThreads(before); }
    int before = 1;
};

TEST_P(RedrawImage, IsThePaintersPictureInEveryPixel) {
    const auto plot = plotOfManyData(6000, GetParam().accurate, GetParam().colours);

    // The window's way: a memory context on its bitmap.
    owl::TMemoryDC dc;
    owl::TBitmap bitmap(dc, Image_Size, Image_Size);
    dc.SelectObject(bitmap);
    dc.FillRect(owl::TRect(0, 0, Image_Size, Image_Size), owl::TBrush(owl::TColor::White));
    plot->port(portOn(*plot, dc));
    plot->generatePlot();

    QImage painted(Image_Size, Image_Size, QImage::Format_RGB32);
    painted.fill(Qt::white);
    {
        QPainter painter(&painted);
        painter.setViewport(painted.rect());
        painter.setWindow(painted.rect());
        owl::TPrintDC printDc(painter);
        plot->port(portOn(*plot, printDc));
        plot->generatePlot();
    }
    plot->port(nullptr);

    const QImage& drawn = bitmap.GetImage();
    int differing = 0, inked = 0;
    for (int y = 0; y < Image_Size; ++y) {
        for (int x = 0; x < Image_Size; ++x) {
            differing += drawn.pixel(x, y) != painted.pixel(x, y);
            inked += drawn.pixel(x, y) != qRgb(255, 255, 255);
        }
    }
    EXPECT_EQ(differing, 0);
    // Most of the circle is covered by the traces.
    EXPECT_GT(inked, 60000);
}

INSTANTIATE_TEST_SUITE_P(GreatCircles, RedrawImage,
                         ::testing::Values(Case{true, 1}, Case{true, 2}, Case{true, 4},
                                           Case{false, 2}, Case{true, 2, 6}),
                         [](const auto& info) {
                             return std::string(info.param.accurate ? "Traced" : "AsArcs") +
                                    std::to_string(info.param.threads) + "Threads" +
                                    std::to_string(info.param.colours) + "Colours";
                         });

}  // namespace
