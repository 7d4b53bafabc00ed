#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ornGraphics/TwoDPoint.h"
#include "ornShared/Matrix_1.h"
#include "ornShared/MyMath.h"
#include "tlCore/plots/OrientedCountedData.h"

namespace ornShared {
class DESolverParams;
}

namespace kxCore {

class AnalyzeClustersParams;
class AnalyzeParams;
class AnalyzeResults;
class FaultData;
class FisherStatsParams;
class LeastSquaresParams;
class SpacingParams;
class TensorParams;

// Runs one analysis of the data an AnalyzeParams names and writes the outcome
// into an AnalyzeResults; both stay the caller's. The result code of the
// results tells whether the analysis succeeded.
//
// Analyses that write text follow the same rules (AnalysisReport.h): a text
// whose first line names the analysis and is followed by an empty line; the
// text and the result rows written to the export file when one is asked for;
// the result label leading the comment of every result datum; result data as
// SpecialData appended to the results.
//
// The analyses are spread over files by subject: this class's own file holds
// the dispatch, the direction list and the cluster entry; AnalyzerFisher.cpp
// the mean orientation and the Fisher statistics; AnalyzerAxes.cpp the
// principal components, the best-fit circle and the P and T axes;
// AnalyzerLeastSquares.cpp the least-squares axis; AnalyzerGeometry.cpp the
// spacing, angle and intersection.
class Analyzer {
public:
    using DirectionList = std::vector<ornShared::Matrix_1>;

    Analyzer(AnalyzeParams& params, AnalyzeResults& results);
    ~Analyzer();
    Analyzer(const Analyzer&) = delete;
    Analyzer& operator=(const Analyzer&) = delete;

    // Runs the analysis the parameters' type names, first giving the
    // parameters algorithm settings of that type when they hold none or
    // another type's. True when the type names an analysis (reserved type 4
    // included, which does nothing); false, changing nothing, for any other.
    bool Analyze();
    // Success, result type none.
    void reset();

    // Mean orientation of the data with its Fisher precision, angular spread
    // and the requested confidence cones (text, a result datum, decorations
    // and the export file).
    void computeFisher(const FisherStatsParams& params);
    // The weighted mean orientation of the data as the settings count them
    // (data types, bias compensation, axial data): R the length of the
    // resultant, mean its trend and plunge in real degrees, the result the
    // mean rounded. counted keeps the counted data for the caller. Code
    // Error_Code::Too_Few_Data when nothing counts, Error_Code::Analyzer_Failure
    // when the data cancel (no mean exists); the result is then untouched.
    void computeAveValue(double& R, OrientedCountedDataList& counted,
                         ornGraphics::TwoDPoint<double>& mean, const FisherStatsParams& params);
    void computeAveValue(double& R, ornGraphics::TwoDPoint<double>& mean,
                         const FisherStatsParams& params);

    // Runs the diagnostic cluster analysis on the data's directions; the
    // results are left as they are. The settings are not used.
    void computeClusters(AnalyzeClustersParams* params);
    // The P and T axes when the (fault) parameters ask for a graphical
    // analysis.
    void analyzeFaults();
    // No grid-search fault inversion stands behind this: it does nothing.
    void computeFaultGridSearch();

    // The least-squares axis: the solver's search, or the 2-degree grid. No
    // data, or no search switched on: Error_Code::Too_Few_Data, no result.
    void computeLeastSquares(LeastSquaresParams* params);
    // Switches the settings' solver log off (the caller's settings change);
    // settings the solver refuses answer Error_Code::Analyzer_Failure.
    void computeDE(ornShared::DESolverParams& params);
    // Pins the solver's seed (tests); otherwise the clock seeds every run.
    void setSolverSeed(std::int32_t seed);

    // Spacing of consecutive located planes.
    void computeSpacing(SpacingParams& params);
    // Between exactly two data: the angle between them, the line where two
    // planes meet.
    void computeAngleBetweenObjects();
    void computeIntersection();

private:
    friend struct AnalyzerTestAccess;

    // One unit direction per datum taken, in list order: the pole of a plane,
    // a line, a fault's pole (fault type selected) or else its slip line
    // (lineations selected), a special datum's line (special data selected).
    void computeDirCosList(DirectionList& out) const;

    void computeTensor(TensorParams* params);
    void computeBestFit(bool flag);
    void computePTAxes();
    void buildValidFaultList(std::vector<std::shared_ptr<FaultData>>& faults) const;

    AnalyzeParams& m_params;
    AnalyzeResults& m_results;
    ornShared::MyMath m_myMath;
    std::optional<std::int32_t> m_solverSeed;
};

}  // namespace kxCore
