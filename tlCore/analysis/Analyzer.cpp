/*
 * Dispatches an analysis by type, making sure matching algorithm settings are held, and builds the
 * list of unit directions the orientation analyses read; the cluster entry and the fault entry
 * live here too. Analyze checks the type first, then the settings, then hands the typed settings
 * to one compute function, and records a failure code when the settings are missing or of the
 * wrong class.
 */
#include "tlCore/analysis/Analyzer.h"

#include <memory>

#include "ornGraphics/PointUtility.h"
#include "ornGraphics/ThreeDPoint.h"
#include "tlCore/analysis/AnalyzeClustersParams.h"
#include "tlCore/analysis/AnalyzeFaultParams.h"
#include "tlCore/analysis/AnalyzeParams.h"
#include "tlCore/analysis/AnalyzeResults.h"
#include "tlCore/analysis/ClusterAnalyzer.h"
#include "tlCore/analysis/FisherStatsParams.h"
#include "tlCore/analysis/LeastSquaresParams.h"
#include "tlCore/analysis/SpacingParams.h"
#include "tlCore/analysis/TensorParams.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/LightweightDataStruct.h"

namespace kxCore {

using ornShared::Matrix_1;

namespace {

// The types that need a settings object; these are the types defaultAlgoParams can make settings
// for.
bool takesAlgoParams(Analyze_Type type) {
    return type == Analyze_Fisher || type == Analyze_Least_Squares || type == Analyze_Tensor ||
           type == Analyze_Clusters || type == Analyze_Spacing;
}

// True for 0 to 4 and 6 to 9; 5, negative values and values above 9 name no analysis.
bool namesAnalysis(int type) {
    return (type >= Analyze_Fisher && type <= Analyze_Reserved) ||
           (type >= Analyze_Clusters && type <= Analyze_Spacing);
}

// The held settings as the class the analysis reads; null when they are
// missing or of another class (they could not be made).
template <class Params>
Params* algoParamsOf(AnalyzeParams& params) {
    // A failed cast gives null, which Analyze turns into an Analyzer_Failure result.
    return dynamic_cast<Params*>(params.getAnalyzeAlgoParams());
}

// The unit direction of a whole-degree line; false when the datum has none.
bool lineDirection(int trend, int plunge, Matrix_1& out) {
    // A negative trend or plunge marks a datum without that value, so the datum is skipped.
    if (trend < 0 || plunge < 0) return false;
    out.initialize(trend, plunge);
    // Lines due east or west carry a small north component: make them unit.
    out.normalize();
    return true;
}

bool poleDirection(int strike, int dip, Matrix_1& out) {
    if (strike < 0 || dip < 0) return false;
    ornShared::MyMath::computePole(strike, dip);
    return lineDirection(strike, dip, out);
}

}  // namespace

Analyzer::Analyzer(AnalyzeParams& params, AnalyzeResults& results)
    : m_params(params), m_results(results) {}

Analyzer::~Analyzer() = default;

void Analyzer::reset() {
    m_results.reset();
}

bool Analyzer::Analyze() {
    const Analyze_Type type = m_params.getAnalyzeType();
    // Unknown types return false before anything, the results included, is touched.
    if (!namesAnalysis(type)) return false;
    // The reserved type succeeds without making settings or writing results.
    if (type == Analyze_Reserved) return true;

    const AnalyzeAlgoParams* held = m_params.getAnalyzeAlgoParams();
    // Types without settings (PT axes, best fits) keep whatever is held; for them a null holder
    // still triggers a call, which simply returns false and leaves none.
    if (held == nullptr || (takesAlgoParams(type) && held->getType() != type)) {
        // The return value is not needed: the casts below find out whether usable settings now
        // exist.
        m_params.initializeAnalyzeAlgoParams(type);
    }

    switch (type) {
        case Analyze_Fisher:
            if (auto* fisher = algoParamsOf<FisherStatsParams>(m_params)) {
                computeFisher(*fisher);
                return true;
            }
            break;
        case Analyze_Least_Squares:
            if (auto* leastSquares = algoParamsOf<LeastSquaresParams>(m_params)) {
                computeLeastSquares(leastSquares);
                return true;
            }
            break;
        case Analyze_Tensor:
            if (auto* tensor = algoParamsOf<TensorParams>(m_params)) {
                computeTensor(tensor);
                return true;
            }
            break;
        case Analyze_PT_Axes:
            computePTAxes();
            return true;
        case Analyze_Clusters:
            if (auto* clusters = algoParamsOf<AnalyzeClustersParams>(m_params)) {
                computeClusters(clusters);
                return true;
            }
            break;
        case Analyze_Best_Fit:
            // true selects the plain best-fit analysis, false the variant that also computes the
            // best-fit circle.
            computeBestFit(true);
            return true;
        case Analyze_Best_Fit_2:
            computeBestFit(false);
            return true;
        case Analyze_Spacing:
            if (auto* spacing = algoParamsOf<SpacingParams>(m_params)) {
                computeSpacing(*spacing);
                return true;
            }
            break;
        default:
            break;
    }
    // The type's settings could not be made: nothing can run.
    m_results.setError(Error_Code::Analyzer_Failure);
    return true;
}

void Analyzer::computeDirCosList(DirectionList& out) const {
    // Cleared first, so out never keeps directions from an earlier call.
    out.clear();
    const GDTypeCollector& types = m_params.types();
    Matrix_1 direction;
    for (const auto& datum : m_params.getAnalyzeData()) {
        // Null data and data without a record are skipped rather than treated as errors.
        const LightweightDataStruct* record = datum ? datum->data() : nullptr;
        if (record == nullptr) continue;
        bool taken = false;
        switch (record->getType()) {
            case GDTypes::GDType_Plane:
                taken = poleDirection(record->getStrike(), record->getDip(), direction);
                break;
            case GDTypes::GDType_Line:
                taken = lineDirection(record->getTrend(), record->getPlunge(), direction);
                break;
            case GDTypes::GDType_Fault:
                // When both faults and lineations are selected, the fault is counted by its pole;
                // with neither selected it is left out.
                if (types.faults()) {
                    taken = poleDirection(record->getStrike(), record->getDip(), direction);
                } else if (types.lineations()) {
                    taken = lineDirection(record->getTrend(), record->getPlunge(), direction);
                }
                break;
            case GDTypes::GDType_UStage:
            // U-stage and unknown records never give a direction.
            case GDTypes::GDType_Unknown:
                break;
            default:
                // Every other record type counts only when special data are selected and the datum
                // itself reports being special.
                if (types.special() && datum->isSpecial()) {
                    taken = lineDirection(record->getTrend(), record->getPlunge(), direction);
                }
                break;
        }
        // direction is reused for each datum; push_back stores a copy, so later data do not
        // overwrite earlier entries.
        if (taken) out.push_back(direction);
    }
}

void Analyzer::computeClusters(AnalyzeClustersParams*) {
    DirectionList directions;
    computeDirCosList(directions);
    std::vector<ornGraphics::ThreeDPoint<double>> points;
    // One point per direction, in the same order as the direction list.
    points.reserve(directions.size());
    for (const Matrix_1& direction : directions) {
        ornGraphics::ThreeDPoint<double> point;
        ornGraphics::PointUtility::computeLocationOnSphere(direction, point);
        points.push_back(point);
    }
    // The analysis is diagnostic: it writes its files and gives nothing back.
    ClusterAnalyzer().analyze(points, {});
}

void Analyzer::analyzeFaults() {
    // Plain AnalyzeParams fail the cast, so nothing runs unless fault parameters were passed in.
    const auto* faults = dynamic_cast<const AnalyzeFaultParams*>(&m_params);
    if (faults != nullptr && faults->getIsGraphicalAnalysis()) computePTAxes();
}

void Analyzer::computeFaultGridSearch() {}

}  // namespace kxCore
