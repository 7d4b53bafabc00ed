// The analyse-data dialog: the data-kind boxes from the dataset's kinds, the
// algorithms with their options and result symbols, the results group, and
// what OK stores.

#include <gtest/gtest.h>

#include <QPalette>
#include <QWidget>

#include "Trevalinor/dialogs/analysis/AnalyzeDataDlg.h"
#include "Trevalinor/resources/AlgorithmOptIds.h"
#include "Trevalinor/resources/AnalysisResultIds.h"
#include "Trevalinor/resources/AnalyzeDataTypeIds.h"
#include "Trevalinor/resources/CompensateDataIds.h"
#include "Trevalinor/resources/FisherOptIds.h"
#include "Trevalinor/resources/GenericPlotOptIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/resources/StringInputIds.h"
#include "tests/Trevalinor/dialogs/analysis/WidgetLook.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"
#include "tlCore/analysis/FisherStatsParams.h"
#include "tlCore/analysis/LeastSquaresParams.h"

namespace {

namespace Kinds = AnalyzeDataTypeIds;
namespace Results = AnalysisResultIds;
namespace Style = GenericPlotOptIds;
using kxCore::DatasetContains;
using namespace widgetLook;
using owl::testing::ControlText;
using owl::testing::IsChecked;
using owl::testing::IsEnabled;
using owl::testing::ListEntries;
using owl::testing::ShownColour;

// A parent that answers the plot-window chooser's command, as the client does.
class ChooserParent : public owl::TWindow {
public:
    ChooserParent() : owl::TWindow(nullptr) {}
    // Counts the CM_CHOOSEPLOTS commands that reach this window.
    int Asked = 0;
    void CmChoosePlots() { ++Asked; }
    DECLARE_RESPONSE_TABLE(ChooserParent);
};
DEFINE_RESPONSE_TABLE1(ChooserParent, owl::TWindow)
EV_COMMAND(CM_CHOOSEPLOTS, CmChoosePlots), END_RESPONSE_TABLE;

class AnalyzeDataDlgTest : public ::testing::Test {
protected:
    AnalyzeDataDlgTest() {
        // The red, size 5, filled-square style is what the dialog should show first, and some
        // tests check that picks in the dialog overwrite it.
        style.setColor(ornGraphics::RGBColor(255, 0, 0));
        style.setSize(ornGraphics::Size_5);
        style.setSymbol(ornGraphics::Symbol_Filled_Square);
        // The record holds the addresses of the fixture's kinds and style, so a test that changes
        // kinds before Run changes what the dialog sees, and the dialog's writes land in style.
        record.AvailableKinds = &kinds;
        record.SelectionAvailable = true;
        record.DatasetName = "bedding.kxd";
        record.ResultStyle = &style;
    }
    int Run(owl::TWindow* parent = nullptr) {
        // Each call builds a new dialog from the current params and record.
        TAnalyzeDataDlg dlg(params, record, &stations, &attributes, parent);
        return dlg.Execute();
    }

