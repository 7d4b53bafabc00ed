// The data window printed: the table laid out for the paper in the grid's
// font (PrintedTable), with the window's title and the headings at the top
// of every page.

#include "Trevalinor/shell/WindowPrintout.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "Trevalinor/windows/PrintedTable.h"

bool TDataDisplayMDIChild::Print(owl::TPrinter* printer) {
    if (!printer) return false;
    DataPrintout printout("Data print", this, printer);
    PrintAndReport(*printer, this, printout);
    return true;
}

// Laid out afresh when asked for the page count, which every job does first;
// the pages then reuse the layout while the paper is the same.
const PrintedTable& TDataDisplayMDIChild::LayOutTable(owl::TDC& dc, const owl::TRect& page,
                                                      bool afresh) {
    const owl::TSize size(page.Width(), page.Height());
    const int rows = Grid->GetItemCount(), columns = Grid->GetColumnCount();
    if (afresh || !PrintLayout || !(PrintLayout->PageSize() == size) ||
        PrintLayout->Rows() != rows || PrintLayout->Columns() != columns) {
        const TCustomDisplayBrowse* grid = Grid;
        PrintLayout = std::make_unique<PrintedTable>(
            dc, size, rows, columns,
            [grid](int row, int column) { return grid->GetCellText(row, column); });
    }
    return *PrintLayout;
}

int TDataDisplayMDIChild::GetPageCount(owl::TDC& dc, const owl::TRect& page) {
    if (!Grid) {
        Notify("Printing error", "An internal error occurred while printing");
        return 0;
    }
    dc.SelectObject(owl::TFont(Grid->GetDisplayFont()));
    const int pages = LayOutTable(dc, page, true).PageCount();
    dc.RestoreFont();
    if (pages <= 0) Notify("Printing error", "The print area is invalid or zero-sized.");
    return pages;
}

void TDataDisplayMDIChild::PaintPage(owl::TDC& dc, int page, owl::TRect& rect) {
    if (!Grid || page < 1) return;
    dc.SelectObject(owl::TFont(Grid->GetDisplayFont()));
    LayOutTable(dc, rect, false).PaintPage(dc, page, GetCaption());
    dc.RestoreFont();
}
