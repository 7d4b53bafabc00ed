/*
 * Tests the holders that carry one analysis request: AnalyzeParams, its fault subclass, the
 * per-algorithm settings classes and AnalyzeResults. AnalyzeParams writes into a data list owned
 * by the caller and holds at most one settings object, which initializeAnalyzeAlgoParams makes or
 * keeps for the requested type. The tests check which types get settings, and when the held
 * settings are kept, replaced or cleared. They also cover what copying and assignment carry over,
 * the defaults and guarded setters of each settings class, and how results report errors and clear
 * the caller's result list.
 */
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <type_traits>
#include <vector>

#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/analysis/AnalyzeClustersParams.h"
#include "tlCore/analysis/AnalyzeFaultParams.h"
#include "tlCore/analysis/AnalyzeParams.h"
#include "tlCore/analysis/AnalyzeResults.h"
#include "tlCore/analysis/FisherStatsParams.h"
#include "tlCore/analysis/LeastSquaresParams.h"
#include "tlCore/analysis/SpacingParams.h"
#include "tlCore/analysis/TensorParams.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/SpecialData.h"

using kxCore::Analyze_Type;
using kxCore::AnalyzeAlgoParams;
using kxCore::AnalyzeFaultParams;
using kxCore::AnalyzeParams;
using kxCore::AnalyzeResults;
using kxCore::FisherStatsParams;
using kxCore::LeastSquaresParams;
using ornGraphics::RGBColor;
namespace Error_Code = kxCore::Error_Code;

// Parameters, settings and results are held and deleted through their bases.
static_assert(std::has_virtual_destructor_v<AnalyzeParams>);
static_assert(std::has_virtual_destructor_v<AnalyzeAlgoParams>);
static_assert(std::has_virtual_destructor_v<AnalyzeResults>);

// Types 0, 1, 2, 6 and 9 get settings of their own type. Types 3, 4, 5, 7 and 8 and the
// out-of-range values -1 and 10 get none, and the call returns false.
TEST(AnalyzeParams, InitializeMakesTheSettingsOfEachTypeAndNoneForTheOthers) {
    const struct {
        int type;
        bool made;
    } rows[] = {{0, true}, {1, true},  {2, true},  {3, false}, {4, false},  {5, false},
                {6, true}, {7, false}, {8, false}, {9, true},  {-1, false}, {10, false}};
    for (const auto& r : rows) {
        // Each row builds a fresh list and holder, so settings made by an earlier row cannot
        // answer for this one.
        AnalyzeParams::DataList data;
        AnalyzeParams params(data);
        const auto type = static_cast<Analyze_Type>(r.type);
        EXPECT_EQ(params.initializeAnalyzeAlgoParams(type), r.made) << "type " << r.type;
        const AnalyzeAlgoParams* made = params.getAnalyzeAlgoParams();
        // The return value and the held pointer must agree: true means settings exist, false means
        // the held pointer is null.
        ASSERT_EQ(made != nullptr, r.made) << "type " << r.type;
        if (made) {
            EXPECT_EQ(made->getType(), type);
        }
    }
}

TEST(AnalyzeParams, InitializeKeepsCurrentSettingsOfTheSameTypeAndReplacesOthers) {
    AnalyzeParams::DataList data;
    AnalyzeParams params(data);
    ASSERT_TRUE(params.initializeAnalyzeAlgoParams(kxCore::Analyze_Fisher));
    auto* first = dynamic_cast<FisherStatsParams*>(params.getAnalyzeAlgoParams());
    ASSERT_NE(first, nullptr);
    // The change makes this object differ from a fresh one. Getting the same address back below
    // therefore shows it was kept, not rebuilt.
    first->computeAlpha95(true);
    ASSERT_TRUE(params.initializeAnalyzeAlgoParams(kxCore::Analyze_Fisher));
    EXPECT_EQ(params.getAnalyzeAlgoParams(), first);

    // A different type that has settings replaces the held object with one of the new class.
    ASSERT_TRUE(params.initializeAnalyzeAlgoParams(kxCore::Analyze_Least_Squares));
    EXPECT_NE(dynamic_cast<LeastSquaresParams*>(params.getAnalyzeAlgoParams()), nullptr);
    // A type without settings does not keep the previous least-squares object. It leaves nothing
    // held and returns false.
    EXPECT_FALSE(params.initializeAnalyzeAlgoParams(kxCore::Analyze_PT_Axes));
    EXPECT_EQ(params.getAnalyzeAlgoParams(), nullptr);
}

