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
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "tests/demo/DemoSupport.h"
#include "tlCore/data/DataManager.h"
#include "tlCore/files/kxIEColumnOptions.h"
#include "tlCore/files/kxIEDataTypeOrder.h"
#include "tlCore/plots/ContourParams.h"
#include "tlCore/plots/PlotManager.h"

namespace {

class DemoApp : public demo::DelayedApp {
public:
    DemoApp(const std::string& program, const std::string& file, const std::string& menu)
        : DelayedApp(program, menu == "plot" ? "" : file), Menu(menu), File(file) {}

private:
    void Show() override {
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
        TTalvioMDIClient* client = Client();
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
        TPlotMDIChild* window = demo::NewPlotWindow(*client, plot, File);
        kxCore::WhatToPlot what;
        what.types().planes(true);
        what.types().lines(true);
        what.setPlotPolesToPlanes(true);
        demo::PlotData(*window, list, what);
        kxCore::ContourParams contours;
        contours.contourMethod() = kxCore::Contour_Kamb;
        contours.signifSigma() = 2.0;
        contours.gridSize() = 50;
        contours.types().planes(true);
        tlCommand::CommandManager::instance().doCommand(
            window->GetDocumentId(), std::make_shared<ContourPlotCommand>(window, contours));
    }

    std::string Menu;
    std::string File;
};

}  // namespace

int main(int argc, char** argv) {
    DemoApp app(argv[0], argc > 2 ? argv[2] : "", argc > 1 ? argv[1] : "&File");
    return app.Run();
}
