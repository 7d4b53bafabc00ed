#include "Trevalinor/windows/PrintedTable.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace {

// Above the rows: two blank lines, the title and the headings.
constexpr int Title_Line = 2;
constexpr int Headings_Line = 3;
constexpr int Lines_Above_Rows = 4;
constexpr int Bottom_Margin = 20;
// When the font cannot tell.
constexpr int Default_Line_Height = 10;
// A first column narrower than this share of the page is repeated on the
// pages that continue a table to the right.
constexpr int Repeated_Column_Share = 3;

bool StartsCharacter(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// The longest start of text (whole characters, at least one) no wider than width.
std::size_t FittingLength(const owl::TDC& dc, const std::string& text, int width) {
    std::vector<std::size_t> ends;
    for (std::size_t i = 1; i <= text.size(); ++i)
        if (i == text.size() || StartsCharacter(text[i])) ends.push_back(i);
    // The first low characters fit; more than high do not.
    std::size_t low = 0, high = ends.size();
    while (low < high) {
        const std::size_t middle = (low + high + 1) / 2;
        if (dc.GetTextExtent(text.substr(0, ends[middle - 1])).cx <= width)
            low = middle;
        else
            high = middle - 1;
    }
    return ends.empty() ? 0 : ends[std::max<std::size_t>(low, 1) - 1];
}

// text in lines no wider than width: broken at a blank where one is, else
// between characters.
std::vector<std::string> WrapText(const owl::TDC& dc, std::string text, int width) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        if (dc.GetTextExtent(text).cx <= width) {
            lines.push_back(std::move(text));
            break;
        }
        std::size_t cut = FittingLength(dc, text, width);
        // At the last blank that ends a word, if there is one.
        const std::size_t blank = text.rfind(' ', cut);
        if (blank != std::string::npos && text.find_first_not_of(' ') < blank) cut = blank;
        std::string line = text.substr(0, cut);
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(std::move(line));
        const std::size_t next = text.find_first_not_of(' ', cut);
        text.erase(0, next == std::string::npos ? text.size() : next);
    }
    if (lines.empty()) lines.emplace_back();
    return lines;
}

}  // namespace

PrintedTable::PrintedTable(const owl::TDC& dc, const owl::TSize& pageSize, int rows, int columns,
                           CellText text)
    : Text(std::move(text)),
      Page(pageSize),
      RowCount(std::max(0, rows)),
      Widths(static_cast<std::size_t>(std::max(0, columns)), 0),
      Wraps(Widths.size(), false) {
    owl::TTextMetric metrics;
    if (dc.GetTextMetrics(metrics) && metrics.tmHeight > 0)
        LineHeight = metrics.tmHeight + metrics.tmExternalLeading;
    else
        LineHeight = Default_Line_Height;
    LinesPerPage = std::max(0, Page.cy - Bottom_Margin) / LineHeight - Lines_Above_Rows;
    const int gap = std::max(1, 2 * metrics.tmAveCharWidth);
    MeasureColumns(dc);
    const bool repeatFirst =
        Widths.size() > 1 && (Widths[0] + gap) * Repeated_Column_Share <= Page.cx;
    // No column is wider than a page leaves it: the rest of its text wraps.
    const int room = std::max(1, Page.cx - (repeatFirst ? Widths[0] + gap : 0));
    for (std::size_t c = 0; c < Widths.size(); ++c) {
        const int limit = c == 0 ? std::max(1, Page.cx) : room;
        Wraps[c] = Widths[c] > limit;
        Widths[c] = std::min(Widths[c], limit);
    }
    PlaceColumns(gap, repeatFirst);
    CountRowLines(dc);
    SplitIntoBlocks();
}

