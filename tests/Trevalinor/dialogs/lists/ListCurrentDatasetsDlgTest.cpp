// The dataset list: its record in and out, and the buttons that hand the
// selection to the window that opened it.

#include <gtest/gtest.h>

#include <QListWidget>

#include "Trevalinor/dialogs/lists/ListCurrentDatasetsDlg.h"
#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"

namespace {

using DatasetRecord = TListCurrentDatasetsDlg::TData;

// Stands for the client: records each command with the selection it found
// in the record, and deletes or opens datasets as the client would.
class Owner : public owl::TWindow {
public:
    // `Owner` holds a reference to the record the dialog is given, so its handlers see the
    // selection the dialog stored there and can rewrite the list it shows. `Received` lists the
    // handled commands in order.
    explicit Owner(DatasetRecord& data) : owl::TWindow(nullptr), Record(data) {}
    std::vector<std::pair<int, std::string>> Received;

protected:
    // When nothing is selected, the command is recorded with "".
    void Note(int id) {
        Received.push_back({id, Record.DatasetList.GetSelCount() ? Record.DatasetList.GetSelString()
                                                                 : std::string()});
    }
    // Keeps every name other than the selected string, so duplicates of that name would all be
    // removed, then refills the record.
    void CmDelete() {
        Note(CM_DELETEDATASETS);
        std::vector<std::string> kept;
        for (const std::string& name : Record.DatasetList.Strings)
            if (name != Record.DatasetList.GetSelString()) kept.push_back(name);
        Refill(kept);
    }
    // Appends "faults.kxd" to the current names, as an opened import would add one.
    void CmOpen() {
        Note(CM_OPENIMPORT);
        std::vector<std::string> names = Record.DatasetList.Strings;
        names.push_back("faults.kxd");
        Refill(names);
    }
    void CmInfo() { Note(CM_DATASETINFO); }
    void CmDisplay() { Note(CM_DISPLAYDATASETS); }
    void CmExamine() { Note(CM_EXAMINEATTRIBUTESCLIENT); }

private:
    // Clears and rebuilds the list and sets the count to the new size. Rebuilding also drops the
    // selection.
    void Refill(const std::vector<std::string>& names) {
        Record.DatasetList.Clear();
        for (const std::string& name : names) Record.DatasetList.AddString(name);
        Record.SetCount(static_cast<int>(names.size()));
    }
    DatasetRecord& Record;
    DECLARE_RESPONSE_TABLE(Owner);
};
// Routes the five command ids to their handlers. Any other command goes unhandled.
DEFINE_RESPONSE_TABLE1(Owner, owl::TWindow)
EV_COMMAND(CM_DELETEDATASETS, CmDelete), EV_COMMAND(CM_OPENIMPORT, CmOpen),
    EV_COMMAND(CM_DATASETINFO, CmInfo), EV_COMMAND(CM_DISPLAYDATASETS, CmDisplay),
    EV_COMMAND(CM_EXAMINEATTRIBUTESCLIENT, CmExamine), END_RESPONSE_TABLE;

using owl::testing::ControlText;
using owl::testing::IsEnabled;
using owl::testing::ListEntries;

struct DatasetList : public ::testing::Test {
    // `data` is declared before `owner`, so the record is built (count 3, three names) before
    // `Owner` takes its reference.
    DatasetList() : data(3), owner(data) {
        for (const char* name : {"planes.kxd", "lines.txt", "Dataset 3"})
            data.DatasetList.AddString(name);
    }
    DatasetRecord data;
    Owner owner;
    owl::testing::Driver driver;
};

TEST_F(DatasetList, ShowsTheRecordAndOkReturnsTheSelection) {
    std::vector<std::string> names;
    std::string count;
    driver.ExpectDialog(ListCurrentDatasetsIds::Dialog)
        .Do([&](owl::TWindow& w) {
            names = ListEntries(w, ListCurrentDatasetsIds::DatasetList);
            count = ControlText(w, ListCurrentDatasetsIds::Count);
        })
        .Select(ListCurrentDatasetsIds::DatasetList, 1)
        .Press(owl::IDOK);
    // OK stores the chosen row in the record, and no command reaches the owner.
    EXPECT_EQ(TListCurrentDatasetsDlg(&data, &owner).Execute(), owl::IDOK);
    EXPECT_EQ(names, (std::vector<std::string>{"planes.kxd", "lines.txt", "Dataset 3"}));
    EXPECT_EQ(count, "3");
    EXPECT_EQ(data.DatasetList.GetSelString(), "lines.txt");
    EXPECT_TRUE(owner.Received.empty());
}

TEST_F(DatasetList, TheSelectionButtonsWaitForASelection) {
    std::vector<bool> before, after;
    bool plotShown = true;
    auto states = [](owl::TWindow& w) {
        std::vector<bool> s;
        for (int id : {ListCurrentDatasetsIds::ShowInfo, ListCurrentDatasetsIds::Display,
                       ListCurrentDatasetsIds::ExamineAttr, ListCurrentDatasetsIds::Delete,
                       ListCurrentDatasetsIds::Plot})
            s.push_back(IsEnabled(w, id));
        return s;
    };
    driver.ExpectDialog(ListCurrentDatasetsIds::Dialog)
        .Do([&](owl::TWindow& w) {
            before = states(w);
            plotShown = w.GetDlgItem(ListCurrentDatasetsIds::Plot)->isVisibleTo(w.GetHandle());
        })
        .Select(ListCurrentDatasetsIds::DatasetList, 0)
        .Do([&](owl::TWindow& w) { after = states(w); })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(TListCurrentDatasetsDlg(&data, &owner).Execute(), owl::IDCANCEL);
    // All five buttons start disabled. After a selection four are enabled, while Plot stays
    // disabled and is also hidden.
    EXPECT_EQ(before, (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(after, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_FALSE(plotShown);
}

TEST_F(DatasetList, EachButtonSendsItsCommandWithTheSelection) {
    std::vector<std::string> afterDelete, afterOpen;
    std::string countAfterOpen;
    // Each click sends its command while the dialog stays open, carrying "Dataset 3", the row at
    // index 2.
    driver.ExpectDialog(ListCurrentDatasetsIds::Dialog)
        .Select(ListCurrentDatasetsIds::DatasetList, 2)
        .Click(ListCurrentDatasetsIds::ShowInfo)
        .Click(ListCurrentDatasetsIds::Display)
        .Click(ListCurrentDatasetsIds::ExamineAttr)
        .Click(ListCurrentDatasetsIds::Delete)
        .Do([&](owl::TWindow& w) {
            afterDelete = ListEntries(w, ListCurrentDatasetsIds::DatasetList);
        })
        .Click(ListCurrentDatasetsIds::OpenNew)
        .Do([&](owl::TWindow& w) {
            afterOpen = ListEntries(w, ListCurrentDatasetsIds::DatasetList);
            countAfterOpen = ControlText(w, ListCurrentDatasetsIds::Count);
        })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(TListCurrentDatasetsDlg(&data, &owner).Execute(), owl::IDCANCEL);
    const std::vector<std::pair<int, std::string>> expected = {
        {CM_DATASETINFO, "Dataset 3"},
        {CM_DISPLAYDATASETS, "Dataset 3"},
        {CM_EXAMINEATTRIBUTESCLIENT, "Dataset 3"},
        {CM_DELETEDATASETS, "Dataset 3"},
        {CM_OPENIMPORT, ""}};
    EXPECT_EQ(owner.Received, expected);
    EXPECT_EQ(afterDelete, (std::vector<std::string>{"planes.kxd", "lines.txt"}));
    EXPECT_EQ(afterOpen, (std::vector<std::string>{"planes.kxd", "lines.txt", "faults.kxd"}));
    // The count is 3: two names remain after Delete, and Open adds one.
    EXPECT_EQ(countAfterOpen, "3");
}

TEST(ListCurrentDatasetsData, TheCountIsWrittenAsText) {
    // `CountText` is built from the constructor's number, and the list starts empty whatever that
    // number is.
    EXPECT_EQ(DatasetRecord(0).CountText, "0");
    EXPECT_EQ(DatasetRecord(12).CountText, "12");
    EXPECT_TRUE(DatasetRecord(5).DatasetList.Strings.empty());
}

}  // namespace
