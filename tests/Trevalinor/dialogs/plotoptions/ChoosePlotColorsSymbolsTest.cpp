// The plot colours and symbols page and dialog: live edits of the caller's
// colours and styles with their change flags.

#include <gtest/gtest.h>

#include <QColor>
#include <QComboBox>
#include <QPalette>

#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsSymbolsDlg.h"
#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsSymbolsPage.h"
#include "Trevalinor/resources/PlotColorsSymbolsIds.h"
#include "Trevalinor/shell/GenericPropertySheet.h"
#include "tests/Trevalinor/dialogs/TestDialogs.h"
#include "tests/Trevalinor/dialogs/plotoptions/OptionSheetFixture.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"
#include "tlCore/plots/PlotState.h"

namespace {

using kxCore::PlotState;
using ornGraphics::RGBColor;
// One template id serves both the page and the dialog in this file.
constexpr int Template = DialogTestTemplates::PlotColorsSymbols;

using owl::testing::ControlText;
using owl::testing::ListEntries;

struct PlotColorsTest : public ::testing::Test {
    // Every style starts at size 3 with a filled circle, so a combo choice matching that is no
    // change; the plane symbol is then a great circle, which the combos can show only when great
    // circles are offered.
    PlotColorsTest() {
        for (ornGraphics::GraphicsStyle* s :
             {&symbols.faultStyle(), &symbols.lineStyle(), &symbols.lineationStyle(),
              &symbols.planeStyle(), &symbols.specialStyle()}) {
            s->setSize(ornGraphics::Size_3);
            s->setSymbol(ornGraphics::Symbol_Filled_Circle);
        }
        symbols.setPlaneSymbol(ornGraphics::Symbol_Great_Circle);
    }
    kxCore::PlotColors colors;
    kxCore::PlotSymbols symbols;
    PlotState flags;
    owl::testing::Driver driver;
};

// The page in a "Plot Options" sheet, played by what Expect() scripts.
struct PageTest : public PlotColorsTest, public optionSheetTest::ShownSheet {
    // Builds a fresh sheet and page on each call, so a looping test starts each pass from the
    // page's first state; greatCircles defaults to offering them.
    bool Run(bool greatCircles = true) {
        GenericPropertySheet sheet(nullptr, "Plot Options");
        TChoosePlotColorsSymbolsPage page(&flags, &colors, &symbols, greatCircles, &sheet, 0,
                                          "Stereo Plot Options", Template);
        return RunSheet(sheet, page);
    }
    owl::testing::DialogScript& Expect() { return driver.ExpectSheet("Plot Options"); }
    // False outside Run, because RunSheet clears Sheet when the sheet ends.
    bool Changed() const { return Sheet && Sheet->IsChanged(); }
};

TEST_F(PageTest, ASizeChoiceWritesTheStyleAndFlagsIt) {
    std::vector<unsigned> flagsSeen;
    std::vector<int> sizesSeen;
    bool changed = false;
    // Records the flags and the fault size after each choice, so the sequence shows the page
    // writing at once.
    auto look = [&](owl::TWindow&) {
        flagsSeen.push_back(flags.get());
        sizesSeen.push_back(symbols.getFaultSize());
    };
    // Index 3 stores size 4; going back to index 2 stores 3 again, yet both flags stay set,
    // because nothing clears a flag when the value returns.
    Expect()
        .Select(PlotColorsSymbolsIds::FaultSize, 3)  // "4"
        .Do(look)
        .Do([&](owl::TWindow&) { changed = Changed(); })
        .Select(PlotColorsSymbolsIds::FaultSize, 2)  // "3" again: written back
        .Do(look)
        .Press(owl::IDOK);
    EXPECT_TRUE(Run());
    EXPECT_TRUE(changed);
    // A size choice sets the symbol flag of the same kind along with the size flag.
    const unsigned sizeFlags = PlotState::Fault_Size_Changed | PlotState::Fault_Symbol_Changed;
    EXPECT_EQ(flagsSeen, (std::vector<unsigned>{sizeFlags, sizeFlags}));
    EXPECT_EQ(sizesSeen, (std::vector<int>{4, 3}));
    EXPECT_EQ(symbols.getFaultSize(), ornGraphics::Size_3);
    EXPECT_EQ(flags.get(), sizeFlags);
}

TEST_F(PageTest, SymbolChoicesOfEachKindSetTheirFlags) {
    // Fault symbol index 1 is the current filled circle and sets no fault flag; lineation index 0
    // stores an open circle, and special size index 0 stores size 1, which again brings the
    // special symbol flag.
    Expect()
        .Select(PlotColorsSymbolsIds::FaultSymbol, 1)  // "Filled Cir": unchanged
        .Select(PlotColorsSymbolsIds::LineSymbol, 5)   // "X"
        .Select(PlotColorsSymbolsIds::LineationSymbol, 0)
        .Select(PlotColorsSymbolsIds::PlaneSymbol, 4)  // "Cross"
        .Select(PlotColorsSymbolsIds::SpecialSize, 0)
        .Press(owl::IDOK);
    EXPECT_TRUE(Run());
    EXPECT_EQ(flags.get(), PlotState::Line_Symbol_Changed | PlotState::Lineation_Symbol_Changed |
                               PlotState::Plane_Symbol_Changed | PlotState::Special_Size_Changed |
                               PlotState::Special_Symbol_Changed);
    EXPECT_EQ(symbols.getFaultSymbol(), ornGraphics::Symbol_Filled_Circle);
    EXPECT_EQ(symbols.getLineSymbol(), ornGraphics::Symbol_X);
    EXPECT_EQ(symbols.getLineationSymbol(), ornGraphics::Symbol_Open_Circle);
    EXPECT_EQ(symbols.getPlaneSymbol(), ornGraphics::Symbol_Cross);
    EXPECT_EQ(symbols.getSpecialSize(), ornGraphics::Size_1);
}

TEST_F(PageTest, GreatCirclesAreOfferedForFaultsAndPlanesOnlyWhenAsked) {
    // Each pass runs a new page; flags stays 0 across both passes because only OK is pressed.
    for (bool offered : {true, false}) {
        SCOPED_TRACE(offered);
        std::vector<std::string> fault, plane, line;
        std::string planeShown;
        Expect()
            .Do([&](owl::TWindow&) {
                owl::TWindow& w = *Page;
                fault = ListEntries(w, PlotColorsSymbolsIds::FaultSymbol);
                plane = ListEntries(w, PlotColorsSymbolsIds::PlaneSymbol);
                line = ListEntries(w, PlotColorsSymbolsIds::LineSymbol);
                planeShown = ControlText(w, PlotColorsSymbolsIds::PlaneSymbol);
            })
            .Press(owl::IDOK);
        EXPECT_TRUE(Run(offered));
        auto hasGreatCircle = [](const std::vector<std::string>& names) {
            // Looks for the abbreviated caption the combos use.
            return std::find(names.begin(), names.end(), "Great Cir") != names.end();
        };
        EXPECT_EQ(hasGreatCircle(fault), offered);
        EXPECT_EQ(hasGreatCircle(plane), offered);
        EXPECT_FALSE(hasGreatCircle(line));
        // The line combo never lists great circles and holds eight entries in both passes.
        EXPECT_EQ(line.size(), 8u);
        // A symbol the combo cannot show leaves it without a choice, and OK keeps it.
        EXPECT_EQ(planeShown, offered ? "Great Cir" : "");
        EXPECT_EQ(symbols.getPlaneSymbol(), ornGraphics::Symbol_Great_Circle);
        EXPECT_EQ(flags.get(), 0u);
    }
}

TEST_F(PageTest, SwatchPicksFlagOnlyTheirOwnChanges) {
    // Each case gives the swatch clicked, its colour before the clicks and the flag bits expected
    // after one change; the background, frame and window colours raise none.
    struct Case {
        int Swatch;
        RGBColor Before;
        unsigned Flag;
    };
    // Set before cases is built, so the text case's Before is this red.
    colors.setTextColor(RGBColor(255, 0, 0));
    const Case cases[] = {
        {PlotColorsSymbolsIds::PlotTextSwatch, colors.getTextColor(), PlotState::Text_Changed},
        {PlotColorsSymbolsIds::PlotBackgroundSwatch, colors.getPlotBackgroundColor(), 0},
        {PlotColorsSymbolsIds::PlotFrameSwatch, colors.getPlotFrameColor(), 0},
        {PlotColorsSymbolsIds::WindowSwatch, colors.getWindowBackgroundColor(), 0},
        {PlotColorsSymbolsIds::FaultSwatch, symbols.getFaultColor(), 0x1},
        {PlotColorsSymbolsIds::LineationSwatch, symbols.getLineationColor(), 0x4},
        {PlotColorsSymbolsIds::LineSwatch, symbols.getLineColor(), 0x2},
        {PlotColorsSymbolsIds::PlaneSwatch, symbols.getPlaneColor(), 0x8},
        {PlotColorsSymbolsIds::SpecialSwatch, symbols.getSpecialColor(), 0x10}};
    const RGBColor picked(12, 34, 56);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Swatch);
        // Flags are cleared for each case, so each expected value holds only that swatch's bits.
        flags.reset();
        // Seeded opposite to the expected results, so a look that never runs fails.
        bool sameChanged = true, newChanged = false;
        unsigned sameFlags = 1;
        Expect()
            .Click(c.Swatch)  // the same colour: no change
            .Do([&](owl::TWindow&) {
                sameChanged = Changed();
                sameFlags = flags.get();
            })
            .Click(c.Swatch)
            .Do([&](owl::TWindow&) { newChanged = Changed(); })
            .Press(owl::IDCANCEL);
        // Colour answers are used in order: the first click gets the swatch's own colour back, and
        // the second gets picked.
        driver.ExpectColor(owl::TColor(c.Before.r(), c.Before.g(), c.Before.b()));
        driver.ExpectColor(owl::TColor(12, 34, 56));
        // Every case ends with Cancel, so Run is false.
        EXPECT_FALSE(Run());
        EXPECT_FALSE(sameChanged);
        EXPECT_EQ(sameFlags, 0u);
        EXPECT_TRUE(newChanged);
        EXPECT_EQ(flags.get(), c.Flag);
    }
    // Stored at once, so Cancel leaves them (the caller restores its copies).
    EXPECT_EQ(colors.getTextColor(), picked);
    EXPECT_EQ(colors.getPlotBackgroundColor(), picked);
    EXPECT_EQ(colors.getPlotFrameColor(), picked);
    EXPECT_EQ(colors.getWindowBackgroundColor(), picked);
    for (const RGBColor& c :
         {symbols.getFaultColor(), symbols.getLineationColor(), symbols.getLineColor(),
          symbols.getPlaneColor(), symbols.getSpecialColor()})
        EXPECT_EQ(c, picked);
}

