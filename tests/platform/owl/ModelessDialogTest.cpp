// A modeless dialog beside its owner: it tells the owner by command, the
// owner may delete it then, and the test driver plays steps on it.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QWidget>

#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"
#include "tests/support/gui/Driver.h"

namespace {

using owl::TControlKind;

// These ids must match the template registered below and the driver calls in the tests; the last
// test's expected text "no open modeless dialog 9821" spells out DlgRegion, so changing it means
// changing that string too.
constexpr int DlgRegion = 9821, SliderId = 4053, EditId = 4054;
// The commands the dialog sends its owner; each must match an EV_COMMAND entry in Owner's response
// table, or the owner never hears the outcome.
constexpr int CmApply = 1797, CmCancelled = 1796;

// The initializer runs during static initialization, so the template is registered before any test
// creates the dialog; the bool only carries that call, and the label's id -1 is one no code looks
// up.
const bool modelessDialogTestRegistered = owl::RegisterDialogTemplate(
    {DlgRegion,
     "Select by Region",
     150,
     60,
     {{-1, TControlKind::Static, "Azimuth:"},
      {SliderId, TControlKind::Slider, ""},
      {EditId, TControlKind::Edit, "", owl::ES_READONLY},
      {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
      {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});

// Reports its outcome to its owner, which deletes it then.
class RegionDlg : public owl::TDialog {
public:
    // The controls are bound to their template ids as the object is built, before any window
    // exists; the dialog owns them and deletes them itself.
    explicit RegionDlg(owl::TWindow* owner)
        : owl::TDialog(owner, DlgRegion),
          Slider(new owl::THSlider(this, SliderId)),
          Edit(new owl::TEdit(this, EditId)) {}
    ~RegionDlg() override {
        delete Slider;
        delete Edit;
    }
    owl::TSlider* Slider;
    owl::TEdit* Edit;
    int Azimuth = 10;

protected:
    // This runs on every Create, so a reopened dialog starts with its slider at 10 again, as the
    // close-box test expects.
    void SetupWindow() override {
        owl::TDialog::SetupWindow();
        Slider->SetRange(0, 360);
        Slider->SetPosition(10);
    }
    // Every notification code from the slider lands here; the value is kept in Azimuth, which the
    // owner reads after the window is gone, and echoed into the read-only edit.
    void EvAzimuthSlider() {
        Azimuth = Slider->GetPosition();
        Edit->SetText(std::to_string(Azimuth));
    }
    // The window must be closed before the owner hears Apply, because the owner checks that it is
    // gone and then deletes this object; nothing may touch members after SendCommand.
    void CmOk() {
        CloseWindow(owl::IDOK);
        Parent->SendCommand(CmApply);
    }
    // The tests expect the close box to end here as well. After SendCommand this object may
    // already be deleted, unless the owner's KeepOnCancel is set.
    void CmCancel() {
        Destroy(owl::IDCANCEL);
        Parent->SendCommand(CmCancelled);
    }
    DECLARE_RESPONSE_TABLE(RegionDlg);
};
DEFINE_RESPONSE_TABLE1(RegionDlg, owl::TDialog)
EV_CHILD_NOTIFY_ALL_CODES(SliderId, EvAzimuthSlider), EV_COMMAND(owl::IDOK, CmOk),
    EV_COMMAND(owl::IDCANCEL, CmCancel), END_RESPONSE_TABLE;

// The owner holds at most one dialog, and its destructor deletes one that is still held, such as
// one kept on cancel or left open at the end of a test.
class Owner : public owl::TWindow {
public:
    Owner() : owl::TWindow(nullptr, "Plot") {}
    ~Owner() override { delete Dlg; }
    RegionDlg* Dlg = nullptr;
    bool KeepOnCancel = false;
    std::vector<std::string> Log;

    // An existing object is reused, so after a kept cancel the same dialog creates fresh widgets.
    void Open() {
        if (!Dlg) Dlg = new RegionDlg(this);
        Dlg->Create();
        Dlg->ShowWindow(owl::SW_SHOW);
    }

protected:
    // This is called from inside the dialog's CmOk, so deleting it here is the last thing that
    // happens to it.
    void CmRegionApply() {
        // The dialog's window is gone; its values are still the object's.
        EXPECT_FALSE(Dlg->IsWindow());
        Log.push_back("apply " + std::to_string(Dlg->Azimuth));
        delete Dlg;
        Dlg = nullptr;
    }
    // With KeepOnCancel set the object survives, so Open can bring it back.
    void CmRegionCancel() {
        Log.push_back("cancel");
        if (KeepOnCancel) return;
        delete Dlg;
        Dlg = nullptr;
    }
    DECLARE_RESPONSE_TABLE(Owner);
};
DEFINE_RESPONSE_TABLE1(Owner, owl::TWindow)
EV_COMMAND(CmApply, CmRegionApply), EV_COMMAND(CmCancelled, CmRegionCancel), END_RESPONSE_TABLE;

// The owner's window exists and shows before each test, so dialogs opened in the tests have a
// parent widget.
struct Modeless : public ::testing::Test {
    Modeless() {
        owner.Create();
        owner.ShowWindow(owl::SW_SHOW);
    }
    Owner owner;
    owl::testing::Driver driver;
};

TEST_F(Modeless, ADialogMadeWithCreateLeavesItsOwnerUsable) {
    owner.Open();
    auto* widget = qobject_cast<QDialog*>(owner.Dlg->GetHandle());
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_FALSE(widget->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(owner.Dlg->IsModal());
    EXPECT_EQ(widget->parentWidget(), owner.GetHandle());  // it stays over its owner
    EXPECT_EQ(owl::testing::Driver::FindModeless(DlgRegion), owner.Dlg);
    EXPECT_EQ(owl::testing::Driver::FindModeless(DlgRegion + 1), nullptr);
}

TEST_F(Modeless, OkTellsTheOwnerWhichDeletesTheDialog) {
    owner.Open();
    driver.PlayModeless(DlgRegion,
                        owl::testing::DialogScript().Slide(SliderId, 90).Press(owl::IDOK));
    EXPECT_EQ(owner.Log, (std::vector<std::string>{"apply 90"}));
    EXPECT_EQ(owner.Dlg, nullptr);
    EXPECT_EQ(owl::testing::Driver::FindModeless(DlgRegion), nullptr);
}

// Closing destroys the window at once, but the widget itself is only deleted when the posted
// deferred deletes run; the QPointer shows it.
TEST_F(Modeless, TheCloseBoxIsCancelAndTheDialogCanOpenAgain) {
    owner.KeepOnCancel = true;
    owner.Open();
    RegionDlg* dlg = owner.Dlg;
    QPointer<QWidget> first(dlg->GetHandle());
    QCloseEvent close;
    QCoreApplication::sendEvent(first, &close);
    EXPECT_EQ(owner.Log, (std::vector<std::string>{"cancel"}));
    EXPECT_FALSE(dlg->IsWindow());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    // The same object opens again, its controls bound to the new widgets.
    owner.Open();
    EXPECT_EQ(owner.Dlg, dlg);
    EXPECT_EQ(dlg->Slider->GetPosition(), 10);
    driver.PlayModeless(DlgRegion, owl::testing::DialogScript().Slide(SliderId, 45));
    EXPECT_EQ(dlg->Edit->GetText(), "45");
    driver.PlayModeless(DlgRegion, owl::testing::DialogScript().Press(owl::IDCANCEL));
    EXPECT_EQ(owner.Log, (std::vector<std::string>{"cancel", "cancel"}));
}

// Press(IDOK) lets the owner delete the dialog, so the following Slide step cannot run and the
// driver reports a nonfatal failure. After that no dialog is open, so even an empty script fails.
TEST_F(Modeless, StepsAfterTheDialogClosedFailTheTest) {
    owner.Open();
    EXPECT_NONFATAL_FAILURE(
        driver.PlayModeless(DlgRegion,
                            owl::testing::DialogScript().Press(owl::IDOK).Slide(SliderId, 5)),
        "closed before all its steps ran");
    EXPECT_NONFATAL_FAILURE(driver.PlayModeless(DlgRegion, owl::testing::DialogScript()),
                            "no open modeless dialog 9821");
}

}  // namespace
