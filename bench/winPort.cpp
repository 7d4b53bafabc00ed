// Redrawing a plot window's off-screen image: a stereo plot of 100,000 data
// (40% lines, 30% faults as poles, 30% planes as great circles, random
// whole-degree orientations, the mix of bench/stereoPlot.cpp) drawn through
// the screen port into a 444 x 444 image, erased first as the window does.
// Data sharing an orientation and style are one entry and are drawn once.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "Trevalinor/windows/WinPort.h"
#include "bench/ManyDataStereoPlot.h"
#include "bench/SilentPort.h"
#include "platform/owl/DC.h"
#include "platform/owl/Gdi.h"
#include "tlCore/plots/StereoPlot.h"

namespace {

// The drawing runs without a display.
const bool offscreen = [] { return setenv("QT_QPA_PLATFORM", "offscreen", 0) == 0; }();

constexpr int Data_Count = 100000;
constexpr int Image_Size = 444;

void redraw(benchmark::State& state, bool accurateGreatCircles) {
    benchmark::DoNotOptimize(offscreen);
    const auto plot = benchSupport::stereoPlotOfManyData(Data_Count, accurateGreatCircles);
    owl::TMemoryDC dc;
    owl::TBitmap image(dc, Image_Size, Image_Size);
    dc.SelectObject(image);
    const kxCore::PlotSize& size = plot->plotSize();
    plot->port(std::make_shared<ornGraphics::WinPort>(size.center(), size.xHalfSize(),
                                                      size.yHalfSize(), &dc, "bench"));
    for (auto _ : state) {
        dc.FillRect(owl::TRect(0, 0, Image_Size, Image_Size), owl::TBrush(owl::TColor::White));
        plot->generatePlot();
    }
    state.counters["data"] = plot->numData();
    state.counters["entries"] =
        static_cast<double>(plot->lines().size() + plot->faults().size() + plot->planes().size());
    plot->port(nullptr);
}

// The anchor: the same plot on a port that draws nothing, so the plot's own
// share of a redraw is known from the same run.
void BM_StereoPlotOnSilentPort(benchmark::State& state) {
    const auto plot = benchSupport::stereoPlotOfManyData(Data_Count);
    plot->port(std::make_shared<benchSupport::SilentPort>());
    for (auto _ : state) plot->generatePlot();
    plot->port(nullptr);
}
BENCHMARK(BM_StereoPlotOnSilentPort)->Unit(benchmark::kMillisecond);

void BM_StereoPlotIntoImage(benchmark::State& state) {
    redraw(state, true);
}
BENCHMARK(BM_StereoPlotIntoImage)->Unit(benchmark::kMillisecond);

// The planes as arcs of the port instead of polylines.
void BM_StereoPlotIntoImageArcGreatCircles(benchmark::State& state) {
    redraw(state, false);
}
BENCHMARK(BM_StereoPlotIntoImageArcGreatCircles)->Unit(benchmark::kMillisecond);

}  // namespace
