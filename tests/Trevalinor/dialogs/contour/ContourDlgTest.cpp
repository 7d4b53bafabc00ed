// The contour dialogs: what they show of the parameters, what OK stores, the
// refusals of bad input (nothing stored), the colour swatches and the bias
// correction, and the seismic dialog's velocities.

#include <gtest/gtest.h>

#include <sstream>

#include "Trevalinor/dialogs/contour/ContourDlg.h"
#include "Trevalinor/dialogs/contour/ContourSeismicDlg.h"
#include "Trevalinor/resources/AnalyzeDataTypeIds.h"
#include "Trevalinor/resources/CompensateDataIds.h"
#include "tests/support/gui/Driver.h"
#include "tests/support/gui/Probe.h"

namespace {

namespace Ids = ContourIds;
namespace Kinds = AnalyzeDataTypeIds;
using kxCore::ContourParams;
using kxCore::DatasetContains;
using owl::testing::ControlText;
using owl::testing::IsChecked;
using owl::testing::IsEnabled;

// Everything the dialogs edit, in one line.
std::string Described(const ContourParams& p) {
    std::ostringstream out;
    out << "method " << p.contourMethod() << " grid " << p.gridSize() << " count "
        << p.numContours() << " interval " << p.contourInterval() << " byInterval "
        << p.useContourInterval() << " smoothing " << p.contourSmoothing() << " sigma "
        << p.signifSigma() << " start " << p.startingContour() << " width " << p.contourThickness()
        << " custom " << p.customColors() << " colours " << int(p.startColor().r()) << ","
        << int(p.endColor().r()) << " points " << p.showPoints() << p.pointsAboveContours()
        << " fill " << p.fillContourPaths() << " magnitude " << p.useMagnitude() << " bias "
        << p.orientationBiasType() << " kinds " << p.types().faults() << p.types().lines()
        << p.types().planes() << p.types().lineations() << p.types().special();
    return out.str();
}

DatasetContains PlanesAndLines() {
    DatasetContains kinds;
    kinds.setHasPlanes();
    kinds.setHasLines();
    return kinds;
}

class ContourDlgTest : public ::testing::Test {
protected:
    ContourDlgTest() { params.types().planes(true); }
    int Run(const DatasetContains& kinds) {
        TContourDlg::TData data{&params, kinds};
        return TContourDlg(data, "Field data", &attributes, &stations, nullptr).Execute();
    }

