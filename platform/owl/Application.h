#pragma once

// TApplication: the program's one application object. It owns the Qt
// application (made on first need), the main window, and the message loop
// that Run() runs. While the loop waits it runs IdleAction, which updates the
// enabled state of the main window's commands. The application is the last
// stop of command routing, so its response table may answer commands.

#include <memory>
#include <string>

#include "platform/owl/EventHandler.h"
#include "platform/owl/Module.h"

namespace owl {

class TFrameWindow;

class TApplication : public TEventHandler {
public:
    explicit TApplication(const std::string& name = "", TModule* module = nullptr);
    ~TApplication() override;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // InitMainWindow, then creates and shows the main window and runs the
    // loop until PostQuitMessage; returns the exit code.
    int Run();
    virtual void InitMainWindow();
    // Takes ownership of the main window.
    void SetMainWindow(TFrameWindow* window);
    TFrameWindow* GetMainWindow() const { return MainWindow.get(); }
    int GetCmdShow() const { return CmdShow; }
    void SetCmdShow(int cmdShow) { CmdShow = cmdShow; }
    TModule* GetModule() const { return Module; }
    const std::string& GetName() const { return Name; }

    // Runs when the loop has nothing to do; the base updates command states.
    virtual bool IdleAction(long idleCount);
    // Ends the loop with exitCode once control returns to it.
    void PostQuitMessage(int exitCode);

private:
    std::string Name;
    TModule* Module;
    std::unique_ptr<TFrameWindow> MainWindow;
    int CmdShow = 1;
    bool InIdle = false;
};

// The running application object, or null.
TApplication* GetApplicationObject();

}  // namespace owl
