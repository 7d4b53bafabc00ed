#pragma once

// The program as a user has it, brought into one of the window states whose
// menu and tool-bar states the command-state tests compare: the main window
// with its menu, tool bar and accelerators, the application's idle pass, and
// the user's ways to send a command (a menu item, an accelerator).

#include <memory>
#include <string>
#include <vector>

#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/DataDisplayMDIChild.h"
#include "Trevalinor/windows/PlotWindow.h"
#include "tests/Trevalinor/shell/ShellFixtures.h"
#include "tests/support/core/CoreReset.h"
#include "tests/support/gui/Driver.h"

class QAction;
class QMainWindow;
class QShortcut;

namespace commandStatesTest {

// No window; a data window of a plane, a line and a fault with the first
// and last rows selected; a stereo, a rose or a tangent plot of it made by
// the quick plot; the stereo plot with its region dialog open.
enum class Scene { NoWindow, Data, Stereo, Rose, Tangent, Region };
std::string Name(Scene scene);

class CommandStatesTest : public testSupport::CleanCoreTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A fresh run of the program, with a fresh driver.
    void Restart();

    // The application's own idle pass, as the event loop runs it whenever
    // it has nothing else to do.
    void Idle();
    // The scene as a user reaches it, idle in between; the program sits
    // idle once at start, with no window.
    void Build(Scene scene);

    // Every item of the menu bar (popups opened) and every tool-bar button, in order.
    std::vector<QAction*> MenuItems() const;
    std::vector<QAction*> ToolBarButtons() const;
    QAction* MenuItem(int id) const;
    // The accelerator of a command, or null.
    QShortcut* Shortcut(int id) const;
    // The user chooses the command's menu item, or presses its key.
    void Choose(int id);
    void Press(int id);

    // What the user could tell apart in the program: the menu and the bar,
    // the windows and their modes, the datasets, selections and histories.
    std::string Fingerprint();

    std::unique_ptr<owl::testing::Driver> driver;
    shellTest::DataFile file;
    std::unique_ptr<shellTest::TestApp> app;
    owl::TFrameWindow* frame = nullptr;
    QMainWindow* window = nullptr;
    TTalvioMDIClient* client = nullptr;
    TDataDisplayMDIChild* data = nullptr;
    TPlotMDIChild* plot = nullptr;

private:
    void Start();
};

}  // namespace commandStatesTest
