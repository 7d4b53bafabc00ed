// The station chooser: the names shown sorted, the picked ones returned in
// that order, Cancel leaving the caller's list alone.

#include <gtest/gtest.h>

#include "Trevalinor/dialogs/datatools/StationDisplayDlg.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"

namespace {

// The stations come in unsorted and are listed sorted; indices 2 and 0 of the sorted list pick
// "West 2" and "East 1", which come back in list order and replace the caller's "old".
TEST(StationDisplayDlg, ShowsTheNamesSortedAndReturnsThePickedOnesInThatOrder) {
    std::list<std::string> stations = {"West 2", "East 1", "North 7"};
    std::list<std::string> picked = {"old"};
    owl::testing::Driver driver;
    driver.ExpectDialog(StationDisplayIds::Dialog)
        .Do([](owl::TWindow& w) {
            EXPECT_EQ(owl::testing::ControlText(w, StationDisplayIds::DatasetName), "faults.kxd");
            EXPECT_EQ(owl::testing::ListEntries(w, StationDisplayIds::Stations),
                      (std::vector<std::string>{"East 1", "North 7", "West 2"}));
        })
        .SelectMany(StationDisplayIds::Stations, {2, 0})
        .Press(owl::IDOK);
    EXPECT_EQ(TStationDisplayDlg("faults.kxd", stations, picked, nullptr).Execute(), owl::IDOK);
    EXPECT_EQ(picked, (std::list<std::string>{"East 1", "West 2"}));
}

// One dialog is executed twice, using the expectations in the order they were queued: the
// cancelled run keeps "kept", and the OK run with nothing picked empties the list.
TEST(StationDisplayDlg, OkWithNothingPickedEmptiesTheListAndCancelKeepsIt) {
    std::list<std::string> stations, picked = {"kept"};
    owl::testing::Driver driver;
    driver.ExpectDialog(StationDisplayIds::Dialog).Press(owl::IDCANCEL);
    driver.ExpectDialog(StationDisplayIds::Dialog)
        .Do([](owl::TWindow& w) {
            EXPECT_TRUE(owl::testing::ListEntries(w, StationDisplayIds::Stations).empty());
        })
        .Press(owl::IDOK);
    TStationDisplayDlg dlg("", stations, picked, nullptr);
    EXPECT_EQ(dlg.Execute(), owl::IDCANCEL);
    EXPECT_EQ(picked, std::list<std::string>{"kept"});
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    EXPECT_TRUE(picked.empty());
}

}  // namespace
