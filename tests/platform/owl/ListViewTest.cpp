// The report view: rows kept or asked for (virtual), selection, headings,
// looks, and the mouse over its rows reaching the windows.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QTableView>
#include <QWidget>

#include "platform/owl/ListViewCtrl.h"
#include "tests/support/gui/Mouse.h"

namespace {

constexpr int GridId = 1095;

// A window holding a grid, recording what reaches it.
class Host : public owl::TWindow {
public:
    Host() : owl::TWindow(nullptr, "Grid host") {}
    std::vector<std::string> Log;
    std::vector<owl::TLwNotify> Notes;
    std::vector<owl::TPoint> Points;
    std::vector<owl::uint> Keys;

    void EvLButtonDblClk(owl::uint keys, const owl::TPoint& p) override {
        DefaultProcessing();
        Record("dblclk", keys, p);
    }
    void EvRButtonDown(owl::uint keys, const owl::TPoint& p) override {
        DefaultProcessing();
        Record("rbutton", keys, p);
    }

protected:
    void Record(const std::string& what, owl::uint keys, const owl::TPoint& p) {
        Log.push_back(what);
        Keys.push_back(keys);
        Points.push_back(p);
    }
    void LvnItemChanged(owl::TLwNotify& n) {
        Log.push_back("itemchanged");
        Notes.push_back(n);
    }
    void LvnColumnClick(owl::TLwNotify& n) {
        Log.push_back("columnclick " + std::to_string(n.iSubItem));
        Notes.push_back(n);
    }
    DECLARE_RESPONSE_TABLE(Host);
};
DEFINE_RESPONSE_TABLE1(Host, owl::TWindow)
EV_LVN_ITEMCHANGED(GridId, LvnItemChanged),
    EV_LVN_COLUMNCLICK(GridId, LvnColumnClick), END_RESPONSE_TABLE;

// A grid that passes double clicks and right clicks on to its window, as the
// program's data grid does.
class ForwardingGrid : public owl::TListViewCtrl {
public:
    using owl::TListViewCtrl::TListViewCtrl;
    int Own = 0;
    void EvLButtonDblClk(owl::uint keys, const owl::TPoint& p) override {
        ++Own;
        DefaultProcessing();
        GetParentO()->EvLButtonDblClk(keys, p);
    }
    void EvRButtonDown(owl::uint keys, const owl::TPoint& p) override {
        ++Own;
        DefaultProcessing();
        GetParentO()->EvRButtonDown(keys, p);
    }
};

struct GridFixture : public ::testing::Test {
    GridFixture() {
        grid = new ForwardingGrid(&host, GridId, 0, 0, 400, 300);
        host.Create();
        host.GetHandle()->resize(400, 300);
        host.ShowWindow(owl::SW_SHOW);
        for (const char* h : {"No.", "Strike", "Dip", "Trend", "Plunge", "Rake", "Station", "Type"})
            grid->InsertColumn(-1, h, 45, owl::LVCFMT_CENTER);
    }
    ~GridFixture() override {
        delete grid;
        host.Destroy();
    }
    // The centre of a row's first cell, in the grid's coordinates.
    owl::TPoint RowPoint(int row) {
        owl::TRect r;
        EXPECT_TRUE(grid->GetItemRect(row, r));
        return {r.left + 20, (r.top + r.bottom) / 2};
    }
    void Paint() { host.GetHandle()->grab(); }
    void MakeVirtual(int rows) {
        grid->SetVirtual(
            [this](int r, int c) {
                ++formatted;
                return std::to_string(r) + ":" + std::to_string(c);
            },
            [](int r) { return 5000u + owl::uint32(r); });
        grid->SetItemCount(rows);
    }

