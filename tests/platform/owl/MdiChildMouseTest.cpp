// The mouse in an MDI child's client area reaches the child once, at client
// coordinates, also when its handlers let the default processing run first.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/owl/DecoratedMDIFrame.h"
#include "platform/owl/MDIChild.h"
#include "platform/owl/MDIClient.h"
#include "tests/support/gui/Mouse.h"

namespace {

// Each call is stored as its name and client point, so one comparison checks count, order and
// coordinates together.
class MouseChild : public owl::TMDIChild {
public:
    explicit MouseChild(owl::TMDIClient& client) : owl::TMDIChild(client, "Mouse") {}
    std::vector<std::string> Calls;

    void EvLButtonDown(owl::uint, const owl::TPoint& p) override { Record("down", p); }
    void EvLButtonUp(owl::uint, const owl::TPoint& p) override { Record("up", p); }
    void EvLButtonDblClk(owl::uint, const owl::TPoint& p) override { Record("double", p); }
    void EvRButtonDown(owl::uint, const owl::TPoint& p) override { Record("right", p); }
    void EvMouseMove(owl::uint, const owl::TPoint& p) override { Record("move", p); }

private:
    // Default processing runs before the record, so if it sent the event on and it reached the
    // child again, that would show as an extra entry.
    void Record(const char* what, const owl::TPoint& p) {
        DefaultProcessing();
        Calls.push_back(std::string(what) + " " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
};

TEST(MdiChildMouse, EachEventReachesTheChildOnceAtClientCoordinates) {
    auto* client = new owl::TMDIClient();
    owl::TDecoratedMDIFrame frame("Frame", 0, *client);
    frame.Create();
    frame.SetWindowPos(0, 0, 600, 500, 0);
    frame.ShowWindow(owl::SW_SHOW);
    auto* child = new MouseChild(*client);
    child->Create();
    child->ShowWindow(owl::SW_SHOW);

    owl::testing::MouseDown(*child, {40, 50});
    owl::testing::MouseMove(*child, {45, 52});
    owl::testing::MouseUp(*child, {45, 52});
    // The right click shows only as "right", because MouseChild overrides no handler for the right
    // button going up.
    owl::testing::RightClick(*child, {60, 70});
    // A double click arrives as down, up, double, up: the second press comes only as the double,
    // with no second down.
    owl::testing::DoubleClick(*child, {80, 90});
    // The window system moves the mouse to each new place first.
    EXPECT_EQ(child->Calls,
              (std::vector<std::string>{"move 40,50", "down 40,50", "move 45,52", "up 45,52",
                                        "move 60,70", "right 60,70", "move 80,90", "down 80,90",
                                        "up 80,90", "double 80,90", "up 80,90"}));
}

}  // namespace
