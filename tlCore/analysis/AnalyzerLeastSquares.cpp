// STUB, to be replaced: the least-squares axis of Analyzer (the grid search
// and the differential-evolution search) is not written yet. Until it is,
// both report Error_Code::Analyzer_Failure and produce nothing, so that the
// dispatch in Analyzer::Analyze links and answers honestly.
#include "tlCore/analysis/AnalyzeResults.h"
#include "tlCore/analysis/Analyzer.h"
#include "tlCore/data/ErrorCodes.h"

namespace kxCore {

void Analyzer::computeLeastSquares(LeastSquaresParams*) {
    m_results.setError(Error_Code::Analyzer_Failure);  // STUB
}

void Analyzer::computeDE(ornShared::DESolverParams&) {
    m_results.setError(Error_Code::Analyzer_Failure);  // STUB
}

}  // namespace kxCore
