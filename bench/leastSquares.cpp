// The least-squares fit by differential evolution with the analysis's own
// settings (40 members, 1000 generations: 40,040 costs). Target: a run over
// 100,000 directions takes no longer than one over 100, since the cost of a
// candidate is read off the orientation tensor built once per run. The direct
// sum over the data per candidate is measured beside it for comparison.
#include <benchmark/benchmark.h>

#include "bench/AfterPainting.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "ornShared/DESolverParams.h"
#include "ornShared/Matrix_1.h"
#include "ornShared/RandomGenerator.h"
#include "tlCore/analysis/DESolver.h"
#include "tlCore/analysis/LeastSquaresCost.h"

namespace {

std::int32_t pinnedClock() {
    return 1700000000;
}

// Whole-degree lines spread over the lower hemisphere.
std::vector<ornShared::Matrix_1> lines(std::int64_t count) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> trend(0, 359);
    std::uniform_real_distribution<double> height(0.0, 1.0);
    std::vector<ornShared::Matrix_1> list;
    for (std::int64_t i = 0; i < count; ++i) {
        const int plunge =
            static_cast<int>(std::lround(std::asin(height(random)) * 57.29577951308232));
        list.emplace_back(trend(random), plunge);
    }
    return list;
}

ornShared::DESolverParams settings() {
    return ornShared::DESolverParams({0.0f, 0.0f}, {360.0f, 90.0f}, 2, 1000, 40, 0.6f, 0.3f);
}

// A whole run: the cost built over the data, then the solver.
void BM_LeastSquaresRun(benchmark::State& state) {
    benchSupport::afterPainting();
    const auto previous = ornShared::RandomGenerator::setClock(&pinnedClock);
    const std::vector<ornShared::Matrix_1> data = lines(state.range(0));
    const ornShared::DESolverParams params = settings();
    for (auto _ : state) {
        const kxCore::LeastSquaresCost cost(data);
        kxCore::DESolver solver(params, cost, -1);
        solver.solve();
        benchmark::DoNotOptimize(solver.bestSolution().data());
    }
    ornShared::RandomGenerator::setClock(previous);
}

// The solver alone.
void BM_LeastSquaresSolve(benchmark::State& state) {
    benchSupport::afterPainting();
    const auto previous = ornShared::RandomGenerator::setClock(&pinnedClock);
    const kxCore::LeastSquaresCost cost(lines(state.range(0)));
    const ornShared::DESolverParams params = settings();
    for (auto _ : state) {
        kxCore::DESolver solver(params, cost, -1);
        solver.solve();
        benchmark::DoNotOptimize(solver.bestSolution().data());
    }
    ornShared::RandomGenerator::setClock(previous);
}

void BM_CostPerCandidate(benchmark::State& state) {
    benchSupport::afterPainting();
    const kxCore::LeastSquaresCost cost(lines(state.range(0)));
    std::vector<float> candidate = {123.4f, 37.8f};
    for (auto _ : state) {
        candidate[0] += 0.001f;
        benchmark::DoNotOptimize(cost(candidate));
    }
}

// The sum over the data, one pass per candidate.
void BM_DirectSumPerCandidate(benchmark::State& state) {
    benchSupport::afterPainting();
    const std::vector<ornShared::Matrix_1> data = lines(state.range(0));
    double azimuth = 123.4;
    for (auto _ : state) {
        azimuth += 0.001;
        const ornShared::Matrix_1 v(azimuth, 37.8);
        double sum = 0.0;
        for (const ornShared::Matrix_1& d : data) {
            const double dot = v.dotProduct(d);
            sum += dot * dot;
        }
        benchmark::DoNotOptimize(sum);
    }
}

}  // namespace

BENCHMARK(BM_LeastSquaresRun)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeastSquaresSolve)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CostPerCandidate)->Arg(100)->Arg(100000);
BENCHMARK(BM_DirectSumPerCandidate)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);
