// The shared dialogs and pages on screen, for a person to look at:
//   scripts/screenshot.sh -o colors.png build/test/bin/dialogs_demo colors
//   scripts/screenshot.sh -o style.png build/test/bin/dialogs_demo style
//   scripts/screenshot.sh -o datasets.png build/test/bin/dialogs_demo datasets
//   scripts/screenshot.sh -o plots.png build/test/bin/dialogs_demo plots

#include <QApplication>
#include <string>

#include "Trevalinor/dialogs/lists/ListCurrentDatasetsDlg.h"
#include "Trevalinor/dialogs/lists/ListPlotWindowsDlg.h"
#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsSymbolsPage.h"
#include "Trevalinor/shell/GenericPropertySheet.h"
#include "tests/Trevalinor/dialogs/TestDialogs.h"
#include "tests/demo/DemoSupport.h"
#include "tlCore/plots/PlotState.h"

namespace {

using ornGraphics::RGBColor;

// Light and dark colours side by side, to see that every caption reads.
int ShowColorsPage() {
    kxCore::PlotColors colors;
    kxCore::PlotSymbols symbols;
    kxCore::PlotState flags;
    // The pale yellow background under a black frame holds both dark symbol colours (0,0,160 and
    // 0,110,0) and light ones (255,220,0 and 150,230,255), so captions can be checked against
    // each.
    colors.setPlotFrameColor(RGBColor(0, 0, 0));
    colors.setPlotBackgroundColor(RGBColor(255, 255, 220));
    symbols.setFaultColor(RGBColor(0, 0, 160));
    symbols.setLineationColor(RGBColor(255, 220, 0));
    symbols.setLineColor(RGBColor(0, 110, 0));
    symbols.setPlaneColor(RGBColor(150, 0, 0));
    symbols.setSpecialColor(RGBColor(150, 230, 255));
    symbols.setPlaneSymbol(ornGraphics::Symbol_Great_Circle);
    symbols.setFaultSize(ornGraphics::Size_3);
    GenericPropertySheet sheet(nullptr, "Plot Options");
    // The page is given the sheet and is declared after it, so it is destroyed before the sheet
    // and stays alive through sheet.Execute().
    TChoosePlotColorsSymbolsPage page(&flags, &colors, &symbols, true, &sheet, 0,
                                      "Stereo Plot Options",
                                      DialogTestTemplates::PlotColorsSymbols);
    // The sheet's Execute result is treated as true or false here rather than compared with IDOK,
    // so any true result gives exit status 0.
    return sheet.Execute() ? 0 : 1;
}

int ShowStyle() {
    // A red, solid, size-4 style with filled squares gives the style dialog a non-default value in
    // each of its fields.
    ornGraphics::GraphicsStyle style(RGBColor(200, 0, 0), ornGraphics::Style_Solid,
                                     ornGraphics::Size_4, ornGraphics::Symbol_Filled_Square);
    return demo::ExitStatus(TestStyleDlg(&style).Execute());
}

int ShowDatasets() {
    // The list is built for 3 entries and filled with three names; Select(0) makes the first name
    // the chosen one when the dialog opens.
    TListCurrentDatasetsDlg::TData data(3);
    for (const char* name : {"faults_north_block.kxd", "Lineations 2", "Dataset 3"})
        data.DatasetList.AddString(name);
    data.DatasetList.Select(0);
    return demo::ExitStatus(TListCurrentDatasetsDlg(&data, nullptr).Execute());
}

int ShowPlots() {
    // Four plot names are offered, and chosen and indexes start empty.
    std::list<std::string> names = {"Stereo Plot 1", "Rose Plot 2", "Tangent Plot 3",
                                    "Stereo Plot 4"},
                           chosen;
    std::vector<int> indexes;
    return demo::ExitStatus(TListPlotWindowsDlg(&names, &chosen, &indexes, nullptr).Execute());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // With no argument, or with a word other than "style", "datasets" or "plots", the colours page
    // is shown.
    const std::string what = argc > 1 ? argv[1] : "colors";
    if (what == "style") return ShowStyle();
    if (what == "datasets") return ShowDatasets();
    if (what == "plots") return ShowPlots();
    return ShowColorsPage();
}
