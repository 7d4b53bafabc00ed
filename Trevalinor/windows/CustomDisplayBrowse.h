#pragma once

// TCustomDisplayBrowse: the program's table control. Each row shows one
// datum (or one line of an import preview) as text cells under column
// headings, and carries a 32-bit item value (the data window puts the
// datum's id there; the control never reads it). The owner hands it the
// headings and cells as token lists and reads back selections, row texts and
// widths; double clicks, right clicks, Enter and Delete go on to the parent.
//
// Two ways to give it rows: kept rows, written one by one (SetRowText; the
// import preview), or virtual rows (SetVirtualRows and SetRowCount; the data
// window), which cost nothing until shown: a cell's text is asked for when
// the cell is shown or read. Column widths come from the widest text the
// control has been given since the rows were cleared, never from a scan of
// kept rows; for virtual rows, AutoSizeColumns and WidenColumns also read a
// bounded sample of the rows not yet shown.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "ornGraphics/RGBColor.h"
#include "ornShared/TokenList.h"
#include "platform/owl/ListViewCtrl.h"

class TCustomDisplayBrowse : public owl::TListViewCtrl {
public:
    // Cells and row count of virtual rows.
    using TCellText = owl::TListViewCtrl::TCellText;
    using TItemValue = owl::TListViewCtrl::TItemValue;

    // At most this many virtual rows are read to size the columns, and to
    // widen them (which a window does after every refill, so it stays cheap).
    static constexpr int Virtual_Sizing_Rows = 20000;
    static constexpr int Virtual_Widening_Rows = 1000;

    TCustomDisplayBrowse(owl::TWindow* parent, int id, int x, int y, int width, int height,
                         owl::TModule* module = nullptr);

    // Replaces every column: one per non-empty token, in token order. With
    // keepWidths and as many columns as the list has tokens, no column gets
    // narrower than it was.
    void SetColumnHeadings(const ornShared::TokenList& headings, bool keepWidths);
    // Kept rows: row -1 appends a row with the item value; another row below
    // the row count has its cells rewritten.
    void SetRowText(owl::uint32 itemValue, const ornShared::TokenList& cells, int row);
    // Virtual rows from now on; their texts and item values come from text
    // and value.
    void SetVirtualRows(TCellText text, TItemValue value);
    // Virtual rows: the number of rows (the selection is cleared and the
    // widest texts forgotten).
    void SetRowCount(int count);
    // Removes every row and forgets the widest texts.
    bool DeleteAllItems();

    // Appends the row's cells (row -1: the headings) to buffer, a tab between
    // two, keeping buffer below bufferSize characters as a buffer of that
    // size would. Unreadable headings read "Error!", unreadable cells
    // "Error". The buffer's length, or -1 when it is empty.
    int GetRowText(std::string& buffer, std::size_t bufferSize, int row) const;
    // One cell's text as a row text reads it (row -1: the column's heading).
    std::string GetCellText(int row, int column) const;
    // The width a heading (twice the text's) or cell (the text's plus 20)
    // needs; texts of fewer than 4 characters count as "XXXX".
    int GetTextWidth(const std::string& text, bool heading) const;
    void GetHeadingWidths(std::vector<int>& widths) const;
    // Each column as wide as the wider of its heading and its widest cell.
    void AutoSizeColumns();
    // As AutoSizeColumns, but no column gets narrower than it is, and fewer
    // virtual rows are read.
    void WidenColumns();
    int GetTotalColumnWidth() const;

    void SelectAllRows(bool select);
    // With rows selected, selects exactly the others (the first row shown
    // stays); with none, all rows when selectAllWhenNone.
    void InvertSelection(bool selectAllWhenNone);
    // Deselects every row, then sets the listed rows to select (the first
    // row shown stays).
    void SelectRows(const std::vector<int>& rows, bool select);

    // Keeps the font alive while the control uses it.
    void SetDisplayFont(std::shared_ptr<owl::TFont> font);
    void SetDisplayTextColor(const ornGraphics::RGBColor& color);
    // The control's background and the cells' text background.
    void SetDisplayBackColor(const ornGraphics::RGBColor& color);
    // Accepted and ignored: the headings keep the system's colours.
    void SetDisplayHeaderColor(const ornGraphics::RGBColor& color);

    // The widest cell width noted per column (for tests and the owner).
    const std::vector<int>& WidestCells() const { return Widest; }

protected:
    void SetupWindow() override;
    void EvLButtonDblClk(owl::uint modKeys, const owl::TPoint& point) override;
    void EvLButtonDown(owl::uint modKeys, const owl::TPoint& point) override;
    void EvRButtonDown(owl::uint modKeys, const owl::TPoint& point) override;
    void EvKeyDown(owl::uint key, owl::uint repeatCount, owl::uint flags) override;

private:
    // Notes the cell's width as written (kept rows: measured at once).
    void NoteCell(int column, const std::string& text);
    // Virtual rows: a shown cell's text, remembered when it is the longest
    // seen in its column; measured only when the columns are sized.
    void NoteVirtualCell(int column, const std::string& text) const;
    void ForgetWidest();
    void MeasureVirtualRows(int sampled);
    void SizeColumns(bool narrow, int sampled);

    unsigned ColumnCount = 0;
    std::vector<int> Widest;
    mutable std::vector<std::string> LongestVirtual;
    std::shared_ptr<owl::TFont> DisplayFont;
    TCellText VirtualText;
};
