// The plot window at work on a stereo plot of 100,000 data (the mix of
// bench/stereoPlot.cpp), in the program's main window after Qt has painted,
// each ratio against its anchor measured in the same run:
//
// - BM_FreehandDragStep: one mouse move of a freehand drag, delivered by the
//   window system and shown (the window paints the image and the outline over
//   it); target under 16 ms a move. The outline starts afresh every 1,000
//   moves, as a person draws one round a cluster.
// - BM_FreehandSelection: finishing a freehand outline of 200 points round
//   half the plot (the data inside selected and handed to the client),
//   against the core's selection by the same polygon on the same plot, timed
//   in turn (counter vs_core, target <= 2).
// - BM_PngExport2000: the annotated plot of 2,000 pixels exported as PNG
//   (the image with its annotation written as a scratch bitmap, converted,
//   written safely), against drawing the plot into its image of that size,
//   BM_DrawPlot2000 (counter vs_drawing, target <= 2).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "AfterPainting.h"
#include "ManyDataStereoPlot.h"
#include "ProgramWindow.h"
#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/PlotWindow.h"
#include "Trevalinor/windows/PlotWindowCommands.h"
#include "ornGraphics/GraphicsPath.h"
#include "ornShared/System.h"
#include "platform/owl/DecoratedMDIFrame.h"
#include "platform/owl/Gdi.h"
#include "platform/owl/ModalHook.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/data/SelectionManager.h"
#include "tlCore/plots/AnnotationManager.h"
#include "tlCore/plots/PlotAnnotationParams.h"
#include "tlCore/plots/PlotManager.h"
#include "tlCore/plots/kxPlotDefaults.h"

// The window system's entry for mouse input.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