    ContourParams params;
    std::list<std::string> attributes = {"bedding"}, stations = {"S1", "S2"};
    owl::testing::Driver driver;
};

TEST_F(ContourDlgTest, ShowsTheParametersAndOnlyTheKindsThePlotHolds) {
    params.contourMethod() = kxCore::Contour_Kamb;
    params.numContours() = 7;
    params.signifSigma() = 2.5;
    params.startingContour() = 1.0;
    params.contourInterval() = 3.0;
    params.contourSmoothing() = kxCore::Smoothing_InvArea;
    params.contourThickness() = 3;
    params.showPoints(false);
    params.types().faults(true);  // the plot holds no faults
    driver.ExpectDialog(Ids::Dialog)
        .Do([](owl::TWindow& w) {
            EXPECT_EQ(ControlText(w, Ids::DatasetName), "Field data");
            EXPECT_TRUE(IsChecked(w, Ids::Kamb));
            EXPECT_FALSE(IsChecked(w, Ids::OnePercent));
            EXPECT_TRUE(IsChecked(w, Ids::CountLevels));
            EXPECT_EQ(ControlText(w, Ids::Count), "7");
            EXPECT_TRUE(IsEnabled(w, Ids::Count));
            EXPECT_FALSE(IsEnabled(w, Ids::Interval));
            EXPECT_EQ(ControlText(w, Ids::Interval), "3");
            EXPECT_EQ(ControlText(w, Ids::SignifSigma), "2.5");
            EXPECT_TRUE(IsEnabled(w, Ids::SignifSigma));
            EXPECT_FALSE(IsEnabled(w, Ids::GridDensity));
            // "1" is shown as itself, not as the first entry beginning with it ("10").
            EXPECT_EQ(ControlText(w, Ids::StartSigma), "1");
            EXPECT_EQ(ControlText(w, Ids::Smoothing), "InvArea");
            EXPECT_EQ(ControlText(w, Ids::ContourWidth), "3");
            EXPECT_EQ(ControlText(w, Ids::GridDensity), "Fine");
            EXPECT_FALSE(IsChecked(w, Ids::ShowPoints));
            EXPECT_FALSE(IsEnabled(w, Ids::PointsPlace));
            EXPECT_EQ(ControlText(w, Ids::PointsPlace), "Above contours");
            EXPECT_TRUE(IsChecked(w, Ids::AutoColors));
            EXPECT_FALSE(IsEnabled(w, Ids::StartSwatch));
            EXPECT_EQ(ControlText(w, Ids::BiasKind), "None");
            EXPECT_TRUE(IsChecked(w, Kinds::Planes));
            EXPECT_FALSE(IsChecked(w, Kinds::Lines));
            EXPECT_FALSE(IsEnabled(w, Kinds::Faults));
            EXPECT_FALSE(IsChecked(w, Kinds::Faults));
            EXPECT_FALSE(IsEnabled(w, Kinds::Special));
        })
        .Press(owl::IDCANCEL);
    const std::string before = Described(params);
    EXPECT_EQ(Run(PlanesAndLines()), owl::IDCANCEL);
    EXPECT_EQ(Described(params), before);
}

TEST_F(ContourDlgTest, TheOnlyKindOfAPlotIsTickedAndUnnamedOnesStayClear) {
    params.types().planes(false);
    DatasetContains lines;
    lines.setHasLines();
    driver.ExpectDialog(Ids::Dialog)
        .Do([](owl::TWindow& w) {
            EXPECT_TRUE(IsChecked(w, Kinds::Lines));
            EXPECT_FALSE(IsEnabled(w, Kinds::Planes));
        })
        .Press(owl::IDOK);
    EXPECT_EQ(Run(lines), owl::IDOK);
    EXPECT_TRUE(params.types().lines());
    EXPECT_FALSE(params.types().planes());
    EXPECT_FALSE(params.types().faults());
}

TEST_F(ContourDlgTest, OkStoresEveryChoice) {
    driver.ExpectDialog(Ids::Dialog)
        .Check(Ids::Kamb)
        .Do([](owl::TWindow& w) {
            EXPECT_TRUE(IsEnabled(w, Ids::SignifSigma));
            EXPECT_FALSE(IsEnabled(w, Ids::GridDensity));
        })
        .SetText(Ids::Count, "abc")  // not read once the interval is chosen
        .Check(Ids::IntervalLevels)
        .Do([](owl::TWindow& w) {
            EXPECT_FALSE(IsEnabled(w, Ids::Count));
            EXPECT_TRUE(IsEnabled(w, Ids::Interval));
        })
        .SetText(Ids::Interval, "2.5")
        .SetText(Ids::SignifSigma, "4")
        .Select(Ids::StartSigma, 5)    // "10"
        .Select(Ids::Smoothing, 0)     // "Exponential"
        .Select(Ids::ContourWidth, 1)  // "2"
        .Check(Kinds::Lines)
        .Check(Kinds::Planes, false)
        .Check(Ids::FillContours)
        .Check(Ids::UseMagnitude)
        .Select(Ids::PointsPlace, 1)
        .Click(Ids::CustomColors)
        .Do([](owl::TWindow& w) { EXPECT_TRUE(IsEnabled(w, Ids::StartSwatch)); })
        .Press(owl::IDOK);
    ASSERT_EQ(Run(PlanesAndLines()), owl::IDOK);
    EXPECT_EQ(params.contourMethod(), kxCore::Contour_Kamb);
    EXPECT_TRUE(params.useContourInterval());
    EXPECT_EQ(params.numContours(), 5u);
    EXPECT_DOUBLE_EQ(params.contourInterval(), 2.5);
    EXPECT_DOUBLE_EQ(params.signifSigma(), 4.0);
    EXPECT_DOUBLE_EQ(params.startingContour(), 10.0);
    EXPECT_EQ(params.contourSmoothing(), kxCore::Smoothing_Exponential);
    EXPECT_EQ(params.contourThickness(), 2u);
    EXPECT_TRUE(params.types().lines());
    EXPECT_FALSE(params.types().planes());
    EXPECT_TRUE(params.fillContourPaths());
    EXPECT_TRUE(params.useMagnitude());
    EXPECT_TRUE(params.showPoints());
    EXPECT_FALSE(params.pointsAboveContours());
    EXPECT_TRUE(params.customColors());
}

TEST_F(ContourDlgTest, CountsAreReadFromTheirLeadingNumber) {
    for (const auto& [text, count] :
         std::vector<std::pair<std::string, unsigned>>{{"1", 1}, {"1000", 1000}, {"12ab", 12}}) {
        SCOPED_TRACE(text);
        driver.ExpectDialog(Ids::Dialog)
            .Check(Ids::Kamb)
            .SetText(Ids::SignifSigma, "abc")  // greyed with 1% area counting: not read
            .Check(Ids::OnePercent)
            .SetText(Ids::Count, text)
            .Press(owl::IDOK);
        ASSERT_EQ(Run(PlanesAndLines()), owl::IDOK);
        EXPECT_EQ(params.numContours(), count);
        EXPECT_FALSE(params.useContourInterval());
        EXPECT_EQ(params.contourMethod(), kxCore::Contour_One_Percent);
        EXPECT_DOUBLE_EQ(params.signifSigma(), 3.0);
    }
}

struct BadInput {
    const char* What;
    int Levels;  // the radio of the level mode
    int Field;
    const char* Text;
    const char* Caption;
    const char* Message;
};

TEST_F(ContourDlgTest, BadInputIsRefusedAndNothingIsStored) {
    const char* count = "The requested contour count is empty or invalid.";
    const char* interval = "The requested contour interval is empty or invalid.";
    const char* sigma = "The requested significance sigma is empty or invalid.";
    const BadInput cases[] = {
        {"count 0", Ids::CountLevels, Ids::Count, "0", "Contour Error", count},
        {"count 1001", Ids::CountLevels, Ids::Count, "1001", "Contour Error", count},
        {"empty count", Ids::CountLevels, Ids::Count, "", "Contour Error", count},
        {"count abc", Ids::CountLevels, Ids::Count, "abc", "Contour Error", count},
        {"interval 0", Ids::IntervalLevels, Ids::Interval, "0", "Contour Error", interval},
        {"interval -2", Ids::IntervalLevels, Ids::Interval, "-2", "Contour Error", interval},
        {"interval abc", Ids::IntervalLevels, Ids::Interval, "abc", "Contour Error", interval},
        {"empty interval", Ids::IntervalLevels, Ids::Interval, "", "Contour Error", interval},
        {"interval 1e999", Ids::IntervalLevels, Ids::Interval, "1e999", "Contour Error", interval},
        {"sigma 0", Ids::CountLevels, Ids::SignifSigma, "0", "Contour Error", sigma},
        {"sigma nan", Ids::CountLevels, Ids::SignifSigma, "nan", "Contour Error", sigma},
        {"no kind", Ids::CountLevels, Kinds::Planes, "", "Contour data",
         "Please select the data type(s) you want to contour.\nOr, select 'Cancel' to exit"},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string before = Described(params);
        owl::testing::DialogScript& script = driver.ExpectDialog(Ids::Dialog)
                                                 .Check(Ids::Kamb)
                                                 .Check(c.Levels)
                                                 .Check(Ids::FillContours)
                                                 .Select(Ids::ContourWidth, 4);
        if (c.Field == Kinds::Planes)
            script.Check(Kinds::Planes, false);
        else
            script.SetText(c.Field, c.Text);
        // Refused: the dialog is still open for Cancel.
        script.Press(owl::IDOK).Press(owl::IDCANCEL);
        driver.ExpectMessage(owl::IDOK);
        EXPECT_EQ(Run(PlanesAndLines()), owl::IDCANCEL);
        EXPECT_EQ(driver.LastMessage(),
                  std::make_pair(std::string(c.Caption), std::string(c.Message)));
        EXPECT_EQ(Described(params), before);
        EXPECT_TRUE(driver.Done());
    }
}

TEST_F(ContourDlgTest, PickedColoursAreStoredAtOnceAndACancelledPickerKeepsThem) {
    params.customColors(true);
    const ornGraphics::RGBColor end = params.endColor();
    driver.ExpectDialog(Ids::Dialog)
        .Do([](owl::TWindow& w) { EXPECT_TRUE(IsEnabled(w, Ids::EndSwatch)); })
        .Click(Ids::StartSwatch)
        .Click(Ids::EndSwatch)
        .Press(owl::IDCANCEL);
    driver.ExpectColor(owl::TColor(10, 20, 30));
    driver.ExpectColorCancel();
    EXPECT_EQ(Run(PlanesAndLines()), owl::IDCANCEL);
    EXPECT_EQ(params.startColor(), ornGraphics::RGBColor(10, 20, 30));
    EXPECT_EQ(params.endColor(), end);
}

TEST_F(ContourDlgTest, CustomColoursTogglesThePairWhileAutoHasNoHandler) {
    driver.ExpectDialog(Ids::Dialog)
        .Check(Ids::CustomColors)
        .Do([](owl::TWindow& w) { EXPECT_TRUE(IsEnabled(w, Ids::StartSwatch)); })
        .Check(Ids::AutoColors)
        .Do([](owl::TWindow& w) { EXPECT_TRUE(IsEnabled(w, Ids::StartSwatch)); })
        .Press(owl::IDOK);
    EXPECT_EQ(Run(PlanesAndLines()), owl::IDOK);
    EXPECT_FALSE(params.customColors());
}

TEST_F(ContourDlgTest, ShowPointsEnablesWhereTheyGo) {
    driver.ExpectDialog(Ids::Dialog)
        .Check(Ids::ShowPoints, false)
        .Do([](owl::TWindow& w) { EXPECT_FALSE(IsEnabled(w, Ids::PointsPlace)); })
        .Check(Ids::ShowPoints)
        .Do([](owl::TWindow& w) { EXPECT_TRUE(IsEnabled(w, Ids::PointsPlace)); })
        .Press(owl::IDOK);
    EXPECT_EQ(Run(PlanesAndLines()), owl::IDOK);
    EXPECT_TRUE(params.showPoints());
}

TEST_F(ContourDlgTest, UniformBiasIsStoredWhenItsDialogIsConfirmedEvenAfterCancel) {
    driver.ExpectDialog(Ids::Dialog)
        .Click(Ids::BiasCorrection)
        .Do([](owl::TWindow& w) { EXPECT_EQ(ControlText(w, Ids::BiasKind), "Uniform correction"); })
        .Press(owl::IDCANCEL);
    driver.ExpectDialog(CompensateDataIds::Dialog)
        .Click(CompensateDataIds::UniformBias)
        .SetText(CompensateDataIds::Azimuth, "90")
        .SetText(CompensateDataIds::Plunge, "10")
        .Slide(CompensateDataIds::MaxAngleSlider, 60)
        .Press(owl::IDOK);
    EXPECT_EQ(Run(PlanesAndLines()), owl::IDCANCEL);
    EXPECT_EQ(params.orientationBiasType(), kxCore::Orientation_Bias_Uniform);
    EXPECT_EQ(params.uniformOrientationBiasParams().az(), 90);
}

TEST_F(ContourDlgTest, ComplexBiasWithAnEmptyListLeavesNoCorrection) {
    params.orientationBiasType(kxCore::Orientation_Bias_Uniform);
    driver.ExpectDialog(Ids::Dialog)
        .Do([](owl::TWindow& w) { EXPECT_EQ(ControlText(w, Ids::BiasKind), "Uniform"); })
        .Click(Ids::BiasCorrection)
        .Do([](owl::TWindow& w) { EXPECT_EQ(ControlText(w, Ids::BiasKind), "No correction"); })
        .Press(owl::IDOK);
    driver.ExpectDialog(CompensateDataIds::Dialog)
        .Click(CompensateDataIds::ComplexBias)
        .Press(owl::IDOK);
    EXPECT_EQ(Run(PlanesAndLines()), owl::IDOK);
    EXPECT_EQ(params.orientationBiasType(), kxCore::Orientation_Bias_None);
    EXPECT_EQ(params.orientationBiasParamsMap(), nullptr);
}

TEST(ContourSeismicDlg, ShowsAndStoresVelocitiesAndContoursVelocities) {
    ContourParams params;
    params.startingContour() = 1500.0;
    params.contourInterval() = 250.5;
    params.contourThickness() = 4;
    std::list<std::string> names;
    owl::testing::Driver driver;
    driver.ExpectDialog(Ids::SeismicDialog)
        .Do([](owl::TWindow& w) {
            EXPECT_EQ(ControlText(w, Ids::StartVelocity), "1500.00");
            EXPECT_EQ(ControlText(w, Ids::VelocityInterval), "250.50");
            EXPECT_EQ(ControlText(w, Ids::GridDensity), "Fine");
            EXPECT_FALSE(IsEnabled(w, Ids::Apply));
        })
        .Select(Ids::GridDensity, 3)  // "Very Sparse"
        .SetText(Ids::StartVelocity, "2000")
        .SetText(Ids::VelocityInterval, "100.5")
        .Press(owl::IDOK);
    TContourDlg::TData data{&params, DatasetContains()};
    EXPECT_EQ(TContourSeismicDlg(data, "", &names, &names, nullptr).Execute(), owl::IDOK);
    EXPECT_EQ(params.contourMethod(), kxCore::Contour_Seismic);
    EXPECT_DOUBLE_EQ(params.startingContour(), 2000.0);
    EXPECT_DOUBLE_EQ(params.contourInterval(), 100.5);
    EXPECT_EQ(params.gridSize(), 20u);
    EXPECT_EQ(params.contourThickness(), 4u);  // its hidden field keeps the width
}

}  // namespace
