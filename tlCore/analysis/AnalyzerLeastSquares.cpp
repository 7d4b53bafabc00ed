// The least-squares axis of Analyzer: the line u that maximises the sum over
// the data of (u . d)^2, found by the differential-evolution solver or by a
// 2-degree grid.
#include <cmath>
#include <exception>
#include <optional>
#include <sstream>
#include <string>

#include "ornShared/DESolverParams.h"
#include "ornShared/FloatToInt.h"
#include "ornShared/Matrix_3.h"
#include "tlCore/analysis/AnalysisReport.h"
#include "tlCore/analysis/AnalyzeParams.h"
#include "tlCore/analysis/AnalyzeResults.h"
#include "tlCore/analysis/Analyzer.h"
#include "tlCore/analysis/DESolver.h"
#include "tlCore/analysis/LeastSquaresCost.h"
#include "tlCore/analysis/LeastSquaresParams.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/SpecialData.h"

namespace kxCore {

using ornShared::Matrix_1;

namespace {

constexpr int Grid_Step = 2;
constexpr double Deg_To_Rad = 0.0174532925199433;
// Sums this close are ties: the first grid node in scan order keeps the lead,
// however the rounding of the two sums falls.
constexpr double Tie_Tolerance = 1e-12;

// The orientation tensor, the sum of d d^T, both triangles filled: the sum of
// (u . d)^2 over the data is u^T T u.
ornShared::Matrix_3 orientationTensor(const Analyzer::DirectionList& directions) {
    ornShared::Matrix_3 tensor;
    for (const Matrix_1& d : directions) ornShared::MyMath::addToCharMatrix(d, tensor);
    for (int r = 1; r < 3; ++r) {
        for (int c = 0; c < r; ++c) tensor.setMat(r, c, tensor.getMat(c, r));
    }
    return tensor;
}

double sumOfSquares(const ornShared::Matrix_3& tensor, const Matrix_1& u) {
    double sum = 0.0;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) sum += u[r] * tensor.getMat(r, c) * u[c];
    }
    return sum;
}

// The axis of a candidate (azimuth and plunge in degrees, the plunge possibly
// past the horizontal or the vertical) as the report gives it: a
// lower-hemisphere line, azimuth 0 to 359, plunge 0 to 90.
void lowerHemisphereLine(double azimuth, double plunge, int& trendOut, int& plungeOut) {
    const double t = azimuth * Deg_To_Rad;
    const double p = plunge * Deg_To_Rad;
    Matrix_1 axis(std::cos(p) * std::sin(t), std::cos(p) * std::cos(t), -std::sin(p));
    double trend = 0.0;
    double down = 0.0;
    // An upward vector gives its downward opposite.
    axis.convertFromDC(trend, down);
    trendOut = ornShared::FloatToInt_Global(trend) % 360;
    plungeOut = ornShared::FloatToInt_Global(down);
}

// Settings whose bounds take in every azimuth and plunge of the lower
// hemisphere search plunges -180 to 180 instead, the same axes without edges:
// with the plunge held at 0 to 90, an axis a little below the horizontal
// (whose other end points a little upward) or a little off the vertical
// (where azimuths crowd together) lets the search settle on the edge, degrees
// away. Other bounds are the user's choice and are kept.
ornShared::DESolverParams searchSettings(const ornShared::DESolverParams& params) {
    std::vector<float> lower = params.getLowerBounds();
    std::vector<float> upper = params.getUpperBounds();
    if (lower.size() >= 2 && upper.size() >= 2 && lower[0] <= 0.0f && upper[0] >= 360.0f &&
        lower[1] <= 0.0f && upper[1] >= 90.0f) {
        lower[1] = -180.0f;
        upper[1] = 180.0f;
    }
    ornShared::DESolverParams search(lower, upper, params.getD(), params.getMaxIterations(),
                                     params.getNP(), params.getF(), params.getCR());
    search.setDEStrategy(params.getDEStrategy());
    search.setGenerateLogFile(false);
    return search;
}

// The text, the result datum and the export row of a fitted axis; search names
// the search ("full" or "optimal").
struct LeastSquaresReport {
    const char* search;
    const char* attribute;
    const char* comment;
};

