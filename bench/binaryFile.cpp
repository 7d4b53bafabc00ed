// Writing and reading the binary data file with 1,000,000 mixed data: planes,
// lines, faults with slip, special data, stations, attributes and short
// comments. Counters: data per second, file bytes per datum, and the memory
// a loaded dataset takes per datum (with and without comments).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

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
constexpr int Station_Count = 100;

// Reads a byte range in place, with the seeking a file stream has.
class MemoryBuffer : public std::streambuf {
public:
    explicit MemoryBuffer(const std::string& bytes) {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }

protected:
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
        char* target = dir == std::ios_base::beg   ? eback()
                       : dir == std::ios_base::cur ? gptr()
                                                   : egptr();
        target += off;
        if (target < eback() || target > egptr()) return pos_type(off_type(-1));
        setg(eback(), target, egptr());
        return pos_type(target - eback());
    }
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override {
        return seekoff(off_type(pos), std::ios_base::beg, which);
    }
};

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

std::unique_ptr<kxCore::Data> makeDataset(bool comments) {
    auto data = std::make_unique<kxCore::Data>(
        kxCore::DatasetId(1), ornShared::ComplexFileName(std::string("b.kxd")), "Bench");
    const char* labels[] = {"Soft", "Hard", "Wet", "Dry", "Old", "New", "Red", "Grey"};
    for (const char* label : labels) data->createAttribute(label);
    data->createAttributeGroup("Colour", {"Red", "Grey"});
    for (int i = 0; i < Station_Count; ++i) {
        kxCore::DataStruct record;
        std::string name = std::to_string(i);
        name.insert(0, "Station ");
        data->initStationId(name, record);
    }

    std::mt19937 random(11);
    std::uniform_int_distribution<int> azimuth(0, 359);
    std::uniform_int_distribution<int> plunge(0, 90);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<int> station(0, Station_Count - 1);
    std::uniform_int_distribution<unsigned int> mask(0, 255);
    const unsigned char slips[] = {2, 4, 16, 32};
    for (std::size_t i = 0; i < Data_Count; ++i) {
        kxCore::DataStruct d;
        const kxCore::TokenStruct tokens;
        const int k = kind(random);
        std::shared_ptr<kxCore::GeoData> item;
        if (k < 4) {
            d.setStrike(azimuth(random));
            d.setDip(plunge(random));
            auto plane = std::make_shared<kxCore::PlaneData>(tokens, d);
            plane->generateTokenValues();
            item = data->addData(plane);
        } else if (k < 7) {
            d.setTrend(azimuth(random));
            d.setPlunge(plunge(random));
            auto line = std::make_shared<kxCore::LineData>(tokens, d);
            line->generateTokenValues();
            item = data->addData(line);
        } else if (k < 9) {
            d.setStrike(azimuth(random));
            d.setDip(plunge(random));
            d.setTrend(azimuth(random));
            d.setPlunge(plunge(random));
            d.setSlipType(slips[i % 4]);
            auto fault = std::make_shared<kxCore::FaultData>(tokens, d);
            fault->generateTokenValues();
            fault->generateSlipLineTokenValues();
            item = data->addData(fault);
        } else {
            item = data->addData(std::make_shared<kxCore::SpecialData>(
                azimuth(random), plunge(random), kxCore::GDTypes::GDType_Fish, std::string()));
        }
        item->data()->setAttributes(mask(random));
        item->data()->setStation(station(random));
        item->data()->setLocation(i * 0.5, i * 0.25, -10.0);
        if (comments && i % 4 == 0) {
            std::string comment = std::to_string(i % 1000);
            comment.insert(comment.begin(), 'c');
            item->setComment(comment);
        }
    }
    return data;
}

const kxCore::Data& dataset(bool comments) {
    static const std::unique_ptr<kxCore::Data> with = makeDataset(true);
    static const std::unique_ptr<kxCore::Data> without = makeDataset(false);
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
    for (auto _ : state) {
        sink.bytes.clear();
        kxCore::BinaryOutput output(out, data);
        benchmark::DoNotOptimize(output.write());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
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

// Bytes in use on the heap, large blocks that malloc maps on their own included.
std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The heap a loaded dataset holds, per datum.
void loadedBytesPerDatum(benchmark::State& state, bool comments) {
    const std::string& bytes = file(comments);
    double perDatum = 0;
    for (auto _ : state) {
        malloc_trim(0);
        const std::size_t before = heapInUse();
        auto data = emptyDataset();
        if (load(*data, bytes) != 1) state.SkipWithError("import failed");
        const std::size_t after = heapInUse();
        perDatum = static_cast<double>(after - before) / data->size();
        state.PauseTiming();
        data.reset();
        state.ResumeTiming();
    }
    state.counters["heap_bytes_per_datum"] = perDatum;
}

void BM_LoadedDatasetMemory_NoComments(benchmark::State& state) {
    loadedBytesPerDatum(state, false);
}

void BM_LoadedDatasetMemory_ShortComments(benchmark::State& state) {
    loadedBytesPerDatum(state, true);
}

}  // namespace

BENCHMARK(BM_WriteBinaryFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBinaryFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ParseBinaryRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadedDatasetMemory_NoComments)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadedDatasetMemory_ShortComments)->Unit(benchmark::kMillisecond)->Iterations(1);
