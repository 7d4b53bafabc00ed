#pragma once

// The widget behind TListViewCtrl: a table view over a model that either
// keeps the rows it is given or keeps none and asks for a cell's text only
// when the view shows that cell.

#include <QAbstractTableModel>
#include <QTableView>
#include <functional>
#include <string>
#include <vector>

#include "platform/owl/detail/Qt.h"

namespace owl::detail {

class ListViewModel : public QAbstractTableModel {
public:
    using CellText = std::function<std::string(int row, int column)>;
    using ItemValue = std::function<uint32(int row)>;

    struct Column {
        QString Heading;
        Qt::Alignment Align;
    };
    struct Row {
        std::vector<QString> Cells;
        uint32 Value = 0;
    };

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    bool IsVirtual() const { return Virtual; }
    void SetVirtual(CellText text, ItemValue value);
    void SetVirtualCount(int count);
    void RowsChanged(int first, int last);

    int Columns() const { return int(Cols.size()); }
    const Column& ColumnAt(int index) const { return Cols[index]; }
    void InsertColumn(int index, Column column);
    void RemoveColumn(int index);

    int Rows() const { return Virtual ? Count : int(Stored.size()); }
    QString Text(int row, int column) const;
    uint32 Value(int row) const;
    void InsertRow(int index, Row row);
    void SetText(int row, int column, const QString& text);
    void SetValue(int row, uint32 value);
    void RemoveRow(int index);
    void Clear();

private:
    std::vector<Column> Cols;
    std::vector<Row> Stored;
    bool Virtual = false;
    int Count = 0;
    CellText TextOf;
    ItemValue ValueOf;
};

// The report view: rows selected whole, headings that notify clicks, no grid
// lines, a fixed row height from the font, and a drag from a row that
// notifies LVN_BEGINDRAG instead of starting a drag of its own.
class ReportView : public QTableView {
public:
    ReportView(uint32 style, NotifyFn notify, QWidget* parent);
    ListViewModel& Model() { return *Data; }
    const ListViewModel& Model() const { return *Data; }
    void FitRowHeight();
    // Lays out now what waits for the event loop (scroll ranges after a
    // change of rows), so that positions are right at once.
    void Settle() { executeDelayedItemsLayout(); }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void startDrag(Qt::DropActions) override {}
    void keyboardSearch(const QString& search) override;

private:
    ListViewModel* Data;  // a child, so that it outlives the view's own teardown
    NotifyFn Notify;
    int PressRow = -1;
    QPoint PressPoint;
    bool Dragging = false;
};

}  // namespace owl::detail
