// The data window printed: its title and headings at the top of every page,
// then as many rows as the page holds, each row on one page only.

#include <algorithm>

#include "Trevalinor/shell/WindowPrintout.h"
#include "Trevalinor/windows/CustomDisplayBrowse.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"

namespace {

// The longest text of a row (or of the headings) that is printed.
constexpr std::size_t Row_Text_Size = 1024;
// Above the rows: two blank lines, the title and the headings.
constexpr int Lines_Above_Rows = 4;
constexpr int Bottom_Margin = 20;
// When the font cannot tell.
constexpr int Default_Line_Height = 10;

}  // namespace

bool TDataDisplayMDIChild::Print(owl::TPrinter* printer) {
    if (!printer) return false;
    DataPrintout printout("Data print", this, printer);
    PrintAndReport(*printer, this, printout);
    return true;
}

int TDataDisplayMDIChild::PrintLineHeight(owl::TDC& dc) const {
    owl::TTextMetric metrics;
    if (!dc.GetTextMetrics(metrics) || metrics.tmHeight <= 0) return Default_Line_Height;
    return metrics.tmHeight + metrics.tmExternalLeading;
}

int TDataDisplayMDIChild::RowsPerPage(owl::TDC& dc, const owl::TRect& page) const {
    const int lines = std::max(0, page.Height() - Bottom_Margin) / PrintLineHeight(dc);
    return lines - Lines_Above_Rows;
}

int TDataDisplayMDIChild::GetPageCount(owl::TDC& dc, const owl::TRect& page) {
    if (!Grid) {
        Notify("Printing error", "An internal error occurred while printing");
        return 0;
    }
    dc.SelectObject(owl::TFont(Grid->GetDisplayFont()));
    const int perPage = RowsPerPage(dc, page);
    dc.RestoreFont();
    if (perPage <= 0) {
        Notify("Printing error", "The print area is invalid or zero-sized.");
        return 0;
    }
    return std::max(1, (Rows.Count() + perPage - 1) / perPage);
}

// The columns stand where they stand in the window.
void TDataDisplayMDIChild::PaintPage(owl::TDC& dc, int page, owl::TRect& rect) {
    if (!Grid || page < 1) return;
    dc.SelectObject(owl::TFont(Grid->GetDisplayFont()));
    const int lineHeight = PrintLineHeight(dc);
    const int perPage = RowsPerPage(dc, rect);
    if (perPage <= 0) return;
    dc.SetTextColor(owl::TColor::Black);
    dc.SetBkMode(owl::TRANSPARENT);
    std::vector<int> stops;
    int x = 0;
    for (int column = 0; column + 1 < Grid->GetColumnCount(); ++column) {
        x += Grid->GetColumnWidth(column);
        stops.push_back(x);
    }
    std::string headings;
    Grid->GetRowText(headings, Row_Text_Size, -1);
    if (!headings.empty()) {
        dc.TextOut(0, 2 * lineHeight, GetCaption());
        dc.TabbedTextOut(0, 3 * lineHeight, headings, stops);
    }
    const int first = (page - 1) * perPage;
    const int last = std::min(Rows.Count(), first + perPage);
    std::string text;
    for (int row = first; row < last; ++row) {
        text.clear();
        Grid->GetRowText(text, Row_Text_Size, row);
        dc.TabbedTextOut(0, (Lines_Above_Rows + row - first) * lineHeight, text, stops);
    }
    dc.RestoreFont();
}
