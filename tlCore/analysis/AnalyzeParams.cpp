/*
 * Builds and copies analysis parameters: the data list is held by reference, so copies and
 * assignments share or overwrite the caller's list, while the algorithm settings are owned, cloned
 * on copy and made on demand from a per-type default table by initializeAnalyzeAlgoParams.
 */
#include "tlCore/analysis/AnalyzeParams.h"

#include <exception>

#include "tlCore/analysis/AnalyzeClustersParams.h"
#include "tlCore/analysis/FisherStatsParams.h"
#include "tlCore/analysis/LeastSquaresParams.h"
#include "tlCore/analysis/SpacingParams.h"
#include "tlCore/analysis/TensorParams.h"
#include "tlCore/data/GeoData.h"

namespace kxCore {

namespace {

// The default settings of an analysis type; none for the types without settings.
std::unique_ptr<AnalyzeAlgoParams> defaultAlgoParams(Analyze_Type type) {
    // Only five types have settings classes; PT axes, both best fits, the reserved value and any
    // unknown value fall to the default branch and get none.
    switch (type) {
        case Analyze_Fisher:
            return std::make_unique<FisherStatsParams>();
        case Analyze_Least_Squares:
            return std::make_unique<LeastSquaresParams>();
        case Analyze_Tensor:
            return std::make_unique<TensorParams>();
        case Analyze_Clusters:
            return std::make_unique<AnalyzeClustersParams>();
        case Analyze_Spacing:
            return std::make_unique<SpacingParams>();
        default:
            return nullptr;
    }
}

}  // namespace

AnalyzeParams::AnalyzeParams(DataList& data) : m_data(data) {}

// The new object binds to the same list as other, so both see later changes to it.
AnalyzeParams::AnalyzeParams(const AnalyzeParams& other)
    : m_data(other.m_data),
      m_analyzeSelectedData(other.m_analyzeSelectedData),
      m_analyzeType(other.m_analyzeType),
      m_exportFileName(other.m_exportFileName),
      m_analyzeAll(other.m_analyzeAll),
      m_types(other.m_types),
      m_exportToPlot(other.m_exportToPlot),
      m_exportToFile(other.m_exportToFile),
      m_exportToDisplay(other.m_exportToDisplay),
      m_algoParams(other.m_algoParams ? other.m_algoParams->clone() : nullptr),
      m_algoParamsInitialized(other.m_algoParamsInitialized),
      m_resultLabel(other.m_resultLabel) {}

AnalyzeParams& AnalyzeParams::operator=(const AnalyzeParams& other) {
    if (this == &other) return *this;
    // This copies elements into the list this object refers to; the reference itself cannot be
    // rebound, and the address check avoids assigning a list to itself.
    if (&m_data != &other.m_data) m_data = other.m_data;
    m_types = other.m_types;
    m_analyzeSelectedData = other.m_analyzeSelectedData;
    // The held settings stay in place; only the flag changes, so initializeAnalyzeAlgoParams
    // called with any type replaces them with defaults, while Analyze, which only calls it when
    // none are held or their type differs, keeps same-type settings.
    m_algoParamsInitialized = false;
    return *this;
}

AnalyzeParams::~AnalyzeParams() = default;

void AnalyzeParams::setDataList(const DataList& list) {
    if (&list != &m_data) m_data = list;
}

bool AnalyzeParams::initializeAnalyzeAlgoParams(Analyze_Type type) {
    // Settings made for this type are kept; note the null branch only applies when the flag is
    // set, which this function never does for null settings.
    if (m_algoParamsInitialized && (!m_algoParams || m_algoParams->getType() == type)) {
        return true;
    }
    // The old settings are released before the new ones are made, so a failure leaves none rather
    // than the previous type's.
    m_algoParams.reset();
    try {
        m_algoParams = defaultAlgoParams(type);
    } catch (const std::exception&) {
        // Any standard exception from making the settings, such as an allocation failure, ends
        // with no settings and a false return.
        m_algoParams.reset();
    }
    m_algoParamsInitialized = m_algoParams != nullptr;
    return m_algoParamsInitialized;
}

}  // namespace kxCore
