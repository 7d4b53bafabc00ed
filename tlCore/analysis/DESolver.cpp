/*
 * Differential evolution in three stages. The checked settings fix the population layout.
 * initialPopulation draws every member inside the bounds and finds the best. Then each generation
 * of solve breeds one trial per member from partners drawn distinct from it, clamps the trial, and
 * writes the winner of trial and parent into the next population. Best-based strategies aim at
 * m_generationBest, which is refreshed only between generations, so the target stays fixed within
 * one. All randomness passes through draw and m_seed, so the order of draws decides a seeded run.
 */
#include "tlCore/analysis/DESolver.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>

#include "tlCore/analysis/DiagnosticFile.h"
#include "tlCore/analysis/LeastSquaresCost.h"

namespace kxCore {

namespace {

using ornShared::DESTRATEGY;

// Every strategy draws three partners distinct from the member bred; best/2
// draws a fourth, rand/2 a fourth and a fifth.
int partnerCount(DESTRATEGY strategy) {
    // The result is also the highest index drawPartners fills, picks[0] being the member itself.
    switch (strategy) {
        case ornShared::Strategy_4:
            return 4;
        case ornShared::Strategy_5:
            return 5;
        default:
            return 3;
    }
}

}  // namespace

// Returns its argument so it can run inside m_params's initialiser. For example, D of 3 with two
// lower bounds throws.
const ornShared::DESolverParams& DESolver::checked(const ornShared::DESolverParams& params) {
    const int D = params.getD();
    if (D < 2) {
        throw std::invalid_argument("The solver needs at least two parameters");
    }
    const auto needed = static_cast<std::size_t>(D);
    if (params.getLowerBounds().size() < needed || params.getUpperBounds().size() < needed) {
        throw std::invalid_argument("The solver needs a lower and an upper bound per parameter");
    }
    const int NP = params.getNP();
    // Strategy 5 needs NP of at least 6, the member plus five distinct partners; with fewer,
    // drawPartners could never find a new pick and would loop forever.
    if (NP < partnerCount(params.getDEStrategy()) + 1) {
        throw std::invalid_argument("The population is too small for the mutation strategy");
    }
    if (NP > Max_Population) {
        throw std::invalid_argument("The population is too large");
    }
    return params;
}

// Members initialise in declaration order, so m_D and m_NP read the checked copy and m_random is
// built after m_seed. For example, a clock of 1000 wraps through unsigned to a seed of -1000.
DESolver::DESolver(const ornShared::DESolverParams& params, const LeastSquaresCost& cost)
    : m_params(checked(params)),
      m_cost(cost),
      m_D(m_params.getD()),
      m_NP(m_params.getNP()),
      // The negated calendar time; the generator takes it and leaves it 0.
      m_seed(static_cast<std::int32_t>(
          0u - static_cast<std::uint32_t>(ornShared::RandomGenerator::clockSeconds()))),
      m_random(m_seed),
      m_trial(static_cast<std::size_t>(m_D)),
      m_best(static_cast<std::size_t>(m_D)),
      m_generationBest(static_cast<std::size_t>(m_D)),
      m_population(static_cast<std::size_t>(m_NP) * static_cast<std::size_t>(m_D)),
      m_nextPopulation(m_population.size()),
      m_costs(static_cast<std::size_t>(m_NP), std::numeric_limits<float>::max()),
      m_bestCost(std::numeric_limits<float>::max()) {}

// Delegation first builds everything with the clock seed; the given seed then replaces m_seed, so
// 42 is stored as -42 and -7 stays -7.
DESolver::DESolver(const ornShared::DESolverParams& params, const LeastSquaresCost& cost,
                   std::int32_t seed)
    : DESolver(params, cost) {
    // A seed of 0 or below makes the next draw re-initialise the generator.
    m_seed = seed > 0 ? -seed : seed;
}

DESolver::~DESolver() = default;

double DESolver::draw() {
    return m_random.GenerateRandom(&m_seed);
}

int DESolver::drawIndex(int count) {
    // The min keeps the index below count even for a draw of 1.0: with count 5 that would give 5,
    // clamped to 4.
    return std::min(count - 1, static_cast<int>(draw() * count));
}

void DESolver::drawPartners(int* picks, int first, int last) {
    // Each slot is redrawn until its pick differs from every earlier slot, including picks[0].
    for (int k = first; k <= last; ++k) {
        int pick = 0;
        do {
            pick = drawIndex(m_NP);
        } while (std::find(picks, picks + k, pick) != picks + k);
        picks[k] = pick;
    }
}

// Member i occupies floats i*D through i*D+D-1; for example, with D of 3, member 2 spans 6 to 8.
std::span<float> DESolver::member(std::vector<float>& population, int i) {
    return std::span<float>(population)
        .subspan(static_cast<std::size_t>(i) * m_D, static_cast<std::size_t>(m_D));
}

void DESolver::initialPopulation() {
    const std::vector<float>& lower = m_params.getLowerBounds();
    const std::vector<float>& upper = m_params.getUpperBounds();
    for (int i = 0; i < m_NP; ++i) {
        const std::span<float> x = member(m_population, i);
        for (int j = 0; j < m_D; ++j) {
            // Scales the draw into the bounds: with bounds -1 and 3, a draw of 0.25 gives 0.
            x[j] = static_cast<float>(draw() * (upper[j] - lower[j]) + lower[j]);
        }
        m_costs[i] = m_cost(x);
    }
    // On equal costs the earlier member stays best.
    int best = 0;
    m_bestCost = m_costs[0];
    for (int i = 1; i < m_NP; ++i) {
        if (m_costs[i] < m_bestCost) {
            m_bestCost = m_costs[i];
            best = i;
        }
    }
    const std::span<float> x = member(m_population, best);
    std::copy(x.begin(), x.end(), m_best.begin());
    m_generationBest = m_best;
}

void DESolver::breed(int j) {
    // The draws run in a fixed order: partners 1 to 3, then the start component n, then any
    // partners 4 and 5. Changing that order changes a seeded run.
    int picks[6] = {j};
    drawPartners(picks, 1, 3);
    const std::span<float> parent = member(m_population, j);
    std::copy(parent.begin(), parent.end(), m_trial.begin());
    int n = drawIndex(m_D);
    const DESTRATEGY strategy = m_params.getDEStrategy();
    // For strategies 1 to 3 this asks for slots 4 to 3, so nothing is drawn.
    drawPartners(picks, 4, partnerCount(strategy));

    const float F = m_params.getF();
    const float* B = m_generationBest.data();
    const float* P1 = member(m_population, picks[1]).data();
    const float* P2 = member(m_population, picks[2]).data();
    const float* P3 = member(m_population, picks[3]).data();
    const float* P4 = strategy == ornShared::Strategy_4 || strategy == ornShared::Strategy_5
                          ? member(m_population, picks[4]).data()
                          : nullptr;
    const float* P5 =
        strategy == ornShared::Strategy_5 ? member(m_population, picks[5]).data() : nullptr;
    // Exponential crossover: starting at n, consecutive components wrap around and are mutated
    // until a draw is not below CR or all D are done. With D of 4 and n of 2 the order is 2, 3, 0,
    // 1, and at least one component always changes.
    int L = 0;
    do {
        float& t = m_trial[n];
        switch (strategy) {
            case ornShared::Strategy_1:  // best/1
                t = B[n] + F * (P2[n] - P3[n]);
                break;
            case ornShared::Strategy_2:  // rand/1
                t = P1[n] + F * (P2[n] - P3[n]);
                break;
            case ornShared::Strategy_3:  // rand-to-best/1
                // Here t still holds the parent's component, since the trial was copied from the
                // parent.
                t = t + F * (B[n] - t) + F * (P1[n] - P2[n]);
                break;
            case ornShared::Strategy_4:  // best/2
                t = B[n] + F * (P1[n] + P2[n] - P3[n] - P4[n]);
                break;
            case ornShared::Strategy_5:  // rand/2
                t = P5[n] + F * (P1[n] + P2[n] - P3[n] - P4[n]);
                break;
        }
        ++L;
        if (!(draw() < m_params.getCR())) {
            break;
        }
        n = (n + 1) % m_D;
    } while (L < m_D);
    // Bounds 0 and 1 turn a component of 1.4 into 1.
    clampTrial();

    const float c = m_cost(m_trial);
    const std::span<float> next = member(m_nextPopulation, j);
    // The winner goes into the next population, so later members of this generation still breed
    // from the unchanged one. m_costs, in contrast, is updated in place for this slot.
    if (m_costs[j] >= c) {
        m_costs[j] = c;
        std::copy(m_trial.begin(), m_trial.end(), next.begin());
        if (c < m_bestCost) {
            m_bestCost = c;
            m_best = m_trial;
        }
    } else {
        std::copy(parent.begin(), parent.end(), next.begin());
    }
}

void DESolver::clampTrial() {
    const std::vector<float>& lower = m_params.getLowerBounds();
    const std::vector<float>& upper = m_params.getUpperBounds();
    for (int i = 0; i < m_D; ++i) {
        if (m_trial[i] < lower[i]) {
            m_trial[i] = lower[i];
        } else if (m_trial[i] > upper[i]) {
            m_trial[i] = upper[i];
        }
    }
}

void DESolver::solve() {
    // The file is opened only when flagged and closed when the optional leaves scope at the end of
    // solve.
    std::optional<DiagnosticFile> log;
    if (m_params.getGenerateLogFile()) {
        log.emplace("DELogFile.txt");
    }
    initialPopulation();
    // A maximum of 0 or below runs no generation, leaving the initial best.
    for (int generation = 1; generation <= m_params.getMaxIterations(); ++generation) {
        for (int j = 0; j < m_NP; ++j) {
            breed(j);
        }
        m_generationBest = m_best;
        if (log) {
            *log << generation << "\tBest so far  cost =  " << static_cast<double>(m_bestCost)
                 << " : "
                 << "\n";
        }
        // Swapping is constant time. The old population, now in m_nextPopulation, is fully
        // overwritten next generation because breed writes every slot.
        std::swap(m_population, m_nextPopulation);
    }
}

}  // namespace kxCore
