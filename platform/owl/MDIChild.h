#pragma once

// TMDIChild: a window inside an MDI client (a QMdiSubWindow). Its client area
// is either the client window given to it or its own area, which paints
// through Paint and takes the mouse. Closing it (its close button or
// CloseWindow) asks CanClose and, when allowed, destroys and deletes the
// object. EvMDIActivate tells it that the active child changed.

#include "platform/owl/FrameWindow.h"

namespace owl {

class TMDIClient;

class TMDIChild : public TFrameWindow {
public:
    TMDIChild(TMDIClient& parent, const std::string& title = "", TWindow* clientWnd = nullptr,
              bool shrinkToClient = false, TModule* module = nullptr);
    ~TMDIChild() override;

    // Makes the window (its set-up sizes it) and places it in the client.
    bool Create() override;
    TMDIClient& GetMDIClient() const { return Client; }
    // Closes and deletes this child when CanClose allows; do not use it after.
    void CloseWindow(int retVal = 0) override;
    // activated is the handle of the child now active (null when none).
    virtual void EvMDIActivate(THandle activated, THandle deactivated);

protected:
    THandle MakeWidget(THandle parentWidget) override;
    void SetupWindow() override;

private:
    TMDIClient& Client;
};

}  // namespace owl
