// A whole stereo plot of 100,000 poles, contoured with Kamb counts on a grid
// of 100 (and with exponential smoothing), drawn onto a port that draws
// nothing: collecting the layers, counting, tracing and clipping the
// contours, the points, frame, labels and legend. The anchor is the same plot
// drawn without contours, measured in the same run.
#include <benchmark/benchmark.h>

#include "bench/AfterPainting.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "bench/SilentPort.h"
#include "tlCore/plots/StereoPlot.h"

namespace {

constexpr double Deg = 3.14159265358979323846 / 180.0;
constexpr unsigned Pole_Count = 100000;

using benchSupport::SilentPort;

// 100,000 planes plotted as their poles, in the shape of field data: half in
// a tight cluster about 130/55, three tenths on a girdle, the rest uniform
// over the lower hemisphere.
std::unique_ptr<kxCore::StereoPlot> plotOfPoles() {
    kxCore::StereoPlotParams params;
    params.setPlaneStyle(kxCore::Plot_As_Pole);
    params.setShowPlotLegend(true);
    auto plot = std::make_unique<kxCore::StereoPlot>(params);
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::normal_distribution<double> normal(0.0, 1.0);
    for (unsigned i = 0; i < Pole_Count; ++i) {
        double azimuth = unit(random) * 360.0;
        double plunge = std::asin(unit(random)) / Deg;
        if (i % 10 < 5) {
            azimuth = 130.0 + 8.0 * normal(random);
            plunge = std::min(90.0, std::fabs(55.0 + 6.0 * normal(random)));
        } else if (i % 10 < 8) {
            azimuth = 130.0 + (unit(random) < 0.5 ? 0.0 : 180.0) + 5.0 * normal(random);
            plunge = unit(random) * 90.0;
        }
        const int az = (static_cast<int>(std::lround(azimuth)) % 360 + 360) % 360;
        const int pl = static_cast<int>(std::lround(plunge));
        // The plane whose pole this is.
        plot->insert(kxCore::PackedOrientation((az + 90) % 360, 90 - pl),
                     kxCore::GeoDataId(1, i + 1), kxCore::Plot_Plane, 1.0f);
    }
    plot->port(std::make_shared<SilentPort>());
    return plot;
}

kxCore::ContourParams kamb(kxCore::Contour_Smoothing smoothing) {
    kxCore::ContourParams settings;
    settings.contourMethod() = kxCore::Contour_Kamb;
    settings.contourSmoothing() = smoothing;
    settings.signifSigma() = 3.0;
    settings.gridSize() = 100;
    settings.types().planes(true);
    return settings;
}

void contoured(benchmark::State& state, kxCore::Contour_Smoothing smoothing) {
    const auto plot = plotOfPoles();
    plot->contour(kamb(smoothing), nullptr);
    if (!plot->plotState().has(kxCore::PlotState::Contours_Drawn)) {
        state.SkipWithError("the contour run failed");
        return;
    }
    for (auto _ : state) plot->generatePlot();
    state.counters["data"] = plot->numData();
    state.counters["entries"] = static_cast<double>(plot->planes().size());
    state.counters["levels"] = static_cast<double>(plot->contourParams()->contourInfo().size());
}

void BM_ContouredStereoPlotKamb(benchmark::State& state) {
    benchSupport::afterPainting();
    contoured(state, kxCore::Smoothing_None);
}
BENCHMARK(BM_ContouredStereoPlotKamb)->Unit(benchmark::kMillisecond);

void BM_ContouredStereoPlotExponential(benchmark::State& state) {
    benchSupport::afterPainting();
    contoured(state, kxCore::Smoothing_Exponential);
}
BENCHMARK(BM_ContouredStereoPlotExponential)->Unit(benchmark::kMillisecond);

// The anchor: the same plot without contours.
void BM_UncontouredStereoPlot(benchmark::State& state) {
    benchSupport::afterPainting();
    const auto plot = plotOfPoles();
    for (auto _ : state) plot->generatePlot();
    state.counters["entries"] = static_cast<double>(plot->planes().size());
}
BENCHMARK(BM_UncontouredStereoPlot)->Unit(benchmark::kMillisecond);

}  // namespace
