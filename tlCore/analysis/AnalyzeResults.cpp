/*
 * Result storage for one analysis: result data go straight into the caller's list, and reset
 * clears only the code and result type, leaving text, data and decorations as they are.
 */
#include "tlCore/analysis/AnalyzeResults.h"

#include "tlCore/data/SpecialData.h"
#include "tlCore/plots/kxPlotDecoration.h"

namespace kxCore {

AnalyzeResults::AnalyzeResults(std::list<SpecialData>& data) : m_data(data) {}

AnalyzeResults::~AnalyzeResults() = default;

void AnalyzeResults::addData(const SpecialData& datum) {
    // The list is the caller's, so appended data outlive this object.
    m_data.push_back(datum);
}

void AnalyzeResults::resetResultData() {
    m_data.clear();
}

void AnalyzeResults::reset() {
    m_error = Success;
    m_resultType = Result_None;
}

}  // namespace kxCore
