// Contour Plot as a person runs it from the menu, beside its anchor in the
// same run. A stereo plot window shows 100,000 data (planes as poles, lines
// and faults of a mixed dataset); the menu run is the command's handler from
// end to end: the contour dialog built, Kamb counting chosen with OK, the
// contour run through the plot's history, the window's image redrawn, and Qt
// painting the window. The anchor is the plot library's own contour run on
// the same plot with the same settings, which draws the plot once into the
// same image, and one paint of the window. Both start from the plot without
// contours (put back untimed) and run after Qt has painted.
//
// ratio_to_anchor is the menu run's time over the anchor's.
#include <benchmark/benchmark.h>

#include "Trevalinor/resources/AnalyzeDataTypeIds.h"
#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/ContourIds.h"
#include "bench/ProgramWindow.h"
#include "bench/StereoPlotWindow.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/plots/ContourParams.h"

namespace {

constexpr std::size_t Data_Count = 100000;

// The program with a stereo plot window of the dataset's data.
struct ContourProgram {
    ContourProgram() : Program(bench::TheProgram()) {
        const bench::TempFile file = bench::MixedDataFile("contourFromMenu", Data_Count, ".kxd");
        Dataset = Program.Client->OpenDataFile(file.path(), true, kxCore::Data_Format);
        Window = bench::StereoWindowOf(*Program.Client, Dataset);
        Program.Client->ReceiveMessage(owl::WM_MDIACTIVATE,
                                       reinterpret_cast<owl::TParam1>(Window->GetHandle()));
        Paint();
        // The person's answer: Kamb counting of planes and lines, OK.
        Program.Hook.Script = [](owl::TDialog& dialog) {
            bench::Check(dialog, ContourIds::Kamb);
            bench::Check(dialog, AnalyzeDataTypeIds::Planes);
            bench::Check(dialog, AnalyzeDataTypeIds::Lines);
            bench::Check(dialog, AnalyzeDataTypeIds::Faults, false);
            bench::Click(dialog, owl::IDOK);
        };
    }
    // Lets Qt paint the plot window now.
    void Paint() {
        QCoreApplication::processEvents();
        Window->GetHandle()->repaint();
    }

    bench::Program& Program;
    kxCore::DatasetId Dataset;
    TPlotMDIChild* Window = nullptr;
};

void BM_ContourFromMenu(benchmark::State& state) {
    static ContourProgram program;
    tlCommand::CommandManager& commands = tlCommand::CommandManager::instance();
    const kxCore::DocumentId document = program.Window->GetDocumentId();
    kxCore::ContourParams settings;
    const auto fromMenu = [&] {
        const auto start = bench::Clock::now();
        program.Program.Frame->EvCommand(CM_CONTOUR);
        program.Paint();
        const double seconds = bench::SecondsSince(start);
        program.Window->GetContourParams(settings);
        commands.undoCommand(document);
        program.Paint();
        return seconds;
    };
    const auto anchor = [&] {
        TPlotMDIChild& window = *program.Window;
        const auto start = bench::Clock::now();
        window.ClearDisplay();
        window.Plot()->contour(settings, nullptr);
        window.Invalidate(true);
        program.Paint();
        const double seconds = bench::SecondsSince(start);
        window.Plot()->clearContours(true, nullptr);
        program.Paint();
        return seconds;
    };
    // One untimed run of each first.
    fromMenu();
    if (settings.contourInfo().empty()) {
        state.SkipWithError("the menu run contoured nothing");
        return;
    }
    anchor();
    double menuSeconds = 0.0, anchorSeconds = 0.0;
    bool menuFirst = true;
    for (auto _ : state) {
        double menu = 0.0, library = 0.0;
        bench::inTurn(
            menuFirst, [&] { menu = fromMenu(); }, [&] { library = anchor(); });
        state.SetIterationTime(menu);
        menuSeconds += menu;
        anchorSeconds += library;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["anchor_ms"] = 1000.0 * anchorSeconds / runs;
    state.counters["ratio_to_anchor"] = menuSeconds / anchorSeconds;
    state.counters["data"] = static_cast<double>(program.Window->Plot()->numData());
    state.counters["levels"] = static_cast<double>(settings.contourInfo().size());
}
BENCHMARK(BM_ContourFromMenu)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
