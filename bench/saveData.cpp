// Saving a dataset of 1,000,000 mixed data (planes, lines, faults, special
// data with stations, attributes and short comments) with File > Save, as the
// program runs it in its main window after Qt has painted: the data window's
// dataset written through the safe writer (a temporary file beside the data
// file, checked and synced, renamed over it) and "Dataset written
// successfully" answered. The anchor, measured in the same run, is the core's
// writer putting the same dataset over a file of the same size in the same
// folder, as Save did before it wrote safely (counter save_vs_writer, target
// <= 1.1). The safe writer's sync and the replacing rename (which frees the
// old file's blocks) are the difference; strace -T shows each.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "BenchSupport.h"
#include "ProgramWindow.h"
#include "Trevalinor/resources/CommandIds.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/files/BinaryOutput.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"

namespace {

constexpr std::size_t Data_Count = 1000000;

using bench::Clock;
using bench::SecondsSince;

// The program's data file of the mixed dataset, on disk; Save writes it again.
const bench::TempFile& DataFile() {
    static const bench::TempFile file = bench::MixedDataFile("saveData", Data_Count, ".kxd");
    return file;
}

// The core's writer alone, as Save ran it before it wrote safely: the
// dataset into a file beside the data file, over the copy the last run left
// (so that it too frees the old file's blocks).
std::string AnchorFile() {
    return DataFile().path() + "-anchor";
}

double WriteAlone(const kxCore::DatasetId& id) {
    kxCore::kxIEColumnOptions options;
    options.initBinary();
    const kxCore::kxIEDataTypeOptions types;
    kxCore::kxIEDataTypeOrder order(types, options);
    const Clock::time_point start = Clock::now();
    {
        std::ofstream out(AnchorFile(), std::ios::out | std::ios::binary | std::ios::trunc);
        kxCore::DataManager::instance().exportDataset(id, options, order, types, out);
    }
    return SecondsSince(start);
}

void BM_SaveThroughSave(benchmark::State& state) {
    bench::Program program;
    program.Client->OpenDataFile(DataFile().path(), true, kxCore::Data_Format);
    TDataDisplayMDIChild* window = program.Active();
    program.PaintTable(*window);
    const kxCore::DatasetId id = window->GetDatasetId();
    WriteAlone(id);  // the file both write over
    double writeSeconds = 0, saveSeconds = 0;
    bool saveFirst = false;
    for (auto _ : state) {
        double write = 0, save = 0;
        const auto saveOnce = [&] {
            window->Changed = true;
            const Clock::time_point start = Clock::now();
            program.Frame->EvCommand(CM_SAVE);
            save = SecondsSince(start);
        };
        bench::inTurn(saveFirst, saveOnce, [&] { write = WriteAlone(id); });
        state.SetIterationTime(save);
        writeSeconds += write;
        saveSeconds += save;
    }
    state.counters["saved"] = window->Changed ? 0.0 : 1.0;
    state.counters["data"] = static_cast<double>(kxCore::DataManager::instance().getNumData(id));
    state.counters["writer_ms"] = 1000.0 * writeSeconds / static_cast<double>(state.iterations());
    state.counters["save_vs_writer"] = saveSeconds / writeSeconds;
    window->Changed = false;
    program.CloseAll();
    std::remove(AnchorFile().c_str());
}
BENCHMARK(BM_SaveThroughSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
