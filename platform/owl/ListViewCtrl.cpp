/*
 * Implements TListViewCtrl over a detail::ReportView widget and its ListViewModel. Each method
 * finds the view by a dynamic_cast of the window's handle, and returns a neutral value (-1, false,
 * 0 or empty) when there is no handle or it is another widget. Column and row edits go to the
 * model, and edits of kept rows are refused in virtual mode. The selection is read as merged row
 * ranges and written as whole-row QItemSelection ranges through the view's selection model.
 * Geometry queries call Settle before reading the layout, and the looks go to the widget's palette
 * and font.
 */
#include "platform/owl/ListViewCtrl.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPixmap>
#include <QScrollBar>
#include <algorithm>

#include "platform/owl/ImageList.h"
#include "platform/owl/detail/ListView.h"

namespace owl {

using detail::FromQ;
using detail::ToQ;

namespace {

// Null both when there is no handle and when the handle is another kind of widget, so every caller
// below tests it.
detail::ReportView* View(const TWindow& w) {
    return dynamic_cast<detail::ReportView*>(w.GetHandle());
}

Qt::Alignment Alignment(int format) {
    // Only the low two bits of format choose the alignment. For example, 0x5 & 0x3 = 1 gives
    // right, and the value 3 falls to the left like LVCFMT_LEFT.
    switch (format & 0x3) {
        case LVCFMT_RIGHT:
            return Qt::AlignRight;
        case LVCFMT_CENTER:
            return Qt::AlignHCenter;
        default:
            return Qt::AlignLeft;
    }
}

// The selected rows as ascending, disjoint ranges [first, last].
std::vector<std::pair<int, int>> SelectedRanges(const detail::ReportView& v) {
    std::vector<std::pair<int, int>> ranges;
    for (const QItemSelectionRange& r : v.selectionModel()->selection())
        ranges.emplace_back(r.top(), r.bottom());
    // The selection model can hold overlapping or touching ranges, for example rows 2–4 and 3–7
    // picked separately, so they are sorted and then merged.
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<int, int>> merged;
    for (const auto& r : ranges) {
        // A range that starts at or right after the last one's end joins it. So
        // (2,4),(3,7),(8,8),(10,10) become (2,8),(10,10), and no row is ever counted twice.
        if (!merged.empty() && r.first <= merged.back().second + 1) {
            merged.back().second = std::max(merged.back().second, r.second);
        } else {
            merged.push_back(r);
        }
    }
    return merged;
}

// Whole rows first to last, as a selection of the model.
QItemSelectionRange RowRange(const detail::ListViewModel& m, int first, int last) {
    // The model must have at least one column. Every caller checks Columns() == 0 first.
    return {m.index(first, 0), m.index(last, m.Columns() - 1)};
}

}  // namespace

TListViewCtrl::TListViewCtrl(TWindow* parent, int resourceId, TModule* module)
    : TControl(parent, resourceId, module) {}

TListViewCtrl::TListViewCtrl(TWindow* parent, int id, int x, int y, int w, int h, uint32 style,
                             TModule* module)
    : TControl(parent, id, "", x, y, w, h, style, module) {}

bool TListViewCtrl::Accepts(const QWidget* w) const {
    // True only for a ReportView widget.
    return dynamic_cast<const detail::ReportView*>(w);
}

// --- Columns ---

int TListViewCtrl::InsertColumn(int index, const std::string& heading, int width, int format) {
    auto* v = View(*this);
    if (!v) return -1;
    int n = v->Model().Columns();
    // An index out of range appends. With 3 columns, both -1 and 99 become 3.
    if (index < 0 || index > n) index = n;
    v->Model().InsertColumn(index, {ToQ(heading), Alignment(format)});
    // The width is set after the insert because the header section exists only then.
    v->horizontalHeader()->resizeSection(index, width);
    return index;
}

bool TListViewCtrl::DeleteColumn(int index) {
    auto* v = View(*this);
    if (!v || index < 0 || index >= v->Model().Columns()) return false;
    v->Model().RemoveColumn(index);
    return true;
}

int TListViewCtrl::GetColumnCount() const {
    auto* v = View(*this);
    return v ? v->Model().Columns() : 0;
}

std::string TListViewCtrl::GetColumnText(int index) const {
    auto* v = View(*this);
    if (!v || index < 0 || index >= v->Model().Columns()) return {};
    return FromQ(v->Model().ColumnAt(index).Heading);
}

int TListViewCtrl::GetColumnWidth(int index) const {
    auto* v = View(*this);
    return v && index >= 0 && index < v->Model().Columns() ? v->columnWidth(index) : 0;
}

void TListViewCtrl::SetColumnWidth(int index, int width) {
    auto* v = View(*this);
    if (v && index >= 0 && index < v->Model().Columns()) v->setColumnWidth(index, width);
}

// --- Rows ---

int TListViewCtrl::InsertItem(const std::string& text, int index, uint32 itemData) {
    auto* v = View(*this);
    // Virtual rows come from the callbacks, so nothing can be inserted and -1 comes back.
    if (!v || v->Model().IsVirtual()) return -1;
    int n = v->Model().Rows();
    if (index < 0 || index > n) index = n;
    // The new row has text in its first cell only, plus the given item value.
    v->Model().InsertRow(index, {{ToQ(text)}, itemData});
    return index;
}

bool TListViewCtrl::SetItemText(int row, int column, const std::string& text) {
    auto* v = View(*this);
    if (!v || v->Model().IsVirtual() || row < 0 || row >= v->Model().Rows() || column < 0)
        return false;
    v->Model().SetText(row, column, ToQ(text));
    return true;
}

void TListViewCtrl::SetItemData(int row, uint32 data) {
    auto* v = View(*this);
    if (v && !v->Model().IsVirtual() && row >= 0 && row < v->Model().Rows())
        v->Model().SetValue(row, data);
}

bool TListViewCtrl::DeleteItem(int row) {
    auto* v = View(*this);
    if (!v || v->Model().IsVirtual() || row < 0 || row >= v->Model().Rows()) return false;
    v->Model().RemoveRow(row);
    return true;
}

void TListViewCtrl::SetVirtual(TCellText text, TItemValue value) {
    if (auto* v = View(*this)) v->Model().SetVirtual(std::move(text), std::move(value));
}

bool TListViewCtrl::IsVirtual() const {
    auto* v = View(*this);
    return v && v->Model().IsVirtual();
}

void TListViewCtrl::SetItemCount(int count) {
    auto* v = View(*this);
    if (v && v->Model().IsVirtual()) v->Model().SetVirtualCount(count);
}

void TListViewCtrl::RedrawItems(int first, int last) {
    if (auto* v = View(*this)) v->Model().RowsChanged(first, last);
}

std::string TListViewCtrl::GetItemText(int row, int column) const {
    auto* v = View(*this);
    return v ? FromQ(v->Model().Text(row, column)) : std::string();
}

uint32 TListViewCtrl::GetItemData(int row) const {
    auto* v = View(*this);
    return v ? v->Model().Value(row) : 0;
}

int TListViewCtrl::GetItemCount() const {
    auto* v = View(*this);
    return v ? v->Model().Rows() : 0;
}

bool TListViewCtrl::DeleteAllItems() {
    auto* v = View(*this);
    if (!v) return false;
    v->Model().Clear();
    return true;
}

// --- Selection ---

std::vector<int> TListViewCtrl::GetSelIndexes() const {
    std::vector<int> rows;
    auto* v = View(*this);
    if (!v) return rows;
    // The ranges are expanded row by row. Because they are merged and ascending, the result is
    // sorted and has no repeats.
    for (const auto& [first, last] : SelectedRanges(*v)) {
        for (int r = first; r <= last; ++r) rows.push_back(r);
    }
    return rows;
}

int TListViewCtrl::GetSelectedCount() const {
    auto* v = View(*this);
    if (!v) return 0;
    int count = 0;
    // A range (2,7) counts 7 - 2 + 1 = 6 rows.
    for (const auto& [first, last] : SelectedRanges(*v)) count += last - first + 1;
    return count;
}

bool TListViewCtrl::SetSel(int row, bool select) {
    auto* v = View(*this);
    // With no columns there is no valid index to select a row by.
    if (!v || row < 0 || row >= v->Model().Rows() || v->Model().Columns() == 0) return false;
    // The Rows flag widens the single first-column index to the whole row.
    v->selectionModel()->select(v->Model().index(row, 0), (select ? QItemSelectionModel::Select
                                                                  : QItemSelectionModel::Deselect) |
                                                              QItemSelectionModel::Rows);
    return true;
}

void TListViewCtrl::SetSel(const std::vector<int>& rows, bool select) {
    auto* v = View(*this);
    if (!v || v->Model().Columns() == 0) return;
    std::vector<int> sorted;
    for (int r : rows) {
        if (r >= 0 && r < v->Model().Rows()) sorted.push_back(r);
    }
    std::sort(sorted.begin(), sorted.end());
    QItemSelection selection;
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t j = i;
        while (j + 1 < sorted.size() && sorted[j + 1] <= sorted[j] + 1) ++j;
        selection.append(RowRange(v->Model(), sorted[i], sorted[j]));
        i = j + 1;
    }
    // The selection is empty when every given row was out of range, and then the selection is left
    // as it was.
    if (selection.isEmpty()) return;
    v->selectionModel()->select(
        selection, select ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

void TListViewCtrl::SelectAll(bool select) {
    auto* v = View(*this);
    if (!v) return;
    const auto& m = v->Model();
    // Deselecting, or having nothing to select, clears the selection instead of building a range.
    if (!select || m.Rows() == 0 || m.Columns() == 0) {
        v->selectionModel()->clearSelection();
        return;
    }
    // ClearAndSelect with the full rectangle replaces any earlier selection in a single change.
    v->selectionModel()->select(
        QItemSelection(m.index(0, 0), m.index(m.Rows() - 1, m.Columns() - 1)),
        QItemSelectionModel::ClearAndSelect);
}

void TListViewCtrl::InvertSelection() {
    auto* v = View(*this);
    if (!v || v->Model().Columns() == 0) return;
    QItemSelection inverse;
    int next = 0;
    // The gaps before and between the selected ranges form the inverse. With 10 rows and 2–4 and 7
    // selected, the inverse is 0–1, 5–6 and 8–9.
    for (const auto& [first, last] : SelectedRanges(*v)) {
        if (first > next) inverse.append(RowRange(v->Model(), next, first - 1));
        next = last + 1;
    }
    // The rows after the last selected range, up to the end.
    if (next < v->Model().Rows()) inverse.append(RowRange(v->Model(), next, v->Model().Rows() - 1));
    // When every row was selected the inverse is empty, so the selection is cleared.
    if (inverse.isEmpty()) {
        v->selectionModel()->clearSelection();
    } else {
        v->selectionModel()->select(inverse, QItemSelectionModel::ClearAndSelect);
    }
}

// --- Scrolling and pictures ---

int TListViewCtrl::GetTopIndex() const {
    auto* v = View(*this);
    if (!v) return 0;
    v->Settle();
    int top = v->rowAt(0);
    // rowAt gives -1 when no row lies at the viewport's top, for example with no rows; that is
    // reported as 0.
    return top < 0 ? 0 : top;
}

bool TListViewCtrl::EnsureVisible(int row, bool partialOk) {
    auto* v = View(*this);
    if (!v || row < 0 || row >= v->Model().Rows() || v->Model().Columns() == 0) return false;
    v->Settle();
    QModelIndex index = v->Model().index(row, 0);
    // With partialOk, any overlap with the viewport counts as seen, and nothing scrolls.
    if (partialOk && v->visualRect(index).intersects(v->viewport()->rect())) return true;
    // Scrolling to a row keeps the horizontal position.
    int x = v->horizontalScrollBar()->value();
    // scrollTo can also move sideways toward the first column, which is why the saved value is put
    // back afterwards.
    v->scrollTo(index, QAbstractItemView::EnsureVisible);
    v->horizontalScrollBar()->setValue(x);
    return true;
}

bool TListViewCtrl::GetItemRect(int row, TRect& rect) const {
    auto* v = View(*this);
    if (!v || row < 0 || row >= v->Model().Rows() || v->Model().Columns() == 0) return false;
    v->Settle();
    const auto& m = v->Model();
    // The union of the first and last cells spans the row across every column, in viewport
    // coordinates.
    QRect r = v->visualRect(m.index(row, 0)).united(v->visualRect(m.index(row, m.Columns() - 1)));
    // Shifting by the viewport's position inside the view, which is below the headings, gives the
    // control's coordinates.
    r.translate(v->viewport()->mapTo(v, QPoint(0, 0)));
    // QRect's right and bottom are inclusive and TRect's are exclusive. A row at left 0 with width
    // 100 has right() 99, which becomes 100.
    rect = TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    return true;
}

std::unique_ptr<TImageList> TListViewCtrl::CreateDragImage(int row, TPoint* upLeft) const {
    auto* v = View(*this);
    TRect r;
    if (!v || !GetItemRect(row, r)) return nullptr;
    QPoint offset = v->viewport()->mapTo(v, QPoint(0, 0));
    QRect shown =
        QRect(r.left, r.top, r.Width(), r.Height()).translated(-offset) & v->viewport()->rect();
    if (shown.isEmpty()) return nullptr;
    // This is the clipped corner, so for a row that is partly hidden it can differ from the row's
    // own top-left.
    if (upLeft) *upLeft = {shown.left() + offset.x(), shown.top() + offset.y()};
    return std::make_unique<TImageList>(v->viewport()->grab(shown).toImage());
}

// --- Looks ---

int TListViewCtrl::GetStringWidth(const std::string& text) const {
    auto* v = View(*this);
    // Without a view, the application font is measured instead.
    QFontMetrics fm(v ? v->font() : QApplication::font());
    return fm.horizontalAdvance(ToQ(text));
}

void TListViewCtrl::SetTextColor(const TColor& color) {
    if (auto* v = View(*this)) {
        QPalette p = v->palette();
        p.setColor(QPalette::Text, ToQ(color));
        v->setPalette(p);
    }
}

void TListViewCtrl::SetBkColor(const TColor& color) {
    if (auto* v = View(*this)) {
        QPalette p = v->palette();
        p.setColor(QPalette::Base, ToQ(color));
        v->setPalette(p);
    }
}

void TListViewCtrl::SetTextBkColor(const TColor& color) {
    // Cells have no background of their own: theirs is the control's.
    SetBkColor(color);
}

void TListViewCtrl::SetDisplayFont(const TFont& font) {
    auto* v = View(*this);
    if (!v) return;
    const TLogFont& lf = font.GetObject();
    // An empty face name keeps the view's current family.
    QFont f(lf.FaceName.empty() ? v->font().family() : ToQ(lf.FaceName));
    // A zero height keeps the default size. Both signs are taken as pixels: -16 and 16 each give
    // 16 px.
    if (lf.Height) f.setPixelSize(std::abs(lf.Height));
    // A weight of 0 means 400, and values are clamped to Qt's 100–900 weight range, so 1000
    // becomes 900.
    f.setWeight(static_cast<QFont::Weight>(std::clamp(lf.Weight ? lf.Weight : 400, 100, 900)));
    f.setItalic(lf.Italic);
    f.setUnderline(lf.Underline);
    f.setStrikeOut(lf.StrikeOut);
    v->setFont(f);
    // The rows' height is fitted again to the new font.
    v->FitRowHeight();
}

TLogFont TListViewCtrl::GetDisplayFont() const {
    TLogFont lf;
    auto* v = View(*this);
    if (!v) return lf;
    // QFontInfo reports the font actually matched, which can differ from the one requested.
    QFontInfo info(v->font());
    lf.FaceName = FromQ(info.family());
    // The height is stored negated, matching the std::abs in SetDisplayFont.
    lf.Height = -info.pixelSize();
    lf.Weight = info.weight();
    lf.Italic = info.italic();
    lf.Underline = info.underline();
    lf.StrikeOut = info.strikeOut();
    return lf;
}

}  // namespace owl
