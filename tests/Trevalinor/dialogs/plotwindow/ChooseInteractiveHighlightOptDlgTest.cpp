// The interactive data dialog: what its controls show and allow, where the
// entered point goes after OK, the target dataset taken by the chosen entry,
// and a missing target refused.

#include <gtest/gtest.h>

#include <QWidget>

#include "Trevalinor/dialogs/plotwindow/ChooseInteractiveHighlightOptDlg.h"
#include "Trevalinor/resources/GenericPlotOptIds.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"

namespace {

namespace Style = GenericPlotOptIds;
using Names = ChooseInteractiveHighlightOptDlg::DatasetNames;

using owl::testing::IsChecked;
using owl::testing::IsEnabled;

// The plot and data parameters start at their defaults; datasets maps each list entry, in order,
// to a name and an id.
class InteractiveDataDlg : public ::testing::Test {
protected:
    kxCore::InteractivePlotParams plot;
    kxCore::InteractiveDataParams data;
    // Ids do not follow position: entry 1 is Faults with id 4.
    Names datasets{{"Dataset 1", kxCore::DatasetId(1)}, {"Faults", kxCore::DatasetId(4)}};
    owl::testing::Driver driver;
};

// With the defaults, the dataset part is greyed and the great circle is checked, which greys the
// symbol combo; the script then adds to entry 1, picks Line, sets a comment and chooses size entry
// 1, which stores Size_2.
TEST_F(InteractiveDataDlg, AGreatCircleOnThePlotAndALineInTheChosenDataset) {
    bool datasetPartEnabled = true, symbolEnabled = true, greatCircle = false;
    driver.ExpectDialog(InteractiveDataIds::Dialog)
        .Do([&](owl::TWindow& w) {
            datasetPartEnabled = IsEnabled(w, InteractiveDataIds::DatasetList) ||
                                 IsEnabled(w, InteractiveDataIds::Comment);
            symbolEnabled = IsEnabled(w, Style::SymbolCombo);
            greatCircle = IsChecked(w, InteractiveDataIds::GreatCircle);
        })
        .Check(InteractiveDataIds::AddToDataset)
        .Select(InteractiveDataIds::DatasetList, 1)
        .Check(InteractiveDataIds::Line)
        .SetText(InteractiveDataIds::Comment, "picked")
        .Select(Style::SizeCombo, 1)
        .Press(owl::IDOK);
    ChooseInteractiveHighlightOptDlg dlg(&plot, &data, &datasets, nullptr);
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    EXPECT_FALSE(datasetPartEnabled);
    EXPECT_FALSE(symbolEnabled);
    EXPECT_TRUE(greatCircle);
    EXPECT_TRUE(plot.getAddToPlot());
    EXPECT_TRUE(plot.getIsGreatCircle());
    EXPECT_EQ(plot.getSymbol(), ornGraphics::Symbol_Great_Circle);
    EXPECT_EQ(plot.getSize(), ornGraphics::Size_2);
    EXPECT_TRUE(plot.getAddToDataset());
    // Line is stored as not a plane.
    EXPECT_FALSE(data.getIsPlane());
    EXPECT_EQ(data.getComment(), "picked");
    EXPECT_EQ(data.getDataset(), "Faults");
    EXPECT_EQ(data.datasetId(), kxCore::DatasetId(4));
}

// Every generated dataset has the same name: the chosen entry decides.
TEST_F(InteractiveDataDlg, DatasetsOfOneNameAreToldApartByTheirEntry) {
    datasets = {{"Synthetic data", kxCore::DatasetId(2)},
                {"Synthetic data", kxCore::DatasetId(3)},
                {"Synthetic data", kxCore::DatasetId(5)}};
    driver.ExpectDialog(InteractiveDataIds::Dialog)
        .Check(InteractiveDataIds::AddToDataset)
        .Select(InteractiveDataIds::DatasetList, 2)
        .Press(owl::IDOK);
    ChooseInteractiveHighlightOptDlg dlg(&plot, &data, &datasets, nullptr);
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    EXPECT_EQ(data.datasetId(), kxCore::DatasetId(5));
    EXPECT_TRUE(data.getIsPlane());
}

// The first OK without a chosen entry brings up one message and keeps the dialog open; entry 0 is
// then chosen, and the second OK stores id 1.
TEST_F(InteractiveDataDlg, AddingToADatasetWithoutOneChosenIsRefused) {
    driver.ExpectDialog(InteractiveDataIds::Dialog)
        .Check(InteractiveDataIds::AddToDataset)
        .Press(owl::IDOK)
        .Select(InteractiveDataIds::DatasetList, 0)
        .Press(owl::IDOK);
    // The message box script is queued apart from the dialog script and answers it with OK.
    driver.ExpectMessage(owl::IDOK);
    ChooseInteractiveHighlightOptDlg dlg(&plot, &data, &datasets, nullptr);
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Caption, "Add to dataset error");
    EXPECT_EQ(driver.Messages()[0].Text, "Please select a target dataset.");
    EXPECT_EQ(data.datasetId(), kxCore::DatasetId(1));
}

