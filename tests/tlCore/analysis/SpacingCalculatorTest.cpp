/*
 * Checks SpacingCalculator on planes with set locations, and the Spacing analysis that runs it
 * through Analyzer. The calculator is built over a data list, computed, then read through
 * results(). Each pair of neighbouring data in the list that are both located planes counts as an
 * analysed pair. Where a line along either plane's pole meets the other plane, that distance is
 * added as a spacing. Mean, sample variance and standard deviation follow from those spacings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <string>
#include <vector>

#include "tests/support/graphics/TempFile.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/analysis/AnalyzeParams.h"
#include "tlCore/analysis/AnalyzeResults.h"
#include "tlCore/analysis/Analyzer.h"
#include "tlCore/analysis/SpacingCalculator.h"
#include "tlCore/analysis/SpacingParams.h"
#include "tlCore/data/SpecialData.h"

using kxCore::AnalyzeParams;
using kxCore::SpacingCalculator;
using namespace dataFixtures;

namespace {

// Sets the location on the datum and hands back the same pointer, so located data can be written
// inline in a list.
std::shared_ptr<kxCore::GeoData> at(std::shared_ptr<kxCore::GeoData> datum, double x, double y,
                                    double z) {
    datum->data()->setLocation(x, y, z);
    return datum;
}

SpacingCalculator::Results measure(const AnalyzeParams::DataList& data) {
    // results is read only after compute has run.
    SpacingCalculator calculator(data);
    calculator.compute();
    return calculator.results();
}

void expectSpacings(const SpacingCalculator::Results& results, std::vector<double> expected,
                    const char* what) {
    // ASSERT stops here on a size mismatch, so the loop never reads past either vector.
    ASSERT_EQ(results.spacings.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(results.spacings[i], expected[i], 1e-9) << what << " [" << i << "]";
    }
}

}  // namespace

TEST(SpacingCalculator, PlanesAtKnownPositions) {
    // Horizontal planes 15 apart up the vertical: 15 each way.
    {
        // Each pair can give two spacings, one measured from each datum, so this single pair
        // yields 15 twice.
        const auto r = measure({at(plane(0, 0), 3, 4, 100), at(plane(0, 0), 3, 4, 115)});
        expectSpacings(r, {15, 15}, "horizontal");
        EXPECT_EQ(r.analyzedPairs, 1u);
        EXPECT_NEAR(r.meanDistance, 15, 1e-9);
        EXPECT_NEAR(r.variance, 0, 1e-12);
        EXPECT_NEAR(r.standardDeviation, 0, 1e-9);
    }
    // North-striking vertical planes at x = 0, 10 and 25, wherever along
    // them they were measured: 10, 10, 15, 15; mean 12.5, sample variance
    // 4 * 2.5^2 / 3.
    {
        // Only neighbouring data are paired: three data give the pairs 0–10 and 10–25, never 0–25.
        // Strike 180 and strike 0 give the same vertical plane, and the y and z offsets run along
        // the planes, so they leave the distances unchanged. The sample variance is 4 × 6.25 / 3 =
        // 25 / 3.
        const auto r = measure({at(plane(0, 90), 0, 5, 0), at(plane(180, 90), 10, -40, 7),
                                at(plane(0, 90), 25, 0, -3)});
        expectSpacings(r, {10, 10, 15, 15}, "vertical");
        EXPECT_EQ(r.analyzedPairs, 2u);
        EXPECT_NEAR(r.meanDistance, 12.5, 1e-9);
        EXPECT_NEAR(r.variance, 25.0 / 3.0, 1e-9);
        EXPECT_NEAR(r.standardDeviation, std::sqrt(25.0 / 3.0), 1e-9);
    }
    // Planes dipping 45 east, 10 apart along x: 10 cos 45 across.
    {
        const auto r = measure({at(plane(0, 45), 0, 0, 0), at(plane(0, 45), 10, 0, 0)});
        expectSpacings(r, {10 * std::sqrt(0.5), 10 * std::sqrt(0.5)}, "dipping");
    }
    // A horizontal plane at the origin and a 45-degree east-dipping one
    // through (0, 0, -10): down the vertical from the origin the dipping
    // plane is 10 away; along its pole (down and west) from (0, 0, -10) the
    // horizontal plane is 10 / cos 45 away.
    {
        // The two spacings of a pair differ when the planes are not parallel, because each is
        // measured along a different plane's pole.
        const auto r = measure({at(plane(0, 45), 0, 0, -10), at(plane(0, 0), 0, 0, 0)});
        expectSpacings(r, {10, 10 * std::sqrt(2.0)}, "oblique");
    }
}

TEST(SpacingCalculator, PairsLackingALocationOrAPlaneAreSkipped) {
    auto unlocated = plane(0, 0);
    // Every neighbouring pair here includes the unlocated plane or the line at z = 9, so none is
    // analysed. The first and third data would form a valid pair if non-neighbours were tried.
    const auto r = measure({at(plane(0, 0), 0, 0, 0), unlocated, at(plane(0, 0), 0, 0, 5),
                            at(line(0, 90), 0, 0, 9), at(plane(0, 0), 0, 0, 7)});
    EXPECT_EQ(r.analyzedPairs, 0u);
    EXPECT_TRUE(r.spacings.empty());
    EXPECT_DOUBLE_EQ(r.meanDistance, 0);
    // Two or more data and fewer than two spacings.
    EXPECT_DOUBLE_EQ(r.variance, -1);
    EXPECT_DOUBLE_EQ(r.standardDeviation, 0);
}

TEST(SpacingCalculator, PerpendicularPlanesGiveNoSpacing) {
    // The horizontal plane's vertical pole runs parallel to the vertical plane, and the vertical
    // plane's horizontal pole runs parallel to the horizontal one. Neither pole meets the other
    // plane, so the pair counts as analysed yet adds no spacing.
    const auto r = measure({at(plane(0, 0), 0, 0, 0), at(plane(0, 90), 5, 0, 0)});
    EXPECT_EQ(r.analyzedPairs, 1u);
    EXPECT_TRUE(r.spacings.empty());
}

// With a single datum no pair is formed. Unlike the case with two or more data, the variance stays
// 0 rather than -1.
TEST(SpacingCalculator, OneDatumKeepsTheInitialValues) {
    const auto r = measure({at(plane(0, 0), 0, 0, 0)});
    EXPECT_EQ(r.analyzedPairs, 0u);
    EXPECT_TRUE(r.spacings.empty());
    EXPECT_DOUBLE_EQ(r.meanDistance, 0);
    EXPECT_DOUBLE_EQ(r.variance, 0);
    EXPECT_DOUBLE_EQ(r.standardDeviation, 0);
}

TEST(SpacingAnalysis, ReportsTextAndExportFile) {
    testSupport::TempFile file(".txt");
    AnalyzeParams::DataList data{at(plane(0, 90), 0, 5, 0), at(plane(180, 90), 10, -40, 7),
                                 at(plane(0, 90), 25, 0, -3)};
    AnalyzeParams params(data);
    params.setAnalyzeType(kxCore::Analyze_Spacing);
    params.setExportToFile(true);
    params.setExportFileName(file.name().c_str());
    std::list<kxCore::SpecialData> resultData;
    kxCore::AnalyzeResults results(resultData);
    // A result set beforehand is left untouched: the spacing analysis writes only text and the
    // file, with no result point and no result data.
    results.setResult(7, 8);
    EXPECT_TRUE(kxCore::Analyzer(params, results).Analyze());
    // Same three planes as in PlanesAtKnownPositions. Intersection count is the number of
    // spacings. Numbers are written to six significant digits, so 25 / 3 appears as 8.33333.
    const std::string text =
        "Results of Spacing Analysis:\n\n"
        "Data count: 3\n"
        "Analyzed data count: 2\n"
        "Intersection count: 4\n"
        "Mean distance: 12.5\n"
        "Variance: 8.33333\n"
        "Standard deviation: 2.88675\n";
    EXPECT_EQ(results.getResultString(), text);
    // The export file adds a blank line, a Spacings heading, then each spacing on its own line in
    // the order the calculator stored them.
    EXPECT_EQ(file.read(), text + "\nSpacings:\n10\n10\n15\n15\n");
    EXPECT_FALSE(results.isError());
    EXPECT_EQ(results.getResult().x(), 7);
    EXPECT_TRUE(resultData.empty());
}
