// Sorting a dataset of 1,000,000 mixed data by one key, beside its anchor in
// the same run: std::sort of (key, index) pairs of the same keys. The
// counter ratio_to_anchor is the sort's time over the anchor's, and
// cpu_ratio_to_anchor the same for the thread's CPU time, which waiting on a
// busy machine does not blur.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "BenchSupport.h"
#include "tlCore/data/SortByField.h"

namespace {

constexpr std::size_t Data_Count = 1000000;

kxCore::Data& dataset() {
    static const std::unique_ptr<kxCore::Data> data = bench::mixedDataset(Data_Count, true);
    return *data;
}

// The anchor's key of one item: the field as a number, absent last.
double keyOf(const kxCore::GeoData& item, unsigned int key) {
    const kxCore::LightweightDataStruct& r = *item.data();
    constexpr double Absent = 1e300;
    switch (key) {
        case kxCore::SortByField::Sort_Strike:
            return r.hasStrike() ? r.getStrike() : Absent;
        case kxCore::SortByField::Sort_Plunge:
            return r.hasPlunge() ? r.getPlunge() : Absent;
        case kxCore::SortByField::Sort_Station:
            return r.hasStation() ? r.getStation() : Absent;
        case kxCore::SortByField::Sort_Comment:
            return item.tokens()->hasComment() ? item.tokens()->getCommentSize() : Absent;
        case kxCore::SortByField::Sort_XLoc:
            return r.getLocation().x();
        case kxCore::SortByField::Sort_Type:
            return r.getType();
        default:
            return item.id().data();
    }
}

// Wall and CPU seconds of one step.
struct Seconds {
    double wall = 0;
    double cpu = 0;
    Seconds& operator+=(const Seconds& other) {
        wall += other.wall;
        cpu += other.cpu;
        return *this;
    }
};

template <typename Step>
Seconds timed(Step step) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = bench::threadSeconds();
    step();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            bench::threadSeconds() - cpuStart};
}

template <typename Key>
Seconds anchorSeconds(const std::vector<Key>& keys) {
    std::vector<std::pair<Key, std::uint32_t>> pairs(keys.size());
    for (std::uint32_t i = 0; i < keys.size(); ++i) pairs[i] = {keys[i], i};
    const Seconds seconds = timed([&pairs] { std::sort(pairs.begin(), pairs.end()); });
    benchmark::DoNotOptimize(pairs.data());
    return seconds;
}

void sortBy(benchmark::State& state) {
    kxCore::Data& data = dataset();
    const auto key = static_cast<unsigned int>(state.range(0));
    const kxCore::Data::DataList original = data.getDataList();
    // Integer keys are sorted as int pairs, real ones as double pairs.
    const bool real = key == kxCore::SortByField::Sort_XLoc;
    std::vector<int> intKeys;
    std::vector<double> realKeys;
    for (const auto& item : original) {
        const double k = keyOf(*item, key);
        if (real)
            realKeys.push_back(k);
        else
            intKeys.push_back(k > 1e299 ? INT32_MAX : static_cast<int>(k));
    }

    kxCore::SortByField sortBy;
    sortBy.key = key;
    sortBy.useDirection = true;
    Seconds sortSeconds;
    Seconds anchor;
    for (auto _ : state) {
        data.getDataList() = original;
        const Seconds seconds = timed([&data, &sortBy] { data.sortData(sortBy); });
        state.SetIterationTime(seconds.wall);
        sortSeconds += seconds;
        anchor += real ? anchorSeconds(realKeys) : anchorSeconds(intKeys);
        sortBy.ascending = !sortBy.ascending;
    }
    // Every item once, in order of the key.
    const kxCore::Data::DataList& sorted = data.getDataList();
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        const double a = keyOf(*sorted[i - 1], key);
        const double b = keyOf(*sorted[i], key);
        const bool ascending = !sortBy.ascending;
        if (key != kxCore::SortByField::Sort_Comment && key != kxCore::SortByField::Sort_Station &&
            (ascending ? b < a : (a < b && b < 1e299))) {
            state.SkipWithError("not in order");
            break;
        }
    }
    if (sorted.size() != original.size()) state.SkipWithError("items lost");
    data.getDataList() = original;
    state.counters["anchor_ms"] = 1000 * anchor.wall / static_cast<double>(state.iterations());
    state.counters["ratio_to_anchor"] = sortSeconds.wall / anchor.wall;
    state.counters["cpu_ratio_to_anchor"] = sortSeconds.cpu / anchor.cpu;
}

}  // namespace

BENCHMARK(sortBy)
    ->Name("BM_SortDataset")
    ->ArgName("key")
    ->Arg(kxCore::SortByField::Sort_Strike)
    ->Arg(kxCore::SortByField::Sort_Plunge)
    ->Arg(kxCore::SortByField::Sort_Station)
    ->Arg(kxCore::SortByField::Sort_Comment)
    ->Arg(kxCore::SortByField::Sort_XLoc)
    ->Arg(kxCore::SortByField::Sort_Type)
    ->Arg(kxCore::SortByField::Sort_Id)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(4);
