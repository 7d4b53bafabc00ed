// Scalar maths after Qt has drawn. Qt's vector span fills may leave the
// upper vector state dirty, which makes every later SSE instruction slow on
// Intel processors; the facade clears it where control comes back. One fixed
// loop of sin, cos and atan2 is timed before Qt exists, after the facade
// filled an image and after it painted on one, all in this one process; the
// "vs before Qt" counter is each loop's time over the first. The last case
// fills through Qt directly, past the facade, to show what the clearing saves.
#include <benchmark/benchmark.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <cstdlib>

#include "bench/BenchSupport.h"

#include "platform/owl/DC.h"
#include "platform/owl/Gdi.h"
#include "platform/owl/VectorState.h"

namespace {

const bool offscreen = [] { return setenv("QT_QPA_PLATFORM", "offscreen", 0) == 0; }();

double beforeQt = 0.0;

// Thread CPU seconds for one pass of the fixed loop (a shared machine's
// waiting left out).
double maths() {
    const double start = bench::threadSeconds();
    double sum = 0.0;
    for (int i = 0; i < 200000; ++i) {
        const double x = i * 1e-5;
        sum += std::sin(x) + std::cos(x) + std::atan2(x, 1.0 + x);
    }
    benchmark::DoNotOptimize(sum);
    return bench::threadSeconds() - start;
}

void timeMaths(benchmark::State& state, bool first = false) {
    double total = 0.0;
    for (auto _ : state) {
        const double seconds = maths();
        state.SetIterationTime(seconds);
        total += seconds;
    }
    const double mean = total / static_cast<double>(state.iterations());
    if (first) beforeQt = mean;
    state.counters["vs before Qt"] = mean / beforeQt;
    state.counters["clears"] = static_cast<double>(owl::VectorStateClears());
}

void BM_MathsBeforeQt(benchmark::State& state) {
    benchmark::DoNotOptimize(offscreen);
    timeMaths(state, true);
}
BENCHMARK(BM_MathsBeforeQt)->UseManualTime()->Unit(benchmark::kMillisecond);

owl::TMemoryDC& context() {
    static owl::TMemoryDC dc;
    static owl::TBitmap image(dc, 444, 444);
    dc.SelectObject(image);
    return dc;
}

void BM_MathsAfterFill(benchmark::State& state) {
    context().FillRect(owl::TRect(0, 0, 444, 444), owl::TBrush(owl::TColor::White));
    timeMaths(state);
}
BENCHMARK(BM_MathsAfterFill)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MathsAfterPainting(benchmark::State& state) {
    owl::TMemoryDC& dc = context();
    dc.SelectObject(owl::TBrush(owl::TColor(200, 30, 30)));
    dc.Ellipse(10, 10, 200, 180);
    dc.MoveTo(0, 0);
    dc.LineTo(400, 300);
    dc.TextOut(20, 300, "Trevalinor");
    timeMaths(state);
}
BENCHMARK(BM_MathsAfterPainting)->UseManualTime()->Unit(benchmark::kMillisecond);

// Past the facade: nothing clears after Qt's own fill.
void BM_MathsAfterQtFillUncleared(benchmark::State& state) {
    QImage image(444, 444, QImage::Format_RGB32);
    image.fill(QColor(Qt::white));
    timeMaths(state);
}
BENCHMARK(BM_MathsAfterQtFillUncleared)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
