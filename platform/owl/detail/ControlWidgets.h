#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QValidator>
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

// What a person may type into a line edit (an edit's or an editable
// combo's): at most a limit of characters (0: any number) and, for a
// digits-only edit, digits. Text set by code (inside a SilentScope on the
// edit or its combo) and a combo's own entries pass whole; typing or pasting
// beyond the limit keeps what fits, and text already there may be shortened
// but not lengthened.
class TypingValidator : public QValidator {
public:
    TypingValidator(QLineEdit* edit, bool digitsOnly);
    void SetLimit(int characters) { Limit = characters; }
    State validate(QString& input, int& pos) const override;

private:
    QLineEdit* Edit;
    bool DigitsOnly;
    int Limit = 0;
    QString Last;  // the text as last accepted
};

// Makes the widget of a control kind with its style and text under parent,
// with its notifications sent to notify. group is the radio group number.
QWidget* MakeControlWidget(TControlKind kind, uint32 style, const std::string& text,
                           QWidget* parent, int id, int group, NotifyFn notify);

// Case-insensitive comparisons of the list controls.
bool StartsWithNoCase(const QString& text, const QString& prefix);
int SortedInsertIndex(const QStringList& items, const QString& text);

}  // namespace owl::detail
