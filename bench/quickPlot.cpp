// A quick plot as the program runs it: "Plot on Stereo Plot" with a data
// window of 100,000 data active (40% planes drawn as great circles, 30%
// lines, 20% faults, 10% special data, each datum with one of eight
// attributes), the "Plot Configuration" sheet confirmed with "QuickPlot
// attribute", the groups collected, the new plot window made, the quick plot
// command run on its history and the window painted. Undo and redo are timed
// the same way, each until the window has painted again.
//
// The anchor, measured in the same run: the same groups plotted by the
// command library on a plot whose port draws nothing, plus one redraw of that
// plot into a window-sized image through the screen port. Every case runs
// after Qt has painted; "vs anchor" is each case over the anchor.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QWidget>
#include <cstdlib>
#include <memory>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/PlotDataIds.h"
#include "Trevalinor/shell/client/QuickPlotGroups.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "Trevalinor/windows/PlotWindow.h"
#include "Trevalinor/windows/WinPort.h"
#include "bench/BenchSupport.h"
#include "bench/ProgramWindow.h"
#include "bench/SilentPort.h"
#include "platform/owl/DC.h"
#include "platform/owl/Gdi.h"
#include "platform/owl/PropertySheet.h"
#include "tlCommand/CommandManager.h"
#include "tlCommand/QuickPlotCommand.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/DeprecatedAttributeManager.h"
#include "tlCore/plots/PlotManager.h"

