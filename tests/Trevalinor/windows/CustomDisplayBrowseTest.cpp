// The data grid: headings and widths from the texts it was given, kept and
// virtual rows, row texts, selection, and what it passes on to its window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "tests/support/gui/Mouse.h"

namespace {

// The control id given to the grid in every test of this file.
constexpr int GridId = 1095;

// The grid's window, recording what reaches it.
class Host : public owl::TWindow {
public:
    // With no parent this is a top-level window; the fixture sizes and shows it.
    Host() : owl::TWindow(nullptr, "Grid host") {}
    // One entry per event that reaches the host, in arrival order, so a test can check both which
    // events came and their sequence.
    std::vector<std::string> Log;
    // The point passed with each mouse message, in the same order as the mouse entries of Log.
    std::vector<owl::TPoint> Points;

    void EvLButtonDblClk(owl::uint, const owl::TPoint& p) override {
        Log.push_back("dblclk");
        Points.push_back(p);
    }
    void EvRButtonDown(owl::uint, const owl::TPoint& p) override {
        Log.push_back("rbutton");
        Points.push_back(p);
    }

protected:
    // Reached only through the response table below, when the grid sends its delete or edit
    // command; any other command leaves Log unchanged.
    void CmDelete() { Log.push_back("delete"); }
    void CmEdit() { Log.push_back("edit"); }
    DECLARE_RESPONSE_TABLE(Host);
};
DEFINE_RESPONSE_TABLE1(Host, owl::TWindow)
EV_COMMAND(CM_DELETESELECTIONKEY, CmDelete),
    EV_COMMAND(CM_EDITSELECTIONKEY, CmEdit), END_RESPONSE_TABLE;

// Builds a token list from texts; a non-zero size makes the list longer than the texts, e.g. three
// texts with size 5 leave slots 3 and 4 without a set text.
ornShared::TokenList Tokens(const std::vector<std::string>& texts, unsigned size = 0) {
    ornShared::TokenList list(size ? size : static_cast<unsigned>(texts.size()));
    for (unsigned i = 0; i < texts.size(); ++i) list.set(i, texts[i]);
    return list;
}

struct DataGrid : public ::testing::Test {
    // The grid, 500 by 300 at the origin, is constructed with the host as parent before the host's
    // Create is called.
    DataGrid() {
        grid = new TCustomDisplayBrowse(&host, GridId, 0, 0, 500, 300);
        host.Create();
        // The host's widget gets the grid's size so that rows have room to be laid out and painted
        // for the rect, click and grab checks.
        host.GetHandle()->resize(500, 300);
        host.ShowWindow(owl::SW_SHOW);
    }
    ~DataGrid() override { host.Destroy(); }

    // Only a press is sent, with no release; sendEvent delivers it before returning, so Log can be
    // checked at once.
    void Key(int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(grid->GetHandle(), &press);
    }
    // A point 20 pixels in from the row's left edge and halfway down; if the row has no rect the
    // check fails, but a point is still returned.
    owl::TPoint RowPoint(int row) {
        owl::TRect r;
        EXPECT_TRUE(grid->GetItemRect(row, r));
        return {r.left + 20, (r.top + r.bottom) / 2};
    }
    int Measured(const std::string& text) const { return grid->GetStringWidth(text); }

