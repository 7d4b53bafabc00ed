// The open road as a person meets it: files opened from the command line,
// the open dialog and a drop each show a table; files that cannot be read
// whole say so and stay off the recent-file list.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QUrl>
#include <fstream>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/ListCurrentDatasetsIds.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "platform/owl/DecoratedMDIFrame.h"
#include "platform/owl/Gadgets.h"
#include "tests/Trevalinor/shell/ShellFixtures.h"
#include "tests/Trevalinor/windows/DataWindowFixture.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/gui/Driver.h"
#include "tlCore/data/DataManager.h"

namespace {

using dataWindowTest::PlanesFile;
using dataWindowTest::PlanesFileBytes;
using ::testing::HasSubstr;

// Drives the program's shell as a user would and checks the resulting data windows, datasets,
// status-bar text and message boxes. OpenRoad builds a test application, optionally with a start
// file, and keeps its main frame and MDI client for the tests. Each test first queues on a Driver
// the message boxes, file dialogs and dialogs it expects, with the button to press in each, and
// only then issues the command or call that raises them. Datasets are checked through the
// DataManager singleton against each window's grid. The DatasetListCommands tests reuse the window
// fixture for the MDI client and script the dataset list dialog step by step.
class OpenRoad : public testSupport::CleanCoreTest {
protected:
    // The program started with a file (or none), its main window shown.
    void Start(owl::testing::Driver& driver, const std::string& startFile = "") {
        // Opening a file shows a message box, so a start file needs its OK answer queued before
        // InitInstance runs and opens it.
        if (!startFile.empty()) driver.ExpectMessage(owl::IDOK);
        app = std::make_unique<shellTest::TestApp>(startFile);
        app->InitInstance();
        frame = app->GetMainWindow();
        // Every helper below dereferences client, so the test stops here if the client window is
        // not the Talvio MDI client.
        client = dynamic_cast<TTalvioMDIClient*>(frame->GetClientWindow());
        ASSERT_NE(client, nullptr);
    }
    void TearDown() override {
        // The application and its windows are destroyed first; only then does the base class's
        // teardown run.
        app.reset();
        CleanCoreTest::TearDown();
    }
    // Drops files on the main window's client area as a person does.
    void Drop(const std::vector<std::string>& names) {
        // The drag events go to the viewport of the client's QMdiArea, the widget a real drag over
        // the client area reaches.
        auto* area = dynamic_cast<QMdiArea*>(client->GetHandle());
        ASSERT_NE(area, nullptr);
        QMimeData mime;
        QList<QUrl> urls;
        // Each name becomes a local-file URL, so a list of two names drops both files in one
        // gesture.
        for (const std::string& name : names) urls.push_back(QUrl::fromLocalFile(name.c_str()));
        mime.setUrls(urls);
        // The events are sent in the order a real drag delivers them: enter first, then drop, both
        // at the same point with a copy action.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area->viewport(), &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(area->viewport(), &drop);
    }
    // Only data windows are listed; a plot window never appears here, which the status-bar test
    // relies on.
    std::vector<TDataDisplayMDIChild*> Windows() const {
        return dataWindowTest::DataWindowsOf(*client);
    }
    TDataDisplayMDIChild* Active() const {
        return dynamic_cast<TDataDisplayMDIChild*>(client->GetActiveChild());
    }
    // Reads as empty when the application has no status text gadget, the same as when no count is
    // shown.
    std::string StatusText() const { return app->StatusText ? app->StatusText->GetText() : ""; }

