// What the demo programs share: the program started with its main window
// and a scene set up once it shows, a stereo plot window opened as the plot
// command opens one, and a dialog's answer as the demo's exit status.
#pragma once

#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "Trevalinor/shell/TalvioApp.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/PlotWindow.h"
#include "Trevalinor/windows/PlotWindowCommands.h"
#include "platform/owl/Dialog.h"
#include "platform/owl/FrameWindow.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/plots/Plot.h"
#include "tlCore/plots/WhatToPlot.h"

namespace demo {

// 0 when the dialog was closed with OK, else 1.
inline int ExitStatus(int result) {
    return result == owl::IDOK ? 0 : 1;
}

// The program with its main window; Show runs once the window is on screen
// and settled, so that a screenshot finds what it sets up.
class DelayedApp : public TTalvioApp {
public:
    DelayedApp(const std::string& program, const std::string& file) : TTalvioApp(program, file) {}

    void InitMainWindow() override {
        TTalvioApp::InitMainWindow();
        QTimer::singleShot(700, [this] { Show(); });
    }

protected:
    virtual void Show() = 0;

    TTalvioMDIClient* Client() {
        return dynamic_cast<TTalvioMDIClient*>(GetMainWindow()->GetClientWindow());
    }
};

// A window of the client on the plot, shown, with the title given.
inline TPlotMDIChild* NewPlotWindow(TTalvioMDIClient& client,
                                    const std::shared_ptr<kxCore::Plot>& plot,
                                    const std::string& title) {
    auto* window = new TPlotMDIChild(client, plot->id(), plot, &client.PlotDisplay);
    window->Create();
    window->ShowWindow(owl::SW_SHOW);
    window->SetTitle(title);
    return window;
}

// The data added to the window's plot through its history, as the plot
// command adds them.
inline void PlotData(TPlotMDIChild& window,
                     const std::vector<std::shared_ptr<kxCore::GeoData>>& data,
                     const kxCore::WhatToPlot& what) {
    tlCommand::CommandManager::instance().doCommand(
        window.GetDocumentId(),
        std::make_shared<AddDataPlotCommand>(&window, data, what, *window.GetPlotParams().clone()));
}

}  // namespace demo
