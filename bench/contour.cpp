// Contour counting of 100,000 poles on a 100 x 100 grid (Kamb count and
// exponential smoothing), against the direct loop over every node and datum
// that defines it; grid 200 and a whole run for interactivity.
#include <benchmark/benchmark.h>

#include "bench/AfterPainting.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bench/SilentPort.h"
#include "tlCore/plots/ContourCounter.h"
#include "tlCore/plots/ContourDensity.h"

namespace {

using kxCore::ContourCounter;
using kxCore::ContourParams;
using kxCore::OrientedPlotData;
using Grid = ContourCounter::CountingGrid;

// Dividing radians by this value gives degrees.
constexpr double Deg = 3.14159265358979323846 / 180.0;

// Poles of 100,000 planes, whole degrees as the plot stores them. Uniform:
// spread evenly over the lower hemisphere. Clustered: a tight cluster, a
// girdle and a uniform background, the shape of field data.
OrientedPlotData poles(bool clustered, unsigned count = 100000) {
    // The fixed seed gives every fixture the same poles for the same arguments.
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::normal_distribution<double> normal(0.0, 1.0);
    OrientedPlotData out;
    for (unsigned i = 0; i < count; ++i) {
        double azimuth = unit(random) * 360.0;
        // The arcsine of a uniform value spreads plunges evenly by area over the lower hemisphere.
        double plunge = std::asin(unit(random)) / Deg;
        // Index i picks the shape by i % 10: 0 to 4 (half the data) join the cluster, 5 to 7 join
        // the girdle and 8 to 9 keep the uniform draw. So i = 13 joins the cluster, i = 17 the
        // girdle and i = 19 the background. The uniform draw is made for every i, so the random
        // stream advances alike in both modes.
        if (clustered && i % 10 < 5) {  // cluster about (130, 55)
            azimuth = 130.0 + 8.0 * normal(random);
            // fabs folds negative plunges back upward, and min caps them at 90.
            plunge = std::min(90.0, std::fabs(55.0 + 6.0 * normal(random)));
        } else if (clustered && i % 10 < 8) {  // girdle about the axis (40, 10)
            // Azimuths near 130 or 310, with any plunge, put these poles in the vertical plane
            // that strikes 130.
            azimuth = 130.0 + (unit(random) < 0.5 ? 0.0 : 180.0) + 5.0 * normal(random);
            plunge = unit(random) * 90.0;
        }
        // Wraps the rounded azimuth into 0..359, negative values included: -7 becomes 353, and 360
        // becomes 0.
        const int az = (static_cast<int>(std::lround(azimuth)) % 360 + 360) % 360;
        // Poles that round to the same whole degree share one list. Each pole carries its own id
        // (1, i + 1) and a weight of 1.
        out[kxCore::PackedOrientation(az, static_cast<int>(std::lround(plunge)))].emplace_back(
            kxCore::GeoDataId(1, i + 1), 1.0f);
    }
    return out;
}

// Kamb counting at 3 sigma. The smoothing and the grid size come from the benchmark arguments.
ContourParams settings(kxCore::Contour_Smoothing smoothing, unsigned gridSize) {
    ContourParams p;
    p.contourMethod() = kxCore::Contour_Kamb;
    p.contourSmoothing() = smoothing;
    p.signifSigma() = 3.0;
    p.gridSize() = gridSize;
    return p;
}

// The definition, node by node over every datum: the anchor.
void directCount(const kxCore::OrientedCountedDataList& data,
                 const kxCore::ContourPlotGeometry& plot, kxCore::Contour_Smoothing smoothing,
                 double f, double sigma, double k, Grid& grid) {
    for (int i = 0; i < grid.rows(); ++i) {
        for (int j = 0; j < grid.cols(); ++j) {
            ornGraphics::TwoDPoint<double> p = grid.nodeLocation(i, j);
            double value = 0.0;
            // A node outside the plot keeps a value of 0, so unless it is on the border it still
            // gets (0 - 0.5) / sigma.
            if (plot.normalizedPointToTP(p)) {
                const ornShared::Matrix_1 v(p.x(), p.y());
                for (const auto& d : data) {
                    // The absolute cosine counts a direction and its opposite alike.
                    const double c = std::fabs(v.dotProduct(d->direction()));
                    double w = 0.0;
                    if (smoothing == kxCore::Smoothing_Exponential) {
                        // The weight is 1 when c is 1 and falls off from there. With k = 100 and c
                        // = 0.99 it is exp(-1), about 0.37.
                        w = std::exp(k * (c - 1.0));
                    } else if (c >= f) {
                        // Inside the cone (c >= f), Kamb counts 1 and inverse-area-squared weights
                        // by k(c - f)^2. Outside the cone the weight stays 0.
                        w = smoothing == kxCore::Smoothing_InvAreaSq ? k * (c - f) * (c - f) : 1.0;
                    }
                    value += d->weight() * w;
                }
            }
            const bool border = i == 0 || j == 0 || i == grid.rows() - 1 || j == grid.cols() - 1;
            // Border nodes are set to -1. Inside, a value of 10.5 with sigma 2 becomes 5.
            grid(i, j) = border ? -1.0 : (value - 0.5) / sigma;
        }
    }
}

// Members start in declaration order, so params, the pole sets, geometry and levels exist before
// counter takes their addresses. The constructor then collects the data and fills f, sigma and k.
// The linear set stays empty.
struct Fixture {
    ContourParams params;
    OrientedPlotData linear;
    OrientedPlotData planar;
    kxCore::StereoContourGeometry geometry{true, true};
    std::vector<kxCore::ContourInfo> levels;
    ContourCounter counter{&geometry, &params, &linear, &planar, &levels};
    double f = 0, sigma = 0, k = 0;

