/*
 * Builds the Qt widget for each control kind, set up from the control's style bits, and connects
 * its Qt signals to the notify callback as control notification codes. Changes made while a
 * SilentScope covers a widget send no notification, so mostly a person's actions report (a push
 * button's click and a combo's typed text are reported unconditionally). TypingValidator judges
 * typed text against the last accepted text, which it tracks through the edit's textChanged
 * signal. Radio buttons carry their group number and auto flag as widget properties, which
 * UncheckGroup reads to find the button's group mates. Each widget made is tagged with its style,
 * its id and an object name built from the id.
 */
#include "platform/owl/detail/ControlWidgets.h"

#include "platform/owl/detail/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <algorithm>

namespace owl::detail {

// The label's own press handling runs first; a report goes out only for the left button and only
// when OnClick was set, which happens for SS_NOTIFY labels.
void StaticLabel::mousePressEvent(QMouseEvent* e) {
    QLabel::mousePressEvent(e);
    if (OnClick && e->button() == Qt::LeftButton) OnClick();
}

bool StartsWithNoCase(const QString& text, const QString& prefix) {
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

// Linear scan for the first item that sorts after text, ignoring case; equal items stay before it,
// so a new entry goes after its duplicates. Example: items "a", "B", "c" and text "b": "a" and "B"
// compare <= 0, "c" stops the scan, giving 2.
int SortedInsertIndex(const QStringList& items, const QString& text) {
    int i = 0;
    while (i < items.size() && QString::compare(items[i], text, Qt::CaseInsensitive) <= 0) ++i;
    return i;
}

TypingValidator::TypingValidator(QLineEdit* edit, bool digitsOnly)
    : QValidator(edit), Edit(edit), DigitsOnly(digitsOnly), Last(edit->text()) {
    // Last follows every change of the text, including changes made by code, so the checks below
    // compare the input with what the edit shows now.
    QObject::connect(edit, &QLineEdit::textChanged, this, [this](const QString& t) { Last = t; });
}

QValidator::State TypingValidator::validate(QString& input, int& pos) const {
    // For an editable combo's line edit the parent is the combo box; for a plain edit the cast
    // below gives null and the combo check is skipped.
    QObject* combo = Edit->parent();
    if (SilentScope::IsSilent(Edit) || SilentScope::IsSilent(combo)) return Acceptable;
    if (auto* c = qobject_cast<QComboBox*>(combo)) {
        if (c->findText(input, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) return Acceptable;
    }
    if (DigitsOnly) {
        auto others = [](const QString& s) {
            return std::count_if(s.begin(), s.end(), [](QChar ch) { return !ch.isDigit(); });
        };
        // Non-digits are counted rather than refused outright, so text that already holds some can
        // still be edited, but none can be added. Example: Last "12a" has one, so "12ab" (two) is
        // Invalid while "1a" passes.
        if (others(input) > others(Last)) return Invalid;
    }
    // Text already longer than the limit may keep its length. Example: Limit 5 and Last of 8
    // characters give allowed 8.
    const int allowed = std::max<int>(Limit, int(Last.size()));
    if (Limit > 0 && input.size() > allowed) {
        // What was typed ends at the cursor: keep as much of it as fits.
        const int overflow = int(input.size()) - allowed;
        // Example: Limit 5, Last "abcd", pasting "xyz" at the end gives "abcdxyz" with pos 7;
        // overflow 2, from 5 removes "yz", leaving "abcdx" and pos 5. When the cursor is too near
        // the start to remove all the overflow, from clamps at 0 and the check below refuses the
        // input.
        const int from = std::max(0, pos - overflow);
        input.remove(from, pos - from);
        pos = from;
        if (input.size() > allowed) return Invalid;
    }
    return Acceptable;
}

namespace {

// Only auto buttons are unchecked; plain radio buttons of the same group are left to their owner.
// The window() test passes over buttons that belong to a nested top-level window. Each unchecking
// is silent, so only the clicked button reports.
void UncheckGroup(QRadioButton* clicked, int group) {
    QWidget* top = clicked->window();
    for (QRadioButton* r : top->findChildren<QRadioButton*>()) {
        if (r != clicked && r->property("owlGroup").toInt() == group &&
            r->property("owlAuto").toBool() && r->window() == top) {
            SilentScope quiet(r);
            r->setChecked(false);
        }
    }
}

}  // namespace

QWidget* MakeControlWidget(TControlKind kind, uint32 style, const std::string& text,
                           QWidget* parent, int id, int group, NotifyFn notify) {
    QWidget* w = nullptr;
    QString qtext = ToQ(text);
    switch (kind) {
        case TControlKind::Static: {
            auto* label = new StaticLabel(qtext, parent);
            // The low two style bits choose the alignment; any other value keeps the label's left
            // alignment.
            if ((style & 0x3) == SS_CENTER) label->setAlignment(Qt::AlignCenter);
            if ((style & 0x3) == SS_RIGHT) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (style & SS_SUNKEN) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            // notify is captured by value because the callback outlives this call.
            if (style & SS_NOTIFY) label->OnClick = [notify] { notify(STN_CLICKED, nullptr); };
            label->setTextInteractionFlags(Qt::NoTextInteraction);
            w = label;
            break;
        }
        case TControlKind::Edit: {
            if (style & ES_MULTILINE) {
                auto* edit = new QPlainTextEdit(qtext, parent);
                edit->setReadOnly(style & ES_READONLY);
                // Tab moves focus to the next control instead of inserting a tab character.
                edit->setTabChangesFocus(true);
                QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, notify] {
                    if (!SilentScope::IsSilent(edit)) notify(EN_CHANGE, nullptr);
                });
                w = edit;
            } else {
                auto* edit = new QLineEdit(qtext, parent);
                edit->setReadOnly(style & ES_READONLY);
                edit->setValidator(new TypingValidator(edit, style & ES_NUMBER));
                if (style & ES_PASSWORD) edit->setEchoMode(QLineEdit::Password);
                if (style & ES_RIGHT) edit->setAlignment(Qt::AlignRight);
                // When both ES_RIGHT and ES_CENTER are set, centring wins because it is applied
                // last.
                if (style & ES_CENTER) edit->setAlignment(Qt::AlignCenter);
                QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, notify] {
                    if (!SilentScope::IsSilent(edit)) notify(EN_CHANGE, nullptr);
                });
                w = edit;
            }
            break;
        }
        case TControlKind::PushButton: {
            auto* button = new QPushButton(qtext, parent);
            button->setDefault(style & BS_DEFPUSHBUTTON);
            QObject::connect(button, &QPushButton::clicked, button,
                             [notify] { notify(BN_CLICKED, nullptr); });
            w = button;
            break;
        }
        case TControlKind::CheckBox:
        case TControlKind::AutoCheckBox:
        case TControlKind::AutoThreeState: {
            auto* box = new QCheckBox(qtext, parent);
            box->setTristate(kind == TControlKind::AutoThreeState);
            bool automatic = kind != TControlKind::CheckBox;
            // Qt has already toggled the box when clicked fires; for a plain check box the toggle
            // is undone silently, so the state stays as the owner sets it in answer to BN_CLICKED.
            QObject::connect(box, &QCheckBox::clicked, box, [box, automatic, notify] {
                if (!automatic) {
                    SilentScope quiet(box);
                    box->setChecked(!box->isChecked());
                }
                notify(BN_CLICKED, nullptr);
            });
            w = box;
            break;
        }
        case TControlKind::RadioButton:
        case TControlKind::AutoRadioButton: {
            auto* radio = new QRadioButton(qtext, parent);
            // Qt's own exclusivity is turned off: a radio group here is the template's group
            // number, not the shared parent widget.
            radio->setAutoExclusive(false);
            bool automatic = kind == TControlKind::AutoRadioButton;
            radio->setProperty("owlGroup", group);
            radio->setProperty("owlAuto", automatic);
            QObject::connect(radio, &QRadioButton::clicked, radio,
                             [radio, automatic, group, notify] {
                                 // An auto button always ends up checked, even if the click
                                 // unchecked an already checked one; a plain button has the
                                 // click's toggle undone.
                                 if (automatic) {
                                     {
                                         SilentScope quiet(radio);
                                         radio->setChecked(true);
                                     }
                                     UncheckGroup(radio, group);
                                 } else {
                                     SilentScope quiet(radio);
                                     radio->setChecked(!radio->isChecked());
                                 }
                                 notify(BN_CLICKED, nullptr);
                             });
            w = radio;
            break;
        }
        case TControlKind::GroupBox:
            w = new QGroupBox(qtext, parent);
            break;
        case TControlKind::ComboBox: {
            auto* combo = new QComboBox(parent);
            // Only the drop-down list style (low two bits) gives a combo that cannot be typed in.
            bool editable = (style & 0x3) != CBS_DROPDOWNLIST;
            combo->setEditable(editable);
            // Return does not add typed text to the list; entries come only from code.
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setProperty("owlSorted", bool(style & CBS_SORT));
            combo->setMinimumContentsLength(8);
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            if (editable) {
                combo->lineEdit()->setValidator(new TypingValidator(combo->lineEdit(), false));
                combo->setCompleter(nullptr);
                combo->setEditText(qtext);
                // textEdited fires only for a person's edits, so this notification needs no
                // silence check.
                QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                                 [notify] { notify(CBN_EDITCHANGE, nullptr); });
            }
            QObject::connect(combo, &QComboBox::activated, combo, [combo, notify] {
                if (!SilentScope::IsSilent(combo)) notify(CBN_SELCHANGE, nullptr);
            });
            w = combo;
            break;
        }
        case TControlKind::ListBox: {
            auto* list = new QListWidget(parent);
            if (style & LBS_EXTENDEDSEL) {
                list->setSelectionMode(QAbstractItemView::ExtendedSelection);
            } else if (style & LBS_MULTIPLESEL) {
                list->setSelectionMode(QAbstractItemView::MultiSelection);
            } else {
                list->setSelectionMode(QAbstractItemView::SingleSelection);
            }
            list->setProperty("owlSorted", bool(style & LBS_SORT));
            // itemSelectionChanged also fires when code changes the selection, hence the silence
            // check.
            QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list, notify] {
                if (!SilentScope::IsSilent(list)) notify(LBN_SELCHANGE, nullptr);
            });
            QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                             [notify] { notify(LBN_DBLCLK, nullptr); });
            w = list;
            break;
        }
        case TControlKind::Slider: {
            auto* slider = new QSlider(style & TBS_VERT ? Qt::Vertical : Qt::Horizontal, parent);
            slider->setTickPosition(QSlider::TicksBelow);
            // valueChanged fires at each step of a drag and when code sets the value; TB_ENDTRACK
            // follows only when a drag ends.
            QObject::connect(slider, &QSlider::valueChanged, slider, [slider, notify] {
                if (!SilentScope::IsSilent(slider)) notify(TB_THUMBTRACK, nullptr);
            });
            QObject::connect(slider, &QSlider::sliderReleased, slider,
                             [notify] { notify(TB_ENDTRACK, nullptr); });
            w = slider;
            break;
        }
        case TControlKind::Gauge: {
            auto* bar = new QProgressBar(parent);
            // The gauge takes values from 0 to 100 and starts empty, with no percentage text.
            bar->setRange(0, 100);
            bar->setValue(0);
            bar->setTextVisible(false);
            w = bar;
            break;
        }
        case TControlKind::ListView:
            w = new ReportView(style, notify, parent);
            break;
        case TControlKind::Custom:
            w = new QWidget(parent);
            w->setProperty("owlCustom", true);
            break;
    }
    w->setProperty("owlStyle", static_cast<uint>(style));
    SetWidgetId(w, id);
    w->setObjectName(QString("owl_%1").arg(id));
    return w;
}

}  // namespace owl::detail