namespace {

constexpr int Data_Count = 100000;
constexpr int Outline_Points = 200;
constexpr int Moves_Per_Outline = 1000;

using bench::Clock;
using bench::SecondsSince;

// A plot window that counts how often it showed what follows the mouse.
class CountingPlotWindow : public TPlotMDIChild {
public:
    using TPlotMDIChild::TPlotMDIChild;
    long OverlayPaints = 0;

protected:
    void PaintOverlay(owl::TDC& dc) override {
        ++OverlayPaints;
        TPlotMDIChild::PaintOverlay(dc);
    }
};

struct Program : bench::Program {
    // A window on a new plot of the many data, drawn at the plot size given.
    CountingPlotWindow* OpenPlot(int size) {
        std::shared_ptr<kxCore::Plot> plot = benchSupport::stereoPlotOfManyData(Data_Count);
        plot->id(kxCore::PlotManager::instance().construct("Stereo")->id());
        auto* window = new CountingPlotWindow(*Client, plot->id(), plot, &Client->PlotDisplay);
        window->Create();
        window->ShowWindow(owl::SW_SHOW);
        kxCore::PlotSize plotSize = plot->plotParams().getPlotSize();
        const float offset = static_cast<float>(kxCore::kxPlotDefaults::Plot_Frame_Offset);
        plotSize.init(static_cast<float>(size), static_cast<float>(size), offset, offset,
                      kxCore::PlotSize::Point(0, 0));
        plot->plotSize(plotSize, true);
        window->ResizeToPlot();
        window->ClearDisplay();
        plot->generatePlot();
        window->Invalidate(true);
        QCoreApplication::processEvents();
        return window;
    }
    void Close(TPlotMDIChild* window) {
        window->Changed = false;
        window->CloseWindow();
        QCoreApplication::processEvents();
    }
};

// The mouse over the window's client area, as the window system delivers it.
void Mouse(TPlotMDIChild& window, const owl::TPoint& at, QEvent::Type type, bool held) {
    static int time = 1000;
    time += 20;
    QWidget* area = window.GetClientHandle();
    QWindow* target = area->window()->windowHandle();
    const QPointF global = area->mapToGlobal(QPointF(at.x, at.y));
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    qt_handleMouseEvent(target, target->mapFromGlobal(global), global,
                        held ? Qt::LeftButton : Qt::NoButton, button, type, Qt::NoModifier, time);
}

owl::TPoint OnCircle(int i, int n, double radius) {
    const double a = 2.0 * 3.14159265358979 * i / n;
    return {222 + static_cast<int>(std::lround(radius * std::cos(a))),
            222 + static_cast<int>(std::lround(radius * std::sin(a)))};
}

std::vector<owl::TPoint> Outline() {
    std::vector<owl::TPoint> points;
    for (int i = 0; i < Outline_Points; ++i) points.push_back(OnCircle(i, Outline_Points, 150));
    return points;
}

void BM_FreehandDragStep(benchmark::State& state) {
    Program& program = bench::TheProgram<Program>();
    CountingPlotWindow* window = program.OpenPlot(400);
    window->SendCommand(CM_BEGINFREEHAND);
    Mouse(*window, OnCircle(0, Moves_Per_Outline, 150), QEvent::MouseButtonPress, true);
    const long paintsBefore = window->OverlayPaints;
    long moves = 0, pointsDrawn = 0;
    for (auto _ : state) {
        const int i = static_cast<int>(moves % Moves_Per_Outline) + 1;
        Mouse(*window, OnCircle(i, Moves_Per_Outline, 150 - (i % 7)), QEvent::MouseMove, true);
        // Shown now, as the next frame shows it.
        window->GetClientHandle()->repaint();
        ++moves;
        pointsDrawn += static_cast<long>(window->FreehandPoints.size());
        if (moves % Moves_Per_Outline == 0) {
            state.PauseTiming();
            Mouse(*window, OnCircle(0, Moves_Per_Outline, 150), QEvent::MouseButtonRelease, false);
            window->SendCommand(CM_CLEARFREEHANDPATH);
            Mouse(*window, OnCircle(0, Moves_Per_Outline, 150), QEvent::MouseButtonPress, true);
            state.ResumeTiming();
        }
    }
    state.counters["overlay_paints_per_move"] =
        static_cast<double>(window->OverlayPaints - paintsBefore) / static_cast<double>(moves);
    state.counters["mean_outline_points"] =
        static_cast<double>(pointsDrawn) / static_cast<double>(moves);
    Mouse(*window, OnCircle(0, Moves_Per_Outline, 150), QEvent::MouseButtonRelease, false);
    window->SendCommand(CM_CANCELFREEHAND);
    program.Close(window);
}
BENCHMARK(BM_FreehandDragStep)->Unit(benchmark::kMillisecond);

// The window's selection and its anchor, the core's selection by the same
// polygon on the same plot, in turn, each first every other time.
void BM_FreehandSelection(benchmark::State& state) {
    Program& program = bench::TheProgram<Program>();
    TPlotMDIChild* window = program.OpenPlot(400);
    const std::vector<owl::TPoint> outline = Outline();
    ornGraphics::GraphicsPath path;
    for (const owl::TPoint& p : outline)
        path.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    std::vector<kxCore::GeoDataId> ids;
    double windowSeconds = 0, coreSeconds = 0;
    bool windowFirst = true;
    for (auto _ : state) {
        const auto byWindow = [&] {
            window->SendCommand(CM_BEGINFREEHAND);
            window->FreehandPoints = outline;
            const Clock::time_point start = Clock::now();
            window->SendCommand(CM_FINISHFREEHAND);
            return SecondsSince(start);
        };
        const auto byCore = [&] {
            const Clock::time_point start = Clock::now();
            window->Plot()->selectData(path, ids, true, true);
            benchmark::DoNotOptimize(ids.data());
            return SecondsSince(start);
        };
        double inWindow = 0;
        bench::inTurn(
            windowFirst, [&] { inWindow = byWindow(); }, [&] { coreSeconds += byCore(); });
        windowSeconds += inWindow;
        state.SetIterationTime(inWindow);
    }
    const auto& selected = kxCore::SelectionManager::instance().getSelectedData(
        kxCore::SelectionManager::Current_Selection);
    state.counters["selected"] = static_cast<double>(selected.size());
    state.counters["same_as_core"] = selected == ids ? 1 : 0;
    state.counters["core_ms"] = 1000.0 * coreSeconds / static_cast<double>(state.iterations());
    state.counters["vs_core"] = windowSeconds / coreSeconds;
    program.Close(window);
}
BENCHMARK(BM_FreehandSelection)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

double drawingSeconds = 0;

void BM_DrawPlot2000(benchmark::State& state) {
    Program& program = bench::TheProgram<Program>();
    TPlotMDIChild* window = program.OpenPlot(2000);
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        window->ClearDisplay();
        window->Plot()->generatePlot();
        benchmark::DoNotOptimize(window->Image()->GetPixel(0, 0));
    }
    drawingSeconds = SecondsSince(start) / static_cast<double>(state.iterations());
    state.counters["image_px"] = window->Image()->Width();
    program.Close(window);
}
BENCHMARK(BM_DrawPlot2000)->Unit(benchmark::kMillisecond);

void BM_PngExport2000(benchmark::State& state) {
    Program& program = bench::TheProgram<Program>();
    TPlotMDIChild* window = program.OpenPlot(2000);
    window->Annotations = std::make_shared<kxCore::AnnotationManager>();
    kxCore::TextPlotAnnotationParams label({300, 300}, 20, 100, {255, 255, 255}, {0, 0, 0}, true,
                                           true, true, "Cluster A", {0, 0, 0});
    tlCommand::CommandManager::instance().doCommand(
        window->GetDocumentId(), std::make_shared<CreateAnnotationPlotCommand>(window, label));
    const std::string output =
        ornShared::System::privateTempFolder().string() + "/plotWindowBench.png";
    bool exported = true;
    const Clock::time_point start = Clock::now();
    for (auto _ : state) exported = window->ExportBitmapFile(output, "") && exported;
    const double seconds = SecondsSince(start) / static_cast<double>(state.iterations());
    if (!exported) state.SkipWithError("the export failed");
    if (drawingSeconds > 0) state.counters["vs_drawing"] = seconds / drawingSeconds;
    state.counters["image_px"] = window->Image()->Width();
    std::remove(output.c_str());
    program.Close(window);
}
BENCHMARK(BM_PngExport2000)->Unit(benchmark::kMillisecond);

}  // namespace
