/*
 * Tests Analyzer, which reads an AnalyzeParams and writes into an AnalyzeResults, both bound to
 * lists the caller owns. Request builds these objects in the order each depends on the one before.
 * AnalyzerTestAccess calls computeDirCosList directly so that direction conversion can be checked
 * against byHand. The tests cover how Analyze dispatches on the analysis type, which data the
 * direction list takes, the cluster diagnostic file, and the fault entry with graphical analysis
 * off.
 */
#include <gtest/gtest.h>

#include <boost/filesystem.hpp>
#include <cmath>
#include <fstream>
#include <list>
#include <sstream>
#include <string>
#include <vector>

#include "ornShared/Matrix_1.h"
#include "tests/tlCore/analysis/ScratchTempPath.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/analysis/AnalyzeFaultParams.h"
#include "tlCore/analysis/AnalyzeParams.h"
#include "tlCore/analysis/AnalyzeResults.h"
#include "tlCore/analysis/Analyzer.h"
#include "tlCore/analysis/FisherStatsParams.h"
#include "tlCore/analysis/LeastSquaresParams.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/SpecialData.h"

using kxCore::AnalyzeParams;
using kxCore::Analyzer;
using kxCore::AnalyzeResults;
using ornShared::Matrix_1;
namespace Error_Code = kxCore::Error_Code;
using namespace dataFixtures;

namespace kxCore {

struct AnalyzerTestAccess {
    static Analyzer::DirectionList directions(const Analyzer& analyzer) {
        // The list is seeded with a dummy entry. The exact sizes expected later show that
        // computeDirCosList replaces the list's contents rather than appending.
        Analyzer::DirectionList out{Matrix_1(9.0, 9.0, 9.0)};
        analyzer.computeDirCosList(out);
        return out;
    }
};

}  // namespace kxCore

namespace {

// Parameters, results and an analyser over a list of data, as the program
// sets them up for one request.
struct Request {
    // Members are built in declaration order: the params bind to data and the results to
    // resultData, so both lists must be declared before the objects that hold them, and the
    // analyzer comes last.
    explicit Request(AnalyzeParams::DataList items) : data(std::move(items)) {}

    AnalyzeParams::DataList data;
    AnalyzeParams params{data};
    std::list<kxCore::SpecialData> resultData;
    AnalyzeResults results{resultData};
    Analyzer analyzer{params, results};
};

// The unit direction of trend and plunge, by hand.
Matrix_1 byHand(double trend, double plunge) {
    const double t = trend * M_PI / 180.0;
    const double p = plunge * M_PI / 180.0;
    // East is x, north is y and down is negative z. For example, trend 90 and plunge 0 give (1, 0,
    // 0), and plunge 90 gives (0, 0, -1).
    return Matrix_1(std::cos(p) * std::sin(t), std::cos(p) * std::cos(t), -std::sin(p));
}

void expectDirection(const Matrix_1& actual, const Matrix_1& expected, const char* what) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(actual[i], expected[i], 2e-6) << what << " [" << i << "]";
    // The components only need to be within 2e-6 of the expected values, but the length must be 1
    // to within 1e-15.
    EXPECT_NEAR(actual.vectorLength(), 1.0, 1e-15) << what;
}

}  // namespace

TEST(Analyzer, UnknownTypesAreRefusedAndChangeNothing) {
    // These types make no settings, and Analyze returns false. It leaves the error code at 1, the
    // text and result list as they were, and no settings held.
    for (int type : {5, 10, -1}) {
        Request request({line(10, 20), line(12, 22)});
        request.params.setAnalyzeType(static_cast<kxCore::Analyze_Type>(type));
        request.results.setResultString("before");
        EXPECT_FALSE(request.analyzer.Analyze()) << type;
        EXPECT_EQ(request.results.getError(), 1) << type;
        EXPECT_EQ(request.results.getResultString(), "before");
        EXPECT_TRUE(request.resultData.empty());
        EXPECT_EQ(request.params.getAnalyzeAlgoParams(), nullptr);
    }
}

// The reserved type returns true and touches neither the text nor the result list.
TEST(Analyzer, ReservedTypeSucceedsWithoutDoingAnything) {
    Request request({line(10, 20), line(12, 22)});
    request.params.setAnalyzeType(kxCore::Analyze_Reserved);
    request.results.setResultString("before");
    EXPECT_TRUE(request.analyzer.Analyze());
    EXPECT_FALSE(request.results.isError());
    EXPECT_EQ(request.results.getResultString(), "before");
    EXPECT_TRUE(request.resultData.empty());
}

TEST(Analyzer, FisherRequestGetsFisherSettingsWhenItHoldsNoneOrOthers) {
    for (bool holdOthers : {false, true}) {
        Request request({line(10, 20), line(12, 22), line(14, 21)});
        request.params.types().lines(true);
        request.params.setAnalyzeType(kxCore::Analyze_Fisher);
        // Holding least-squares settings beforehand must not stop the Fisher run from installing
        // its own settings.
        if (holdOthers) request.params.initializeAnalyzeAlgoParams(kxCore::Analyze_Least_Squares);
        EXPECT_TRUE(request.analyzer.Analyze());
        EXPECT_NE(dynamic_cast<kxCore::FisherStatsParams*>(request.params.getAnalyzeAlgoParams()),
                  nullptr);
        EXPECT_FALSE(request.results.isError()) << request.results.getError();
        ASSERT_EQ(request.resultData.size(), 1u);
        EXPECT_EQ(request.resultData.front().data()->getType(), kxCore::GDTypes::GDType_Fish);
    }
}

