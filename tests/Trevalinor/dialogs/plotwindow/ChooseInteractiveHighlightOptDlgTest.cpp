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

namespace Ids = InteractiveDataIds;
namespace Style = GenericPlotOptIds;
using Names = ChooseInteractiveHighlightOptDlg::DatasetNames;

using owl::testing::IsChecked;
using owl::testing::IsEnabled;

class InteractiveDataDlg : public ::testing::Test {
protected:
    kxCore::InteractivePlotParams plot;
    kxCore::InteractiveDataParams data;
    Names datasets{{"Dataset 1", kxCore::DatasetId(1)}, {"Faults", kxCore::DatasetId(4)}};
    owl::testing::Driver driver;
};

TEST_F(InteractiveDataDlg, AGreatCircleOnThePlotAndALineInTheChosenDataset) {
    bool datasetPartEnabled = true, symbolEnabled = true, greatCircle = false;
    driver.ExpectDialog(Ids::Dialog)
        .Do([&](owl::TWindow& w) {
            datasetPartEnabled = IsEnabled(w, Ids::DatasetList) || IsEnabled(w, Ids::Comment);
            symbolEnabled = IsEnabled(w, Style::SymbolCombo);
            greatCircle = IsChecked(w, Ids::GreatCircle);
        })
        .Check(Ids::AddToDataset)
        .Select(Ids::DatasetList, 1)
        .Check(Ids::Line)
        .SetText(Ids::Comment, "picked")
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
    driver.ExpectDialog(Ids::Dialog)
        .Check(Ids::AddToDataset)
        .Select(Ids::DatasetList, 2)
        .Press(owl::IDOK);
    ChooseInteractiveHighlightOptDlg dlg(&plot, &data, &datasets, nullptr);
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    EXPECT_EQ(data.datasetId(), kxCore::DatasetId(5));
    EXPECT_TRUE(data.getIsPlane());
}

TEST_F(InteractiveDataDlg, AddingToADatasetWithoutOneChosenIsRefused) {
    driver.ExpectDialog(Ids::Dialog)
        .Check(Ids::AddToDataset)
        .Press(owl::IDOK)
        .Select(Ids::DatasetList, 0)
        .Press(owl::IDOK);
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
    bool pointAtStart = false, greyedAtStart = false, greyedAfterToggle = false,
         styleGreyedOff = false, styleBackOn = false;
    driver.ExpectDialog(Ids::Dialog)
        .Do([&](owl::TWindow& w) {
            pointAtStart = IsChecked(w, Ids::Point) && !IsChecked(w, Ids::GreatCircle);
            greyedAtStart = !IsEnabled(w, Ids::GreatCircle) && IsEnabled(w, Style::SymbolCombo);
        })
        .Check(Ids::AddToPlot, false)
        .Do([&](owl::TWindow& w) {
            styleGreyedOff = !IsEnabled(w, Style::ColorSwatch) &&
                             !IsEnabled(w, Style::SymbolCombo) && !IsEnabled(w, Style::SizeCombo) &&
                             !IsEnabled(w, Ids::Point);
        })
        .Check(Ids::AddToPlot)
        .Do([&](owl::TWindow& w) {
            greyedAfterToggle = !IsEnabled(w, Ids::GreatCircle);
            styleBackOn = IsEnabled(w, Style::ColorSwatch) && IsEnabled(w, Style::SymbolCombo) &&
                          IsEnabled(w, Ids::Point);
        })
        .Press(owl::IDOK);
    ChooseInteractiveHighlightOptDlg dlg(&plot, &data, &datasets, nullptr);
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

TEST_F(InteractiveDataDlg, WithNoDatasetOpenOnlyThePlotCanTakeThePoint) {
    datasets.clear();
    bool datasetPartEnabled = true;
    driver.ExpectDialog(Ids::Dialog)
        .Do([&](owl::TWindow& w) {
            datasetPartEnabled = IsEnabled(w, Ids::AddToDataset) ||
                                 IsEnabled(w, Ids::DatasetList) || IsEnabled(w, Ids::Plane) ||
                                 IsEnabled(w, Ids::Line) || IsEnabled(w, Ids::Comment);
        })
        .Check(Ids::Point)
        .Press(owl::IDOK);
    ChooseInteractiveHighlightOptDlg dlg(&plot, &data, &datasets, nullptr);
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    EXPECT_FALSE(datasetPartEnabled);
    EXPECT_FALSE(plot.getAddToDataset());
    EXPECT_FALSE(plot.getIsGreatCircle());
}

TEST_F(InteractiveDataDlg, TheCommentKeepsAt127Characters) {
    driver.ExpectDialog(Ids::Dialog)
        .Check(Ids::AddToDataset)
        .Select(Ids::DatasetList, 0)
        .SetText(Ids::Comment, std::string(200, 'c'))
        .Press(owl::IDOK);
    ChooseInteractiveHighlightOptDlg dlg(&plot, &data, &datasets, nullptr);
    EXPECT_EQ(dlg.Execute(), owl::IDOK);
    EXPECT_EQ(data.getComment(), std::string(127, 'c'));
}

TEST_F(InteractiveDataDlg, CancelLeavesTheParameters) {
    driver.ExpectDialog(Ids::Dialog)
        .Check(Ids::AddToPlot, false)
        .Check(Ids::AddToDataset)
        .Select(Ids::DatasetList, 1)
        .Press(owl::IDCANCEL);
    ChooseInteractiveHighlightOptDlg dlg(&plot, &data, &datasets, nullptr);
    EXPECT_EQ(dlg.Execute(), owl::IDCANCEL);
    EXPECT_TRUE(plot.getAddToPlot());
    EXPECT_FALSE(plot.getAddToDataset());
    EXPECT_FALSE(data.datasetId().good());
}

}  // namespace
