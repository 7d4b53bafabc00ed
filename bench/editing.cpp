// The data window's clipboard and printing, in the program's main window
// after Qt has painted, each figure beside its anchor measured in the same
// run:
//
// - BM_CopyPaste: 100,000 rows of mixed data copied in one data window and
//   pasted into another (the clipboard filled, the rows read back into the
//   other dataset and its table refilled), against the core writing the same
//   rows as text and in the data file's format and reading them back into a
//   dataset (counter vs_exchange, target <= 1.5).
// - BM_Print: a table of about 100 pages printed to PDF through the window's
//   own printout (print dialog answered at once), against drawing the same
//   pages, laid out the same way, into an image of a page (counter
//   vs_image, target <= 2).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <memory>
#include <string>

#include "AfterPainting.h"
#include "BenchSupport.h"
#include "ProgramWindow.h"
#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/shell/WindowPrintout.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "platform/owl/DC.h"
#include "platform/owl/DecoratedMDIFrame.h"
#include "platform/owl/Gdi.h"
#include "platform/owl/Printer.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"

namespace {

constexpr std::size_t Copied_Rows = 100000;
constexpr int Printed_Pages = 100;

using bench::Clock;
using bench::SecondsSince;

// Where the printed pages go; removed at exit.
const bench::TempFile& PdfFile() {
    static const bench::TempFile file("editing", "", ".pdf");
    return file;
}

struct Program : bench::Program {
    Program() { Hook.PdfFile = PdfFile().path(); }
    // A data window on a new dataset of count mixed data (none for 0).
    TDataDisplayMDIChild* Window(std::size_t count) {
        kxCore::DataManager& manager = kxCore::DataManager::instance();
        kxCore::DatasetId id;
        manager.createDataset(id, "", false, kxCore::DatasetId::badId());
        if (count > 0) manager.getDatasetFromId(id)->addData(*bench::mixedDataset(count, true));
        TDataDisplayMDIChild* window = Client->CreateDataWindow(id);
        window->UpdateDisplay();
        QCoreApplication::processEvents();
        return window;
    }
    void Close(TDataDisplayMDIChild* window) {
        window->Changed = false;
        window->CloseWindow();
        QCoreApplication::processEvents();
    }
};

// Lives until the process ends, as bench::TheProgram() does.
Program& TheProgram() {
    static Program* const program = new Program();
    return *program;
}

void BM_CopyPaste(benchmark::State& state) {
    Program& program = TheProgram();
    kxCore::DataManager& manager = kxCore::DataManager::instance();
    TDataDisplayMDIChild* from = program.Window(Copied_Rows);
    from->GetGrid()->SelectAllRows(true);
    std::vector<unsigned> rows;
    from->GetSelectedRows(rows);
    double exchangeSeconds = 0, windowSeconds = 0;
    std::size_t pasted = 0;
    for (auto _ : state) {
        // The anchor: the core's exchange of the same rows.
        kxCore::DatasetId scratch;
        manager.createDataset(scratch, "", false, kxCore::DatasetId::badId());
        Clock::time_point start = Clock::now();
        std::string text, none;
        manager.dataToClipboard(kxCore::Clipboard_Text, from->GetDatasetId(), text, rows,
                                from->GetDisplayParams());
        manager.dataToClipboard(kxCore::Clipboard_Binary, from->GetDatasetId(), none, rows,
                                from->GetDisplayParams());
        manager.dataFromClipboard(kxCore::Clipboard_Binary, scratch, none);
        const double exchange = SecondsSince(start);
        manager.deleteDataset(scratch);

        TDataDisplayMDIChild* to = program.Window(0);
        start = Clock::now();
        from->SendCommand(CM_COPY);
        to->SendCommand(CM_PASTE);
        QCoreApplication::processEvents();
        const double copyPaste = SecondsSince(start);
        pasted = static_cast<std::size_t>(to->GetGrid()->GetItemCount());
        program.Close(to);

        state.SetIterationTime(copyPaste);
        exchangeSeconds += exchange;
        windowSeconds += copyPaste;
    }
    state.counters["rows"] = static_cast<double>(pasted);
    state.counters["exchange_ms"] =
        1000.0 * exchangeSeconds / static_cast<double>(state.iterations());
    state.counters["vs_exchange"] = windowSeconds / exchangeSeconds;
    program.Close(from);
}
BENCHMARK(BM_CopyPaste)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The window's pages drawn into an image the size of a page as the printout
// lays it out.
double DrawPagesIntoImage(TDataDisplayMDIChild& window, owl::TPrinter& printer, int pages) {
    DataPrintout printout("Data print", &window, &printer);
    std::unique_ptr<owl::TDC> info = printer.CreateInfoDC();
    const owl::TSize paper(info->GetDeviceCaps(owl::HORZRES), info->GetDeviceCaps(owl::VERTRES));
    const owl::TRect client = window.GetClientRect();
    // The page in the window's units, as the printout maps it.
    const double scale =
        std::min(double(paper.cx) / client.Width(), double(paper.cy) / client.Height());
    const owl::TSize logical(int(paper.cx / scale), int(paper.cy / scale));
    owl::TMemoryDC dc;
    owl::TBitmap image(dc, logical.cx, logical.cy);
    dc.SelectObject(image);
    const Clock::time_point start = Clock::now();
    for (int page = 1; page <= pages; ++page) {
        dc.FillRect(owl::TRect(0, 0, logical.cx, logical.cy), owl::TBrush(owl::TColor::White));
        owl::TRect rect(0, 0, logical.cx, logical.cy);
        window.PaintPage(dc, page, rect);
    }
    return SecondsSince(start);
}

void BM_Print(benchmark::State& state) {
    Program& program = TheProgram();
    owl::TPrinter printer;
    // As many rows as about 100 pages hold.
    TDataDisplayMDIChild* probe = program.Window(10000);
    DataPrintout counting("Data print", probe, &printer);
    int minPage, maxPage, from, to;
    counting.GetDialogInfo(minPage, maxPage, from, to);
    const std::size_t rows = 10000 * Printed_Pages / static_cast<std::size_t>(maxPage);
    program.Close(probe);
    TDataDisplayMDIChild* window = program.Window(rows);
    DataPrintout measure("Data print", window, &printer);
    measure.GetDialogInfo(minPage, maxPage, from, to);
    const int pages = measure.PageCount();

    double imageSeconds = 0, printSeconds = 0;
    for (auto _ : state) {
        const double image = DrawPagesIntoImage(*window, printer, pages);
        const Clock::time_point start = Clock::now();
        window->Print(&printer);
        const double printed = SecondsSince(start);
        state.SetIterationTime(printed);
        imageSeconds += image;
        printSeconds += printed;
    }
    state.counters["pages"] = pages;
    state.counters["image_ms"] = 1000.0 * imageSeconds / static_cast<double>(state.iterations());
    state.counters["vs_image"] = printSeconds / imageSeconds;
    program.Close(window);
}
BENCHMARK(BM_Print)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
