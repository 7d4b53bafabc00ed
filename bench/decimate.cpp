// Decimation of n lines: a run should cost O(n log n) plus the merges.
//
// BM_DecimateDataset thins a dataset of 1,000,000 mixed data through the data
// manager, beside its anchor in the same run: one walk over the source that
// copies the data to keep into a new dataset (every 10th datum of the type).
// BM_DecimateWell thins the same data given depths in file order: windows in
// measured depth against a copy of the result (and of the windows' data), and
// groups of 10 merged against a copy of the groups.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "BenchSupport.h"
#include "tlCore/analysis/DecimateParams.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/LightweightDataStruct.h"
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

// One timed decimation through the data manager: the new dataset's id, bad
// (and the state told) on a failure. Adds its wall and thread seconds.
kxCore::DatasetId timedDecimation(benchmark::State& state, kxCore::DatasetId sourceId,
                                  const kxCore::DecimateParams& params, double& seconds,
                                  double& cpuSeconds) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = bench::threadSeconds();
    const kxCore::DatasetId id = kxCore::DataManager::instance().decimateData(sourceId, params);
    cpuSeconds += bench::threadSeconds() - cpuStart;
    const double run =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(run);
    seconds += run;
    if (!id.good()) state.SkipWithError("decimation failed");
    return id;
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
        const kxCore::DatasetId id = timedDecimation(state, sourceId, params, seconds, cpuSeconds);
        if (!id.good()) break;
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

// Copies every datum of the list into a new dataset like source: seconds.
// Adds the thread's seconds to cpuSeconds.
double copySeconds(const kxCore::Data& source, const kxCore::Data::DataList& items,
                   double& cpuSeconds) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = bench::threadSeconds();
    auto target = std::make_shared<kxCore::Data>(kxCore::DatasetId(9), source,
                                                 source.originalName(), "Anchor", false, nullptr);
    for (const auto& item : items) target->addData(*item);
    benchmark::DoNotOptimize(target->size());
    cpuSeconds += bench::threadSeconds() - cpuStart;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The least any decimation of one type in the current order does: one walk
