/*
 * Holds the cluster dialog's settings (refine or not, cluster count, refinement iteration limit)
 * as algorithm settings of type Analyze_Clusters; the Cloneable base provides the clone and
 * cloneShared that the abstract base requires, so AnalyzeParams can copy them.
 */
#pragma once

#include "ornShared/Cloneable.h"
#include "tlCore/analysis/AnalyzeAlgoParams.h"

namespace kxCore {

// Settings of the cluster dialog. The cluster analysis itself reads none of them.
class AnalyzeClustersParams
    : public ornShared::Cloneable<AnalyzeClustersParams, AnalyzeAlgoParams> {
public:
    // Starting value of the refinement iteration limit.
    static constexpr int Default_Refine_Iterations = 5;

    AnalyzeClustersParams() = default;
    AnalyzeClustersParams(const AnalyzeClustersParams&) = default;
    AnalyzeClustersParams& operator=(const AnalyzeClustersParams&) = default;
    ~AnalyzeClustersParams() override = default;

    // Analyzer::Analyze compares this with the requested type to decide whether the held settings
    // must be replaced.
    Analyze_Type getType() const override { return Analyze_Clusters; }

    bool getShouldRefine() const { return m_shouldRefine; }
    void setShouldRefine(bool refine) { m_shouldRefine = refine; }
    int getNumClusters() const { return m_numClusters; }
    // No range is checked: zero or negative counts are kept as given.
    void setNumClusters(int count) { m_numClusters = count; }
    int getMaxRefineIterations() const { return m_maxRefineIterations; }
    void setMaxRefineIterations(int iterations) { m_maxRefineIterations = iterations; }

private:
    bool m_shouldRefine = true;
    // Two clusters until the dialog sets a count.
    int m_numClusters = 2;
    int m_maxRefineIterations = Default_Refine_Iterations;
};

}  // namespace kxCore
