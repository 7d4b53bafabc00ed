// Contouring on screen, for a person to look at:
//   scripts/screenshot.sh -o contour-dialog.png build/test/bin/contour_demo dialog
//   scripts/screenshot.sh -o contour-seismic.png build/test/bin/contour_demo seismic
// (A contoured plot: build/test/bin/plot_window_demo contour.)

#include <QApplication>
#include <list>
#include <string>

#include "Trevalinor/dialogs/contour/ContourDlg.h"
#include "Trevalinor/dialogs/contour/ContourSeismicDlg.h"
#include "tests/demo/DemoSupport.h"

namespace {

// Sets the Kamb method on planes, then picks one of two dialogs over the same TData, so the only
// differences between the two screens are the dialog class, the file name and the starting contour
// and interval.
int ShowDialog(bool seismic) {
    kxCore::ContourParams params;
    params.contourMethod() = kxCore::Contour_Kamb;
    params.types().planes(true);
    // For the seismic dialog the contours start at 1500 and step by 250 (1500, 1750, 2000 and so
    // on); for the other they start at 2 and step by 2.
    params.startingContour() = seismic ? 1500.0 : 2.0;
    params.contourInterval() = seismic ? 250.0 : 2.0;
    kxCore::DatasetContains kinds;
    kinds.setHasPlanes();
    kinds.setHasLines();
    TContourDlg::TData data{&params, kinds};
    std::list<std::string> attributes = {"bedding"}, stations = {"S1", "S2"};
    const int result =
        seismic
            ? TContourSeismicDlg(data, "velocities.kxd", &attributes, &stations, nullptr).Execute()
            : TContourDlg(data, "faults_north_block.kxd", &attributes, &stations, nullptr)
                  .Execute();
    return demo::ExitStatus(result);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Any argument other than "seismic", or none, shows the plain contour dialog.
    const std::string what = argc > 1 ? argv[1] : "dialog";
    return ShowDialog(what == "seismic");
}
