// Drawing a stereo plot of 100,000 data: 40% lines, 30% planes as poles
// (faults kept as poles) and 30% planes as great circles, random whole-degree
// orientations. Data that share an orientation and style are one entry and
// are drawn once; the counters report the entries drawn.
#include <benchmark/benchmark.h>

#include "bench/AfterPainting.h"

#include <memory>
#include <string>

#include "bench/ManyDataStereoPlot.h"
#include "bench/SilentPort.h"
#include "tests/support/graphics/RecordingPort.h"
#include "tlCore/plots/StereoPlot.h"

namespace {

using ornGraphics::TwoDPoint;

using benchSupport::SilentPort;

constexpr int Data_Count = 100000;

std::size_t entries(const kxCore::StereoPlot& plot) {
    return plot.lines().size() + plot.faults().size() + plot.planes().size();
}

void BM_StereoPlotOnNullPort(benchmark::State& state) {
    benchSupport::afterPainting();
    const auto plot = benchSupport::stereoPlotOfManyData(Data_Count);
    plot->port(std::make_shared<SilentPort>());
    for (auto _ : state) plot->generatePlot();
    state.counters["data"] = plot->numData();
    state.counters["entries"] = static_cast<double>(entries(*plot));
    state.counters["great circles"] = static_cast<double>(plot->planes().size());
}
BENCHMARK(BM_StereoPlotOnNullPort)->Unit(benchmark::kMillisecond);

void BM_StereoPlotOnRecordingPort(benchmark::State& state) {
    benchSupport::afterPainting();
    const auto plot = benchSupport::stereoPlotOfManyData(Data_Count);
    auto port =
        std::make_shared<testSupport::RecordingPort>(TwoDPoint<float>(222, 222), 200.0f, 200.0f);
    plot->port(port);
    for (auto _ : state) {
        port->clearCalls();
        plot->generatePlot();
    }
    state.counters["calls"] = static_cast<double>(port->calls().size());
    state.counters["entries"] = static_cast<double>(entries(*plot));
}
BENCHMARK(BM_StereoPlotOnRecordingPort)->Unit(benchmark::kMillisecond);

// The same data with every great circle drawn as a point symbol instead.
void BM_StereoPlotPointsOnlyOnNullPort(benchmark::State& state) {
    benchSupport::afterPainting();
    auto plot = benchSupport::stereoPlotOfManyData(Data_Count);
    plot->plotParams().getPlotSymbols().setPlaneSymbol(ornGraphics::Symbol_Cross);
    kxCore::PlotState symbols(kxCore::PlotState::Plane_Symbol_Changed);
    plot->setPlotState(symbols, nullptr);
    plot->port(std::make_shared<SilentPort>());
    for (auto _ : state) plot->generatePlot();
    state.counters["entries"] = static_cast<double>(entries(*plot));
}
BENCHMARK(BM_StereoPlotPointsOnlyOnNullPort)->Unit(benchmark::kMillisecond);

}  // namespace
