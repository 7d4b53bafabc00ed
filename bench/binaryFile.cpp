// Writing and reading the binary data file with 1,000,000 mixed data: planes,
// lines, faults with slip, special data, stations, attributes and short
// comments. Counters: data per second, file bytes per datum, and the memory
// a loaded dataset takes per datum (with and without comments).
//
// BM_LoadFreshProcess times a load in a new process (this program run again
// with "--child load <file>"), beside its anchor, reading the same file's
// bytes into newly allocated memory in a new process ("--child read"), and
// checks each field of the loaded data against the dataset that was saved.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataStruct.h"
#include "tlCore/data/FaultData.h"
#include "tlCore/data/LineData.h"
#include "tlCore/data/PlaneData.h"
#include "tlCore/data/SpecialData.h"
#include "tlCore/data/TokenStruct.h"
#include "tlCore/files/BinaryOutput.h"
#include "tlCore/files/FileHeader.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"
#include "tlCore/files/kxParser.h"

namespace {

constexpr std::size_t Data_Count = 1000000;

using bench::MemoryBuffer;

// Writes into a string that keeps its capacity from one run to the next.
class StringSink : public std::streambuf {
public:
    std::string bytes;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        bytes.append(s, static_cast<std::size_t>(n));
        return n;
    }
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof()))
            bytes.push_back(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
};

const kxCore::Data& dataset(bool comments) {
    static const std::unique_ptr<kxCore::Data> with = bench::mixedDataset(Data_Count, true);
    static const std::unique_ptr<kxCore::Data> without = bench::mixedDataset(Data_Count, false);
    return comments ? *with : *without;
}

std::string fileOf(const kxCore::Data& data) {
    StringSink sink;
    std::ostream out(&sink);
    kxCore::BinaryOutput(out, data).write();
    return sink.bytes;
}

const std::string& file(bool comments) {
    static const std::string with = fileOf(dataset(true));
    static const std::string without = fileOf(dataset(false));
    return comments ? with : without;
}

int load(kxCore::Data& data, const std::string& bytes) {
    kxCore::kxIEColumnOptions options;
    options.initBinary();
    const kxCore::kxIEDataTypeOrder order;
    MemoryBuffer buffer(bytes);
    std::istream in(&buffer);
    return data.addData(options, order, in);
}

std::unique_ptr<kxCore::Data> emptyDataset() {
    return std::make_unique<kxCore::Data>(kxCore::DatasetId(2),
                                          ornShared::ComplexFileName(std::string("r.kxd")), "Read");
}

void BM_WriteBinaryFile(benchmark::State& state) {
    const kxCore::Data& data = dataset(true);
    StringSink sink;
    std::ostream out(&sink);
    sink.bytes.reserve(file(true).size());
    double wallSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        sink.bytes.clear();
        kxCore::BinaryOutput output(out, data);
        benchmark::DoNotOptimize(output.write());
        wallSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // items_per_second counts CPU time; the wall-clock rate is given beside it.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
    state.counters["wall_items_per_second"] =
        static_cast<double>(state.iterations() * data.size()) / wallSeconds;
    state.counters["file_bytes_per_datum"] = static_cast<double>(sink.bytes.size()) / data.size();
}

// The first load of a process touches fresh memory, and the kernel's first-touch
// page faults for the new items cost as much as the reading itself; later loads
// reuse freed memory. Both rates are reported.
void BM_ReadBinaryFile(benchmark::State& state) {
    const std::string& bytes = file(true);
    std::size_t count = 0;
    double firstSeconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto data = emptyDataset();
        if (load(*data, bytes) != 1) state.SkipWithError("import failed");
        count = data->size();
        if (firstSeconds == 0) {
            firstSeconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        state.PauseTiming();
        data.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
    state.counters["first_load_items_per_second"] = static_cast<double>(count) / firstSeconds;
}

// The file layer alone: every record parsed, no item made.
void BM_ParseBinaryRecords(benchmark::State& state) {
    const std::string& bytes = file(true);
    std::size_t count = 0;
    for (auto _ : state) {
        kxCore::kxIEColumnOptions options;
        options.initBinary();
        MemoryBuffer buffer(bytes);
        std::istream in(&buffer);
        kxCore::kxParser parser;
        parser.Initialize(options, kxCore::kxIEDataTypeOrder(), in);
        kxCore::FileHeader header;
        kxCore::AttrList attributes;
        kxCore::StationList stations;
        unsigned int flags = 0;
        parser.ParseBinaryHeader(in, header, attributes, stations, flags);
        kxCore::DataStruct record;
        kxCore::TokenStruct tokens;
        std::list<std::string> labels;
        std::string station;
        unsigned int lines = 0;
        char line[512] = {};
        count = 0;
        while (parser.AutoFileParse(record, tokens, in, labels, station, true, lines, line) == 1) {
            ++count;
            record.reset();
            tokens.reset();
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * count));
}

// The memory a dataset loaded from bytes holds, per datum: heap and pool
// mappings.
void loadedBytesPerDatum(benchmark::State& state, const std::string& bytes) {
    double perDatum = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const std::size_t before = bench::heldBytes();
        auto data = emptyDataset();
        if (load(*data, bytes) != 1) state.SkipWithError("import failed");
        const std::size_t after = bench::heldBytes();
        perDatum = static_cast<double>(after - before) / data->size();
        state.PauseTiming();
        data.reset();
        state.ResumeTiming();
    }
    state.counters["bytes_per_datum"] = perDatum;
}