TEST(AnalyzeParams, StartsWithNoExportAndEmptyTypes) {
    AnalyzeParams::DataList data;
    AnalyzeParams params(data);
    EXPECT_TRUE(params.getExportFileName().empty());
    EXPECT_FALSE(params.getExportToFile());
    EXPECT_FALSE(params.getExportToPlot());
    EXPECT_FALSE(params.getExportToDisplay());
    EXPECT_TRUE(params.types().types().empty());
    EXPECT_FALSE(params.types().lineations());
    EXPECT_FALSE(params.types().special());
    EXPECT_EQ(params.getAnalyzeAlgoParams(), nullptr);
    EXPECT_TRUE(params.getResultLabel().empty());
    // A null name is accepted and leaves the name empty.
    params.setExportFileName(nullptr);
    EXPECT_TRUE(params.getExportFileName().empty());
}

// The holder keeps a reference to the list given at construction, so setDataList fills that same
// list and getAnalyzeData returns its address.
TEST(AnalyzeParams, SetDataListFillsTheCallersList) {
    AnalyzeParams::DataList data;
    AnalyzeParams params(data);
    params.setDataList({dataFixtures::line(10, 20), dataFixtures::plane(30, 40)});
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(&params.getAnalyzeData(), &data);
}

TEST(AnalyzeParams, CopySharesTheDataAndOwnsItsSettings) {
    AnalyzeParams::DataList data{dataFixtures::line(10, 20)};
    AnalyzeParams source(data);
    source.setAnalyzeType(kxCore::Analyze_Spacing);
    source.setExportFileName("out.txt");
    source.setExportToFile(true);
    source.setResultLabel("Site A");
    source.types().lines(true);
    ASSERT_TRUE(source.initializeAnalyzeAlgoParams(kxCore::Analyze_Least_Squares));

    AnalyzeParams copy(source);
    // The copy refers to the same data list, not a copy of it.
    EXPECT_EQ(&copy.getAnalyzeData(), &data);
    EXPECT_EQ(copy.getAnalyzeType(), kxCore::Analyze_Spacing);
    EXPECT_EQ(copy.getExportFileName(), "out.txt");
    EXPECT_TRUE(copy.getExportToFile());
    EXPECT_EQ(copy.getResultLabel(), "Site A");
    EXPECT_EQ(copy.types(), source.types());
    ASSERT_NE(copy.getAnalyzeAlgoParams(), nullptr);
    // The settings are cloned: the copy holds its own object of the same type.
    EXPECT_NE(copy.getAnalyzeAlgoParams(), source.getAnalyzeAlgoParams());
    EXPECT_EQ(copy.getAnalyzeAlgoParams()->getType(), kxCore::Analyze_Least_Squares);
    // Still current: asking again keeps the copy's own settings.
    const AnalyzeAlgoParams* held = copy.getAnalyzeAlgoParams();
    EXPECT_TRUE(copy.initializeAnalyzeAlgoParams(kxCore::Analyze_Least_Squares));
    EXPECT_EQ(copy.getAnalyzeAlgoParams(), held);
}