    std::unique_ptr<shellTest::TestApp> app;
    owl::TFrameWindow* frame = nullptr;
    TTalvioMDIClient* client = nullptr;
};

TEST_F(OpenRoad, TheCommandLineTheOpenDialogAndADropEachOpenATable) {
    // There are four files of different sizes: one for the command line, one for the open dialog
    // and two for a single drop.
    PlanesFile started({10, 20, 30});
    PlanesFile chosen({40, 50});
    PlanesFile droppedA({60});
    PlanesFile droppedB({70, 80, 90, 100});
    owl::testing::Driver driver;
    Start(driver, started.Name());
    // The open dialog is scripted to return the chosen file, and the OK after it answers the box
    // shown once that file loads.
    driver.ExpectFileOpen(chosen.Name(), 1);
    driver.ExpectMessage(owl::IDOK);
    frame->EvCommand(CM_OPENIMPORT);
    // One OK is needed for each dropped file.
    driver.ExpectMessage(owl::IDOK);
    driver.ExpectMessage(owl::IDOK);
    Drop({droppedA.Name(), droppedB.Name()});

    const std::vector<TDataDisplayMDIChild*> windows = Windows();
    ASSERT_EQ(windows.size(), 4u);
    const kxCore::DataManager& data = kxCore::DataManager::instance();
    const std::string names[] = {started.Name(), chosen.Name(), droppedA.Name(), droppedB.Name()};
    // Windows come back in opening order, so names[i] lines up with them: command line, dialog,
    // then the two dropped files in drop order.
    for (std::size_t i = 0; i < windows.size(); ++i) {
        SCOPED_TRACE(names[i]);
        const kxCore::DatasetId id = windows[i]->GetDatasetId();
        EXPECT_EQ(data.getDatasetName(id).getFullName(), names[i]);
        // The grid shows one row per datum in its dataset.
        EXPECT_EQ(windows[i]->GetGrid()->GetItemCount(), static_cast<int>(data.getNumData(id)));
        EXPECT_EQ(windows[i]->GetCaption(),
                  data.getDatasetDisplayName(id, 0) + " (displayed as entered)");
        EXPECT_FALSE(windows[i]->Untitled);
        EXPECT_FALSE(windows[i]->Changed);
    }
    // The last file opened, the second dropped one, ends up as the active window.
    EXPECT_EQ(Active(), windows.back());
    // None of the freshly opened files is changed, so Save stays disabled.
    EXPECT_FALSE(frame->IsCommandEnabled(CM_SAVE));
    // All four opened files reach the application's file list.
    EXPECT_EQ(app->GetFiles().size(), 4u);
}

TEST_F(OpenRoad, ATextFileOpensUntitledAndChanged) {
    owl::testing::Driver driver;
    Start(driver);
    testSupport::TempFile file(".txt");
    // The header line is followed by two data lines, so a read in Stereonet format gives two rows.
    std::ofstream(file.name()) << "AD\n 120 30\n 130 40\n";
    driver.ExpectMessage(owl::IDOK);
    EXPECT_TRUE(client->OpenDataFile(file.name(), true, kxCore::Stereonet_Format).good());
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->GetGrid()->GetItemCount(), 2);
    // Data read from text is not treated as the window's own file: the window opens untitled and
    // marked changed.
    EXPECT_TRUE(Active()->Untitled);
    EXPECT_TRUE(Active()->Changed);
}

TEST_F(OpenRoad, SelectAllAndInvertSelectionReportTheCountInTheStatusBar) {
    PlanesFile file({30, 120, 75, 5});
    owl::testing::Driver driver;
    Start(driver, file.Name());
    ASSERT_NE(Active(), nullptr);
    // Worked count: select all gives 4 of 4; selecting row 2 alone leaves 1 of 4; inverting then
    // selects rows 0, 1 and 3, which is 3 of 4.
    frame->EvCommand(CM_SELECTALL);
    EXPECT_EQ(StatusText(), "4 of 4 data selected");
    Active()->GetGrid()->SelectRows({2}, true);
    EXPECT_EQ(StatusText(), "1 of 4 data selected");
    frame->EvCommand(CM_INVERTSELECTION);
    EXPECT_EQ(StatusText(), "3 of 4 data selected");
    EXPECT_EQ(Active()->GetGrid()->GetSelIndexes(), (std::vector<int>{0, 1, 3}));
}

