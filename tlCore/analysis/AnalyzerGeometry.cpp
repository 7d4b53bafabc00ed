// STUB, to be replaced: the spacing, the angle between two objects and the
// intersection of two planes of Analyzer are not written yet. Until they are,
// each reports Error_Code::Analyzer_Failure and produces nothing, so that the
// dispatch in Analyzer::Analyze links and answers honestly.
#include "tlCore/analysis/AnalyzeResults.h"
#include "tlCore/analysis/Analyzer.h"
#include "tlCore/data/ErrorCodes.h"

namespace kxCore {

void Analyzer::computeSpacing(SpacingParams&) {
    m_results.setError(Error_Code::Analyzer_Failure);  // STUB
}

void Analyzer::computeAngleBetweenObjects() {
    m_results.setError(Error_Code::Analyzer_Failure);  // STUB
}

void Analyzer::computeIntersection() {
    m_results.setError(Error_Code::Analyzer_Failure);  // STUB
}

}  // namespace kxCore
