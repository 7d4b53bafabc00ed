// Printing to a PDF file through the print dialog, on a machine with or
// without a printer: pages counted, cancel told from failure.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/owl/Printer.h"
#include "tests/support/gui/Driver.h"

namespace {

// Three pages of text, each drawn over a page mapped from a 100 x 100
// window; painting a page changes the printer's range, as printouts that
// tell the window its page do.
class ThreePages : public owl::TPrintout {
public:
    explicit ThreePages(owl::TPrinter& printer) : owl::TPrintout("Data print"), Printer(printer) {}
    void GetDialogInfo(int& minPage, int& maxPage, int& selFrom, int& selTo) override {
        minPage = 1;
        maxPage = 3;
        selFrom = selTo = 0;
    }
    bool HasPage(int page) override { return page >= 1 && page <= 3; }
    void PrintPage(int page, owl::TRect& rect, owl::uint) override {
        Pages.push_back(page);
        owl::TDC& dc = *GetDC();
        dc.SetMapMode(owl::MM_ISOTROPIC);
        dc.SetWindowExt({100, 100});
        dc.SetViewportExt(GetPageSize());
        owl::TPoint corner(100, 100);
        dc.LPtoDP(&corner);
        Corners.push_back(corner);
        dc.TextOut(10, 10, "Page " + std::to_string(page));
        dc.Rectangle(0, 0, 100, 100);
        Printer.SetPageRange(page, page);
        (void)rect;
    }
    owl::TPrinter& Printer;
    std::vector<int> Pages;
    std::vector<owl::TPoint> Corners;
};

int PdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QString bytes = QString::fromLatin1(file.readAll());
    return int(bytes.count(QRegularExpression("/Type\\s*/Page[^s]")));
}

struct Printing : public ::testing::Test {
    QTemporaryDir dir;
    owl::TPrinter printer;
    owl::testing::Driver driver;
};

TEST_F(Printing, APrinterCanPrintEvenWithNoneInstalled) {
    EXPECT_FALSE(printer.GetDeviceName().empty());
    printer.SetOutputFile(dir.filePath("x.pdf").toStdString());
    EXPECT_EQ(printer.GetDeviceName(), "PDF");
}

TEST_F(Printing, EveryPageOfTheRangePrintsOnASheetOfItsOwn) {
    const QString pdf = dir.filePath("data.pdf");
    driver.ExpectPrint(true, pdf.toStdString());
    ThreePages printout(printer);
    EXPECT_TRUE(printer.Print(nullptr, printout, true));
    EXPECT_EQ(printer.GetError(), 0);
    EXPECT_EQ(printout.Pages, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(PdfPages(pdf), 3);
    // The page mapping is the painter's: the window's corner is the page's.
    ASSERT_FALSE(printout.Corners.empty());
    const owl::TSize page = printout.GetPageSize();
    EXPECT_EQ(page, owl::TSize());  // handed back after the job
    const owl::TPoint corner = printout.Corners[0];
    EXPECT_GT(corner.x, 1000);
    EXPECT_TRUE(corner.x == corner.y);
}

TEST_F(Printing, CancelIsNoFailure) {
    driver.ExpectPrint(false);
    ThreePages printout(printer);
    EXPECT_FALSE(printer.Print(nullptr, printout, true));
    EXPECT_EQ(printer.GetError(), 0);
    EXPECT_TRUE(printout.Pages.empty());
}

TEST_F(Printing, AFileThatCannotBeWrittenIsAFailure) {
    driver.ExpectPrint(true, dir.filePath("no/such/folder/data.pdf").toStdString());
    ThreePages printout(printer);
    EXPECT_FALSE(printer.Print(nullptr, printout, true));
    EXPECT_EQ(printer.GetError(), owl::SP_ERROR);
    EXPECT_TRUE(printout.Pages.empty());
    // The next job starts clean.
    driver.ExpectPrint(true, dir.filePath("data.pdf").toStdString());
    EXPECT_TRUE(printer.Print(nullptr, printout, true));
    EXPECT_EQ(printer.GetError(), 0);
}

// A printout that has no page (its window found no room for one) prints
// nothing and writes no file; that is no failure.
class NoPage : public owl::TPrintout {
public:
    NoPage() : owl::TPrintout("Data print") {}
    bool HasPage(int) override { return false; }
    void PrintPage(int, owl::TRect&, owl::uint) override { ++Printed; }
    int Printed = 0;
};

TEST_F(Printing, APrintoutWithNoPageStartsNoJob) {
    const QString pdf = dir.filePath("none.pdf");
    driver.ExpectPrint(true, pdf.toStdString());
    NoPage printout;
    EXPECT_FALSE(printer.Print(nullptr, printout, true));
    EXPECT_EQ(printer.GetError(), 0);
    EXPECT_EQ(printout.Printed, 0);
    EXPECT_FALSE(QFile::exists(pdf));
}

// Pages counted before the job measure as the job will: the information
// context's page and resolution are the printer's. The count is asked for
// again after the dialog, where the paper may have changed.
class Measured : public owl::TPrintout {
public:
    explicit Measured(owl::TPrinter& printer) : owl::TPrintout("Plot print"), Printer(printer) {}
    void GetDialogInfo(int& minPage, int& maxPage, int& selFrom, int& selTo) override {
        ++Asked;
        std::unique_ptr<owl::TDC> info = Printer.CreateInfoDC();
        InfoPage = {info->GetDeviceCaps(owl::HORZRES), info->GetDeviceCaps(owl::VERTRES)};
        InfoResolution = info->GetDeviceCaps(owl::LOGPIXELSY);
        owl::TTextMetric metrics;
        info->GetTextMetrics(metrics);
        InfoLine = metrics.tmHeight;
        minPage = maxPage = 1;
        selFrom = selTo = 0;
    }
    void PrintPage(int, owl::TRect&, owl::uint) override {
        PrintedPage = GetPageSize();
        PrintedResolution = GetDC()->GetDeviceCaps(owl::LOGPIXELSY);
        owl::TTextMetric metrics;
        GetDC()->GetTextMetrics(metrics);
        PrintedLine = metrics.tmHeight;
    }
    owl::TPrinter& Printer;
    int Asked = 0;
    owl::TSize InfoPage, PrintedPage;
    int InfoResolution = 0, PrintedResolution = 0, InfoLine = 0, PrintedLine = 0;
};

TEST_F(Printing, PagesAreCountedOnThePrintersMeasures) {
    driver.ExpectPrint(true, dir.filePath("measured.pdf").toStdString());
    Measured printout(printer);
    EXPECT_TRUE(printer.Print(nullptr, printout, true));
    EXPECT_EQ(printout.Asked, 2);
    EXPECT_GT(printout.InfoPage.cx, 1000);
    EXPECT_EQ(printout.InfoPage, printout.PrintedPage);
    EXPECT_EQ(printout.InfoResolution, printout.PrintedResolution);
    EXPECT_GT(printout.InfoLine, 0);
    EXPECT_EQ(printout.InfoLine, printout.PrintedLine);
}

}  // namespace
