// Throughput of the orientation conversions every plot and analysis leans on.
#include <benchmark/benchmark.h>

#include "ornShared/MyMath.h"

using ornShared::Matrix_1;
using ornShared::Matrix_3;
using ornShared::MyMath;

// Each pass builds a vector from trend and plunge and calls convertFromDC on it; trend steps by 7
// modulo 360 and plunge by 3 modulo 91, so plunge covers 0 to 90 inclusive.
static void BM_LineRoundTrip(benchmark::State& state) {
    int trend = 0;
    int plunge = 0;
    for (auto _ : state) {
        Matrix_1 v(trend, plunge);
        v.convertFromDC();
        benchmark::DoNotOptimize(v);
        trend = (trend + 7) % 360;
        plunge = (plunge + 3) % 91;
    }
}
BENCHMARK(BM_LineRoundTrip);

static void BM_TrendPlungeFromRake(benchmark::State& state) {
    int strike = 0;
    for (auto _ : state) {
        int trend = 0;
        int plunge = 0;
        // Only the strike varies, by 11 modulo 360; the other two inputs stay fixed.
        MyMath::computeTrendPlunge(strike, 35, 60, trend, plunge);
        benchmark::DoNotOptimize(trend);
        strike = (strike + 11) % 360;
    }
}
BENCHMARK(BM_TrendPlungeFromRake);

static void BM_RotateLine(benchmark::State& state) {
    MyMath math;
    // The rotation is set up once, outside the timed loop.
    math.initRotate(ornShared::Vector_Axis, 120, 40, 35.0);
    int trend = 0;
    for (auto _ : state) {
        // Works on copies, so one rotation's output never becomes the next input.
        int t = trend;
        int p = 30;
        math.threeDRotate(t, p);
        benchmark::DoNotOptimize(t);
        trend = (trend + 13) % 360;
    }
}
BENCHMARK(BM_RotateLine);

static void BM_Eigen(benchmark::State& state) {
    Matrix_3 m;
    // Sums 36 lines, trends 0 to 350 in steps of 10, all at plunge 40.
    for (int t = 0; t < 360; t += 10) {
        MyMath::addToCharMatrix(Matrix_1(t, 40), m);
    }
    // Copies the upper entries below the diagonal so the matrix is symmetric before the eigen
    // solve.
    m.setMat(1, 0, m.getMat(0, 1));
    m.setMat(2, 0, m.getMat(0, 2));
    m.setMat(2, 1, m.getMat(1, 2));
    for (auto _ : state) {
        Matrix_3 vectors;
        Matrix_1 values;
        benchmark::DoNotOptimize(MyMath::computeEigen(m, vectors, values, false));
    }
}
BENCHMARK(BM_Eigen);

static void BM_FisherDraw(benchmark::State& state) {
    MyMath math;
    for (auto _ : state) {
        int trend = 0;
        int plunge = 0;
        math.generatePointInDist(120, 40, 20.0f, trend, plunge);
        benchmark::DoNotOptimize(trend);
    }
}
BENCHMARK(BM_FisherDraw);
