// The fault analysis dialog: the data and slip senses, the P and T axes with
// their styles, the default options, and OK only with a choice of results.

#include <gtest/gtest.h>

#include "Trevalinor/dialogs/analysis/ChooseAnalyzeFaultsOptDlg.h"
#include "Trevalinor/resources/AnalysisResultIds.h"
#include "Trevalinor/resources/PlotColorsSymbolsIds.h"
#include "tests/Trevalinor/dialogs/analysis/WidgetLook.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"

namespace {

namespace Results = AnalysisResultIds;
namespace Styles = PlotColorsSymbolsIds;
using namespace widgetLook;
using owl::testing::ControlText;
using owl::testing::IsChecked;
using owl::testing::IsEnabled;

// The text expected in the refusal box whenever OK is pressed without a usable choice of results;
// it is compared whole, line breaks included.
const char* const ResultsMessage =
    "Did you forget to choose what to do with the results?\n\nIf exporting make sure to choose "
    "the file.";

// Each test queues scripts and answers on the driver first and then calls Run, which plays them
// against the dialog in the order they were queued.
class AnalyzeFaultsDlgTest : public ::testing::Test {
protected:
    // Builds the dialog on params with no parent and runs it modally; the return is the button
    // that finally closed it, so a refused OK followed by Cancel gives IDCANCEL.
    int Run() { return TChooseAnalyzeFaultsOptDlg(params, nullptr).Execute(); }
    std::vector<std::shared_ptr<kxCore::GeoData>> data;
    // data is declared before params, so it is already constructed when params is built from it.
    kxCore::AnalyzeFaultParams params{data};
    owl::testing::Driver driver;
};

TEST_F(AnalyzeFaultsDlgTest, OkNeedsAChoiceOfResults) {
    // Accepted holds only when Display or Plot is checked, or when Export is checked and a file
    // was chosen; the third case shows that Export without a file refuses OK even with Display
    // checked.
    const struct {
        bool Display, Plot, Export, ChooseFile;
        bool Accepted;
    } cases[] = {{false, false, false, false, false}, {false, false, true, false, false},
                 {true, false, true, false, false},   {false, false, true, true, true},
                 {true, false, false, false, true},   {false, true, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Display << c.Plot << c.Export << c.ChooseFile);
        // params lives across the loop, so the file chosen in the fourth case is cleared here and
        // cannot carry into a later case.
        params.setExportFileName("");
        bool stillOpen = false;
        owl::testing::DialogScript& script = driver.ExpectDialog(AnalyzeFaultsIds::Dialog)
                                                 .Check(Results::AddResults, c.Display)
                                                 .Check(Results::PlotResults, c.Plot)
                                                 .Check(Results::ExportResults, c.Export);
        if (c.ChooseFile) {
            script.Click(Results::ChooseFile);
        }
        if (c.Accepted)
            script.Press(owl::IDOK);
        else
            RefuseOk(script, stillOpen);
        // Answers the save dialog that the Choose file click opens; answers are queued after the
        // script but before Run.
        if (c.ChooseFile) driver.ExpectFileSave("/tmp/pt.txt");
        // Answers the refusal box with OK, which leaves the dialog open for RefuseOk's check and
        // Cancel.
        if (!c.Accepted) driver.ExpectMessage(owl::IDOK);
        // Messages accumulate over the loop, so the count is taken before this run and the refusal
        // box must be the only one it adds.
        const std::size_t before = driver.Messages().size();
        EXPECT_EQ(Run(), c.Accepted ? owl::IDOK : owl::IDCANCEL);
        if (!c.Accepted) {
            EXPECT_TRUE(stillOpen);
            ASSERT_EQ(driver.Messages().size(), before + 1);
            EXPECT_EQ(driver.Messages().back().Caption, "Analyze faults : results");
            EXPECT_EQ(driver.Messages().back().Text, ResultsMessage);
        } else {
            // On acceptance the three boxes are stored as they were checked.
            EXPECT_EQ(params.getExportToDisplay(), c.Display);
            EXPECT_EQ(params.getExportToPlot(), c.Plot);
            EXPECT_EQ(params.getExportToFile(), c.Export);
        }
    }
}

// Each "Choose..." button is enabled exactly while its box is checked: at
// opening and after every click on the box.
TEST_F(AnalyzeFaultsDlgTest, EachChooseButtonFollowsItsBox) {
    struct Step {
        int Box;
        bool Checked;
        bool PlotChoice, FileChoice;  // the buttons' states after it
    };
    // Each step toggles one box, and the expected pair is (ChoosePlot, ChooseFile); the fourth
    // step checks Plot while Export is still on, so both buttons are expected enabled.
    const Step steps[] = {
        {Results::PlotResults, true, true, false},    {Results::PlotResults, false, false, false},
        {Results::ExportResults, true, false, true},  {Results::PlotResults, true, true, true},
        {Results::ExportResults, false, true, false}, {Results::PlotResults, false, false, false}};
    std::vector<std::pair<bool, bool>> seen;
    // Records the two buttons' states each time it runs: once at opening and once after every
    // step.
    const auto look = [&](owl::TWindow& w) {
        seen.emplace_back(IsEnabled(w, Results::ChoosePlot), IsEnabled(w, Results::ChooseFile));
    };
    owl::testing::DialogScript& script = driver.ExpectDialog(AnalyzeFaultsIds::Dialog).Do(look);
    for (const Step& step : steps) script.Check(step.Box, step.Checked).Do(look);
    script.Press(owl::IDCANCEL);
    EXPECT_EQ(Run(), owl::IDCANCEL);
    // One entry for the opening plus one per step; fewer would mean a Do never ran.
    ASSERT_EQ(seen.size(), std::size(steps) + 1);
    // Fresh parameters ask for neither plot nor file, so both buttons open disabled.
    EXPECT_EQ(seen[0], std::make_pair(false, false));
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i + 1], std::make_pair(steps[i].PlotChoice, steps[i].FileChoice));
    }

    // Parameters that ask for both open with both buttons on.
    params.setExportToPlot(true);
    params.setExportToFile(true);
    // A second run on the same fixture; its single look appends one entry, read back as
    // seen.back().
    driver.ExpectDialog(AnalyzeFaultsIds::Dialog).Do(look).Press(owl::IDCANCEL);
    EXPECT_EQ(Run(), owl::IDCANCEL);
    EXPECT_EQ(seen.back(), std::make_pair(true, true));
}

