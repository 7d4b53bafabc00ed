// STUB, to be replaced: principal components, the best-fit great circle and
// the P and T axes of Analyzer are not written yet. Until they are, each
// reports Error_Code::Analyzer_Failure and produces nothing, so that the
// dispatch in Analyzer::Analyze links and answers honestly.
#include <memory>
#include <vector>

#include "tlCore/analysis/AnalyzeResults.h"
#include "tlCore/analysis/Analyzer.h"
#include "tlCore/data/ErrorCodes.h"

namespace kxCore {

void Analyzer::computeTensor(TensorParams*) {
    m_results.setError(Error_Code::Analyzer_Failure);  // STUB
}

void Analyzer::computeBestFit(bool) {
    m_results.setError(Error_Code::Analyzer_Failure);  // STUB
}

void Analyzer::computePTAxes() {
    m_results.setError(Error_Code::Analyzer_Failure);  // STUB
}

void Analyzer::buildValidFaultList(std::vector<std::shared_ptr<FaultData>>& faults) const {
    faults.clear();  // STUB
}

}  // namespace kxCore