    std::vector<std::shared_ptr<kxCore::GeoData>> data;
    kxCore::AnalyzeParams params{data};
    // Lines and planes are the two kinds present in the default dataset.
    DatasetContains kinds{DatasetContains::Lines | DatasetContains::Planes};
    kxCore::GenericBasePlotParams style;
    TAnalyzeDataDlg::TData record;
    std::list<std::string> stations = {"S1"}, attributes = {"bedding"};
    owl::testing::Driver driver;
};

TEST_F(AnalyzeDataDlgTest, SetUpShowsTheDatasetTheKindsAndTheAlgorithms) {
    std::string name, symbol;
    std::vector<std::string> algorithms;
    bool selectedOn = false, entire = false, linesOn = false, faultsOn = true, linesChecked = true;
    bool optionsOn = false, styleOn = true, choosePlotOn = true, chooseFileOn = true;
    driver.ExpectDialog(AnalyzeDataIds::Dialog)
        .Do([&](owl::TWindow& w) {
            name = ControlText(w, AnalyzeDataIds::DatasetName);
            algorithms = ListEntries(w, AnalyzeDataIds::Algorithm);
            selectedOn = IsEnabled(w, Kinds::SelectedData);
            entire = IsChecked(w, Kinds::EntireDataset);
            linesOn = IsEnabled(w, Kinds::Lines);
            faultsOn = IsEnabled(w, Kinds::Faults);
            linesChecked = IsChecked(w, Kinds::Lines);
            optionsOn = IsEnabled(w, AnalyzeDataIds::Options);
            styleOn = IsEnabled(w, Style::SymbolCombo);
            choosePlotOn = IsEnabled(w, Results::ChoosePlot);
            chooseFileOn = IsEnabled(w, Results::ChooseFile);
            symbol = ControlText(w, Style::SymbolCombo);
        })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(Run(), owl::IDCANCEL);
    EXPECT_EQ(name, "bedding.kxd");
    // The entry order fixes the Select indexes used below: 0 is Fisher, 1 is least squares, 2 is
    // principal component and 3 is the best-fit great circle.
    EXPECT_EQ(algorithms,
              (std::vector<std::string>{"Fisher axis", "Least squares", "Principal component",
                                        "Best fit great circle"}));
    EXPECT_TRUE(selectedOn);
    EXPECT_TRUE(entire);
    EXPECT_TRUE(linesOn);
    // Faults are not in the dataset, so their box is greyed.
    EXPECT_FALSE(faultsOn);
    EXPECT_FALSE(linesChecked);  // two kinds present: none checked
    EXPECT_TRUE(optionsOn);
    // The style and plot-chooser controls stay disabled until PlotResults is checked, and
    // ChooseFile stays disabled until ExportResults is checked.
    EXPECT_FALSE(styleOn);
    EXPECT_FALSE(choosePlotOn);
    EXPECT_FALSE(chooseFileOn);
    // The combo shows the short name of the style's preset symbol.
    EXPECT_EQ(symbol, "Filled Sq");
}

TEST_F(AnalyzeDataDlgTest, WithoutASelectionOnlyTheEntireDatasetIsOffered) {
    record.SelectionAvailable = false;
    kinds = DatasetContains(DatasetContains::Faults);
    bool selectedOn = true, faultsChecked = false, planesOn = true;
    driver.ExpectDialog(AnalyzeDataIds::Dialog)
        .Do([&](owl::TWindow& w) {
            selectedOn = IsEnabled(w, Kinds::SelectedData);
            faultsChecked = IsChecked(w, Kinds::Faults);
            planesOn = IsEnabled(w, Kinds::Planes);
        })
        .Press(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDOK);
    EXPECT_FALSE(selectedOn);
    // With faults as the only kind present, their box starts checked, so OK succeeds without any
    // clicks.
    EXPECT_TRUE(faultsChecked);
    EXPECT_FALSE(planesOn);
    EXPECT_TRUE(params.getAnalyzeAll());
    EXPECT_TRUE(params.types().faults());
}

TEST_F(AnalyzeDataDlgTest, OkWithoutAKindIsRefusedAndWritesNothing) {
    bool stillOpen = false;
    // The plot box and the algorithm are changed before the refused OK, so the checks below show
    // that neither change reached params.
    RefuseOk(driver.ExpectDialog(AnalyzeDataIds::Dialog)
                 .Check(Results::PlotResults)
                 .Select(AnalyzeDataIds::Algorithm, 2),
             stillOpen);
    driver.ExpectMessage(owl::IDOK);
    // The error box is answered with OK, and the dialog then returns IDCANCEL.
    EXPECT_EQ(Run(), owl::IDCANCEL);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(driver.Messages().back().Caption, "Analyze error");
    EXPECT_EQ(driver.Messages().back().Text, "Please select one or more data type(s) to analyze");
    EXPECT_FALSE(params.getExportToPlot());
    // Fisher is still stored even though index 2 was selected.
    EXPECT_EQ(params.getAnalyzeType(), kxCore::Analyze_Fisher);
}

TEST_F(AnalyzeDataDlgTest, OkStoresTheChoices) {
    driver.ExpectDialog(AnalyzeDataIds::Dialog)
        .Check(Kinds::SelectedData)
        .Check(Kinds::Lines)
        .Check(Kinds::Planes)
        .Select(AnalyzeDataIds::Algorithm, 2)
        .Check(Results::AddResults)
        .Check(Results::PlotResults)
        .Select(Style::SymbolCombo, 5)  // "X"
        .Select(Style::SizeCombo, 1)
        .Press(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDOK);
    // Checking SelectedData is stored as not analysing all the data.
    EXPECT_FALSE(params.getAnalyzeAll());
    EXPECT_TRUE(params.types().lines());
    EXPECT_TRUE(params.types().planes());
    EXPECT_FALSE(params.types().faults());
    // Index 2, listed as principal component, is stored as Analyze_Tensor.
    EXPECT_EQ(params.getAnalyzeType(), kxCore::Analyze_Tensor);
    // AddResults is stored as the export-to-display flag.
    EXPECT_TRUE(params.getExportToDisplay());
    EXPECT_TRUE(params.getExportToPlot());
    EXPECT_FALSE(params.getExportToFile());
    EXPECT_EQ(style.getSymbol(), ornGraphics::Symbol_X);
    // Size entry 1 is stored as Size_2.
    EXPECT_EQ(style.getSize(), ornGraphics::Size_2);
    // Plotting results gives the style the Plot_Special type.
    EXPECT_EQ(style.getType(), kxCore::Plot_Special);
}

// Choosing the best fit cuts the symbol list down to the great circle and greys Options. Going
// back to least squares restores all eight symbols and reselects the style's own symbol, and
// choosing the best fit again stores the great circle.
TEST_F(AnalyzeDataDlgTest, BestFitOffersTheGreatCircleOnly) {
    std::vector<std::string> symbols, back;
    bool optionsOn = true;
    std::string symbolBack;
    driver.ExpectDialog(AnalyzeDataIds::Dialog)
        .Check(Kinds::Planes)
        .Check(Results::PlotResults)
        .Select(AnalyzeDataIds::Algorithm, 3)
        .Do([&](owl::TWindow& w) {
            symbols = ListEntries(w, Style::SymbolCombo);
            optionsOn = IsEnabled(w, AnalyzeDataIds::Options);
        })
        .Select(AnalyzeDataIds::Algorithm, 1)
        .Do([&](owl::TWindow& w) {
            back = ListEntries(w, Style::SymbolCombo);
            symbolBack = ControlText(w, Style::SymbolCombo);
        })
        .Select(AnalyzeDataIds::Algorithm, 3)
        .Press(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDOK);
    EXPECT_EQ(symbols, std::vector<std::string>{"Great Cir"});
    EXPECT_FALSE(optionsOn);
    EXPECT_EQ(back.size(), 8u);
    EXPECT_EQ(symbolBack, "Filled Sq");
    EXPECT_EQ(params.getAnalyzeType(), kxCore::Analyze_Best_Fit);
    EXPECT_EQ(style.getSymbol(), ornGraphics::Symbol_Great_Circle);
}

TEST_F(AnalyzeDataDlgTest, OtherTypesOpenOnFisher) {
    // These types have no entry in the algorithm list, so the dialog opens with Fisher shown.
    for (kxCore::Analyze_Type type : {kxCore::Analyze_PT_Axes, kxCore::Analyze_Clusters,
                                      kxCore::Analyze_Best_Fit_2, kxCore::Analyze_Spacing}) {
        SCOPED_TRACE(type);
        params.setAnalyzeType(type);
        std::string shown;
        driver.ExpectDialog(AnalyzeDataIds::Dialog)
            .Do([&](owl::TWindow& w) { shown = ControlText(w, AnalyzeDataIds::Algorithm); })
            .Press(owl::IDCANCEL);
        EXPECT_EQ(Run(), owl::IDCANCEL);
        EXPECT_EQ(shown, "Fisher axis");
    }
}

// The result colour is greyed, as any disabled control is, while the
// results are not plotted.
TEST_F(AnalyzeDataDlgTest, TheResultColourIsGreyedUnlessTheResultsArePlotted) {
    owl::TColor background, greyed, plotted;
    driver.ExpectDialog(AnalyzeDataIds::Dialog)
        .Do([&](owl::TWindow& w) {
            // The disabled Window colour of the dialog's palette is the grey that the swatch is
            // expected to show.
            const QColor window =
                w.GetHandle()->palette().color(QPalette::Disabled, QPalette::Window);
            background = owl::TColor(window.red(), window.green(), window.blue());
            greyed = ShownColour(w, Style::ColorSwatch);
        })
        .Check(Results::PlotResults)
        .Do([&](owl::TWindow& w) { plotted = ShownColour(w, Style::ColorSwatch); })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(Run(), owl::IDCANCEL);
    EXPECT_EQ(greyed, background);
    EXPECT_EQ(plotted, owl::TColor(255, 0, 0));
}

// The label, file name and colour are written as soon as they are picked, so they survive Cancel,
// while the export flag is stored only at OK.
TEST_F(AnalyzeDataDlgTest, LabelFileAndColourStayAfterCancel) {
    driver.ExpectDialog(AnalyzeDataIds::Dialog)
        .Click(Results::Comment)
        .Check(Results::ExportResults)
        .Click(Results::ChooseFile)
        .Check(Results::PlotResults)
        .Click(Style::ColorSwatch)
        .Press(owl::IDCANCEL);
    driver.ExpectDialog(StringInputIds::Dialog)
        .SetText(StringInputIds::Edit, std::string(80, 'L'))
        .Press(owl::IDOK);
    driver.ExpectFileSave("/tmp/results.txt");
    driver.ExpectColor(owl::TColor(0, 128, 0));
    EXPECT_EQ(Run(), owl::IDCANCEL);
    EXPECT_EQ(params.getResultLabel(), std::string(63, 'L'));
    EXPECT_EQ(params.getExportFileName(), "/tmp/results.txt");
    EXPECT_EQ(style.getColor(), ornGraphics::RGBColor(0, 128, 0));
    EXPECT_FALSE(params.getExportToFile());
}

// Exporting to no file would write nothing and say nothing.
TEST_F(AnalyzeDataDlgTest, ExportWithoutAFileIsRefused) {
    bool stillOpen = false;
    // The first OK is refused because no file has been chosen, and the dialog stays open. After
    // ChooseFile supplies a name, the second OK closes it.
    driver.ExpectDialog(AnalyzeDataIds::Dialog)
        .Check(Kinds::Lines)
        .Check(Results::ExportResults)
        .Press(owl::IDOK)
        .Do([&](owl::TWindow& w) { stillOpen = w.IsWindow(); })
        .Click(Results::ChooseFile)
        .Press(owl::IDOK);
    driver.ExpectMessage(owl::IDOK);
    driver.ExpectFileSave("/tmp/fisher.txt");
    EXPECT_EQ(Run(), owl::IDOK);
    EXPECT_TRUE(stillOpen);
    ASSERT_FALSE(driver.Messages().empty());
    EXPECT_EQ(driver.Messages().back().Caption, "Analyze error");
    EXPECT_TRUE(params.getExportToFile());
    EXPECT_EQ(params.getExportFileName(), "/tmp/fisher.txt");
}

// The ChoosePlot click must deliver CM_CHOOSEPLOTS to the parent at once, so the count read while
// the dialog is still open is already 1.
TEST_F(AnalyzeDataDlgTest, ChoosePlotAsksTheClientBeforeItReturns) {
    ChooserParent parent;
    int askedThen = -1;
    driver.ExpectDialog(AnalyzeDataIds::Dialog)
        .Check(Results::PlotResults)
        .Click(Results::ChoosePlot)
        .Do([&](owl::TWindow&) { askedThen = parent.Asked; })
        .Press(owl::IDCANCEL);
    EXPECT_EQ(Run(&parent), owl::IDCANCEL);
    EXPECT_EQ(askedThen, 1);
}

TEST_F(AnalyzeDataDlgTest, FisherOptionsWriteIntoTheParameters) {
    // The Options click opens the Fisher dialog. Its OK writes into params even though the main
    // dialog is then cancelled.
    driver.ExpectDialog(AnalyzeDataIds::Dialog).Click(AnalyzeDataIds::Options).Press(owl::IDCANCEL);
    driver.ExpectDialog(FisherOptIds::Dialog)
        .Check(FisherOptIds::Compute95)
        .Click(CompensateDataIds::UniformBias)
        .SetText(CompensateDataIds::Azimuth, "n10w")
        .SetText(CompensateDataIds::Plunge, "12")
        .Press(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDCANCEL);
    // The Fisher dialog leaves FisherStatsParams in params, which the dynamic_cast confirms.
    auto* fisher = dynamic_cast<kxCore::FisherStatsParams*>(params.getAnalyzeAlgoParams());
    ASSERT_NE(fisher, nullptr);
    EXPECT_TRUE(fisher->computeAlpha95());
    EXPECT_EQ(fisher->orientationBiasType(), kxCore::Orientation_Bias_Uniform);
    EXPECT_EQ(fisher->uniformOrientationBiasParams(),
              kxCore::UniformOrientationBiasParams(350, 12, 85));
}

// Deleting the last entry of the complex list leaves no complex compensation.
TEST_F(AnalyzeDataDlgTest, AnEmptiedBiasListClearsTheMap) {
    // The Fisher parameters are created before the dialog runs, so the dialog edits a map that
    // already has one entry.
    ASSERT_TRUE(params.initializeAnalyzeAlgoParams(kxCore::Analyze_Fisher));
    auto* fisher = dynamic_cast<kxCore::FisherStatsParams*>(params.getAnalyzeAlgoParams());
    kxCore::OrientationBiasParamsMap held;
    held.add("S1", kxCore::UniformOrientationBiasParams(10, 10, 60), false);
    fisher->orientationBiasParamsMap(held);
    fisher->orientationBiasType(kxCore::Orientation_Bias_Complex);
    driver.ExpectDialog(AnalyzeDataIds::Dialog).Click(AnalyzeDataIds::Options).Press(owl::IDCANCEL);
    driver.ExpectDialog(FisherOptIds::Dialog)
        .Select(CompensateDataIds::Labels, 0)
        .Click(CompensateDataIds::Delete)
        .Press(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDCANCEL);
    // Deleting the only entry removes the map and resets the bias type to none.
    EXPECT_EQ(fisher->orientationBiasParamsMap(), nullptr);
    EXPECT_EQ(fisher->orientationBiasType(), kxCore::Orientation_Bias_None);
}

TEST_F(AnalyzeDataDlgTest, LeastSquaresOptionsOpenTheBestFitDialog) {
    // Options with least squares selected (index 1) opens the best-fit dialog, not the Fisher one.
    driver.ExpectDialog(AnalyzeDataIds::Dialog)
        .Select(AnalyzeDataIds::Algorithm, 1)
        .Click(AnalyzeDataIds::Options)
        .Press(owl::IDCANCEL);
    driver.ExpectDialog(BestFitOptIds::Dialog).Check(BestFitOptIds::BruteForce).Press(owl::IDOK);
    EXPECT_EQ(Run(), owl::IDCANCEL);
    auto* fit = dynamic_cast<kxCore::LeastSquaresParams*>(params.getAnalyzeAlgoParams());
    ASSERT_NE(fit, nullptr);
    EXPECT_TRUE(fit->getUseBruteForce());
}

}  // namespace
