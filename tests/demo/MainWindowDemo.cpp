// The program's main window with one of its menus pulled down, for a person
// to look at the items, their greying and the hint in the status bar, or
// with its About box open:
//   scripts/screenshot.sh -o file.png build/test/bin/main_window_demo "&File" [data file]
//   scripts/screenshot.sh -o about.png build/test/bin/main_window_demo about

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <string>

#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/shell/TalvioApp.h"
#include "platform/owl/FrameWindow.h"

namespace {

class DemoApp : public TTalvioApp {
public:
    DemoApp(const std::string& program, const std::string& start, const std::string& menu)
        : TTalvioApp(program, start), Menu(menu) {}

    void InitMainWindow() override {
        TTalvioApp::InitMainWindow();
        QTimer::singleShot(700, [this] { OpenMenu(); });
    }

private:
    void OpenMenu() {
        if (Menu == "about") {
            GetMainWindow()->SendCommand(CM_ABOUT);
            return;
        }
        auto* window = dynamic_cast<QMainWindow*>(GetMainWindow()->GetHandle());
        if (!window) return;
        for (QAction* popup : window->menuBar()->actions()) {
            if (popup->text().toStdString() != Menu || !popup->menu()) continue;
            window->menuBar()->setActiveAction(popup);
            // Highlight the first item so that its hint shows.
            for (QAction* item : popup->menu()->actions()) {
                if (!item->isSeparator()) {
                    popup->menu()->setActiveAction(item);
                    break;
                }
            }
        }
    }
    std::string Menu;
};

}  // namespace

int main(int argc, char** argv) {
    DemoApp app(argv[0], argc > 2 ? argv[2] : "", argc > 1 ? argv[1] : "&File");
    return app.Run();
}
