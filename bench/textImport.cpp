// Importing 1,000,000 lines of tab-delimited column text (type, strike, dip,
// trend, plunge, station, one attribute) into a dataset: planes, lines and
// faults in turn, 100 stations and 10 attribute labels. The counter gives
// lines per second.
//
// Each import is measured beside its anchor, a plain std::from_chars parse of
// the same text into a vector of structs: in this process, and each in a new
// process (this program run again with "--child import|parse <file>"), where
// both pay for the fresh memory they fill.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <iostream>
#include <list>
#include <memory>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/ErrorManager.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"

namespace {

// Every check counts against this: each import and each parse must give exactly this many items or
// records, a child exits with 1 otherwise, and lines_per_second multiplies it by the iterations.
constexpr std::size_t Line_Count = 1000000;

using bench::MemoryBuffer;

// Built once, from the fixed seed 7, so each call returns the same text and the child processes
// read the same lines from the file. Lines cycle by i % 3: a plane fills strike and dip, a line
// fills trend and plunge, and a fault fills all four; for example "P\t123\t45\t\t\tS7\tunit3\r\n"
// gives seven columns, two of them empty.
const std::string& columnText() {
    static const std::string text = [] {
        std::mt19937 random(7);
        std::uniform_int_distribution<int> azimuth(0, 359);
        std::uniform_int_distribution<int> angle(0, 90);
        std::uniform_int_distribution<int> station(0, 99);
        std::uniform_int_distribution<int> label(0, 9);
        std::string out;
        // The longest line, a fault such as "F\t359\t90\t359\t90\tS99\tunit9\r\n", is 27 bytes, so
        // 32 per line holds the whole text without regrowing.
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

// The anchor's record of one line.
struct PlainRecord {
    char type = 0;
    int strike = -1;
    int dip = -1;
    int trend = -1;
    int plunge = -1;
    std::string station;
    std::string label;
};

// The anchor: every line split at tabs, numbers read with std::from_chars,
// into a vector made large enough at once.
std::vector<PlainRecord> plainParse(const std::string& text) {
    std::vector<PlainRecord> records;
    // One record per line feed, plus one for a last line without one: 1,000,000 line feeds reserve
    // 1,000,001.
    records.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', end - p));
        // A last line with no line feed ends at the end of the text.
        if (lineEnd == nullptr) lineEnd = end;
        const char* last = lineEnd;
        // Drops the carriage return of "\r\n", so the last field reads "unit3" and not "unit3\r".
        if (last > p && last[-1] == '\r') --last;
        PlainRecord record;
        int column = 0;
        // The test is <= so that an empty field after the last tab still counts as a column; when
        // no tab is left, the field runs to the line's end and p steps past it, which ends the
        // loop.
        while (p <= last) {
            const char* tab = static_cast<const char*>(std::memchr(p, '\t', last - p));
            const char* fieldEnd = tab ? tab : last;
            // Indexed by column; slot 0 is unused because column 0 holds the type letter.
            int* number[] = {nullptr, &record.strike, &record.dip, &record.trend, &record.plunge};
            // Empty fields are skipped, so their number stays -1 and the type stays 0.
            if (column == 0 && fieldEnd > p) {
                record.type = *p;
            } else if (column >= 1 && column <= 4 && fieldEnd > p) {
                // The result is not checked; a field with no digits leaves the number at -1, since
                // std::from_chars does not write on failure.
                std::from_chars(p, fieldEnd, *number[column]);
            } else if (column == 5) {
                record.station.assign(p, fieldEnd);
            } else if (column == 6) {
                record.label.assign(p, fieldEnd);
            }
            ++column;
            p = fieldEnd + 1;
        }
        records.push_back(std::move(record));
        // Steps past the line feed; after a last line that has none, p becomes end + 1 and the
        // loop stops.
        p = lineEnd + 1;
    }
    return records;
}

// resetIEOptions comes first, so only text input, error reporting and attributes are set; the
// seven column choices follow the layout of columnText, with the seventh read as the first
// attribute.
kxCore::kxIEColumnOptions importOptions() {
    using namespace kxCore;
    kxIEColumnOptions options;
    options.resetIEOptions();
    options.setIEOption(kxIEColumnOptions::Text_File);
    options.setIEOption(kxIEColumnOptions::Report_Errors);
    options.setIEOption(kxIEColumnOptions::Import_Attributes);
    int column = 0;
    for (IE_Data_Type type :
         {IE_Type, IE_Strike, IE_Dip, IE_Trend, IE_Plunge, IE_Station, IE_Attr1})
        options.setColumnChoice(column++, type);
    return options;
}

// addData must return 1, and any other result gives a null pointer, which every caller treats as a
// failed import; the id and names are fixed, since the dataset is never registered.
std::unique_ptr<kxCore::Data> import(std::istream& in) {
    using namespace kxCore;
    const kxIEColumnOptions options = importOptions();
    const kxIEDataTypeOrder order(kxIEDataTypeOptions(), options);
    auto data = std::make_unique<Data>(
        DatasetId(1), ornShared::ComplexFileName(std::string("bench.txt")), "Bench");
    if (data->addData(options, order, in) != 1) data.reset();
    return data;
}

// The fields the text gives, summed over the dataset, so that a faster import
// is checked to read what the anchor reads.
std::uint64_t importedSum(const kxCore::Data& data) {
    std::uint64_t sum = 0;
    std::string name;
    std::list<std::string> labels;
    for (const auto& item : data) {
        const kxCore::LightweightDataStruct& r = *item->data();
        sum = sum * 31 +
              static_cast<std::uint64_t>(r.getType() + 7 * r.getStrike() + 11 * r.getDip() +
                                         13 * r.getTrend() + 17 * r.getPlunge());
        data.getStationIdFromIndex(r.getStation(), name);
        sum = sum * 31 + std::hash<std::string>()(name);
        labels.clear();
        data.getAttributeStrings(*item, labels);
        // Exactly one attribute string is hashed; none, or more than one, adds 0, which matches
        // only if the anchor's label hashes to 0.
        sum = sum * 31 + (labels.size() == 1 ? std::hash<std::string>()(labels.front()) : 0);
    }
    return sum;
}

std::uint64_t plainSum(const std::vector<PlainRecord>& records) {
    std::uint64_t sum = 0;
    for (const PlainRecord& r : records) {
        // The type codes the checksum expects from the dataset: P as 0, L as 1, and F or anything
        // else as 3.
        const int type = r.type == 'P' ? 0 : r.type == 'L' ? 1 : 3;
        sum = sum * 31 + static_cast<std::uint64_t>(type + 7 * r.strike + 11 * r.dip +
                                                    13 * r.trend + 17 * r.plunge);
        sum = sum * 31 + std::hash<std::string>()(r.station);
        sum = sum * 31 + std::hash<std::string>()(r.label);
    }
    return sum;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Prints "wall cpu sum" on one line, the order in which the parent reads them. Its times include
// opening and reading the file. On a failed or short import it prints nothing, so the parent's
// times stay at zero.
int childImport(const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = bench::threadSeconds();
    std::ifstream in(path, std::ios::binary);
    const auto data = import(in);
    const double cpu = bench::threadSeconds() - cpuStart;
    const double seconds = secondsSince(start);
    if (!data || data->size() != Line_Count) return 1;
    std::cout << seconds << " " << cpu << " " << importedSum(*data) << std::endl;
    return 0;
}

int childParse(const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = bench::threadSeconds();
    std::ifstream in(path, std::ios::binary);
    // The whole file is read into one string before parsing, and that read is inside the timed
    // span.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<PlainRecord> records = plainParse(text);
    const double cpu = bench::threadSeconds() - cpuStart;
    const double seconds = secondsSince(start);
    if (records.size() != Line_Count) return 1;
    std::cout << seconds << " " << cpu << " " << plainSum(records) << std::endl;
    return 0;
}

// Each iteration times the import from an in-memory buffer over the shared text, then frees the
// dataset, then times the plain parse of the same text; only the import's wall time becomes the
// iteration time.
void BM_ImportColumnText(benchmark::State& state) {
    const std::string& text = columnText();
    double importSeconds = 0;
    double anchorSeconds = 0;
    double importCpu = 0;
    double anchorCpu = 0;
    std::uint64_t imported = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        double cpuStart = bench::threadSeconds();
        MemoryBuffer buffer(text);
        std::istream in(&buffer);
        auto data = import(in);
        importCpu += bench::threadSeconds() - cpuStart;
        const double seconds = secondsSince(start);
        state.SetIterationTime(seconds);
        importSeconds += seconds;
        if (!data || data->size() != Line_Count) {
            state.SkipWithError("import failed");
            // Returns at once, so none of the counters below are set.
            return;
        }
        imported = importedSum(*data);
        // Dropping a million items is not part of the import.
        data.reset();
        start = std::chrono::steady_clock::now();
        cpuStart = bench::threadSeconds();
        const std::vector<PlainRecord> records = plainParse(text);
        anchorCpu += bench::threadSeconds() - cpuStart;
        anchorSeconds += secondsSince(start);
        // Compares the parse against this iteration's import; a mismatch marks the run skipped but
        // the loop goes on.
        if (plainSum(records) != imported) state.SkipWithError("imported data differ");
    }
    state.counters["lines_per_second"] =
        static_cast<double>(Line_Count) * static_cast<double>(state.iterations()) / importSeconds;
    state.counters["anchor_ms"] = 1000 * anchorSeconds / static_cast<double>(state.iterations());
    state.counters["ratio_to_anchor"] = importSeconds / anchorSeconds;
    state.counters["cpu_ratio_to_anchor"] = importCpu / anchorCpu;
    // Any error recorded during the runs marks the benchmark skipped, even when every sum matched;
    // the counters are already set.
    if (kxCore::ErrorManager::instance().errorsOccurred())
        state.SkipWithError("lines were reported");
}

// The file is written once for the benchmark; each iteration starts two children, the parse first
// and then the import, and reads back what each printed.
void BM_ImportColumnTextFreshProcess(benchmark::State& state) {
    const bench::TempFile file("bench-import.txt", columnText());
    double importSeconds = 0;
    double anchorSeconds = 0;
    double importCpu = 0;
    double anchorCpu = 0;
    for (auto _ : state) {
        std::istringstream anchor(bench::runChild("parse", file.path()));
        std::istringstream import(bench::runChild("import", file.path()));
        double anchorTime = 0;
        double importTime = 0;
        double cpu = 0;
        std::uint64_t anchorSum = 0;
        // The sums start unequal, so a child that printed no sum cannot pass the comparison.
        std::uint64_t importSum = 1;
        anchor >> anchorTime >> cpu >> anchorSum;
        anchorCpu += cpu;
        import >> importTime >> cpu >> importSum;
        importCpu += cpu;
        // A zero time means a child printed nothing or printed a bad number.
        if (anchorTime <= 0 || importTime <= 0) {
            state.SkipWithError("a child failed");
            return;
        }
        if (anchorSum != importSum) {
            state.SkipWithError("imported data differ");
            return;
        }
        state.SetIterationTime(importTime);
        importSeconds += importTime;
        anchorSeconds += anchorTime;
    }
    state.counters["anchor_ms"] = 1000 * anchorSeconds / static_cast<double>(state.iterations());
    state.counters["ratio_to_anchor"] = importSeconds / anchorSeconds;
    state.counters["cpu_ratio_to_anchor"] = importCpu / anchorCpu;
}

}  // namespace

// Both benchmarks run three iterations, and each one reports the import's time that the code
// measured itself.
BENCHMARK(BM_ImportColumnText)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_ImportColumnTextFreshProcess)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

int main(int argc, char** argv) {
    // The child mode is checked before Google Benchmark sees the arguments, so a child runs only
    // its one step and prints one line; an unknown step returns 2.
    if (argc == 4 && std::string(argv[1]) == "--child") {
        const std::string step = argv[2];
        if (step == "import") return childImport(argv[3]);
        if (step == "parse") return childParse(argv[3]);
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
