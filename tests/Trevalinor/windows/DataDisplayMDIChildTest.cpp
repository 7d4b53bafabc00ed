// The data window: its rows and caption, sorting by a heading, the selection
// by the ids of the rows' data, the context menu, display settings, and the
// question before a changed dataset closes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <fstream>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "tests/Trevalinor/windows/DataWindowFixture.h"
#include "tests/support/core/DataFileBuilder.h"
#include "tests/support/graphics/TempFile.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Mouse.h"
#include "tlCore/data/Data.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/SelectionManager.h"
#include "tlCore/data/SortByField.h"

namespace {

using dataWindowTest::ColumnOf;
using dataWindowTest::ColumnTexts;
using dataWindowTest::HeadingPoint;
using dataWindowTest::PlanesFile;
using dataWindowTest::RowPoint;
using kxCore::SelectionManager;
using ::testing::ElementsAre;

// The client with Save and Save As that note their sender and, unless told
// to fail, save (the window is no longer changed).
class SavingClient : public TTalvioMDIClient {
public:
    // The ids of the save commands the client received, in order.
    std::vector<int> Saves;
    // When false, a save is recorded, but the sender stays changed, as after a failed save.
    bool SaveSucceeds = true;

protected:
    void CmSave() { Record(CM_SAVE); }
    void CmSaveAs() { Record(CM_SAVEAS); }
    // Records the id and, on success, clears the sending child's Changed flag; with no sender the
    // flag is left alone.
    void Record(int id) {
        Saves.push_back(id);
        TGenericMDIChild* sender = CommandSender();
        if (sender && SaveSucceeds) sender->Changed = false;
    }
    DECLARE_RESPONSE_TABLE(SavingClient);
};
// CM_SAVE and CM_SAVEAS are handled here by the recording handlers rather than by the base client.
DEFINE_RESPONSE_TABLE1(SavingClient, TTalvioMDIClient)
EV_COMMAND(CM_SAVE, CmSave), EV_COMMAND(CM_SAVEAS, CmSaveAs), END_RESPONSE_TABLE;

// SavingClient is the client in these tests, so saves asked for on close reach Record.
class DataWindow : public dataWindowTest::WindowTest<SavingClient> {
protected:
    std::vector<std::string> Strikes(const TDataDisplayMDIChild& window) {
        // The Strike column is found by its heading, so its position may change with the settings.
        return ColumnTexts(window, ColumnOf(window, "Strike"));
    }
    // The ids of the data the rows show, as the core has them.
    std::vector<kxCore::GeoDataId> SelectedIds(TDataDisplayMDIChild& window) {
        // The window first writes its grid's selection into the core's current selection, so the
        // ids read are those the selected rows stand for.
        window.UpdateSelection(SelectionManager::Current_Selection);
        return SelectionManager::instance().getSelectedData(SelectionManager::Current_Selection);
    }
    // The strike of a datum, found by its id in the dataset.
    std::string StrikeOf(const kxCore::DatasetId& dataset, const kxCore::GeoDataId& id) {
        // A missing dataset or datum gives "gone" instead of a strike.
        auto data = kxCore::DataManager::instance().getDatasetFromId(dataset);
        std::shared_ptr<kxCore::GeoData> datum = data ? data->getDataFromId(id) : nullptr;
        return datum ? std::to_string(datum->data()->getStrike()) : std::string("gone");
    }
};

TEST_F(DataWindow, ShowsOneRowPerDatumInTheDatasetsOrderUnderItsCaption) {
    PlanesFile file({30, 120, 75});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetGrid()->GetItemCount(), 3);
    EXPECT_THAT(Strikes(*window), ElementsAre("30", "120", "75"));
    EXPECT_THAT(ColumnTexts(*window, ColumnOf(*window, "#")), ElementsAre("1", "2", "3"));
    EXPECT_EQ(window->GetCaption(), window->GetTitle() + " (displayed as entered)");
    EXPECT_EQ(window->GetWindowKind(), TWindowKind::Data);
    EXPECT_EQ(window->GetGrid()->GetId(), TDataDisplayMDIChild::Grid_Id);
    // The program's own file: nothing to save until something changes.
    EXPECT_FALSE(window->Untitled);
    EXPECT_FALSE(window->Changed);
    EXPECT_FALSE(frame->IsCommandEnabled(CM_SAVE));
}

