#include "tests/support/gui/Probe.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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
    QString text;
    if (auto* line = qobject_cast<QLineEdit*>(w)) text = line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) text = plain->toPlainText();
    if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
    if (auto* combo = qobject_cast<QComboBox*>(w)) text = combo->currentText();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
    return text.toStdString();
}

bool IsChecked(owl::TWindow& window, int id) {
    auto* button = qobject_cast<QAbstractButton*>(Find(window, id));
    return button && button->isChecked();
}

bool IsEnabled(owl::TWindow& window, int id) {
    QWidget* w = Find(window, id);
    return w && w->isEnabled();
}

std::vector<std::string> ListEntries(owl::TWindow& window, int id) {
    std::vector<std::string> entries;
    QWidget* w = Find(window, id);
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            entries.push_back(combo->itemText(i).toStdString());
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i)
            entries.push_back(list->item(i)->text().toStdString());
    }
    return entries;
}

}  // namespace owl::testing
