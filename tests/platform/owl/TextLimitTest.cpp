// A text limit bounds what a person types, never text set by code or an
// entry picked from a list.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"
#include "tests/support/gui/Driver.h"

namespace {

using owl::TControlKind;

// The template and control ids the tests look up.
constexpr int DlgLimits = 9831, ValueId = 880, StationId = 881, CountId = 882;

// The combo box is a drop-down, so it has a line edit of its own, which Line returns; the Count
// edit takes digits only.
const bool textLimitTestRegistered = owl::RegisterDialogTemplate(
    {DlgLimits,
     "Limits",
     150,
     60,
     {{-1, TControlKind::Static, "Value:"},
      {ValueId, TControlKind::Edit, ""},
      {-1, TControlKind::Static, "Station:"},
      {StationId, TControlKind::ComboBox, "", owl::CBS_DROPDOWN},
      {-1, TControlKind::Static, "Count:"},
      {CountId, TControlKind::Edit, "", owl::ES_NUMBER},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON}}});

// Edits of 6 (5 characters and the null), as the option dialogs make them.
class LimitsDlg : public owl::TDialog {
public:
    // Each limit counts the null: 6 allows 5 typed characters and 4 allows 3, so "4711" becomes
    // "471".
    LimitsDlg()
        : owl::TDialog(nullptr, DlgLimits),
          Value(new owl::TEdit(this, ValueId, 6)),
          Station(new owl::TComboBox(this, StationId, 6)),
          Count(new owl::TEdit(this, CountId, 4)) {}
    ~LimitsDlg() override {
        delete Value;
        delete Station;
        delete Count;
    }
    owl::TEdit* Value;
    owl::TComboBox* Station;
    owl::TEdit* Count;
};

// A person's keys on a control.
void Type(QWidget* w, const QString& keys) {
    // A backspace (character 8) is sent as Key_Backspace with no text; any other character uses
    // its upper-cased code as the key and carries itself as text. Press and release are delivered
    // at once, one character at a time.
    for (QChar ch : keys) {
        int key = ch == QChar(8) ? int(Qt::Key_Backspace) : int(ch.toUpper().unicode());
        QString text = ch == QChar(8) ? QString() : QString(ch);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &press);
        QCoreApplication::sendEvent(w, &release);
    }
}

struct Limits : public ::testing::Test {
    Limits() {
        dlg.Create();
        dlg.ShowWindow(owl::SW_SHOW);
    }
    // The dialog's window is destroyed before the dialog object and its controls go.
    ~Limits() override { dlg.Destroy(); }
    // A combo box yields its line edit, anything else the widget as a line edit; the result is
    // null if it is neither.
    QLineEdit* Line(int id) {
        QWidget* w = dlg.GetDlgItem(id);
        if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->lineEdit();
        return qobject_cast<QLineEdit*>(w);
    }
    LimitsDlg dlg;
};

// Code may set text longer than the limit: "40.000000" is 9 characters against 5.
TEST_F(Limits, TextSetByCodeIsKeptWhole) {
    dlg.Value->SetText("40.000000");
    EXPECT_EQ(dlg.Value->GetText(), "40.000000");
    dlg.Station->SetText("SITE12");
    EXPECT_EQ(dlg.Station->GetText(), "SITE12");
    dlg.Count->SetText("12345.5");
    EXPECT_EQ(dlg.Count->GetText(), "12345.5");
}

// Picking an entry, whether by index from code or by a driver step, keeps the whole text, "NORTH
// RIDGE" included.
TEST_F(Limits, AnEntryPickedFromTheListIsKeptWhole) {
    dlg.Station->AddString("SITE12");
    dlg.Station->AddString("NORTH RIDGE");
    dlg.Station->SetSelIndex(1);
    EXPECT_EQ(dlg.Station->GetText(), "NORTH RIDGE");
    owl::testing::Driver driver;
    driver.PlayModeless(DlgLimits, owl::testing::DialogScript().Select(StationId, 0));
    EXPECT_EQ(dlg.Station->GetText(), "SITE12");
}

// The driver's SetText enters text as a person types it, so it is cut at the limit, unlike SetText
// called from code.
TEST_F(Limits, TypingStopsAtTheLimit) {
    owl::testing::Driver driver;
    driver.PlayModeless(DlgLimits, owl::testing::DialogScript()
                                       .SetText(ValueId, "123456789")
                                       .SetText(StationId, "SITE123")
                                       .SetText(CountId, "4711"));
    EXPECT_EQ(dlg.Value->GetText(), "12345");
    EXPECT_EQ(dlg.Station->GetText(), "SITE1");
    EXPECT_EQ(dlg.Count->GetText(), "471");
    // Key by key, as a person types.
    dlg.Value->SetText("");
    Type(Line(ValueId), "9876543");
    EXPECT_EQ(dlg.Value->GetText(), "98765");
}

// Traced: the text is 9 characters, so "1" is refused; two backspaces leave 7, still over 5, so
// "7" is refused; six more leave "4", and then "7" gives "47".
TEST_F(Limits, LongTextFromCodeCanBeShortenedButNotLengthened) {
    dlg.Value->SetText("40.000000");
    Type(Line(ValueId), "1");
    EXPECT_EQ(dlg.Value->GetText(), "40.000000");
    Type(Line(ValueId), "\b\b");
    EXPECT_EQ(dlg.Value->GetText(), "40.0000");
    Type(Line(ValueId), "7");
    EXPECT_EQ(dlg.Value->GetText(), "40.0000");
    Type(Line(ValueId), "\b\b\b\b\b\b7");
    EXPECT_EQ(dlg.Value->GetText(), "47");
}

// The letter and the full stop are refused, leaving "12".
TEST_F(Limits, ADigitsOnlyEditRefusesOtherKeys) {
    Type(Line(CountId), "1a2.");
    EXPECT_EQ(dlg.Count->GetText(), "12");
}

}  // namespace