    Host host;
    TCustomDisplayBrowse* grid;
};

TEST_F(DataGrid, HeadingsAreTheNonEmptyTokensSizedByTheirText) {
    // Five tokens, the last two empty: only the three non-empty ones become columns.
    grid->SetColumnHeadings(Tokens({"Strike", "D", "Comment", "", ""}), false);
    ASSERT_EQ(grid->GetColumnCount(), 3);
    EXPECT_EQ(grid->GetColumnText(0), "Strike");
    // A heading's column is twice its text's width; if "Strike" measured 40, the column would be
    // 80.
    EXPECT_EQ(grid->GetColumnWidth(0), 2 * Measured("Strike"));
    // A one-letter heading is as wide as "XXXX" twice.
    EXPECT_EQ(grid->GetColumnWidth(1), 2 * Measured("XXXX"));
    // A text shorter than "XXXX" is measured as "XXXX", and 20 is added to it.
    EXPECT_EQ(grid->GetTextWidth("ab", false), Measured("XXXX") + 20);
    EXPECT_EQ(grid->GetTotalColumnWidth(),
              2 * (Measured("Strike") + Measured("XXXX") + Measured("Comment")));
}

TEST_F(DataGrid, KeptWidthsSurviveNewHeadingsOfTheSameCount) {
    grid->SetColumnHeadings(Tokens({"A", "B"}), false);
    grid->SetColumnWidth(0, 300);
    grid->SetColumnWidth(1, 2);
    // Same count of tokens, with true: column 0 keeps its 300, but column 1's width of 2 is not
    // kept and goes back to the width of a one-letter heading.
    grid->SetColumnHeadings(Tokens({"C", "D"}), true);
    EXPECT_EQ(grid->GetColumnWidth(0), 300);
    EXPECT_EQ(grid->GetColumnWidth(1), 2 * Measured("XXXX"));
    // Another count of tokens: the widths start afresh.
    grid->SetColumnWidth(0, 300);
    grid->SetColumnHeadings(Tokens({"C", "D", "E"}), true);
    EXPECT_EQ(grid->GetColumnWidth(0), 2 * Measured("XXXX"));
}

TEST_F(DataGrid, KeptRowsAreWrittenAndSizeTheColumnsByTheirWidestCell) {
    grid->SetColumnHeadings(Tokens({"Strike", "Comment"}), false);
    const std::string longText = "a comment much longer than its heading";
    // Appended with -1; the first argument is the item value that GetItemData reads back.
    grid->SetRowText(11, Tokens({"30", "short"}), -1);
    grid->SetRowText(12, Tokens({"120", longText}), -1);
    ASSERT_EQ(grid->GetItemCount(), 2);
    EXPECT_EQ(grid->GetItemData(1), 12u);
    // Index 0 rewrites row 0's texts; the 99 given here is not stored.
    grid->SetRowText(99, Tokens({"45", "rewritten"}), 0);
    EXPECT_EQ(grid->GetItemText(0, 1), "rewritten");
    EXPECT_EQ(grid->GetItemData(0), 11u) << "a rewrite keeps the item value";
    grid->SetRowText(99, Tokens({"1", "x"}), 5);  // past the last row: nothing
    EXPECT_EQ(grid->GetItemCount(), 2);

    // In column 0 the widest cell, "120", is narrower than the heading, so the doubled heading
    // width stays; in column 1 the long cell wins, measured plus 20.
    grid->AutoSizeColumns();
    EXPECT_EQ(grid->GetColumnWidth(0), 2 * Measured("Strike"));
    EXPECT_EQ(grid->GetColumnWidth(1), Measured(longText) + 20);
    // With every row gone, the headings alone size the columns.
    grid->DeleteAllItems();
    grid->AutoSizeColumns();
    EXPECT_EQ(grid->GetColumnWidth(1), 2 * Measured("Comment"));
}

TEST_F(DataGrid, RowTextsAreTabSeparatedAndBounded) {
    std::string untouched = "kept";
    // With no columns the buffer keeps "kept", and its length, 4, is returned.
    EXPECT_EQ(grid->GetRowText(untouched, 1024, 0), 4) << "no columns: nothing appended";
    std::string none;
    EXPECT_EQ(grid->GetRowText(none, 1024, -1), -1);

    grid->SetColumnHeadings(Tokens({"Strike", "Dip", "Type"}), false);
    grid->SetRowText(1, Tokens({"30", "40", "Plane"}), -1);
    std::string text;
    // The returned length is that of the text: 2 + 1 + 2 + 1 + 5 = 11.
    EXPECT_EQ(grid->GetRowText(text, 1024, 0), 11);
    EXPECT_EQ(text, "30\t40\tPlane");
    std::string headings;
    grid->GetRowText(headings, 1024, -1);
    EXPECT_EQ(headings, "Strike\tDip\tType");
    std::string past;
    grid->GetRowText(past, 1024, 7);
    EXPECT_EQ(past, "Error\tError\tError");
    std::string small;
    // A limit of 6 stops the text at "30\t40", and its 5 characters are returned.
    EXPECT_EQ(grid->GetRowText(small, 6, 0), 5);
    EXPECT_EQ(small, "30\t40");
}

TEST_F(DataGrid, VirtualRowsAreAskedForOnlyWhenShownAndSizedFromTheLongestText) {
    grid->SetColumnHeadings(Tokens({"Row", "Comment"}), false);
    long asked = 0;
    const std::string longest = "the one long comment of row 77777";
    // The first function gives a cell's text and counts each call; the second gives a row's item
    // value.
    grid->SetVirtualRows(
        [&](int row, int column) {
            ++asked;
            if (column == 0) return std::to_string(row + 1);
            return row == 77777 ? longest : std::string("c");
        },
        [](int row) { return owl::uint32(1000 + row); });
    grid->SetRowCount(100000);
    EXPECT_EQ(asked, 0);
    // Grabbing paints the host, which asks for the texts of the rows in view.
    host.GetHandle()->grab();
    EXPECT_GT(asked, 0);
    EXPECT_LT(asked, 200) << "one screen of rows";
    // The item value comes from the second function: 1000 + 5.
    EXPECT_EQ(grid->GetItemData(5), 1005u);
    EXPECT_EQ(grid->GetItemText(77777, 1), longest);
    // Rows not shown are read to size the columns, a bounded number of them.
    asked = 0;
    grid->AutoSizeColumns();
    // However many rows there are, sizing reads a bounded set of them for each of the two columns.
    EXPECT_LE(asked, 2 * (TCustomDisplayBrowse::Virtual_Sizing_Rows + 2));
    // Row 77777's text was read above, and it counts although that row need not be among the rows
    // read now.
    EXPECT_EQ(grid->GetColumnWidth(1), Measured(longest) + 20);
    // Row numbers of five digits at least were read; the row number of six
    // digits (row 100000) perhaps not.
    EXPECT_GE(grid->GetColumnWidth(0), Measured("10000") + 20);
    EXPECT_LE(grid->GetColumnWidth(0), Measured("100000") + 20);
    // A new row count forgets the texts seen.
    grid->SetRowCount(3);
    grid->AutoSizeColumns();
    // Three rows give only short texts, so the doubled width of the "Comment" heading is the
    // widest.
    EXPECT_EQ(grid->GetColumnWidth(1), 2 * Measured("Comment"));
}

TEST_F(DataGrid, SelectionCanBeInvertedAndSetByRows) {
    grid->SetColumnHeadings(Tokens({"A"}), false);
    grid->SetVirtualRows([](int, int) { return std::string("x"); },
                         [](int row) { return owl::uint32(row); });
    grid->SetRowCount(6);
    grid->InvertSelection(false);
    EXPECT_EQ(grid->GetSelectedCount(), 0) << "nothing selected: nothing to invert";
    // With true, all six become selected although none was.
    grid->InvertSelection(true);
    EXPECT_EQ(grid->GetSelectedCount(), 6);
    // With true, the selection becomes exactly rows 1 and 4.
    grid->SelectRows({1, 4}, true);
    EXPECT_EQ(grid->GetSelIndexes(), (std::vector<int>{1, 4}));
    grid->InvertSelection(false);
    EXPECT_EQ(grid->GetSelIndexes(), (std::vector<int>{0, 2, 3, 5}));
    grid->SelectAllRows(false);
    EXPECT_EQ(grid->GetSelectedCount(), 0);
}

TEST_F(DataGrid, EnterAndDeleteReachTheWindowOnlyWithRowsSelected) {
    grid->SetColumnHeadings(Tokens({"A"}), false);
    grid->SetRowText(1, Tokens({"x"}), -1);
    grid->SetRowText(2, Tokens({"y"}), -1);
    Key(Qt::Key_Return);
    Key(Qt::Key_Delete);
    EXPECT_TRUE(host.Log.empty());
    grid->SetSel(1, true);
    Key(Qt::Key_Return);
    Key(Qt::Key_Delete);
    // A letter key is not passed on; Return gave edit and Delete gave delete, in that order.
    Key(Qt::Key_A);
    EXPECT_EQ(host.Log, (std::vector<std::string>{"edit", "delete"}));
}

TEST_F(DataGrid, DoubleAndRightClicksGoOnToTheWindowAtTheGridsPoint) {
    grid->SetColumnHeadings(Tokens({"A", "B"}), false);
    for (int i = 0; i < 5; ++i) grid->SetRowText(i, Tokens({"x", "y"}), -1);
    const owl::TPoint row2 = RowPoint(2);
    // The host gets the point in the grid's coordinates, unchanged.
    owl::testing::DoubleClick(*grid, row2);
    owl::testing::RightClick(*grid, RowPoint(4));
    EXPECT_EQ(host.Log, (std::vector<std::string>{"dblclk", "rbutton"}));
    EXPECT_EQ(host.Points.at(0), row2);
    // The grid's own handling ran first: the right-clicked row is selected.
    EXPECT_EQ(grid->GetSelIndexes(), (std::vector<int>{4}));
}

TEST_F(DataGrid, TheHeaderColourIsIgnoredAndTheOthersShow) {
    grid->SetColumnHeadings(Tokens({"A"}), false);
    grid->SetRowText(1, Tokens({"x"}), -1);
    const QImage before = host.GetHandle()->grab().toImage();
    grid->SetDisplayHeaderColor(ornGraphics::RGBColor(255, 0, 0));
    // Setting the header colour leaves every pixel as it was.
    EXPECT_EQ(host.GetHandle()->grab().toImage(), before);
    grid->SetDisplayBackColor(ornGraphics::RGBColor(0, 0, 128));
    const QImage after = host.GetHandle()->grab().toImage();
    // Point (250, 200) lies below the single row, in the empty part that shows the back colour.
    EXPECT_EQ(after.pixelColor(250, 200), QColor(0, 0, 128));
}

}  // namespace
