// The printed table read back from the PDF by an outside reader (pdftotext
// -bbox, the words and where they stand): every cell's text stands under
// its own heading, on the same line as its row's number, whatever the
// widths of the values; every column is printed though the table is wider
// than the page; a comment too long for a page is printed whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/shell/TalvioApp.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "platform/owl/FrameWindow.h"
#include "platform/owl/Printer.h"
#include "tests/Trevalinor/shell/ShellFixtures.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/core/DataFileBuilder.h"
#include "tests/support/graphics/OutsideReaders.h"
#include "tests/support/graphics/TempFile.h"
#include "tests/support/gui/Driver.h"

namespace {

using testSupport::DataFileBuilder;
using testSupport::DataFileRecord;

struct Located {
    double x, y, z, md;
    int station;
    std::string comment;
};

// Planes with long location values, station names and comments, one of them
// longer than a page is wide.
std::string LocatedPlanesBytes(const std::vector<Located>& rows) {
    DataFileBuilder file(kxCore::FileHeader::Current_Version);
    file.tag().headerFlags(0).attributes().stations(1, {{0, "North Ridge 7"}, {1, "Quarry"}});
    int strike = 10;
    for (const Located& row : rows) {
        DataFileRecord record = DataFileRecord::orientation(0, strike, 40, -1, -1);
        strike += 37;
        record.x = row.x;
        record.y = row.y;
        record.z = row.z;
        record.md = row.md;
        record.station = row.station;
        if (!row.comment.empty()) {
            record.comment = row.comment;
            record.flags = DataFileRecord::commentFlags(kxCore::FileHeader::Current_Version,
                                                        row.comment.size());
        }
        file.record(record);
    }
    return file.bytes();
}

// Near the longest comment a data file holds (127 bytes), in capitals: wider
// than the page leaves for it.
std::string LongComment() {
    std::string text;
    for (int word = 1; text.size() < 110; ++word) text += "WEATHERED" + std::to_string(word) + " ";
    text.pop_back();
    return text;
}

// A word of the PDF and its box, in points from the page's top left.
struct Word {
    int page;
    double left, top, right;
    std::string text;
};

std::string Unescaped(std::string text) {
    text = std::regex_replace(text, std::regex("\xEF\xAC\x81"), "fi");
    text = std::regex_replace(text, std::regex("\xEF\xAC\x82"), "fl");
    text = std::regex_replace(text, std::regex("&lt;"), "<");
    text = std::regex_replace(text, std::regex("&gt;"), ">");
    text = std::regex_replace(text, std::regex("&quot;"), "\"");
    return std::regex_replace(text, std::regex("&amp;"), "&");
}

std::vector<Word> PdfWords(const std::string& pdf) {
    testSupport::TempFile html(".html");
    const auto [status, output] =
        testSupport::runCommand("pdftotext -bbox '" + pdf + "' '" + html.name() + "'");
    EXPECT_EQ(status, 0) << output;
    std::vector<Word> words;
    std::istringstream in(html.read());
    const std::regex word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">(.*)</"
        "word>");
    int page = 0;
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (line.find("<page ") != std::string::npos) ++page;
        if (std::regex_search(line, match, word))
            words.push_back({page, std::stod(match[1]), std::stod(match[2]), std::stod(match[3]),
                             Unescaped(match[4])});
    }
    return words;
}

// The cells a printout shows, by row number (the "#" column) and heading:
// a word belongs to the heading it stands under, and must end before the
// next heading begins; a line without a row number continues the row above.
class PrintedCells {
public:
    explicit PrintedCells(const std::vector<Word>& words,
                          const std::vector<std::string>& headings) {
        std::map<int, std::vector<Word>> pages;
        for (const Word& w : words) pages[w.page].push_back(w);
        for (auto& [page, onPage] : pages) Read(page, onPage, headings);
    }
    std::map<std::pair<std::string, std::string>, std::string> Cells;
    std::vector<std::string> HeadingsSeen;
    std::vector<std::string> Faults;

private:
    void Read(int page, std::vector<Word>& words, const std::vector<std::string>& headings) {
        // Lines by their top: words within a point of each other share one.
        std::sort(words.begin(), words.end(),
                  [](const Word& a, const Word& b) { return a.top < b.top; });
        std::map<double, std::vector<Word>> lines;
        double lineTop = -100;
        for (const Word& w : words) {
            if (w.top - lineTop > 1.0) lineTop = w.top;
            lines[lineTop].push_back(w);
        }
        // The headings' line: the one with most heading words.
        auto isHeading = [&](const Word& w) {
            return std::find(headings.begin(), headings.end(), w.text) != headings.end();
        };
        double headingLine = -1;
        std::size_t most = 0;
        for (const auto& [top, line] : lines) {
            const auto count =
                static_cast<std::size_t>(std::count_if(line.begin(), line.end(), isHeading));
            if (count > most) {
                most = count;
                headingLine = top;
            }
        }
        if (headingLine < 0) {
            Faults.push_back("page " + std::to_string(page) + " has no headings");
            return;
        }
        std::vector<Word> columns = lines[headingLine];
        std::sort(columns.begin(), columns.end(),
                  [](const Word& a, const Word& b) { return a.left < b.left; });
        for (const Word& c : columns) HeadingsSeen.push_back(c.text);
        std::string row;
        for (auto& [top, line] : lines) {
            if (top <= headingLine) continue;
            std::sort(line.begin(), line.end(),
                      [](const Word& a, const Word& b) { return a.left < b.left; });
            std::map<std::string, std::string> cells;
            for (const Word& w : line) {
                std::size_t c = 0;
                while (c + 1 < columns.size() && columns[c + 1].left <= w.left + 0.5) ++c;
                if (w.left < columns[0].left - 0.5 ||
                    (c + 1 < columns.size() && w.right > columns[c + 1].left)) {
                    Faults.push_back("page " + std::to_string(page) + ": \"" + w.text +
                                     "\" does not stand under one heading");
                }
                std::string& cell = cells[columns[c].text];
                cell += (cell.empty() ? "" : " ") + w.text;
            }
            if (cells.count("#")) row = cells["#"];
            if (row.empty()) {
                Faults.push_back("page " + std::to_string(page) + ": a line before any row");
                continue;
            }
            for (const auto& [heading, text] : cells) {
                std::string& cell = Cells[{row, heading}];
                if (heading == "#" && !cell.empty()) continue;
                cell += (cell.empty() ? "" : " ") + text;
            }
        }
    }
};

