/*
 * Implements TPrinter over a QPrinter held in Impl, and the default page report of TPrintout.
 * Print settles a page range from the printout, lets the modal hook or a QPrintDialog confirm it,
 * and asks the printout again unless a range was chosen there. It then opens a QPainter on the
 * printer, wraps it in a TPrintDC and calls BeginPrinting, PrintPage for each page and
 * EndPrinting, calling newPage between pages. Error is reset by each Print and set to SP_ERROR
 * when the painter cannot begin or end, a new page fails, the printer reports an error or the PDF
 * file is empty.
 */
#include "platform/owl/Printer.h"

#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/owl/ModalHook.h"
#include "platform/owl/Window.h"
#include "platform/owl/detail/Qt.h"

namespace owl {

namespace {

// Measures on a paint device without painting on it.
class TInfoDC : public TDC {
public:
    // Measures against the printer's own QPrinter, as set up when CreateInfoDC is called; End in
    // the destructor releases the device.
    explicit TInfoDC(QPaintDevice& device) { MeasureOn(&device); }
    ~TInfoDC() override { End(); }
};

}  // namespace

// One page, 1 to 1, and no selection (0, 0), which agrees with the default HasPage accepting only
// page 1.
void TPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
    minPage = maxPage = 1;
    selFromPage = selToPage = 0;
}

struct TPrinter::Impl {
    std::unique_ptr<QPrinter> Printer;
};

TPrinter::TPrinter(TApplication*) : P(std::make_unique<Impl>()) {
    detail::EnsureApplication();
    // With no printer, the PDF format is chosen here; a file name still has to come from the
    // dialog or from SetOutputFile before Print can succeed.
    P->Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // With no printer installed the job goes to a PDF file.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        P->Printer->setOutputFormat(QPrinter::PdfFormat);
}

TPrinter::~TPrinter() = default;

std::string TPrinter::GetDeviceName() const {
    // "PDF" is answered whether or not a file name has been set yet.
    if (P->Printer->outputFormat() == QPrinter::PdfFormat) return "PDF";
    return detail::FromQ(P->Printer->printerName());
}

std::unique_ptr<TDC> TPrinter::CreateInfoDC() const {
    return std::make_unique<TInfoDC>(*P->Printer);
}

void TPrinter::SetOutputFile(const std::string& pdfPath) {
    P->Printer->setOutputFormat(QPrinter::PdfFormat);
    P->Printer->setOutputFileName(detail::ToQ(pdfPath));
}

void TPrinter::Setup(TWindow* parent) {
    // The hook answers in place of the dialog. Its result is ignored, as the dialog's is, because
    // the page set-up dialog edits the QPrinter directly.
    if (TModalHook* hook = TModalHook::Current()) {
        hook->PrintDialog(*this, true);
        return;
    }
    QPageSetupDialog dialog(P->Printer.get(), parent ? parent->GetHandle() : nullptr);
    dialog.exec();
}

bool TPrinter::Print(TWindow* parent, TPrintout& printout, bool prompt) {
    // Reset first, so that a cancelled dialog leaves 0 and the caller can tell it from a failure.
    Error = 0;
    int minPage = 1, maxPage = 1, selFrom = 0, selTo = 0;
    printout.GetDialogInfo(minPage, maxPage, selFrom, selTo);
    // Clamps what the printout reported. For example, 0..0 becomes 1..1, and 3..2 becomes 3..3.
    if (minPage <= 0) minPage = 1;
    if (maxPage < minPage) maxPage = minPage;
    FromPage = minPage;
    ToPage = maxPage;
    QPrinter& printer = *P->Printer;
    bool rangeChosen = false;
    printer.setDocName(detail::ToQ(printout.GetTitle()));
    if (prompt) {
        if (TModalHook* hook = TModalHook::Current()) {
            if (hook->PrintDialog(*this, false) != IDOK) return false;
        } else {
            QPrintDialog dialog(&printer, parent ? parent->GetHandle() : nullptr);
            dialog.setMinMax(minPage, maxPage);
            if (dialog.exec() != QDialog::Accepted) return false;
            // Only an explicit page range is kept. "All" and "Selection" fall through to asking
            // the printout again.
            if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
                FromPage = dialog.fromPage();
                ToPage = dialog.toPage();
                rangeChosen = true;
            }
        }
    }
    // The paper may have changed in the dialog: all pages are those the
    // printout has on it.
    if (!rangeChosen) {
        // For example, if the printout now reports 0..4, FromPage becomes 1 and ToPage becomes 4.
        printout.GetDialogInfo(minPage, maxPage, selFrom, selTo);
        FromPage = std::max(1, minPage);
        ToPage = std::max(FromPage, maxPage);
    }
    // Error stays 0 here, so the caller gets false without a failure being recorded.
    if (!printout.HasPage(FromPage)) return false;
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    QPainter painter;
    // A PDF job with no file name fails before the painter is begun, because of the short-circuit.
    if ((toFile && printer.outputFileName().isEmpty()) || !painter.begin(&printer)) {
        Error = SP_ERROR;
        return false;
    }
    TPrintDC dc(painter);
    // The printable area in device pixels. It is passed both as the printout's page size and as
    // each page's rectangle.
    QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    printout.SetPrintParams(&dc, {page.width(), page.height()});
    // The range is read once: a page's painting may change the printer's.
    const int from = FromPage, to = ToPage;
    try {
        printout.BeginPrinting();
        // Stops at the first page HasPage refuses. For example, a range of 1..10 for a printout
        // with 3 pages prints pages 1 to 3.
        for (int n = from; n <= to && printout.HasPage(n); ++n) {
            // Skipped for the first page. When it fails the loop ends, but EndPrinting still runs.
            if (n != from && !printer.newPage()) {
                Error = SP_ERROR;
                break;
            }
            TRect rect(0, 0, page.width(), page.height());
            printout.PrintPage(n, rect, pfBoth);
        }
        printout.EndPrinting();
    } catch (...) {
        // dc lives on this stack frame, so the printout's pointer to it is cleared and the painter
        // ended before the exception goes on.
        printout.SetPrintParams(nullptr, {});
        painter.end();
        throw;
    }
    printout.SetPrintParams(nullptr, {});
    if (!painter.end() || printer.printerState() == QPrinter::Error) Error = SP_ERROR;
    // An empty output file counts as a failure even when painting reported success.
    if (toFile && QFileInfo(printer.outputFileName()).size() == 0) Error = SP_ERROR;
    return Error == 0;
}

}  // namespace owl
