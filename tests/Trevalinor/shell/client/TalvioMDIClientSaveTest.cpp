// Saving and exporting as a person does it: a dataset typed in, saved,
// closed and opened again is the same; column text of the user's own layout
// saved as a data file; the fault exports, which leave the dataset's file
// and its unsaved state alone; a save onto a full disk, which leaves the old
// file and the window's changes as they were.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/EnterDataIds.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "tests/Trevalinor/shell/client/TextEntryFixture.h"
#include "tlCore/data/DataManager.h"

namespace {

namespace Format = CustomFormatIds;
using dataWindowTest::PlanesFile;
using ::testing::HasSubstr;
using textEntryTest::FormatColumns;
using textEntryTest::PlaneLines;
using Rows = std::vector<std::vector<std::string>>;

// Filter entries of the data save dialog, counted from 1.
constexpr int Data_File_Filter = 1, Column_Text_Filter = 2;

// Two faults with a slip sense, as the exchange formats write them.
const char* const Fault_Text = "120\t60\t210\t60\tRev\n120\t60\t210\t60\tNorm\n30\t40\t\t\t\n";

class Saving : public textEntryTest::ClientWindowTest {
protected:
    // Every cell of the window's table, row by row.
    static Rows TableOf(const TDataDisplayMDIChild& window) {
        Rows rows;
        const TCustomDisplayBrowse* grid = window.GetGrid();
        for (int row = 0; grid && row < grid->GetItemCount(); ++row) {
            std::vector<std::string> cells;
            for (int column = 0; column < grid->GetColumnCount(); ++column)
                cells.push_back(grid->GetItemText(row, column));
            rows.push_back(cells);
        }
        return rows;
    }
    static std::string Bytes(const std::string& fileName) {
        std::ifstream in(fileName, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string DatasetFile(const TDataDisplayMDIChild& window) const {
        return kxCore::DataManager::instance()
            .getDatasetName(const_cast<TDataDisplayMDIChild&>(window).GetDatasetId())
            .getFullName();
    }
    // Opens column text with its columns described in the custom format
    // dialog (tab-separated unless told otherwise).
    TDataDisplayMDIChild* OpenColumnText(const std::string& fileName,
                                         const std::vector<kxCore::IE_Data_Type>& kinds,
                                         int delimiter = Format::Tab) {
        owl::testing::Driver driver;
        owl::testing::DialogScript& format = FormatColumns(driver, kinds);
        if (delimiter != Format::Tab) format.Check(delimiter).Check(Format::Tab, false);
        format.Press(owl::IDOK);
        driver.ExpectMessage(owl::IDOK);
        EXPECT_TRUE(client->OpenFile(fileName, true).good());
        return ActiveDataWindow();
    }
    // Fault_Text opened as column text.
    TDataDisplayMDIChild* OpenFaults() {
        testSupport::TempFile text(".txt");
        std::ofstream(text.name(), std::ios::binary) << Fault_Text;
        return OpenColumnText(text.name(), {kxCore::IE_Strike, kxCore::IE_Dip, kxCore::IE_Trend,
                                            kxCore::IE_Plunge, kxCore::IE_Slip});
    }
    // Replaces a file that is there (Yes to the question).
    void SaveAs(const std::string& fileName, int filter = Data_File_Filter) {
        owl::testing::Driver driver;
        driver.ExpectFileSave(fileName, filter);
        const bool replacing = std::filesystem::exists(fileName);
        if (replacing) driver.ExpectMessage(owl::IDYES);
        driver.ExpectMessage(owl::IDOK);
        frame->EvCommand(CM_SAVEAS);
        ASSERT_EQ(driver.Messages().size(), replacing ? 2u : 1u);
        EXPECT_EQ(driver.Messages().back().Caption, "Save Data");
        EXPECT_EQ(driver.Messages().back().Text, "Dataset written successfully :\n" + fileName);
    }
    // Inserts a data file into the active window's dataset.
    void Insert(const std::string& fileName) {
        owl::testing::Driver driver;
        driver.ExpectFileOpen(fileName, 1);
        driver.ExpectMessage(owl::IDOK);  // the file's information
        driver.ExpectMessage(owl::IDOK);  // the dataset's information
        frame->EvCommand(CM_INSERT);
    }
};

// The whole road: a new dataset typed in, saved, closed and opened again
// shows the same table.
TEST_F(Saving, ADatasetTypedInSavedClosedAndReopenedIsTheSame) {
    client->DataEntryByDialog = false;
    owl::testing::Driver driver;
    driver.ExpectDialog(TextEntryIds::Dialog)
        .SetText(TextEntryIds::Buffer,
                 "30\t40\t\t\t\tS1\tsandstone\n"
                 "\t\t120\t20\t\tS2\t\n"
                 "120\t60\t210\t60\tNorm\tS1\tshale\n"
                 "N45W\t35\t\t\t\tS2\tsandstone\n")
        .Click(TextEntryIds::SetFormat)
        .Press(owl::IDOK);
    FormatColumns(driver, {kxCore::IE_Strike, kxCore::IE_Dip, kxCore::IE_Trend, kxCore::IE_Plunge,
                           kxCore::IE_Slip, kxCore::IE_Station, kxCore::IE_Attr1})
        .Check(Format::QueryNewAttribute, false)
        .Press(owl::IDOK);
    frame->EvCommand(CM_NEWDATASET);
    TDataDisplayMDIChild* typed = ActiveDataWindow();
    ASSERT_NE(typed, nullptr);
    ASSERT_EQ(typed->GetGrid()->GetItemCount(), 4);
    const Rows before = TableOf(*typed);

    testSupport::TempFile file(".kxd");
    std::filesystem::remove(file.path());
    // Save on an untitled window asks for a name.
    driver.ExpectFileSave(file.name(), Data_File_Filter);
    driver.ExpectMessage(owl::IDOK);
    frame->EvCommand(CM_SAVE);
    EXPECT_EQ(driver.Messages().back().Caption, "Save Data");
    EXPECT_FALSE(typed->Changed);
    EXPECT_FALSE(typed->Untitled);
    EXPECT_EQ(DatasetFile(*typed), file.name());
    EXPECT_THAT(typed->GetCaption(), HasSubstr(std::filesystem::path(file.name()).stem().string()));

    typed->CloseWindow();  // saved: no question
    EXPECT_TRUE(DataWindows().empty());
    EXPECT_EQ(kxCore::DataManager::instance().getDatasetCount(), 0u);

    TDataDisplayMDIChild* reopened = Open(file.name());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(TableOf(*reopened), before);
    EXPECT_FALSE(reopened->Changed);
}

struct LayoutCase {
    const char* what;
    const char* text;
    int delimiter;
};

// Column text in a layout of the user's own (quadrant bearings among the
// strikes) becomes a data file; an edit saved with Save needs no dialog, and
// the file opens again as it was saved.
TEST_F(Saving, ColumnTextInAnyLayoutSavedAsADataFileOpensAgainTheSame) {
    const LayoutCase cases[] = {
        {"tab", "N30E\t40\nS10W\t20\n200\t35\n", Format::Tab},
        {"comma", "N30E,40\nS10W,20\n200,35\n", Format::Comma},
        {"semicolon", "N30E;40\nS10W;20\n200;35\n", Format::Semicolon},
    };
    PlanesFile inserted({70, 80});
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        testSupport::TempFile text(".txt");
        std::ofstream(text.name(), std::ios::binary) << c.text;
        TDataDisplayMDIChild* window =
            OpenColumnText(text.name(), {kxCore::IE_Strike, kxCore::IE_Dip}, c.delimiter);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(dataWindowTest::ColumnTexts(*window, dataWindowTest::ColumnOf(*window, "Strike")),
                  (std::vector<std::string>{"N30E", "S10W", "200"}));
        EXPECT_TRUE(window->Untitled);
        EXPECT_TRUE(window->Changed);

        testSupport::TempFile data(".kxd");
        SaveAs(data.name());
        EXPECT_FALSE(window->Untitled);
        EXPECT_FALSE(window->Changed);

        Insert(inserted.Name());
        EXPECT_TRUE(window->Changed);
        EXPECT_FALSE(window->Untitled);
        EXPECT_EQ(window->GetGrid()->GetItemCount(), 5);
        owl::testing::Driver driver;
        driver.ExpectMessage(owl::IDOK);
        frame->EvCommand(CM_SAVE);  // no file dialog
        EXPECT_EQ(driver.Messages().back().Text, "Dataset written successfully :\n" + data.name());
        EXPECT_FALSE(window->Changed);
        const Rows saved = TableOf(*window);
        window->CloseWindow();

        TDataDisplayMDIChild* reopened = Open(data.name());
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(TableOf(*reopened), saved);
        reopened->CloseWindow();
    }
}

const std::string FaultKin_Block = "\n 0  0    0\n\n\n0 0 0 0 0 0\n\n\n\n";

// The exports write the faults; the dataset keeps its file and its unsaved
// changes, so closing still asks and Save still writes the data file.
TEST_F(Saving, FaultExportsLeaveTheDatasetsFileAndChangesAlone) {
    TDataDisplayMDIChild* window = OpenFaults();
    ASSERT_NE(window, nullptr);
    testSupport::TempFile data(".kxd");
    SaveAs(data.name());
    PlanesFile more({10});
    Insert(more.Name());
    ASSERT_TRUE(window->Changed);
    EXPECT_TRUE(frame->IsCommandEnabled(CM_EXPORTBRUTE3));

    testSupport::TempFile brute3(".flt"), faultKin(".txt");
    std::filesystem::remove(brute3.path());
    std::filesystem::remove(faultKin.path());
    owl::testing::Driver driver;
    driver.ExpectMessage(owl::IDOK);  // verify the slip values
    driver.ExpectFileSave(brute3.name());
    driver.ExpectMessage(owl::IDOK);
    frame->EvCommand(CM_EXPORTBRUTE3);
    driver.ExpectMessage(owl::IDOK);  // hand-edit the file
    driver.ExpectFileSave(faultKin.name());
    driver.ExpectMessage(owl::IDOK);
    frame->EvCommand(CM_EXPORTFAULTKIN);

    ASSERT_EQ(driver.Messages().size(), 4u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Export Brute3");
    EXPECT_EQ(driver.Messages()[2].Caption, "Export FaultKin");
    EXPECT_EQ(driver.Messages()[3].Text, "Dataset written successfully :\n" + faultKin.name());
    ASSERT_EQ(driver.FileDialogs().size(), 2u);
    EXPECT_EQ(driver.FileDialogs()[0].FileName, "Brute3.flt");
    EXPECT_EQ(driver.FileDialogs()[1].FileName, "FaultKinExport.txt");
    EXPECT_EQ(Bytes(brute3.name()), "120  60  210  60  1  1\n120  60  210  60  2  1\n");
    EXPECT_EQ(Bytes(faultKin.name()), "MomentFormat\n" + FaultKin_Block +
                                          "TR\n 120 60 210 60 0 0 0 0\n" + FaultKin_Block +
                                          "NL\n 120 60 210 60 0 0 0 0\n");
    EXPECT_TRUE(window->Changed);
    EXPECT_FALSE(window->Untitled);
    EXPECT_EQ(DatasetFile(*window), data.name());

    driver.ExpectMessage(owl::IDOK);
    frame->EvCommand(CM_SAVE);  // the data file, without a dialog
    EXPECT_EQ(driver.Messages().back().Text, "Dataset written successfully :\n" + data.name());
    EXPECT_FALSE(window->Changed);

    Insert(more.Name());
    driver.ExpectMessage(owl::IDNO);
    window->CloseWindow();
    EXPECT_EQ(driver.Messages().back().Caption, "Dataset has changed");
}

// A name typed with the data file's extension under another entry of the
// list is a data file. Save As and the exports ask before they replace a
// file, naming the file that will be written; No writes nothing.
TEST_F(Saving, SaveAsAndExportsAskBeforeReplacingAFile) {
    TDataDisplayMDIChild* window = OpenFaults();
    ASSERT_NE(window, nullptr);
    testSupport::TempFile data(".kxd");
    std::filesystem::remove(data.path());
    owl::testing::Driver driver;
    driver.ExpectFileSave(data.name(), Column_Text_Filter);
    driver.ExpectMessage(owl::IDOK);
    frame->EvCommand(CM_SAVEAS);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Text, "Dataset written successfully :\n" + data.name());
    EXPECT_EQ(DatasetFile(*window), data.name());
    const std::string saved = Bytes(data.name());
    EXPECT_EQ(saved.substr(4, 11), "Trevlin_1.3");

    const std::string question = " already exists.\nDo you want to replace it?";
    const std::string stem = data.path().stem().string();
    // Typed whole, or given its extension by the dialog: the same question.
    for (const std::string& typed : {data.name(), (data.path().parent_path() / stem).string()}) {
        SCOPED_TRACE(typed);
        const std::size_t shown = driver.Messages().size();
        driver.ExpectFileSave(typed, Data_File_Filter);
        driver.ExpectMessage(owl::IDNO);
        driver.ExpectFileCancel();
        frame->EvCommand(CM_SAVEAS);
        ASSERT_EQ(driver.Messages().size(), shown + 1);
        EXPECT_EQ(driver.Messages().back().Caption, "Save As");
        EXPECT_EQ(driver.Messages().back().Text, stem + ".kxd" + question);
        EXPECT_TRUE(Bytes(data.name()) == saved);
    }

    testSupport::TempFile brute3(".flt"), faultKin(".txt");
    std::ofstream(brute3.name(), std::ios::binary) << "older faults\n";
    std::ofstream(faultKin.name(), std::ios::binary) << "older moments\n";
    const std::size_t shown = driver.Messages().size();
    driver.ExpectMessage(owl::IDOK);  // verify the slip values
    driver.ExpectFileSave(brute3.name());
    driver.ExpectMessage(owl::IDNO);
    driver.ExpectFileCancel();
    frame->EvCommand(CM_EXPORTBRUTE3);
    driver.ExpectMessage(owl::IDOK);  // hand-edit the file
    driver.ExpectFileSave(faultKin.name());
    driver.ExpectMessage(owl::IDNO);
    driver.ExpectFileCancel();
    frame->EvCommand(CM_EXPORTFAULTKIN);
    ASSERT_EQ(driver.Messages().size(), shown + 4);
    EXPECT_EQ(driver.Messages()[shown + 1].Text, brute3.path().filename().string() + question);
    EXPECT_EQ(driver.Messages()[shown + 3].Text, faultKin.path().filename().string() + question);
    EXPECT_EQ(Bytes(brute3.name()), "older faults\n");
    EXPECT_EQ(Bytes(faultKin.name()), "older moments\n");
}

// Column text chosen in Save As is described in the export's format dialog;
// it is an export too. Cancelling that dialog writes nothing.
TEST_F(Saving, SaveAsColumnTextIsAnExportInTheChosenLayout) {
    PlanesFile file({30, 120});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    testSupport::TempFile out(".txt");
    std::filesystem::remove(out.path());
    owl::testing::Driver driver;
    driver.ExpectFileSave(out.name(), Column_Text_Filter);
    driver.ExpectDialog(Format::Dialog).Press(owl::IDCANCEL);
    frame->EvCommand(CM_SAVEAS);
    EXPECT_FALSE(std::filesystem::exists(out.path()));
    EXPECT_TRUE(driver.Messages().empty());

    driver.ExpectFileSave(out.name(), Column_Text_Filter);
    FormatColumns(driver, {kxCore::IE_Strike, kxCore::IE_Dip})
        .Select(Format::ExportDelimiter, 1)  // Comma
        .Press(owl::IDOK);
    driver.ExpectMessage(owl::IDOK);
    frame->EvCommand(CM_SAVEAS);
    EXPECT_THAT(Bytes(out.name()), HasSubstr("30,40"));
    EXPECT_THAT(Bytes(out.name()), HasSubstr("120,40"));
    EXPECT_EQ(DatasetFile(*window), file.Name());
    EXPECT_FALSE(window->Untitled);
}

// A file-size limit stands in for a full disk: the write fails, the message
// says the file was not changed, the old file keeps every byte, and the
// window keeps its changes: answering Yes to the save question keeps it open.
TEST_F(Saving, ASaveOntoAFullDiskLeavesTheOldFileAndTheChanges) {
    PlanesFile file({30, 40});
    std::vector<int> many(3000);
    for (int i = 0; i < 3000; ++i) many[static_cast<std::size_t>(i)] = i % 360;
    PlanesFile bulk(many);
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    Insert(bulk.Name());
    ASSERT_TRUE(window->Changed);
    const std::string old = Bytes(file.Name());

    struct sigaction ignore {
    }, previousAction{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &previousAction);
    rlimit previousLimit{};
    getrlimit(RLIMIT_FSIZE, &previousLimit);
    rlimit small = previousLimit;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);