constexpr LeastSquaresReport Grid_Report = {"full", "Least_Sq_Full", "Least squares (full)"};
constexpr LeastSquaresReport Solver_Report = {"optimal", "Least_Sq_Optimal",
                                              "Least squares (optimal)"};

void reportAxis(const AnalyzeParams& params, AnalyzeResults& results,
                const LeastSquaresReport& report, std::size_t count, int azimuth, int plunge,
                AnalysisExportFile& exportFile) {
    results.setResult(azimuth, plunge);

    std::ostringstream text = AnalysisReport::textStream();
    text << "Results of Least Squares analysis (" << report.search << "):\n\n"
         << "Number of analyzed data: " << count << '\n'
         << "Best-fit orientation:\n"
         << " --As line (azimuth, plunge): (" << azimuth << ", " << plunge << ")\n";
    results.setResultString(text.str());

    const std::string& label = params.getResultLabel();
    std::ostringstream row = AnalysisReport::textStream();
    row << azimuth << '\t' << plunge << '\t' << report.attribute;
    if (!label.empty()) row << '\t' << label;
    row << '\n';
    exportFile.writeReport(text.str(), "Azimuth\tPlunge\tAttribute\tComment", row.str());

    results.addData(SpecialData(azimuth, plunge, GDTypes::GDType_LSq,
                                AnalysisReport::labelPrefix(params) + report.comment));
    results.setError(AnalyzeResults::Success);
}

}  // namespace

void Analyzer::setSolverSeed(std::int32_t seed) {
    m_solverSeed = seed;
}

void Analyzer::computeLeastSquares(LeastSquaresParams* params) {
    if (params == nullptr) {
        m_results.setError(Error_Code::Analyzer_Failure);
        return;
    }
    if (params->getUseDESearch()) {
        ornShared::DESolverParams* solverParams = params->getDESolverParams();
        if (solverParams == nullptr) {
            m_results.setError(Error_Code::Analyzer_Failure);
            return;
        }
        computeDE(*solverParams);
        return;
    }

    // A requested export file is emptied even when no search runs.
    AnalysisExportFile exportFile(m_params);
    DirectionList directions;
    computeDirCosList(directions);
    // No search, or nothing to fit: there is no axis to report.
    if (!params->getUseBruteForce() || directions.empty()) {
        m_results.setError(Error_Code::Too_Few_Data);
        return;
    }

    const ornShared::Matrix_3 tensor = orientationTensor(directions);
    double bestSum = -1.0;
    int bestAzimuth = 0;
    int bestPlunge = 0;
    for (int azimuth = 0; azimuth < 360; azimuth += Grid_Step) {
        // The grid stops short of the vertical.
        for (int plunge = 0; plunge < 90; plunge += Grid_Step) {
            const double sum = sumOfSquares(tensor, Matrix_1(azimuth, plunge));
            if (sum > bestSum + Tie_Tolerance * std::fabs(bestSum)) {
                bestSum = sum;
                bestAzimuth = azimuth;
                bestPlunge = plunge;
            }
        }
    }
    reportAxis(m_params, m_results, Grid_Report, directions.size(), bestAzimuth, bestPlunge,
               exportFile);
}

void Analyzer::computeDE(ornShared::DESolverParams& params) {
    // The solver's log is a diagnostic for development: never written here.
    params.setGenerateLogFile(false);
    try {
        DirectionList directions;
        computeDirCosList(directions);
        if (directions.empty()) {
            m_results.setError(Error_Code::Too_Few_Data);
            return;
        }
        const LeastSquaresCost cost(directions);
        const ornShared::DESolverParams search = searchSettings(params);
        std::optional<DESolver> solver;
        if (m_solverSeed) {
            solver.emplace(search, cost, *m_solverSeed);
        } else {
            solver.emplace(search, cost);
        }
        solver->solve();
        const std::vector<float>& best = solver->bestSolution();
        int azimuth = 0;
        int plunge = 0;
        lowerHemisphereLine(best.at(0), best.at(1), azimuth, plunge);
        AnalysisExportFile exportFile(m_params);
        reportAxis(m_params, m_results, Solver_Report, directions.size(), azimuth, plunge,
                   exportFile);
    } catch (...) {
        m_results.setError(Error_Code::Analyzer_Failure);
    }
}

}  // namespace kxCore
