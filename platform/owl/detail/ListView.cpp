/*
 * Backs a list control with a table model that either keeps the rows it is given or keeps only a
 * row count and asks callbacks for each cell's text and each row's value. A row-narrow delegate
 * paints every cell, and ReportView joins the model and the delegate, sets up whole-row selection
 * and the headings, and turns heading clicks, selection changes and row drags into notifications
 * to its owner. The three mouse handlers share PressRow, PressPoint and Dragging: a press records
 * them, a move past the start-drag distance sends LVN_BEGINDRAG once, and a release clears them.
 */
#include "platform/owl/detail/ListView.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStyledItemDelegate>

namespace owl::detail {

// --- ListViewModel ---

int ListViewModel::rowCount(const QModelIndex& parent) const {
    // Only the invisible root has children, so any valid parent reports no rows; Rows() gives the
    // virtual Count or the number of stored rows.
    return parent.isValid() ? 0 : Rows();
}

int ListViewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Columns();
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return Text(index.row(), index.column());
    // The column's horizontal alignment is combined with vertical centring, so a column set to
    // Qt::AlignRight reports AlignRight | AlignVCenter.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Cols[index.column()].Align | Qt::AlignVCenter);
    return {};
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= Columns()) return {};
    if (role == Qt::DisplayRole) return Cols[section].Heading;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Cols[section].Align | Qt::AlignVCenter);
    return {};
}

// Going virtual drops every stored row and leaves zero rows until SetVirtualCount gives a count; a
// reset is needed because every row and index changes at once.
void ListViewModel::SetVirtual(CellText text, ItemValue value) {
    beginResetModel();
    Virtual = true;
    TextOf = std::move(text);
    ValueOf = std::move(value);
    Stored.clear();
    Count = 0;
    endResetModel();
}

void ListViewModel::SetVirtualCount(int count) {
    beginResetModel();
    // A negative count is clamped, so SetVirtualCount(-5) leaves an empty list.
    Count = std::max(0, count);
    endResetModel();
}

void ListViewModel::RowsChanged(int first, int last) {
    // The range is clipped to the existing rows: with 5 rows, RowsChanged(-2, 10) signals rows 0
    // to 4; nothing is signalled for an empty range or when there are no columns, since index(…,
    // Columns() - 1) would then be invalid.
    first = std::max(0, first);
    last = std::min(last, Rows() - 1);
    if (first > last || Cols.empty()) return;
    emit dataChanged(index(first, 0), index(last, Columns() - 1), {Qt::DisplayRole});
}

void ListViewModel::InsertColumn(int index, Column column) {
    beginInsertColumns({}, index, index);
    Cols.insert(Cols.begin() + index, std::move(column));
    // Stored rows may hold fewer cells than there are columns; only rows reaching past index shift
    // their cells, and cells still missing read as empty in Text.
    for (Row& r : Stored) {
        if (int(r.Cells.size()) > index) r.Cells.insert(r.Cells.begin() + index, QString());
    }
    endInsertColumns();
}

void ListViewModel::RemoveColumn(int index) {
    beginRemoveColumns({}, index, index);
    Cols.erase(Cols.begin() + index);
    for (Row& r : Stored) {
        if (int(r.Cells.size()) > index) r.Cells.erase(r.Cells.begin() + index);
    }
    endRemoveColumns();
}

QString ListViewModel::Text(int row, int column) const {
    // Rows out of range, negative columns, a virtual list with no text callback and cells past a
    // row's end all give an empty string.
    if (row < 0 || row >= Rows() || column < 0) return {};
    if (Virtual) return TextOf ? ToQ(TextOf(row, column)) : QString();
    const auto& cells = Stored[row].Cells;
    return column < int(cells.size()) ? cells[column] : QString();
}

uint32 ListViewModel::Value(int row) const {
    if (row < 0 || row >= Rows()) return 0;
    if (Virtual) return ValueOf ? ValueOf(row) : 0;
    return Stored[row].Value;
}

void ListViewModel::InsertRow(int index, Row row) {
    beginInsertRows({}, index, index);
    Stored.insert(Stored.begin() + index, std::move(row));
    endInsertRows();
}

// Expects a stored row in range; the cells grow to reach column, so text can be set for a column
// not yet inserted, and a change is signalled only for a column the view shows.
void ListViewModel::SetText(int row, int column, const QString& text) {
    auto& cells = Stored[row].Cells;
    if (int(cells.size()) <= column) cells.resize(column + 1);
    cells[column] = text;
    if (column < Columns()) emit dataChanged(index(row, column), index(row, column));
}

void ListViewModel::SetValue(int row, uint32 value) {
    // No dataChanged is emitted, since the value is never shown.
    Stored[row].Value = value;
}

void ListViewModel::RemoveRow(int index) {
    beginRemoveRows({}, index, index);
    Stored.erase(Stored.begin() + index);
    endRemoveRows();
}

// Columns and the virtual callbacks stay; Count is zeroed as well, so a virtual list also empties.
void ListViewModel::Clear() {
    beginResetModel();
    Stored.clear();
    Count = 0;
    endResetModel();
}

// --- CellPainter ---