    owl::testing::Driver driver;
    driver.ExpectMessage(owl::IDOK);
    frame->EvCommand(CM_SAVE);
    driver.ExpectMessage(owl::IDYES);  // save the changed dataset? Yes
    driver.ExpectMessage(owl::IDOK);   // and the write fails again
    window->CloseWindow();

    setrlimit(RLIMIT_FSIZE, &previousLimit);
    sigaction(SIGXFSZ, &previousAction, nullptr);

    ASSERT_EQ(driver.Messages().size(), 3u);
    // The data fit the writer's buffer: the disk refuses them as the file is
    // flushed, after the core's writer has finished.
    EXPECT_EQ(driver.Messages()[0].Caption, "File Error");
    EXPECT_EQ(driver.Messages()[0].Text, "Unable to save to file :\n" + file.Name() + "\nwriting " +
                                             file.Name() +
                                             " failed (is the disk full?)\nThe file on disk was "
                                             "not changed.");
    EXPECT_EQ(driver.Messages()[1].Caption, "Dataset has changed");
    EXPECT_EQ(driver.Messages()[2].Caption, "File Error");
    EXPECT_TRUE(Bytes(file.Name()) == old) << "the old file was changed";
    ASSERT_EQ(DataWindows().size(), 1u);
    EXPECT_TRUE(window->Changed);
    // Nothing is left beside the file.
    std::size_t files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(file.Name()).parent_path())) {
        if (entry.path().filename().string().find(
                std::filesystem::path(file.Name()).filename().string()) != std::string::npos)
            ++files;
    }
    EXPECT_EQ(files, 1u);
}

