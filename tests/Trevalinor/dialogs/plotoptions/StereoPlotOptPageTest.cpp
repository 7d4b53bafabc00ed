// The "Stereo Plot Options" page: its controls from the parameters, the
// options and flags it writes when the sheet is confirmed, the apply notice,
// readable swatches, and the fault and plane symbols following the data
// page's choice in the quick plot's sheet.

#include <gtest/gtest.h>

#include <QWidget>

#include <QColor>
#include <QPalette>

#include "Trevalinor/dialogs/plotoptions/ChooseStereoPlotOptPage.h"
#include "Trevalinor/resources/PlotColorsSymbolsIds.h"
#include "Trevalinor/resources/StereoPlotOptIds.h"
#include "Trevalinor/shell/GenericPropertySheet.h"
#include "tests/Trevalinor/dialogs/plotoptions/OptionSheetFixture.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"
#include "tlCore/plots/PlotState.h"

namespace {

using kxCore::PlotState;
using ornGraphics::RGBColor;
using namespace optionSheetTest;
using owl::testing::ControlText;
using owl::testing::IsChecked;
using owl::testing::IsEnabled;
using owl::testing::ListEntries;
namespace Block = PlotColorsSymbolsIds;

// Run builds the sheet and page for a single run, so each test queues its script with Expect
// before calling Run; Page and RunSheet come from ShownSheet.
struct StereoPageTest : public ::testing::Test, public ShownSheet {
    // The page in a sheet of the receiver; with what, as in the quick plot's sheet.
    bool Run(kxCore::WhatToPlot* what = nullptr) {
        GenericPropertySheet sheet(&receiver, "Plot Options");
        // The page writes its options into params and its change bits into flags, both members
        // that outlive the sheet, so they can be checked after Run.
        TChooseStereoPlotOptPage page(what, &flags, &params, &sheet, 0, "Stereo Plot Options",
                                      StereoPlotOptIds::Dialog);
        return RunSheet(sheet, page);
    }
    // The script is matched by the caption "Plot Options", which is the caption Run gives the
    // sheet.
    owl::testing::DialogScript& Expect() { return driver.ExpectSheet("Plot Options"); }

