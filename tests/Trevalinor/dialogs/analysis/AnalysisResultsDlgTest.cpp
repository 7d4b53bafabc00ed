// The results report and the export options.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QWidget>

#include "Trevalinor/dialogs/analysis/ChooseAnalyzeExportOptDlg.h"
#include "Trevalinor/dialogs/analysis/DisplayAnalysisResultsDlg.h"
#include "Trevalinor/resources/AnalysisResultIds.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"

namespace {

namespace Results = AnalysisResultIds;
using owl::testing::IsChecked;

class ResultsDlgTest : public testSupport::CleanCoreTest {
protected:
    // Scripts the modal windows: each ExpectDialog, ExpectFileSave, ExpectMessage or ExpectColor
    // queues the actions or answer used when that window opens inside Execute, so every
    // expectation must be queued before the dialog is run.
    owl::testing::Driver driver;
};

TEST_F(ResultsDlgTest, EveryLineOfTheReportShowsOnce) {
    // The same report with LF and with CRLF line ends must show identical text, so CRLF input must
    // not come out as doubled or blank lines.
    for (const char* report : {"Results\n\nK: 1\n", "Results\r\n\r\nK: 1\r\n"}) {
        SCOPED_TRACE(report);
        std::string shown;
        driver.ExpectDialog(AnalysisResultsIds::Dialog)
            .Do([&](owl::TWindow& w) {
                // The report control is read inside Do, while the dialog is still open, because
                // its text cannot be read after Execute returns.
                shown = w.GetDlgItem(AnalysisResultsIds::Report)
                            ->property("plainText")
                            .toString()
                            .toStdString();
            })
            .Press(owl::IDOK);
        EXPECT_EQ(TDisplayAnalysisResultsDlg(report, nullptr).Execute(), owl::IDOK);
        EXPECT_EQ(shown, "Results\n\nK: 1\n");
    }
}

TEST_F(ResultsDlgTest, CopyPutsTheReportWithCrLfOnTheClipboard) {
    // The empty report checks that copying replaces the clipboard even when there is nothing to
    // copy.
    for (const char* report : {"Mean (144, 57)\nK: 108.93\n", ""}) {
        SCOPED_TRACE(report);
        // Seeding the clipboard with other text lets a copy that did nothing show up as a
        // mismatch.
        QApplication::clipboard()->setText("left over");
        driver.ExpectDialog(AnalysisResultsIds::Dialog)
            .Click(AnalysisResultsIds::CopyToClipboard)
            .Press(owl::IDOK);
        EXPECT_EQ(TDisplayAnalysisResultsDlg(report, nullptr).Execute(), owl::IDOK);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(),
                  TDisplayAnalysisResultsDlg::WithCrLf(report));
    }
    // Worked case: a lone LF becomes CRLF, an existing CRLF is kept as is, and the trailing lone
    // CR is dropped, so "a\nb\r\nc\r" gives "a\r\nb\r\nc".
    EXPECT_EQ(TDisplayAnalysisResultsDlg::WithCrLf("a\nb\r\nc\r"), "a\r\nb\r\nc");
}

TEST_F(ResultsDlgTest, ExportOptionsShowAndStoreTheFlags) {
    std::vector<std::shared_ptr<kxCore::GeoData>> data;
    kxCore::AnalyzeParams params(data);
    params.setExportToFile(true);
    params.setAnalyzeSelectedData(true);
    // Both flags start at the opposite of their expected values, so the checks below prove that
    // the dialog's state was actually read.
    bool file = false, plot = true;
    driver.ExpectDialog(AnalyzeExportOptIds::Dialog)
        .Do([&](owl::TWindow& w) {
            file = IsChecked(w, Results::ExportResults);
            plot = IsChecked(w, Results::PlotResults);
        })
        .Click(Results::Comment)
        .Click(Results::ChooseFile)
        .Press(owl::IDOK);
    // Answers the save dialog that the ChooseFile click opens, and this path is the name that OK
    // stores.
    driver.ExpectFileSave("/tmp/export.txt");
    EXPECT_EQ(TChooseAnalyzeExportOptDlg(&params, nullptr).Execute(), owl::IDOK);
    EXPECT_TRUE(file);
    EXPECT_FALSE(plot);
    EXPECT_TRUE(params.getExportToFile());
    EXPECT_FALSE(params.getExportToPlot());
    EXPECT_FALSE(params.getExportToDisplay());
    EXPECT_FALSE(params.getAnalyzeSelectedData());  // 2001 was not checked
    EXPECT_EQ(params.getExportFileName(), "/tmp/export.txt");
}

}  // namespace