TEST_F(Saving, ASaveAsCancelledKeepsTheWindowAndItsChanges) {
    PlanesFile file({30});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    window->Untitled = true;
    window->Changed = true;
    owl::testing::Driver driver;
    driver.ExpectMessage(owl::IDYES);  // save? Yes
    driver.ExpectFileCancel();
    window->CloseWindow();
    EXPECT_EQ(DataWindows().size(), 1u);
    EXPECT_TRUE(window->Changed);
}

// Yes to the save question saves the window that asks, also when another
// window is the active one (as when the program closes them all).
TEST_F(Saving, YesSavesTheWindowThatAsksNotTheActiveOne) {
    PlanesFile first({30}), second({40});
    TDataDisplayMDIChild* asking = Open(first.Name());
    ASSERT_NE(asking, nullptr);
    Insert(second.Name());
    TDataDisplayMDIChild* active = Open(second.Name());
    ASSERT_NE(active, nullptr);
    ASSERT_NE(asking, active);
    ASSERT_TRUE(asking->Changed);
    const std::string untouched = Bytes(second.Name());
    owl::testing::Driver driver;
    driver.ExpectMessage(owl::IDYES);
    driver.ExpectMessage(owl::IDOK);
    asking->CloseWindow();
    ASSERT_EQ(driver.Messages().size(), 2u);
    EXPECT_EQ(driver.Messages()[1].Text, "Dataset written successfully :\n" + first.Name());
    EXPECT_EQ(DataWindows(), std::vector<TDataDisplayMDIChild*>{active});
    EXPECT_EQ(Bytes(second.Name()), untouched);
    TDataDisplayMDIChild* reopened = Open(first.Name());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetGrid()->GetItemCount(), 2);
}

