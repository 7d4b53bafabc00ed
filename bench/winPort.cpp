// Redrawing a plot window's off-screen image: a stereo plot of 100,000 data
// (40% lines, 30% faults as poles, 30% planes as great circles, random
// whole-degree orientations, the mix of bench/stereoPlot.cpp) drawn through
// the screen port into a 444 x 444 image, erased first as the window does.
// Data sharing an orientation and style are one entry and are drawn once.
// Every case, the anchor too, runs after Qt has painted, as in the program;
// "vs silent port" is each redraw over the anchor of the same run.
#include <benchmark/benchmark.h>

#include "bench/AfterPainting.h"

#include <algorithm>
#include <chrono>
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

double silentPortSeconds = 0.0;

// Mean seconds an iteration of the loop took.
double meanSeconds(const benchmark::State& state, std::chrono::steady_clock::time_point start) {
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count() /
           static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

void redraw(benchmark::State& state, bool accurateGreatCircles) {
    benchmark::DoNotOptimize(offscreen);
    const auto plot = benchSupport::stereoPlotOfManyData(Data_Count, accurateGreatCircles);
    owl::TMemoryDC dc;
    owl::TBitmap image(dc, Image_Size, Image_Size);
    dc.SelectObject(image);
    const kxCore::PlotSize& size = plot->plotSize();
    plot->port(std::make_shared<ornGraphics::WinPort>(size.center(), size.xHalfSize(),
                                                      size.yHalfSize(), &dc, "bench"));
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        dc.FillRect(owl::TRect(0, 0, Image_Size, Image_Size), owl::TBrush(owl::TColor::White));
        plot->generatePlot();
        // The window then shows the image: everything drawn is in it.
        benchmark::DoNotOptimize(dc.GetPixel(0, 0));
    }
    if (silentPortSeconds > 0)
        state.counters["vs silent port"] = meanSeconds(state, start) / silentPortSeconds;
    state.counters["data"] = plot->numData();
    state.counters["entries"] =
        static_cast<double>(plot->lines().size() + plot->faults().size() + plot->planes().size());
    plot->port(nullptr);
}

// The anchor: the same plot on a port that draws nothing, so the plot's own
// share of a redraw is known from the same run.
void BM_StereoPlotOnSilentPort(benchmark::State& state) {
    benchSupport::afterPainting();
    const auto plot = benchSupport::stereoPlotOfManyData(Data_Count);
    plot->port(std::make_shared<benchSupport::SilentPort>());
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) plot->generatePlot();
    silentPortSeconds = meanSeconds(state, start);
    plot->port(nullptr);
}
BENCHMARK(BM_StereoPlotOnSilentPort)->Unit(benchmark::kMillisecond);

// The program's default, then with the line drawing shared by 1, 2 and 4
// threads.
void BM_StereoPlotIntoImage(benchmark::State& state) {
    benchSupport::afterPainting();
    state.counters["threads"] = owl::TDC::GetDrawingThreads();
    redraw(state, true);
}
BENCHMARK(BM_StereoPlotIntoImage)->Unit(benchmark::kMillisecond);

void BM_StereoPlotIntoImageThreads(benchmark::State& state) {
    benchSupport::afterPainting();
    const int before = owl::TDC::GetDrawingThreads();
    owl::TDC::SetDrawingThreads(static_cast<int>(state.range(0)));
    redraw(state, true);
    owl::TDC::SetDrawingThreads(before);
}
BENCHMARK(BM_StereoPlotIntoImageThreads)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// The planes as arcs of the port instead of polylines.
void BM_StereoPlotIntoImageArcGreatCircles(benchmark::State& state) {
    benchSupport::afterPainting();
    redraw(state, false);
}
BENCHMARK(BM_StereoPlotIntoImageArcGreatCircles)->Unit(benchmark::kMillisecond);

}  // namespace
