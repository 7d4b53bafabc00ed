/*
 * Tests DESolver, a differential-evolution minimiser over box-bounded float parameters, driven
 * here by LeastSquaresCost over lines given as trend and plunge in degrees. Every run pins
 * RandomGenerator's clock through PinnedClock, and most runs pass a seed, so the populations
 * repeat exactly from run to run. TestAccess::population exposes the population as one flat
 * vector, with member i's two components at 2i and 2i + 1. The tests cover recovering a Fisher
 * cluster's axis with every strategy, one hand-worked generation, greedy selection, clamping to
 * bounds, seed handling, refused settings, runs with no generations and the per-generation log
 * file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>

#include "ornShared/DESolverParams.h"
#include "ornShared/Matrix_1.h"
#include "ornShared/Matrix_3.h"
#include "ornShared/MyMath.h"
#include "ornShared/RandomGenerator.h"
#include "tests/support/core/TestAccess.h"
#include "tests/tlCore/analysis/ScratchTempPath.h"
#include "tlCore/analysis/DESolver.h"
#include "tlCore/analysis/LeastSquaresCost.h"

using kxCore::DESolver;
using kxCore::LeastSquaresCost;
using kxCore::TestAccess;
using ornShared::DESolverParams;
using ornShared::DESTRATEGY;
using ornShared::Matrix_1;

namespace {

// Serves as the random generator's clock, so anything seeded from the time gets this same value.
std::int32_t pinnedClock() {
    return 1700000000;
}

// Pins the random generator's clock for the life of the object: with a given
// seed, every run then draws the same numbers.
class PinnedClock {
public:
    // setClock hands back the clock it replaces. That clock is kept and put back in the
    // destructor. Copying is deleted so that the restore happens exactly once.
    PinnedClock() : m_previous(ornShared::RandomGenerator::setClock(&pinnedClock)) {}
    ~PinnedClock() { ornShared::RandomGenerator::setClock(m_previous); }
    PinnedClock(const PinnedClock&) = delete;
    PinnedClock& operator=(const PinnedClock&) = delete;

private:
    ornShared::RandomGenerator::Clock m_previous;
};

// The least-squares analysis's own settings.
DESolverParams leastSquaresSettings(DESTRATEGY strategy = ornShared::Strategy_1) {
    // Trend is bounded to 0..360 and plunge to 0..90. The settings are 2 parameters, 1000
    // generations and 40 members, with a scale factor of 0.6 and a further rate of 0.3.
    DESolverParams params({0.0f, 0.0f}, {360.0f, 90.0f}, 2, 1000, 40, 0.6f, 0.3f);
    params.setDEStrategy(strategy);
    return params;
}

// Whole-degree lines of a Fisher distribution about (trend, plunge).
std::vector<Matrix_1> fisherCluster(int trend, int plunge, float kappa, int count,
                                    std::int32_t seed) {
    // Seeding MyMath makes the same seed give the same cluster. generatePointInDist writes
    // whole-degree trend and plunge into t and p.
    ornShared::MyMath math;
    math.setSeed(seed);
    std::vector<Matrix_1> lines;
    for (int i = 0; i < count; ++i) {
        int t = 0;
        int p = 0;
        math.generatePointInDist(trend, plunge, kappa, t, p);
        lines.emplace_back(t, p);
    }
    return lines;
}

// The axis of largest moment of the orientation tensor.
Matrix_1 principalAxis(const std::vector<Matrix_1>& lines) {
    // Sums the outer product d dᵀ of each line's three components. Only entries with c <= r are
    // accumulated, so just the lower half of the symmetric tensor is filled.
    ornShared::Matrix_3 tensor;
    for (const Matrix_1& d : lines) {
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c <= r; ++c) {
                tensor.setMat(r, c, tensor.getMat(r, c) + d[r] * d[c]);
            }
        }
    }
    ornShared::Matrix_3 vectors;
    Matrix_1 values;
    EXPECT_TRUE(ornShared::MyMath::computeEigen(tensor, vectors, values, false));
    Matrix_1 axis;
    // Column 0 of the eigenvector matrix is taken as the axis of largest moment.
    vectors.getColumn(axis, 0);
    return axis;
}

// Degrees between two axes (a line and its opposite are one axis).
double axialAngle(const Matrix_1& a, const Matrix_1& b) {
    const double angle = a.vectorAngle(b);
    return std::min(angle, 180.0 - angle);
}

Matrix_1 lineOf(const std::vector<float>& x) {
    // Reads the first two solution values as trend and plunge.
    return Matrix_1(static_cast<double>(x[0]), static_cast<double>(x[1]));
}

const DESTRATEGY All_Strategies[] = {ornShared::Strategy_1, ornShared::Strategy_2,
                                     ornShared::Strategy_3, ornShared::Strategy_4,
                                     ornShared::Strategy_5};

}  // namespace

TEST(DESolver, EveryStrategyFindsTheAxisOfATightCluster) {
    PinnedClock clock;
    // The third axis plunges 86 degrees, close to vertical, where trend is poorly defined. The
    // angle is measured between vectors, so a wobble in trend there costs little.
    const struct { int trend, plunge; } axes[] = {{123, 37}, {300, 15}, {200, 86}};
    for (const auto& axis : axes) {
        // Kappa 200 gives a tight cluster of 100 lines from seed -7, the same for every strategy.
        const std::vector<Matrix_1> lines = fisherCluster(axis.trend, axis.plunge, 200.0f, 100, -7);
        const Matrix_1 known(axis.trend, axis.plunge);
        const Matrix_1 best = principalAxis(lines);
        const LeastSquaresCost cost(lines);
        for (DESTRATEGY strategy : All_Strategies) {
            const DESolverParams params = leastSquaresSettings(strategy);
            // Each strategy gets a fresh solver with the same seed -2024, so only the strategy
            // differs between runs.
            DESolver solver(params, cost, -2024);
            solver.solve();
            ASSERT_EQ(solver.bestSolution().size(), 2u);
            const Matrix_1 found = lineOf(solver.bestSolution());
            // The solver's answer must lie within 2 degrees of the axis the cluster was drawn
            // about.
            EXPECT_LT(axialAngle(found, known), 2.0)
                << "strategy " << strategy << " axis " << axis.trend << "/" << axis.plunge;
            // The least-squares axis is the tensor's principal axis, as closely as
            // float costs can tell (about 0.015 degree for 100 lines).
            EXPECT_LT(axialAngle(found, best), 0.05)
                << "strategy " << strategy << " axis " << axis.trend << "/" << axis.plunge;
        }
    }
}

// One generation of a tiny pinned run, worked out by hand from the generator's
// draws (seed -12345, clock 1700000000). With no data every candidate costs 0, so
// every trial is accepted and the new population is the trials themselves.
//
// Worked example, "Strategy 1" (best/1), member 0: partners r1 2, r2 5, r3 1;
// start n = 1; both components mutate. B is member 0 (of equal costs the first
// is best): trial[1] = 1.9124614 + 0.5 * (82.1117859 - 44.7206039) = 20.6080532;
// trial[0] = 9.79175663 + 0.5 * (75.1382599 - 238.68605) = -71.98, clamped to 0.
// "Strategy 4" (best/2), member 0: r1..r4 = 2, 5, 1, 4, n = 1, both components:
// trial[1] = 1.9124614 + 0.5 * (23.1286983 + 82.1117859 - 44.7206039 - 9.65901375)
// = 27.3428974. "Strategy 5" (rand/2), member 0: r5 = 3, one component only:
// trial[1] = 2.86744189 + 0.5 * (23.1286983 + 82.1117859 - 44.7206039 - 9.65901375).
TEST(DESolver, OneGenerationWorkedOutByHand) {
    using Population = std::array<std::array<float, 2>, 6>;
    // These are the starting members (trend, plunge) drawn from seed -12345 under the pinned
    // clock. Each case checks them after a zero-generation run.
    const Population initial = {{{9.79175663f, 1.9124614f},
                                 {238.68605f, 44.7206039f},
                                 {183.540894f, 23.1286983f},
                                 {264.431213f, 2.86744189f},
                                 {38.0164719f, 9.65901375f},
                                 {75.1382599f, 82.1117859f}}};
    // Each case gives a strategy's population after one generation. Trial components that left the
    // box show up as exactly 0 or at the upper bound, 360 or 90.
    const struct {
        DESTRATEGY strategy;
        Population next;
    } cases[] = {
        {ornShared::Strategy_1,
         {{{0.0f, 20.6080532f},
           {0.0f, 0.0f},
           {28.3526497f, 38.1388474f},
           {264.431213f, 0.0f},
           {38.0164719f, 12.5205793f},
           {124.238899f, 23.316534f}}}},
        {ornShared::Strategy_2,
         {{{101.766998f, 41.8242874f},
           {150.867645f, 0.0f},
           {28.3526497f, 38.1388474f},
           {264.431213f, 19.2554226f},
           {38.0164719f, 55.3287201f},
           {360.0f, 24.271513f}}}},
        {ornShared::Strategy_3,
         {{{63.9930725f, 0.0f},
           {211.113464f, 33.9246521f},
           {63.9930763f, 0.0f},
           {264.431213f, 12.9980698f},
           {38.0164719f, 16.5816898f},
           {55.3375893f, 21.0855427f}}}},
        {ornShared::Strategy_4,
         {{{0.780064583f, 27.3428974f},
           {0.0f, 27.5307293f},
           {0.0f, 23.1286983f},
           {0.0f, 0.0f},
           {4.69108677f, 0.0f},
           {109.53891f, 0.0f}}}},
        {ornShared::Strategy_5,
         {{{9.79175663f, 28.2978764f},
           {101.471054f, 68.1078796f},
           {183.540894f, 28.8320942f},
           {306.999725f, 19.1023369f},
           {311.804443f, 9.65901375f},
           {75.1382599f, 0.0f}}}},
    };
    PinnedClock clock;
    const LeastSquaresCost noData(std::vector<Matrix_1>{});
    auto expectPopulation = [](const std::vector<float>& actual, const Population& expected,
                               DESTRATEGY strategy) {
        // Six members of two components make 12 floats, and member i sits at 2i and 2i + 1.
        ASSERT_EQ(actual.size(), 12u);
        for (std::size_t i = 0; i < 6; ++i) {
            for (std::size_t k = 0; k < 2; ++k) {
                // EXPECT_FLOAT_EQ allows a difference of up to 4 units in the last place, which
                // absorbs rounding in the hand-worked arithmetic.
                EXPECT_FLOAT_EQ(actual[2 * i + k], expected[i][k])
                    << "strategy " << strategy << " member " << i << " component " << k;
            }
        }
    };
    for (const auto& c : cases) {
        // With 0 generations, solve leaves the starting population in place. The 0.5 scale factor
        // is the one used in the worked figures.
        DESolverParams params({0.0f, 0.0f}, {360.0f, 90.0f}, 2, 0, 6, 0.5f, 0.5f);
        params.setDEStrategy(c.strategy);
        DESolver start(params, noData, -12345);
        start.solve();
        expectPopulation(TestAccess::population(start), initial, c.strategy);

        params.setMaxIterations(1);
        // The same seed gives the same starting members as start, so the only difference is the
        // single generation.
        DESolver solver(params, noData, -12345);
        solver.solve();
        expectPopulation(TestAccess::population(solver), c.next, c.strategy);
    }
}

TEST(DESolver, EqualCostsAcceptTheTrialAndWorseOnesAreRefused) {
    PinnedClock clock;
    for (DESTRATEGY strategy : All_Strategies) {
        DESolverParams params = leastSquaresSettings(strategy);
        // parentsOf stops after the starting population. childrenOf runs one generation from the
        // same seed -99, so its members are the children of exactly those parents.
        params.setMaxIterations(0);
        const auto parentsOf = [&](const LeastSquaresCost& cost) {
            DESolver solver(params, cost, -99);
            solver.solve();
            return TestAccess::population(solver);
        };
        const auto childrenOf = [&](const LeastSquaresCost& cost) {
            DESolverParams one = params;
            one.setMaxIterations(1);
            DESolver solver(one, cost, -99);
            solver.solve();
            return TestAccess::population(solver);
        };

        // Every candidate costs the same: every member is replaced by its trial.
        const LeastSquaresCost flat(std::vector<Matrix_1>{});
        const std::vector<float> parents = parentsOf(flat);
        const std::vector<float> children = childrenOf(flat);
        for (std::size_t i = 0; i < parents.size(); i += 2) {
            // With all costs equal every trial is accepted, so a member can only match its parent
            // if the trial happened to equal it in both components.
            EXPECT_FALSE(parents[i] == children[i] && parents[i + 1] == children[i + 1])
                << "strategy " << strategy << " member " << i / 2;
        }

        // With data, no member gets worse, and some keep their parent.
        const LeastSquaresCost cost(fisherCluster(123, 37, 200.0f, 50, -7));
        const std::vector<float> before = parentsOf(cost);
        const std::vector<float> after = childrenOf(cost);
        int kept = 0;
        for (std::size_t i = 0; i < before.size(); i += 2) {
            const std::vector<float> parent(before.begin() + i, before.begin() + i + 2);
            const std::vector<float> child(after.begin() + i, after.begin() + i + 2);
            // Selection keeps whichever of trial and parent costs less, so a member's cost can
            // never rise. A nonzero kept count shows that worse trials were refused.
            EXPECT_LE(cost(child), cost(parent)) << "strategy " << strategy;
            kept += parent == child ? 1 : 0;
        }
        EXPECT_GT(kept, 0) << "strategy " << strategy;
    }
}

TEST(DESolver, TrialsAreClampedToTheBounds) {
    PinnedClock clock;
    const LeastSquaresCost cost(fisherCluster(40, 80, 50.0f, 30, -3));
    for (DESTRATEGY strategy : All_Strategies) {
        // A large scale factor throws nearly every trial out of the box.
        DESolverParams params({10.0f, 20.0f}, {50.0f, 60.0f}, 2, 30, 12, 8.0f, 0.9f);
        params.setDEStrategy(strategy);
        DESolver solver(params, cost, -5);
        solver.solve();
        const std::vector<float>& population = TestAccess::population(solver);
        int onBound = 0;
        for (std::size_t i = 0; i < population.size(); ++i) {
            // Even indices are trend and odd indices are plunge, so each one is checked against
            // its own bounds.
            const float lower = i % 2 == 0 ? 10.0f : 20.0f;
            const float upper = i % 2 == 0 ? 50.0f : 60.0f;
            ASSERT_GE(population[i], lower) << "strategy " << strategy;
            ASSERT_LE(population[i], upper) << "strategy " << strategy;
            // Counts components that sit exactly on a bound, where clamping puts trials that
            // overshoot.
            onBound += population[i] == lower || population[i] == upper ? 1 : 0;
        }
        EXPECT_GT(onBound, 0) << "strategy " << strategy;
        // The cluster lies outside the box: the best is its corner nearest the axis.
        EXPECT_FLOAT_EQ(solver.bestSolution()[1], 60.0f) << "strategy " << strategy;
    }
}

TEST(DESolver, AGivenSeedPinsARun) {
    PinnedClock clock;
    const LeastSquaresCost cost(fisherCluster(123, 37, 10.0f, 40, -11));
    DESolverParams params = leastSquaresSettings(ornShared::Strategy_2);
    params.setMaxIterations(3);
    const auto run = [&](std::int32_t seed) {
        DESolver solver(params, cost, seed);
        solver.solve();
        return TestAccess::population(solver);
    };
    // The same seed gives identical populations. The next line expects seed 31 to behave exactly
    // like -31, while -32 must differ.
    EXPECT_EQ(run(-31), run(-31));
    EXPECT_EQ(run(31), run(-31));
    EXPECT_NE(run(-31), run(-32));
    // Without a seed the clock seeds the run.
    DESolver clockSeeded(params, cost);
    clockSeeded.solve();
    EXPECT_EQ(TestAccess::population(clockSeeded).size(), 80u);
}

TEST(DESolver, RefusesSettingsBeyondItsLimits) {
    // The cost holds a single line at 10/20, so any accepted run should end near it; the test
    // allows 30 degrees.
    const LeastSquaresCost cost(std::vector<Matrix_1>{Matrix_1(10, 20)});
    const struct {
        const char* what;
        std::vector<float> lower, upper;
        int D, NP;
        DESTRATEGY strategy;
        bool accepted;
    } cases[] = {
        {"one parameter", {0}, {360}, 1, 40, ornShared::Strategy_1, false},
        {"no parameter", {}, {}, 0, 40, ornShared::Strategy_1, false},
        {"negative dimension", {0, 0}, {360, 90}, -2, 40, ornShared::Strategy_1, false},
        {"lower bounds short", {0}, {360, 90}, 2, 40, ornShared::Strategy_1, false},
        {"upper bounds short", {0, 0, 0}, {360, 90}, 3, 40, ornShared::Strategy_1, false},
        {"bounds longer than D", {0, 0, 0}, {360, 90, 1}, 2, 40, ornShared::Strategy_1, true},
        {"no members", {0, 0}, {360, 90}, 2, 0, ornShared::Strategy_1, false},
        {"negative members", {0, 0}, {360, 90}, 2, -40, ornShared::Strategy_1, false},
        {"too many members",
         {0, 0},
         {360, 90},
         2,
         DESolver::Max_Population + 1,
         ornShared::Strategy_1,
         false},
        {"3 members, best/1", {0, 0}, {360, 90}, 2, 3, ornShared::Strategy_1, false},
        {"4 members, best/1", {0, 0}, {360, 90}, 2, 4, ornShared::Strategy_1, true},
        {"4 members, rand/1", {0, 0}, {360, 90}, 2, 4, ornShared::Strategy_2, true},
        {"4 members, rand-to-best/1", {0, 0}, {360, 90}, 2, 4, ornShared::Strategy_3, true},
        {"4 members, best/2", {0, 0}, {360, 90}, 2, 4, ornShared::Strategy_4, false},
        {"5 members, best/2", {0, 0}, {360, 90}, 2, 5, ornShared::Strategy_4, true},
        {"5 members, rand/2", {0, 0}, {360, 90}, 2, 5, ornShared::Strategy_5, false},
        {"6 members, rand/2", {0, 0}, {360, 90}, 2, 6, ornShared::Strategy_5, true},
    };
    // The cases show that fewer than 2 parameters are refused, bounds shorter than D are refused
    // and bounds longer than D are accepted, and the member count must be between 1 and
    // Max_Population. The minimum counts follow the partner draws in the worked example: best/1
    // draws three partners and needs 4 members, best/2 draws four and needs 5, and rand/2 draws
    // five and needs 6.
    PinnedClock clock;
    for (const auto& c : cases) {
        // Each accepted case runs 20 generations.
        DESolverParams params(c.lower, c.upper, c.D, 20, c.NP, 0.6f, 0.3f);
        params.setDEStrategy(c.strategy);
        if (!c.accepted) {
            // Construction alone throws; solve is never reached.
            EXPECT_THROW(DESolver(params, cost), std::invalid_argument) << c.what;
            continue;
        }
        DESolver solver(params, cost, -1);
        solver.solve();
        // The solution holds D values even when the bounds are longer.
        ASSERT_EQ(solver.bestSolution().size(), static_cast<std::size_t>(c.D)) << c.what;
        EXPECT_LT(axialAngle(lineOf(solver.bestSolution()), Matrix_1(10, 20)), 30.0) << c.what;
    }
}

TEST(DESolver, NoGenerationsLeaveTheBestStartingMember) {
    PinnedClock clock;
    const LeastSquaresCost cost(fisherCluster(250, 10, 100.0f, 20, -4));
    // A negative generation count is expected to behave like zero.
    for (int generations : {0, -5}) {
        DESolverParams params = leastSquaresSettings();
        params.setMaxIterations(generations);
        DESolver solver(params, cost, -8);
        solver.solve();
        const std::vector<float>& population = TestAccess::population(solver);
        // Without any generation, the best solution must be the cheapest starting member; no
        // member may cost less.
        float lowest = cost(solver.bestSolution());
        for (std::size_t i = 0; i < population.size(); i += 2) {
            const std::vector<float> member(population.begin() + i, population.begin() + i + 2);
            EXPECT_LE(lowest, cost(member));
        }
    }
}

TEST(DESolver, LogsEveryGenerationInTheDiagnosticsFolder) {
    analysisTest::ScratchTempPath temp;
    ASSERT_TRUE(temp.ready());
    PinnedClock clock;
    const LeastSquaresCost cost(fisherCluster(123, 37, 20.0f, 30, -6));
    DESolverParams params = leastSquaresSettings(ornShared::Strategy_3);
    params.setMaxIterations(4);
    const boost::filesystem::path log = temp.diagnostics() / "DELogFile.txt";

    // When setGenerateLogFile is not set, no log file may be written.
    DESolver quiet(params, cost, -3);
    quiet.solve();
    EXPECT_FALSE(boost::filesystem::exists(log));

    params.setGenerateLogFile(true);
    DESolver solver(params, cost, -3);
    solver.solve();
    std::ifstream in(log.string());
    ASSERT_TRUE(in.is_open());
    std::string line;
    double previous = 0.0;
    for (int generation = 1; generation <= 4; ++generation) {
        ASSERT_TRUE(std::getline(in, line));
        // Each line is the generation number, a tab, the fixed label, the best cost so far, and a
        // closing " : ".
        const std::string head = std::to_string(generation) + "\tBest so far  cost =  ";
        ASSERT_EQ(line.substr(0, head.size()), head) << line;
        ASSERT_EQ(line.substr(line.size() - 3), " : ") << line;
        const double logged = std::stod(line.substr(head.size()));
        if (generation > 1) {
            // The best cost so far can never rise from one generation to the next.
            EXPECT_LE(logged, previous);
        }
        previous = logged;
    }
    // The file must hold exactly one line per generation: four in all.
    EXPECT_FALSE(std::getline(in, line));
    // Six significant digits, as a default stream writes them.
    std::ostringstream last;
    last << cost(solver.bestSolution());
    // The cost is printed and read back the way the log writes it, so the last logged value must
    // equal the final best's cost at six significant digits.
    EXPECT_EQ(std::stod(last.str()), previous);
}
