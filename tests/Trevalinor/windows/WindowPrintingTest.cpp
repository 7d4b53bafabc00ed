// Printing windows to PDF (no printer here): a dataset over as many pages as
// its rows take, each row once with the title and headings on every page;
// a plot on one page, the window and its history as they were; failures
// said, cancels not.

#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/shell/TalvioApp.h"
#include "Trevalinor/shell/WindowPrintout.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "platform/owl/FrameWindow.h"
#include "platform/owl/Gdi.h"
#include "tests/Trevalinor/shell/ShellFixtures.h"
#include "tests/Trevalinor/windows/DataWindowFixture.h"
#include "tests/Trevalinor/windows/PlotWindowFixture.h"
#include "tests/support/graphics/OutsideReaders.h"
#include "tests/support/graphics/TempFile.h"
#include "tests/support/gui/Driver.h"
#include "tlCommand/CommandManager.h"

namespace {

using dataWindowTest::PlanesFile;

int PdfPages(const std::string& pdf) {
    const auto [status, output] = testSupport::runCommand("pdfinfo '" + pdf + "'");
    std::smatch match;
    if (status != 0 || !std::regex_search(output, match, std::regex("Pages:\\s+(\\d+)"))) return -1;
    return std::stoi(match[1]);
}

// What a printed table shows: per page, its lines as text.
std::vector<std::vector<std::string>> PdfPageLines(const std::string& pdf) {
    testSupport::TempFile file(".txt");
    testSupport::runCommand("pdftotext -layout '" + pdf + "' '" + file.name() + "'");
    std::ifstream in(file.name());
    std::stringstream all;
    all << in.rdbuf();
    // The font joins f and i, f and l.
    const std::string text =
        std::regex_replace(std::regex_replace(all.str(), std::regex("\xEF\xAC\x81"), "fi"),
                           std::regex("\xEF\xAC\x82"), "fl");
    std::vector<std::vector<std::string>> pages(1);
    for (char c : text) {
        if (c == '\f') {
            pages.emplace_back();
        } else if (c == '\n') {
            pages.back().emplace_back();
        } else {
            if (pages.back().empty()) pages.back().emplace_back();
            pages.back().back().push_back(c);
        }
    }
    if (pages.back().empty()) pages.pop_back();
    return pages;
}

// The row numbers (the "#" column) of a page's rows of planes.
std::vector<int> RowNumbers(const std::vector<std::string>& page) {
    std::vector<int> rows;
    const std::regex row("^\\s*(\\d+)\\s+Plane\\s");
    for (const std::string& line : page) {
        std::smatch match;
        if (std::regex_search(line, match, row)) rows.push_back(std::stoi(match[1]));
    }
    return rows;
}

bool HasLine(const std::vector<std::string>& page, const std::regex& pattern) {
    for (const std::string& line : page)
        if (std::regex_search(line, pattern)) return true;
    return false;
}

// Whether a line holds the words of text in order (a PDF's text may space
// them otherwise).
bool HasWords(const std::vector<std::string>& page, const std::string& text) {
    std::istringstream words(text);
    std::string pattern;
    for (std::string word; words >> word;) {
        if (!pattern.empty()) pattern += "\\s+";
        pattern += std::regex_replace(word, std::regex("[.^$|()\\[\\]{}*+?\\\\]"), "\\$&");
    }
    return HasLine(page, std::regex(pattern));
}

std::vector<int> Strikes(int count) {
    std::vector<int> strikes;
    for (int i = 0; i < count; ++i) strikes.push_back(i % 360);
    return strikes;
}

// The program's own application and main window, whose printer prints.
class Printing : public testSupport::CleanCoreTest {
protected:
    void SetUp() override {
        CleanCoreTest::SetUp();
        app = std::make_unique<shellTest::TestApp>();
        frame = app->CreateMainWindow();
        frame->SetWindowPos(0, 0, 1200, 900, 0);
        frame->ShowWindow(owl::SW_SHOW);
        client = dynamic_cast<TTalvioMDIClient*>(frame->GetClientWindow());
        ASSERT_NE(client, nullptr);
    }
    void TearDown() override {
        app.reset();
        CleanCoreTest::TearDown();
    }
    TDataDisplayMDIChild* Open(const std::string& fileName) {
        driver.ExpectMessage(owl::IDOK);
        client->OpenFile(fileName, true);
        return dynamic_cast<TDataDisplayMDIChild*>(client->GetActiveChild());
    }
    // Every row printed once, with the title and headings on every page;
    // each page but the last full.
    void ExpectTable(const std::string& pdf, int rows, const std::string& title) {
        const auto pages = PdfPageLines(pdf);
        ASSERT_FALSE(pages.empty());
        const int perPage = static_cast<int>(RowNumbers(pages[0]).size());
        ASSERT_GT(perPage, 0);
        EXPECT_EQ(PdfPages(pdf), (rows + perPage - 1) / perPage);
        EXPECT_EQ(static_cast<int>(pages.size()), (rows + perPage - 1) / perPage);
        std::map<int, int> printed;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            EXPECT_TRUE(HasLine(pages[p], std::regex("#\\s+Type\\s+Strike\\s+Dip")));
            EXPECT_TRUE(HasWords(pages[p], title));
            const std::vector<int> numbers = RowNumbers(pages[p]);
            if (p + 1 < pages.size()) {
                EXPECT_EQ(static_cast<int>(numbers.size()), perPage);
            }
            for (int n : numbers) ++printed[n];
        }
        EXPECT_EQ(static_cast<int>(printed.size()), rows);
        for (const auto& [row, times] : printed) {
            EXPECT_EQ(times, 1) << "row " << row;
            EXPECT_GE(row, 1);
            EXPECT_LE(row, rows);
        }
    }