// The count is the active data window's: with a plot window active, or no
// window at all, the status bar tells none.
TEST_F(OpenRoad, TheStatusBarCountsOnlyWhileADataWindowIsActive) {
    PlanesFile file({30, 120, 75, 5});
    owl::testing::Driver driver;
    Start(driver, file.Name());
    TDataDisplayMDIChild* table = Active();
    ASSERT_NE(table, nullptr);
    frame->EvCommand(CM_SELECTALL);
    EXPECT_EQ(StatusText(), "4 of 4 data selected");
    // Accepting the plot configuration sheet lets CM_PLOTSTEREO open a plot window, which takes
    // the focus from the table.
    driver.ExpectSheet("Plot Configuration").Press(owl::IDOK);
    frame->EvCommand(CM_PLOTSTEREO);
    ASSERT_NE(client->GetActiveChild(), table);
    EXPECT_EQ(StatusText(), "");
    // Reactivating the table through WM_MDIACTIVATE brings its count back without selecting again.
    client->ReceiveMessage(owl::WM_MDIACTIVATE, reinterpret_cast<owl::TParam1>(table->GetHandle()));
    EXPECT_EQ(StatusText(), "4 of 4 data selected");
    // The last data window closes; the plot window stays.
    table->CloseWindow();
    // No data window remains, though the plot window is still open, so the count is cleared.
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(StatusText(), "");
}

// The count goes with the last window.
TEST_F(OpenRoad, ClosingTheLastDataWindowClearsTheCount) {
    PlanesFile file({30, 120});
    owl::testing::Driver driver;
    Start(driver, file.Name());
    ASSERT_NE(Active(), nullptr);
    frame->EvCommand(CM_SELECTALL);
    EXPECT_EQ(StatusText(), "2 of 2 data selected");
    Active()->CloseWindow();
    // Closing the only window leaves no active child, and the count goes with it.
    EXPECT_EQ(client->GetActiveChild(), nullptr);
    EXPECT_EQ(StatusText(), "");
}

