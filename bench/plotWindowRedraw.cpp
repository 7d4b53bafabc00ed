// Redrawing a plot window's image from the plot (not from the cached image):
// clearing the window's off-screen image and letting a stereo plot of 100,000
// data draw itself into it through the window's port, on one core. The data
// are those of the stereo plot benchmark: 40% lines, 30% faults as poles and
// 30% planes as great circles, random whole-degree orientations. The anchor
// is the same plot with the great circles drawn as point symbols.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <memory>
#include <random>

#include "Trevalinor/windows/PlotImagePort.h"
#include "platform/owl/DC.h"
#include "platform/owl/Gdi.h"
#include "tlCore/plots/StereoPlot.h"

namespace {

constexpr int Data_Count = 100000;
constexpr int Image_Side = 444;

std::unique_ptr<kxCore::StereoPlot> plotOfManyData(bool greatCircles) {
    kxCore::StereoPlotParams params;
    params.setFaultStyle(kxCore::Plot_As_Pole);
    params.setPlaneStyle(kxCore::Plot_As_Plane);
    params.getPlotSymbols().setPlaneSymbol(greatCircles ? ornGraphics::Symbol_Great_Circle
                                                        : ornGraphics::Symbol_Cross);
    auto plot = std::make_unique<kxCore::StereoPlot>(params);
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> azimuth(0, 359);
    std::uniform_int_distribution<int> plunge(0, 90);
    for (int i = 0; i < Data_Count; ++i) {
        const kxCore::PackedOrientation o(azimuth(random), plunge(random));
        const kxCore::GeoDataId id(1, static_cast<unsigned>(i + 1));
        const int kind = i % 10;
        const kxCore::Plot_Data_Type type = kind < 4   ? kxCore::Plot_Line
                                            : kind < 7 ? kxCore::Plot_Fault
                                                       : kxCore::Plot_Plane;
        plot->insert(o, id, type, 1.0f);
    }
    return plot;
}

void redraw(benchmark::State& state, bool greatCircles) {
    int argc = 1;
    char name[] = "bench";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    const auto plot = plotOfManyData(greatCircles);
    owl::TBitmap image(Image_Side, Image_Side);
    owl::TMemoryDC dc;
    dc.SelectObject(image);
    plot->port(std::make_shared<PlotImagePort>(ornGraphics::TwoDPoint<float>(222, 222), 200.0f,
                                               200.0f, &dc, "bench"));
    const owl::TBrush background(owl::TColor::White);
    for (auto _ : state) {
        dc.FillRect(owl::TRect(0, 0, Image_Side, Image_Side), background);
        plot->generatePlot();
    }
    plot->port(nullptr);
    state.counters["data"] = plot->numData();
    state.counters["great circles"] =
        greatCircles ? static_cast<double>(plot->planes().size()) : 0.0;
}

void BM_PlotWindowRedrawFromPlot(benchmark::State& state) {
    redraw(state, true);
}
BENCHMARK(BM_PlotWindowRedrawFromPlot)->Unit(benchmark::kMillisecond);

void BM_PlotWindowRedrawPointsOnly(benchmark::State& state) {
    redraw(state, false);
}
BENCHMARK(BM_PlotWindowRedrawPointsOnly)->Unit(benchmark::kMillisecond);

}  // namespace
