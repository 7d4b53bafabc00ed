// Saving a dataset of 1,000,000 mixed data (planes, lines, faults, special
// data with stations, attributes and short comments) with File > Save, as the
// program runs it in its main window after Qt has painted: the data window's
// dataset written through the safe writer (a temporary file beside the data
// file, checked and synced, renamed over it) and "Dataset written
// successfully" answered. The anchor, measured in the same run, is the core's
// writer putting the same dataset into a file in the same folder (counter
// save_vs_writer, target <= 1.1).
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

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The program's data file of the mixed dataset, on disk; Save writes it again.
const bench::TempFile& DataFile() {
    static const bench::TempFile file = [] {
        const std::unique_ptr<kxCore::Data> data = bench::mixedDataset(Data_Count, true);
        std::ostringstream out;
        kxCore::BinaryOutput(out, *data).write();
        return bench::TempFile("saveData.kxd", out.str());
    }();
    return file;
}

// The core's writer alone: the dataset into a file beside the data file.
double WriteAlone(const kxCore::DatasetId& id) {
    const std::string fileName = DataFile().path() + "-anchor.kxd";
    kxCore::kxIEColumnOptions options;
    options.initBinary();
    const kxCore::kxIEDataTypeOptions types;
    kxCore::kxIEDataTypeOrder order(types, options);
    const Clock::time_point start = Clock::now();
    {
        std::ofstream out(fileName, std::ios::out | std::ios::binary | std::ios::trunc);
        kxCore::DataManager::instance().exportDataset(id, options, order, types, out);
    }
    const double seconds = SecondsSince(start);
    std::remove(fileName.c_str());
    return seconds;
}

void BM_SaveThroughSave(benchmark::State& state) {
    bench::Program program;
    program.Client->OpenDataFile(DataFile().path(), true, kxCore::Data_Format);
    TDataDisplayMDIChild* window = program.Active();
    program.PaintTable(*window);
    const kxCore::DatasetId id = window->GetDatasetId();
    double writeSeconds = 0, saveSeconds = 0;
    bool writeFirst = true;
    for (auto _ : state) {
        double write = 0, save = 0;
        const auto saveOnce = [&] {
            window->Changed = true;
            const Clock::time_point start = Clock::now();
            program.Frame->EvCommand(CM_SAVE);
            save = SecondsSince(start);
        };
        if (writeFirst) {
            write = WriteAlone(id);
            saveOnce();
        } else {
            saveOnce();
            write = WriteAlone(id);
        }
        writeFirst = !writeFirst;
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
}
BENCHMARK(BM_SaveThroughSave)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace
