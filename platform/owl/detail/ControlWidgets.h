#pragma once

#include <QLabel>
#include <QWidget>

#include "platform/owl/Resources.h"
#include "platform/owl/detail/Qt.h"

namespace owl::detail {

// A static text that reports clicks when it has SS_NOTIFY.
class StaticLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

// Makes the widget of a control kind with its style and text under parent,
// with its notifications sent to notify. group is the radio group number.
QWidget* MakeControlWidget(TControlKind kind, uint32 style, const std::string& text,
                           QWidget* parent, int id, int group, NotifyFn notify);

// Case-insensitive comparisons of the list controls.
bool StartsWithNoCase(const QString& text, const QString& prefix);
int SortedInsertIndex(const QStringList& items, const QString& text);

}  // namespace owl::detail