namespace {

const bool offscreen = [] { return setenv("QT_QPA_PLATFORM", "offscreen", 0) == 0; }();

constexpr std::size_t Data_Count = 100000;
constexpr int Image_Size = 444;

using bench::Clock;
using bench::SecondsSince;

double anchorSeconds = 0.0;

// Answers the quick plot's sheet as a person would: "QuickPlot attribute",
// then OK.
void Confirm(owl::TPropertySheet& sheet) {
    QWidget* radio = sheet.GetPages()[0]->GetDlgItem(PlotDataIds::QuickPlotAttribute);
    static_cast<QAbstractButton*>(radio)->click();
    sheet.CmOk();
}

// 100,000 data, each with one of the eight attributes of the mixed dataset.
kxCore::DatasetId LoadDataset() {
    kxCore::DataManager& manager = kxCore::DataManager::instance();
    kxCore::DatasetId id;
    if (manager.createDataset(id, "bench.kxd", false, kxCore::DatasetId::badId()) != 1) return {};
    const auto data = manager.getDatasetFromId(id);
    data->addData(*bench::mixedDataset(Data_Count, false));
    kxCore::DeprecatedAttributeManager& attributes = kxCore::DeprecatedAttributeManager::instance();
    attributes.setCurrDataset(data);
    std::list<std::string> names;
    attributes.enumerateAttributes(names);
    std::vector<unsigned> masks;
    attributes.enumerateAttributes(masks, names);
    std::size_t i = 0;
    for (const auto& item : *data) item->data()->setAttributes(masks[i++ % masks.size()]);
    return id;
}

// The program's main window with the dataset's data window active.
struct Program : bench::Program {
    Program() {
        dataset = LoadDataset();
        dataWindow = Client->CreateDataWindow(dataset);
        if (!dataWindow) return;
        dataWindow->UpdateDisplay();
        Activate(*dataWindow);
    }
    // The windows go before the history and the dataset they show.
    ~Program() override {
        Frame.reset();
        tlCommand::CommandManager::instance().clear();
        kxCore::DataManager::instance().deleteDataset(dataset);
    }
    void Activate(owl::TWindow& window) {
        Client->ReceiveMessage(owl::WM_MDIACTIVATE,
                               reinterpret_cast<owl::TParam1>(window.GetHandle()));
    }
    TPlotMDIChild* PlotWindow() const {
        for (owl::TWindow* child : Client->GetChildren())
            if (auto* plot = dynamic_cast<TPlotMDIChild*>(child)) return plot;
        return nullptr;
    }
    kxCore::DatasetId dataset;
    TDataDisplayMDIChild* dataWindow = nullptr;
};

// The window as the screen shows it.
void Show(TPlotMDIChild& window) {
    benchmark::DoNotOptimize(window.GetHandle()->grab().width());
}

// The anchor: the groups the program plots, on a silent port, then one
// redraw into an image.
void BM_QuickPlotOnSilentPortPlusOneRedraw(benchmark::State& state) {
    benchmark::DoNotOptimize(offscreen);
    Program program;
    kxCore::DataManager& data = kxCore::DataManager::instance();
    kxCore::DatasetContains contents;
    data.getAvailableDataTypes(program.dataset, contents);
    kxCore::WhatToPlot what;
    what.types().faults(contents.getHasFaults());
    what.types().lines(contents.getHasLines());
    what.types().planes(contents.getHasPlanes());
    what.types().lineations(contents.getHasLineations());
    what.types().special(contents.getHasSpecial());
    what.setQuickPlotAttribute(true);
    std::list<std::string> attributes;
    std::vector<std::string> stations;
    QuickPlotGroups groups;
    groups.Collect({program.dataset, nullptr, &what, &attributes, &stations});
    tlCommand::QuickPlotCommand::Groups pairs;
    for (std::size_t i = 0; i < groups.Groups.size(); ++i)
        pairs.emplace_back(groups.Groups[i], groups.Colors[i]);

    owl::TMemoryDC dc;
    owl::TBitmap image(dc, Image_Size, Image_Size);
    dc.SelectObject(image);
    double seconds = 0;
    std::uint32_t plotted = 0;
    for (auto _ : state) {
        const std::shared_ptr<kxCore::Plot> plot =
            kxCore::PlotManager::instance().construct("Stereo");
        plot->plotParams(*program.Client->StereoParams, nullptr);
        plot->port(std::make_shared<benchSupport::SilentPort>());
        const auto start = Clock::now();
        tlCommand::CommandManager::instance().doCommand(
            plot->id(), std::make_shared<tlCommand::QuickPlotCommand>(plot->id(), pairs, what));
        const kxCore::PlotSize& size = plot->plotSize();
        plot->port(std::make_shared<ornGraphics::WinPort>(size.center(), size.xHalfSize(),
                                                          size.yHalfSize(), &dc, "bench"));
        dc.FillRect(owl::TRect(0, 0, Image_Size, Image_Size), owl::TBrush(owl::TColor::White));
        plot->generatePlot();
        benchmark::DoNotOptimize(dc.GetPixel(0, 0));
        const double run = SecondsSince(start);
        state.SetIterationTime(run);
        seconds += run;
        plotted = plot->numData();
        plot->port(nullptr);
        tlCommand::CommandManager::instance().clear(plot->id());
        kxCore::PlotManager::instance().destroy(plot->id());
    }
    anchorSeconds =
        seconds / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["plotted"] = plotted;
    state.counters["groups"] = static_cast<double>(pairs.size());
}
BENCHMARK(BM_QuickPlotOnSilentPortPlusOneRedraw)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Quick plot, undo and redo from the menu, each until the window has painted.
enum class Step { Plot, Undo, Redo };

void programStep(benchmark::State& state, Step step) {
    Program program;
    program.Hook.SheetScript = Confirm;
    double seconds = 0;
    std::uint32_t plotted = 0;
    if (!program.dataWindow) state.SkipWithError("no data window");
    for (auto _ : state) {
        if (!program.dataWindow) break;
        program.Activate(*program.dataWindow);
        auto start = Clock::now();
        program.Frame->EvCommand(CM_PLOTSTEREO);
        TPlotMDIChild* window = program.PlotWindow();
        if (!window) {
            state.SkipWithError("no plot window");
            break;
        }
        Show(*window);
        double run = SecondsSince(start);
        plotted = window->Plot()->numData();
        if (step != Step::Plot) {
            start = Clock::now();
            program.Frame->EvCommand(CM_UNDO);
            Show(*window);
            run = SecondsSince(start);
            if (step == Step::Redo) {
                start = Clock::now();
                program.Frame->EvCommand(CM_REDO);
                Show(*window);
                run = SecondsSince(start);
            }
        }
        state.SetIterationTime(run);
        seconds += run;
        window->Changed = false;
        window->CloseWindow();
    }
    const double mean =
        seconds / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    if (anchorSeconds > 0) state.counters["vs anchor"] = mean / anchorSeconds;
    state.counters["plotted"] = plotted;
}

void BM_QuickPlotShownInItsWindow(benchmark::State& state) {
    programStep(state, Step::Plot);
}
BENCHMARK(BM_QuickPlotShownInItsWindow)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_QuickPlotUndoShown(benchmark::State& state) {
    programStep(state, Step::Undo);
}
BENCHMARK(BM_QuickPlotUndoShown)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_QuickPlotRedoShown(benchmark::State& state) {
    programStep(state, Step::Redo);
}
BENCHMARK(BM_QuickPlotRedoShown)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
