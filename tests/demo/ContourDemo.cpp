// Contouring on screen, for a person to look at:
//   scripts/screenshot.sh -o contour-dialog.png build/test/bin/contour_demo dialog
//   scripts/screenshot.sh -o contour-seismic.png build/test/bin/contour_demo seismic
//   scripts/screenshot.sh -o contoured-plot.png build/test/bin/contour_demo plot
// The last shows a stereo plot of two clusters in the main window, contoured
// from the menu (Kamb counting, filled), with the plot's legend.

#include <QApplication>
#include <memory>
#include <string>

#include "Trevalinor/dialogs/contour/ContourDlg.h"
#include "Trevalinor/dialogs/contour/ContourSeismicDlg.h"
#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/PlotWindow.h"
#include "Trevalinor/windows/PlotWindowCommands.h"
#include "platform/owl/DecoratedMDIFrame.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/plots/PlotManager.h"
#include "tlCore/plots/StereoPlotParams.h"

namespace {

// Poles of planes about 120/50 and lines about 300/40, spread a little.
void PlotClusters(kxCore::Plot& plot) {
    unsigned id = 1;
    for (int i = 0; i < 300; ++i) {
        const int strike = 120 + (i * 7) % 31 - 15, dip = 50 + (i * 5) % 23 - 11;
        plot.insert(kxCore::PackedOrientation(strike, dip), kxCore::GeoDataId(1, id++),
                    kxCore::Plot_Plane, 1.0f);
    }
    for (int i = 0; i < 150; ++i) {
        const int trend = 300 + (i * 5) % 27 - 13, plunge = 40 + (i * 3) % 17 - 8;
        plot.insert(kxCore::PackedOrientation(trend, plunge), kxCore::GeoDataId(1, id++),
                    kxCore::Plot_Line, 1.0f);
    }
}

int ShowContouredPlot(QApplication& app) {
    auto* client = new TTalvioMDIClient();
    owl::TDecoratedMDIFrame frame("Trevalinor", IDM_MAIN, *client, true);
    frame.Create();
    frame.SetWindowPos(0, 0, 900, 700, 0);
    frame.ShowWindow(owl::SW_SHOW);
    std::shared_ptr<kxCore::Plot> plot = kxCore::PlotManager::instance().construct("Stereo");
    auto& params = dynamic_cast<kxCore::StereoPlotParams&>(plot->plotParams());
    params.setPlaneStyle(kxCore::Plot_As_Pole);
    params.setShowPlotLegend(true);
    client->PlotDisplay.setDisplayPlotLegend(true);
    auto* window = new TPlotMDIChild(*client, plot->id(), plot, &client->PlotDisplay);
    window->Create();
    window->ShowWindow(owl::SW_SHOW);
    window->SetTitle("Clustered planes and lines");
    PlotClusters(*plot);
    window->ClearDisplay();
    plot->generatePlot();
    kxCore::ContourParams contours;
    contours.contourMethod() = kxCore::Contour_Kamb;
    contours.fillContourPaths(true);
    contours.types().planes(true);
    contours.types().lines(true);
    tlCommand::CommandManager::instance().doCommand(
        window->GetDocumentId(), std::make_shared<ContourPlotCommand>(window, contours));
    window->Invalidate(true);
    return app.exec();
}

int ShowDialog(bool seismic) {
    kxCore::ContourParams params;
    params.contourMethod() = kxCore::Contour_Kamb;
    params.types().planes(true);
    params.startingContour() = seismic ? 1500.0 : 2.0;
    params.contourInterval() = seismic ? 250.0 : 2.0;
    kxCore::DatasetContains kinds;
    kinds.setHasPlanes();
    kinds.setHasLines();
    TContourDlg::TData data{&params, kinds};
    std::list<std::string> attributes = {"bedding"}, stations = {"S1", "S2"};
    if (seismic)
        return TContourSeismicDlg(data, "velocities.kxd", &attributes, &stations, nullptr)
                           .Execute() == owl::IDOK
                   ? 0
                   : 1;
    return TContourDlg(data, "faults_north_block.kxd", &attributes, &stations, nullptr).Execute() ==
                   owl::IDOK
               ? 0
               : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string what = argc > 1 ? argv[1] : "dialog";
    if (what == "plot") return ShowContouredPlot(app);
    return ShowDialog(what == "seismic");
}
