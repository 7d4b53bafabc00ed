#pragma once

// A table laid out for paper, measured in the font selected on the context
// it is laid out on. Each column is as wide as its heading or its widest
// cell, with a gap of two average characters before the next. Columns stand
// side by side while they fit the page's width; the rest continue on further
// pages, which repeat the first column (the row numbers) when it is narrow,
// so that a row can be followed from page to page. A column too wide for a
// page of its own wraps its cells onto further lines of their row, at blanks
// where it can. The pages go block of rows by block of rows, each block's
// columns from left to right. Above the rows of every page: two blank lines,
// the title and the headings.

#include <functional>
#include <string>
#include <vector>

#include "platform/owl/DC.h"

class PrintedTable {
public:
    // A cell's text; row -1 holds the headings.
    using CellText = std::function<std::string(int row, int column)>;

    // Lays out rows by columns cells on pages of pageSize logical units.
    PrintedTable(const owl::TDC& dc, const owl::TSize& pageSize, int rows, int columns,
                 CellText text);

    // 0 when a page holds no row.
    int PageCount() const;
    // Draws page (from 1) with dc's font, which must be the one measured.
    void PaintPage(owl::TDC& dc, int page, const std::string& title) const;
    const owl::TSize& PageSize() const { return Page; }
    int Rows() const { return RowCount; }
    int Columns() const { return static_cast<int>(Widths.size()); }

private:
    struct PlacedColumn {
        int Index;
        int X;
    };
    using Band = std::vector<PlacedColumn>;

    void MeasureColumns(const owl::TDC& dc);
    void PlaceColumns(int gap, bool repeatFirst);
    void CountRowLines(const owl::TDC& dc);
    void SplitIntoBlocks();
    // The lines a cell takes in its column.
    std::vector<std::string> CellLines(const owl::TDC& dc, int row, int column) const;

    CellText Text;
    owl::TSize Page;
    int RowCount;
    int LineHeight = 1;
    int LinesPerPage = 0;
    std::vector<int> Widths;
    std::vector<bool> Wraps;
    std::vector<Band> Bands;
    // The first row of each block of rows.
    std::vector<int> BlockStarts;
    // Lines per row; empty while no column wraps (a line each).
    std::vector<int> RowLines;
};