// over the source that reads each datum's type and, for those of the type,
// its measured depth. Seconds.
double readWalkSeconds(const kxCore::Data& source, kxCore::GDTypes::GDType type) {
    const auto start = std::chrono::steady_clock::now();
    double sum = 0;
    for (const auto& item : source.getDataList()) {
        const kxCore::LightweightDataStruct* record = item->data();
        if (record->getType() == type) sum += record->md();
    }
    benchmark::DoNotOptimize(sum);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reading the depth of each datum of the list once (the type's own list:
// what a decimation in the original order reads at least). Seconds.
double readListSeconds(const kxCore::Data::DataList& items) {
    const auto start = std::chrono::steady_clock::now();
    double sum = 0;
    for (const auto& item : items) sum += item->data()->md();
    benchmark::DoNotOptimize(sum);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The mixed data of a well, in depth order: measured depth 0.25 apart.
kxCore::DatasetId wellDataset() {
    kxCore::DataManager& manager = kxCore::DataManager::instance();
    kxCore::DatasetId id;
    if (manager.createDataset(id, "well.kxd", false, kxCore::DatasetId::badId()) != 1) return id;
    const auto source = manager.getDatasetFromId(id);
    auto data = bench::mixedDataset(Data_Count, false);
    std::size_t i = 0;
    for (const auto& item : data->getDataList())
        item->data()->setMD(0.25 * static_cast<double>(i++));
    source->addData(*data);
    return id;
}

// Decimation of the well dataset's data of one type, beside its anchor: a
// copy of the result (anchorIsResult), or of every datum of the type. Either
// way the other copy is reported too.
void decimateWell(benchmark::State& state, const kxCore::DecimateParams& params,
                  bool anchorIsResult) {
    kxCore::DataManager& manager = kxCore::DataManager::instance();
    const kxCore::DatasetId sourceId = wellDataset();
    if (!sourceId.good()) {
        state.SkipWithError("no dataset");
        return;
    }
    const auto source = manager.getDatasetFromId(sourceId);
    kxCore::Data::DataList ofType;
    for (const auto& item : source->getDataList()) {
        if (item->data()->getType() == params.dataType()) ofType.push_back(item);
    }
    double seconds = 0;
    double cpuSeconds = 0;
    double anchor = 0;
    double anchorCpu = 0;
    double other = 0;
    double otherCpu = 0;
    double walk = 0;
    double listWalk = 0;
    std::size_t made = 0;
    for (auto _ : state) {
        const kxCore::DatasetId id = timedDecimation(state, sourceId, params, seconds, cpuSeconds);
        if (!id.good()) break;
        const auto result = manager.getDatasetFromId(id);
        made = result->size();
        anchor += copySeconds(*source, anchorIsResult ? result->getDataList() : ofType, anchorCpu);
        other += copySeconds(*source, anchorIsResult ? ofType : result->getDataList(), otherCpu);
        walk += readWalkSeconds(*source, params.dataType());
        listWalk += readListSeconds(ofType);
        manager.deleteDataset(id);
    }
    manager.deleteDataset(sourceId);
    const double runs = static_cast<double>(state.iterations());
    state.counters["anchor_ms"] = 1000 * anchor / runs;
    state.counters["ratio_to_anchor"] = seconds / anchor;
    // Thread time: what a loaded machine's waits leave out.
    state.counters["cpu_ratio_to_anchor"] = cpuSeconds / anchorCpu;
    state.counters[anchorIsResult ? "ratio_to_input_copy" : "ratio_to_result_copy"] =
        seconds / other;
    state.counters["data_made"] = static_cast<double>(made);
    // Reading the source once, against the anchor: what is left of the target
    // for the work itself.
    state.counters["read_walk_to_anchor"] = walk / anchor;
    state.counters["type_read_to_anchor"] = listWalk / anchor;
}

// Windows in measured depth, against a copy of the merged data they make.
void decimateByDepth(benchmark::State& state, double width) {
    kxCore::DecimateParams params;
    params.type() = kxCore::DecimateParams::Decimate_Distance;
    params.distanceType() = kxCore::DecimateParams::Distance_MD;
    params.interval() = width;
    params.order() = kxCore::DecimateParams::Data_Order_Current;
    params.dataType(kxCore::GDTypes::GDType_Plane);
    decimateWell(state, params, true);
}

// Windows of 10 (about 16 planes each): each datum made is the mean of 16
// that were read, while its anchor copies one.
void BM_DecimateWell_DepthWindows(benchmark::State& state) {
    decimateByDepth(state, 10.0);
}

// Windows of 1, about the planes' own spacing (0.625): most hold one or two
// planes, and the data made are about as many as the data read, so the
// anchor does the same share of the work.
void BM_DecimateWell_DepthSampling(benchmark::State& state) {
    decimateByDepth(state, 1.0);
}

// Groups of 10 merged into one, against a copy of the groups.
void mergeGroupsOfTen(benchmark::State& state, kxCore::GDTypes::GDType type) {
    kxCore::DecimateParams params;
    params.type() = kxCore::DecimateParams::Decimate_Count;
    params.interval() = 10.0;
    params.order() = kxCore::DecimateParams::Data_Order_Current;
    params.dataType(type);
    decimateWell(state, params, false);
}

void BM_MergeGroupsOfTen_Planes(benchmark::State& state) {
    mergeGroupsOfTen(state, kxCore::GDTypes::GDType_Plane);
}

void BM_MergeGroupsOfTen_Lines(benchmark::State& state) {
    mergeGroupsOfTen(state, kxCore::GDTypes::GDType_Line);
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
BENCHMARK(BM_DecimateWell_DepthWindows)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_DecimateWell_DepthSampling)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_MergeGroupsOfTen_Planes)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_MergeGroupsOfTen_Lines)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_DecimateByDepthWindows)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();
BENCHMARK(BM_DecimateByCount)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();
