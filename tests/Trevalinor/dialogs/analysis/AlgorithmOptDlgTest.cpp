// The algorithm option dialogs: the Fisher cones and their colours (with the
// bias block of its base), the least-squares search and solver settings, and
// the clustering options.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QWidget>

#include "Trevalinor/dialogs/analysis/ChooseBestFitOptDlg.h"
#include "Trevalinor/dialogs/analysis/ChooseClusterOptDlg.h"
#include "Trevalinor/dialogs/analysis/ChooseFisherOptDlg.h"
#include "tests/Trevalinor/dialogs/analysis/WidgetLook.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"

namespace {

namespace Bias = CompensateDataIds;
using kxCore::FisherStatsParams;
using ornGraphics::RGBColor;
using namespace widgetLook;
using owl::testing::ControlText;
using owl::testing::IsEnabled;
using owl::testing::IsVisible;
using owl::testing::ListEntries;
using owl::testing::ShownColour;

// The cone settings of a Fisher set, for comparing two.
std::vector<int> Cones(const FisherStatsParams& p) {
    // Ten cone flags and levels in a fixed order, so EXPECT_EQ on two of these lists means every
    // setting matches; colours are not compared.
    return {p.computeAlpha99(), p.fillAlpha99(), p.computeAlpha95(),     p.fillAlpha95(),
            p.computeAlpha63(), p.fillAlpha63(), p.computeAlphaCustom(), p.fillAlphaCustom(),
            p.axialData(),      p.alphaCustom()};
}

// Every test gets a new fixture, so params and the bias state start at their defaults. The
// driver's steps have to be scripted before Run, because Execute plays them while the dialog is
// modal.
class FisherOptDlg : public ::testing::Test {
protected:
    int Run() {
        // The dialog is given no stations, no attributes and no parent.
        ChooseFisherOptDlg dlg(params, map, uniform, type, &stations, &attributes, nullptr);
        return dlg.Execute();
    }
    FisherStatsParams params;
    kxCore::OrientationBiasParamsMap map;
    kxCore::UniformOrientationBiasParams uniform;
    kxCore::Orientation_Bias_Type type = kxCore::Orientation_Bias_None;
    std::list<std::string> stations, attributes;
    owl::testing::Driver driver;
};

TEST_F(FisherOptDlg, OkStoresTheConesAndTheirLevel) {
    std::string alpha;
    bool customEditOn = true;
    driver.ExpectDialog(FisherOptIds::Dialog)
        .Do([&](owl::TWindow& w) {
            alpha = ControlText(w, FisherOptIds::AlphaValue);
            customEditOn = IsEnabled(w, FisherOptIds::AlphaValue);
        })
        .Check(FisherOptIds::Compute95)
        .Check(FisherOptIds::Fill95)
        .Check(FisherOptIds::ComputeCustom)
        .SetText(FisherOptIds::AlphaValue, "80")
        .Check(FisherOptIds::AxialData)
        .Press(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDOK);
    // With default params the custom alpha field shows 50 and is disabled until ComputeCustom is
    // ticked.
    EXPECT_EQ(alpha, "50");
    EXPECT_FALSE(customEditOn);
    EXPECT_TRUE(params.computeAlpha95());
    EXPECT_TRUE(params.fillAlpha95());
    EXPECT_FALSE(params.computeAlpha99());
    EXPECT_TRUE(params.computeAlphaCustom());
    // 80 is the value typed after ticking ComputeCustom enabled the edit.
    EXPECT_EQ(params.alphaCustom(), 80);
    EXPECT_TRUE(params.axialData());
    // The bias block was not touched, so the type stays None.
    EXPECT_EQ(type, kxCore::Orientation_Bias_None);
}

// A refused OK writes nothing: the cone boxes ticked before it stay unticked
// in the settings.
TEST_F(FisherOptDlg, BadAlphaIsRefusedBeforeAnythingIsWritten) {
    // Zero, over 100, empty, non-numeric and negative values are all refused. The loop reuses one
    // fixture, so a write in any case would show up in this case's check and in the ones after it.
    for (const char* alpha : {"0", "101", "", "abc", "-5"}) {
        SCOPED_TRACE(alpha);
        bool stillOpen = false;
        RefuseOk(driver.ExpectDialog(FisherOptIds::Dialog)
                     .Check(FisherOptIds::Compute99)
                     .Check(FisherOptIds::AxialData)
                     .Check(FisherOptIds::ComputeCustom)
                     .SetText(FisherOptIds::AlphaValue, alpha),
                 stillOpen);
        // The error box is answered OK; after that the dialog is closed with Cancel, and Run
        // returns that.
        driver.ExpectMessage(owl::IDOK);
        EXPECT_EQ(Run(), owl::IDCANCEL);
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(driver.Messages().back().Caption, "Alpha value error");
        EXPECT_EQ(driver.Messages().back().Text, "Invalid alpha value.");
        // Compared with new defaults: the Compute99, AxialData and ComputeCustom ticks never
        // reached params.
        EXPECT_EQ(Cones(params), Cones(FisherStatsParams()));
    }
}

TEST_F(FisherOptDlg, AlphaIsTheLeadingWholeNumberFrom1To100) {
    const struct {
        const char* Text;
        int Alpha;
    } cases[] = {{"1", 1}, {"100", 100}, {"95abc", 95}, {" 63", 63}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        driver.ExpectDialog(FisherOptIds::Dialog)
            .Check(FisherOptIds::ComputeCustom)
            .SetText(FisherOptIds::AlphaValue, c.Text)
            .Press(owl::IDOK);
        EXPECT_EQ(Run(), owl::IDOK);
        EXPECT_EQ(params.alphaCustom(), c.Alpha);
    }
}

TEST_F(FisherOptDlg, ARowFollowsItsComputeAndFillBoxes) {
    // Both 99 boxes are ticked before the dialog opens, so its row starts fully enabled.
    params.computeAlpha99(true);
    params.fillAlpha99(true);
    bool strokeOn = false, fillBoxOn = false, fillOn = false;
    bool strokeAfter = true, fillBoxAfter = true, fillAfter = false;
    driver.ExpectDialog(FisherOptIds::Dialog)
        .Do([&](owl::TWindow& w) {
            strokeOn = IsEnabled(w, FisherOptIds::Stroke99Swatch);
            fillBoxOn = IsEnabled(w, FisherOptIds::Fill99);
            fillOn = IsEnabled(w, FisherOptIds::Fill99Swatch);
        })
        .Check(FisherOptIds::Compute99, false)
        .Do([&](owl::TWindow& w) {
            strokeAfter = IsEnabled(w, FisherOptIds::Stroke99Swatch);
            fillBoxAfter = IsEnabled(w, FisherOptIds::Fill99);
            fillAfter = IsEnabled(w, FisherOptIds::Fill99Swatch);
        })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(Run(), owl::IDCANCEL);
    EXPECT_TRUE(strokeOn && fillBoxOn && fillOn);
    EXPECT_FALSE(strokeAfter);
    EXPECT_FALSE(fillBoxAfter);
    // Unticking Compute99 disables its stroke swatch and its Fill99 box, but the fill swatch stays
    // enabled.
    EXPECT_TRUE(fillAfter);
}

// A swatch of a cone that is not computed is greyed as any disabled control
// is, and shows its colour again once the cone is.
TEST_F(FisherOptDlg, TheSwatchesOfAConeNotComputedAreGreyed) {
    // The four stroke swatches. No cone is computed in default params, so all four start greyed.
    const int swatches[] = {FisherOptIds::Stroke99Swatch, FisherOptIds::Stroke95Swatch,
                            FisherOptIds::Stroke63Swatch, FisherOptIds::StrokeCustomSwatch};
    std::vector<owl::TColor> greyed;
    owl::TColor background, computed;
    driver.ExpectDialog(FisherOptIds::Dialog)
        .Do([&](owl::TWindow& w) {
            const QColor window =
                w.GetHandle()->palette().color(QPalette::Disabled, QPalette::Window);
            // A greyed swatch is expected to show the palette's disabled window colour.
            background = owl::TColor(window.red(), window.green(), window.blue());
            for (int id : swatches) greyed.push_back(ShownColour(w, id));
        })
        .Check(FisherOptIds::Compute99)
        .Do([&](owl::TWindow& w) { computed = ShownColour(w, FisherOptIds::Stroke99Swatch); })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(Run(), owl::IDCANCEL);
    EXPECT_EQ(greyed, std::vector<owl::TColor>(4, background));
    // Once Compute99 is ticked, the 99 stroke swatch shows its stored colour, blue by default.
    EXPECT_EQ(computed, owl::TColor(0, 0, 255));
}

TEST_F(FisherOptDlg, AColourIsStoredWhenPickedAndSurvivesCancel) {
    params.computeAlpha63(true);
    params.fillAlpha63(true);
    driver.ExpectDialog(FisherOptIds::Dialog)
        .Click(FisherOptIds::Fill63Swatch)
        .Click(FisherOptIds::Stroke63Swatch)
        .Press(owl::IDCANCEL);
    // Colour pickers are answered in the order the swatches were clicked: the fill picker gets 10,
    // 20, 30 and the stroke picker is cancelled.
    driver.ExpectColor(owl::TColor(10, 20, 30));
    driver.ExpectColorCancel();
    EXPECT_EQ(Run(), owl::IDCANCEL);
    EXPECT_EQ(params.alpha63FillColor(), RGBColor(10, 20, 30));
    // The cancelled pick leaves the default red; the fill colour picked earlier stays even though
    // the dialog was cancelled.
    EXPECT_EQ(params.alpha63StrokeColor(), RGBColor(255, 0, 0));
}

TEST_F(FisherOptDlg, ABadUniformBiasEntryKeepsItOpenAndWritesNothing) {
    bool stillOpen = false;
    // The first OK, with azimuth 400, is refused and the dialog stays open. The second OK, with
    // n10w and plunge 12, is accepted.
    driver.ExpectDialog(FisherOptIds::Dialog)
        .Check(FisherOptIds::Compute95)
        .Click(Bias::UniformBias)
        .SetText(Bias::Azimuth, "400")
        .Press(owl::IDOK)
        .Do([&](owl::TWindow& w) { stillOpen = w.IsWindow(); })
        .SetText(Bias::Azimuth, "n10w")
        .SetText(Bias::Plunge, "12")
        .Press(owl::IDOK);
    // One message box is scripted, for the refused first OK; the accepted OK raises none.
    driver.ExpectMessage(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDOK);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(driver.Messages().back().Text, "One or more invalid parameters.");
    EXPECT_TRUE(params.computeAlpha95());
    EXPECT_EQ(type, kxCore::Orientation_Bias_Uniform);
    // The quadrant bearing n10w becomes azimuth 360 - 10 = 350.
    EXPECT_EQ(uniform.az(), 350);
    EXPECT_EQ(uniform.pl(), 12);
}

// --- Best fit ---

class BestFitOptDlg : public ::testing::Test {
protected:
    kxCore::LeastSquaresParams params;
    owl::testing::Driver driver;
};

TEST_F(BestFitOptDlg, SetUpShowsTheSolversSettings) {
    std::string iterations, np, f, cr;
    std::vector<std::string> strategies;
    std::string selected;
    bool patchShown = true, solverOn = false;
    driver.ExpectDialog(BestFitOptIds::Dialog)
        .Do([&](owl::TWindow& w) {
            iterations = ControlText(w, BestFitOptIds::MaxIterations);
            np = ControlText(w, BestFitOptIds::PopulationSize);
            f = ControlText(w, BestFitOptIds::FValue);
            cr = ControlText(w, BestFitOptIds::CrossoverRate);
            strategies = ListEntries(w, BestFitOptIds::Strategy);
            auto* list = qobject_cast<QListWidget*>(w.GetDlgItem(BestFitOptIds::Strategy));
            // currentItem is null when no row is current; the empty string then fails the
            // "Strategy 1" check.
            selected = list->currentItem() ? list->currentItem()->text().toStdString() : "";
            patchShown = IsVisible(w, BestFitOptIds::PatchSearch);
            solverOn = IsEnabled(w, BestFitOptIds::FValue);
        })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(ChooseBestFitOptDlg(&params, nullptr).Execute(), owl::IDCANCEL);
    // Default solver settings are shown as text, F and CR with two decimals, 0.60 and 0.30.
    EXPECT_EQ(iterations, "1000");
    EXPECT_EQ(np, "40");
    EXPECT_EQ(f, "0.60");
    EXPECT_EQ(cr, "0.30");
    ASSERT_EQ(strategies.size(), 5u);
    EXPECT_EQ(strategies.front(), "Strategy 1");
    EXPECT_EQ(selected, "Strategy 1");
    // The patch search control is hidden with default params.
    EXPECT_FALSE(patchShown);
    EXPECT_TRUE(solverOn);
}

TEST_F(BestFitOptDlg, BruteForceAndTheSolversSettingsAreStoredAtOk) {
    bool solverOn = true;
    driver.ExpectDialog(BestFitOptIds::Dialog)
        .Do([](owl::TWindow& w) {
            // The solver's fields are out of sight; a person cannot type there.
            qobject_cast<QLineEdit*>(w.GetDlgItem(BestFitOptIds::FValue))->setText("0.85x");
            // These edits are made straight on the widgets because they are out of sight, so the
            // driver's steps would not reach them.
            qobject_cast<QLineEdit*>(w.GetDlgItem(BestFitOptIds::MaxIterations))->setText("25");
            qobject_cast<QListWidget*>(w.GetDlgItem(BestFitOptIds::Strategy))->setCurrentRow(2);
        })
        .Check(BestFitOptIds::BruteForce)
        .Do([&](owl::TWindow& w) { solverOn = IsEnabled(w, BestFitOptIds::FValue); })
        .Press(owl::IDOK);
    EXPECT_EQ(ChooseBestFitOptDlg(&params, nullptr).Execute(), owl::IDOK);
    // Ticking BruteForce disables the solver's fields.
    EXPECT_FALSE(solverOn);
    EXPECT_TRUE(params.getUseBruteForce());
    EXPECT_FALSE(params.getUseDESearch());
    const ornShared::DESolverParams* solver = params.getDESolverParams();
    // "0.85x" still stores 0.85; the trailing text is dropped.
    EXPECT_FLOAT_EQ(solver->getF(), 0.85f);
    // CR and NP were not edited, so they keep the 0.3 and 40 the dialog showed.
    EXPECT_FLOAT_EQ(solver->getCR(), 0.3f);
    EXPECT_EQ(solver->getMaxIterations(), 25);
    EXPECT_EQ(solver->getNP(), 40);
    // List row 2 is the third entry, stored as Strategy_3.
    EXPECT_EQ(solver->getDEStrategy(), ornShared::Strategy_3);
}

// --- Clusters ---

class ClusterOptDlg : public ::testing::Test {
protected:
    kxCore::AnalyzeClustersParams params;
    owl::testing::Driver driver;
};

TEST_F(ClusterOptDlg, TheCountAndTheIterationsAreStored) {
    const struct {
        int Index, Clusters;
        const char* Iterations;
        int Stored;
    } cases[] = {{0, 2, "3", 3}, {3, 5, "10", 10}, {1, 3, "0", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Clusters);
        driver.ExpectDialog(ClusterOptIds::Dialog)
            .Select(ClusterOptIds::NumClusters, c.Index)
            .SetText(ClusterOptIds::RefineIterations, c.Iterations)
            .Press(owl::IDOK);
        EXPECT_EQ(ChooseClusterOptDlg(&params, nullptr).Execute(), owl::IDOK);
        EXPECT_EQ(params.getNumClusters(), c.Clusters);
        EXPECT_EQ(params.getMaxRefineIterations(), c.Stored);
        EXPECT_TRUE(params.getShouldRefine());
    }
}

// The message says what happens: the default is used and the dialog closes.
TEST_F(ClusterOptDlg, AnUnreasonableCountGivesTheDefault) {
    // 11 and -1 are refused while 10 and 0 are accepted above, which gives the accepted range 0 to
    // 10.
    for (const char* iterations : {"11", "-1"}) {
        SCOPED_TRACE(iterations);
        // Each pass starts from 2, so the check after Execute sees what this pass stored.
        params.setMaxRefineIterations(2);
        driver.ExpectDialog(ClusterOptIds::Dialog)
            .SetText(ClusterOptIds::RefineIterations, iterations)
            .Press(owl::IDOK);
        driver.ExpectMessage(owl::IDOK);
        // After the message the dialog still closes with OK and stores the default.
        EXPECT_EQ(ChooseClusterOptDlg(&params, nullptr).Execute(), owl::IDOK);
        EXPECT_EQ(driver.Messages().back().Caption, "Refine iterations error");
        EXPECT_EQ(driver.Messages().back().Text,
                  "Unreasonable number of iterations.  Setting to default value");
        EXPECT_EQ(params.getMaxRefineIterations(),
                  kxCore::AnalyzeClustersParams::Default_Refine_Iterations);
    }
}

TEST_F(ClusterOptDlg, WithoutRefiningNoIterationIsStored) {
    bool editOn = true;
    // 11 is refused while refining is on; once Refine is unticked it is neither checked nor
    // stored, no message is scripted, and 0 is stored instead.
    driver.ExpectDialog(ClusterOptIds::Dialog)
        .SetText(ClusterOptIds::RefineIterations, "11")
        .Check(ClusterOptIds::Refine, false)
        .Do([&](owl::TWindow& w) { editOn = IsEnabled(w, ClusterOptIds::RefineIterations); })
        .Press(owl::IDOK);
    EXPECT_EQ(ChooseClusterOptDlg(&params, nullptr).Execute(), owl::IDOK);
    EXPECT_FALSE(editOn);
    EXPECT_FALSE(params.getShouldRefine());
    EXPECT_EQ(params.getMaxRefineIterations(), 0);
}

}  // namespace
