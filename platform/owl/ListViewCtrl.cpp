#include "platform/owl/ListViewCtrl.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeWidget>

#include "platform/owl/detail/Qt.h"

namespace owl {

using detail::FromQ;
using detail::ToQ;

namespace {
QTreeWidget* Tree(const TWindow& w) {
    return qobject_cast<QTreeWidget*>(w.GetHandle());
}
constexpr int DataRole = Qt::UserRole + 1;
}  // namespace

TListViewCtrl::TListViewCtrl(TWindow* parent, int resourceId, TModule* module)
    : TControl(parent, resourceId, module) {}

TListViewCtrl::TListViewCtrl(TWindow* parent, int id, int x, int y, int w, int h, uint32 style,
                             TModule* module)
    : TControl(parent, id, "", x, y, w, h, style, module) {}

bool TListViewCtrl::Accepts(const QWidget* w) const {
    return qobject_cast<const QTreeWidget*>(w);
}

int TListViewCtrl::InsertColumn(int index, const std::string& heading, int width) {
    QTreeWidget* t = Tree(*this);
    if (!t) return -1;
    int n = t->columnCount();
    if (index < 0 || index > n) index = n;
    QStringList headings;
    for (int i = 0; i < n; ++i) headings << t->headerItem()->text(i);
    std::vector<int> widths;
    for (int i = 0; i < n; ++i) widths.push_back(t->columnWidth(i));
    headings.insert(index, ToQ(heading));
    widths.insert(widths.begin() + index, width);
    t->setColumnCount(n + 1);
    t->setHeaderLabels(headings);
    for (int i = 0; i <= n; ++i) t->setColumnWidth(i, widths[i]);
    t->headerItem()->setTextAlignment(index, Qt::AlignCenter);
    return index;
}

bool TListViewCtrl::DeleteColumn(int index) {
    QTreeWidget* t = Tree(*this);
    if (!t || index < 0 || index >= t->columnCount()) return false;
    QStringList headings;
    std::vector<int> widths;
    for (int i = 0; i < t->columnCount(); ++i) {
        if (i == index) continue;
        headings << t->headerItem()->text(i);
        widths.push_back(t->columnWidth(i));
    }
    for (int r = 0; r < t->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = t->topLevelItem(r);
        for (int c = index; c + 1 < t->columnCount(); ++c) item->setText(c, item->text(c + 1));
    }
    t->setColumnCount(int(headings.size()));
    t->setHeaderLabels(headings);
    for (int i = 0; i < int(widths.size()); ++i) t->setColumnWidth(i, widths[i]);
    return true;
}

int TListViewCtrl::GetColumnCount() const {
    return Tree(*this) ? Tree(*this)->columnCount() : 0;
}

std::string TListViewCtrl::GetColumnText(int index) const {
    QTreeWidget* t = Tree(*this);
    return t && index >= 0 && index < t->columnCount() ? FromQ(t->headerItem()->text(index)) : "";
}

int TListViewCtrl::GetColumnWidth(int index) const {
    QTreeWidget* t = Tree(*this);
    return t ? t->columnWidth(index) : 0;
}

void TListViewCtrl::SetColumnWidth(int index, int width) {
    if (QTreeWidget* t = Tree(*this)) t->setColumnWidth(index, width);
}

int TListViewCtrl::InsertItem(const std::string& text, int index, uint32 itemData) {
    QTreeWidget* t = Tree(*this);
    if (!t) return -1;
    if (index < 0 || index > t->topLevelItemCount()) index = t->topLevelItemCount();
    auto* item = new QTreeWidgetItem();
    item->setText(0, ToQ(text));
    item->setData(0, DataRole, static_cast<uint>(itemData));
    t->insertTopLevelItem(index, item);
    return index;
}

bool TListViewCtrl::SetItemText(int row, int column, const std::string& text) {
    QTreeWidget* t = Tree(*this);
    if (!t || row < 0 || row >= t->topLevelItemCount() || column < 0) return false;
    t->topLevelItem(row)->setText(column, ToQ(text));
    return true;
}

std::string TListViewCtrl::GetItemText(int row, int column) const {
    QTreeWidget* t = Tree(*this);
    if (!t || row < 0 || row >= t->topLevelItemCount()) return {};
    return FromQ(t->topLevelItem(row)->text(column));
}

uint32 TListViewCtrl::GetItemData(int row) const {
    QTreeWidget* t = Tree(*this);
    if (!t || row < 0 || row >= t->topLevelItemCount()) return 0;
    return t->topLevelItem(row)->data(0, DataRole).toUInt();
}

void TListViewCtrl::SetItemData(int row, uint32 data) {
    QTreeWidget* t = Tree(*this);
    if (t && row >= 0 && row < t->topLevelItemCount()) {
        t->topLevelItem(row)->setData(0, DataRole, static_cast<uint>(data));
    }
}

int TListViewCtrl::GetItemCount() const {
    return Tree(*this) ? Tree(*this)->topLevelItemCount() : 0;
}

bool TListViewCtrl::DeleteItem(int row) {
    QTreeWidget* t = Tree(*this);
    if (!t || row < 0 || row >= t->topLevelItemCount()) return false;
    delete t->takeTopLevelItem(row);
    return true;
}

bool TListViewCtrl::DeleteAllItems() {
    QTreeWidget* t = Tree(*this);
    if (!t) return false;
    t->clear();
    return true;
}

std::vector<int> TListViewCtrl::GetSelIndexes() const {
    std::vector<int> rows;
    QTreeWidget* t = Tree(*this);
    if (!t) return rows;
    for (int r = 0; r < t->topLevelItemCount(); ++r) {
        if (t->topLevelItem(r)->isSelected()) rows.push_back(r);
    }
    return rows;
}

int TListViewCtrl::GetSelectedCount() const {
    return static_cast<int>(GetSelIndexes().size());
}

bool TListViewCtrl::SetSel(int row, bool select) {
    QTreeWidget* t = Tree(*this);
    if (!t || row < 0 || row >= t->topLevelItemCount()) return false;
    t->topLevelItem(row)->setSelected(select);
    return true;
}

void TListViewCtrl::SelectAll(bool select) {
    if (QTreeWidget* t = Tree(*this)) select ? t->selectAll() : t->clearSelection();
}

int TListViewCtrl::GetTopIndex() const {
    QTreeWidget* t = Tree(*this);
    if (!t) return 0;
    QTreeWidgetItem* top = t->itemAt(2, 2);
    return top ? t->indexOfTopLevelItem(top) : 0;
}

bool TListViewCtrl::EnsureVisible(int row, bool partialOk) {
    QTreeWidget* t = Tree(*this);
    if (!t || row < 0 || row >= t->topLevelItemCount()) return false;
    t->scrollToItem(t->topLevelItem(row), partialOk ? QAbstractItemView::EnsureVisible
                                                    : QAbstractItemView::PositionAtTop);
    return true;
}

int TListViewCtrl::GetStringWidth(const std::string& text) const {
    QTreeWidget* t = Tree(*this);
    QFontMetrics fm(t ? t->font() : QApplication::font());
    return fm.horizontalAdvance(ToQ(text));
}

void TListViewCtrl::SetTextColor(const TColor& color) {
    if (QTreeWidget* t = Tree(*this)) {
        QPalette p = t->palette();
        p.setColor(QPalette::Text, detail::ToQ(color));
        t->setPalette(p);
    }
}

void TListViewCtrl::SetBkColor(const TColor& color) {
    if (QTreeWidget* t = Tree(*this)) {
        QPalette p = t->palette();
        p.setColor(QPalette::Base, detail::ToQ(color));
        t->setPalette(p);
    }
}

void TListViewCtrl::SetDisplayFont(const TFont& font) {
    QTreeWidget* t = Tree(*this);
    if (!t) return;
    const TLogFont& lf = font.GetObject();
    QFont f(lf.FaceName.empty() ? t->font().family() : ToQ(lf.FaceName));
    if (lf.Height) f.setPixelSize(std::abs(lf.Height));
    f.setWeight(static_cast<QFont::Weight>(std::clamp(lf.Weight ? lf.Weight : 400, 100, 900)));
    f.setItalic(lf.Italic);
    t->setFont(f);
}

}  // namespace owl
