#pragma once

// TDecoratedMDIFrame: the main window (a QMainWindow) around an MDI client,
// with the menu bar built from a menu resource, an accelerator table, and the
// bars inserted into it (a tool bar at the top, a status bar at the bottom).
// Menu items and tool-bar buttons share one action per command id. Command
// states are updated when the application is idle and before a popup shows;
// with menu tracking on, a highlighted item's string-table hint shows in the
// status bar. An accelerator runs its command only while the command is on.
// Closing asks the client (one of its children) once, like every child.

#include <memory>
#include <vector>

#include "platform/owl/FrameWindow.h"
#include "platform/owl/Gadgets.h"
#include "platform/owl/Menu.h"

namespace owl {

class TMDIClient;

class TDecoratedMDIFrame : public TFrameWindow {
public:
    TDecoratedMDIFrame(const std::string& title, const TResId& menuResId, TMDIClient& client,
                       bool trackMenuSelection = false, TModule* module = nullptr);
    ~TDecoratedMDIFrame() override;

    enum TLocation { Top, Bottom };
    // Takes ownership of the bar.
    void Insert(TGadgetWindow& bar, TLocation location);
    void SetMenuDescr(const TResId& menuResId) { MenuId = menuResId; }
    void AssignAccelTable(const TResId& accelResId) { AccelId = accelResId; }
    TMDIClient& GetMDIClient() const { return Client; }
    TMenu* GetMenu() override;

protected:
    THandle MakeWidget(THandle parentWidget) override;
    void SetupWindow() override;

private:
    void BuildMenu();
    void BuildAccelerators();
    TMDIClient& Client;
    TResId MenuId;
    TResId AccelId;
    std::vector<std::pair<std::unique_ptr<TGadgetWindow>, TLocation>> Bars;
};

}  // namespace owl
