#pragma once

// TApplication: the program's one application object. It owns the Qt
// application (unless one exists already, as in a test run), the main
// window, and the message loop that Run() runs. It lives in main's scope:
// its destructor takes the main window and then the Qt application down, so
// both are gone before main returns and before any exit handler runs. While the loop waits it runs
// IdleAction, which updates the enabled state of the main window's commands. The application is the
// last stop of command routing, so its response table may answer commands.

#include <memory>
#include <string>

#include "platform/owl/EventHandler.h"
#include "platform/owl/Module.h"

class QApplication;

namespace owl {

class TFrameWindow;

class TApplication : public TEventHandler {
public:
    explicit TApplication(const std::string& name = "", TModule* module = nullptr);
    ~TApplication() override;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // InitInstance, then runs the loop until PostQuitMessage; returns the exit code.
    int Run();
    // InitMainWindow, then creates and shows the main window.
    virtual void InitInstance();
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
    std::unique_ptr<QApplication> OwnedQt;  // first: it goes last
    std::string Name;
    TModule* Module;
    std::unique_ptr<TFrameWindow> MainWindow;
    int CmdShow = 1;
    bool InIdle = false;
};

// The running application object, or null.
TApplication* GetApplicationObject();

}  // namespace owl
