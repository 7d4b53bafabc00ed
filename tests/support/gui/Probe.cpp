/*
 * Reads controls found by id through GetDlgItem and interprets each by its Qt widget type. Find
 * fails the test when the id is missing, and every reader then falls back to an empty or false
 * result. Reading a control of the wrong type gives the same empty or false result, but without a
 * failure.
 */
#include "tests/support/gui/Probe.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>

#include "platform/owl/Window.h"

namespace owl::testing {

namespace {

QWidget* Find(owl::TWindow& window, int id) {
    QWidget* w = window.GetDlgItem(id);
    if (!w) ADD_FAILURE() << "no control " << id;
    return w;
}

}  // namespace

std::string ControlText(owl::TWindow& window, int id) {
    QWidget* w = Find(window, id);
    if (!w) return std::string();
    // These two are checked before the generic text property and read through their own accessors:
    // the whole plain text, or the combo's current entry.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return plain->toPlainText().toStdString();
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText().toStdString();
    // Edits, labels, buttons and the program's own text controls.
    return w->property("text").toString().toStdString();
}

bool IsChecked(owl::TWindow& window, int id) {
    // A missing control or any non-button reads as unchecked. qobject_cast of null yields null.
    auto* button = qobject_cast<QAbstractButton*>(Find(window, id));
    return button && button->isChecked();
}

bool IsEnabled(owl::TWindow& window, int id) {
    QWidget* w = Find(window, id);
    return w && w->isEnabled();
}

bool IsVisible(owl::TWindow& window, int id) {
    QWidget* w = Find(window, id);
    // Measured against the window's own widget rather than the screen. A control that would show
    // once its window does reads as visible.
    return w && w->isVisibleTo(window.GetHandle());
}

std::vector<std::string> ListEntries(owl::TWindow& window, int id) {
    std::vector<std::string> entries;
    QWidget* w = Find(window, id);
    // Only combos and list widgets yield entries. Any other existing control gives an empty list.
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            entries.push_back(combo->itemText(i).toStdString());
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i)
            entries.push_back(list->item(i)->text().toStdString());
    }
    return entries;
}

std::vector<std::string> SelectedEntries(owl::TWindow& window, int id) {
    std::vector<std::string> entries;
    // Combos have no multiple selection here, so they read as empty.
    if (auto* list = qobject_cast<QListWidget*>(Find(window, id))) {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected()) entries.push_back(list->item(i)->text().toStdString());
    }
    return entries;
}

owl::TColor ShownColour(owl::TWindow& window, int id) {
    QWidget* w = Find(window, id);
    if (!w) return owl::TColor();
    // The window is drawn first, as the screen would show it.
    window.GetHandle()->grab();
    const QColor c = w->grab().toImage().pixelColor(3, 3);
    return owl::TColor(c.red(), c.green(), c.blue());
}

}  // namespace owl::testing
