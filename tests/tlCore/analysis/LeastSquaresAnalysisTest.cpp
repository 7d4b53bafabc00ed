/*
 * Tests the least-squares best-fit axis as run through Analyzer, by both the
 * differential-evolution solver and the brute-force grid. Each test builds a Request, which owns
 * the data, parameters, result list, results and analyzer, selects least squares and sets a fixed
 * solver seed. scatteredAbout makes rounded lines on cones about a known axis, so a correct fit
 * lands near that axis, and offAxis measures how far the result lies from it as an angle between
 * undirected lines. PinnedClock fixes the random generator's clock while a Request lives, so a
 * seeded run repeats exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "ornShared/DESolverParams.h"
#include "ornShared/RandomGenerator.h"
#include "tests/support/graphics/TempFile.h"
#include "tests/tlCore/data/DataFixtures.h"
#include "tlCore/analysis/AnalyzeParams.h"
#include "tlCore/analysis/AnalyzeResults.h"
#include "tlCore/analysis/Analyzer.h"
#include "tlCore/analysis/LeastSquaresParams.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/SpecialData.h"

using kxCore::AnalyzeParams;
using kxCore::Analyzer;
using kxCore::AnalyzeResults;
using kxCore::LeastSquaresParams;
namespace Error_Code = kxCore::Error_Code;
using namespace dataFixtures;

namespace {

// Degrees to radians; every helper below takes and returns degrees.
constexpr double Rad = M_PI / 180.0;

// Read by the generator in place of the time while a PinnedClock is alive.
std::int32_t pinnedClock() {
    return 1700000000;
}

// Pins the random generator's clock for the life of the object: with a given
// seed, every run then draws the same numbers.
class PinnedClock {
public:
    PinnedClock() : m_previous(ornShared::RandomGenerator::setClock(&pinnedClock)) {}
    ~PinnedClock() { ornShared::RandomGenerator::setClock(m_previous); }
    PinnedClock(const PinnedClock&) = delete;
    PinnedClock& operator=(const PinnedClock&) = delete;

private:
    // The clock in force before construction; the destructor puts it back so later tests see the
    // generator as they found it.
    ornShared::RandomGenerator::Clock m_previous;
};

struct Vec {
    double x, y, z;
};

// Unit vector with x east, y north and z up, so a positive plunge points down: (90, 0) gives (1,
// 0, 0) and plunge 90 gives (0, 0, -1).
Vec unit(double trend, double plunge) {
    return {std::cos(plunge * Rad) * std::sin(trend * Rad),
            std::cos(plunge * Rad) * std::cos(trend * Rad), -std::sin(plunge * Rad)};
}

Vec cross(const Vec& a, const Vec& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The absolute dot product makes a line and its reverse 0 degrees apart; min keeps a rounded value
// just above 1 out of acos.
double angleBetweenAxes(double t1, double p1, double t2, double p2) {
    const Vec a = unit(t1, p1);
    const Vec b = unit(t2, p2);
    const double c = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z);
    return std::acos(std::min(1.0, c)) / Rad;
}

// Whole-degree lines on cones of 6, 12 and 20 degrees about the axis (trend,
// plunge), twelve to a cone, evenly round it: by symmetry the axis is the
// best fit, to within the rounding of the data. Lines that point upward are
// turned into the lower hemisphere, as a user would write them.
AnalyzeParams::DataList scatteredAbout(double trend, double plunge) {
    const Vec a = unit(trend, plunge);
    // b is horizontal and at right angles to the axis; once it is normalised, c = a × b is a unit
    // vector, and b and c span the plane normal to a.
    Vec b = cross(a, {0.0, 0.0, 1.0});
    const double lb = std::sqrt(b.x * b.x + b.y * b.y + b.z * b.z);
    b = {b.x / lb, b.y / lb, b.z / lb};
    const Vec c = cross(a, b);
    AnalyzeParams::DataList data;
    for (double cone : {6.0, 12.0, 20.0}) {
        for (int k = 0; k < 12; ++k) {
            // phi runs 0, 30, ... 330, and d = cos(cone)·a + sin(cone)·(cos phi·b + sin phi·c) is
            // a unit vector exactly cone degrees from a.
            const double phi = k * 30.0 * Rad;
            const double s = std::sin(cone * Rad);
            const double w = std::cos(cone * Rad);
            Vec d = {w * a.x + s * (std::cos(phi) * b.x + std::sin(phi) * c.x),
                     w * a.y + s * (std::cos(phi) * b.y + std::sin(phi) * c.y),
                     w * a.z + s * (std::cos(phi) * b.z + std::sin(phi) * c.z)};
            // Reversing an upward vector leaves the same line, now in the lower hemisphere.
            if (d.z > 0.0) d = {-d.x, -d.y, -d.z};
            // atan2(east, north) measures trend clockwise from north in (-180, 180]; e.g. d
            // pointing west gives -90, stored as 270.
            double t = std::atan2(d.x, d.y) / Rad;
            if (t < 0.0) t += 360.0;
            const double p = std::asin(-d.z) / Rad;
            // The modulo turns a trend that rounds to 360 into 0.
            data.push_back(
                line(static_cast<int>(std::lround(t)) % 360, static_cast<int>(std::lround(p))));
        }
    }
    return data;
}

struct Request {
    explicit Request(AnalyzeParams::DataList items) : data(std::move(items)) {
        // settings() later casts the algorithm parameters that initializeAnalyzeAlgoParams creates
        // here, so this call must come before any use of settings() or solver().
        params.types().lines(true);
        params.setAnalyzeType(kxCore::Analyze_Least_Squares);
        params.initializeAnalyzeAlgoParams(kxCore::Analyze_Least_Squares);
        // With the clock pinned, this seed makes every run of a test draw the same numbers.
        analyzer.setSolverSeed(-4242);
    }

    LeastSquaresParams& settings() {
        return *dynamic_cast<LeastSquaresParams*>(params.getAnalyzeAlgoParams());
    }
    ornShared::DESolverParams& solver() { return *settings().getDESolverParams(); }
    // Turns the solver off and the grid on, so the grid alone gives the result.
    void useGrid() {
        settings().setUseDESearch(false);
        settings().setUseBruteForce(true);
    }
    double offAxis(double trend, double plunge) const {
        return angleBetweenAxes(results.getResult().x(), results.getResult().y(), trend, plunge);
    }

    // Declaration order matters: params refers to data, results to resultData, and analyzer to
    // both, so each is built after what it uses; clock is built before the constructor body calls
    // setSolverSeed.
    AnalyzeParams::DataList data;
    AnalyzeParams params{data};
    std::list<kxCore::SpecialData> resultData;
    AnalyzeResults results{resultData};
    Analyzer analyzer{params, results};
    PinnedClock clock;
};

struct Axis {
    int trend;
    int plunge;
};

}  // namespace

TEST(LeastSquaresAnalysis, BothSearchesFindAKnownAxis) {
    // Steep, moderate, shallow, near-horizontal (where half the data point
    // upward and are written the opposite way) and near-vertical axes.
    for (Axis axis : {Axis{125, 35}, Axis{310, 62}, Axis{17, 12}, Axis{40, 2}, Axis{200, 1},
                      Axis{355, 0}, Axis{80, 86}}) {
        // Each axis is fitted once by the solver and once by the grid.
        for (bool grid : {false, true}) {
            Request request(scatteredAbout(axis.trend, axis.plunge));
            if (grid) request.useGrid();
            EXPECT_TRUE(request.analyzer.Analyze());
            ASSERT_FALSE(request.results.isError()) << request.results.getError();
            // The grid's nodes are 2 degrees apart; the data are rounded.
            EXPECT_LT(request.offAxis(axis.trend, axis.plunge), grid ? 2.0 : 1.0)
                << axis.trend << "/" << axis.plunge << (grid ? " grid" : " solver") << " gave "
                << request.results.getResult().x() << "/" << request.results.getResult().y();
            const auto& result = request.results.getResult();
            // Whatever the axis, the reported trend lies in [0, 360) and the plunge in [0, 90].
            EXPECT_GE(result.x(), 0);
            EXPECT_LT(result.x(), 360);
            EXPECT_GE(result.y(), 0);
            EXPECT_LE(result.y(), 90);
        }
    }
}

TEST(LeastSquaresAnalysis, EveryStrategyFindsTheAxis) {
    for (auto strategy : {ornShared::Strategy_1, ornShared::Strategy_2, ornShared::Strategy_3,
                          ornShared::Strategy_4, ornShared::Strategy_5}) {
        Request request(scatteredAbout(230, 48));
        request.solver().setDEStrategy(strategy);
        request.analyzer.Analyze();
        ASSERT_FALSE(request.results.isError()) << strategy;
        EXPECT_LT(request.offAxis(230, 48), 1.0) << "strategy " << strategy;
    }
}

TEST(LeastSquaresAnalysis, AnInjectedSeedPinsTheRun) {
    // Two generations with four lines keep the result short of convergence, so a different seed
    // should change it.
    const auto run = [](std::int32_t seed) {
        // Few generations, so that the run has not yet settled on the answer
        // and the draws show in it.
        Request request({line(10, 20), line(40, 25), line(70, 10), line(100, 30)});
        request.solver().setMaxIterations(2);
        request.analyzer.setSolverSeed(seed);
        request.analyzer.Analyze();
        return std::make_pair(request.results.getResult().x(), request.results.getResult().y());
    };
    EXPECT_EQ(run(-7), run(-7));
    bool differs = false;
    // Tries seeds -8 down to -19 and stops at the first whose result differs from seed -7; one
    // difference is enough.
    for (std::int32_t seed = -8; seed > -20 && !differs; --seed) differs = run(seed) != run(-7);
    EXPECT_TRUE(differs);
}

TEST(LeastSquaresAnalysis, NothingToFitOrNoSearchIsTooFewData) {
    struct Case {
        const char* name;
        bool withData;
        bool solver;
        bool grid;
    };
    for (Case c :
         {Case{"no data, solver", false, true, false}, Case{"no data, grid", false, false, true},
          Case{"no search", true, false, false}}) {
        // Filled with "old" first, to show whether the analysis empties the export file.
        testSupport::TempFile file(".txt");
        { std::ofstream(file.name()) << "old"; }
        // With no data the only datum is a fault, which gives no line to fit here.
        Request request(c.withData ? scatteredAbout(125, 35) : AnalyzeParams::DataList{});
        // A fault, with neither faults nor lineations taken, gives no direction.
        if (!c.withData)
            request.data.push_back(
                fault(10, 10, 100, 10, 90, kxCore::GDSlipTypes::GDSlipType_NormalSlip));
        request.settings().setUseDESearch(c.solver);
        request.settings().setUseBruteForce(c.grid);
        request.params.setExportToFile(true);
        request.params.setExportFileName(file.name().c_str());
        request.analyzer.Analyze();
        // Every case, including data with both searches off, ends in Too_Few_Data and writes no
        // text or datum.
        EXPECT_EQ(request.results.getError(), Error_Code::Too_Few_Data) << c.name;
        EXPECT_TRUE(request.resultData.empty()) << c.name;
        EXPECT_EQ(request.results.getResultString(), "") << c.name;
        // The grid empties a requested file before it looks at the data.
        EXPECT_EQ(file.read(), c.solver ? "old" : "") << c.name;
    }
}

TEST(LeastSquaresAnalysis, SolverSettingsItRefusesAreAnAnalyzerFailure) {
    Request request(scatteredAbout(125, 35));
    // A population size the solver refuses surfaces as Analyzer_Failure, with no datum added.
    request.solver().setNP(3);
    request.analyzer.Analyze();
    EXPECT_EQ(request.results.getError(), Error_Code::Analyzer_Failure);
    EXPECT_TRUE(request.resultData.empty());
}

TEST(LeastSquaresAnalysis, TheSolverLogIsSwitchedOffInTheCallersSettings) {
    Request request({line(10, 20), line(12, 22)});
    request.solver().setGenerateLogFile(true);
    request.solver().setMaxIterations(5);
    // computeDE is handed the caller's own solver settings, so the log flag it clears is read back
    // from that same object.
    request.analyzer.computeDE(request.solver());
    EXPECT_FALSE(request.results.isError());
    EXPECT_FALSE(request.solver().getGenerateLogFile());
}

TEST(LeastSquaresAnalysis, ReportsTextDatumAndExportFile) {
    for (bool grid : {true, false}) {
        testSupport::TempFile file(".txt");
        // Three identical lines make (30, 40) the exact answer, so both searches must report the
        // same numbers.
        Request request({line(30, 40), line(30, 40), line(30, 40)});
        if (grid) request.useGrid();
        request.params.setResultLabel("S1");
        request.params.setExportToFile(true);
        request.params.setExportFileName(file.name().c_str());
        request.analyzer.Analyze();
        ASSERT_FALSE(request.results.isError());
        const std::string search = grid ? "full" : "optimal";
        const std::string text = "Results of Least Squares analysis (" + search +
                                 "):\n\n"
                                 "Number of analyzed data: 3\n"
                                 "Best-fit orientation:\n"
                                 " --As line (azimuth, plunge): (30, 40)\n";
        EXPECT_EQ(request.results.getResultString(), text);
        // The export file repeats the report, then a blank line and a tab-separated header and row
        // whose attribute names the search and whose comment is the label.
        EXPECT_EQ(file.read(), text + "\nAzimuth\tPlunge\tAttribute\tComment\n30\t40\t" +
                                   (grid ? "Least_Sq_Full" : "Least_Sq_Optimal") + "\tS1\n");
        ASSERT_EQ(request.resultData.size(), 1u);
        const kxCore::SpecialData& datum = request.resultData.front();
        EXPECT_EQ(datum.data()->getType(), kxCore::GDTypes::GDType_LSq);
        EXPECT_EQ(datum.data()->getTrend(), 30);
        EXPECT_EQ(datum.data()->getPlunge(), 40);
        EXPECT_EQ(datum.tokens()->getComment(), "S1, Least squares (" + search + ")");
        // Neither search counts the data or sets a result type.
        EXPECT_EQ(request.results.getNumDataAnalyzed(), 0);
    }
}

TEST(LeastSquaresAnalysis, GridTakesTheNearestNodeAndTheFirstOfATie) {
    struct Case {
        Axis data;
        Axis expected;
    };
    // (31, 40): nearest node (30, 40). (1, 0): nodes (0, 0) and (2, 0) are
    // equally near; (0, 0) comes first. A vertical axis: the grid stops at 88.
    for (Case c : {Case{{31, 40}, {30, 40}}, Case{{1, 0}, {0, 0}}, Case{{77, 51}, {76, 52}}}) {
        // Grid nodes are 2 degrees apart on even values, so (31, 40) goes to (30, 40), a tie at
        // (1, 0) resolves to the first node (0, 0), and (77, 51) goes to (76, 52).
        Request request({line(c.data.trend, c.data.plunge), line(c.data.trend, c.data.plunge)});
        request.useGrid();
        request.analyzer.Analyze();
        EXPECT_EQ(request.results.getResult().x(), c.expected.trend) << c.data.trend;
        EXPECT_EQ(request.results.getResult().y(), c.expected.plunge) << c.data.trend;
    }
    // A vertical line cannot reach plunge 90 on the grid; its highest node is 88.
    Request vertical({line(0, 90)});
    vertical.useGrid();
    vertical.analyzer.Analyze();
    EXPECT_EQ(vertical.results.getResult().y(), 88);
}