    std::unique_ptr<shellTest::TestApp> app;
    owl::TFrameWindow* frame = nullptr;
    TTalvioMDIClient* client = nullptr;
    owl::testing::Driver driver;
};

// 5,000 rows printed from the menu, a page's worth each; the first
// page is kept as a picture to look at.
TEST_F(Printing, ADatasetPrintsOverAsManyPagesAsItsRowsTake) {
    PlanesFile file(Strikes(5000));
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    const owl::TRect before = window->GetWindowRect();
    testSupport::TempFile pdf(".pdf");
    driver.ExpectPrint(true, pdf.name());
    frame->SendCommand(CM_PRINT);
    ExpectTable(pdf.name(), 5000, window->GetCaption());
    EXPECT_EQ(window->GetWindowRect(), before);
    EXPECT_FALSE(app->Printing);
    const auto [status, output] = testSupport::runCommand(
        "pdftoppm -r 60 -f 1 -l 1 -png -singlefile '" + pdf.name() + "' data_window_printed");
    EXPECT_EQ(status, 0) << output;
}

// The window's own printout lays the table out as the Print command does.
TEST_F(Printing, TheWindowsOwnPrintoutPrintsEveryRowOnce) {
    PlanesFile file(Strikes(300));
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    owl::TPrinter printer;
    testSupport::TempFile pdf(".pdf");
    driver.ExpectPrint(true, pdf.name());
    EXPECT_TRUE(window->Print(&printer));
    ExpectTable(pdf.name(), 300, window->GetCaption());
    EXPECT_FALSE(window->Print(nullptr));
}

TEST_F(Printing, AnEmptyDatasetPrintsItsHeadings) {
    PlanesFile file({});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    testSupport::TempFile pdf(".pdf");
    driver.ExpectPrint(true, pdf.name());
    frame->SendCommand(CM_PRINT);
    EXPECT_EQ(PdfPages(pdf.name()), 1);
    const auto pages = PdfPageLines(pdf.name());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(HasLine(pages[0], std::regex("#\\s+Type\\s+Strike\\s+Dip")));
}

// A page that holds no row says so and prints nothing.
TEST_F(Printing, APageTooSmallForARowIsRefused) {
    PlanesFile file({10, 20});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    owl::TLogFont huge;
    huge.Height = -400;
    window->SetDisplayFont(std::make_shared<owl::TFont>(huge));
    testSupport::TempFile pdf(".pdf");
    driver.ExpectMessage(owl::IDOK);
    driver.ExpectPrint(true, pdf.name());
    frame->SendCommand(CM_PRINT);
    ASSERT_EQ(driver.Messages().size(), 2u);
    EXPECT_EQ(driver.Messages()[1].Caption, "Printing error");
    EXPECT_EQ(driver.Messages()[1].Text, "The print area is invalid or zero-sized.");
    EXPECT_TRUE(pdf.read().empty());
}

