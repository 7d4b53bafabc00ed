/*
 * Implements the table control: columns come from heading token lists, and rows are either written
 * one by one as kept rows or served on demand through a virtual cell callback. Column widths are
 * derived from per-column state that ForgetWidest clears whenever rows or headings are replaced.
 * Widest holds measured pixel widths, filled at once for kept rows. LongestVirtual holds the
 * longest strings served for virtual rows, measured only when SizeColumns runs. Row texts are
 * joined with tabs into a size-bounded buffer, and clicks, Enter and Delete are passed on to the
 * parent window.
 */
#include "Trevalinor/windows/CustomDisplayBrowse.h"

#include <algorithm>

#include "Trevalinor/resources/PrivateCommandIds.h"

namespace {

// Texts shorter than this are measured as "XXXX", so no column gets too
// narrow to click.
constexpr std::size_t Min_Measured_Length = 4;
constexpr int Cell_Padding = 20;
// The longest heading and cell a row text reads.
constexpr std::size_t Max_Heading_Read = 1000;
constexpr std::size_t Max_Cell_Read = 254;

owl::TColor ToColor(const ornGraphics::RGBColor& color) {
    return owl::TColor(color.r(), color.g(), color.b());
}

// Appends text to buffer while it stays below bufferSize characters.
void AppendBounded(std::string& buffer, std::size_t bufferSize, const std::string& text) {
    // Keeps one character of room, as a fixed buffer would for its terminator: with bufferSize 10
    // and a 7-character buffer, at most 2 characters are appended, so the buffer tops out at 9. A
    // bufferSize of 0 appends nothing.
    if (bufferSize == 0 || buffer.size() + 1 >= bufferSize) return;
    buffer.append(text, 0, bufferSize - 1 - buffer.size());
}

}  // namespace

TCustomDisplayBrowse::TCustomDisplayBrowse(owl::TWindow* parent, int id, int x, int y, int width,
                                           int height, owl::TModule* module)
    : owl::TListViewCtrl(parent, id, x, y, width, height, owl::LVS_REPORT | owl::LVS_SHOWSELALWAYS,
                         module) {}

void TCustomDisplayBrowse::SetupWindow() {
    owl::TListViewCtrl::SetupWindow();
    // Whole rows are selected (the view's own way; nothing more to set).
}

// --- Columns ---

void TCustomDisplayBrowse::SetColumnHeadings(const ornShared::TokenList& headings,
                                             bool keepWidths) {
    std::vector<int> kept;
    // Old widths are read before the columns are deleted, and only when the old column count
    // equals the token list's size.
    if (keepWidths && ColumnCount == headings.size()) {
        for (unsigned c = 0; c < ColumnCount; ++c)
            kept.push_back(GetColumnWidth(static_cast<int>(c)));
    }
    // Deleting from the last column down keeps the indices of the columns still to delete
    // unchanged.
    for (int c = GetColumnCount() - 1; c >= 0; --c) DeleteColumn(c);
    ColumnCount = 0;
    // Widths measured for the old columns no longer apply to the new headings.
    ForgetWidest();
    const unsigned count = headings.numNonVoidTokens();
    for (unsigned c = 0; c < count; ++c) {
        const std::string& heading = headings[c].get();
        int width = GetTextWidth(heading, true);
        // A kept width can only widen a column; a heading that needs more space still gets it.
        if (c < kept.size()) width = std::max(width, kept[c]);
        InsertColumn(static_cast<int>(c), heading, width, owl::LVCFMT_CENTER);
        ++ColumnCount;
    }
    Invalidate();
}

int TCustomDisplayBrowse::GetTextWidth(const std::string& text, bool heading) const {
    const int measured =
        GetStringWidth(text.size() < Min_Measured_Length ? std::string("XXXX") : text);
    // For example, a measured text of 30 gives a heading width of 60 or a cell width of 50.
    return heading ? 2 * measured : measured + Cell_Padding;
}

void TCustomDisplayBrowse::GetHeadingWidths(std::vector<int>& widths) const {
    widths.clear();
    for (unsigned c = 0; c < ColumnCount; ++c)
        widths.push_back(GetTextWidth(GetColumnText(static_cast<int>(c)), true));
}

void TCustomDisplayBrowse::AutoSizeColumns() {
    SizeColumns(true, Virtual_Sizing_Rows);
}

void TCustomDisplayBrowse::WidenColumns() {
    SizeColumns(false, Virtual_Widening_Rows);
}

