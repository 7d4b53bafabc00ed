// A dialog's command enablers on its controls, and statics it colours
// (colour swatches) that report clicks.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Mouse.h"

namespace {

using owl::TControlKind;

// Resource ids for the two templates registered below, passed both to TDialog and to the driver's
// ExpectDialog and PlayModeless.
constexpr int DlgStates = 9811, DlgSwatch = 9812;
// Control ids inside those templates; enablers, response tables, GetDlgItem and scripted steps all
// find controls by these numbers, while OK and Cancel use 1 and 2 directly.
constexpr int NameId = 922, DeleteId = 404, NetId = 3052, SwatchId = 3088, PlainId = 3099;

// The lambda runs once during static initialisation of this file, so both templates are registered
// before any test builds a dialog from them; the stored bool only exists to force the call.
const bool controlStatesTestRegistered = [] {
    owl::RegisterDialogTemplate({DlgStates,
                                 "States",
                                 160,
                                 80,
                                 {{-1, TControlKind::Static, "Name:"},
                                  {NameId, TControlKind::Edit, ""},
                                  {NetId, TControlKind::AutoCheckBox, "Plot net"},
                                  {DeleteId, TControlKind::PushButton, "Delete"},
                                  {1, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
                                  {2, TControlKind::PushButton, "Cancel"}}});
    // SS_NOTIFY is what lets the swatch report clicks to EV_STN_CLICKED; the plain static below
    // lacks it, and the click test expects its clicks to be ignored.
    owl::RegisterDialogTemplate(
        {DlgSwatch,
         "Colours",
         160,
         80,
         {{SwatchId, TControlKind::Static, "Fault",
           owl::SS_CENTER | owl::SS_NOTIFY | owl::SS_SUNKEN, false, 0, 0, 0, 60, 20},
          {PlainId, TControlKind::Static, "Plain text"},
          {1, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON}}});
    return true;
}();

// Delete is on only while a name is entered; the check box follows it.
class StatesDlg : public owl::TDialog {
public:
    // Name is bound to the template's edit through NameId and owned by the dialog, which deletes
    // it in the destructor.
    StatesDlg() : owl::TDialog(nullptr, DlgStates), Name(new owl::TEdit(this, NameId)) {}
    ~StatesDlg() override { delete Name; }
    owl::TEdit* Name;
    // Each Delete click appends the edit's text at that moment, so a test can see that the
    // scripted text was in place when the handler ran.
    std::vector<std::string> Log;

protected:
    // Asked for DeleteId's state: enabled only while the edit holds text, so with the empty edit
    // at setup Delete starts disabled.
    void CeDelete(owl::TCommandEnabler& ce) { ce.Enable(!Name->GetText().empty()); }
    void CeNet(owl::TCommandEnabler& ce) {
        // The check box follows the same condition: checked while there is text, unchecked when
        // the edit is empty.
        ce.SetCheck(Name->GetText().empty() ? owl::BF_UNCHECKED : owl::BF_CHECKED);
    }
    void BnDelete() { Log.push_back("delete " + Name->GetText()); }
    DECLARE_RESPONSE_TABLE(StatesDlg);
};
// Routes the enable queries for DeleteId and NetId to the two enablers and a Delete click to
// BnDelete.
DEFINE_RESPONSE_TABLE1(StatesDlg, owl::TDialog)
EV_COMMAND_ENABLE(DeleteId, CeDelete), EV_COMMAND_ENABLE(NetId, CeNet),
    EV_BN_CLICKED(DeleteId, BnDelete), END_RESPONSE_TABLE;

// Reads the state straight from the Qt widget behind the id, so the tests see what the user sees
// rather than what the wrapper object holds.
bool Enabled(owl::TDialog& d, int id) {
    return d.GetDlgItem(id)->isEnabled();
}
bool Checked(owl::TDialog& d, int id) {
    // The cast assumes the control is a QAbstractButton; it is only called for NetId, an auto
    // check box.
    return static_cast<QAbstractButton*>(d.GetDlgItem(id))->isChecked();
}

TEST(ControlStates, EnablersRunAtSetUpAndBeforeEachScriptedStep) {
    StatesDlg dlg;
    owl::testing::Driver driver;
    bool enabledAtStart = true;
    // The Do step runs before any text is set, so it records the state the enablers gave at setup;
    // Click(DeleteId) succeeds only because the enablers ran again after SetText, since a step on
    // a disabled control fails the script.
    driver.ExpectDialog(DlgStates)
        .Do([&](owl::TWindow& w) { enabledAtStart = Enabled(static_cast<owl::TDialog&>(w), 404); })
        .SetText(NameId, "Rose")
        .Click(DeleteId)
        .Do([&](owl::TWindow& w) { EXPECT_TRUE(Checked(static_cast<owl::TDialog&>(w), NetId)); })
        .Press(owl::IDOK);
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    EXPECT_FALSE(enabledAtStart);
    EXPECT_EQ(dlg.Log, (std::vector<std::string>{"delete Rose"}));
}

TEST(ControlStates, EnablersRunWhenTheProgramWaits) {
    StatesDlg dlg;
    // Created and shown outside any modal loop; the enablers have already run, so Delete is off
    // and the box unchecked.
    dlg.Create();
    dlg.ShowWindow(owl::SW_SHOW);
    EXPECT_FALSE(Enabled(dlg, DeleteId));
    EXPECT_FALSE(Checked(dlg, NetId));
    dlg.Name->SetText("Rose");
    EXPECT_FALSE(Enabled(dlg, DeleteId));  // not before an idle moment
    // A 30 ms event loop gives the program an idle moment in which the enablers pick up "Rose";
    // the timer quits the loop so the test cannot hang.
    QEventLoop loop;
    QTimer::singleShot(30, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(Enabled(dlg, DeleteId));
    EXPECT_TRUE(Checked(dlg, NetId));
    dlg.Name->SetText("");
    // UpdateControlStates runs the enablers at once, so clearing the name disables Delete without
    // waiting for idle.
    dlg.UpdateControlStates();
    EXPECT_FALSE(Enabled(dlg, DeleteId));
    dlg.Destroy();
}

// Paints its swatch in Colour, the caption in the opposing colour.
class SwatchDlg : public owl::TDialog {
public:
    SwatchDlg() : owl::TDialog(nullptr, DlgSwatch), Swatch(new owl::TStatic(this, SwatchId)) {}
    ~SwatchDlg() override { delete Swatch; }
    owl::TStatic* Swatch;
    // Starts as yellow (255, 255, 0), which the first swatch test expects in the corner.
    owl::TColor Colour{255, 255, 0};
    int Clicks = 0;

    // Called per control for its background and text colours; returning true means the dialog
    // supplied them, and every other control falls through to the base class so it keeps the
    // system colours.
    bool EvCtlColor(owl::THandle control, owl::TColor& background, owl::TColor& text) override {
        if (control != Swatch->GetHandle())
            return owl::TDialog::EvCtlColor(control, background, text);
        background = Colour;
        // Weighted brightness against 1020, half the largest sum of 8 * 255: yellow gives 2*255 +
        // 5*255 + 0 = 1785, so black text; navy (0, 0, 128) gives 128, so white text.
        const bool light = 2 * Colour.Red() + 5 * Colour.Green() + Colour.Blue() >= 1020;
        text = light ? owl::TColor::Black : owl::TColor::White;
        return true;
    }

protected:
    // Counts clicks that reached the response table through EV_STN_CLICKED.
    void ChooseFaultColor() { ++Clicks; }
    DECLARE_RESPONSE_TABLE(SwatchDlg);
};
DEFINE_RESPONSE_TABLE1(SwatchDlg, owl::TDialog)
EV_STN_CLICKED(SwatchId, ChooseFaultColor), END_RESPONSE_TABLE;

// The dialog is created and shown in the constructor and destroyed in the destructor, so each test
// starts with a live window.
struct Swatches : public ::testing::Test {
    Swatches() {
        dlg.Create();
        dlg.ShowWindow(owl::SW_SHOW);
    }
    ~Swatches() override { dlg.Destroy(); }
    // The swatch as shown: its corner's colour and its caption's colour.
    QColor Corner() {
        // Grabbing the whole dialog first makes it paint, which applies the colours; the swatch's
        // own grab is then sampled at (3, 3), just inside its corner.
        dlg.GetHandle()->grab();
        return dlg.Swatch->GetHandle()->grab().toImage().pixelColor(3, 3);
    }
    QColor Caption() { return dlg.Swatch->GetHandle()->palette().color(QPalette::WindowText); }
    SwatchDlg dlg;
};

TEST_F(Swatches, ASwatchShowsItsColourWithAReadableCaption) {
    EXPECT_EQ(Corner(), QColor(255, 255, 0));
    EXPECT_EQ(Caption(), QColor(Qt::black));
    // A new colour shows once the dialog is drawn again.
    dlg.Colour = owl::TColor(0, 0, 128);
    // Invalidate asks for a repaint; the grab in Corner then draws with navy.
    dlg.Invalidate(true);
    EXPECT_EQ(Corner(), QColor(0, 0, 128));
    EXPECT_EQ(Caption(), QColor(Qt::white));
    // Statics the dialog does not colour keep the system's colours.
    auto* plain = static_cast<QLabel*>(dlg.GetDlgItem(PlainId));
    // Grabbed so it has been painted before its palette is compared: an uncoloured static must end
    // with exactly the dialog's palette.
    plain->grab();
    EXPECT_EQ(plain->palette(), dlg.GetHandle()->palette());
}

TEST_F(Swatches, ADisabledSwatchIsGreyedAsAnyDisabledControl) {
    const QColor dialogBackground =
        dlg.GetHandle()->palette().color(QPalette::Disabled, QPalette::Window);
    // If the disabled window colour happened to be yellow, the check below could not tell greyed
    // from coloured.
    ASSERT_NE(dialogBackground, QColor(255, 255, 0));
    // Disabled, the swatch drops its own colours: its corner shows the dialog's disabled
    // background and its palette equals the dialog's.
    dlg.Swatch->EnableWindow(false);
    EXPECT_EQ(Corner(), dialogBackground);
    EXPECT_EQ(dlg.Swatch->GetHandle()->palette(), dlg.GetHandle()->palette());
    // Enabled again, it shows its colour again.
    dlg.Swatch->EnableWindow(true);
    EXPECT_EQ(Corner(), QColor(255, 255, 0));
}

TEST_F(Swatches, AClickOnASwatchReachesTheResponseTable) {
    // A real mouse click inside the swatch at (5, 5).
    owl::testing::Click(*dlg.Swatch, {5, 5});
    EXPECT_EQ(dlg.Clicks, 1);
    // A static without the notify style reports nothing.
    owl::testing::Driver driver;
    // Plays the script on the modeless dialog shown from DlgSwatch: the swatch click adds one, the
    // plain static's click adds none, so the count reaches 2.
    driver.PlayModeless(DlgSwatch, owl::testing::DialogScript().Click(SwatchId).Click(PlainId));
    EXPECT_EQ(dlg.Clicks, 2);
}

}  // namespace