// Assignment copies the source's data into the target's own list, along with the type selections
// and the selected-data flag. The target keeps its analysis type, export name, label and held
// settings object.
TEST(AnalyzeParams, AssignmentTakesTheDataAndTypesAndRenewsTheSettingsLater) {
    AnalyzeParams::DataList sourceData{dataFixtures::line(10, 20), dataFixtures::line(30, 40)};
    AnalyzeParams source(sourceData);
    source.types().planes(true);
    source.types().special(true);
    source.setAnalyzeSelectedData(true);
    source.setAnalyzeType(kxCore::Analyze_Tensor);
    source.setResultLabel("source");

    AnalyzeParams::DataList targetData;
    AnalyzeParams target(targetData);
    target.setAnalyzeType(kxCore::Analyze_Spacing);
    target.setExportFileName("mine.txt");
    target.setResultLabel("target");
    ASSERT_TRUE(target.initializeAnalyzeAlgoParams(kxCore::Analyze_Fisher));
    const AnalyzeAlgoParams* before = target.getAnalyzeAlgoParams();

    target = source;
    EXPECT_EQ(targetData.size(), 2u);
    EXPECT_EQ(&target.getAnalyzeData(), &targetData);
    EXPECT_EQ(target.types(), source.types());
    EXPECT_TRUE(target.getAnalyzeSelectedData());
    EXPECT_EQ(target.getAnalyzeType(), kxCore::Analyze_Spacing);
    EXPECT_EQ(target.getExportFileName(), "mine.txt");
    EXPECT_EQ(target.getResultLabel(), "target");
    // The old Fisher object stays at the same address after assignment, even though the next line
    // expects it to be replaced.
    EXPECT_EQ(target.getAnalyzeAlgoParams(), before);
    // The settings are no longer current: the next request makes new ones.
    ASSERT_TRUE(target.initializeAnalyzeAlgoParams(kxCore::Analyze_Fisher));
    EXPECT_NE(dynamic_cast<FisherStatsParams*>(target.getAnalyzeAlgoParams()), nullptr);

    // Self-assignment neither clears nor doubles the list.
    target = target;  // nothing happens
    EXPECT_EQ(targetData.size(), 2u);
}

// Both are deleted through their bases; the sanitizers report a mismatch or a
// leak when a destructor is not virtual.
TEST(AnalyzeParams, DerivedParametersAreDestroyedThroughTheirBases) {
    AnalyzeParams::DataList data;
    std::unique_ptr<AnalyzeParams> params = std::make_unique<AnalyzeFaultParams>(data);
    EXPECT_TRUE(params->getComputeSig1());
    // A plain AnalyzeParams reports sigma 3 as off, while the fault subclass starts with all three
    // sigmas on.
    EXPECT_FALSE(AnalyzeParams(data).getComputeSig3());
    params.reset();

    std::unique_ptr<AnalyzeAlgoParams> algo = std::make_unique<LeastSquaresParams>();
    // clone gives a unique_ptr and cloneShared a shared_ptr. The shared copy is still usable after
    // both earlier objects are gone.
    std::unique_ptr<AnalyzeAlgoParams> copy = algo->clone();
    std::shared_ptr<AnalyzeAlgoParams> shared = copy->cloneShared();
    algo.reset();
    copy.reset();
    EXPECT_EQ(shared->getType(), kxCore::Analyze_Least_Squares);
}