// A file that cannot be read says why and changes nothing else; one read in
// part keeps what was read, in an untitled window, so that saving it asks
// for a name instead of overwriting the whole file with the part.
TEST_F(OpenRoad, FilesThatCannotBeReadWholeSayWhyAndStayOffTheRecentList) {
    PlanesFile good({30, 120});
    owl::testing::Driver driver;
    Start(driver, good.Name());
    TDataDisplayMDIChild* first = Active();
    ASSERT_NE(first, nullptr);
    const kxCore::DatasetId kept = first->GetDatasetId();

    testSupport::TempFile missing(".kxd");
    // A suffix is added to a temp file's name to give a path that is never created.
    const std::string missingName = missing.name() + "-gone.kxd";
    testSupport::TempFile garbage(".kxd");
    // This file holds arbitrary bytes that are not a valid data file.
    std::ofstream(garbage.name(), std::ios::binary) << "\x07\x00\x00\x00garbage and more garbage";
    testSupport::TempFile truncated(".kxd");
    const std::string whole = PlanesFileBytes({10, 20, 30, 40});
    // The last nine bytes of a four-plane file are cut off, so it can be read only in part.
    std::ofstream(truncated.name(), std::ios::binary) << whole.substr(0, whole.size() - 9);

    struct Case {
        std::string name;
        std::string caption;
        std::string text;
    };
    // For the missing file the message must name its path; for garbage only the caption is
    // checked, since HasSubstr("") matches any text.
    const Case cases[] = {
        {missingName, "Open file error", missingName},
        {garbage.name(), "Open file error", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        driver.ExpectMessage(owl::IDOK);
        // Each failure returns a bad id, shows one error box and leaves the one existing window
        // alone.
        EXPECT_TRUE(client->OpenFile(c.name, true).bad());
        EXPECT_EQ(driver.Messages().back().Caption, c.caption);
        EXPECT_THAT(driver.Messages().back().Text, HasSubstr(c.text));
        EXPECT_EQ(Windows().size(), 1u);
    }

    // A partial read shows two boxes, the error and then the dataset information, so both OKs are
    // queued first.
    driver.ExpectMessage(owl::IDOK);
    driver.ExpectMessage(owl::IDOK);
    const kxCore::DatasetId part = client->OpenFile(truncated.name(), true);
    ASSERT_TRUE(part.good());
    // The last two messages shown are checked in order: the error comes second to last and the
    // information box last.
    const std::size_t shown = driver.Messages().size();
    EXPECT_EQ(driver.Messages()[shown - 2].Caption, "Open file error");
    EXPECT_EQ(driver.Messages()[shown - 2].Text,
              "An error occurred loading data file.\n Some or all of the data may not have been "
              "read correctly.");
    EXPECT_EQ(driver.Messages()[shown - 1].Caption, "Dataset Information");
    ASSERT_NE(Active(), nullptr);
    EXPECT_EQ(Active()->GetDatasetId(), part);
    EXPECT_EQ(Active()->GetGrid()->GetItemCount(),
              static_cast<int>(kxCore::DataManager::instance().getNumData(part)));
    // At least one row was read, which is what sets a partial read apart from the failures above.
    EXPECT_GT(Active()->GetGrid()->GetItemCount(), 0);
    EXPECT_TRUE(Active()->Untitled);
    EXPECT_TRUE(Active()->Changed);

    EXPECT_EQ(Windows().size(), 2u);
    // The earlier dataset and its window still hold their two rows.
    EXPECT_TRUE(kxCore::DataManager::instance().isValidDatasetId(kept));
    EXPECT_EQ(first->GetGrid()->GetItemCount(), 2);
    // Only the good file is on the list; none of the three failed or partial files was added.
    EXPECT_EQ(app->GetFiles(), (std::vector<std::string>{good.Name()}));
}

TEST_F(OpenRoad, WithoutDisplayUponOpeningAFileMakesNoWindow) {
    PlanesFile file({30});
    owl::testing::Driver driver;
    Start(driver);
    // With auto-display off, the file still loads and shows its information box, but no window
    // opens.
    client->DataDisplay.setAutoDisplayUponOpen(false);
    driver.ExpectMessage(owl::IDOK);
    EXPECT_TRUE(client->OpenFile(file.Name(), true).good());
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(driver.Messages().back().Caption, "Dataset Information");
}

// --- The dataset list ---

namespace ListIds = ListCurrentDatasetsIds;

using DatasetListCommands = dataWindowTest::WindowTest<TTalvioMDIClient>;

// Deleting the dataset of an inactive window closes that window and deletes
// that dataset only: the window in use and its data stay as they were.
TEST_F(DatasetListCommands, DeleteTakesTheChosenDatasetAndDisplayAndInfoWork) {
    PlanesFile fileA({30, 120, 75});
    PlanesFile fileB({10});
    TDataDisplayMDIChild* a = Open(fileA.Name());
    TDataDisplayMDIChild* b = Open(fileB.Name());
    ASSERT_TRUE(a && b);
    const kxCore::DatasetId dataA = a->GetDatasetId(), dataB = b->GetDatasetId();
    // A is made active, so B, at index 1 in the list, is the dataset of the inactive window.
    Activate(a);
    kxCore::DataManager& data = kxCore::DataManager::instance();
    std::string countAfterDelete, infoTitle;
    std::vector<std::string> namesAfterDelete;

    owl::testing::Driver driver;
    driver.ExpectDialog(ListIds::Dialog)
        .Select(ListIds::DatasetList, 1)
        .Click(ListIds::Delete)
        .Do([&](owl::TWindow& dialog) {
            // Both values are captured straight after the delete, before the later steps change
            // the list.
            countAfterDelete = dialog.ChildWithId(ListIds::Count)->GetWindowText();
            namesAfterDelete = client->DatasetListData->DatasetList.Strings;
        })
        .Select(ListIds::DatasetList, 0)
        .Click(ListIds::Display)
        .Click(ListIds::ShowInfo)
        .Press(owl::IDOK);
    driver.ExpectMessage(owl::IDYES);
    driver.ExpectMessage(owl::IDOK);
    frame->EvCommand(CM_LISTDATASETS);

    EXPECT_EQ(driver.Messages().at(0).Caption, "Delete Dataset");
    EXPECT_EQ(driver.Messages().at(1).Caption, "Dataset Information");
    EXPECT_FALSE(data.isValidDatasetId(dataB));
    ASSERT_TRUE(data.isValidDatasetId(dataA));
    EXPECT_EQ(countAfterDelete, "1");
    // The remaining list entry is A's display name, built with the same argument the list uses.
    EXPECT_EQ(namesAfterDelete, (std::vector<std::string>{data.getDatasetDisplayName(dataA, 40)}));
    // A's window, and a second one on A from Display.
    const std::vector<TDataDisplayMDIChild*> windows = DataWindows();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0], a);
    // Display opened a second window on A with all three rows, and A's own window is unchanged.
    EXPECT_EQ(windows[1]->GetDatasetId(), dataA);
    EXPECT_EQ(windows[1]->GetGrid()->GetItemCount(), 3);
    EXPECT_EQ(a->GetGrid()->GetItemCount(), 3);
    // Once the dialog closes, the client no longer holds the list's data.
    EXPECT_EQ(client->DatasetListData, nullptr);
}

