/*
 * Gives the least-squares settings deep copies. The solver settings behind the unique_ptr are
 * copied through copyOf rather than shared, so each object owns its own.
 */
#include "tlCore/analysis/LeastSquaresParams.h"

#include <vector>

namespace kxCore {

namespace {

// A null source gives a null copy; otherwise a new DESolverParams is copy-constructed from the
// source.
std::unique_ptr<ornShared::DESolverParams> copyOf(
    const std::unique_ptr<ornShared::DESolverParams>& source) {
    return source ? std::make_unique<ornShared::DESolverParams>(*source) : nullptr;
}

}  // namespace

LeastSquaresParams::LeastSquaresParams()
    : m_solver(std::make_unique<ornShared::DESolverParams>(std::vector<float>{0.0f, 0.0f},
                                                           std::vector<float>{360.0f, 90.0f}, 2,
                                                           1000, 40, 0.6f, 0.3f)) {}

// Cloneable(other) copies the base part. Each flag is copied, and the solver settings are
// duplicated.
LeastSquaresParams::LeastSquaresParams(const LeastSquaresParams& other)
    : Cloneable(other),
      m_axialData(other.m_axialData),
      m_useBruteForce(other.m_useBruteForce),
      m_useDESearch(other.m_useDESearch),
      m_usePatchSearch(other.m_usePatchSearch),
      m_solver(copyOf(other.m_solver)) {}

LeastSquaresParams& LeastSquaresParams::operator=(const LeastSquaresParams& other) {
    // The self-assignment guard skips the needless reallocation of the solver settings.
    if (this == &other) return *this;
    m_axialData = other.m_axialData;
    m_useBruteForce = other.m_useBruteForce;
    m_useDESearch = other.m_useDESearch;
    m_usePatchSearch = other.m_usePatchSearch;
    m_solver = copyOf(other.m_solver);
    return *this;
}

LeastSquaresParams::~LeastSquaresParams() = default;

}  // namespace kxCore
