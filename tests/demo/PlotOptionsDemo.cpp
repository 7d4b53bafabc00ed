// The plot option sheets and dialogs on screen, for a person to look at:
//   scripts/screenshot.sh -o configuration.png build/test/bin/plot_options_demo configuration
//   [page] scripts/screenshot.sh -o rose.png build/test/bin/plot_options_demo rose
//   scripts/screenshot.sh -o tangent.png build/test/bin/plot_options_demo tangent
//   scripts/screenshot.sh -o size.png build/test/bin/plot_options_demo size
//   scripts/screenshot.sh -o type.png build/test/bin/plot_options_demo type
//   scripts/screenshot.sh -o highlight.png build/test/bin/plot_options_demo highlight
// "configuration" is the quick plot's sheet with its four pages; page (0 to
// 3) is the one shown first.

#include <QApplication>
#include <cstdlib>
#include <string>

#include "Trevalinor/dialogs/lists/ListPlotWindowsPage.h"
#include "Trevalinor/dialogs/plotoptions/ChoosePlotDisplayOptDlg.h"
#include "Trevalinor/dialogs/plotoptions/ChoosePlotHighlightOptDlg.h"
#include "Trevalinor/dialogs/plotoptions/ChoosePlotSizeDlg.h"
#include "Trevalinor/dialogs/plotoptions/ChoosePlotTypeDlg.h"
#include "Trevalinor/dialogs/plotoptions/PlotDataPage.h"
#include "Trevalinor/dialogs/plotoptions/PlotTypePages.h"
#include "Trevalinor/resources/PlotDisplayOptIds.h"
#include "Trevalinor/shell/GenericPropertySheet.h"
#include "tests/demo/DemoSupport.h"
#include "tlCore/plots/PlotState.h"
#include "tlCore/plots/RosePlotParams.h"
#include "tlCore/plots/StereoPlotParams.h"
#include "tlCore/plots/TangentPlotParams.h"

namespace {

// Puts four pages on one sheet: data, stereo type, common options and overlay list. startPage
// picks the page shown first, counted in that order from 0.
int ShowConfiguration(unsigned startPage) {
    kxCore::WhatToPlot what;
    // The data page is told that the dataset holds planes, lines and faults, alongside the
    // attributes and stations filled in below.
    kxCore::DatasetContains contents(kxCore::DatasetContains::Planes |
                                     kxCore::DatasetContains::Lines |
                                     kxCore::DatasetContains::Faults);
    TPlotDataPage::TData data(&what, &contents, true, true, 1, "faults_north_block.kxd");
    data.Attributes = {"Red", "Green", "Blue", "Sandstone"};
    data.Stations = {"S1", "S2", "S3"};
    kxCore::StereoPlotParams params;
    kxCore::PlotDisplayParams display;
    // The common-options page works on display, which is filled from the stereo parameters first,
    // so both pages start from the same stereo settings.
    params.getDisplayCommon(display);
    kxCore::PlotState flags;
    std::list<std::string> names = {"faults_north_block.kxd", "Lineations 2"}, chosen;
    std::vector<int> rows;
    // The sheet is declared before every page that takes it, so each page is destroyed before the
    // sheet. PSH_NOAPPLYNOW is the property-sheet flag for a sheet without an Apply button.
    owl::TPropertySheet sheet(nullptr, "Plot Configuration", startPage, false, owl::PSH_NOAPPLYNOW);
    TPlotDataPage dataPage(&data, &sheet);
    // The returned page is held in a local so that it lives until Execute returns; dropping the
    // result would leave the sheet without its stereo page.
    const auto stereo = MakePlotTypePage(TWindowKind::Stereo, sheet, params, flags, &what);
    TChoosePlotDisplayOptDlg common(&display, &sheet, 0, "Common Plot Options",
                                    PlotDisplayOptIds::Dialog);
    // The overlay page lists the two dataset names, with chosen and rows starting empty.
    TListPlotWindowsPage overlay(&names, &chosen, &rows, &sheet, "Plots to Overlay");
    // As with the other sheets, a true result from Execute gives status 0, and anything else gives
    // 1.
    return sheet.Execute() ? 0 : 1;
}

// Shows the same pair of type and common pages as the configuration sheet, but with no data or
// overlay page. No WhatToPlot is passed, so the type page gets nullptr for it.
int ShowOptions(TWindowKind kind, kxCore::PlotParams& params) {
    kxCore::PlotDisplayParams display;
    params.getDisplayCommon(display);
    kxCore::PlotState flags;
    GenericPropertySheet sheet(nullptr, "Plot Options");
    const auto page = MakePlotTypePage(kind, sheet, params, flags, nullptr);
    TChoosePlotDisplayOptDlg common(&display, &sheet, 0, "Common Plot Options",
                                    PlotDisplayOptIds::Dialog);
    return sheet.Execute() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // "stereo" is accepted here as well, and any unlisted word, or no argument, opens the
    // configuration sheet.
    const std::string what = argc > 1 ? argv[1] : "configuration";
    if (what == "rose") {
        kxCore::RosePlotParams params;
        return ShowOptions(TWindowKind::Rose, params);
    }
    if (what == "tangent") {
        kxCore::TangentPlotParams params;
        return ShowOptions(TWindowKind::Tangent, params);
    }
    if (what == "stereo") {
        kxCore::StereoPlotParams params;
        return ShowOptions(TWindowKind::Stereo, params);
    }
    if (what == "size") {
        // The size dialog opens on 300.
        int size = 300;
        return demo::ExitStatus(TChoosePlotSizeDlg(&size, nullptr).Execute());
    }
    if (what == "type") {
        TChoosePlotTypeDlg::TData data("faults_north_block.kxd", 1);
        return demo::ExitStatus(TChoosePlotTypeDlg(&data, nullptr).Execute());
    }
    if (what == "highlight") {
        kxCore::HighlightDataParams params;
        return demo::ExitStatus(ChoosePlotHighlightOptDlg(&params, nullptr).Execute());
    }
    // The second argument is read with atoi, so a non-numeric page number gives 0, the data page.
    return ShowConfiguration(argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 0);
}