    Fixture(kxCore::Contour_Smoothing smoothing, unsigned gridSize, bool clustered)
        : params(settings(smoothing, gridSize)), planar(poles(clustered)) {
        counter.collect();
        counter.computeParameters(f, sigma, k);
    }
    // Each call returns a new grid, so the counted and direct grids never share storage.
    Grid grid() const {
        const int n = static_cast<int>(params.gridSize());
        return Grid(n, {-1.0, 1.0}, {-1.0, 1.0}, 1.1);
    }
};

// Largest difference between the counted grid and the definition.
double largestDifference(Fixture& fx) {
    Grid counted = fx.grid();
    fx.counter.count(counted, fx.f, fx.sigma, fx.k);
    Grid direct = fx.grid();
    directCount(fx.counter.countedData(), fx.geometry, fx.params.contourSmoothing(), fx.f, fx.sigma,
                fx.k, direct);
    double largest = 0.0;
    for (int i = 0; i < counted.rows(); ++i)
        for (int j = 0; j < counted.cols(); ++j)
            largest = std::max(largest, std::fabs(counted(i, j) - direct(i, j)));
    return largest;
}

void count(benchmark::State& state, kxCore::Contour_Smoothing smoothing) {
    Fixture fx(smoothing, static_cast<unsigned>(state.range(0)), state.range(1) != 0);
    const double difference = largestDifference(fx);
    // Written as !(<=) so that a NaN difference is also rejected.
    if (!(difference <= 1e-9)) {
        state.SkipWithError(
            ("differs from the definition by " + std::to_string(difference)).c_str());
        return;
    }
    Grid grid = fx.grid();
    // The grid is reused by every iteration, and only count is timed.
    for (auto _ : state) benchmark::DoNotOptimize(fx.counter.count(grid, fx.f, fx.sigma, fx.k));
    state.counters["data"] = static_cast<double>(fx.counter.countedData().size());
    state.counters["max_diff"] = difference;
}

// Times the definition itself. It is registered with one iteration because it visits every node
// for every datum.
void direct(benchmark::State& state, kxCore::Contour_Smoothing smoothing) {
    Fixture fx(smoothing, static_cast<unsigned>(state.range(0)), state.range(1) != 0);
    Grid grid = fx.grid();
    for (auto _ : state) {
        directCount(fx.counter.countedData(), fx.geometry, smoothing, fx.f, fx.sigma, fx.k, grid);
        benchmark::DoNotOptimize(grid(1, 1));
    }
}

void BM_ContourCountKamb(benchmark::State& state) {
    benchSupport::afterPainting();
    count(state, kxCore::Smoothing_None);
}
void BM_ContourCountExponential(benchmark::State& state) {
    benchSupport::afterPainting();
    count(state, kxCore::Smoothing_Exponential);
}
void BM_DirectLoopKamb(benchmark::State& state) {
    benchSupport::afterPainting();
    direct(state, kxCore::Smoothing_None);
}
void BM_DirectLoopExponential(benchmark::State& state) {
    benchSupport::afterPainting();
    direct(state, kxCore::Smoothing_Exponential);
}

// 100,000 distinct directions, as complex bias compensation counts them (one
// vector per datum, not per whole-degree orientation).
void BM_DensityDistinctVectors(benchmark::State& state) {
    benchSupport::afterPainting();
    // The single argument is the smoothing value.
    const auto smoothing = static_cast<kxCore::Contour_Smoothing>(state.range(0));
    std::mt19937 random(5);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    kxCore::OrientedCountedDataList data;
    for (int i = 0; i < 100000; ++i) {
        data.push_back(std::make_unique<kxCore::OrientedCountedData>(
            ornShared::Matrix_1(unit(random) * 360.0, std::asin(unit(random)) / Deg)));
    }
    const double n = 100000.0;
    // area is 9 / (9 + n), and the cone is c >= 1 - area. For n = 100000, n·area·(1 - area) is
    // about 9.0, so sigma is about 3.0.
    const double area = 9.0 / (9.0 + n);
    double sigma = std::sqrt(n * area * (1.0 - area));
    double k = 1.0;
    if (smoothing == kxCore::Smoothing_Exponential) {
        // With k = n/9 + 1, about 11112, the exponential sigma is sqrt((k - 1)n / 4k²), about 1.5.
        k = n / 9.0 + 1.0;
        sigma = std::sqrt((k - 1.0) * n / (4.0 * k * k));
    }
    const kxCore::StereoContourGeometry geometry(true, true);
    Grid grid(100, {-1.0, 1.0}, {-1.0, 1.0}, 1.1);
    const auto countAll = [&] {
        // The density is built inside the lambda, so its construction is timed in every iteration.
        const kxCore::ContourDensity density(data, smoothing, 1.0 - area, k, sigma);
        for (int i = 0; i < 100; ++i) {
            for (int j = 0; j < 100; ++j) {
                ornGraphics::TwoDPoint<double> p = grid.nodeLocation(i, j);
                if (geometry.normalizedPointToTP(p)) {
                    grid(i, j) = density.at(ornShared::Matrix_1(p.x(), p.y()));
                }
            }
        }
    };
    // Every seventh node against the definition (all of them would take seconds).
    countAll();
    double largest = 0.0;
    // Node 707, for example, is row 7, column 7. The check passes only if density.at matches the
    // raw sum here to within 1e-9 sigma.
    for (int node = 0; node < 100 * 100; node += 7) {
        ornGraphics::TwoDPoint<double> p = grid.nodeLocation(node / 100, node % 100);
        if (!geometry.normalizedPointToTP(p)) continue;
        const ornShared::Matrix_1 v(p.x(), p.y());
        double sum = 0.0;
        for (const auto& d : data) {
            const double c = std::fabs(v.dotProduct(d->direction()));
            if (smoothing == kxCore::Smoothing_Exponential) {
                sum += std::exp(k * (c - 1.0));
            } else if (c >= 1.0 - area) {
                sum += 1.0;
            }
        }
        largest = std::max(largest, std::fabs(sum - grid(node / 100, node % 100)) / sigma);
    }
    if (!(largest <= 1e-9)) {
        state.SkipWithError(("differs from the definition by " + std::to_string(largest)).c_str());
        return;
    }
    for (auto _ : state) {
        countAll();
        benchmark::DoNotOptimize(grid(50, 50));
    }
    state.counters["max_diff"] = largest;
}

// A whole run onto a port that draws nothing: count, levels, tracing, clipping.
void BM_ContourGenerate(benchmark::State& state) {
    benchSupport::afterPainting();
    // range(0) is the grid size and range(1) the smoothing. The poles are always clustered.
    Fixture fx(static_cast<kxCore::Contour_Smoothing>(state.range(1)),
               static_cast<unsigned>(state.range(0)), true);
    // The port draws nothing, so the time covers counting, levels, tracing and clipping only.
    benchSupport::SilentPort port;
    for (auto _ : state) benchmark::DoNotOptimize(fx.counter.generate(port));
}

}  // namespace

// Arguments: grid size, clustered (1) or uniform (0) poles.
BENCHMARK(BM_ContourCountKamb)
    ->Args({100, 0})
    ->Args({100, 1})
    ->Args({200, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContourCountExponential)
    ->Args({100, 0})
    ->Args({100, 1})
    ->Args({200, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DirectLoopKamb)
    ->Args({100, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_DirectLoopExponential)
    ->Args({100, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_DensityDistinctVectors)
    ->Arg(kxCore::Smoothing_None)
    ->Arg(kxCore::Smoothing_Exponential)
    ->Unit(benchmark::kMillisecond);
// Arguments: grid size, smoothing.
BENCHMARK(BM_ContourGenerate)
    ->Args({100, kxCore::Smoothing_None})
    ->Args({200, kxCore::Smoothing_None})
    ->Args({200, kxCore::Smoothing_Exponential})
    ->Args({200, kxCore::Smoothing_InvAreaSq})
    ->Unit(benchmark::kMillisecond);