void TCustomDisplayBrowse::SizeColumns(bool narrow, int sampled) {
    if (IsVirtual()) MeasureVirtualRows(sampled);
    std::vector<int> headings;
    GetHeadingWidths(headings);
    for (unsigned c = 0; c < ColumnCount; ++c) {
        // Widest may have fewer entries than there are columns; a missing entry counts as no cell
        // width.
        const int widest = c < Widest.size() ? Widest[c] : 0;
        int width = std::max(headings[c], widest);
        // WidenColumns passes narrow false, so the current width is a lower bound.
        if (!narrow) width = std::max(width, GetColumnWidth(static_cast<int>(c)));
        SetColumnWidth(static_cast<int>(c), width);
    }
}

int TCustomDisplayBrowse::GetTotalColumnWidth() const {
    int total = 0;
    for (unsigned c = 0; c < ColumnCount; ++c) total += GetColumnWidth(static_cast<int>(c));
    return total;
}

// --- Rows ---

void TCustomDisplayBrowse::SetRowText(owl::uint32 itemValue, const ornShared::TokenList& cells,
                                      int row) {
    // Sizing Widest to the column count drops entries left from a wider earlier layout.
    Widest.resize(ColumnCount, 0);
    // In virtual mode cells come from the callback, so nothing is written or measured here.
    if (ColumnCount == 0 || IsVirtual()) return;
    // Cells beyond the column count are ignored. With fewer cells, the remaining columns of a
    // rewritten row keep their text.
    const unsigned count = std::min(ColumnCount, cells.size());
    if (row == -1) {
        // The first cell is the item's own text; the later cells are set on the index InsertItem
        // returns.
        const int index = InsertItem(count > 0 ? cells[0].get() : std::string(), -1, itemValue);
        if (count > 0) NoteCell(0, cells[0].get());
        for (unsigned c = 1; c < count; ++c) {
            SetItemText(index, static_cast<int>(c), cells[c].get());
            NoteCell(static_cast<int>(c), cells[c].get());
        }
    } else if (row >= 0 && row < GetItemCount()) {
        for (unsigned c = 0; c < count; ++c) {
            SetItemText(row, static_cast<int>(c), cells[c].get());
            NoteCell(static_cast<int>(c), cells[c].get());
        }
    }
}

void TCustomDisplayBrowse::SetVirtualRows(TCellText text, TItemValue value) {
    // Kept so MeasureVirtualRows can also read rows that have never been shown.
    VirtualText = std::move(text);
    ForgetWidest();
    SetVirtual(
        [this](int row, int column) {
            // Each cell the control asks for is recorded, so shown rows count toward sizing
            // without a separate scan.
            std::string cell = VirtualText ? VirtualText(row, column) : std::string();
            NoteVirtualCell(column, cell);
            return cell;
        },
        std::move(value));
}

void TCustomDisplayBrowse::SetRowCount(int count) {
    ForgetWidest();
    SetItemCount(count);
}

bool TCustomDisplayBrowse::DeleteAllItems() {
    ForgetWidest();
    return owl::TListViewCtrl::DeleteAllItems();
}

void TCustomDisplayBrowse::NoteCell(int column, const std::string& text) {
    if (column < 0) return;
    if (static_cast<std::size_t>(column) >= Widest.size()) Widest.resize(column + 1, 0);
    Widest[column] = std::max(Widest[column], GetTextWidth(text, false));
}

void TCustomDisplayBrowse::NoteVirtualCell(int column, const std::string& text) const {
    if (column < 0) return;
    if (static_cast<std::size_t>(column) >= LongestVirtual.size())
        LongestVirtual.resize(column + 1);
    // Compares character counts, not pixels; only the winning string is measured later, in
    // MeasureVirtualRows.
    if (text.size() > LongestVirtual[column].size()) LongestVirtual[column] = text;
}

void TCustomDisplayBrowse::ForgetWidest() {
    Widest.clear();
    LongestVirtual.clear();
}

// Reads the virtual rows (a spread of them when there are many) so that the
// longest text of each column is known, then measures that text alone.
void TCustomDisplayBrowse::MeasureVirtualRows(int sampled) {
    const int rows = GetItemCount();
    if (VirtualText && ColumnCount > 0 && rows > 0) {
        // Every step-th row is read: for example, 50000 rows with 1000 sampled gives step 50,
        // reading rows 0, 50, 100 and onward. With rows at or below sampled, every row is read.
        const int step = rows > sampled ? rows / sampled : 1;
        for (int r = 0; r < rows; r += step) {
            for (unsigned c = 0; c < ColumnCount; ++c)
                NoteVirtualCell(static_cast<int>(c), VirtualText(r, static_cast<int>(c)));
        }
    }
    // Widest is rebuilt from the longest strings alone. A column with no recorded text stays at 0,
    // so its heading decides its width.
    Widest.assign(ColumnCount, 0);
    for (unsigned c = 0; c < ColumnCount && c < LongestVirtual.size(); ++c) {
        if (!LongestVirtual[c].empty()) Widest[c] = GetTextWidth(LongestVirtual[c], false);
    }
}