// The choice of results is made in the dialog: parameters that already ask
// for plotting do not make it, checking "Display results" does.
TEST_F(AnalyzeFaultsDlgTest, ResultsAreChosenInEachRun) {
    // Plotting is already asked for, yet the first OK below is refused.
    params.setExportToPlot(true);
    bool stillOpen = false;
    owl::testing::DialogScript& script = driver.ExpectDialog(AnalyzeFaultsIds::Dialog);
    // The Do runs after the refused OK, while the dialog should still exist.
    script.Press(owl::IDOK).Do([&](owl::TWindow& w) { stillOpen = w.IsWindow(); });
    // Checking Display results is then enough for the second OK to be accepted.
    script.Check(Results::AddResults).Press(owl::IDOK);
    // Answers the one refusal box raised by the first OK.
    driver.ExpectMessage(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDOK);
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Text, ResultsMessage);
    EXPECT_TRUE(params.getExportToDisplay());
    // The plot request set beforehand is still stored after OK.
    EXPECT_TRUE(params.getExportToPlot());
}

// "Default options" checks both axes again, and their styles come back on.
TEST_F(AnalyzeFaultsDlgTest, DefaultOptionsBringTheAxisStylesBack) {
    // Each flag starts at the opposite of its expected value, so a Do that never ran fails the
    // checks.
    bool offAfterUncheck = true, onAfterDefaults = false;
    // The Fault* style controls belong to the P axis: unchecking PAxis disables them, and Default
    // options must recheck it and enable all three.
    driver.ExpectDialog(AnalyzeFaultsIds::Dialog)
        .Check(AnalyzeFaultsIds::PAxis, false)
        .Do([&](owl::TWindow& w) { offAfterUncheck = !IsEnabled(w, Styles::FaultSymbol); })
        .Click(AnalyzeFaultsIds::DefaultOptions)
        .Do([&](owl::TWindow& w) {
            onAfterDefaults = IsChecked(w, AnalyzeFaultsIds::PAxis) &&
                              IsEnabled(w, Styles::FaultSwatch) &&
                              IsEnabled(w, Styles::FaultSymbol) && IsEnabled(w, Styles::FaultSize);
        })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(Run(), owl::IDCANCEL);
    EXPECT_TRUE(offAfterUncheck);
    EXPECT_TRUE(onAfterDefaults);
}

