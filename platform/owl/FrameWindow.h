#pragma once

// TFrameWindow: a window with an optional client window inside it. A frame
// routes a command it receives (from its menu, tool bar or accelerators, or
// sent to it) along its command chain: the client window's chain (for an MDI
// client: the active child's client window, the active child, the client),
// the frame, the application; the first response table that has the command
// runs it. Command states follow the same chain: the first enabler found
// decides; with none, a handled command is enabled and one that no table
// handles is greyed, except that a handled command whose state code sets
// through the menu (TMenu::EnableMenuItem) keeps the state code last gave it.

#include <memory>
#include <vector>

#include "platform/owl/Window.h"

namespace owl {

class TMenu;
namespace detail {
struct TFrameData;
}

constexpr int CM_CASCADECHILDREN = 24361, CM_TILECHILDREN = 24362;

class TFrameWindow : public TWindow {
public:
    TFrameWindow(TWindow* parent, const std::string& title = "", TWindow* clientWnd = nullptr,
                 bool shrinkToClient = false, TModule* module = nullptr);
    ~TFrameWindow() override;

    TWindow* GetClientWindow() const { return ClientWnd; }
    // The handlers a command is offered to, in order.
    virtual std::vector<TEventHandler*> GetCommandChain();
    bool EvCommand(int id, int notifyCode = 0) override;
    bool EvCommandEnable(TCommandEnabler& ce) override;
    // Runs the enablers of every command the frame shows (menus, tool bar).
    virtual void UpdateCommandStates();
    // The state of one command after its enablers: enabled or greyed.
    bool IsCommandEnabled(int id);
    // The menu bar, or null for a frame without one.
    virtual TMenu* GetMenu() { return nullptr; }
    // The window's icon: the icon resource id (FindIcon), set now or when
    // the window is made.
    void SetIcon(TModule* module, const TResId& id);
    void SetIconSm(TModule* module, const TResId& id) { SetIcon(module, id); }

    THandle GetClientHandle() const override;

    // The facade's own state of the frame (actions, menu, client area).
    std::unique_ptr<detail::TFrameData> FrameData;

protected:
    void SetupWindow() override;
    THandle MakeWidget(THandle parentWidget) override;
    TWindow* ClientWnd;
    bool ShrinkToClient;

private:
    void ApplyIcon();
    TResId IconId;
    bool HasIcon = false;
};

}  // namespace owl