// Most cells repeat a few texts (types, angles, names): each is measured once.
void PrintedTable::MeasureColumns(const owl::TDC& dc) {
    std::unordered_map<std::string, int> measured;
    for (int row = -1; row < RowCount; ++row)
        for (std::size_t c = 0; c < Widths.size(); ++c) {
            std::string text = Text(row, static_cast<int>(c));
            if (text.empty()) continue;
            auto [at, added] = measured.try_emplace(std::move(text), 0);
            if (added) at->second = dc.GetTextExtent(at->first).cx;
            Widths[c] = std::max(Widths[c], at->second);
        }
}

void PrintedTable::PlaceColumns(int gap, bool repeatFirst) {
    Band band;
    int x = 0;
    for (std::size_t c = 0; c < Widths.size(); ++c) {
        if (!band.empty() && x + Widths[c] > Page.cx) {
            Bands.push_back(std::move(band));
            band.clear();
            x = 0;
            if (repeatFirst) {
                band.push_back({0, 0});
                x = Widths[0] + gap;
            }
        }
        band.push_back({static_cast<int>(c), x});
        x += Widths[c] + gap;
    }
    if (!band.empty() || Bands.empty()) Bands.push_back(std::move(band));
}

void PrintedTable::CountRowLines(const owl::TDC& dc) {
    if (std::find(Wraps.begin(), Wraps.end(), true) == Wraps.end()) return;
    RowLines.assign(static_cast<std::size_t>(RowCount), 1);
    for (int row = 0; row < RowCount; ++row)
        for (std::size_t c = 0; c < Widths.size(); ++c)
            if (Wraps[c])
                RowLines[row] =
                    std::max(RowLines[row],
                             static_cast<int>(CellLines(dc, row, static_cast<int>(c)).size()));
}

void PrintedTable::SplitIntoBlocks() {
    BlockStarts.assign(1, 0);
    if (LinesPerPage <= 0) return;
    int used = 0;
    for (int row = 0; row < RowCount; ++row) {
        // A row longer than a page gets a page of its own and is cut there.
        const int lines = RowLines.empty() ? 1 : std::min(RowLines[row], LinesPerPage);
        if (used + lines > LinesPerPage) {
            BlockStarts.push_back(row);
            used = 0;
        }
        used += lines;
    }
}

std::vector<std::string> PrintedTable::CellLines(const owl::TDC& dc, int row, int column) const {
    std::string text = Text(row, column);
    if (!Wraps[column]) return {std::move(text)};
    return WrapText(dc, std::move(text), Widths[column]);
}

int PrintedTable::PageCount() const {
    if (LinesPerPage <= 0) return 0;
    return static_cast<int>(BlockStarts.size() * Bands.size());
}

void PrintedTable::PaintPage(owl::TDC& dc, int page, const std::string& title) const {
    if (page < 1 || page > PageCount()) return;
    const std::size_t block = static_cast<std::size_t>(page - 1) / Bands.size();
    const Band& band = Bands[static_cast<std::size_t>(page - 1) % Bands.size()];
    const int first = BlockStarts[block];
    const int last = block + 1 < BlockStarts.size() ? BlockStarts[block + 1] : RowCount;
    dc.SetTextColor(owl::TColor::Black);
    dc.SetBkMode(owl::TRANSPARENT);
    dc.TextOut(0, Title_Line * LineHeight, title);
    for (const PlacedColumn& column : band)
        dc.TextOut(column.X, Headings_Line * LineHeight, Text(-1, column.Index));
    // A row takes the lines its cells on this page need: the block was made
    // for the tallest page of its rows.
    int line = Lines_Above_Rows;
    for (int row = first; row < last; ++row) {
        int taken = 1;
        for (const PlacedColumn& column : band) {
            const std::vector<std::string> lines = CellLines(dc, row, column.Index);
            const int shown = std::min(static_cast<int>(lines.size()), LinesPerPage);
            for (int n = 0; n < shown; ++n) dc.TextOut(column.X, (line + n) * LineHeight, lines[n]);
            taken = std::max(taken, shown);
        }
        line += taken;
    }
}