TEST_F(DatasetListCommands, WithoutClosingDatasetsOnCloseDeleteOnlyClosesTheWindows) {
    PlanesFile file({30});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    const kxCore::DatasetId dataset = window->GetDatasetId();
    // With this off, the delete closes the dataset's window but the dataset stays valid.
    client->CloseDatasetOnClose = false;
    owl::testing::Driver driver;
    driver.ExpectDialog(ListIds::Dialog)
        .Select(ListIds::DatasetList, 0)
        .Click(ListIds::Delete)
        .Press(owl::IDOK);
    driver.ExpectMessage(owl::IDYES);
    frame->EvCommand(CM_LISTDATASETS);
    EXPECT_TRUE(DataWindows().empty());
    EXPECT_TRUE(kxCore::DataManager::instance().isValidDatasetId(dataset));
}

// A window that stays open (its save question answered so) keeps its
// dataset; No to the question deletes nothing.
TEST_F(DatasetListCommands, ADatasetGoesOnlyWhenAllItsWindowsClosed) {
    PlanesFile file({30});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    const kxCore::DatasetId dataset = window->GetDatasetId();
    // The window is marked changed and untitled, so closing it asks whether to save and then asks
    // for a file name.
    window->Changed = true;
    window->Untitled = true;
    owl::testing::Driver driver;
    driver.ExpectDialog(ListIds::Dialog)
        .Select(ListIds::DatasetList, 0)
        .Click(ListIds::Delete)
        .Click(ListIds::Delete)
        .Press(owl::IDOK);
    driver.ExpectMessage(owl::IDNO);   // Delete Dataset? No
    driver.ExpectMessage(owl::IDYES);  // Delete Dataset? Yes
    driver.ExpectMessage(owl::IDYES);  // save the changed dataset? Yes,
    driver.ExpectFileCancel();         // but the file dialog is cancelled
    frame->EvCommand(CM_LISTDATASETS);
    // The first delete is refused; on the second, the cancelled save keeps the window open, so the
    // dataset is not deleted.
    EXPECT_EQ(DataWindows().size(), 1u);
    EXPECT_TRUE(kxCore::DataManager::instance().isValidDatasetId(dataset));
}

TEST_F(DatasetListCommands, OpenNewShowsTheNewDatasetInTheList) {
    PlanesFile first({30});
    PlanesFile second({40});
    Open(first.Name());
    std::vector<std::string> names;
    owl::testing::Driver driver;
    driver.ExpectDialog(ListIds::Dialog)
        .Click(ListIds::OpenNew)
        .Do([&](owl::TWindow&) { names = client->DatasetListData->DatasetList.Strings; })
        .Press(owl::IDOK);
    // OpenNew runs the open dialog, scripted to return the second file, plus that file's
    // information box; the Do step then sees two names.
    driver.ExpectFileOpen(second.Name(), 1);
    driver.ExpectMessage(owl::IDOK);
    frame->EvCommand(CM_LISTDATASETS);
    EXPECT_EQ(names.size(), 2u);
    EXPECT_EQ(DataWindows().size(), 2u);
}

}  // namespace