// A tangent plot has no great circles: the choice stays greyed however the
// plot part is switched, and the point's symbol is kept.
TEST_F(InteractiveDataDlg, WithoutGreatCirclesOnlyPointsCanBeChosen) {
    // Starting with AllowGreatCircles(false), Point is checked, the great circle is greyed and the
    // symbol combo is enabled; unchecking AddToPlot greys the style controls and Point, and
    // checking it again enables them once more, while the great circle stays greyed and the
    // default Symbol_X is kept.
    bool pointAtStart = false, greyedAtStart = false, greyedAfterToggle = false,
         styleGreyedOff = false, styleBackOn = false;
    driver.ExpectDialog(InteractiveDataIds::Dialog)
        .Do([&](owl::TWindow& w) {
            pointAtStart = IsChecked(w, InteractiveDataIds::Point) &&
                           !IsChecked(w, InteractiveDataIds::GreatCircle);
            greyedAtStart =
                !IsEnabled(w, InteractiveDataIds::GreatCircle) && IsEnabled(w, Style::SymbolCombo);
        })
        .Check(InteractiveDataIds::AddToPlot, false)
        .Do([&](owl::TWindow& w) {
            styleGreyedOff = !IsEnabled(w, Style::ColorSwatch) &&
                             !IsEnabled(w, Style::SymbolCombo) && !IsEnabled(w, Style::SizeCombo) &&
                             !IsEnabled(w, InteractiveDataIds::Point);
        })
        .Check(InteractiveDataIds::AddToPlot)
        .Do([&](owl::TWindow& w) {
            greyedAfterToggle = !IsEnabled(w, InteractiveDataIds::GreatCircle);
            styleBackOn = IsEnabled(w, Style::ColorSwatch) && IsEnabled(w, Style::SymbolCombo) &&
                          IsEnabled(w, InteractiveDataIds::Point);
        })
        .Press(owl::IDOK);
    ChooseInteractiveHighlightOptDlg dlg(&plot, &data, &datasets, nullptr);
    // This is called before Execute, so the first probe already sees the great circle greyed.
    dlg.AllowGreatCircles(false);
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    EXPECT_TRUE(pointAtStart);
    EXPECT_TRUE(greyedAtStart);
    EXPECT_TRUE(styleGreyedOff);
    EXPECT_TRUE(greyedAfterToggle);
    EXPECT_TRUE(styleBackOn);
    EXPECT_FALSE(plot.getIsGreatCircle());
    EXPECT_EQ(plot.getSymbol(), ornGraphics::Symbol_X);
}

// With an empty list, every dataset control is greyed, AddToDataset stays false, and choosing
// Point stores the point as not a great circle.
TEST_F(InteractiveDataDlg, WithNoDatasetOpenOnlyThePlotCanTakeThePoint) {
    datasets.clear();
    bool datasetPartEnabled = true;
    driver.ExpectDialog(InteractiveDataIds::Dialog)
        .Do([&](owl::TWindow& w) {
            datasetPartEnabled = IsEnabled(w, InteractiveDataIds::AddToDataset) ||
                                 IsEnabled(w, InteractiveDataIds::DatasetList) ||
                                 IsEnabled(w, InteractiveDataIds::Plane) ||
                                 IsEnabled(w, InteractiveDataIds::Line) ||
                                 IsEnabled(w, InteractiveDataIds::Comment);
        })
        .Check(InteractiveDataIds::Point)
        .Press(owl::IDOK);
    ChooseInteractiveHighlightOptDlg dlg(&plot, &data, &datasets, nullptr);
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    EXPECT_FALSE(datasetPartEnabled);
    EXPECT_FALSE(plot.getAddToDataset());
    EXPECT_FALSE(plot.getIsGreatCircle());
}

// 200 characters are typed and only the first 127 are stored.
TEST_F(InteractiveDataDlg, TheCommentKeepsAt127Characters) {
    driver.ExpectDialog(InteractiveDataIds::Dialog)
        .Check(InteractiveDataIds::AddToDataset)
        .Select(InteractiveDataIds::DatasetList, 0)
        .SetText(InteractiveDataIds::Comment, std::string(200, 'c'))
        .Press(owl::IDOK);
    ChooseInteractiveHighlightOptDlg dlg(&plot, &data, &datasets, nullptr);
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    EXPECT_EQ(data.getComment(), std::string(127, 'c'));
}

// Cancel keeps AddToPlot true and AddToDataset false and assigns no dataset, so the id is not
// good.
TEST_F(InteractiveDataDlg, CancelLeavesTheParameters) {
    driver.ExpectDialog(InteractiveDataIds::Dialog)
        .Check(InteractiveDataIds::AddToPlot, false)
        .Check(InteractiveDataIds::AddToDataset)
        .Select(InteractiveDataIds::DatasetList, 1)
        .Press(owl::IDCANCEL);
    ChooseInteractiveHighlightOptDlg dlg(&plot, &data, &datasets, nullptr);
    EXPECT_EQ(dlg.Execute(), owl::IDCANCEL);
    EXPECT_TRUE(plot.getAddToPlot());
    EXPECT_FALSE(plot.getAddToDataset());
    EXPECT_FALSE(data.datasetId().good());
}

}  // namespace
