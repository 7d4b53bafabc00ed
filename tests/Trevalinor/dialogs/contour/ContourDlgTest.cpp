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

namespace Kinds = AnalyzeDataTypeIds;
using kxCore::ContourParams;
using kxCore::DatasetContains;
using owl::testing::ControlText;
using owl::testing::IsChecked;
using owl::testing::IsEnabled;

// Everything the dialogs edit, in one line.
std::string Described(const ContourParams& p) {
    // Builds a one-line summary of every field the dialogs can change, so a test can compare it
    // before and after a run and prove that Cancel or a refused OK changed nothing. Only the red
    // channel of each colour is written, and the two point flags and the five kind flags run
    // together with no separator.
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

// The kinds the plotted data holds: the dialog is expected to grey every kind not set here, such
// as faults and special.
DatasetContains PlanesAndLines() {
    DatasetContains kinds;
    kinds.setHasPlanes();
    kinds.setHasLines();
    return kinds;
}

// Each test queues its script on the driver first and then calls Run. Run executes the dialog and
// returns the id of the button that closed it, and the script acts on the dialog while it is open.
class ContourDlgTest : public ::testing::Test {
protected:
    // Planes start ticked so that a plain OK passes the check that at least one kind is chosen;
    // the "no kind" case below shows the refusal when none is.
    ContourDlgTest() { params.types().planes(true); }
    int Run(const DatasetContains& kinds) {
        // The dialog gets a pointer to the fixture's params, so whatever it stores lands directly
        // in params for the test to read afterwards.
        TContourDlg::TData data{&params, kinds};
        return TContourDlg(data, "Field data", &attributes, &stations, nullptr).Execute();
    }

    ContourParams params;
    // Passed by pointer to the dialog, so these lists must live as long as Run does.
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
    // Faults are asked for, but PlanesAndLines holds none, so the dialog must show Faults both
    // unticked and greyed.
    params.types().faults(true);  // the plot holds no faults
    // Kamb enables the sigma field and greys grid density, and count mode greys the interval field
    // while still showing its value.
    driver.ExpectDialog(ContourIds::Dialog)
        .Do([](owl::TWindow& w) {
            EXPECT_EQ(ControlText(w, ContourIds::DatasetName), "Field data");
            EXPECT_TRUE(IsChecked(w, ContourIds::Kamb));
            EXPECT_FALSE(IsChecked(w, ContourIds::OnePercent));
            EXPECT_TRUE(IsChecked(w, ContourIds::CountLevels));
            EXPECT_EQ(ControlText(w, ContourIds::Count), "7");
            EXPECT_TRUE(IsEnabled(w, ContourIds::Count));
            EXPECT_FALSE(IsEnabled(w, ContourIds::Interval));
            EXPECT_EQ(ControlText(w, ContourIds::Interval), "3");
            EXPECT_EQ(ControlText(w, ContourIds::SignifSigma), "2.5");
            EXPECT_TRUE(IsEnabled(w, ContourIds::SignifSigma));
            EXPECT_FALSE(IsEnabled(w, ContourIds::GridDensity));
            // "1" is shown as itself, not as the first entry beginning with it ("10").
            EXPECT_EQ(ControlText(w, ContourIds::StartSigma), "1");
            EXPECT_EQ(ControlText(w, ContourIds::Smoothing), "InvArea");
            EXPECT_EQ(ControlText(w, ContourIds::ContourWidth), "3");
            EXPECT_EQ(ControlText(w, ContourIds::GridDensity), "Fine");
            EXPECT_FALSE(IsChecked(w, ContourIds::ShowPoints));
            EXPECT_FALSE(IsEnabled(w, ContourIds::PointsPlace));
            EXPECT_EQ(ControlText(w, ContourIds::PointsPlace), "Above contours");
            EXPECT_TRUE(IsChecked(w, ContourIds::AutoColors));
            EXPECT_FALSE(IsEnabled(w, ContourIds::StartSwatch));
            EXPECT_EQ(ControlText(w, ContourIds::BiasKind), "None");
            EXPECT_TRUE(IsChecked(w, Kinds::Planes));
            EXPECT_FALSE(IsChecked(w, Kinds::Lines));
            EXPECT_FALSE(IsEnabled(w, Kinds::Faults));
            EXPECT_FALSE(IsChecked(w, Kinds::Faults));
            EXPECT_FALSE(IsEnabled(w, Kinds::Special));
        })
        .Press(owl::IDCANCEL);
    // The snapshot taken before the run is compared afterwards, because Cancel must leave every
    // parameter as it was.
    const std::string before = Described(params);
    EXPECT_EQ(Run(PlanesAndLines()), owl::IDCANCEL);
    EXPECT_EQ(Described(params), before);
}

// Lines is the plot's only kind, so it shows ticked even though params had no kind but planes.
// Planes is absent from the plot and stays greyed and unstored.
TEST_F(ContourDlgTest, TheOnlyKindOfAPlotIsTickedAndUnnamedOnesStayClear) {
    params.types().planes(false);
    DatasetContains lines;
    lines.setHasLines();
    driver.ExpectDialog(ContourIds::Dialog)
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

// "abc" is typed into Count but interval mode is then chosen, so OK must not refuse it.
// numContours keeps its earlier value, which the test expects to be 5.
TEST_F(ContourDlgTest, OkStoresEveryChoice) {
    driver.ExpectDialog(ContourIds::Dialog)
        .Check(ContourIds::Kamb)
        .Do([](owl::TWindow& w) {
            EXPECT_TRUE(IsEnabled(w, ContourIds::SignifSigma));
            EXPECT_FALSE(IsEnabled(w, ContourIds::GridDensity));
        })
        .SetText(ContourIds::Count, "abc")  // not read once the interval is chosen
        .Check(ContourIds::IntervalLevels)
        .Do([](owl::TWindow& w) {
            EXPECT_FALSE(IsEnabled(w, ContourIds::Count));
            EXPECT_TRUE(IsEnabled(w, ContourIds::Interval));
        })
        .SetText(ContourIds::Interval, "2.5")
        .SetText(ContourIds::SignifSigma, "4")
        .Select(ContourIds::StartSigma, 5)    // "10"
        .Select(ContourIds::Smoothing, 0)     // "Exponential"
        .Select(ContourIds::ContourWidth, 1)  // "2"
        .Check(Kinds::Lines)
        .Check(Kinds::Planes, false)
        .Check(ContourIds::FillContours)
        .Check(ContourIds::UseMagnitude)
        .Select(ContourIds::PointsPlace, 1)
        .Click(ContourIds::CustomColors)
        .Do([](owl::TWindow& w) { EXPECT_TRUE(IsEnabled(w, ContourIds::StartSwatch)); })
        .Press(owl::IDOK);
    // ASSERT stops the test here, so a refused or cancelled run does not go on to report every
    // stored field as wrong.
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

// The same fixture is reused on each pass, and each pass queues a fresh script. 1 and 1000 are the
// accepted extremes, while 0 and 1001 are refused in BadInput; "12ab" is read as 12 because only
// the leading digits count.
TEST_F(ContourDlgTest, CountsAreReadFromTheirLeadingNumber) {
    for (const auto& [text, count] :
         std::vector<std::pair<std::string, unsigned>>{{"1", 1}, {"1000", 1000}, {"12ab", 12}}) {
        SCOPED_TRACE(text);
        driver.ExpectDialog(ContourIds::Dialog)
            .Check(ContourIds::Kamb)
            .SetText(ContourIds::SignifSigma, "abc")  // greyed with 1% area counting: not read
            .Check(ContourIds::OnePercent)
            .SetText(ContourIds::Count, text)
            .Press(owl::IDOK);
        ASSERT_EQ(Run(PlanesAndLines()), owl::IDOK);
        EXPECT_EQ(params.numContours(), count);
        EXPECT_FALSE(params.useContourInterval());
        EXPECT_EQ(params.contourMethod(), kxCore::Contour_One_Percent);
        // The sigma field held "abc" but was greyed under 1% counting, so it was never read and
        // sigma keeps its earlier value, which the test expects to be 3.
        EXPECT_DOUBLE_EQ(params.signifSigma(), 3.0);
    }
}

// One refused input: What labels the trace and Levels is the radio that picks count or interval
// mode. Field is the control that gets Text, and Caption and Message are the expected message box.
struct BadInput {
    const char* What;
    int Levels;  // the radio of the level mode
    int Field;
    const char* Text;
    const char* Caption;
    const char* Message;
};

// "1e999" overflows a double and "nan" is not a number, so both must be refused like the empty and
// zero entries.
TEST_F(ContourDlgTest, BadInputIsRefusedAndNothingIsStored) {
    const char* count = "The requested contour count is empty or invalid.";
    const char* interval = "The requested contour interval is empty or invalid.";
    const char* sigma = "The requested significance sigma is empty or invalid.";
    const BadInput cases[] = {
        {"count 0", ContourIds::CountLevels, ContourIds::Count, "0", "Contour Error", count},
        {"count 1001", ContourIds::CountLevels, ContourIds::Count, "1001", "Contour Error", count},
        {"empty count", ContourIds::CountLevels, ContourIds::Count, "", "Contour Error", count},
        {"count abc", ContourIds::CountLevels, ContourIds::Count, "abc", "Contour Error", count},
        {"interval 0", ContourIds::IntervalLevels, ContourIds::Interval, "0", "Contour Error",
         interval},
        {"interval -2", ContourIds::IntervalLevels, ContourIds::Interval, "-2", "Contour Error",
         interval},
        {"interval abc", ContourIds::IntervalLevels, ContourIds::Interval, "abc", "Contour Error",
         interval},
        {"empty interval", ContourIds::IntervalLevels, ContourIds::Interval, "", "Contour Error",
         interval},
        {"interval 1e999", ContourIds::IntervalLevels, ContourIds::Interval, "1e999",
         "Contour Error", interval},
        {"sigma 0", ContourIds::CountLevels, ContourIds::SignifSigma, "0", "Contour Error", sigma},
        {"sigma nan", ContourIds::CountLevels, ContourIds::SignifSigma, "nan", "Contour Error",
         sigma},
        {"no kind", ContourIds::CountLevels, Kinds::Planes, "", "Contour data",
         "Please select the data type(s) you want to contour.\nOr, select 'Cancel' to exit"},
    };
    for (const BadInput& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string before = Described(params);
        // Kamb makes the sigma field read. Fill and width are also changed so that any partial
        // store before the refusal would show up in Described.
        owl::testing::DialogScript& script = driver.ExpectDialog(ContourIds::Dialog)
                                                 .Check(ContourIds::Kamb)
                                                 .Check(c.Levels)
                                                 .Check(ContourIds::FillContours)
                                                 .Select(ContourIds::ContourWidth, 4);
        // The no-kind case unticks Planes instead of typing. Lines was never ticked, so no kind is
        // left.
        if (c.Field == Kinds::Planes)
            script.Check(Kinds::Planes, false);
        else
            script.SetText(c.Field, c.Text);
        // Refused: the dialog is still open for Cancel.
        script.Press(owl::IDOK).Press(owl::IDCANCEL);
        // Answers the refusal's message box with OK; the driver keeps its caption and text for
        // LastMessage.
        driver.ExpectMessage(owl::IDOK);
        EXPECT_EQ(Run(PlanesAndLines()), owl::IDCANCEL);
        EXPECT_EQ(driver.LastMessage(),
                  std::make_pair(std::string(c.Caption), std::string(c.Message)));
        EXPECT_EQ(Described(params), before);
        // Done confirms that every queued step was used, so a refusal that closed the dialog early
        // or showed no box would fail here.
        EXPECT_TRUE(driver.Done());
    }
}

// The first click opens the picker for the start colour, which returns 10,20,30. The second opens
// it for the end colour and is cancelled. The colour is stored when it is picked, so it survives
// the dialog's Cancel, while the cancelled pick leaves the end colour unchanged.
TEST_F(ContourDlgTest, PickedColoursAreStoredAtOnceAndACancelledPickerKeepsThem) {
    params.customColors(true);
    const ornGraphics::RGBColor end = params.endColor();
    driver.ExpectDialog(ContourIds::Dialog)
        .Do([](owl::TWindow& w) { EXPECT_TRUE(IsEnabled(w, ContourIds::EndSwatch)); })
        .Click(ContourIds::StartSwatch)
        .Click(ContourIds::EndSwatch)
        .Press(owl::IDCANCEL);
    driver.ExpectColor(owl::TColor(10, 20, 30));
    driver.ExpectColorCancel();
    EXPECT_EQ(Run(PlanesAndLines()), owl::IDCANCEL);
    EXPECT_EQ(params.startColor(), ornGraphics::RGBColor(10, 20, 30));
    EXPECT_EQ(params.endColor(), end);
}

// Custom colours enables the swatches, but ticking Auto leaves them enabled. OK still stores the
// radio's state, so customColors ends false.
TEST_F(ContourDlgTest, CustomColoursTogglesThePairWhileAutoHasNoHandler) {
    driver.ExpectDialog(ContourIds::Dialog)
        .Check(ContourIds::CustomColors)
        .Do([](owl::TWindow& w) { EXPECT_TRUE(IsEnabled(w, ContourIds::StartSwatch)); })
        .Check(ContourIds::AutoColors)
        .Do([](owl::TWindow& w) { EXPECT_TRUE(IsEnabled(w, ContourIds::StartSwatch)); })
        .Press(owl::IDOK);
    EXPECT_EQ(Run(PlanesAndLines()), owl::IDOK);
    EXPECT_FALSE(params.customColors());
}

TEST_F(ContourDlgTest, ShowPointsEnablesWhereTheyGo) {
    driver.ExpectDialog(ContourIds::Dialog)
        .Check(ContourIds::ShowPoints, false)
        .Do([](owl::TWindow& w) { EXPECT_FALSE(IsEnabled(w, ContourIds::PointsPlace)); })
        .Check(ContourIds::ShowPoints)
        .Do([](owl::TWindow& w) { EXPECT_TRUE(IsEnabled(w, ContourIds::PointsPlace)); })
        .Press(owl::IDOK);
    EXPECT_EQ(Run(PlanesAndLines()), owl::IDOK);
    EXPECT_TRUE(params.showPoints());
}

// Clicking the bias button opens the compensation dialog, which is scripted second because it runs
// inside the first. Its OK stores the uniform bias at once, so the main dialog's Cancel does not
// undo it.
TEST_F(ContourDlgTest, UniformBiasIsStoredWhenItsDialogIsConfirmedEvenAfterCancel) {
    driver.ExpectDialog(ContourIds::Dialog)
        .Click(ContourIds::BiasCorrection)
        .Do([](owl::TWindow& w) {
            EXPECT_EQ(ControlText(w, ContourIds::BiasKind), "Uniform correction");
        })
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

// A complex bias chosen with no entries leaves no correction. The type falls back to none, the map
// stays null, and the label reads "No correction".
TEST_F(ContourDlgTest, ComplexBiasWithAnEmptyListLeavesNoCorrection) {
    params.orientationBiasType(kxCore::Orientation_Bias_Uniform);
    driver.ExpectDialog(ContourIds::Dialog)
        .Do([](owl::TWindow& w) { EXPECT_EQ(ControlText(w, ContourIds::BiasKind), "Uniform"); })
        .Click(ContourIds::BiasCorrection)
        .Do([](owl::TWindow& w) {
            EXPECT_EQ(ControlText(w, ContourIds::BiasKind), "No correction");
        })
        .Press(owl::IDOK);
    driver.ExpectDialog(CompensateDataIds::Dialog)
        .Click(CompensateDataIds::ComplexBias)
        .Press(owl::IDOK);
    EXPECT_EQ(Run(PlanesAndLines()), owl::IDOK);
    EXPECT_EQ(params.orientationBiasType(), kxCore::Orientation_Bias_None);
    EXPECT_EQ(params.orientationBiasParamsMap(), nullptr);
}

// The seismic dialog shows velocities with two decimals and starts with Apply greyed. On OK it
// sets the seismic method, and "Very Sparse" stores a grid size of 20. The width it has no visible
// control for keeps its value.
TEST(ContourSeismicDlg, ShowsAndStoresVelocitiesAndContoursVelocities) {
    ContourParams params;
    params.startingContour() = 1500.0;
    params.contourInterval() = 250.5;
    params.contourThickness() = 4;
    std::list<std::string> names;
    owl::testing::Driver driver;
    driver.ExpectDialog(ContourIds::SeismicDialog)
        .Do([](owl::TWindow& w) {
            EXPECT_EQ(ControlText(w, ContourIds::StartVelocity), "1500.00");
            EXPECT_EQ(ControlText(w, ContourIds::VelocityInterval), "250.50");
            EXPECT_EQ(ControlText(w, ContourIds::GridDensity), "Fine");
            EXPECT_FALSE(IsEnabled(w, ContourIds::Apply));
        })
        .Select(ContourIds::GridDensity, 3)  // "Very Sparse"
        .SetText(ContourIds::StartVelocity, "2000")
        .SetText(ContourIds::VelocityInterval, "100.5")
        .Press(owl::IDOK);
    // No kinds are set and the empty names list serves as both the attribute and the station list.
    TContourDlg::TData data{&params, DatasetContains()};
    EXPECT_EQ(TContourSeismicDlg(data, "", &names, &names, nullptr).Execute(), owl::IDOK);
    EXPECT_EQ(params.contourMethod(), kxCore::Contour_Seismic);
    EXPECT_DOUBLE_EQ(params.startingContour(), 2000.0);
    EXPECT_DOUBLE_EQ(params.contourInterval(), 100.5);
    EXPECT_EQ(params.gridSize(), 20u);
    EXPECT_EQ(params.contourThickness(), 4u);  // its hidden field keeps the width
}

}  // namespace
