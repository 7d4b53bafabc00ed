// Cluster analysis of 100,000 directions: the grouping alone, and the whole
// diagnostic run with its four files. Target: well under a second for the
// whole-degree lines the analyser passes; the continuous set shows the hull's
// worst case, every one of 200,000 points a corner.
#include <benchmark/benchmark.h>

#include "bench/AfterPainting.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "ornGraphics/PointUtility.h"
#include "ornShared/Matrix_1.h"
#include "ornShared/MyMath.h"
#include "ornShared/RandomGenerator.h"
#include "tlCore/analysis/ClusterAnalyzer.h"

namespace {

using Point = ornGraphics::ThreeDPoint<double>;
constexpr std::size_t Directions = 100000;
// The cluster radius handed to findClusters: five degrees, given in radians.
constexpr double Five_Degrees = 0.08726646259971649;

// A constant clock, installed while the Fisher set is drawn, so that any clock reading the random
// generator makes returns the same value on every run.
std::int32_t pinnedClock() {
    return 1700000000;
}

// Whole-degree lines, as the analyser passes them: three Fisher clusters of
// different spread, a third of the directions each.
const std::vector<Point>& fisherDirections() {
    // Built once, on the first call, and shared by both Fisher benchmarks, so drawing the
    // directions is never timed.
    static const std::vector<Point> points = [] {
        const auto previous = ornShared::RandomGenerator::setClock(&pinnedClock);
        ornShared::MyMath math;
        // The fixed seed and the pinned clock make the three clusters identical from run to run.
        math.setSeed(-2024);
        const struct {
            int trend, plunge;
            float kappa;
        } means[] = {{40, 20, 20.0f}, {160, 70, 50.0f}, {290, 5, 100.0f}};
        std::vector<Point> list;
        for (std::size_t i = 0; i < Directions; ++i) {
            const auto& mean = means[i % 3];
            int trend = 0;
            int plunge = 0;
            // The generator returns an integer trend and plunge, so every direction falls on a
            // whole degree and many repeat.
            math.generatePointInDist(mean.trend, mean.plunge, mean.kappa, trend, plunge);
            ornShared::Matrix_1 line;
            line.initialize(trend, plunge);
            Point point;
            // The line is turned into a point on the unit sphere, the form the analyser takes.
            ornGraphics::PointUtility::computeLocationOnSphere(line, point);
            list.push_back(point);
        }
        ornShared::RandomGenerator::setClock(previous);
        return list;
    }();
    return points;
}

// Whole-degree lines spread evenly over the sphere: nearly every one of the
// grid's axes is there.
const std::vector<Point>& uniformDirections() {
    static const std::vector<Point> points = [] {
        std::mt19937 random(5);
        std::uniform_real_distribution<double> turn(0.0, 360.0);
        std::uniform_real_distribution<double> height(0.0, 1.0);
        std::vector<Point> list;
        for (std::size_t i = 0; i < Directions; ++i) {
            const int trend = static_cast<int>(turn(random)) % 360;
            // The arcsine of a uniform height spreads plunges evenly by area, not by angle. A
            // height of 0.5 gives 30 degrees, and a height of 1 gives 90.
            const int plunge =
                static_cast<int>(std::lround(std::asin(height(random)) * 57.2957795130823));
            ornShared::Matrix_1 line;
            line.initialize(trend, plunge);
            Point point;
            ornGraphics::PointUtility::computeLocationOnSphere(line, point);
            list.push_back(point);
        }
        return list;
    }();
    return points;
}

// The hardest case for the hull: every direction distinct, spread over the sphere.
const std::vector<Point>& distinctDirections() {
    // Three normal draws divided by their length give a direction uniform over the whole sphere.
    // With no rounding to whole degrees, the points do not repeat.
    static const std::vector<Point> points = [] {
        std::mt19937 random(3);
        std::normal_distribution<double> normal;
        std::vector<Point> list;
        for (std::size_t i = 0; i < Directions; ++i) {
            const double x = normal(random), y = normal(random), z = normal(random);
            const double r = std::sqrt(x * x + y * y + z * z);
            list.emplace_back(x / r, y / r, z / r);
        }
        return list;
    }();
    return points;
}

void findClusters(benchmark::State& state, const std::vector<Point>& points) {
    // The group vector is reused by every iteration, so its storage is allocated once.
    std::vector<int> group;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            kxCore::ClusterAnalyzer::findClusters(points, Five_Degrees, group));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}

void analyze(benchmark::State& state, const std::vector<Point>& points) {
    for (auto _ : state) {
        // A new analyzer is made in every iteration, so each run starts with no state left from
        // the last.
        kxCore::ClusterAnalyzer analyzer;
        benchmark::DoNotOptimize(analyzer.analyze(points, {}));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}

void BM_FindClusters_Fisher100k(benchmark::State& state) {
    benchSupport::afterPainting();
    findClusters(state, fisherDirections());
}
void BM_Analyze_Fisher100k(benchmark::State& state) {
    benchSupport::afterPainting();
    analyze(state, fisherDirections());
}
void BM_FindClusters_Uniform100k(benchmark::State& state) {
    benchSupport::afterPainting();
    findClusters(state, uniformDirections());
}
void BM_Analyze_Uniform100k(benchmark::State& state) {
    benchSupport::afterPainting();
    analyze(state, uniformDirections());
}
void BM_FindClusters_Distinct100k(benchmark::State& state) {
    benchSupport::afterPainting();
    findClusters(state, distinctDirections());
}

}  // namespace

BENCHMARK(BM_FindClusters_Fisher100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Analyze_Fisher100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindClusters_Uniform100k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Analyze_Uniform100k)->Unit(benchmark::kMillisecond);
// The distinct set is fixed at two iterations, since it is the slowest case.
BENCHMARK(BM_FindClusters_Distinct100k)->Unit(benchmark::kMillisecond)->Iterations(2);