    kxCore::StereoPlotParams params;
    PlotState flags;
    ApplyReceiver receiver;
    owl::testing::Driver driver;
};

// Default parameters show equal area, lower hemisphere, the net hidden with its type greyed, and
// the type combo on Stereo out of two entries; OK with nothing touched leaves flags at 0 but still
// sends CM_APPLYSTEREO once.
TEST_F(StereoPageTest, DefaultsShowAsTheyAreAndOkChangesNothing) {
    // Each result starts opposite to its expected value, so a probe that never ran cannot pass.
    bool equalArea = false, equalAngle = true, lower = false, upper = true, net = true;
    bool netTypeEnabled = true, slip = false, accurate = false;
    std::string netType;
    std::vector<std::string> netTypes;
    Expect()
        .Do([&](owl::TWindow&) {
            // Controls are read from Page, the page inside the sheet, and not from the sheet
            // window handed to Do.
            owl::TWindow& w = *Page;
            equalArea = IsChecked(w, StereoPlotOptIds::EqualArea);
            equalAngle = IsChecked(w, StereoPlotOptIds::EqualAngle);
            lower = IsChecked(w, StereoPlotOptIds::LowerHem);
            upper = IsChecked(w, StereoPlotOptIds::UpperHem);
            net = IsChecked(w, StereoPlotOptIds::ShowNet);
            netTypeEnabled = IsEnabled(w, StereoPlotOptIds::NetType);
            netType = ControlText(w, StereoPlotOptIds::NetType);
            netTypes = ListEntries(w, StereoPlotOptIds::NetType);
            slip = IsChecked(w, StereoPlotOptIds::SlipVectors);
            accurate = IsChecked(w, StereoPlotOptIds::AccurateCircles);
        })
        .Press(owl::IDOK);
    // The snapshot holds the untouched defaults, which OK must leave as they are.
    const kxCore::StereoPlotParams before = params;
    EXPECT_TRUE(Run());
    EXPECT_TRUE(equalArea);
    EXPECT_FALSE(equalAngle);
    EXPECT_TRUE(lower);
    EXPECT_FALSE(upper);
    EXPECT_FALSE(net);
    EXPECT_FALSE(netTypeEnabled);
    EXPECT_EQ(netType, "Stereo");
    EXPECT_EQ(netTypes, (std::vector<std::string>{"Stereo", "Polar"}));
    EXPECT_TRUE(slip);
    EXPECT_TRUE(accurate);
    EXPECT_EQ(flags.get(), 0u);
    EXPECT_EQ(params.getIsEqualArea(), before.getIsEqualArea());
    EXPECT_EQ(params.getIsLowerHem(), before.getIsLowerHem());
    EXPECT_EQ(params.getPlotNetStereo(), before.getPlotNetStereo());
    EXPECT_EQ(params.getPlotSymbols(), before.getPlotSymbols());
    EXPECT_EQ(receiver.Notices, std::vector<int>{CM_APPLYSTEREO});
}

// The notice handler reads params at the moment the notice arrives, so upperWhenNoticed shows that
// options are stored before CM_APPLYSTEREO goes out.
TEST_F(StereoPageTest, OptionsAreWrittenBeforeTheNoticeWithTheirFlags) {
    bool enabledWithNet = false, enabledWithout = true;
    bool upperWhenNoticed = false;
    receiver.OnNotice = [&] { upperWhenNoticed = !params.getIsLowerHem(); };
    // ShowNet is switched on, off and on again: NetType is enabled only while the net is shown,
    // and the Polar entry (index 1) chosen in between survives, which gives getPlotNetStereo
    // false.
    Expect()
        .Click(StereoPlotOptIds::UpperHem)
        .Click(StereoPlotOptIds::EqualAngle)
        .Check(StereoPlotOptIds::ShowNet, true)
        .Do([&](owl::TWindow&) { enabledWithNet = IsEnabled(*Page, StereoPlotOptIds::NetType); })
        .Select(StereoPlotOptIds::NetType, 1)
        .Check(StereoPlotOptIds::ShowNet, false)
        .Do([&](owl::TWindow&) { enabledWithout = IsEnabled(*Page, StereoPlotOptIds::NetType); })
        .Check(StereoPlotOptIds::ShowNet, true)
        .Check(StereoPlotOptIds::AccurateCircles, false)
        .Check(StereoPlotOptIds::SlipVectors, false)
        .Press(owl::IDOK);
    EXPECT_TRUE(Run());
    EXPECT_TRUE(enabledWithNet);
    EXPECT_FALSE(enabledWithout);
    EXPECT_TRUE(upperWhenNoticed);
    EXPECT_FALSE(params.getIsLowerHem());
    EXPECT_FALSE(params.getIsEqualArea());
    EXPECT_TRUE(params.getShowPlotNet());
    EXPECT_FALSE(params.getPlotNetStereo());
    EXPECT_FALSE(params.getUseAccurateGreatCircle());
    EXPECT_FALSE(params.getShowSlipDir());
    // Flags are compared as a whole value, so changing the hemisphere and projection must set
    // exactly these two bits and no others.
    EXPECT_EQ(flags.get(), PlotState::Display_Options_Changed | PlotState::Hemisphere_Changed);
    EXPECT_EQ(receiver.Notices, std::vector<int>{CM_APPLYSTEREO});
}

// Cancel after the same clicks leaves the defaults, lower hemisphere and equal area, and delivers
// no notice.
TEST_F(StereoPageTest, CancelWritesNoOptionAndSendsNothing) {
    Expect()
        .Click(StereoPlotOptIds::UpperHem)
        .Click(StereoPlotOptIds::EqualAngle)
        .Press(owl::IDCANCEL);
    EXPECT_FALSE(Run());
    EXPECT_TRUE(params.getIsLowerHem());
    EXPECT_TRUE(params.getIsEqualArea());
    EXPECT_TRUE(receiver.Notices.empty());
}

// Each swatch is filled with its colour, and its caption is white on dark fills and black on light
// ones so it stays readable.
TEST_F(StereoPageTest, EverySwatchCaptionReadsOnItsColour) {
    struct Case {
        int Swatch;
        RGBColor Colour;
        QColor Caption;
    };
    const QColor black(Qt::black), white(Qt::white);
    // Case i is paired by index with the i-th setter call below, so a new case also needs a setter
    // at the same position.
    const Case cases[] = {{Block::PlotTextSwatch, RGBColor(0, 0, 0), white},
                          {Block::PlotFrameSwatch, RGBColor(40, 40, 40), white},
                          {Block::PlotBackgroundSwatch, RGBColor(255, 255, 220), black},
                          {Block::WindowSwatch, RGBColor(230, 230, 230), black},
                          {Block::FaultSwatch, RGBColor(0, 0, 160), white},
                          {Block::LineationSwatch, RGBColor(255, 220, 0), black},
                          {Block::LineSwatch, RGBColor(0, 110, 0), white},
                          {Block::PlaneSwatch, RGBColor(150, 0, 0), white},
                          {Block::SpecialSwatch, RGBColor(150, 230, 255), black}};
    kxCore::PlotColors& colors = params.getPlotColors();
    kxCore::PlotSymbols& symbols = params.getPlotSymbols();
    colors.setTextColor(cases[0].Colour);
    colors.setPlotFrameColor(cases[1].Colour);
    colors.setPlotBackgroundColor(cases[2].Colour);
    colors.setWindowBackgroundColor(cases[3].Colour);
    symbols.setFaultColor(cases[4].Colour);
    symbols.setLineationColor(cases[5].Colour);
    symbols.setLineColor(cases[6].Colour);
    symbols.setPlaneColor(cases[7].Colour);
    symbols.setSpecialColor(cases[8].Colour);
    std::vector<QColor> fills, captions;
    Expect()
        .Do([&](owl::TWindow& sheet) {
            sheet.GetHandle()->grab();
            for (const Case& c : cases) {
                QWidget* swatch = Page->GetDlgItem(c.Swatch);
                // Pixel (3, 3) is sampled a few pixels in from the swatch's corner and compared
                // with the colour set in params.
                fills.push_back(swatch->grab().toImage().pixelColor(3, 3));
                captions.push_back(swatch->palette().color(QPalette::WindowText));
            }
        })
        .Press(owl::IDCANCEL);
    EXPECT_FALSE(Run());
    // ASSERT stops the test before fills is indexed if the probe never ran.
    ASSERT_EQ(fills.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].Swatch);
        const RGBColor& c = cases[i].Colour;
        EXPECT_EQ(fills[i], QColor(c.r(), c.g(), c.b()));
        EXPECT_EQ(captions[i], cases[i].Caption);
    }
}