std::string TCustomDisplayBrowse::GetCellText(int row, int column) const {
    std::string text;
    if (row == -1) {
        text = GetColumnText(column);
        if (text.size() > Max_Heading_Read) text.resize(Max_Heading_Read);
    } else if (row >= 0 && row < GetItemCount()) {
        text = GetItemText(row, column);
        if (text.size() > Max_Cell_Read) text.resize(Max_Cell_Read);
    } else {
        // Rows outside the item range, other than the heading row, read as "Error".
        text = "Error";
    }
    return text;
}

// The buffer is not cleared first, so row texts can be accumulated across calls.
int TCustomDisplayBrowse::GetRowText(std::string& buffer, std::size_t bufferSize, int row) const {
    const int columns = GetColumnCount();
    for (int c = 0; c < columns; ++c) {
        AppendBounded(buffer, bufferSize, GetCellText(row, c));
        if (c + 1 < columns) AppendBounded(buffer, bufferSize, "\t");
    }
    return buffer.empty() ? -1 : static_cast<int>(buffer.size());
}

// --- Selection ---

void TCustomDisplayBrowse::SelectAllRows(bool select) {
    SelectAll(select);
}

void TCustomDisplayBrowse::InvertSelection(bool selectAllWhenNone) {
    if (GetSelectedCount() == 0) {
        if (selectAllWhenNone) SelectAll(true);
        return;
    }
    // The top row is saved and restored so inverting does not leave the view scrolled elsewhere.
    const int top = GetTopIndex();
    owl::TListViewCtrl::InvertSelection();
    EnsureVisible(top);
}

void TCustomDisplayBrowse::SelectRows(const std::vector<int>& rows, bool select) {
    // With select false, every row ends up deselected.
    SelectAll(false);
    const int top = GetTopIndex();
    SetSel(rows, select);
    EnsureVisible(top);
}

// --- Looks ---

void TCustomDisplayBrowse::SetDisplayFont(std::shared_ptr<owl::TFont> font) {
    DisplayFont = std::move(font);
    // The control only gets a reference; the shared pointer in DisplayFont keeps the font alive.
    if (DisplayFont) owl::TListViewCtrl::SetDisplayFont(*DisplayFont);
}

void TCustomDisplayBrowse::SetDisplayTextColor(const ornGraphics::RGBColor& color) {
    SetTextColor(ToColor(color));
}

void TCustomDisplayBrowse::SetDisplayBackColor(const ornGraphics::RGBColor& color) {
    SetBkColor(ToColor(color));
    // Both are set so cell text is drawn on the same colour as the empty area.
    SetTextBkColor(ToColor(color));
}

void TCustomDisplayBrowse::SetDisplayHeaderColor(const ornGraphics::RGBColor&) {}

// --- Mouse and keys ---

void TCustomDisplayBrowse::EvLButtonDblClk(owl::uint modKeys, const owl::TPoint& point) {
    // The control's own handling runs first, so the parent sees the selection as it stands after
    // the click.
    DefaultProcessing();
    if (owl::TWindow* parent = GetParentO()) parent->EvLButtonDblClk(modKeys, point);
}

void TCustomDisplayBrowse::EvLButtonDown(owl::uint modKeys, const owl::TPoint& point) {
    owl::TListViewCtrl::EvLButtonDown(modKeys, point);
}

void TCustomDisplayBrowse::EvRButtonDown(owl::uint modKeys, const owl::TPoint& point) {
    DefaultProcessing();
    if (owl::TWindow* parent = GetParentO()) parent->EvRButtonDown(modKeys, point);
}

void TCustomDisplayBrowse::EvKeyDown(owl::uint key, owl::uint repeatCount, owl::uint flags) {
    DefaultProcessing();
    // Enter and Delete become the parent's edit and delete commands only when some row is
    // selected.
    if (GetSelectedCount() == 0) return;
    owl::TWindow* parent = GetParentO();
    if (!parent) return;
    if (key == owl::VK_RETURN) {
        parent->SendCommand(CM_EDITSELECTIONKEY);
    } else if (key == owl::VK_DELETE) {
        parent->SendCommand(CM_DELETESELECTIONKEY);
    }
    (void)repeatCount;
    (void)flags;
}
