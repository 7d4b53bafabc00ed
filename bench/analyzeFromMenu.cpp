// Analyze from the menu on 100,000 data (a mixed dataset of planes, lines,
// faults and special data in a data window, the same data plotted in a
// stereo plot window), in the program's main window after Qt has painted:
// the analyse dialog (lines, planes and faults, Fisher statistics with the
// 95% cone, results plotted into the chosen window), the analysis, the
// report shown, and the plot window redrawn and painted; against its anchor
// measured in the same run, the analysis library's run of the same analysis
// on the same data plus one redraw of the plot window
// (counter menu_vs_library, target <= 1.3).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QListWidget>
#include <chrono>
#include <list>
#include <memory>
#include <sstream>
#include <string>

#include "AfterPainting.h"
#include "BenchSupport.h"
#include "ProgramWindow.h"
#include "StereoPlotWindow.h"
#include "Trevalinor/resources/AnalysisResultIds.h"
#include "Trevalinor/resources/AnalyzeDataIds.h"
#include "Trevalinor/resources/AnalyzeDataTypeIds.h"
#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/FisherOptIds.h"
#include "Trevalinor/resources/ListPlotWindowsIds.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "Trevalinor/windows/PlotWindow.h"
#include "Trevalinor/windows/PlotWindowCommands.h"
#include "platform/owl/Dialog.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/analysis/AnalyzeParams.h"
#include "tlCore/analysis/AnalyzeResults.h"
#include "tlCore/analysis/Analyzer.h"
#include "tlCore/analysis/FisherStatsParams.h"
#include "tlCore/data/AttrGroup.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/SpecialData.h"
#include "tlCore/files/BinaryOutput.h"
#include "tlCore/plots/PlotManager.h"

namespace {

constexpr std::size_t Data_Count = 100000;

using bench::Click;
using bench::Clock;
using bench::SecondsSince;

// A person working the dialogs at once: the analyse dialog with lines,
// planes and faults, the Fisher options with the 95% cone, the first plot
// window chosen, the report closed.
void Work(owl::TDialog& dialog) {
    const owl::TResId id = dialog.GetResourceId();
    if (id == AnalyzeDataIds::Dialog) {
        for (int kind : {AnalyzeDataTypeIds::Lines, AnalyzeDataTypeIds::Planes,
                         AnalyzeDataTypeIds::Faults, AnalysisResultIds::PlotResults,
                         AnalyzeDataIds::Options, AnalysisResultIds::ChoosePlot})
            Click(dialog, kind);
    } else if (id == FisherOptIds::Dialog) {
        Click(dialog, FisherOptIds::Compute95);
    } else if (id == ListPlotWindowsIds::Dialog) {
        auto* list = qobject_cast<QListWidget*>(dialog.GetDlgItem(ListPlotWindowsIds::WindowList));
        if (list && list->count() > 0) list->item(0)->setSelected(true);
    }
    Click(dialog, owl::IDOK);
}

// The program's main window with a data window on the data and a stereo
// plot window showing them, shown and painted.
struct Program : bench::Program {
    Program() {
        Hook.Script = Work;

        const std::unique_ptr<kxCore::Data> data = bench::mixedDataset(Data_Count, false);
        std::ostringstream bytes;
        kxCore::BinaryOutput(bytes, *data).write();
        const bench::TempFile file("analyzeFromMenu.kxd", bytes.str());
        Dataset = Client->OpenDataFile(file.path(), true, kxCore::Data_Format);
        DataWindow = dynamic_cast<TDataDisplayMDIChild*>(Client->GetActiveChild());

        PlotWindow = bench::StereoWindowOf(*Client, Dataset);
        Paint();
        ActivateData();
    }
    void ActivateData() {
        Client->ReceiveMessage(owl::WM_MDIACTIVATE,
                               reinterpret_cast<owl::TParam1>(DataWindow->GetHandle()));
        QCoreApplication::processEvents();
    }
    // Lets Qt paint the plot window now.
    void Paint() {
        QCoreApplication::processEvents();
        PlotWindow->GetHandle()->repaint();
    }

    kxCore::DatasetId Dataset;
    TDataDisplayMDIChild* DataWindow = nullptr;
    TPlotMDIChild* PlotWindow = nullptr;
};

// The anchor: the same analysis by the library on the same data, then one
// redraw of the plot window as a command's redraw does it.
double LibraryRunAndRedraw(Program& program) {
    const Clock::time_point start = Clock::now();
    kxCore::AnalyzeParams::DataList data;
    kxCore::AnalyzeParams params(data);
    params.types().lines(true);
    params.types().planes(true);
    params.types().faults(true);
    std::vector<std::string> anyStation;
    kxCore::DatasetContains found;
    kxCore::DataManager::instance().getLimitedData(program.Dataset, data, params.types(),
                                                   anyStation, kxCore::Bad_Attr_Mask, found);
    params.initializeAnalyzeAlgoParams(kxCore::Analyze_Fisher);
    dynamic_cast<kxCore::FisherStatsParams*>(params.getAnalyzeAlgoParams())->computeAlpha95(true);
    std::list<kxCore::SpecialData> items;
    kxCore::AnalyzeResults results(items);
    kxCore::Analyzer(params, results).Analyze();
    benchmark::DoNotOptimize(results.getResult());
    TPlotMDIChild& window = *program.PlotWindow;
    window.ClearDisplay();
    window.Plot()->generatePlot();
    window.Invalidate();
    program.Paint();
    return SecondsSince(start);
}

void BM_AnalyzeFromMenu(benchmark::State& state) {
    Program& program = bench::TheProgram<Program>();
    tlCommand::CommandManager& commands = tlCommand::CommandManager::instance();
    const kxCore::DocumentId plot = program.PlotWindow->GetDocumentId();
    double menuSeconds = 0, librarySeconds = 0;
    bool menuFirst = false;
    std::size_t plotted = 0;
    for (auto _ : state) {
        double menu = 0, library = 0;
        const auto fromMenu = [&] {
            program.ActivateData();
            owl::ClearVectorState();
            const Clock::time_point start = Clock::now();
            program.Frame->EvCommand(CM_ANALYZE);
            program.Paint();
            menu = SecondsSince(start);
            plotted = commands.size(plot);
            // The next run starts from the same plot.
            commands.undoCommand(plot);
            program.Paint();
        };
        const auto anchor = [&] {
            owl::ClearVectorState();
            library = LibraryRunAndRedraw(program);
        };
        bench::inTurn(menuFirst, fromMenu, anchor);
        state.SetIterationTime(menu);
        menuSeconds += menu;
        librarySeconds += library;
    }
    state.counters["data"] = static_cast<double>(Data_Count);
    state.counters["plot_steps"] = static_cast<double>(plotted);
    state.counters["library_ms"] =
        1000.0 * librarySeconds / static_cast<double>(state.iterations());
    state.counters["menu_vs_library"] = menuSeconds / librarySeconds;
}
BENCHMARK(BM_AnalyzeFromMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace
