// The plot-window chooser as a dialog and as a page: every selection change
// writes the chosen titles and indexes into the caller's containers.

#include <gtest/gtest.h>

#include <QListWidget>

#include "Trevalinor/dialogs/lists/ListPlotWindowsDlg.h"
#include "Trevalinor/dialogs/lists/ListPlotWindowsPage.h"
#include "Trevalinor/shell/GenericPropertySheet.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"

namespace {

using owl::testing::ControlText;

// names holds four titles, two of them starting with "Stereo"; chosen and indexes begin with stale
// entries, so a test can see that they are replaced rather than appended to.
struct PlotWindowList : public ::testing::Test {
    std::list<std::string> names = {"Stereo 1", "Rose 2", "Tangent 3", "Stereo 4"};
    std::list<std::string> chosen = {"left over"};
    std::vector<int> indexes = {7};
    owl::testing::Driver driver;
};

TEST_F(PlotWindowList, TheDialogWritesEachSelectionAtOnce) {
    std::string count, shown, countNone, shownNone;
    std::list<std::string> chosenThen;
    // The script is queued before Execute and played while the dialog runs, so the lambdas fill
    // the locals that the checks after Execute read.
    driver.ExpectDialog(ListPlotWindowsIds::Dialog)
        .Do([&](owl::TWindow& w) {
            // Read before any selection: the stale "left over" entry in chosen is not shown.
            countNone = ControlText(w, ListPlotWindowsIds::SelectedCount);
            shownNone = ControlText(w, ListPlotWindowsIds::SelectedNames);
        })
        .SelectMany(ListPlotWindowsIds::WindowList, {3, 0, 2})
        .Do([&](owl::TWindow& w) {
            count = ControlText(w, ListPlotWindowsIds::SelectedCount);
            shown = ControlText(w, ListPlotWindowsIds::SelectedNames);
            // Copied before OK, so its equality with the final chosen below shows the selection
            // was written at once.
            chosenThen = chosen;
        })
        .Press(owl::IDOK);
    EXPECT_EQ(TListPlotWindowsDlg(&names, &chosen, &indexes, nullptr).Execute(), owl::IDOK);
    EXPECT_EQ(countNone, "0");
    EXPECT_EQ(shownNone, "Total of 0 windows selected");
    EXPECT_EQ(count, "3");
    EXPECT_EQ(shown, "Stereo 1 , Tangent 3 , Stereo 4");
    EXPECT_EQ(chosenThen, (std::list<std::string>{"Stereo 1", "Tangent 3", "Stereo 4"}));
    EXPECT_EQ(chosen, chosenThen);
    // Clicked as 3, 0, 2, the indexes come back in list order 0, 2, 3, and the names come back in
    // the same order, joined by " , ".
    EXPECT_EQ(indexes, (std::vector<int>{0, 2, 3}));
}

TEST_F(PlotWindowList, DeselectingAllEmptiesTheChoice) {
    std::string count, shown;
    driver.ExpectDialog(ListPlotWindowsIds::Dialog)
        .SelectMany(ListPlotWindowsIds::WindowList, {0, 1, 2})
        .Do([&](owl::TWindow& w) {
            // Clearing the selection also counts as a selection change: chosen and indexes are
            // emptied, and Cancel does not restore them.
            static_cast<QListWidget*>(w.GetDlgItem(ListPlotWindowsIds::WindowList))
                ->clearSelection();
            count = ControlText(w, ListPlotWindowsIds::SelectedCount);
            shown = ControlText(w, ListPlotWindowsIds::SelectedNames);
        })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(TListPlotWindowsDlg(&names, &chosen, &indexes, nullptr).Execute(), owl::IDCANCEL);
    EXPECT_EQ(count, "0");
    EXPECT_EQ(shown, "Total of 0 windows selected");
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(indexes.empty());
}

TEST_F(PlotWindowList, ThePageChoosesInsideASheet) {
    GenericPropertySheet sheet(nullptr, "Plot Configuration");
    TListPlotWindowsPage page(&names, &chosen, &indexes, &sheet, "Plots to Overlay");
    // Starts true so the check fails if the look never runs; OK, Cancel and CloseSelected must
    // each be hidden within the page.
    bool buttonsShown = true;
    driver.ExpectSheet("Plot Configuration")
        .Do([&](owl::TWindow&) {
            buttonsShown =
                page.GetDlgItem(owl::IDOK)->isVisibleTo(page.GetHandle()) ||
                page.GetDlgItem(owl::IDCANCEL)->isVisibleTo(page.GetHandle()) ||
                page.GetDlgItem(ListPlotWindowsIds::CloseSelected)->isVisibleTo(page.GetHandle());
        })
        .Select(ListPlotWindowsIds::WindowList, 1)
        .Press(owl::IDOK);
    // A sheet closed with OK returns nonzero.
    EXPECT_NE(sheet.Execute(), 0);
    EXPECT_FALSE(buttonsShown);
    EXPECT_EQ(chosen, (std::list<std::string>{"Rose 2"}));
    EXPECT_EQ(indexes, (std::vector<int>{1}));
}

}  // namespace
