// The data window on a dataset of 1,000,000 mixed data (planes, lines,
// faults, special data with stations, attributes and short comments), in the
// program's main window after Qt has painted, each figure beside its anchor
// measured in the same run:
//
// - BM_OpenIntoShownTable: the program's data file opened through the open
//   road into a shown table whose first screen is painted, against loading
//   the same file into a dataset alone (counter open_vs_load, target <= 1.2).
// - BM_SortByHeading: a click on the Strike heading (the sort, every window
//   of the dataset refilled and painted), against the core's sort of the
//   same dataset by the same field (counter click_vs_sort, target <= 1.5).
// - BM_FormatOneScreen: one screen of rows formatted from the data (target
//   < 2 ms); BM_PaintOneScreen: the same formatted and drawn by Qt.
// - BM_TableMemory: the memory a data window with its table adds, against
//   the memory the loaded dataset takes (counter table_vs_dataset, target
//   <= 0.10).
#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "BenchSupport.h"
#include "ProgramWindow.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "platform/owl/DecoratedMDIFrame.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/SortByField.h"
#include "tlCore/files/BinaryOutput.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"

namespace {

constexpr std::size_t Data_Count = 1000000;

using bench::Clock;
using bench::SecondsSince;

// The program's data file of the mixed dataset, on disk.
const bench::TempFile& DataFile() {
    static const bench::TempFile file = bench::MixedDataFile("dataWindow.kxd", Data_Count);
    return file;
}

// The core's load of the file into a new dataset: the anchor of the open.
kxCore::DatasetId LoadAlone(const std::string& fileName) {
    kxCore::DataManager& data = kxCore::DataManager::instance();
    kxCore::DatasetId id;
    data.createDataset(id, fileName, false, kxCore::DatasetId::badId());
    std::ifstream in(fileName, std::ios::in | std::ios::binary);
    kxCore::kxIEColumnOptions options;
    options.initBinary();
    data.addData(id, options, kxCore::kxIEDataTypeOrder(), in);
    return id;
}

void BM_OpenIntoShownTable(benchmark::State& state) {
    bench::Program& program = bench::TheProgram();
    const std::string& fileName = DataFile().path();
    kxCore::DataManager& data = kxCore::DataManager::instance();
    double loadSeconds = 0, openSeconds = 0;
    std::size_t rows = 0;
    bool openFirst = false;
    for (auto _ : state) {
        // Turn about first, so that neither finds the memory the other freed.
        double load = 0, open = 0;
        const auto loadOnce = [&] {
            const Clock::time_point start = Clock::now();
            const kxCore::DatasetId alone = LoadAlone(fileName);
            load = SecondsSince(start);
            data.deleteDataset(alone);
        };
        const auto openOnce = [&] {
            const Clock::time_point start = Clock::now();
            program.Client->OpenDataFile(fileName, true, kxCore::Data_Format);
            TDataDisplayMDIChild* window = program.Active();
            if (window) program.PaintTable(*window);
            open = SecondsSince(start);
            rows = window ? static_cast<std::size_t>(window->GetGrid()->GetItemCount()) : 0;
            program.CloseAll();
        };
        bench::inTurn(openFirst, openOnce, loadOnce);
        state.SetIterationTime(open);
        loadSeconds += load;
        openSeconds += open;
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["load_ms"] = 1000.0 * loadSeconds / static_cast<double>(state.iterations());
    state.counters["open_vs_load"] = openSeconds / loadSeconds;
}
BENCHMARK(BM_OpenIntoShownTable)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

// One data window on the loaded file, for the benchmarks that work in it.
TDataDisplayMDIChild& OpenWindow() {
    bench::Program& program = bench::TheProgram();
    if (TDataDisplayMDIChild* window = program.Active()) return *window;
    program.Client->OpenDataFile(DataFile().path(), true, kxCore::Data_Format);
    program.PaintTable(*program.Active());
    return *program.Active();
}

// The heading is clicked as a person clicks it; each sort, the click's and
// the anchor's, turns the dataset's order round (the core alternates the
// direction of a field sorted again), so both start from the same order.
void BM_SortByHeading(benchmark::State& state) {
    bench::Program& program = bench::TheProgram();
    TDataDisplayMDIChild& window = OpenWindow();
    const kxCore::DatasetId id = window.GetDatasetId();
    int strike = 0;
    for (int c = 0; c < window.GetGrid()->GetColumnCount(); ++c) {
        if (window.GetGrid()->GetColumnText(c) == "Strike") strike = c;
    }
    owl::TLwNotify click;
    click.iSubItem = strike;
    kxCore::SortByField byStrike;
    byStrike.key = kxCore::SortByField::Sort_Strike;
    double sortSeconds = 0, clickSeconds = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        kxCore::DataManager::instance().sortData(id, byStrike);
        const double sort = SecondsSince(start);

        start = Clock::now();
        // What a click on the heading runs: the window's heading handler.
        window.HandleNotify(TDataDisplayMDIChild::Grid_Id, owl::LVN_COLUMNCLICK, &click);
        program.PaintTable(window);
        const double clicked = SecondsSince(start);
        state.SetIterationTime(clicked);
        sortSeconds += sort;
        clickSeconds += clicked;
    }
    state.counters["sort_ms"] = 1000.0 * sortSeconds / static_cast<double>(state.iterations());
    state.counters["click_vs_sort"] = clickSeconds / sortSeconds;
}
BENCHMARK(BM_SortByHeading)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

// The data window as large as the main window lets it be.
TDataDisplayMDIChild& LargeWindow() {
    TDataDisplayMDIChild& window = OpenWindow();
    window.ResizeWindow(1150, 780);
    bench::TheProgram().PaintTable(window);
    return window;
}

// The first row of a screen somewhere in the table, another each time.
int NextScreen(int& seed, int rows) {
    seed = (seed * 7919 + 13) % (rows - 100);
    return seed;
}

// One screen of rows formatted from the data: every cell shown, read through
// the grid as Qt reads it when it paints.
void BM_FormatOneScreen(benchmark::State& state) {
    TDataDisplayMDIChild& window = LargeWindow();
    TCustomDisplayBrowse& grid = *window.GetGrid();
    owl::TRect row;
    grid.GetItemRect(0, row);
    const int shown = bench::Program::Viewport(window)->height() / std::max(1, row.Height()) + 1;
    const int columns = grid.GetColumnCount();
    int seed = 1000;
    for (auto _ : state) {
        const int first = NextScreen(seed, grid.GetItemCount());
        for (int r = first; r < first + shown; ++r) {
            for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(grid.GetItemText(r, c));
        }
    }
    state.counters["rows_per_screen"] = shown;
    state.counters["cells_per_screen"] = shown * columns;
}
BENCHMARK(BM_FormatOneScreen)->Unit(benchmark::kMicrosecond);

// One screen of rows formatted and drawn by Qt, somewhere in the table.
void BM_PaintOneScreen(benchmark::State& state) {
    TDataDisplayMDIChild& window = LargeWindow();
    TCustomDisplayBrowse& grid = *window.GetGrid();
    QWidget* viewport = bench::Program::Viewport(window);
    int seed = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        grid.EnsureVisible(NextScreen(seed, grid.GetItemCount()));
        QCoreApplication::processEvents();
        owl::ClearVectorState();
        state.ResumeTiming();
        viewport->repaint();
    }
    owl::TRect row;
    grid.GetItemRect(grid.GetTopIndex(), row);
    state.counters["rows_per_screen"] = viewport->height() / std::max(1, row.Height());
}
BENCHMARK(BM_PaintOneScreen)->Unit(benchmark::kMicrosecond);

// The heap and pool memory a loaded dataset holds, and what a data window
// with its table on it adds.
void BM_TableMemory(benchmark::State& state) {
    bench::Program& program = bench::TheProgram();
    program.CloseAll();
    std::size_t datasetBytes = 0, tableBytes = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const std::size_t before = bench::heldBytes();
        const kxCore::DatasetId id = LoadAlone(DataFile().path());
        const std::size_t loaded = bench::heldBytes();
        TDataDisplayMDIChild* window = program.Client->CreateDataWindow(id);
        window->UpdateDisplay();
        program.PaintTable(*window);
        const std::size_t shown = bench::heldBytes();
        datasetBytes = loaded - before;
        tableBytes = shown > loaded ? shown - loaded : 0;
        program.CloseAll();
    }
    state.counters["dataset_MB"] = static_cast<double>(datasetBytes) / 1e6;
    state.counters["table_MB"] = static_cast<double>(tableBytes) / 1e6;
    state.counters["table_vs_dataset"] =
        static_cast<double>(tableBytes) / static_cast<double>(datasetBytes);
}
BENCHMARK(BM_TableMemory)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
