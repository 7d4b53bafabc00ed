#pragma once

// What a scripted step of an analysis dialog test reads from the open
// dialog's widgets: texts, enabled and checked states, list entries; and a
// refused OK.

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/owl/Window.h"
#include "tests/support/gui/Driver.h"

namespace widgetLook {

inline std::string Text(owl::TWindow& w, int id) {
    QWidget* item = w.GetDlgItem(id);
    if (auto* combo = qobject_cast<QComboBox*>(item)) return combo->currentText().toStdString();
    return item->property("text").toString().toStdString();
}

inline bool Enabled(owl::TWindow& w, int id) {
    return w.GetDlgItem(id)->isEnabled();
}

inline bool Checked(owl::TWindow& w, int id) {
    auto* button = qobject_cast<QAbstractButton*>(w.GetDlgItem(id));
    return button && button->isChecked();
}

inline bool Visible(owl::TWindow& w, int id) {
    return w.GetDlgItem(id)->isVisibleTo(w.GetHandle());
}

// The entries of a list box or combo box, in order.
inline std::vector<std::string> Entries(owl::TWindow& w, int id) {
    std::vector<std::string> out;
    QWidget* item = w.GetDlgItem(id);
    if (auto* list = qobject_cast<QListWidget*>(item)) {
        for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
    } else if (auto* combo = qobject_cast<QComboBox*>(item)) {
        for (int i = 0; i < combo->count(); ++i) out.push_back(combo->itemText(i).toStdString());
    }
    return out;
}

// Presses OK expecting a refusal: the dialog is seen still open after it
// (open tells), then cancelled.
inline void RefuseOk(owl::testing::DialogScript& script, bool& open) {
    script.Press(owl::IDOK)
        .Do([&open](owl::TWindow& w) { open = w.IsWindow(); })
        .Press(owl::IDCANCEL);
}

}  // namespace widgetLook