TEST_F(PageTest, SwatchesShowTheirColoursWithReadableCaptions) {
    colors.setPlotBackgroundColor(RGBColor(255, 255, 210));
    symbols.setFaultColor(RGBColor(0, 0, 140));
    QColor backCorner, backCaption, faultCorner, faultCaption;
    Expect()
        .Do([&](owl::TWindow& sheet) {
            // Grabs the sheet first, then samples each swatch's image at pixel (3, 3) and reads
            // its caption colour from the palette.
            sheet.GetHandle()->grab();
            owl::TWindow& w = *Page;
            QWidget* back = w.GetDlgItem(PlotColorsSymbolsIds::PlotBackgroundSwatch);
            QWidget* fault = w.GetDlgItem(PlotColorsSymbolsIds::FaultSwatch);
            backCorner = back->grab().toImage().pixelColor(3, 3);
            faultCorner = fault->grab().toImage().pixelColor(3, 3);
            backCaption = back->palette().color(QPalette::WindowText);
            faultCaption = fault->palette().color(QPalette::WindowText);
        })
        .Press(owl::IDOK);
    EXPECT_TRUE(Run());
    // A light yellow background takes a black caption, and a dark blue fault swatch takes a white
    // one.
    EXPECT_EQ(backCorner, QColor(255, 255, 210));
    EXPECT_EQ(backCaption, QColor(Qt::black));
    EXPECT_EQ(faultCorner, QColor(0, 0, 140));
    EXPECT_EQ(faultCaption, QColor(Qt::white));
}