class TablePrinting : public testSupport::CleanCoreTest {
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
    TDataDisplayMDIChild* Open(const std::string& bytes) {
        std::ofstream(file.name(), std::ios::binary) << bytes;
        driver.ExpectMessage(owl::IDOK);
        client->OpenFile(file.name(), true);
        return dynamic_cast<TDataDisplayMDIChild*>(client->GetActiveChild());
    }
    // The grid's cells by row number and heading, as the window shows them.
    static std::map<std::pair<std::string, std::string>, std::string> Shown(
        const TDataDisplayMDIChild& window, std::vector<std::string>& headings) {
        const TCustomDisplayBrowse& grid = *window.GetGrid();
        headings.clear();
        for (int c = 0; c < grid.GetColumnCount(); ++c) headings.push_back(grid.GetColumnText(c));
        std::map<std::pair<std::string, std::string>, std::string> cells;
        for (int r = 0; r < grid.GetItemCount(); ++r)
            for (int c = 0; c < grid.GetColumnCount(); ++c) {
                const std::string text = grid.GetItemText(r, c);
                if (!text.empty()) cells[{grid.GetItemText(r, 0), headings[c]}] = text;
            }
        return cells;
    }

    std::unique_ptr<shellTest::TestApp> app;
    owl::TFrameWindow* frame = nullptr;
    TTalvioMDIClient* client = nullptr;
    owl::testing::Driver driver;
    testSupport::TempFile file{".kxd"};
};

// Both ways to print a table: the Print command and the window's own.
enum class Road { PrintCommand, WindowsPrint };

class PrintedTableRoads : public TablePrinting, public testing::WithParamInterface<Road> {};

TEST_P(PrintedTableRoads, EveryCellStandsUnderItsHeadingAndEveryColumnIsPrinted) {
    std::vector<Located> rows = {{1200.5, 3400.25, 15.0, 250.5, 0, "Fresh outcrop by the track"},
                                 {98765.125, 123456.75, 1500.5, 25000.25, 1, "Weathered"},
                                 {1200.5, 3400.25, 15.0, 250.5, 0, ""},
                                 {-4321.5, 8.25, -20.0, 0.5, 1, LongComment()},
                                 {77.0, 66.0, 55.0, 44.0, 0, "Last"}};
    TDataDisplayMDIChild* window = Open(LocatedPlanesBytes(rows));
    ASSERT_NE(window, nullptr);
    std::vector<std::string> headings;
    const auto shown = Shown(*window, headings);
    ASSERT_EQ(shown.at({"1", "XLoc"}), "1200.500");
    ASSERT_EQ(shown.at({"4", "Comment"}), LongComment());

    testSupport::TempFile pdf(".pdf");
    owl::TPrinter printer;
    driver.ExpectPrint(true, pdf.name());
    if (GetParam() == Road::PrintCommand)
        frame->SendCommand(CM_PRINT);
    else
        EXPECT_TRUE(window->Print(&printer));
    ASSERT_TRUE(driver.Done());

    const PrintedCells printed(PdfWords(pdf.name()), headings);
    EXPECT_TRUE(printed.Faults.empty()) << printed.Faults.front();
    for (const std::string& heading : headings)
        EXPECT_NE(std::find(printed.HeadingsSeen.begin(), printed.HeadingsSeen.end(), heading),
                  printed.HeadingsSeen.end())
            << heading << " is not printed";
    EXPECT_EQ(printed.Cells, shown);
}

INSTANTIATE_TEST_SUITE_P(BothWays, PrintedTableRoads,
                         testing::Values(Road::PrintCommand, Road::WindowsPrint));

}  // namespace