namespace {

// Draws a cell's text as a report view does: one line, elided when too
// wide, over the selection colour. Leaner than the style's general item
// drawing, which lays the text out afresh for every cell of every paint.
class CellPainter : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const auto* model = static_cast<const ListViewModel*>(index.model());
        const QStyle::State state = option.state;
        // Disabled is checked first, so a disabled cell uses the disabled colours whether or not
        // its window is active.
        const QPalette::ColorGroup group = !(state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (state & QStyle::State_Active) ? QPalette::Active
                                                                            : QPalette::Inactive;
        const bool selected = state & QStyle::State_Selected;
        if (selected) p->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        if (state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            // Only the base QStyleOption part (rect, state, palette, widget) is copied into the
            // focus option.
            focus.QStyleOption::operator=(option);
            focus.backgroundColor =
                option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
            QStyle* style = option.widget ? option.widget->style() : QApplication::style();
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, p, option.widget);
        }
        QString text = model->Text(index.row(), index.column());
        // An empty cell still gets its selection fill and focus frame.
        if (text.isEmpty()) return;
        const QFontMetrics& fm = option.fontMetrics;
        const QRect room = option.rect.adjusted(Margin, 0, -Margin, 0);
        int width = fm.horizontalAdvance(text);
        if (width > room.width()) {
            text = fm.elidedText(text, Qt::ElideRight, room.width());
            width = fm.horizontalAdvance(text);
        }
        const Qt::Alignment align = model->ColumnAt(index.column()).Align;
        // For a room 94 wide starting at 3 and text 40 wide, right alignment gives x = 97 - 40 =
        // 57 and centring gives 3 + 27 = 30.
        const int x = (align & Qt::AlignRight)     ? room.right() + 1 - width
                      : (align & Qt::AlignHCenter) ? room.left() + (room.width() - width) / 2
                                                   : room.left();
        // Centres the font's height in the cell and adds the ascent to reach the baseline that
        // drawText expects.
        const int y = room.top() + (room.height() - fm.height()) / 2 + fm.ascent();
        p->setPen(
            option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(QPoint(x, y), text);
    }

private:
    static constexpr int Margin = 3;
};

}  // namespace

// --- ReportView ---

ReportView::ReportView(uint32 style, NotifyFn notify, QWidget* parent)
    : QTableView(parent), Data(new ListViewModel()), Notify(std::move(notify)) {
    Data->setParent(this);
    setModel(Data);
    setItemDelegate(new CellPainter(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(style & LVS_SINGLESEL ? QAbstractItemView::SingleSelection
                                           : QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Pressing on one of several selected rows keeps them selected, so that
    // they can be dragged; the drag itself is the owner's (LVN_BEGINDRAG).
    setDragEnabled(true);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QHeaderView* rows = verticalHeader();
    rows->hide();
    // A fixed height and a minimum of 1 let FitRowHeight's value stand as it is.
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);
    QHeaderView* headings = horizontalHeader();
    headings->setSectionsClickable(true);
    headings->setHighlightSections(false);
    headings->setStretchLastSection(false);
    headings->setSectionResizeMode(QHeaderView::Interactive);
    FitRowHeight();
    EventBridge::MarkViewport(viewport());
    QObject::connect(headings, &QHeaderView::sectionClicked, this, [this](int column) {
        TLwNotify info;
        info.iSubItem = column;
        Notify(LVN_COLUMNCLICK, &info);
    });
    // Selection changes carry an empty notification with no item named.
    QObject::connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        TLwNotify info;
        Notify(LVN_ITEMCHANGED, &info);
    });
}

void ReportView::FitRowHeight() {
    // Font height plus 4 pixels, e.g. 16 gives rows 20 high; it must be called again when the font
    // changes.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void ReportView::mousePressEvent(QMouseEvent* e) {
    Dragging = false;
    // The press point is in viewport coordinates; rowAt gives -1 below the last row, and a press
    // with any other button also leaves PressRow at -1, so no drag can start from it.
    PressPoint = e->position().toPoint();
    const int row = rowAt(PressPoint.y());
    PressRow = e->button() == Qt::LeftButton ? row : -1;
    if (e->button() == Qt::RightButton) {
        // A right click selects the row under it, unless it is selected
        // already (the menu it opens acts on the selection).
        setFocus(Qt::MouseFocusReason);
        // Without columns index(row, 0) would be invalid, so no row is selected.
        if (row >= 0 && Data->Columns() > 0 && !selectionModel()->isRowSelected(row)) {
            QModelIndex at = Data->index(row, 0);
            selectionModel()->setCurrentIndex(
                at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        // The right press is not passed to QTableView, so it cannot clear a multi-row selection.
        return;
    }
    QTableView::mousePressEvent(e);
}

void ReportView::mouseMoveEvent(QMouseEvent* e) {
    // Once a drag has been notified, further moves are swallowed until the release.
    if (Dragging) return;
    if (PressRow >= 0 && (e->buttons() & Qt::LeftButton) &&
        (e->position().toPoint() - PressPoint).manhattanLength() >=
            QApplication::startDragDistance()) {
        Dragging = true;
        // Dropping the view's state stops its own drag-selection from extending the selection as
        // the mouse moves on.
        setState(QAbstractItemView::NoState);
        TLwNotify info;
        info.iItem = PressRow;
        // ptAction is given in the view's coordinates, not the viewport's.
        QPoint at = viewport()->mapTo(this, PressPoint);
        info.ptAction = {at.x(), at.y()};
        Notify(LVN_BEGINDRAG, &info);
        return;
    }
    QTableView::mouseMoveEvent(e);
}

void ReportView::mouseReleaseEvent(QMouseEvent* e) {
    bool dragged = Dragging;
    Dragging = false;
    PressRow = -1;
    // A release that ends a drag is not passed on, so the view does not change the selection on
    // it.
    if (!dragged) QTableView::mouseReleaseEvent(e);
}

void ReportView::keyboardSearch(const QString& search) {
    // A search would format every row of a virtual list.
    if (!Data->IsVirtual()) QTableView::keyboardSearch(search);
}

}  // namespace owl::detail
