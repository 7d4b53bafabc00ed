// The generic window and dialog bases.

#include <gtest/gtest.h>

#include <QWidget>

#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/shell/GenericMDIChild.h"
#include "Trevalinor/shell/GenericPageableDialog.h"
#include "Trevalinor/shell/GenericPropertySheet.h"
#include "Trevalinor/shell/GenericStringInputDlg.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "platform/owl/DecoratedMDIFrame.h"
#include "tests/support/gui/Driver.h"

namespace {

using owl::TControlKind;
// Resource id of the page template that TestPage loads, registered below with control 3052 and OK
// and Cancel buttons.
constexpr int PageRes = 9601;

// Registering through a namespace-scope initializer puts the template in place before any test
// builds a page from PageRes.
const bool genericBasesTestRegistered =
    owl::RegisterDialogTemplate({PageRes,
                                 "",
                                 120,
                                 60,
                                 {{3052, TControlKind::AutoCheckBox, "Plot net"},
                                  {owl::IDOK, TControlKind::PushButton, "OK"},
                                  {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});

// Two expectations are queued before the dialog exists, and the two Execute calls use them in that
// order. The first reads the prompt from control 923, types into 922 and presses OK. The second
// types into 922 and cancels.
TEST(GenericStringInputDlg, OkStoresTheTextAndCancelLeavesIt) {
    std::string name = "Plot 1";
    owl::testing::Driver driver;
    std::string prompt;
    driver.ExpectDialog(StringInputIds::Dialog)
        .Do([&](owl::TWindow& w) {
            // This is read while the dialog is up, so the test sees what SetPrompt put into the
            // prompt control.
            prompt = w.GetDlgItem(923)->property("text").toString().toStdString();
        })
        .SetText(922, "Rose of faults")
        .Press(owl::IDOK);
    driver.ExpectDialog(StringInputIds::Dialog).SetText(922, "ignored").Press(owl::IDCANCEL);
    // The dialog writes into name through the pointer, with 255 as the length limit passed to it.
    GenericStringInputDlg dlg(&name, 255, nullptr);
    dlg.SetCaption("Set Name");
    dlg.SetPrompt("New name :");
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    EXPECT_EQ(prompt, "New name :");
    EXPECT_EQ(name, "Rose of faults");
    // Cancel leaves name at the first answer even though 922 held "ignored" when the dialog
    // closed.
    EXPECT_EQ(dlg.Execute(), owl::IDCANCEL);
    EXPECT_EQ(name, "Rose of faults");
}

// With a limit of 255, typing 300 characters into 922 and pressing OK stores 254 of them, one
// fewer than the limit.
TEST(GenericStringInputDlg, TheEditKeepsMaxLengthLessOneCharacters) {
    std::string name;
    owl::testing::Driver driver;
    driver.ExpectDialog(StringInputIds::Dialog)
        .SetText(922, std::string(300, 'a'))
        .Press(owl::IDOK);
    GenericStringInputDlg dlg(&name, 255, nullptr);
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    EXPECT_EQ(name.size(), 254u);
}

// The smallest page that can be built on the registered PageRes template and attached to a sheet.
class TestPage : public GenericPageableDialog {
public:
    explicit TestPage(owl::TPropertySheet* sheet)
        : GenericPageableDialog(false, false, sheet, PageRes, "Stereo Plot Options") {}
};

// The sheet runs with PSH_NOAPPLYNOW. While it is up, the test checks that the page's own OK
// button is hidden and that sending CM_OPTIONCHANGED to the page makes the sheet report a change.
TEST(GenericPageableDialog, HidesItsButtonsAndMarksTheSheetChangedOn3050) {
    GenericPropertySheet sheet(nullptr, "Plot Options", 0, false, owl::PSH_NOAPPLYNOW);
    TestPage page(&sheet);
    owl::testing::Driver driver;
    bool okShown = true, changed = false;
    driver.ExpectSheet("Plot Options")
        .Do([&](owl::TWindow&) {
            // Visibility is taken relative to the page, so the result does not depend on whether
            // the page itself is showing yet.
            okShown = page.GetDlgItem(owl::IDOK)->isVisibleTo(page.GetHandle());
            page.SendCommand(CM_OPTIONCHANGED);
            changed = sheet.IsChanged();
        })
        .Press(owl::IDOK);
    // Pressing OK on the sheet makes Execute return a nonzero result.
    EXPECT_NE(sheet.Execute(), 0);
    EXPECT_FALSE(okShown);
    EXPECT_TRUE(changed);
}

// Records the handle passed to each ChildActivated call and counts command 3002 when it reaches
// the client.
class RecordingClient : public TTalvioMDIClient {
public:
    void ChildActivated(owl::THandle child) override { Activated.push_back(child); }
    std::vector<owl::THandle> Activated;
    int Examined = 0;

protected:
    void CmExamine() { ++Examined; }
    DECLARE_RESPONSE_TABLE(RecordingClient);
};
// Command 3002 goes to CmExamine, and every other command falls back to TTalvioMDIClient's table.
DEFINE_RESPONSE_TABLE1(RecordingClient, TTalvioMDIClient)
EV_COMMAND(3002, CmExamine), END_RESPONSE_TABLE;

// Stub overrides let the child class be built. The number passed to the constructor becomes the
// document id, as BaseOperationsAndFlags checks.
class TestWindow : public TGenericMDIChild {
public:
    TestWindow(TTalvioMDIClient& client, unsigned doc) : TGenericMDIChild(client, doc) {}
    void Refresh() override {}
    bool Print(owl::TPrinter*) override { return false; }
    bool QuerySave() override { return true; }
    bool UsesDataset(const kxCore::DatasetId&) override { return false; }
    TWindowKind GetWindowKind() override { return TWindowKind::Data; }
};

class GenericMDIChildTest : public ::testing::Test {
protected:
    // The frame is given the client by reference and created before either child, and both
    // children are built against that same client.
    void SetUp() override {
        client = new RecordingClient();
        frame = std::make_unique<owl::TDecoratedMDIFrame>("Frame", 0, *client);
        frame->Create();
        frame->ShowWindow(owl::SW_SHOW);
        a = new TestWindow(*client, 2);
        a->Create();
        b = new TestWindow(*client, 3);
        b->Create();
    }
    // Activation goes straight to the client as WM_MDIACTIVATE, with the child's handle as the
    // first parameter.
    void Activate(TestWindow* w) {
        client->ReceiveMessage(owl::WM_MDIACTIVATE, reinterpret_cast<owl::TParam1>(w->GetHandle()));
    }
    RecordingClient* client = nullptr;
    std::unique_ptr<owl::TDecoratedMDIFrame> frame;
    TestWindow* a = nullptr;
    TestWindow* b = nullptr;
};

// Steps: activate a and forget it, then suspend every child. Activating b then records nothing.
// After every child is resumed, activating a records exactly one call carrying a's handle.
TEST_F(GenericMDIChildTest, ASuspendedChildDoesNotReloadTheClient) {
    Activate(a);
    client->Activated.clear();
    // ForEach visits each MDI child of the client, so both a and b are suspended.
    client->ForEach([](owl::TWindow& w) { SetMDIChildSuspended(w, true); });
    Activate(b);
    EXPECT_TRUE(client->Activated.empty());
    client->ForEach([](owl::TWindow& w) { SetMDIChildSuspended(w, false); });
    Activate(a);
    ASSERT_EQ(client->Activated.size(), 1u);
    EXPECT_EQ(client->Activated[0], a->GetHandle());
}

// The frame handles command 1307 and reports it as handled. By the time EvCommand returns, the
// client has already run its 3002 handler once.
TEST_F(GenericMDIChildTest, ExamineAttributesRunsInTheClientBeforeItReturns) {
    Activate(a);
    EXPECT_TRUE(frame->EvCommand(1307));
    EXPECT_EQ(client->Examined, 1);
}

// A new child starts untitled and unchanged, with the id given to its constructor and no datasets
// in use, and SetTitle is read back by GetTitle.
TEST_F(GenericMDIChildTest, BaseOperationsAndFlags) {
    EXPECT_TRUE(a->Untitled);
    EXPECT_FALSE(a->Changed);
    EXPECT_EQ(a->GetDocumentId(), kxCore::DocumentId(2));
    EXPECT_TRUE(a->GetDatasetsInUse().empty());
    a->SetTitle("Dataset 1");
    EXPECT_EQ(a->GetTitle(), "Dataset 1");
}

// ResizeWindow changes only the size. A 300 by 200 window at (30, 40) becomes 454 by 473 with its
// left and top edges where they were.
TEST_F(GenericMDIChildTest, ResizeKeepsThePlace) {
    a->SetWindowPos(30, 40, 300, 200, 0);
    owl::TRect before = a->GetWindowRect();
    a->ResizeWindow(454, 473);
    owl::TRect after = a->GetWindowRect();
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
    EXPECT_EQ(after.Width(), 454);
    EXPECT_EQ(after.Height(), 473);
}

}  // namespace
