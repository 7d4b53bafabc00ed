// Decimation of n lines: a run should cost O(n log n) plus the merges.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "tlCore/analysis/DecimateParams.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/LineData.h"
#include "tlCore/data/TokenStruct.h"

namespace {

std::vector<std::shared_ptr<kxCore::GeoData>> lines(std::size_t count) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> trend(0, 359);
    std::uniform_int_distribution<int> plunge(0, 90);
    std::uniform_real_distribution<double> depth(0.0, 10000.0);
    std::vector<std::shared_ptr<kxCore::GeoData>> list;
    list.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        kxCore::DataStruct d;
        d.setTrend(trend(random));
        d.setPlunge(plunge(random));
        d.md() = depth(random);
        list.push_back(std::make_shared<kxCore::LineData>(kxCore::TokenStruct(), d));
    }
    return list;
}

void decimateBy(benchmark::State& state, kxCore::DecimateParams::Decimate_Type type,
                double interval) {
    const auto input = lines(static_cast<std::size_t>(state.range(0)));
    kxCore::DecimateParams params;
    params.type() = type;
    params.interval() = interval;
    params.distanceType() = kxCore::DecimateParams::Distance_MD;
    for (auto _ : state) {
        std::vector<std::shared_ptr<kxCore::GeoData>> output;
        benchmark::DoNotOptimize(params.decimate(input, output));
    }
    state.SetComplexityN(state.range(0));
}

void BM_DecimateByDepthWindows(benchmark::State& state) {
    decimateBy(state, kxCore::DecimateParams::Decimate_Distance, 10.0);
}

void BM_DecimateByCount(benchmark::State& state) {
    decimateBy(state, kxCore::DecimateParams::Decimate_Count, 10.0);
}

}  // namespace

BENCHMARK(BM_DecimateByDepthWindows)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();
BENCHMARK(BM_DecimateByCount)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();