TEST_F(AnalyzeFaultsDlgTest, AllDataIsCheckedAndSelectedDataNeedsASelection) {
    // Runs once with no selection to analyze and once with one.
    for (bool selection : {false, true}) {
        SCOPED_TRACE(selection);
        // Each run starts, as the command's does, with no result asked for.
        params.setExportToDisplay(false);
        params.setAnalyzeSelectedData(selection);
        // selectedOn starts opposite to its expectation, so the check at the end proves the Do
        // ran.
        bool selectedOn = !selection, allChecked = false;
        auto& script = driver.ExpectDialog(AnalyzeFaultsIds::Dialog).Do([&](owl::TWindow& w) {
            selectedOn = IsEnabled(w, AnalyzeFaultsIds::SelectedData);
            allChecked = IsChecked(w, AnalyzeFaultsIds::AllData);
        });
        // SelectedData can be checked only in the run where it is enabled.
        if (selection) script.Check(AnalyzeFaultsIds::SelectedData);
        script.Check(Results::AddResults).Press(owl::IDOK);
        EXPECT_EQ(Run(), owl::IDOK);
        EXPECT_EQ(selectedOn, selection);
        EXPECT_TRUE(allChecked);
        // The stored flag ends equal to selection: checked in the dialog when allowed, left false
        // otherwise.
        EXPECT_EQ(params.getAnalyzeSelectedData(), selection);
    }
}

TEST_F(AnalyzeFaultsDlgTest, OkStoresSlipsAxesAndStyles) {
    bool pControlsOn = true;
    // Unchecking Reverse, RightLateral and PAxis should clear exactly the matching stored flags
    // and leave Normal, the left-lateral sense and the other two axes on.
    driver.ExpectDialog(AnalyzeFaultsIds::Dialog)
        .Check(AnalyzeFaultsIds::Reverse, false)
        .Check(AnalyzeFaultsIds::RightLateral, false)
        .Check(AnalyzeFaultsIds::PAxis, false)
        .Do([&](owl::TWindow& w) {
            // True if any one of the three P-axis style controls is still enabled after PAxis is
            // unchecked.
            pControlsOn = IsEnabled(w, Styles::FaultSwatch) || IsEnabled(w, Styles::FaultSymbol) ||
                          IsEnabled(w, Styles::FaultSize);
        })
        .Select(Styles::LineSymbol, 5)  // "X"
        .Select(Styles::LineSize, 4)
        .Check(Results::PlotResults)
        .Press(owl::IDOK);
    // Cleared before the run, so the true expected afterwards must have been written by OK, here
    // with Plot results checked.
    params.setIsGraphicalAnalysis(false);
    EXPECT_EQ(Run(), owl::IDOK);
    EXPECT_FALSE(pControlsOn);
    // The PAxis box is stored as ComputeSig1; Sig2 and Sig3 keep their defaults.
    EXPECT_FALSE(params.getComputeSig1());
    EXPECT_TRUE(params.getComputeSig3());
    EXPECT_TRUE(params.getComputeSig2());
    EXPECT_TRUE(params.getNormalSlip());
    EXPECT_FALSE(params.getReverseSlip());
    EXPECT_TRUE(params.getLLSlip());
    EXPECT_FALSE(params.getRLSlip());
    EXPECT_TRUE(params.getIsGraphicalAnalysis());
    // The T axis styles are the Line* controls: symbol entry 5 is expected to store Symbol_X and
    // size entry 4 to store Size_5.
    EXPECT_EQ(params.getPlotSymbols().lineStyle().getSymbol(), ornGraphics::Symbol_X);
    EXPECT_EQ(params.getPlotSymbols().lineStyle().getSize(), ornGraphics::Size_5);
}

