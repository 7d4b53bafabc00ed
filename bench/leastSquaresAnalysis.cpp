// The whole least-squares analysis as the program runs it, over 100 and
// 100,000 lines: the direction list, the orientation tensor, the solver with
// the analysis's own settings (40 members, 1000 generations) and the report.
// Target: the run over 100,000 data takes no longer than the run over 100
// beyond the one pass that reads the data.
#include <benchmark/benchmark.h>

#include "bench/AfterPainting.h"

#include <cmath>
#include <cstdint>
#include <list>
#include <random>
#include <vector>

#include "ornShared/RandomGenerator.h"
#include "tlCore/analysis/AnalyzeParams.h"
#include "tlCore/analysis/AnalyzeResults.h"
#include "tlCore/analysis/Analyzer.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/LineData.h"
#include "tlCore/data/SpecialData.h"
#include "tlCore/data/TokenStruct.h"

namespace {

std::int32_t pinnedClock() {
    return 1700000000;
}

// Whole-degree lines spread over the lower hemisphere.
kxCore::AnalyzeParams::DataList lines(std::int64_t count) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> trend(0, 359);
    std::uniform_real_distribution<double> height(0.0, 1.0);
    kxCore::AnalyzeParams::DataList list;
    for (std::int64_t i = 0; i < count; ++i) {
        kxCore::DataStruct d;
        d.setTrend(trend(random));
        d.setPlunge(static_cast<int>(std::lround(std::asin(height(random)) * 57.29577951308232)));
        list.push_back(std::make_shared<kxCore::LineData>(kxCore::TokenStruct(), d));
    }
    return list;
}

void BM_LeastSquaresAnalysis(benchmark::State& state) {
    benchSupport::afterPainting();
    const auto previous = ornShared::RandomGenerator::setClock(&pinnedClock);
    kxCore::AnalyzeParams::DataList data = lines(state.range(0));
    kxCore::AnalyzeParams params(data);
    params.types().lines(true);
    params.setAnalyzeType(kxCore::Analyze_Least_Squares);
    for (auto _ : state) {
        std::list<kxCore::SpecialData> resultData;
        kxCore::AnalyzeResults results(resultData);
        kxCore::Analyzer analyzer(params, results);
        analyzer.setSolverSeed(-1);
        analyzer.Analyze();
        benchmark::DoNotOptimize(results.getResult());
    }
    ornShared::RandomGenerator::setClock(previous);
}

}  // namespace

BENCHMARK(BM_LeastSquaresAnalysis)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);
