// The "Tangent Plot Options" page and the common plot display page.

#include <gtest/gtest.h>

#include <QWidget>

#include "Trevalinor/dialogs/plotoptions/ChoosePlotDisplayOptDlg.h"
#include "Trevalinor/dialogs/plotoptions/ChooseTangentPlotOptPage.h"
#include "Trevalinor/resources/PlotColorsSymbolsIds.h"
#include "Trevalinor/resources/PlotDisplayOptIds.h"
#include "Trevalinor/resources/TangentPlotOptIds.h"
#include "Trevalinor/shell/GenericPropertySheet.h"
#include "tests/Trevalinor/dialogs/plotoptions/OptionSheetFixture.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"
#include "tlCore/plots/PlotState.h"

namespace {

using namespace optionSheetTest;
using owl::testing::ControlText;
using owl::testing::IsChecked;
using owl::testing::IsEnabled;
using owl::testing::ListEntries;
namespace Display = PlotDisplayOptIds;
namespace Block = PlotColorsSymbolsIds;

// Same layout as the stereo fixture, but the page takes no data choice.
struct TangentPageTest : public ::testing::Test, public ShownSheet {
    bool Run() {
        GenericPropertySheet sheet(&receiver, "Plot Options");
        TChooseTangentPlotOptPage page(&flags, &params, &sheet, 0, "Tangent Plot Options",
                                       TangentPlotOptIds::Dialog);
        return RunSheet(sheet, page);
    }
    kxCore::TangentPlotParams params;
    kxCore::PlotState flags;
    ApplyReceiver receiver;
    owl::testing::Driver driver;
};

// Tangent scaling starts checked and ShowNet is hidden and greyed even when the net is on; both
// symbol lists offer eight point entries; unchecking scaling does not mark the sheet changed, it
// is stored at OK, flags stay 0, and one CM_APPLYTANGENT is sent.
TEST_F(TangentPageTest, ScalingIsStoredAtOkWithPointSymbolsOnly) {
    // The net is switched on first, so the test shows that the page keeps that value even though
    // its checkbox is hidden.
    params.setShowPlotNet(true);
    bool scaling = false, netHidden = false, netOff = false, changed = true;
    std::vector<std::string> faults, planes;
    driver.ExpectSheet("Plot Options")
        .Do([&](owl::TWindow&) {
            owl::TWindow& w = *Page;
            scaling = IsChecked(w, TangentPlotOptIds::TangentScaling);
            netHidden = !w.GetDlgItem(TangentPlotOptIds::ShowNet)->isVisible();
            netOff = !IsEnabled(w, TangentPlotOptIds::ShowNet);
            faults = ListEntries(w, Block::FaultSymbol);
            planes = ListEntries(w, Block::PlaneSymbol);
        })
        .Check(TangentPlotOptIds::TangentScaling, false)
        .Do([&](owl::TWindow&) { changed = Sheet->IsChanged(); })
        .Press(owl::IDOK);
    EXPECT_TRUE(Run());
    EXPECT_TRUE(scaling);
    EXPECT_TRUE(netHidden);
    EXPECT_TRUE(netOff);
    EXPECT_EQ(faults.size(), 8u);
    EXPECT_EQ(planes.size(), 8u);
    // The click alone changes nothing until the page applies.
    EXPECT_FALSE(changed);
    EXPECT_FALSE(params.getTangentScaling());
    EXPECT_TRUE(params.getShowPlotNet());
    EXPECT_EQ(flags.get(), 0u);
    EXPECT_EQ(receiver.Notices, std::vector<int>{CM_APPLYTANGENT});
}

// The sheet has no receiver here, so this page is checked only through the values it writes into
// params.
struct DisplayPageTest : public ::testing::Test, public ShownSheet {
    bool Run() {
        GenericPropertySheet sheet(nullptr, "Plot Options");
        TChoosePlotDisplayOptDlg page(&params, &sheet, 0, "Common Plot Options", Display::Dialog);
        return RunSheet(sheet, page);
    }
    kxCore::PlotDisplayParams params;
    owl::testing::Driver driver;
};

// The defaults are points, type, frame and labels checked, the legend unchecked and greyed, and a
// frame width of "1"; an unchecked PlotType reaches params at once, and entry 3 of the width list
// stores 4, both still there after Cancel.
TEST_F(DisplayPageTest, DefaultsShowAndEveryClickIsStoredAtOnce) {
    bool points = false, type = false, frame = false, labels = false, legend = true;
    bool legendOn = true, typeAfterClick = true;
    std::string width;
    driver.ExpectSheet("Plot Options")
        .Do([&](owl::TWindow&) {
            owl::TWindow& w = *Page;
            points = IsChecked(w, Display::Points);
            type = IsChecked(w, Display::PlotType);
            frame = IsChecked(w, Display::Frame);
            labels = IsChecked(w, Display::Labels);
            legend = IsChecked(w, Display::Legend);
            legendOn = IsEnabled(w, Display::Legend);
            width = ControlText(w, Display::FrameWidth);
        })
        .Check(Display::PlotType, false)
        .Do([&](owl::TWindow&) { typeAfterClick = params.getDisplayPlotType(); })
        .Select(Display::FrameWidth, 3)
        .Press(owl::IDCANCEL);
    EXPECT_FALSE(Run());
    EXPECT_TRUE(points && type && frame && labels);
    EXPECT_FALSE(legend);
    EXPECT_FALSE(legendOn);
    EXPECT_EQ(width, "1");
    // Written at once, so Cancel leaves it to the caller's copy.
    EXPECT_FALSE(typeAfterClick);
    EXPECT_FALSE(params.getDisplayPlotType());
    EXPECT_EQ(params.getFrameWidth(), 4);
}

// The legend checkbox can be used only once setEnablePlotLegend(true) is set; checking it then
// stores the legend at OK.
TEST_F(DisplayPageTest, AContouredPlotOffersItsLegend) {
    params.setEnablePlotLegend(true);
    driver.ExpectSheet("Plot Options").Check(Display::Legend, true).Press(owl::IDOK);
    EXPECT_TRUE(Run());
    EXPECT_TRUE(params.getDisplayPlotLegend());
}

}  // namespace
