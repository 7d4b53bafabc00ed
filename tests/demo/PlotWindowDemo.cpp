// The plot window's tools and dialogs on screen, for a person to look at:
//   scripts/screenshot.sh -o cone.png build/test/bin/plot_window_demo cone
//   scripts/screenshot.sh -o freehand.png build/test/bin/plot_window_demo freehand
//   scripts/screenshot.sh -o annotation.png build/test/bin/plot_window_demo annotation
//   scripts/screenshot.sh -o interactive.png build/test/bin/plot_window_demo interactive
//   scripts/screenshot.sh -o name.png build/test/bin/plot_window_demo name
//   scripts/screenshot.sh -o contoured.png build/test/bin/plot_window_demo contour
//   scripts/screenshot.sh -o contoured150.png build/test/bin/plot_window_demo contour 150
// The first two show a stereo plot of two clusters in the main window, with the
// region dialog and its cone, or with a freehand outline and annotations; the
// last the plot contoured (Kamb counting, filled) with its legend, on a plot of
// the size given after it (400 when none is).

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "Trevalinor/dialogs/plotwindow/ChooseInteractiveHighlightOptDlg.h"
#include "Trevalinor/dialogs/plotwindow/ChooseNameDlg.h"
#include "Trevalinor/dialogs/plotwindow/CreatePlotLabelDlg.h"
#include "Trevalinor/dialogs/plotwindow/SelectByRegionDlg.h"
#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/ResourceIds.h"
#include "Trevalinor/shell/client/TalvioMDIClient.h"
#include "Trevalinor/windows/PlotWindow.h"
#include "Trevalinor/windows/PlotWindowCommands.h"
#include "platform/owl/DecoratedMDIFrame.h"
#include "tests/demo/DemoSupport.h"
#include "tlCommand/CommandManager.h"
#include "tlCore/plots/AnnotationManager.h"
#include "tlCore/plots/ContourParams.h"
#include "tlCore/plots/PlotManager.h"
#include "tlCore/plots/StereoPlotParams.h"
#include "tlCore/plots/kxPlotDefaults.h"

