// Commands and their enabling through a small MDI frame with two children.

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/owl/Application.h"
#include "platform/owl/DecoratedMDIFrame.h"
#include "platform/owl/MDIChild.h"
#include "platform/owl/MDIClient.h"
#include "platform/owl/Resources.h"

namespace {

// Each id is named after the table that handles it: CmShared is in both the child and client
// tables, CmNobody is in none.
constexpr int CmChildOnly = 5001, CmClientOnly = 5002, CmFrameOnly = 5003, CmAppOnly = 5004,
              CmShared = 5005, CmNobody = 5006, CmNoEnabler = 5007;

// Registers menu 9901, which the TestFrame constructor loads. A namespace-scope bool makes this
// run before any test builds a frame.
const bool menuRegistered = owl::RegisterMenu({9901,
                                               {{"&Test",
                                                 {{CmChildOnly, "Child"},
                                                  {CmClientOnly, "Client"},
                                                  {},
                                                  {CmFrameOnly, "Frame"},
                                                  {CmAppOnly, "App"},
                                                  {CmShared, "Shared"},
                                                  {CmNobody, "Nobody"},
                                                  {CmNoEnabler, "No enabler"}}}}});

// All handlers append here; SetUp clears it before each test.
std::vector<std::string> calls;

class TestChild : public owl::TMDIChild {
public:
    TestChild(owl::TMDIClient& client, const std::string& name, bool enableShared)
        : owl::TMDIChild(client, name), Name(name), EnableShared(enableShared) {}
    std::string Name;
    bool EnableShared;

protected:
    void CmChild() { calls.push_back(Name + ":child"); }
    void CmSharedHere() { calls.push_back(Name + ":shared"); }
    // Enables CmShared only for the child built with the flag true, which here is "first".
    void CeShared(owl::TCommandEnabler& ce) { ce.Enable(EnableShared); }
    DECLARE_RESPONSE_TABLE(TestChild);
};
DEFINE_RESPONSE_TABLE1(TestChild, owl::TMDIChild)
EV_COMMAND(CmChildOnly, CmChild), EV_COMMAND(CmShared, CmSharedHere),
    EV_COMMAND_ENABLE(CmShared, CeShared), END_RESPONSE_TABLE;

class TestClient : public owl::TMDIClient {
protected:
    void CmClient() { calls.push_back("client"); }
    void CmSharedHere() { calls.push_back("client:shared"); }
    void CmNoEnablerHere() { calls.push_back("client:noenabler"); }
    DECLARE_RESPONSE_TABLE(TestClient);
};
// The client handles CmShared too, but the active child answers first. CmNoEnabler has a handler
// and no enabler.
DEFINE_RESPONSE_TABLE1(TestClient, owl::TMDIClient)
EV_COMMAND(CmClientOnly, CmClient), EV_COMMAND(CmShared, CmSharedHere),
    EV_COMMAND(CmNoEnabler, CmNoEnablerHere), END_RESPONSE_TABLE;

class TestFrame : public owl::TDecoratedMDIFrame {
public:
    explicit TestFrame(owl::TMDIClient& client) : owl::TDecoratedMDIFrame("Frame", 9901, client) {}

protected:
    void CmFrame() { calls.push_back("frame"); }
    DECLARE_RESPONSE_TABLE(TestFrame);
};
DEFINE_RESPONSE_TABLE1(TestFrame, owl::TDecoratedMDIFrame)
EV_COMMAND(CmFrameOnly, CmFrame), END_RESPONSE_TABLE;

class TestApp : public owl::TApplication {
protected:
    void CmApp() { calls.push_back("app"); }
    DECLARE_RESPONSE_TABLE(TestApp);
};
DEFINE_RESPONSE_TABLE1(TestApp, owl::TApplication)
EV_COMMAND(CmAppOnly, CmApp), END_RESPONSE_TABLE;

class CommandRouting : public ::testing::Test {
protected:
    // The client is made before the frame, which takes it. The frame is set as the main window
    // before Create. second is activated last, so it is the active child when each test starts.
    void SetUp() override {
        calls.clear();
        client = new TestClient();
        frame = new TestFrame(*client);
        app.SetMainWindow(frame);
        frame->Create();
        frame->ShowWindow(owl::SW_SHOW);
        first = new TestChild(*client, "first", true);
        first->Create();
        second = new TestChild(*client, "second", false);
        second->Create();
        Activate(second);
    }
    void Activate(TestChild* child) {
        // Sends activation with the child's handle as the first parameter, which changes the
        // client's active child.
        client->ReceiveMessage(owl::WM_MDIACTIVATE,
                               reinterpret_cast<owl::TParam1>(child->GetHandle()));
    }
    TestApp app;
    TestClient* client = nullptr;
    TestFrame* frame = nullptr;
    TestChild* first = nullptr;
    TestChild* second = nullptr;
};

TEST_F(CommandRouting, CommandGoesToTheFirstTableThatHasIt) {
    struct Case {
        int Id;
        const char* Expected;
    };
    // The search order is active child, client, frame and application. CmShared reaches second,
    // not the client, and each command runs exactly one handler.
    const Case cases[] = {{CmChildOnly, "second:child"},
                          {CmClientOnly, "client"},
                          {CmFrameOnly, "frame"},
                          {CmAppOnly, "app"},
                          {CmShared, "second:shared"}};
    for (const Case& c : cases) {
        calls.clear();
        EXPECT_TRUE(frame->EvCommand(c.Id)) << c.Id;
        ASSERT_EQ(calls.size(), 1u) << c.Id;
        EXPECT_EQ(calls[0], c.Expected);
    }
    calls.clear();
    // A command that no table has returns false and runs nothing.
    EXPECT_FALSE(frame->EvCommand(CmNobody));
    EXPECT_TRUE(calls.empty());
}

TEST_F(CommandRouting, TheActiveChildChangesWhoAnswers) {
    Activate(first);
    EXPECT_EQ(client->GetActiveMDIChild(), first);
    frame->EvCommand(CmChildOnly);
    Activate(second);
    frame->EvCommand(CmChildOnly);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:child", "second:child"}));
}

TEST_F(CommandRouting, EnablersDecideAndUnhandledCommandsAreGreyed) {
    // second is active, and its enabler says no even though the client also handles CmShared.
    EXPECT_FALSE(frame->IsCommandEnabled(CmShared));  // second's enabler says no
    Activate(first);
    EXPECT_TRUE(frame->IsCommandEnabled(CmShared));
    EXPECT_TRUE(frame->IsCommandEnabled(CmClientOnly));
    EXPECT_TRUE(frame->IsCommandEnabled(CmAppOnly));
    EXPECT_FALSE(frame->IsCommandEnabled(CmNobody));
}

TEST_F(CommandRouting, AHandledCommandWithoutEnablerKeepsTheStateCodeGaveIt) {
    owl::TMenu* menu = frame->GetMenu();
    ASSERT_TRUE(menu->HasItem(CmNoEnabler));
    // Disables the item and renames it from code; an update pass must leave both the state and the
    // text alone.
    menu->EnableMenuItem(CmNoEnabler, owl::MF_GRAYED);
    menu->ModifyMenu(CmNoEnabler, owl::MF_STRING, CmNoEnabler, "Cannot Undo");
    frame->UpdateCommandStates();
    EXPECT_FALSE(menu->IsItemEnabled(CmNoEnabler));
    EXPECT_EQ(menu->GetMenuString(CmNoEnabler), "Cannot Undo");
    menu->EnableMenuItem(CmNoEnabler, owl::MF_ENABLED);
    frame->UpdateCommandStates();
    EXPECT_TRUE(menu->IsItemEnabled(CmNoEnabler));
    EXPECT_FALSE(menu->IsItemEnabled(CmNobody));
}

// An idle pass without the window that handles a command greys it; once that
// window is back, the next pass enables it again.
TEST_F(CommandRouting, AHandledCommandWithoutEnablerIsEnabledAgainWhenItsWindowReturns) {
    // With both children closed, no table handles CmChildOnly, so the update pass greys it.
    first->CloseWindow();
    second->CloseWindow();
    frame->UpdateCommandStates();
    EXPECT_FALSE(frame->GetMenu()->IsItemEnabled(CmChildOnly));
    auto* third = new TestChild(*client, "third", true);
    third->Create();
    Activate(third);
    frame->UpdateCommandStates();
    EXPECT_TRUE(frame->GetMenu()->IsItemEnabled(CmChildOnly));
    EXPECT_TRUE(frame->GetMenu()->IsItemEnabled(CmNoEnabler));
    EXPECT_FALSE(frame->GetMenu()->IsItemEnabled(CmNobody));
}

// The handler has already run when SendCommand returns. Sent to a child, only the child's own
// table is searched, so a client command returns false.
TEST_F(CommandRouting, ACommandSentToTheFrameHasRunWhenSendReturns) {
    EXPECT_TRUE(frame->SendCommand(CmClientOnly));
    EXPECT_EQ(calls, (std::vector<std::string>{"client"}));
    // Sent to a child directly, only the child's table answers.
    EXPECT_FALSE(first->SendCommand(CmClientOnly));
}

TEST_F(CommandRouting, AClosedChildIsGoneFromTheClient) {
    // Closing a child removes it from the client's list, leaving only second.
    first->CloseWindow();
    ASSERT_EQ(client->GetMDIChildren().size(), 1u);
    EXPECT_EQ(client->GetMDIChildren()[0], second);
}

}  // namespace