TEST(Analyzer, ResetGivesSuccessAndNoResultType) {
    Request request({});
    request.results.setError(Error_Code::Too_Few_Data);
    request.results.setResultType(kxCore::Result_Geometric);
    request.analyzer.reset();
    EXPECT_FALSE(request.results.isError());
    EXPECT_EQ(request.results.getResultType(), kxCore::Result_None);
}

// A plain plane gives its pole, for example strike 0 and dip 30 give 270/60, and a plain line
// gives itself. Both appear in every row, whatever the three flags say. A fault gives its pole
// when faults are selected, its slip line when only lineations are, and nothing otherwise. The
// universal-stage and unknown lines never appear, and the special line appears only when special
// data are selected.
TEST(Analyzer, DirectionListTakesEachKindAsTheTypesSay) {
    const auto slipLine = fault(0, 40, 90, 40, -1, kxCore::GDSlipTypes::GDSlipType_NormalSlip);
    auto uStage = line(30, 30);
    uStage->data()->setType(kxCore::GDTypes::GDType_UStage);
    auto untyped = line(40, 30);
    untyped->data()->setType(kxCore::GDTypes::GDType_Unknown);
    const struct {
        bool faults, lineations, special;
        std::vector<Matrix_1> expected;
        const char* why;
    } rows[] = {
        {true,
         true,
         true,
         {byHand(270, 60), byHand(100, 20), byHand(270, 50), byHand(200, 10)},
         "plane pole, line, fault pole, special line"},
        {false,
         true,
         false,
         {byHand(270, 60), byHand(100, 20), byHand(90, 40)},
         "a fault gives its slip line when only lineations are asked"},
        {false, false, false, {byHand(270, 60), byHand(100, 20)}, "a fault is left out"},
    };
    for (const auto& r : rows) {
        Request request({plane(0, 30), line(100, 20), slipLine, uStage, untyped, special(200, 10)});
        request.params.types().faults(r.faults);
        request.params.types().lineations(r.lineations);
        request.params.types().special(r.special);
        const auto directions = kxCore::AnalyzerTestAccess::directions(request.analyzer);
        ASSERT_EQ(directions.size(), r.expected.size()) << r.why;
        for (std::size_t i = 0; i < directions.size(); ++i) {
            expectDirection(directions[i], r.expected[i], r.why);
        }
    }
}

// Whole-degree lines due east or west come out of the conversion a little
// longer than 1; the list holds unit vectors.
TEST(Analyzer, DirectionListHoldsUnitVectorsDueEastAndWest) {
    // A vertical plane striking north has a horizontal pole pointing west, at 270/0.
    Request request({line(90, 0), line(270, 35), plane(0, 90)});
    const auto directions = kxCore::AnalyzerTestAccess::directions(request.analyzer);
    ASSERT_EQ(directions.size(), 3u);
    expectDirection(directions[0], byHand(90, 0), "east");
    expectDirection(directions[1], byHand(270, 35), "west");
    expectDirection(directions[2], byHand(270, 0), "pole of a vertical plane striking north");
}

TEST(Analyzer, ClusterEntryRunsTheDiagnosticAnalysisOnTheDirections) {
    analysisTest::ScratchTempPath temp;
    ASSERT_TRUE(temp.ready());
    Request request({line(10, 20), line(12, 21), plane(0, 30), line(200, 60)});
    // With planes selected the plane's pole joins the three lines, so four directions go in and
    // the hull file lists eight vertices.
    request.params.types().planes(true);
    request.params.setAnalyzeType(kxCore::Analyze_Clusters);
    request.results.setResultString("before");
    EXPECT_TRUE(request.analyzer.Analyze());
    EXPECT_FALSE(request.results.isError());
    EXPECT_EQ(request.results.getResultString(), "before");
    EXPECT_TRUE(request.resultData.empty());

    // The cluster analysis writes its hull to clusters.txt under the scratch diagnostics path, and
    // leaves the text and the result list unchanged.
    std::ifstream hull((temp.diagnostics() / "clusters.txt").string());
    std::string first;
    std::getline(hull, first);
    EXPECT_EQ(first, "                NO_VERTEX 8");
    // The first vertex is the first line's direction, scaled by 100.
    std::string vertex;
    std::getline(hull, vertex);
    std::istringstream numbers(vertex);
    double x = 0, y = 0, z = 0;
    numbers >> x >> y >> z;
    const Matrix_1 expected = byHand(10, 20);
    EXPECT_NEAR(x, 100 * expected[0], 1e-3);
    EXPECT_NEAR(y, 100 * expected[1], 1e-3);
    EXPECT_NEAR(z, 100 * expected[2], 1e-3);
}

TEST(Analyzer, FaultEntryRunsNothingWithoutGraphicalAnalysis) {
    AnalyzeParams::DataList data{
        fault(0, 40, 90, 40, -1, kxCore::GDSlipTypes::GDSlipType_NormalSlip)};
    kxCore::AnalyzeFaultParams params(data);
    params.setIsGraphicalAnalysis(false);
    std::list<kxCore::SpecialData> resultData;
    AnalyzeResults results(resultData);
    // With graphical analysis off the fault entry adds nothing and sets no error. A plain
    // AnalyzeParams, which is not a fault holder, behaves the same way with the same results
    // object.
    Analyzer(params, results).analyzeFaults();
    EXPECT_FALSE(results.isError());
    EXPECT_TRUE(resultData.empty());

    AnalyzeParams plain(data);
    Analyzer(plain, results).analyzeFaults();
    EXPECT_FALSE(results.isError());
    EXPECT_TRUE(resultData.empty());
}