namespace {

using ornGraphics::RGBColor;

// Poles of planes about 030/40 and lines about 300/40, a few degrees apart.
void PlotClusters(kxCore::Plot& plot) {
    // One counter runs through both loops, so the 60 planes get ids (1,1) to (1,60) and the 30
    // lines (1,61) to (1,90), all in dataset 1.
    unsigned id = 1;
    for (int i = 0; i < 60; ++i) {
        // (i*7)%13 runs from 0 to 12, so strikes span 114 to 126 and dips span 45 to 55. For i=3:
        // 21%13=8 gives strike 122, and 15%11=4 gives dip 49. A plane striking 120 and dipping 50
        // has its pole at 030/40, which is where the cluster sits.
        const int strike = 120 + (i * 7) % 13 - 6, dip = 50 + (i * 5) % 11 - 5;
        plot.insert(kxCore::PackedOrientation(strike, dip), kxCore::GeoDataId(1, id++),
                    kxCore::Plot_Plane, 1.0f);
    }
    for (int i = 0; i < 30; ++i) {
        // Trends span 296 to 304 and plunges span 37 to 43. For i=2: 10%9=1 gives trend 297, and
        // 6%7=6 gives plunge 43.
        const int trend = 300 + (i * 5) % 9 - 4, plunge = 40 + (i * 3) % 7 - 3;
        plot.insert(kxCore::PackedOrientation(trend, plunge), kxCore::GeoDataId(1, id++),
                    kxCore::Plot_Line, 1.0f);
    }
}

// The label goes through the command manager on the window's document, as a plot command would,
// rather than being added to the plot directly. It has a pale yellow fill and dark blue text, at
// (x, y) in plot coordinates.
void Annotate(TPlotMDIChild& window, const std::string& text, float x, float y) {
    kxCore::TextPlotAnnotationParams label({x, y}, 16, 80, RGBColor(255, 255, 210),
                                           RGBColor(0, 0, 120), true, true, true, text,
                                           RGBColor(0, 0, 120));
    tlCommand::CommandManager::instance().doCommand(
        window.GetDocumentId(), std::make_shared<CreateAnnotationPlotCommand>(&window, label));
}

// Counts both planes and lines by Kamb's method and fills the paths between contours, applied as a
// command on the window's document.
void Contour(TPlotMDIChild& window) {
    kxCore::ContourParams contours;
    contours.contourMethod() = kxCore::Contour_Kamb;
    contours.fillContourPaths(true);
    contours.types().planes(true);
    contours.types().lines(true);
    tlCommand::CommandManager::instance().doCommand(
        window.GetDocumentId(), std::make_shared<ContourPlotCommand>(&window, contours));
}

// Builds its own MDI frame instead of using the demo app, so no data file or main-window menu is
// involved. The frame grows with side and is at least 900 by 640: a side of 400 gives 900 by 640,
// and 700 gives 1000 by 940.
int ShowPlotWindow(QApplication& app, const std::string& what, int side) {
    const bool cone = what == "cone", contour = what == "contour";
    auto* client = new TTalvioMDIClient();
    owl::TDecoratedMDIFrame frame("Trevalinor", IDM_MAIN, *client, true);
    frame.Create();
    frame.SetWindowPos(0, 0, std::max(900, side + 300), std::max(640, side + 240), 0);
    frame.ShowWindow(owl::SW_SHOW);
    std::shared_ptr<kxCore::Plot> plot = kxCore::PlotManager::instance().construct("Stereo");
    // The cast to a reference throws std::bad_cast if the "Stereo" plot's parameters are not
    // StereoPlotParams.
    auto& params = dynamic_cast<kxCore::StereoPlotParams&>(plot->plotParams());
    // Planes are drawn as poles, so the plane cluster shows as points around 030/40 next to the
    // line cluster around 300/40.
    params.setPlaneStyle(kxCore::Plot_As_Pole);
    // The legend is turned on only for "contour", both in the plot's parameters and in the
    // client's display settings.
    params.setShowPlotLegend(contour);
    const float offset = static_cast<float>(kxCore::kxPlotDefaults::Plot_Frame_Offset);
    // The plot is square, side by side, with the default frame offset on both axes.
    params.getPlotSize().init(static_cast<float>(side), static_cast<float>(side), offset, offset,
                              kxCore::PlotSize::Point(0, 0));
    client->PlotDisplay.setDisplayPlotLegend(contour);
    TPlotMDIChild* window = demo::NewPlotWindow(*client, plot, "Clustered planes and lines");
    // The points are added after the window exists, and the display is cleared before the plot is
    // regenerated, so the first paint shows the clusters.
    PlotClusters(*plot);
    window->ClearDisplay();
    plot->generatePlot();
    if (contour) {
        Contour(*window);
    } else if (cone) {
        // These statics are set before the command opens the dialog, giving a cone at azimuth 30,
        // plunge 40 and half-angle 15, around the pole cluster.
        SelectByRegionDlg::LastAzimuth = 30;
        SelectByRegionDlg::LastPlunge = 40;
        SelectByRegionDlg::LastHalfAngle = 15;
        window->SendCommand(CM_SELECTBYREGION);
        // RegionDlg is only used after CM_SELECTBYREGION, and the dialog is then moved to (520,
        // 120).
        window->RegionDlg->GetHandle()->move(520, 120);
    } else {
        // A fresh annotation manager is given to the window before freehand drawing starts and
        // before the two labels are added.
        window->Annotations = std::make_shared<kxCore::AnnotationManager>();
        window->SendCommand(CM_BEGINFREEHAND);
        for (int i = 0; i < 60; ++i) {
            // a steps through 60 angles from 0 to just below 2π. The outline is an ellipse centred
            // at (279, 123) with radii 50 and 35, plus a three-lobed wobble of 6 in y. For i=0 the
            // point is (329, 123); for i=15 it is 279 and 123+35−6=152.
            const double a = 2 * 3.14159265358979 * i / 60;
            window->FreehandPoints.push_back(
                {279 + static_cast<int>(std::lround(50 * std::cos(a))),
                 123 + static_cast<int>(std::lround(35 * std::sin(a) + 6 * std::sin(3 * a)))});
        }
        // At y=185 the label sits below the outline, whose lowest point is about y=164.
        Annotate(*window, "Poles of bedding", 279, 185);
        Annotate(*window, "Fold axes", 118, 205);
    }
    // Invalidate(true) asks for one repaint after all the changes, and the event loop's result
    // becomes the exit status.
    window->Invalidate(true);
    return app.exec();
}

int ShowAnnotationDialog() {
    // The dialog gets the same colours and text as the labels on the plot, with position and both
    // numbers left at zero.
    kxCore::TextPlotAnnotationParams params({0, 0}, 0, 0, RGBColor(255, 255, 210),
                                            RGBColor(0, 0, 120), true, true, true,
                                            "Poles of bedding", RGBColor(0, 0, 120));
    return demo::ExitStatus(TCreatePlotLabelDlg(&params, nullptr).Execute());
}

int ShowInteractiveDialog() {
    kxCore::InteractivePlotParams plot;
    kxCore::InteractiveDataParams data;
    // Two dataset names are offered, tied to ids 1 and 2.
    ChooseInteractiveHighlightOptDlg::DatasetNames datasets = {
        {"faults_north_block.kxd", kxCore::DatasetId(1)}, {"Synthetic data", kxCore::DatasetId(2)}};
    return demo::ExitStatus(
        ChooseInteractiveHighlightOptDlg(&plot, &data, &datasets, nullptr).Execute());
}

int ShowNameDialog() {
    // The name dialog opens on "Stereo Plot 1".
    std::string name = "Stereo Plot 1";
    return demo::ExitStatus(ChooseNameDlg(&name, nullptr).Execute());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string what = argc > 1 ? argv[1] : "cone";
    // The side is at least 100. A non-numeric argument reads as 0 and becomes 100, and with no
    // argument the side is 400.
    const int side = argc > 2 ? std::max(100, std::atoi(argv[2])) : 400;
    // "freehand" and "contour" open the plot window directly. "cone", and any other word that is
    // not a dialog name, reach the last line, which opens it with "cone".
    if (what == "freehand" || what == "contour") return ShowPlotWindow(app, what, side);
    if (what == "annotation") return ShowAnnotationDialog();
    if (what == "interactive") return ShowInteractiveDialog();
    if (what == "name") return ShowNameDialog();
    return ShowPlotWindow(app, "cone", side);
}