void BM_LoadedDatasetMemory_NoComments(benchmark::State& state) {
    loadedBytesPerDatum(state, file(false));
}

void BM_LoadedDatasetMemory_ShortComments(benchmark::State& state) {
    loadedBytesPerDatum(state, file(true));
}

// A fault-heavy mix: 35% faults, no comments.
void BM_LoadedDatasetMemory_ManyFaults(benchmark::State& state) {
    loadedBytesPerDatum(state, fileOf(*bench::mixedDataset(Data_Count, false, 35)));
}

// One load in a child process: its seconds, count, bytes held per datum and
// the checksum of what it loaded, on one line.
int childLoad(const std::string& path) {
    const std::size_t heapBefore = bench::heldBytes();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = bench::threadSeconds();
    std::ifstream in(path, std::ios::binary);
    auto data = emptyDataset();
    kxCore::kxIEColumnOptions options;
    options.initBinary();
    const int result = data->addData(options, kxCore::kxIEDataTypeOrder(), in);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = bench::threadSeconds() - cpuStart;
    const std::size_t heapAfter = bench::heldBytes();
    if (result != 1) return 1;
    std::cout << seconds << " " << cpu << " " << data->size() << " "
              << static_cast<double>(heapAfter - heapBefore) / data->size() << " "
              << bench::FieldChecksum(*data).toText() << std::endl;
    return 0;
}

int childRead(const std::string& path) {
    std::size_t size = 0;
    const double cpuStart = bench::threadSeconds();
    const double seconds = bench::readFileBytes(path, size);
    const double cpu = bench::threadSeconds() - cpuStart;
    if (seconds == 0) return 1;
    std::cout << seconds << " " << cpu << " " << size << std::endl;
    return 0;
}

// Fresh-process load of the file without comments, and its anchor.
void BM_LoadFreshProcess(benchmark::State& state) {
    const kxCore::Data& source = dataset(false);
    const bench::FieldChecksum expected(source);
    const bench::TempFile file("bench-load.kxd", fileOf(source));
    double loadSeconds = 0;
    double anchorSeconds = 0;
    double loadCpu = 0;
    double anchorCpu = 0;
    double bytesPerDatum = 0;
    for (auto _ : state) {
        std::istringstream anchor(bench::runChild("read", file.path()));
        double anchorTime = 0;
        double cpu = 0;
        anchor >> anchorTime >> cpu;
        anchorCpu += cpu;
        std::istringstream load(bench::runChild("load", file.path()));
        double loadTime = 0;
        std::size_t count = 0;
        load >> loadTime >> cpu >> count >> bytesPerDatum;
        loadCpu += cpu;
        const bench::FieldChecksum loaded = bench::FieldChecksum::fromText(load);
        if (anchorTime <= 0 || loadTime <= 0 || count != source.size()) {
            state.SkipWithError("a child failed");
            return;
        }
        const std::string differs = loaded.firstDifference(expected);
        if (!differs.empty()) {
            state.SkipWithError(("loaded data differ in " + differs).c_str());
            return;
        }
        state.SetIterationTime(loadTime);
        loadSeconds += loadTime;
        anchorSeconds += anchorTime;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["anchor_read_ms"] = 1000 * anchorSeconds / runs;
    state.counters["load_ms"] = 1000 * loadSeconds / runs;
    state.counters["ratio_to_anchor"] = loadSeconds / anchorSeconds;
    state.counters["cpu_ratio_to_anchor"] = loadCpu / anchorCpu;
    state.counters["bytes_per_datum"] = bytesPerDatum;
    state.counters["items_per_second"] = source.size() * runs / loadSeconds;
}

}  // namespace

BENCHMARK(BM_WriteBinaryFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFreshProcess)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_ReadBinaryFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ParseBinaryRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadedDatasetMemory_NoComments)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadedDatasetMemory_ShortComments)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadedDatasetMemory_ManyFaults)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--child") {
        const std::string step = argv[2];
        if (step == "load") return childLoad(argv[3]);
        if (step == "read") return childRead(argv[3]);
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