TEST_F(Saving, InsertRefusesAPicture) {
    PlanesFile file({30});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    testSupport::TempFile picture(".png");
    owl::testing::Driver driver;
    driver.ExpectFileOpen(picture.name(), 1);
    driver.ExpectMessage(owl::IDOK);
    frame->EvCommand(CM_INSERT);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Insert data");
    EXPECT_EQ(driver.Messages()[0].Text, "Unable to insert file : invalid file type");
    EXPECT_EQ(window->GetGrid()->GetItemCount(), 1);
    EXPECT_FALSE(window->Changed);
}

// With data entry by dialog box, New Dataset opens the Enter Data form on
// the new (untitled) window; what the form added is a change, so Save asks
// for a name, and the saved file opens again as it was entered.
TEST_F(Saving, ANewDatasetEnteredByTheFormIsSavedAndOpensAgainTheSame) {
    ASSERT_TRUE(client->DataEntryByDialog);
    owl::testing::Driver driver;
    auto& form = driver.ExpectDialog(EnterDataIds::Dialog);
    for (const char* strike : {"30", "120"})
        form.SetText(EnterDataIds::Strike, strike)
            .SetText(EnterDataIds::Dip, "45")
            .Click(EnterDataIds::Apply);
    form.Press(owl::IDCANCEL);
    frame->EvCommand(CM_NEWDATASET);
    TDataDisplayMDIChild* window = ActiveDataWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(driver.Messages().empty());
    EXPECT_EQ(kxCore::DataManager::instance().getCurrDatasetId(), window->GetDatasetId());
    EXPECT_EQ(dataWindowTest::ColumnTexts(*window, dataWindowTest::ColumnOf(*window, "Strike")),
              (std::vector<std::string>{"30", "120"}));
    EXPECT_TRUE(window->Untitled);
    EXPECT_TRUE(window->Changed);
    EXPECT_TRUE(frame->IsCommandEnabled(CM_SAVE));
    const Rows entered = TableOf(*window);

    testSupport::TempFile file(".kxd");
    std::filesystem::remove(file.path());
    driver.ExpectFileSave(file.name(), Data_File_Filter);
    driver.ExpectMessage(owl::IDOK);
    frame->EvCommand(CM_SAVE);
    EXPECT_EQ(driver.Messages().back().Text, "Dataset written successfully :\n" + file.name());
    EXPECT_FALSE(window->Changed);
    EXPECT_FALSE(window->Untitled);
    window->CloseWindow();  // saved: no question
    EXPECT_TRUE(DataWindows().empty());

    TDataDisplayMDIChild* reopened = Open(file.name());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(TableOf(*reopened), entered);
}

// A form cancelled at once leaves an empty, unchanged window that closes
// without a question.
TEST_F(Saving, ANewDatasetWhoseFormIsCancelledClosesWithoutAQuestion) {
    owl::testing::Driver driver;
    driver.ExpectDialog(EnterDataIds::Dialog).Press(owl::IDCANCEL);
    frame->EvCommand(CM_NEWDATASET);
    TDataDisplayMDIChild* window = ActiveDataWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Untitled);
    EXPECT_FALSE(window->Changed);
    EXPECT_EQ(window->GetGrid()->GetItemCount(), 0);
    window->CloseWindow();
    EXPECT_TRUE(driver.Messages().empty());
    EXPECT_TRUE(DataWindows().empty());
}

}  // namespace