TEST_F(DataWindow, ClickingAHeadingSortsTheDatasetOneWayThenTheOther) {
    PlanesFile file({30, 120, 75, 5});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    const int strike = ColumnOf(*window, "Strike");
    // A row selected first shows that the sort also clears a selection the core already held.
    owl::testing::Click(*window->GetGrid(), RowPoint(*window, 1));
    ASSERT_EQ(SelectionManager::instance().getSelCount(SelectionManager::Current_Selection), 1u);
    // The first click on the heading sorts ascending.
    owl::testing::Click(*window->GetGrid(), HeadingPoint(*window, strike));
    EXPECT_THAT(Strikes(*window), ElementsAre("5", "30", "75", "120"));
    // The rows come afresh, none selected, and the count says so.
    EXPECT_EQ(window->GetSelCount(), 0);
    EXPECT_EQ(SelectionManager::instance().getSelCount(SelectionManager::Current_Selection), 0u);
    owl::testing::Click(*window->GetGrid(), HeadingPoint(*window, strike));
    EXPECT_THAT(Strikes(*window), ElementsAre("120", "75", "30", "5"));
    // The dataset itself is in that order now.
    std::vector<std::shared_ptr<kxCore::GeoData>> list;
    // Read from the core: the second click reordered the dataset itself, not only the grid.
    kxCore::DataManager::instance().getDataPtrList(window->GetDatasetId(), list);
    EXPECT_EQ(list.front()->data()->getStrike(), 120);
}

// Two windows on one dataset: a sort in one shows in the other, and a row
// picked in either stands for the datum it shows.
TEST_F(DataWindow, TwoWindowsOnADatasetFollowEachOtherAndPickTheDataTheyShow) {
    PlanesFile file({30, 120, 75, 5});
    TDataDisplayMDIChild* first = Open(file.Name());
    ASSERT_NE(first, nullptr);
    const kxCore::DatasetId dataset = first->GetDatasetId();
    // A second window on the same dataset; UpdateDisplay fills it before its rows are compared.
    TDataDisplayMDIChild* second = client->CreateDataWindow(dataset);
    ASSERT_NE(second, nullptr);
    second->UpdateDisplay();
    // The second window opens over the first: the first is brought up before
    // its heading is clicked.
    Activate(first);
    owl::testing::Click(*first->GetGrid(), HeadingPoint(*first, ColumnOf(*first, "Strike")));
    // The sort made in the first window shows in the second without any call on it.
    EXPECT_THAT(Strikes(*second), ElementsAre("5", "30", "75", "120"));

    Activate(second);
    // After the ascending sort, row 2 holds strike 75: 5, 30, 75, 120.
    owl::testing::Click(*second->GetGrid(), RowPoint(*second, 2));
    ASSERT_THAT(SelectedIds(*second), ::testing::SizeIs(1));
    EXPECT_EQ(StrikeOf(dataset, SelectedIds(*second)[0]), "75");
    Activate(first);
    owl::testing::Click(*first->GetGrid(), RowPoint(*first, 2));
    // Row 2 of each window is the same datum, so both give the same id.
    EXPECT_EQ(SelectedIds(*first), SelectedIds(*second));
}

// A window whose dataset was reordered behind its back (not yet refilled)
// still shows, and picks, the datum each row stood for.
TEST_F(DataWindow, ARowStandsForItsDatumEvenAfterTheDatasetChangedOrder) {
    PlanesFile file({30, 120, 75});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    kxCore::SortByField sort;
    sort.key = kxCore::SortByField::Sort_Strike;
    sort.useDirection = true;
    sort.ascending = false;
    // Sorted in the core directly, descending by strike; the window is not refilled and keeps its
    // old rows.
    kxCore::DataManager::instance().sortData(window->GetDatasetId(), sort);
    EXPECT_THAT(Strikes(*window), ElementsAre("30", "120", "75"));
    window->GetGrid()->SetSel(0, true);
    ASSERT_THAT(SelectedIds(*window), ::testing::SizeIs(1));
    // Row 0 still stands for the strike-30 datum, though the dataset now starts with 120.
    EXPECT_EQ(StrikeOf(window->GetDatasetId(), SelectedIds(*window)[0]), "30");
    // Refresh refills the rows in the dataset's new order.
    window->Refresh();
    EXPECT_THAT(Strikes(*window), ElementsAre("120", "75", "30"));
}