// The modal dialog (the fault analysis dialog's base).
struct DlgTest : public PlotColorsTest {
    int Run() {
        // Great circles are not offered, and the dialog has no parent.
        TChoosePlotColorsSymbolsDlg dlg(&flags, &colors, &symbols, false, nullptr, Template);
        return dlg.Execute();
    }
};

// Unlike the page, the dialog's combos change nothing until OK.
TEST_F(DlgTest, CombosActOnlyAtOk) {
    unsigned flagsBefore = 1;
    int sizeBefore = 0;
    driver.ExpectDialog(Template)
        .Select(PlotColorsSymbolsIds::FaultSize, 3)
        .Select(PlotColorsSymbolsIds::LineSymbol, 6)  // "Hor Line"
        .Do([&](owl::TWindow&) {
            // Taken before OK: neither the flags nor the fault size have moved yet, unlike on the
            // page.
            flagsBefore = flags.get();
            sizeBefore = symbols.getFaultSize();
        })
        .Press(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDOK);
    EXPECT_EQ(flagsBefore, 0u);
    EXPECT_EQ(sizeBefore, 3);
    EXPECT_EQ(symbols.getFaultSize(), ornGraphics::Size_4);
    EXPECT_EQ(symbols.getLineSymbol(), ornGraphics::Symbol_Horizontal_Line);
    // OK writes both combos together; the fault size choice again brings the fault symbol flag.
    EXPECT_EQ(flags.get(), PlotState::Fault_Size_Changed | PlotState::Fault_Symbol_Changed |
                               PlotState::Line_Symbol_Changed);
}

TEST_F(DlgTest, CancelStoresNothingAndSwatchesOnlyShowColours) {
    // A whole copy, so the comparison after Cancel covers every field, not only the size chosen.
    const kxCore::PlotSymbols before = symbols;
    // A click on a swatch opens no colour dialog: none is scripted.
    driver.ExpectDialog(Template)
        .Select(PlotColorsSymbolsIds::FaultSize, 0)
        .Click(PlotColorsSymbolsIds::FaultSwatch)
        .Press(owl::IDCANCEL);
    EXPECT_EQ(Run(), owl::IDCANCEL);
    EXPECT_EQ(symbols, before);
    EXPECT_EQ(flags.get(), 0u);
}

}  // namespace