// Print sent by a window prints that window, not the one that is active.
TEST_F(Printing, PrintSentByAWindowPrintsThatWindow) {
    PlanesFile longer(Strikes(40));
    PlanesFile shorter({10, 20});
    TDataDisplayMDIChild* sender = Open(longer.Name());
    ASSERT_NE(sender, nullptr);
    TDataDisplayMDIChild* active = Open(shorter.Name());
    ASSERT_NE(active, nullptr);
    ASSERT_EQ(client->GetActiveChild(), active);
    testSupport::TempFile pdf(".pdf");
    driver.ExpectPrint(true, pdf.name());
    sender->SendCommandToClient(CM_PRINT);
    EXPECT_TRUE(driver.Done());
    ExpectTable(pdf.name(), 40, sender->GetCaption());
}

TEST_F(Printing, AFailureIsSaidACancelIsNot) {
    PlanesFile file({10, 20});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    driver.ExpectPrint(false);
    frame->SendCommand(CM_PRINT);
    EXPECT_EQ(driver.Messages().size(), 1u);  // the dataset's information alone
    driver.ExpectPrint(true, "/proc/no-such-folder/table.pdf");
    driver.ExpectMessage(owl::IDOK);
    frame->SendCommand(CM_PRINT);
    ASSERT_EQ(driver.Messages().size(), 2u);
    EXPECT_EQ(driver.Messages()[1].Caption, "Print error");
    EXPECT_EQ(driver.Messages()[1].Text, "An error occurred while printing.");
    EXPECT_FALSE(app->Printing);
}

// Page Setup runs the set-up dialog of the application's printer, made by
// the first use and kept for the run.
TEST_F(Printing, PageSetUpIsThatOfTheApplicationsPrinter) {
    ASSERT_EQ(app->Printer, nullptr);
    driver.ExpectPrint(true);
    frame->SendCommand(CM_PAGESETUP);
    ASSERT_NE(app->Printer, nullptr);
    const owl::TPrinter* printer = app->Printer.get();
    driver.ExpectPrint(false);
    frame->SendCommand(CM_PAGESETUP);
    EXPECT_EQ(app->Printer.get(), printer);
    EXPECT_TRUE(driver.Messages().empty());
}

// --- A plot ---

using PlotPrinting = plotWindowTest::PlotWindowTest;

QImage Pixels(TPlotMDIChild& window) {
    return window.Image() ? window.Image()->GetImage().copy() : QImage();
}

// A plot prints on one page; the window, its picture
// and its history stay as they were.
TEST_F(PlotPrinting, APlotPrintsOnOnePageLeavingTheWindowAsItWas) {
    TPlotMDIChild* window = OpenStereoWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(PlotData(*window, LoadClusteredData(), true));
    const owl::TRect rect = window->GetWindowRect();
    const QImage image = Pixels(*window);
    const auto history = tlCommand::CommandManager::instance().size(window->GetDocumentId());
    owl::TPrinter printer;
    testSupport::TempFile pdf(".pdf");
    owl::testing::Driver driver;
    driver.ExpectPrint(true, pdf.name());
    EXPECT_TRUE(window->Print(&printer));
    EXPECT_EQ(PdfPages(pdf.name()), 1);
    EXPECT_EQ(window->GetWindowRect(), rect);
    EXPECT_EQ(Pixels(*window), image);
    EXPECT_EQ(tlCommand::CommandManager::instance().size(window->GetDocumentId()), history);
    // Printed in black on white: the page is not blank.
    testSupport::TempFile png(".png");
    const std::string stem = png.name().substr(0, png.name().size() - 4);
    const auto [status, output] = testSupport::runCommand("pdftoppm -r 30 -png -singlefile '" +
                                                          pdf.name() + "' '" + stem + "'");
    ASSERT_EQ(status, 0) << output;
    const QImage page(QString::fromStdString(png.name()));
    page.save("plot_window_printed.png");  // to look at
    int dark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 128) ++dark;
    EXPECT_GT(dark, 100);
}

}  // namespace