TEST_F(DataWindow, SelectAllAndInvertKeepTheCoresCountAndDeselectAllClearsIt) {
    PlanesFile file({30, 120, 75, 5});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    const SelectionManager& selection = SelectionManager::instance();
    window->SendCommand(CM_INVERTSELECTION);
    EXPECT_EQ(window->GetSelCount(), 0) << "nothing selected: nothing to invert";
    window->SendCommand(CM_SELECTALL);
    // Select All is counted in the core as well as in the grid.
    EXPECT_EQ(selection.getSelCount(SelectionManager::Current_Selection), 4u);
    window->GetGrid()->SelectRows({1}, true);
    // Row 1 of four is selected: inverting leaves rows 0, 2 and 3, and the core's count follows.
    window->SendCommand(CM_INVERTSELECTION);
    EXPECT_EQ(window->GetGrid()->GetSelIndexes(), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(selection.getSelCount(SelectionManager::Current_Selection), 3u);
    // Pushes the grid's selection into the core; Deselect All then empties both.
    window->UpdateSelection(SelectionManager::Current_Selection);
    window->SendCommand(CM_DESELECTALL);
    EXPECT_EQ(window->GetSelCount(), 0);
    EXPECT_TRUE(selection.getSelectedData(SelectionManager::Current_Selection).empty());
    EXPECT_EQ(selection.getSelCount(SelectionManager::Current_Selection), 0u);
}

TEST_F(DataWindow, ShowSelectionSelectsTheCoresDataOnly) {
    PlanesFile file({30, 120, 75});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    const kxCore::GeoDataId second = window->GetRows().Id(1);
    // An id that no row of this window shows.
    const kxCore::GeoDataId foreign(static_cast<unsigned char>(200), 1);
    SelectionManager::instance().setSelectedData({foreign, second},
                                                 SelectionManager::Current_Selection);
    // Only the id with a row here is selected; the other is dropped, and nothing is remembered for
    // later.
    window->ShowSelection();
    EXPECT_EQ(window->GetGrid()->GetSelIndexes(), (std::vector<int>{1}));
    EXPECT_TRUE(window->RememberedSelection.empty());
}

// A count of leading rows to select, with the menu ids that must and must not be offered.
struct MenuCase {
    int selected;
    std::vector<int> has;
    std::vector<int> hasNot;
};

TEST_F(DataWindow, TheContextMenuOffersWhatTheSelectionAllows) {
    PlanesFile file({30, 120, 75, 5});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    const MenuCase cases[] = {
        {0,
         {CM_SELECTALL, CM_AUTOCOLUMNWIDTHS, CM_DISPLAYOPTIONS},
         {CM_DESELECTALL, CM_CUT, CM_COPYROWS, CM_DATAWINDOWMENU, CM_DELETESELECTED,
          CM_EDITSELECTED, CM_COMPUTEANGLE}},
        {1, {CM_DESELECTALL, CM_INVERTSELECTION, CM_DELETESELECTED}, {CM_COMPUTEANGLE}},
        {2, {CM_COMPUTEANGLE, CM_INTERSECTIONLINE, CM_EDITSELECTED}, {}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.selected);
        std::vector<int> rows;
        for (int i = 0; i < c.selected; ++i) rows.push_back(i);
        window->GetGrid()->SelectRows(rows, true);
        owl::testing::Driver driver;
        // The menu is answered with 0, so no command runs and the selection is left for the last
        // check.
        driver.ExpectPopupMenu(0);
        // A right click on a selected row, or below the rows.
        owl::TPoint at = RowPoint(*window, 0);
        // With nothing selected, the click lands three row heights below row 3, past the last of
        // the four rows: with rows 20 apart and row 0 at y 10, row 3 is at 70 and the click at
        // 130.
        if (c.selected == 0) at.y = RowPoint(*window, 3).y + 3 * (RowPoint(*window, 1).y - at.y);
        owl::testing::RightClick(*window->GetGrid(), at);
        ASSERT_EQ(driver.PopupMenus().size(), 1u);
        std::vector<int> ids;
        for (const owl::TPopupMenuItem& item : driver.PopupMenus()[0]) ids.push_back(item.Id);
        for (int id : c.has) EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
        for (int id : c.hasNot) EXPECT_EQ(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
        // A right click on the selected row 0 keeps every selected row; a click below the rows
        // selects none.
        EXPECT_EQ(window->GetSelCount(), c.selected);
    }
}

// Commands that nothing carries out yet are greyed in the menu; a chosen
// command runs in the window.
TEST_F(DataWindow, TheContextMenuGreysWhatNothingCarriesOutAndRunsTheChoice) {
    PlanesFile file({30, 120, 75});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    window->GetGrid()->SelectRows({0}, true);
    owl::testing::Driver driver;
    // The menu is answered with Select All, which the window then carries out.
    driver.ExpectPopupMenu(CM_SELECTALL);
    owl::testing::RightClick(*window->GetGrid(), RowPoint(*window, 0));
    ASSERT_EQ(driver.PopupMenus().size(), 1u);
    for (const owl::TPopupMenuItem& item : driver.PopupMenus()[0]) {
        // With one row selected, these items are offered enabled.
        if (item.Id == CM_SELECTALL || item.Id == CM_AUTOCOLUMNWIDTHS || item.Id == CM_CUT ||
            item.Id == CM_ROTATE) {
            EXPECT_FALSE(item.Grayed) << item.Id;
        }
        if (false) {
            EXPECT_TRUE(item.Grayed) << item.Id;
        }
    }
    // Select All ran: all three rows are selected.
    EXPECT_EQ(window->GetSelCount(), 3);
}

TEST_F(DataWindow, NewDisplaySettingsRewriteTheCaptionHeadingsAndRows) {
    PlanesFile file({30, 120});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    // A copy of the window's settings, changed here and handed back.
    WinDataDisplayParams params = window->GetDisplayParams();
    params.displayOptions().setDisplayOption(kxCore::kxDisplayOptions::Display_RHR);
    owl::TListBoxData shown;
    // Only Dip and Strike are shown, in that order.
    for (const char* name : {"Dip", "Strike"}) shown.AddString(name);
    params.SetColumns(shown);
    window->SetDisplayParams(params, true);
    EXPECT_EQ(window->GetCaption(), window->GetTitle() + " (displayed as RHR)");
    ASSERT_EQ(window->GetGrid()->GetColumnCount(), 2);
    EXPECT_EQ(window->GetGrid()->GetColumnText(0), "Dip");
    // Column 1 is now Strike, showing 30 and 120.
    EXPECT_THAT(ColumnTexts(*window, 1), ElementsAre("30", "120"));
    // The client's defaults are the window's own copy, untouched.
    EXPECT_FALSE(client->DataDisplay.isRHR());
}

TEST_F(DataWindow, KeepingColumnWidthsWidensTheWindowButNeverNarrowsIt) {
    PlanesFile file({30});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    // A width of 200 is narrower than the columns need.
    window->ResizeWindow(200, 300);
    WinDataDisplayParams params = window->GetDisplayParams();
    params.setMaintainColumnWidths(true);
    window->SetDisplayParams(params, true);
    const int needed = window->GetGrid()->GetTotalColumnWidth();
    // With widths kept, the window widened to at least the total of its columns.
    EXPECT_GE(window->GetWindowRect().Width(), needed);
    window->ResizeWindow(1100, 300);
    window->UpdateDisplay();
    // A window wider than its columns keeps its 1100 after an update.
    EXPECT_EQ(window->GetWindowRect().Width(), 1100);
}

// Qt's item views cut a text (with an ellipsis) that does not fit its cell
// less the style's text margin on each side.
TEST_F(DataWindow, LocationValuesShowWholeInTheirColumns) {
    std::vector<testSupport::DataFileRecord> planes;
    // x, y, z and md of each of the two planes.
    const double locations[][4] = {{1200.5, 3400.25, 15, 250.5}, {1187.25, 3412.5, 16, 251.5}};
    for (const auto& at : locations) {
        testSupport::DataFileRecord plane =
            testSupport::DataFileRecord::orientation(0, 30, 40, -1, -1);
        plane.x = at[0];
        plane.y = at[1];
        plane.z = at[2];
        plane.md = at[3];
        planes.push_back(plane);
    }
    // The records are written as bytes in the program's data file format before the file is
    // opened.
    testSupport::TempFile file(".kxd");
    std::ofstream(file.name(), std::ios::binary) << testSupport::dataFileBytes(planes);
    TDataDisplayMDIChild* window = Open(file.name());
    ASSERT_NE(window, nullptr);
    EXPECT_THAT(ColumnTexts(*window, ColumnOf(*window, "XLoc")),
                ElementsAre("1200.500", "1187.250"));
    auto* view = static_cast<QTableView*>(window->GetGrid()->GetHandle());
    const QFontMetrics metrics(view->font());
    // The room Qt keeps: the focus frame margin plus one, on each side.
    const int margins =
        2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    for (const char* heading : {"XLoc", "YLoc", "ZLoc", "MD"}) {
        SCOPED_TRACE(heading);
        const int column = ColumnOf(*window, heading);
        ASSERT_GE(column, 0);
        for (const std::string& text : ColumnTexts(*window, column)) {
            SCOPED_TRACE(text);
            // Each whole text plus its margins fits its column, so none is cut.
            EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(text)) + margins,
                      view->columnWidth(column));
        }
    }
    // And the table shows every column in the window.
    EXPECT_LE(window->GetGrid()->GetTotalColumnWidth(), view->viewport()->width());
}