// With a data choice, point modes offer eight point symbols and great circle modes offer only the
// great circle; a current symbol that does not fit is replaced at OK, and that raises the matching
// symbol-changed flag.
TEST_F(StereoPageTest, FaultAndPlaneSymbolsFollowTheDataChoice) {
    struct Case {
        const char* Name;
        ornGraphics::Graphics_Symbol FaultBefore;
        bool FaultPoles, PlaneDipDirections;
        std::string FaultShown, PlaneShown;
        std::size_t FaultEntries, PlaneEntries;
        ornGraphics::Graphics_Symbol FaultAfter, PlaneAfter;
        unsigned Flags;
    };
    using namespace ornGraphics;
    // Traced examples: a great circle fault shown as poles becomes Open Square with 8 entries and
    // sets Fault_Symbol_Changed; a great circle plane shown as dip directions becomes Cross and
    // sets Plane_Symbol_Changed; a fault X not shown as poles becomes the great circle with 1
    // entry.
    const Case cases[] = {
        // Great circles switched to points take the default symbol.
        {"great circle to poles", Symbol_Great_Circle, true, false, "Open Sq", "Great Cir", 8, 1,
         Symbol_Open_Square, Symbol_Great_Circle, PlotState::Fault_Symbol_Changed},
        // A point symbol is kept when the kind is drawn as points.
        {"point kept", Symbol_Filled_Square, true, true, "Filled Sq", "Cross", 8, 8,
         Symbol_Filled_Square, Symbol_Cross, PlotState::Plane_Symbol_Changed},
        // Points switched to great circles offer only the great circle.
        {"points to great circles", Symbol_X, false, false, "Great Cir", "Great Cir", 1, 1,
         Symbol_Great_Circle, Symbol_Great_Circle, PlotState::Fault_Symbol_Changed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // params and flags are fixture members shared by the loop, so each case resets them first.
        params = kxCore::StereoPlotParams();
        flags.reset();
        params.getPlotSymbols().setFaultSymbol(c.FaultBefore);
        params.getPlotSymbols().setPlaneSymbol(Symbol_Great_Circle);
        kxCore::WhatToPlot what;
        what.setPlotPolesToFaults(c.FaultPoles);
        what.setPlotDipDirPlanes(c.PlaneDipDirections);
        std::string faultShown, planeShown;
        std::size_t faultEntries = 0, planeEntries = 0;
        Expect()
            .Do([&](owl::TWindow&) {
                faultShown = ControlText(*Page, Block::FaultSymbol);
                planeShown = ControlText(*Page, Block::PlaneSymbol);
                faultEntries = ListEntries(*Page, Block::FaultSymbol).size();
                planeEntries = ListEntries(*Page, Block::PlaneSymbol).size();
            })
            .Press(owl::IDOK);
        EXPECT_TRUE(Run(&what));
        EXPECT_EQ(faultShown, c.FaultShown);
        EXPECT_EQ(planeShown, c.PlaneShown);
        EXPECT_EQ(faultEntries, c.FaultEntries);
        EXPECT_EQ(planeEntries, c.PlaneEntries);
        EXPECT_EQ(params.getPlotSymbols().getFaultSymbol(), c.FaultAfter);
        EXPECT_EQ(params.getPlotSymbols().getPlaneSymbol(), c.PlaneAfter);
        EXPECT_EQ(flags.get(), c.Flags);
    }
}

// Without what, both lists hold nine entries, one more than the eight offered in point mode.
TEST_F(StereoPageTest, WithoutADataChoiceEverySymbolIsOffered) {
    params.getPlotSymbols().setFaultSymbol(ornGraphics::Symbol_Open_Circle);
    std::size_t fault = 0, plane = 0;
    Expect()
        .Do([&](owl::TWindow&) {
            fault = ListEntries(*Page, Block::FaultSymbol).size();
            plane = ListEntries(*Page, Block::PlaneSymbol).size();
        })
        .Press(owl::IDOK);
    EXPECT_TRUE(Run());
    EXPECT_EQ(fault, 9u);
    EXPECT_EQ(plane, 9u);
}

}  // namespace
