// Decimation of n lines: a run should cost O(n log n) plus the merges.
//
// BM_DecimateDataset thins a dataset of 1,000,000 mixed data through the data
// manager, beside its anchor in the same run: one walk over the source that
// copies the data to keep into a new dataset (every 10th datum of the type).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "BenchSupport.h"
#include "tlCore/analysis/DecimateParams.h"
#include "tlCore/data/DataManager.h"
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

constexpr std::size_t Data_Count = 1000000;

// The anchor: the source walked once, every 10th datum of the type copied
// into a new dataset with the source's attributes and stations.
double walkAndBuildSeconds(const kxCore::Data& source, kxCore::GDTypes::GDType type,
                           double& cpuSeconds) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = bench::threadSeconds();
    auto target = std::make_shared<kxCore::Data>(kxCore::DatasetId(9), source,
                                                 source.originalName(), "Anchor", false, nullptr);
    std::size_t seen = 0;
    for (const auto& item : source.getDataList()) {
        if (item->data()->getType() != type) continue;
        if (seen++ % 10 == 0) target->addData(*item);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpuSeconds += bench::threadSeconds() - cpuStart;
    benchmark::DoNotOptimize(target->size());
    return seconds;
}

void decimateDataset(benchmark::State& state, kxCore::DecimateParams::Decimate_Type method) {
    kxCore::DataManager& manager = kxCore::DataManager::instance();
    kxCore::DatasetId sourceId;
    if (manager.createDataset(sourceId, "bench.kxd", false, kxCore::DatasetId::badId()) != 1) {
        state.SkipWithError("no dataset");
        return;
    }
    const auto source = manager.getDatasetFromId(sourceId);
    source->addData(*bench::mixedDataset(Data_Count, false));

    kxCore::DecimateParams params;
    params.type() = method;
    params.interval() = 10.0;
    params.order() = kxCore::DecimateParams::Data_Order_Current;
    params.dataType(kxCore::GDTypes::GDType_Plane);
    double seconds = 0;
    double anchor = 0;
    double cpuSeconds = 0;
    double anchorCpu = 0;
    std::size_t made = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = bench::threadSeconds();
        const kxCore::DatasetId id = manager.decimateData(sourceId, params);
        cpuSeconds += bench::threadSeconds() - cpuStart;
        const double run =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(run);
        seconds += run;
        if (!id.good()) {
            state.SkipWithError("decimation failed");
            break;
        }
        made = manager.getDatasetFromId(id)->size();
        manager.deleteDataset(id);
        anchor += walkAndBuildSeconds(*source, kxCore::GDTypes::GDType_Plane, anchorCpu);
    }
    manager.deleteDataset(sourceId);
    state.counters["anchor_ms"] = 1000 * anchor / static_cast<double>(state.iterations());
    state.counters["ratio_to_anchor"] = seconds / anchor;
    state.counters["cpu_ratio_to_anchor"] = cpuSeconds / anchorCpu;
    state.counters["data_made"] = static_cast<double>(made);
}

void BM_DecimateDataset_KthData(benchmark::State& state) {
    decimateDataset(state, kxCore::DecimateParams::Decimate_Kth_Data);
}

void BM_DecimateDataset_Count(benchmark::State& state) {
    decimateDataset(state, kxCore::DecimateParams::Decimate_Count);
}

}  // namespace

BENCHMARK(BM_DecimateDataset_KthData)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK(BM_DecimateDataset_Count)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_DecimateByDepthWindows)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();
BENCHMARK(BM_DecimateByCount)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();
