// The data grid in virtual mode, as the data window shows a dataset: 100,000
// rows of 8 columns whose texts are formatted from the data (one number per
// cell, "%.1f") only when shown. Measured in a shown 700 x 500 window that
// Qt has painted once: setting the row count, and painting one screen of
// rows (formatting every shown cell and drawing it).
#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/owl/ListViewCtrl.h"

namespace {

// The grid runs without a display.
const bool offscreen = [] { return setenv("QT_QPA_PLATFORM", "offscreen", 0) == 0; }();

constexpr int Rows = 100000, Columns = 8;

// The dataset stands apart from the grid, which holds nothing per row.
struct Grid {
    Grid() : Data(std::size_t(Rows) * Columns) {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> angle(0, 360);
        for (double& d : Data) d = angle(random);
        Control = new owl::TListViewCtrl(&Window, 1095, 0, 0, 700, 500);
        Window.Create();
        Window.GetHandle()->resize(700, 500);
        Window.ShowWindow(owl::SW_SHOW);
        for (int c = 0; c < Columns; ++c)
            Control->InsertColumn(c, "Column " + std::to_string(c), 80, owl::LVCFMT_CENTER);
        Control->SetVirtual(
            [this](int row, int column) {
                ++Formatted;
                char text[32];
                std::snprintf(text, sizeof text, "%.1f", Data[std::size_t(row) * Columns + column]);
                return std::string(text);
            },
            [](int row) { return owl::uint32(row); });
        Control->SetItemCount(Rows);
        // Shown and painted by Qt first, as a window on the screen is.
        QCoreApplication::processEvents();
        Paint();
    }
    ~Grid() { delete Control; }
    void Paint() { Viewport()->repaint(); }
    QWidget* Viewport() {
        return static_cast<QAbstractScrollArea*>(Control->GetHandle())->viewport();
    }

    std::vector<double> Data;
    owl::TWindow Window{nullptr, "Grid"};
    owl::TListViewCtrl* Control;
    long Formatted = 0;
};

Grid& TheGrid() {
    benchmark::DoNotOptimize(offscreen);
    static Grid grid;
    return grid;
}

// A new row count (the rows of a refilled dataset): nothing is formatted.
void BM_SetRowCount(benchmark::State& state) {
    Grid& g = TheGrid();
    int n = 0;
    for (auto _ : state) g.Control->SetItemCount(Rows - (n++ & 1));
    state.counters["rows"] = Rows;
}
BENCHMARK(BM_SetRowCount)->Unit(benchmark::kMicrosecond);

// One screen of rows formatted and drawn.
void BM_PaintOneScreen(benchmark::State& state) {
    Grid& g = TheGrid();
    g.Control->SetItemCount(Rows);
    g.Paint();
    g.Formatted = 0;
    long paints = 0;
    for (auto _ : state) {
        g.Paint();
        ++paints;
    }
    state.counters["cells_per_screen"] = double(g.Formatted) / double(paints);
}
BENCHMARK(BM_PaintOneScreen)->Unit(benchmark::kMicrosecond);

// A dataset refilled and shown: the count set and the first screen painted.
void BM_SetRowCountAndShow(benchmark::State& state) {
    Grid& g = TheGrid();
    int n = 0;
    for (auto _ : state) {
        g.Control->SetItemCount(Rows - (n++ & 1));
        g.Control->EnsureVisible(0);
        g.Paint();
    }
}
BENCHMARK(BM_SetRowCountAndShow)->Unit(benchmark::kMicrosecond);

}  // namespace
