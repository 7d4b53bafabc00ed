// The one-style option core in a modal dialog: the colour stored when picked,
// symbol and size at OK, the swatch painted in the style's colour.

#include <gtest/gtest.h>

#include <QColor>
#include <QLabel>
#include <QPalette>

#include "Trevalinor/dialogs/plotoptions/GenericPlotOptCore.h"
#include "Trevalinor/resources/GenericPlotOptIds.h"
#include "tests/Trevalinor/dialogs/TestDialogs.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"

namespace {

using ornGraphics::GraphicsStyle;
using ornGraphics::RGBColor;

// What the symbol and size combos show, read when the script gets there.
struct Shown {
    // Read returns a look that captures this, so the Shown object must outlive the script run.
    std::string Symbol, Size;
    std::function<void(owl::TWindow&)> Read() {
        return [this](owl::TWindow& w) {
            Symbol = owl::testing::ControlText(w, GenericPlotOptIds::SymbolCombo);
            Size = owl::testing::ControlText(w, GenericPlotOptIds::SizeCombo);
        };
    }
};

// Blue, solid, size 2, filled square: the state the first two tests start from.
const GraphicsStyle Start(RGBColor(0, 0, 255), ornGraphics::Style_Solid, ornGraphics::Size_2,
                          ornGraphics::Symbol_Filled_Square);

TEST(GenericPlotOptCore, OkStoresSymbolAndSizeCancelKeepsThem) {
    GraphicsStyle style = Start;
    owl::testing::Driver driver;
    Shown shown;
    // Two scripts are queued and played in order by the two Execute calls on the same dialog
    // below.
    driver.ExpectDialog(DialogTestTemplates::PlotOption)
        .Do(shown.Read())
        .Select(GenericPlotOptIds::SymbolCombo, 5)  // "X"
        .Select(GenericPlotOptIds::SizeCombo, 4)
        .Press(owl::IDOK);
    driver.ExpectDialog(DialogTestTemplates::PlotOption)
        .Select(GenericPlotOptIds::SymbolCombo, 0)
        .Select(GenericPlotOptIds::SizeCombo, 0)
        .Press(owl::IDCANCEL);
    TestStyleDlg dlg(&style);
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    EXPECT_EQ(shown.Symbol, "Filled Sq");
    EXPECT_EQ(shown.Size, "2");
    EXPECT_EQ(style.getSymbol(), ornGraphics::Symbol_X);
    // Size index 4 stores Size_5, so a size's combo index is one below its number.
    EXPECT_EQ(style.getSize(), ornGraphics::Size_5);
    EXPECT_EQ(dlg.Execute(), owl::IDCANCEL);
    EXPECT_EQ(style.getSymbol(), ornGraphics::Symbol_X);
    // The second run's index 0 choices are dropped by Cancel, which leaves the first run's values.
    EXPECT_EQ(style.getSize(), ornGraphics::Size_5);
    EXPECT_EQ(style.getColor(), Start.getColor());
}

TEST(GenericPlotOptCore, ThePickedColourIsStoredAtOnceAndSurvivesCancel) {
    GraphicsStyle style = Start;
    owl::testing::Driver driver;
    driver.ExpectDialog(DialogTestTemplates::PlotOption)
        .Click(GenericPlotOptIds::ColorSwatch)  // cancelled: nothing
        .Click(GenericPlotOptIds::ColorSwatch)
        .Press(owl::IDCANCEL);
    // The first swatch click gets a cancelled colour dialog and changes nothing; the second is
    // answered with yellow.
    driver.ExpectColorCancel();
    driver.ExpectColor(owl::TColor(255, 255, 0));
    TestStyleDlg dlg(&style);
    EXPECT_EQ(dlg.Execute(), owl::IDCANCEL);
    // Yellow stays even though the dialog itself was cancelled.
    EXPECT_EQ(style.getColor(), RGBColor(255, 255, 0));
    EXPECT_EQ(style.getSize(), Start.getSize());
}

TEST(GenericPlotOptCore, AnUnnamedSizeShowsAsThreeAndAnUnnamedSymbolAsNothing) {
    GraphicsStyle style(RGBColor(), ornGraphics::Style_Solid, ornGraphics::Size_8,
                        ornGraphics::Symbol_Open_Triangle);
    owl::testing::Driver driver;
    Shown shown;
    driver.ExpectDialog(DialogTestTemplates::PlotOption).Do(shown.Read()).Press(owl::IDOK);
    TestStyleDlg dlg(&style);
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    // Open triangle has no entry in the symbol combo, and size 8 has none in the size combo.
    EXPECT_EQ(shown.Symbol, "");
    EXPECT_EQ(shown.Size, "3");
    // OK keeps the symbol that the combo could not show and takes the size shown.
    EXPECT_EQ(style.getSymbol(), ornGraphics::Symbol_Open_Triangle);
    EXPECT_EQ(style.getSize(), ornGraphics::Size_3);
}

TEST(GenericPlotOptCore, TheSwatchShowsTheColourWithAReadableCaption) {
    for (const auto& [colour, caption] : {std::pair{RGBColor(20, 20, 90), QColor(Qt::white)},
                                          std::pair{RGBColor(250, 240, 120), QColor(Qt::black)}}) {
        // Each pass creates the dialog modelessly with Create and ShowWindow, so no script is
        // queued, and destroys it before the next pass.
        GraphicsStyle style = Start;
        style.setColor(colour);
        TestStyleDlg dlg(&style);
        dlg.Create();
        dlg.ShowWindow(owl::SW_SHOW);
        QWidget* swatch = dlg.GetDlgItem(GenericPlotOptIds::ColorSwatch);
        dlg.GetHandle()->grab();
        const QImage shot = swatch->grab().toImage();
        EXPECT_EQ(shot.pixelColor(3, 3), QColor(colour.r(), colour.g(), colour.b()));
        // Dark navy takes a white caption, and pale yellow takes a black one.
        EXPECT_EQ(swatch->palette().color(QPalette::WindowText), caption);
        // Any other control keeps the system's colours.
        owl::TColor background, text;
        EXPECT_FALSE(dlg.EvCtlColor(dlg.GetDlgItem(owl::IDOK), background, text));
        dlg.Destroy();
    }
}

TEST(GenericPlotOptCore, EnablingAndRecreatingTheControls) {
    GraphicsStyle style = Start;
    TestStyleDlg dlg(&style);
    dlg.CreateControls();  // anew: the dialog still builds against its template
    dlg.Create();
    // With the controls off, the swatch and the size combo are disabled; EnableSymbolControl then
    // turns on the symbol combo alone.
    dlg.EnableControls(false);
    EXPECT_FALSE(owl::testing::IsEnabled(dlg, GenericPlotOptIds::ColorSwatch));
    EXPECT_FALSE(owl::testing::IsEnabled(dlg, GenericPlotOptIds::SizeCombo));
    dlg.EnableSymbolControl(true);
    EXPECT_TRUE(owl::testing::IsEnabled(dlg, GenericPlotOptIds::SymbolCombo));
    EXPECT_FALSE(owl::testing::IsEnabled(dlg, GenericPlotOptIds::SizeCombo));
    dlg.Destroy();
}

}  // namespace
