#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "ornShared/DESolverParams.h"
#include "ornShared/RandomGenerator.h"

namespace kxCore {

class LeastSquaresCost;

// Differential evolution (Storn and Price) over the parameters of a least-squares
// cost: a population of NP candidates of D floats, started uniformly between the
// bounds, is bred for the given number of generations by one of five mutation
// strategies with exponential crossover. A trial replaces its parent when it costs
// no more (equal costs accept it); nothing but the generation count stops a run.
//
// The settings are copied when the solver is built and checked then: D of at least
// 2, bounds at least D long on each side, at least as many members as the strategy
// draws distinct partners from (4; 5 for "Strategy 4"; 6 for "Strategy 5") and at
// most Max_Population. Settings outside those limits throw std::invalid_argument
// before anything is allocated. The cost must outlive the solver.
//
// With the settings' log-file flag set, solve writes the best cost of every
// generation to "DELogFile.txt" in the program's diagnostics folder.
class DESolver {
public:
    // Far beyond any useful population, low enough that the populations' memory
    // stays small whatever number is typed in.
    static constexpr int Max_Population = 1000000;

    // Seeded from the calendar clock, so runs differ.
    DESolver(const ornShared::DESolverParams& params, const LeastSquaresCost& cost);
    // The first draw re-initialises the shared generator from the seed's magnitude.
    // The generator also mixes its clock into every draw: a run repeats exactly
    // when that clock is pinned too (ornShared::RandomGenerator::setClock).
    DESolver(const ornShared::DESolverParams& params, const LeastSquaresCost& cost,
             std::int32_t seed);
    ~DESolver();
    DESolver(const DESolver&) = delete;
    DESolver& operator=(const DESolver&) = delete;

    // Runs the whole evolution; afterwards bestSolution holds the answer.
    void solve();
    // D components; all 0 before solve.
    const std::vector<float>& bestSolution() const { return m_best; }

private:
    friend struct TestAccess;

    static const ornShared::DESolverParams& checked(const ornShared::DESolverParams& params);

    double draw();
    // trunc(r * count): 0 to count - 1.
    int drawIndex(int count);
    // picks[0] holds the member being bred; fills picks[1..count] with distinct
    // other members.
    void drawPartners(int* picks, int first, int last);
    std::span<float> member(std::vector<float>& population, int i);
    void initialPopulation();
    void breed(int j);
    void clampTrial();

    const ornShared::DESolverParams m_params;
    const LeastSquaresCost& m_cost;
    const int m_D;
    const int m_NP;
    std::int32_t m_seed;
    ornShared::RandomGenerator m_random;
    std::vector<float> m_trial;
    std::vector<float> m_best;
    // The best member as it stood when the generation began.
    std::vector<float> m_generationBest;
    // NP members of D floats each, one after the other; swapped after every generation.
    std::vector<float> m_population;
    std::vector<float> m_nextPopulation;
    // One per member of the current population.
    std::vector<float> m_costs;
    float m_bestCost;
};

}  // namespace kxCore