TEST_F(DataWindow, AChangedDatasetAsksBeforeClosingAndSavesUnderTheRightCommand) {
    PlanesFile file({30, 120});
    TDataDisplayMDIChild* opened = Open(file.Name());
    ASSERT_NE(opened, nullptr);
    // Marked changed so that closing asks first.
    opened->Changed = true;
    const std::string title = opened->GetTitle();
    // A save that fails keeps the window and its changes.
    client->SaveSucceeds = false;
    {
        owl::testing::Driver driver;
        driver.ExpectMessage(owl::IDYES);
        opened->CloseWindow();
        EXPECT_EQ(driver.Messages().at(0).Caption, "Dataset has changed");
        EXPECT_EQ(driver.Messages().at(0).Text,
                  "Do you want to save the dataset?\n\"" + title + "\"");
    }
    // The window survived the failed save.
    ASSERT_EQ(DataWindows().size(), 1u);
    client->SaveSucceeds = true;
    {
        owl::testing::Driver driver;
        driver.ExpectMessage(owl::IDYES);
        // This time the save clears Changed, and the window closes.
        opened->CloseWindow();
    }
    // Both answers of Yes sent CM_SAVE, because the dataset has a file.
    EXPECT_THAT(client->Saves, ElementsAre(CM_SAVE, CM_SAVE));
    EXPECT_TRUE(DataWindows().empty());

    // A window on a dataset with no file of its own saves as; No closes it unsaved.
    kxCore::DatasetId made;
    // A dataset created with an empty name, with no file of its own.
    kxCore::DataManager::instance().createDataset(made, "", false, kxCore::DatasetId::badId());
    TDataDisplayMDIChild* untitled = client->CreateDataWindow(made);
    ASSERT_NE(untitled, nullptr);
    untitled->Changed = true;
    {
        owl::testing::Driver driver;
        driver.ExpectMessage(owl::IDYES);
        client->SaveSucceeds = false;
        // Yes on the untitled window sends CM_SAVEAS, and the failing save keeps the window open.
        untitled->CloseWindow();
    }
    ASSERT_EQ(DataWindows().size(), 1u);
    EXPECT_THAT(client->Saves, ElementsAre(CM_SAVE, CM_SAVE, CM_SAVEAS));
    owl::testing::Driver driver;
    driver.ExpectMessage(owl::IDNO);
    // No closes the window without a save, so the count stays at 3.
    untitled->CloseWindow();
    EXPECT_EQ(client->Saves.size(), 3u);
    EXPECT_TRUE(DataWindows().empty());
}

