#include "platform/owl/Printer.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/owl/ModalHook.h"
#include "platform/owl/Window.h"
#include "platform/owl/detail/Qt.h"

namespace owl {

void TPrintout::GetDialogInfo(int& minPage, int& maxPage, int& selFromPage, int& selToPage) {
    minPage = maxPage = 1;
    selFromPage = selToPage = 0;
}

struct TPrinter::Impl {
    std::unique_ptr<QPrinter> Printer;
};

TPrinter::TPrinter(TApplication*) : P(std::make_unique<Impl>()) {
    detail::EnsureApplication();
    P->Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
}

TPrinter::~TPrinter() = default;

std::string TPrinter::GetDeviceName() const {
    if (P->Printer->outputFormat() == QPrinter::PdfFormat &&
        !P->Printer->outputFileName().isEmpty()) {
        return "PDF";
    }
    return detail::FromQ(P->Printer->printerName());
}

void TPrinter::SetOutputFile(const std::string& pdfPath) {
    P->Printer->setOutputFormat(QPrinter::PdfFormat);
    P->Printer->setOutputFileName(detail::ToQ(pdfPath));
}

void TPrinter::Setup(TWindow* parent) {
    if (TModalHook* hook = TModalHook::Current()) {
        hook->PrintDialog(*this, true);
        return;
    }
    QPageSetupDialog dialog(P->Printer.get(), parent ? parent->GetHandle() : nullptr);
    dialog.exec();
}

bool TPrinter::Print(TWindow* parent, TPrintout& printout, bool prompt) {
    int minPage = 1, maxPage = 1, selFrom = 0, selTo = 0;
    printout.GetDialogInfo(minPage, maxPage, selFrom, selTo);
    if (minPage <= 0) minPage = 1;
    if (maxPage < minPage) maxPage = minPage;
    FromPage = minPage;
    ToPage = maxPage;
    if (prompt) {
        if (TModalHook* hook = TModalHook::Current()) {
            if (hook->PrintDialog(*this, false) != IDOK) return false;
        } else {
            QPrintDialog dialog(P->Printer.get(), parent ? parent->GetHandle() : nullptr);
            dialog.setMinMax(minPage, maxPage);
            if (dialog.exec() != QDialog::Accepted) return false;
            if (dialog.printRange() == QAbstractPrintDialog::PageRange) {
                FromPage = dialog.fromPage();
                ToPage = dialog.toPage();
            }
        }
    }
    P->Printer->setDocName(detail::ToQ(printout.GetTitle()));
    QPainter painter;
    if (!painter.begin(P->Printer.get())) return false;
    TPrintDC dc(painter);
    QRect page = P->Printer->pageLayout().paintRectPixels(P->Printer->resolution());
    printout.SetPrintParams(&dc, {page.width(), page.height()});
    printout.BeginPrinting();
    bool first = true;
    for (int n = FromPage; n <= ToPage && printout.HasPage(n); ++n) {
        if (!first) P->Printer->newPage();
        first = false;
        TRect rect(0, 0, page.width(), page.height());
        printout.PrintPage(n, rect, pfBoth);
    }
    printout.EndPrinting();
    printout.SetPrintParams(nullptr, {});
    painter.end();
    return true;
}

}  // namespace owl
