// Importing 1,000,000 lines of tab-delimited column text (type, strike, dip,
// trend, plunge, station, one attribute) into a dataset: planes, lines and
// faults in turn, 100 stations and 10 attribute labels. The counter gives
// lines per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>

#include "tlCore/data/Data.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"

namespace {

constexpr std::size_t Line_Count = 1000000;

// Reads a string in place.
class MemoryBuffer : public std::streambuf {
public:
    explicit MemoryBuffer(const std::string& bytes) {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }
};

const std::string& columnText() {
    static const std::string text = [] {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> azimuth(0, 359);
        std::uniform_int_distribution<int> angle(0, 90);
        std::uniform_int_distribution<int> station(0, 99);
        std::uniform_int_distribution<int> label(0, 9);
        std::string out;
        out.reserve(Line_Count * 32);
        const auto number = [&out](int value) { out += std::to_string(value); };
        for (std::size_t i = 0; i < Line_Count; ++i) {
            switch (i % 3) {
                case 0:
                    out += "P\t";
                    number(azimuth(random));
                    out += '\t';
                    number(angle(random));
                    out += "\t\t";
                    break;
                case 1:
                    out += "L\t\t\t";
                    number(azimuth(random));
                    out += '\t';
                    number(angle(random));
                    break;
                default:
                    out += "F\t";
                    number(azimuth(random));
                    out += '\t';
                    number(angle(random));
                    out += '\t';
                    number(azimuth(random));
                    out += '\t';
                    number(angle(random));
                    break;
            }
            out += "\tS";
            number(station(random));
            out += "\tunit";
            number(label(random));
            out += "\r\n";
        }
        return out;
    }();
    return text;
}

void BM_ImportColumnText(benchmark::State& state) {
    using namespace kxCore;
    const std::string& text = columnText();
    kxIEColumnOptions options;
    options.resetIEOptions();
    options.setIEOption(kxIEColumnOptions::Text_File);
    options.setIEOption(kxIEColumnOptions::Report_Errors);
    options.setIEOption(kxIEColumnOptions::Import_Attributes);
    int column = 0;
    for (IE_Data_Type type :
         {IE_Type, IE_Strike, IE_Dip, IE_Trend, IE_Plunge, IE_Station, IE_Attr1})
        options.setColumnChoice(column++, type);
    const kxIEDataTypeOrder order(kxIEDataTypeOptions(), options);

    for (auto _ : state) {
        auto data = std::make_unique<Data>(
            DatasetId(1), ornShared::ComplexFileName(std::string("bench.txt")), "Bench");
        MemoryBuffer buffer(text);
        std::istream in(&buffer);
        const int result = data->addData(options, order, in);
        if (result != 1 || data->size() != Line_Count) state.SkipWithError("import failed");
        benchmark::DoNotOptimize(data->size());
        // Dropping a million items is not part of the import.
        state.PauseTiming();
        data.reset();
        state.ResumeTiming();
    }
    state.counters["lines_per_second"] = benchmark::Counter(
        static_cast<double>(Line_Count) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate);
    if (ErrorManager::instance().errorsOccurred()) state.SkipWithError("lines were reported");
}

}  // namespace

BENCHMARK(BM_ImportColumnText)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
