// 100,000 lines of column text (planes and lines with stations) read through
// the text road as the program runs it, in its main window after Qt has
// painted: the text entry dialog holds the lines, its format is set, and the
// time runs from OK to the data window painted with the new rows (the client
// reading the buffer, the dialog closing, the window refilled). The anchor,
// measured in the same run, is the core's import of the same text with the
// same options into a dataset alone (counter road_vs_import, target <= 1.2;
// read_vs_import stops when the buffer has been read, before Qt lets go of
// the dialog's 100,000-line text document).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <random>
#include <sstream>
#include <string>

#include "ProgramWindow.h"
#include "Trevalinor/resources/CustomFormatIds.h"
#include "Trevalinor/resources/TextEntryIds.h"
#include "Trevalinor/windows/TextEntryDlg.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"

namespace {

constexpr std::size_t Line_Count = 100000;

using bench::Clock;
using bench::SecondsSince;
using Option = kxCore::kxIEColumnOptions::IE_Option;

// Planes (type, strike, dip) and lines (type, trend, plunge) in turn, each
// at one of 50 stations, as typed: tab-separated, one line feed per line.
const std::string& TypedLines() {
    static const std::string text = [] {
        std::mt19937 random(11);
        std::uniform_int_distribution<int> azimuth(0, 359), angle(0, 90), station(1, 50);
        std::string out;
        out.reserve(Line_Count * 24);
        for (std::size_t i = 0; i < Line_Count; ++i) {
            const std::string first = std::to_string(azimuth(random));
            const std::string second = std::to_string(angle(random));
            out +=
                i % 2 ? "L\t\t\t" + first + "\t" + second : "P\t" + first + "\t" + second + "\t\t";
            out += "\tS" + std::to_string(station(random)) + "\n";
        }
        return out;
    }();
    return text;
}

// The columns the format dialog describes: type, strike, dip, trend, plunge,
// station.
void DescribeColumns(kxCore::kxIEColumnOptions& columns) {
    const kxCore::IE_Data_Type kinds[] = {kxCore::IE_Type,  kxCore::IE_Strike, kxCore::IE_Dip,
                                          kxCore::IE_Trend, kxCore::IE_Plunge, kxCore::IE_Station};
    for (int column = 0; column < 6; ++column) columns.setColumnChoice(column, kinds[column]);
}

kxCore::DatasetId NewDataset() {
    kxCore::DatasetId id;
    kxCore::DataManager::instance().createDataset(id, "", false, kxCore::DatasetId::badId());
    return id;
}

// The core alone: the same text, options and column order as the road reads
// them (text, typed, user-defined columns, every refused line counted).
double ImportAlone() {
    kxCore::kxIEColumnOptions options;
    options.setDefaultColumnOptions();
    DescribeColumns(options);
    for (Option option : {Option::Text_File, static_cast<Option>(1), Option::Import_Attributes,
                          Option::Report_Errors})
        options.setIEOption(option);
    const kxCore::kxIEDataTypeOptions types;
    const kxCore::kxIEDataTypeOrder order(types, options);
    kxCore::DataManager& data = kxCore::DataManager::instance();
    const kxCore::DatasetId id = NewDataset();
    const Clock::time_point start = Clock::now();
    std::istringstream in(TypedLines());
    data.addData(id, options, order, in);
    const double seconds = SecondsSince(start);

    data.deleteDataset(id);
    return seconds;
}

// The road: the text entry dialog on the lines (as pasted), Set Format...
// answered with the columns, then OK; timed from OK to the painted window.
// read: from OK to the buffer read into the dataset (the dialog hidden);
// the rest is Qt letting go of the dialog's text and the table refilled.
double ThroughTheTextRoad(bench::Program& program, std::size_t& rows, double& read) {
    DescribeColumns(*program.Client->ColumnOptions);
    TDataDisplayMDIChild* window = program.Client->CreateDataWindow(NewDataset());
    program.PaintTable(*window);
    Clock::time_point start;
    program.Hook.OnDialog = [&](owl::TDialog& dialog) {
        if (dialog.GetResourceId() != owl::TResId(TextEntryIds::Dialog)) return int(owl::IDOK);
        bool leftOpen = false;
        return dialog.RunScripted(
            [&] {
                dialog.SendCommand(TextEntryIds::SetFormat);
                QCoreApplication::processEvents();
                start = Clock::now();
                dialog.SendCommand(owl::IDOK);
                read = SecondsSince(start);
            },
            leftOpen);
    };
    program.Client->TextEntry(TypedLines());
    program.PaintTable(*window);
    const double seconds = SecondsSince(start);
    rows = static_cast<std::size_t>(window->GetGrid()->GetItemCount());
    program.Hook.OnDialog = nullptr;
    window->Changed = false;
    program.CloseAll();
    return seconds;
}

void BM_TextRoadImport(benchmark::State& state) {
    // The program goes with the benchmark, before Qt's own objects at exit.
    bench::Program program;
    double importSeconds = 0, roadSeconds = 0, readSeconds = 0;
    std::size_t rows = 0;
    bool roadFirst = false;
    for (auto _ : state) {
        double import = 0, road = 0, read = 0;
        bench::inTurn(
            roadFirst, [&] { road = ThroughTheTextRoad(program, rows, read); },
            [&] { import = ImportAlone(); });
        state.SetIterationTime(road);
        importSeconds += import;
        roadSeconds += road;
        readSeconds += read;
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["import_ms"] = 1000.0 * importSeconds / static_cast<double>(state.iterations());
    state.counters["road_vs_import"] = roadSeconds / importSeconds;
    state.counters["read_vs_import"] = readSeconds / importSeconds;
}
BENCHMARK(BM_TextRoadImport)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
