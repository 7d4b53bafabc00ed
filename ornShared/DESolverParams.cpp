/*
 * Holds the solver settings. The strategy names follow the enum's order, so a strategy value
 * indexes its name directly.
 */
#include "ornShared/DESolverParams.h"

#include <array>

namespace ornShared {

namespace {

const std::array<std::string, 5>& strategyNames() {
    static const std::array<std::string, 5> names = {"Strategy 1", "Strategy 2", "Strategy 3",
                                                     "Strategy 4", "Strategy 5"};
    return names;
}

// Guards every index into the names array; out-of-range values fall back to the first strategy.
bool isStrategy(int value) {
    return value >= Strategy_1 && value <= Strategy_5;
}

}  // namespace

DESolverParams::DESolverParams(const std::vector<float>& lower, const std::vector<float>& upper,
                               int D, int maxIterations, int NP, float F, float crossoverRate)
    : m_lower(lower),
      m_upper(upper),
      m_maxIterations(maxIterations),
      m_D(D),
      m_NP(NP),
      m_F(F),
      m_CR(crossoverRate) {}

void DESolverParams::setDEStrategy(DESTRATEGY strategy) {
    m_strategy = isStrategy(strategy) ? strategy : Strategy_1;
}

std::string DESolverParams::getDEStrategyString(DESTRATEGY strategy) const {
    // Names the argument, not the stored strategy.
    return strategyNames()[isStrategy(strategy) ? strategy : Strategy_1];
}

void DESolverParams::getDEStrategyStrings(std::list<std::string>& names) const {
    // Replaces whatever the list held with all five names.
    names.assign(strategyNames().begin(), strategyNames().end());
}

}  // namespace ornShared
