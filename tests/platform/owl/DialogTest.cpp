// Dialogs built from template tables, their controls and notifications, and
// the modal test driver.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"
#include "platform/owl/PropertySheet.h"
#include "tests/support/gui/Driver.h"

namespace {

using owl::TControlKind;

// Template ids used only by this file's dialogs and property pages.
constexpr int DlgAll = 9801, DlgMissing = 9802, PageA = 9803, PageB = 9804, PagePlaced = 9805;

// Runs once during static initialisation, so every template exists before the first test; the bool
// is kept only to force the call.
const bool dialogTestRegistered = [] {
    // WS_GROUP starts a new radio group, so 901/902 and 3054/3055 exclude each other separately;
    // 404 starts disabled, and the true after 405's style leaves it hidden, as the first test
    // checks.
    owl::RegisterDialogTemplate(
        {DlgAll,
         "Every control",
         200,
         150,
         {{-1, TControlKind::GroupBox, "Projection"},
          {901, TControlKind::AutoRadioButton, "Equal area", owl::WS_GROUP},
          {902, TControlKind::AutoRadioButton, "Equal angle"},
          {-1, TControlKind::GroupBox, "Hemisphere"},
          {3054, TControlKind::AutoRadioButton, "Lower", owl::WS_GROUP},
          {3055, TControlKind::AutoRadioButton, "Upper"},
          {-1, TControlKind::GroupBox, "Values", 0, false, owl::TLayout::EndGroup},
          {-1, TControlKind::Static, "Name:"},
          {922, TControlKind::Edit, ""},
          {-1, TControlKind::Static, "Delimiter:"},
          {335, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST},
          {-1, TControlKind::Static, "Size:"},
          {3089, TControlKind::ComboBox, "", owl::CBS_DROPDOWN},
          {3052, TControlKind::AutoCheckBox, "Plot net"},
          {923, TControlKind::Static, "Prompt"},
          {406, TControlKind::ListBox, "", owl::LBS_NOTIFY},
          {1019, TControlKind::ListBox, "", owl::LBS_EXTENDEDSEL},
          {4051, TControlKind::Slider, ""},
          {3382, TControlKind::Gauge, ""},
          {404, TControlKind::PushButton, "Delete", owl::WS_DISABLED},
          {405, TControlKind::PushButton, "Plot", 0, true},
          {1, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
          {2, TControlKind::PushButton, "Cancel"}}});
    // DlgMissing has only OK, so a control object bound to any other id cannot find its control.
    owl::RegisterDialogTemplate(
        {DlgMissing, "Short", 100, 50, {{1, TControlKind::PushButton, "OK"}}});
    // PageA is used by two pages of the sheet test, A and C.
    owl::RegisterDialogTemplate({PageA,
                                 "",
                                 100,
                                 60,
                                 {{3052, TControlKind::AutoCheckBox, "Plot net"},
                                  {1, TControlKind::PushButton, "OK"},
                                  {2, TControlKind::PushButton, "Cancel"}}});
    owl::RegisterDialogTemplate({PageB, "", 100, 60, {{922, TControlKind::Edit, ""}}});
    // The list box is placed by position at 150, 90 with size 60 by 40, reaching well past the 60
    // by 30 template, so the page has to grow to show it.
    owl::RegisterDialogTemplate(
        {PagePlaced,
         "",
         60,
         30,
         {{406, TControlKind::ListBox, "", 0, false, owl::TLayout::Absolute, 150, 90, 60, 40}}});
    return true;
}();

// A dialog with a control object on every control of the template; the dialog
// deletes them when it goes.
class AllDlg : public owl::TDialog {
public:
    // The third arguments are text limits: Name 11, Size 5 and Prompt 8; the first test shows the
    // static's limit of 8 keeping seven characters, while the combo keeps all eight digits set by
    // code.
    explicit AllDlg(owl::TWindow* parent = nullptr)
        : owl::TDialog(parent, DlgAll),
          Area(new owl::TRadioButton(this, 901)),
          Angle(new owl::TRadioButton(this, 902)),
          Lower(new owl::TRadioButton(this, 3054)),
          Upper(new owl::TRadioButton(this, 3055)),
          Name(new owl::TEdit(this, 922, 11)),
          Delimiter(new owl::TComboBox(this, 335)),
          Size(new owl::TComboBox(this, 3089, 5)),
          Net(new owl::TCheckBox(this, 3052)),
          Prompt(new owl::TStatic(this, 923, 8)),
          Single(new owl::TListBox(this, 406)),
          Many(new owl::TListBox(this, 1019)),
          Slider(new owl::THSlider(this, 4051)),
          Gauge(new owl::TGauge(this, 3382)),
          Delete(new owl::TButton(this, 404)) {}
    owl::TRadioButton *Area, *Angle, *Lower, *Upper;
    owl::TEdit* Name;
    owl::TComboBox *Delimiter, *Size;
    owl::TCheckBox* Net;
    owl::TStatic* Prompt;
    owl::TListBox *Single, *Many;
    owl::TSlider* Slider;
    owl::TGauge* Gauge;
    owl::TButton* Delete;
    // Handler notes in the order they arrived, which several tests compare whole.
    std::vector<std::string> Notes;
    // While true, CanClose refuses, so OK cannot close the dialog.
    bool Refuse = false;

protected:
    void SetupWindow() override {
        // The base call runs first so the controls exist before strings are added and buttons
        // checked.
        owl::TDialog::SetupWindow();
        // Six delimiters: index 2 is "Period" and index 5 is "Tab", the indexes the tests select.
        for (const char* s : {"Colon", "Comma", "Period", "Semicolon", "Space", "Tab"})
            Delimiter->AddString(s);
        for (const char* s : {"1", "2", "3"}) Size->AddString(s);
        for (const char* s : {"a", "b", "c", "d", "e", "f"}) {
            Single->AddString(s);
            Many->AddString(s);
        }
        // One button checked in each radio group, so a later click shows whether only its own
        // group changed.
        Area->Check();
        Lower->Check();
    }
    bool CanClose() override { return !Refuse; }
    void Note(const std::string& n) { Notes.push_back(n); }
    // Reads the edit when the notification arrives, so the note shows the text already in place.
    void EnName() { Note("EN_CHANGE 922 " + Name->GetText()); }
    void CbnDelimiter() { Note("CBN_SELCHANGE 335"); }
    void LbnSingle() { Note("LBN_SELCHANGE 406"); }
    // The state is read in the handler, so "on" shows the toggle happened before the notification.
    void BnNet() { Note(std::string("BN_CLICKED 3052 ") + (Net->IsChecked() ? "on" : "off")); }
    // Reads Area's state when Angle is clicked, to show the group was updated before the handler
    // ran.
    void BnAngle() {
        Note(std::string("BN_CLICKED 902 area ") + (Area->IsChecked() ? "on" : "off"));
    }
    DECLARE_RESPONSE_TABLE(AllDlg);
};
// Maps each notification to its handler; the combo, list and check box handlers are the ones code
// changes must not trigger.
DEFINE_RESPONSE_TABLE1(AllDlg, owl::TDialog)
EV_EN_CHANGE(922, EnName), EV_CBN_SELCHANGE(335, CbnDelimiter), EV_LBN_SELCHANGE(406, LbnSingle),
    EV_BN_CLICKED(3052, BnNet), EV_BN_CLICKED(902, BnAngle), END_RESPONSE_TABLE;

TEST(Dialog, ControlsAreBoundToTheTemplateAndReadBack) {
    AllDlg dlg;
    dlg.Create();
    dlg.Name->SetText("Plot 1");
    dlg.Delimiter->SetSelIndex(5);
    dlg.Size->SetText("12345678");
    dlg.Net->Check();
    dlg.Prompt->SetText("Enter new label:");
    dlg.Single->SetSelIndex(2);
    dlg.Many->SetSel(1, true);
    dlg.Many->SetSel(4, true);
    dlg.Slider->SetRange(0, 90);
    dlg.Slider->SetPosition(85);
    dlg.Gauge->SetValue(40);
    EXPECT_EQ(dlg.Name->GetText(), "Plot 1");
    EXPECT_EQ(dlg.Delimiter->GetText(), "Tab");
    EXPECT_EQ(dlg.Size->GetText(), "12345678");  // a limit bounds typing, not code
    EXPECT_TRUE(dlg.Net->IsChecked());
    // The limit of 8 keeps seven characters of "Enter new label:".
    EXPECT_EQ(dlg.Prompt->GetText(), "Enter n");
    EXPECT_EQ(dlg.Single->GetSelIndex(), 2);
    std::vector<int> sel;
    EXPECT_EQ(dlg.Many->GetSelIndexes(sel), 2);
    EXPECT_EQ(sel, (std::vector<int>{1, 4}));
    EXPECT_EQ(dlg.Slider->GetPosition(), 85);
    EXPECT_EQ(dlg.Gauge->GetValue(), 40);
    EXPECT_FALSE(dlg.Delete->IsWindowEnabled());
    // 405 exists in the template but is not visible within the dialog.
    EXPECT_FALSE(dlg.GetDlgItem(405)->isVisibleTo(dlg.GetHandle()));
}

TEST(Dialog, AnEditReportsTextSetByCodeButOtherControlsDoNot) {
    AllDlg dlg;
    dlg.Create();
    dlg.Notes.clear();
    // The same text twice gives two EN_CHANGE notes, while the combo, list and check box changes
    // made by code add none.
    dlg.Name->SetText("x");
    dlg.Name->SetText("x");
    dlg.Delimiter->SetSelIndex(1);
    dlg.Single->SetSelIndex(1);
    dlg.Net->Check();
    EXPECT_EQ(dlg.Notes, (std::vector<std::string>{"EN_CHANGE 922 x", "EN_CHANGE 922 x"}));
}

TEST(Dialog, AutoRadioButtonsUncheckOnlyTheirOwnGroup) {
    AllDlg dlg;
    owl::testing::Driver driver;
    driver.ExpectDialog(DlgAll).Click(902).Press(owl::IDOK);
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    // The handler ran after the group changed; the other group stayed.
    EXPECT_EQ(dlg.Notes, (std::vector<std::string>{"BN_CLICKED 902 area off"}));
    // Created again after Execute closed it; checking Angle from code leaves Area checked too,
    // unlike a click.
    dlg.Create();
    dlg.Angle->Check();
    EXPECT_TRUE(dlg.Area->IsChecked());  // code checks only the one button
}

TEST(Dialog, ComboPrefixSelectionStartsAfterTheIndexAndWraps) {
    AllDlg dlg;
    dlg.Create();
    struct Case {
        const char* Prefix;
        int Start;
        int Expected;
    };
    // From 0, "co" finds Comma at 1; from 1 it wraps to Colon at 0; "s" from 4 wraps past Tab to
    // Semicolon at 3; "Period" from 2 wraps round to itself; -1 searches from the start; matching
    // ignores case.
    const Case cases[] = {{"Tab", 0, 5}, {"co", 0, 1}, {"co", 1, 0}, {"CO", -1, 0},
                          {"s", 3, 4},   {"s", 4, 3},  {"x", 0, -1}, {"Period", 2, 2}};
    for (const Case& c : cases) {
        // Reset to Tab before each case, so a miss can be seen to return -1 and leave the
        // selection alone.
        dlg.Delimiter->SetSelIndex(5);
        int got = dlg.Delimiter->SetSelString(c.Prefix, c.Start);
        EXPECT_EQ(got, c.Expected) << c.Prefix << " from " << c.Start;
        EXPECT_EQ(dlg.Delimiter->GetSelIndex(), c.Expected < 0 ? 5 : c.Expected) << c.Prefix;
    }
}

TEST(Dialog, ListBoxesSingleAndMultiple) {
    AllDlg dlg;
    dlg.Create();
    EXPECT_FALSE(dlg.Single->IsMultipleSel());
    EXPECT_TRUE(dlg.Many->IsMultipleSel());
    dlg.Single->SetSelIndex(3);
    dlg.Single->SetSelIndex(1);
    EXPECT_EQ(dlg.Single->GetSelCount(), 1);
    EXPECT_EQ(dlg.Single->GetSelIndex(), 1);
    dlg.Single->SetSelIndex(-1);
    EXPECT_EQ(dlg.Single->GetSelIndex(), -1);
    dlg.Many->SetSel(2, true);
    dlg.Many->SetSel(5, true);
    // With several selected, GetSelIndex and SetSelIndex(3) give LB_ERR, while SetSelIndex(-1)
    // clears every selection.
    EXPECT_EQ(dlg.Many->GetSelIndex(), owl::LB_ERR);
    EXPECT_EQ(dlg.Many->SetSelIndex(3), owl::LB_ERR);
    EXPECT_EQ(dlg.Many->GetSelCount(), 2);
    dlg.Many->SetSelIndex(-1);
    EXPECT_EQ(dlg.Many->GetSelCount(), 0);
    // The match ignores case: "C" finds "c" at index 2, searching from the start when given -1.
    EXPECT_EQ(dlg.Single->FindStringExact("C", -1), 2);
}

// Controls placed by position take no part in the layout; the dialog (a
// page in a sheet sized for another page too) never gets too small for them.
TEST(Dialog, ControlsPlacedByPositionAreNeverCutOff) {
    // The sheet holds the small edit page and the placed page, so the placed page's size depends
    // on both.
    owl::TPropertySheet sheet(nullptr, "Sheet");
    owl::TPropertyPage small(&sheet, PageB);
    owl::TPropertyPage placed(&sheet, PagePlaced);
    sheet.AddPage(small);
    sheet.AddPage(placed);
    sheet.Create();
    sheet.ShowWindow(owl::SW_SHOW);
    // Events are processed after showing and after switching pages so layout has settled before
    // sizes are measured.
    QCoreApplication::processEvents();
    sheet.SelectPage(1);
    QCoreApplication::processEvents();
    QWidget* list = placed.GetDlgItem(406);
    ASSERT_NE(list, nullptr);
    // The list's bottom right corner in the page's coordinates must lie within the page.
    const QPoint corner = list->mapTo(placed.GetHandle(), QPoint(list->width(), list->height()));
    EXPECT_GE(placed.GetHandle()->width(), corner.x());
    EXPECT_GE(placed.GetHandle()->height(), corner.y());
    sheet.Destroy();
}

TEST(Dialog, AMissingControlFailsCreationAndLeavesNothingBuilt) {
    owl::TDialog dlg(nullptr, DlgMissing);
    auto* edit = new owl::TEdit(&dlg, 922);
    // Control 922 is not in DlgMissing, so Create throws TXWindow and leaves neither the dialog
    // nor the edit built.
    EXPECT_THROW(dlg.Create(), owl::TXWindow);
    EXPECT_FALSE(dlg.IsWindow());
    EXPECT_FALSE(edit->IsWindow());
    EXPECT_EQ(dlg.GetDlgItem(1), nullptr);
    delete edit;
    // Without the stray control the same object builds.
    EXPECT_TRUE(dlg.Create());
    EXPECT_NE(dlg.GetDlgItem(1), nullptr);
}

// Steps run in order on the shown dialog, each reaching its handler, and Press closes it.
TEST(Driver, ScriptedStepsReachTheHandlersAndPressCloses) {
    AllDlg dlg;
    owl::testing::Driver driver;
    std::string seen;
    driver.ExpectDialog(DlgAll)
        .SetText(922, "Rose 7")
        .Select(335, 2)
        .Select(406, 4)
        .Check(3052)
        .Do([&](owl::TWindow& w) { seen = static_cast<AllDlg&>(w).Delimiter->GetText(); })
        .Press(owl::IDOK);
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    // Select(335, 2) picked Period before the Do step read the combo.
    EXPECT_EQ(seen, "Period");
    EXPECT_EQ(dlg.Notes, (std::vector<std::string>{"EN_CHANGE 922 Rose 7", "CBN_SELCHANGE 335",
                                                   "LBN_SELCHANGE 406", "BN_CLICKED 3052 on"}));
    // After Execute returns, the dialog window no longer exists.
    EXPECT_FALSE(dlg.IsWindow());
}

TEST(Driver, MessageBoxesAndFileDialogsAnswerFromTheScript) {
    owl::testing::Driver driver;
    // Answers are queued before the calls and used in order: the message box takes IDYES, the save
    // dialog takes the name and filter index.
    driver.ExpectMessage(owl::IDYES);
    driver.ExpectFileSave("/tmp/x/plot", 2);
    EXPECT_EQ(owl::MessageBox(nullptr, "Save?", "Plot", owl::MB_YESNO), owl::IDYES);
    owl::TOpenSaveDialog::TData data(owl::OFN_OVERWRITEPROMPT, "Text (*.txt)|*.txt|", "", "txt");
    EXPECT_EQ(owl::TFileSaveDialog(nullptr, data).Execute(), owl::IDOK);
    // The typed name without an extension gets the filter's txt.
    EXPECT_EQ(data.FileName, "/tmp/x/plot.txt");
    EXPECT_EQ(data.FilterIndex, 2);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Plot");
}

TEST(Driver, AnUnscriptedDialogFailsWithItsIdInsteadOfWaiting) {
    AllDlg dlg;
    int result = 0;
    // With nothing scripted, the driver reports a nonfatal failure naming dialog 9801 and the
    // dialog returns IDCANCEL instead of waiting.
    EXPECT_NONFATAL_FAILURE(
        {
            owl::testing::Driver driver;
            result = dlg.Execute();
        },
        "dialog 9801");
    EXPECT_EQ(result, owl::IDCANCEL);
}

TEST(Driver, ADialogThatRefusesToCloseFailsTheScript) {
    AllDlg dlg;
    dlg.Refuse = true;
    // Because CanClose refuses, Press cannot close the dialog, so the script fails with "still
    // open" and Execute gives IDCANCEL.
    EXPECT_NONFATAL_FAILURE(
        {
            owl::testing::Driver driver;
            driver.ExpectDialog(DlgAll).Press(owl::IDOK);
            EXPECT_EQ(dlg.Execute(), owl::IDCANCEL);
        },
        "still open");
}

TEST(Driver, AStepOnADisabledControlFails) {
    AllDlg dlg;
    // 404 is disabled in the template, so clicking it fails the script with the control's id.
    EXPECT_NONFATAL_FAILURE(
        {
            owl::testing::Driver driver;
            driver.ExpectDialog(DlgAll).Click(404).Press(owl::IDCANCEL);
            dlg.Execute();
        },
        "control 404 is hidden or disabled");
}

// A page that records its notifications.
class RecordingPage : public owl::TPropertyPage {
public:
    // Log is held by reference, so it must outlive the page.
    RecordingPage(owl::TPropertySheet* sheet, int resId, std::string name,
                  std::vector<std::string>& log)
        : owl::TPropertyPage(sheet, resId, name), Name(std::move(name)), Log(log) {}
    // Records the call, then returns what the base Apply returns.
    int Apply(owl::TNotify& n) override {
        Log.push_back("apply " + Name);
        return owl::TPropertyPage::Apply(n);
    }
    void Reset(owl::TNotify&) override { Log.push_back("reset " + Name); }
    std::string Name;
    std::vector<std::string>& Log;
};

// Pages A, B and C are 0, 1 and 2: the first run shows A, then C via Page(2), and OK applies only
// those two; the second run shows A and B, and Cancel resets those two, so Execute gives 0.
TEST(PropertySheet, OnlyShownPagesApply) {
    std::vector<std::string> log;
    owl::TPropertySheet sheet(nullptr, "Plot Options");
    RecordingPage a(&sheet, PageA, "A", log), b(&sheet, PageB, "B", log),
        c(&sheet, PageA, "C", log);
    owl::testing::Driver driver;
    driver.ExpectSheet("Plot Options").Page(2).Press(owl::IDOK);
    driver.ExpectSheet("Plot Options").Page(1).Press(owl::IDCANCEL);
    EXPECT_NE(sheet.Execute(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"apply A", "apply C"}));
    log.clear();
    EXPECT_EQ(sheet.Execute(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"reset A", "reset B"}));
}

TEST(PropertySheet, PageChangedEnablesApply) {
    std::vector<std::string> log;
    owl::TPropertySheet sheet(nullptr, "Options", 0, false, 0);
    RecordingPage a(&sheet, PageA, "A", log);
    sheet.Create();
    // Apply Now stays disabled until a page reports a change through PageChanged.
    EXPECT_FALSE(sheet.GetDlgItem(owl::ID_APPLY_NOW)->isEnabled());
    sheet.PageChanged(a);
    EXPECT_TRUE(sheet.IsChanged());
    EXPECT_TRUE(sheet.GetDlgItem(owl::ID_APPLY_NOW)->isEnabled());
}

}  // namespace