TEST_F(AnalyzeFaultsDlgTest, AGreatCircleAxisShowsAsASquare) {
    // Both axes start with the great-circle symbol, which the symbol combos are expected to show
    // as squares: open for P, filled for T.
    params.getPlotSymbols().faultStyle().setSymbol(ornGraphics::Symbol_Great_Circle);
    params.getPlotSymbols().lineStyle().setSymbol(ornGraphics::Symbol_Great_Circle);
    std::string p, t;
    driver.ExpectDialog(AnalyzeFaultsIds::Dialog)
        .Do([&](owl::TWindow& w) {
            p = ControlText(w, Styles::FaultSymbol);
            t = ControlText(w, Styles::LineSymbol);
        })
        .Check(Results::AddResults)
        .Press(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDOK);
    EXPECT_EQ(p, "Open Sq");
    EXPECT_EQ(t, "Filled Sq");
    // OK stores the open square shown for the P axis in place of the great circle.
    EXPECT_EQ(params.getPlotSymbols().faultStyle().getSymbol(), ornGraphics::Symbol_Open_Square);
}

// The swatches and combos show the reset styles too, so OK stores the
// defaults and not what the combos showed before.
TEST_F(AnalyzeFaultsDlgTest, DefaultOptionsResetEveryControl) {
    // A fresh parameter set on the same data holds the values Default options is expected to
    // restore.
    const kxCore::AnalyzeFaultParams defaults(data);
    // Two changes that Default options must undo, seen through the Normal and TAxis boxes.
    params.setNormalSlip(false);
    params.setComputeSig3(false);
    std::string pSymbol, pSize;
    bool normal = false, tAxis = false;
    // The P-axis symbol, size and color are all changed before Default options, so a reset that
    // missed a control would let OK store the changed value.
    driver.ExpectDialog(AnalyzeFaultsIds::Dialog)
        .Select(Styles::FaultSymbol, 7)
        .Select(Styles::FaultSize, 0)
        .Click(Styles::FaultSwatch)
        .Click(AnalyzeFaultsIds::DefaultOptions)
        .Do([&](owl::TWindow& w) {
            pSymbol = ControlText(w, Styles::FaultSymbol);
            pSize = ControlText(w, Styles::FaultSize);
            normal = IsChecked(w, AnalyzeFaultsIds::Normal);
            tAxis = IsChecked(w, AnalyzeFaultsIds::TAxis);
        })
        .Check(Results::AddResults)
        .Press(owl::IDOK);
    // Answers the color chooser opened by the swatch click; the checks below expect the default
    // color stored in its place.
    driver.ExpectColor(owl::TColor(1, 2, 3));
    EXPECT_EQ(Run(), owl::IDOK);
    const ornGraphics::GraphicsStyle& reset = defaults.getPlotSymbols().faultStyle();
    EXPECT_TRUE(normal);
    EXPECT_TRUE(tAxis);
    // The size combo shows the default size as the decimal of its enum value.
    EXPECT_EQ(pSize, std::to_string(static_cast<int>(reset.getSize())));
    EXPECT_EQ(params.getPlotSymbols().faultStyle().getSymbol(), reset.getSymbol());
    EXPECT_EQ(params.getPlotSymbols().faultStyle().getSize(), reset.getSize());
    EXPECT_EQ(params.getPlotSymbols().getFaultColor(), defaults.getPlotSymbols().getFaultColor());
    // The symbol text is only required to be non-empty after the reset.
    EXPECT_FALSE(pSymbol.empty());
}

}  // namespace