TEST(AlgoParams, DefaultsOfEachClass) {
    const FisherStatsParams fisher;
    EXPECT_FALSE(fisher.axialData());
    EXPECT_EQ(fisher.orientationBiasType(), kxCore::Orientation_Bias_None);
    // Every confidence cone starts with computing and filling off, and with equal fill and stroke
    // colours: blue for 99, green for 95, red for 63 and yellow for the custom level.
    const struct {
        bool compute, fill;
        RGBColor fillColor, strokeColor, expected;
    } cones[] = {
        {fisher.computeAlpha99(), fisher.fillAlpha99(), fisher.alpha99FillColor(),
         fisher.alpha99StrokeColor(), RGBColor(0, 0, 255)},
        {fisher.computeAlpha95(), fisher.fillAlpha95(), fisher.alpha95FillColor(),
         fisher.alpha95StrokeColor(), RGBColor(0, 255, 0)},
        {fisher.computeAlpha63(), fisher.fillAlpha63(), fisher.alpha63FillColor(),
         fisher.alpha63StrokeColor(), RGBColor(255, 0, 0)},
        {fisher.computeAlphaCustom(), fisher.fillAlphaCustom(), fisher.alphaCustomFillColor(),
         fisher.alphaCustomStrokeColor(), RGBColor(255, 255, 0)},
    };
    for (const auto& cone : cones) {
        EXPECT_FALSE(cone.compute);
        EXPECT_FALSE(cone.fill);
        EXPECT_EQ(cone.fillColor, cone.expected);
        EXPECT_EQ(cone.strokeColor, cone.expected);
    }
    // The custom cone level defaults to 50.
    EXPECT_EQ(fisher.alphaCustom(), 50);

    const LeastSquaresParams leastSquares;
    EXPECT_FALSE(leastSquares.axialData());
    EXPECT_FALSE(leastSquares.getUseBruteForce());
    EXPECT_TRUE(leastSquares.getUseDESearch());
    EXPECT_FALSE(leastSquares.getUsePatchSearch());
    // The least-squares defaults turn on the differential-evolution search only. Its solver has
    // two dimensions bounded by 0 to 360 and 0 to 90, 1000 iterations, a population of 40, F 0.6
    // and CR 0.3.
    const ornShared::DESolverParams* solver = leastSquares.getDESolverParams();
    ASSERT_NE(solver, nullptr);
    EXPECT_EQ(solver->getLowerBounds(), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(solver->getUpperBounds(), (std::vector<float>{360.0f, 90.0f}));
    EXPECT_EQ(solver->getD(), 2);
    EXPECT_EQ(solver->getMaxIterations(), 1000);
    EXPECT_EQ(solver->getNP(), 40);
    EXPECT_FLOAT_EQ(solver->getF(), 0.6f);
    EXPECT_FLOAT_EQ(solver->getCR(), 0.3f);

    const kxCore::AnalyzeClustersParams clusters;
    EXPECT_TRUE(clusters.getShouldRefine());
    EXPECT_EQ(clusters.getNumClusters(), 2);
    EXPECT_EQ(clusters.getMaxRefineIterations(),
              kxCore::AnalyzeClustersParams::Default_Refine_Iterations);
    EXPECT_EQ(kxCore::TensorParams().getType(), kxCore::Analyze_Tensor);
    EXPECT_EQ(kxCore::SpacingParams().getType(), kxCore::Analyze_Spacing);
}

// The solver settings are deep-copied. Changing the source's population to 99 after copying, and
// then destroying the source, leaves the copy at 12.
TEST(AlgoParams, LeastSquaresCopyOwnsItsSolverSettings) {
    auto source = std::make_unique<LeastSquaresParams>();
    source->axialData(true);
    source->setUseBruteForce(true);
    source->getDESolverParams()->setNP(12);
    const LeastSquaresParams copy(*source);
    source->getDESolverParams()->setNP(99);
    source.reset();
    EXPECT_TRUE(copy.axialData());
    EXPECT_TRUE(copy.getUseBruteForce());
    ASSERT_NE(copy.getDESolverParams(), nullptr);
    EXPECT_EQ(copy.getDESolverParams()->getNP(), 12);
}

// clone carries the bias type, its uniform azimuth, each cone's flag and colours, and the custom
// level. The colour and level accessors return references, so they can be assigned to.
TEST(AlgoParams, FisherCopyKeepsBiasConesAndLevel) {
    FisherStatsParams source;
    source.orientationBiasType(kxCore::Orientation_Bias_Uniform);
    source.uniformOrientationBiasParams().az(30);
    source.computeAlpha63(true);
    source.alpha63StrokeColor() = RGBColor(1, 2, 3);
    source.alphaCustom() = 80;
    const std::unique_ptr<AnalyzeAlgoParams> copy = source.clone();
    const auto& fisher = dynamic_cast<const FisherStatsParams&>(*copy);
    EXPECT_EQ(fisher.orientationBiasType(), kxCore::Orientation_Bias_Uniform);
    EXPECT_EQ(fisher.uniformOrientationBiasParams().az(), 30);
    EXPECT_TRUE(fisher.computeAlpha63());
    EXPECT_EQ(fisher.alpha63StrokeColor(), RGBColor(1, 2, 3));
    EXPECT_EQ(fisher.alphaCustom(), 80);
}

TEST(AnalyzeFaultParams, InitAndTheGuardedSetters) {
    AnalyzeParams::DataList data;
    AnalyzeFaultParams params(data);
    EXPECT_FALSE(params.getAnalyzeSelectedData());
    EXPECT_TRUE(params.getComputeSig1() && params.getComputeSig2() && params.getComputeSig3());
    EXPECT_TRUE(params.getNormalSlip() && params.getReverseSlip() && params.getLLSlip() &&
                params.getRLSlip());
    EXPECT_TRUE(params.getIsGraphicalAnalysis());
    EXPECT_FLOAT_EQ(params.getCohesion(), 0.0f);
    EXPECT_FLOAT_EQ(params.getFriction(), 0.4f);
    EXPECT_EQ(params.getMinPercentFit(), 80);
    EXPECT_EQ(params.getMaxAngle(), 20);
    EXPECT_EQ(params.getSearchIncrement(), 10);
    EXPECT_EQ(params.getSig1StartAz(), 0);
    EXPECT_EQ(params.getSig1EndAz(), 360);

    // The setters ignore out-of-range input. A fit of 0 percent keeps 80, and an increment of -3
    // keeps 10; valid values are stored.
    params.setMinPercentFit(0);
    EXPECT_EQ(params.getMinPercentFit(), 80);
    params.setMinPercentFit(65);
    EXPECT_EQ(params.getMinPercentFit(), 65);
    params.setSearchIncrement(-3);
    EXPECT_EQ(params.getSearchIncrement(), 10);
    params.setSearchIncrement(4);
    EXPECT_EQ(params.getSearchIncrement(), 4);

    // Equal ends, a start after the end, and a negative start or end are all rejected. The
    // rejected rows come before the valid one, so each of them must still read the defaults 0 and
    // 360.
    const struct {
        int start, end, storedStart, storedEnd;
    } ranges[] = {
        {30, 30, 0, 360}, {40, 20, 0, 360}, {-5, 20, 0, 360}, {10, -1, 0, 360}, {10, 200, 10, 200}};
    for (const auto& r : ranges) {
        params.setSig1Range(r.start, r.end);
        EXPECT_EQ(params.getSig1StartAz(), r.storedStart) << r.start << " " << r.end;
        EXPECT_EQ(params.getSig1EndAz(), r.storedEnd) << r.start << " " << r.end;
    }
}

// Assignment between fault holders also copies the sigma, slip, friction and sigma 1 range
// settings.
TEST(AnalyzeFaultParams, AssignmentCopiesTheFaultSettings) {
    AnalyzeParams::DataList data;
    AnalyzeFaultParams source(data);
    source.setComputeSig3(false);
    source.setRLSlip(false);
    source.setFriction(0.7f);
    source.setSig1Range(20, 90);
    AnalyzeParams::DataList otherData;
    AnalyzeFaultParams target(otherData);
    target = source;
    EXPECT_FALSE(target.getComputeSig3());
    EXPECT_FALSE(target.getRLSlip());
    EXPECT_FLOAT_EQ(target.getFriction(), 0.7f);
    EXPECT_EQ(target.getSig1StartAz(), 20);
    EXPECT_EQ(target.getSig1EndAz(), 90);
}

TEST(AnalyzeResults, CodesDataAndReset) {
    std::list<kxCore::SpecialData> data;
    AnalyzeResults results(data);
    // The error code starts at 1, which reads as no error. Zero, -1 and both named codes all count
    // as errors.
    EXPECT_EQ(results.getError(), 1);
    EXPECT_FALSE(results.isError());
    for (int code : {0, -1, Error_Code::Too_Few_Data, Error_Code::Analyzer_Failure}) {
        results.setError(code);
        EXPECT_TRUE(results.isError()) << code;
    }
    EXPECT_EQ(results.getResult(), ornGraphics::TwoDPoint<int>(0, 0));
    EXPECT_EQ(results.getNumDataAnalyzed(), 0);
    EXPECT_TRUE(results.plotDecorations().empty());

    // addData appends to the list given at construction.
    results.addData(kxCore::SpecialData(10, 20, kxCore::GDTypes::GDType_Fish, "mean"));
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data.front().getAz(), 10);
    results.setResultString("a");
    // addToResultString appends to the text, so "a" then "b" gives "ab".
    results.addToResultString("b");
    EXPECT_EQ(results.getResultString(), "ab");

    results.setResultType(kxCore::Result_Mean_Orientation);
    // reset clears the error and the result type but leaves the result data. resetResultData
    // empties the caller's list.
    results.reset();
    EXPECT_FALSE(results.isError());
    EXPECT_EQ(results.getResultType(), kxCore::Result_None);
    EXPECT_EQ(data.size(), 1u);
    results.resetResultData();
    EXPECT_TRUE(data.empty());
}
