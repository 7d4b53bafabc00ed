// The program's main window with one of its menus pulled down, for a person
// to look at the items, their greying and the hint in the status bar, or
// with its About box open:
//   scripts/screenshot.sh -o file.png build/test/bin/main_window_demo "&File" [data file]
//   scripts/screenshot.sh -o about.png build/test/bin/main_window_demo about
// or with a plot window showing a contoured stereo plot of a data file:
//   scripts/screenshot.sh -o plot.png build/test/bin/main_window_demo plot data.kxd

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/shell/TalvioApp.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/PlotWindow.h"
#include "Trevalinor/windows/PlotWindowCommands.h"
#include "platform/owl/FrameWindow.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"
#include "tlCore/plots/ContourParams.h"
#include "tlCore/plots/PlotManager.h"

namespace {

class DemoApp : public TTalvioApp {
public:
    DemoApp(const std::string& program, const std::string& file, const std::string& menu)
        : TTalvioApp(program, menu == "plot" ? "" : file), Menu(menu), File(file) {}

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
        if (Menu == "plot") {
            OpenPlotWindow();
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
    // A stereo plot of the file's data, planes as poles, contoured by Kamb's
    // method, in a plot window of the main frame.
    void OpenPlotWindow() {
        auto* client = dynamic_cast<TTalvioMDIClient*>(GetMainWindow()->GetClientWindow());
        if (!client) return;
        kxCore::DataManager& data = kxCore::DataManager::instance();
        kxCore::DatasetId id;
        if (data.createDataset(id, File, false, kxCore::DatasetId::badId()) != 1) return;
        std::ifstream in(File, std::ios::binary);
        kxCore::kxIEColumnOptions options;
        options.initBinary();
        data.addData(id, options, kxCore::kxIEDataTypeOrder(), in);
        std::vector<std::shared_ptr<kxCore::GeoData>> list;
        data.getDataPtrList(id, list);

        auto plot = kxCore::PlotManager::instance().construct("Stereo");
        if (!plot) return;
        auto* window = new TPlotMDIChild(*client, plot->id(), plot, &client->PlotDisplay);
        window->Create();
        window->ShowWindow(owl::SW_SHOW);
        window->SetTitle(File);
        kxCore::WhatToPlot what;
        what.types().planes(true);
        what.types().lines(true);
        what.setPlotPolesToPlanes(true);
        auto& commands = tlCommand::CommandManager::instance();
        commands.doCommand(window->GetDocumentId(),
                           std::make_shared<AddDataPlotCommand>(window, list, what,
                                                                *window->GetPlotParams().clone()));
        kxCore::ContourParams contours;
        contours.contourMethod() = kxCore::Contour_Kamb;
        contours.signifSigma() = 2.0;
        contours.gridSize() = 50;
        contours.types().planes(true);
        commands.doCommand(window->GetDocumentId(),
                           std::make_shared<ContourPlotCommand>(window, contours));
    }

    std::string Menu;
    std::string File;
};

}  // namespace

int main(int argc, char** argv) {
    DemoApp app(argv[0], argc > 2 ? argv[2] : "", argc > 1 ? argv[1] : "&File");
    return app.Run();
}
