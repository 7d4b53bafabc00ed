// The modeless select-by-region dialog: its sliders and read-only edits, the
// cone it keeps for the next opening, and the commands it sends its window.

#include <gtest/gtest.h>

#include <QWidget>
#include <vector>

#include "Trevalinor/dialogs/plotwindow/SelectByRegionDlg.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"
#include "tlCore/plots/PlotManager.h"

namespace {

// The window that opened the dialog: it records the commands and deletes the
// dialog on either, as the plot window does.
class OwnerWindow : public owl::TWindow {
public:
    OwnerWindow() : owl::TWindow(nullptr) {}
    // Command ids, in the order the dialog sent them.
    std::vector<int> Received;
    // The owner holds the dialog, so resetting this pointer deletes it.
    std::unique_ptr<SelectByRegionDlg> Dialog;

    void Apply() { Done(CM_REGIONSELECTAPPLY); }
    void Cancel() { Done(CM_REGIONSELECTCANCEL); }

private:
    // Records the command and then deletes the dialog from inside the command the dialog sent. The
    // tests then find Dialog empty and no modeless window left under the dialog's id.
    void Done(int id) {
        Received.push_back(id);
        Dialog.reset();
    }
    DECLARE_RESPONSE_TABLE(OwnerWindow);
};

// Routes the dialog's two commands to Apply and Cancel.
DEFINE_RESPONSE_TABLE1(OwnerWindow, owl::TWindow)
EV_COMMAND(CM_REGIONSELECTAPPLY, Apply),
    EV_COMMAND(CM_REGIONSELECTCANCEL, Cancel), END_RESPONSE_TABLE;

using owl::testing::ControlText;

class SelectByRegion : public testSupport::CleanCoreTest {
protected:
    // The Last* values are static and outlive each dialog, so they are reset here. Otherwise a
    // cone left by an earlier test would change what the first opening shows.
    void SetUp() override {
        CleanCoreTest::SetUp();
        SelectByRegionDlg::LastAzimuth = 0;
        SelectByRegionDlg::LastPlunge = 45;
        SelectByRegionDlg::LastHalfAngle = 10;
        plot = kxCore::PlotManager::instance().construct("Stereo");
    }
    SelectByRegionDlg& Open() {
        // The dialog is modeless: Create and ShowWindow return at once, and the driver then plays
        // scripts against the open window.
        owner.Dialog = std::make_unique<SelectByRegionDlg>(plot, &owner);
        owner.Dialog->Create();
        owner.Dialog->ShowWindow(owl::SW_SHOW);
        return *owner.Dialog;
    }
    std::shared_ptr<kxCore::Plot> plot;
    OwnerWindow owner;
    owl::testing::Driver driver;
};

TEST_F(SelectByRegion, TheFirstOpeningShowsTheDefaultConeAndTheSlidersMoveIt) {
    SelectByRegionDlg& dlg = Open();
    std::string azimuth, plunge, angle;
    bool readOnly = false;
    // PlayModeless finds the open dialog by its id and runs the script on it.
    driver.PlayModeless(
        SelectByRegionIds::Dialog, owl::testing::DialogScript().Do([&](owl::TWindow& w) {
            azimuth = ControlText(w, SelectByRegionIds::AzimuthEdit);
            plunge = ControlText(w, SelectByRegionIds::PlungeEdit);
            angle = ControlText(w, SelectByRegionIds::HalfAngleEdit);
            readOnly =
                w.GetDlgItem(SelectByRegionIds::AzimuthEdit)->property("readOnly").toBool() &&
                w.GetDlgItem(SelectByRegionIds::PlungeEdit)->property("readOnly").toBool() &&
                w.GetDlgItem(SelectByRegionIds::HalfAngleEdit)->property("readOnly").toBool();
        }));
    EXPECT_EQ(azimuth, "0");
    EXPECT_EQ(plunge, "45");
    EXPECT_EQ(angle, "10");
    EXPECT_TRUE(readOnly);
    // The cone the dialog reports matches its edits: 0, 45 and 10, the values SetUp stored.
    EXPECT_EQ(dlg.CurrentCone().az(), 0);
    EXPECT_EQ(dlg.CurrentCone().pl(), 45);
    EXPECT_EQ(dlg.CurrentCone().angle(), 10);

    // Moving each slider updates both its read-only edit and the cone.
    driver.PlayModeless(SelectByRegionIds::Dialog,
                        owl::testing::DialogScript()
                            .Slide(SelectByRegionIds::AzimuthSlider, 120)
                            .Slide(SelectByRegionIds::PlungeSlider, 30)
                            .Slide(SelectByRegionIds::HalfAngleSlider, 25)
                            .Do([&](owl::TWindow& w) {
                                azimuth = ControlText(w, SelectByRegionIds::AzimuthEdit);
                                angle = ControlText(w, SelectByRegionIds::HalfAngleEdit);
                            }));
    EXPECT_EQ(azimuth, "120");
    EXPECT_EQ(angle, "25");
    EXPECT_EQ(dlg.CurrentCone().az(), 120);
    EXPECT_EQ(dlg.CurrentCone().pl(), 30);
    EXPECT_EQ(dlg.CurrentCone().angle(), 25);
}

// Slides past the ends are held at the limits: 400 gives 360, 95 gives 90 and 60 gives 45.
TEST_F(SelectByRegion, TheSlidersStayWithinTheirRanges) {
    SelectByRegionDlg& dlg = Open();
    driver.PlayModeless(SelectByRegionIds::Dialog,
                        owl::testing::DialogScript()
                            .Slide(SelectByRegionIds::AzimuthSlider, 400)
                            .Slide(SelectByRegionIds::PlungeSlider, 95)
                            .Slide(SelectByRegionIds::HalfAngleSlider, 60));
    EXPECT_EQ(dlg.GetAzimuth(), 360);
    EXPECT_EQ(dlg.GetPlunge(), 90);
    EXPECT_EQ(dlg.GetHalfAngle(), 45);
}

TEST_F(SelectByRegion, OkAndCancelTellTheWindowWhichDeletesTheDialog) {
    Open();
    driver.PlayModeless(
        SelectByRegionIds::Dialog,
        owl::testing::DialogScript().Slide(SelectByRegionIds::AzimuthSlider, 200).Press(owl::IDOK));
    // Pressing OK sends CM_REGIONSELECTAPPLY to the owner, whose handler deletes the dialog before
    // control returns to the test.
    EXPECT_EQ(owner.Received, std::vector<int>{CM_REGIONSELECTAPPLY});
    EXPECT_FALSE(owner.Dialog);
    EXPECT_EQ(owl::testing::Driver::FindModeless(SelectByRegionIds::Dialog), nullptr);

    // The next opening starts from the last cone; Cancel and the close box
    // both end it with 1796.
    SelectByRegionDlg& again = Open();
    // 200 is the azimuth slid to before OK in the first opening.
    EXPECT_EQ(again.GetAzimuth(), 200);
    EXPECT_EQ(again.CurrentCone().az(), 200);
    driver.PlayModeless(SelectByRegionIds::Dialog,
                        owl::testing::DialogScript().Press(owl::IDCANCEL));
    // Open makes a third dialog, and close() on its Qt widget stands for the close box.
    Open().GetHandle()->close();
    // There is one entry per opening, in order: the OK, the Cancel button, then the close box.
    EXPECT_EQ(owner.Received, (std::vector<int>{CM_REGIONSELECTAPPLY, CM_REGIONSELECTCANCEL,
                                                CM_REGIONSELECTCANCEL}));
}

}  // namespace