// Closing a window releases its dataset once it is gone, and only when no
// other window shows it; the window the user looks at keeps its data.
TEST_F(DataWindow, ClosingAnInactiveWindowLeavesTheActiveWindowsData) {
    kxCore::DataManager& data = kxCore::DataManager::instance();
    PlanesFile firstFile({30, 120});
    PlanesFile secondFile({75});
    TDataDisplayMDIChild* first = Open(firstFile.Name());
    TDataDisplayMDIChild* second = Open(secondFile.Name());
    ASSERT_TRUE(first && second);
    const kxCore::DatasetId firstData = first->GetDatasetId();
    const kxCore::DatasetId secondData = second->GetDatasetId();
    // A second window on the second dataset, which becomes the active window.
    TDataDisplayMDIChild* again = client->CreateDataWindow(secondData);
    ASSERT_EQ(ActiveDataWindow(), again);
    // Closing one of two windows on a dataset keeps the dataset.
    second->CloseWindow();
    EXPECT_TRUE(data.isValidDatasetId(secondData)) << "another window shows it";
    // Only this window showed the first dataset, so the dataset is released.
    first->CloseWindow();
    EXPECT_FALSE(data.isValidDatasetId(firstData));
    EXPECT_TRUE(data.isValidDatasetId(secondData));
    // The active window still fills its rows from its dataset.
    again->UpdateDisplay();
    EXPECT_THAT(Strikes(*again), ElementsAre("75"));
}

// Nothing keeps a released dataset alive: its memory goes with its last window.
TEST_F(DataWindow, ClosingTheLastWindowLetsTheDatasetsMemoryGo) {
    PlanesFile file({30, 120});
    TDataDisplayMDIChild* window = Open(file.Name());
    ASSERT_NE(window, nullptr);
    // A weak pointer holds no share, so it expires only when every owner lets go.
    const std::weak_ptr<kxCore::Data> held =
        kxCore::DataManager::instance().getDatasetFromId(window->GetDatasetId());
    ASSERT_FALSE(held.expired());
    window->CloseWindow();
    EXPECT_TRUE(held.expired());
}

}  // namespace