    Host host;
    ForwardingGrid* grid;
    int formatted = 0;
};

TEST_F(GridFixture, AVirtualGridFormatsOnlyTheRowsItShows) {
    MakeVirtual(100000);
    EXPECT_EQ(formatted, 0);
    EXPECT_EQ(grid->GetItemCount(), 100000);
    Paint();
    owl::TRect row;
    ASSERT_TRUE(grid->GetItemRect(0, row));
    const int shown = 300 / row.Height() + 2;
    EXPECT_GT(formatted, 0);
    EXPECT_LE(formatted, shown * 8);
    // Text and item value come from the callbacks, for any row.
    EXPECT_EQ(grid->GetItemText(99999, 3), "99999:3");
    EXPECT_EQ(grid->GetItemData(99999), 104999u);
    EXPECT_EQ(grid->GetItemText(100000, 0), "");
    // Kept rows are refused in virtual mode.
    EXPECT_EQ(grid->InsertItem("x"), -1);
    EXPECT_FALSE(grid->SetItemText(0, 0, "x"));
    grid->SetItemCount(3);
    EXPECT_EQ(grid->GetItemCount(), 3);
    EXPECT_TRUE(grid->DeleteAllItems());
    EXPECT_EQ(grid->GetItemCount(), 0);
}

TEST_F(GridFixture, SelectionCoversWholeRowsAndInverts) {
    MakeVirtual(100000);
    host.Log.clear();
    grid->SelectAll(true);
    EXPECT_EQ(grid->GetSelectedCount(), 100000);
    grid->InvertSelection();
    EXPECT_EQ(grid->GetSelectedCount(), 0);
    grid->SetSel(std::vector<int>{10, 2, 3, 1, 99999, -4, 100000}, true);
    EXPECT_EQ(grid->GetSelIndexes(), (std::vector<int>{1, 2, 3, 10, 99999}));
    grid->InvertSelection();
    EXPECT_EQ(grid->GetSelectedCount(), 100000 - 5);
    std::vector<int> rows = grid->GetSelIndexes();
    EXPECT_EQ(std::vector<int>(rows.begin(), rows.begin() + 4), (std::vector<int>{0, 4, 5, 6}));
    EXPECT_EQ(rows.back(), 99998);
    EXPECT_TRUE(grid->SetSel(0, false));
    EXPECT_FALSE(grid->SetSel(100000, true));
    EXPECT_EQ(grid->GetSelectedCount(), 100000 - 6);
    grid->SelectAll(false);
    EXPECT_EQ(grid->GetSelectedCount(), 0);
    // Each change was one notice, also the many rows set at once.
    EXPECT_EQ(std::count(host.Log.begin(), host.Log.end(), "itemchanged"), 6);
    // A new count clears the selection.
    grid->SetSel(5, true);
    grid->SetItemCount(50);
    EXPECT_EQ(grid->GetSelectedCount(), 0);
}

TEST_F(GridFixture, KeptRowsHoldTextsAndValues) {
    EXPECT_EQ(grid->InsertItem("first", -1, 11), 0);
    EXPECT_EQ(grid->InsertItem("second", -1, 12), 1);
    EXPECT_EQ(grid->InsertItem("zeroth", 0, 10), 0);
    EXPECT_TRUE(grid->SetItemText(2, 3, "45"));
    EXPECT_FALSE(grid->SetItemText(3, 0, "none"));
    EXPECT_EQ(grid->GetItemText(0, 0), "zeroth");
    EXPECT_EQ(grid->GetItemText(2, 0), "second");
    EXPECT_EQ(grid->GetItemText(2, 3), "45");
    EXPECT_EQ(grid->GetItemText(2, 7), "");
    EXPECT_EQ(grid->GetItemData(1), 11u);
    grid->SetItemData(1, 21);
    EXPECT_EQ(grid->GetItemData(1), 21u);
    EXPECT_TRUE(grid->DeleteItem(0));
    EXPECT_EQ(grid->GetItemText(0, 0), "first");
    // Columns: deleting one moves the cells after it.
    EXPECT_TRUE(grid->DeleteColumn(1));
    EXPECT_EQ(grid->GetColumnCount(), 7);
    EXPECT_EQ(grid->GetColumnText(1), "Dip");
    EXPECT_EQ(grid->GetItemText(1, 2), "45");
    EXPECT_TRUE(grid->DeleteAllItems());
    EXPECT_EQ(grid->GetItemCount(), 0);
}

TEST_F(GridFixture, HeadingsTakeWidthsAndReportClicks) {
    EXPECT_EQ(grid->GetColumnCount(), 8);
    EXPECT_EQ(grid->GetColumnText(1), "Strike");
    EXPECT_EQ(grid->GetColumnWidth(1), 45);
    grid->SetColumnWidth(1, 80);
    EXPECT_EQ(grid->GetColumnWidth(1), 80);
    EXPECT_EQ(grid->GetColumnText(8), "");
    EXPECT_EQ(grid->GetColumnWidth(8), 0);
    // A person clicks the heading of the third column.
    auto* view = static_cast<QTableView*>(grid->GetHandle());
    QHeaderView* header = view->horizontalHeader();
    owl::TPoint at(header->sectionViewportPosition(2) + 10, header->height() / 2);
    host.Log.clear();
    owl::testing::Click(*grid, at);
    EXPECT_EQ(host.Log, (std::vector<std::string>{"columnclick 2"}));
    // The heading is no row: the grid's own mouse handlers did not hear it.
    EXPECT_EQ(grid->Own, 0);
}

TEST_F(GridFixture, DoubleAndRightClicksOnRowsReachTheWindow) {
    MakeVirtual(20);
    const owl::TPoint row3 = RowPoint(3);
    owl::testing::DoubleClick(*grid, row3);
    owl::testing::RightClick(*grid, RowPoint(5), owl::MK_SHIFT);
    EXPECT_EQ(host.Log,
              (std::vector<std::string>{"itemchanged", "dblclk", "itemchanged", "rbutton"}));
    EXPECT_EQ(grid->Own, 2);
    ASSERT_EQ(host.Points.size(), 2u);
    // The grid's own point, headings included, as the window got it.
    EXPECT_EQ(host.Points[0], row3);
    EXPECT_EQ(host.Keys[0] & owl::MK_SHIFT, 0u);
    EXPECT_EQ(host.Keys[1] & owl::MK_SHIFT, owl::MK_SHIFT);
    // The grid's own handling ran too: the clicked row is selected.
    const std::vector<int> selected = grid->GetSelIndexes();
    EXPECT_NE(std::find(selected.begin(), selected.end(), 5), selected.end());
}

TEST_F(GridFixture, ScrollingKeepsARowInViewAndTellsTheTopRow) {
    MakeVirtual(1000);
    EXPECT_EQ(grid->GetTopIndex(), 0);
    EXPECT_TRUE(grid->EnsureVisible(500));
    const int top = grid->GetTopIndex();
    EXPECT_GT(top, 450);
    EXPECT_LE(top, 500);
    owl::TRect r;
    ASSERT_TRUE(grid->GetItemRect(500, r));
    EXPECT_LE(r.bottom, grid->GetClientRect().bottom);
    // A row already in view does not scroll.
    EXPECT_TRUE(grid->EnsureVisible(top + 1));
    EXPECT_EQ(grid->GetTopIndex(), top);
    EXPECT_FALSE(grid->EnsureVisible(1000));
}

TEST_F(GridFixture, FontAndColoursShowInTheRows) {
    MakeVirtual(2);
    owl::TRect before;
    ASSERT_TRUE(grid->GetItemRect(0, before));
    grid->SetDisplayFont(owl::TFont("DejaVu Sans", -30));
    EXPECT_EQ(grid->GetDisplayFont().Height, -30);
    owl::TRect after;
    ASSERT_TRUE(grid->GetItemRect(0, after));
    EXPECT_GE(after.Height(), 30);
    EXPECT_GT(after.Height(), before.Height());
    EXPECT_GT(grid->GetStringWidth("XXXX"), grid->GetStringWidth("X"));
    const owl::TColor window(20, 40, 60);
    grid->SetBkColor(window);
    grid->SetTextBkColor(window);
    grid->SetTextColor(owl::TColor(250, 250, 0));
    QImage shown = grid->GetHandle()->grab().toImage();
    // Below the two rows lies the control's background.
    QColor below = shown.pixelColor(200, 280);
    EXPECT_EQ(below, QColor(20, 40, 60));
    // The text of row 1 is drawn in the text colour.
    ASSERT_TRUE(grid->GetItemRect(1, after));
    bool text = false;
    for (int y = after.top; y < after.bottom && !text; ++y)
        for (int x = after.left; x < after.left + 45 && !text; ++x)
            text = shown.pixelColor(x, y) == QColor(250, 250, 0);
    EXPECT_TRUE(text);
}

}  // namespace
