// The principal components, the best-fit great circle and the P and T axes of
// Analyzer.
#include <cmath>
#include <iomanip>
#include <memory>
#include <string>
#include <vector>

#include "ornShared/FloatToInt.h"
#include "ornShared/Matrix_3.h"
#include "tlCore/analysis/AnalysisReport.h"
#include "tlCore/analysis/AnalyzeParams.h"
#include "tlCore/analysis/AnalyzeResults.h"
#include "tlCore/analysis/Analyzer.h"
#include "tlCore/analysis/FaultAxes.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/FaultData.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/LightweightDataStruct.h"
#include "tlCore/data/SpecialData.h"

namespace kxCore {

using ornShared::FloatToInt_Global;
using ornShared::Matrix_1;
using ornShared::Matrix_3;
using ornShared::MyMath;

namespace {

constexpr double Rad_Per_Deg = 0.0174532925199433;
// Normalised eigenvalues closer to 0 than this are rounding of an exact 0 (a
// tensor of data in one line or one plane): shown as 0, never as -1.2e-17.
constexpr double Zero_Eigenvalue = 1e-12;

// Whole degrees of a line; the trend in 0 to 359.
void roundLine(double trend, double plunge, int& wholeTrend, int& wholePlunge) {
    // The trend can round up to 360 when it is just under it, and this line folds that to 0. The
    // plunge is left as it rounds.
    wholeTrend = FloatToInt_Global(trend);
    if (wholeTrend >= 360) wholeTrend -= 360;
    wholePlunge = FloatToInt_Global(plunge);
}

// A line that rounds to horizontal keeps the trend the computation gave it:
// rounding noise a hair above the horizon must not swap it for its other end.
void roundLine(Matrix_1 direction, int& trend, int& plunge) {
    // The limit is the sine of half a degree, the steepest plunge that still rounds to 0. The
    // vector is a copy, so zeroing its vertical component leaves the caller's eigenvector or axis
    // unchanged.
    if (std::fabs(direction[2]) < std::sin(0.5 * Rad_Per_Deg)) direction[2] = 0.0;
    double realTrend = 0.0;
    double realPlunge = 0.0;
    direction.convertFromDC(realTrend, realPlunge);
    roundLine(realTrend, realPlunge, trend, plunge);
}

// A whole-degree line as a unit vector; false when the datum has no such line.
bool wholeDegreeLine(int trend, int plunge, Matrix_1& out) {
    // A negative trend or plunge marks a datum without this line, and the caller then leaves that
    // datum out and does not count it.
    if (trend < 0 || plunge < 0) return false;
    out.initialize(trend, plunge);
    // Lines due east or west carry a small north component: make them unit.
    out.normalize();
    return true;
}

bool wholeDegreePole(int strike, int dip, Matrix_1& out) {
    if (strike < 0 || dip < 0) return false;
    // computePole rewrites strike and dip in place as the pole's trend and plunge, which the next
    // call then takes as a line.
    MyMath::computePole(strike, dip);
    return wholeDegreeLine(strike, dip, out);
}

// The best fit's own vector of a line, straight from the trigonometry.
bool bestFitLine(int trend, int plunge, Matrix_1& out) {
    if (trend < 0 || plunge < 0) return false;
    // Example: trend 90, plunge 30 gives (0.866, 0, -0.5), pointing east and down; a negative
    // third component is a downward line.
    const double c = std::cos(plunge * Rad_Per_Deg);
    // A near-vertical line gets exactly (0, 0, -1) whatever its trend, so the trend's rounding
    // cannot tilt it.
    if (c < 0.00001) {
        out.initialize(0.0, 0.0, -1.0);
    } else {
        const double t = trend * Rad_Per_Deg;
        out.initialize(c * std::sin(t), c * std::cos(t), -std::sin(plunge * Rad_Per_Deg));
    }
    return true;
}

bool bestFitPole(int strike, int dip, Matrix_1& out) {
    if (strike < 0 || dip < 0) return false;
    MyMath::computePole(strike, dip);
    return bestFitLine(strike, dip, out);
}

}  // namespace

void Analyzer::computeTensor(TensorParams*) {
    const GDTypeCollector& types = m_params.types();
    Matrix_3 tensor;
    int count = 0;
    Matrix_1 direction;
    // Each plane gives its pole and each line gives itself. A fault gives its pole when faults are
    // chosen, otherwise its lineation when lineations are chosen, otherwise nothing. Other types,
    // and records with a negative angle, are skipped and not counted.
    for (const auto& datum : m_params.getAnalyzeData()) {
        const LightweightDataStruct* record = datum ? datum->data() : nullptr;
        if (record == nullptr) continue;
        bool taken = false;
        switch (record->getType()) {
            case GDTypes::GDType_Plane:
                taken = wholeDegreePole(record->getStrike(), record->getDip(), direction);
                break;
            case GDTypes::GDType_Line:
                taken = wholeDegreeLine(record->getTrend(), record->getPlunge(), direction);
                break;
            case GDTypes::GDType_Fault:
                if (types.faults()) {
                    taken = wholeDegreePole(record->getStrike(), record->getDip(), direction);
                } else if (types.lineations()) {
                    taken = wholeDegreeLine(record->getTrend(), record->getPlunge(), direction);
                }
                break;
            default:
                break;
        }
        if (!taken) continue;
        MyMath::addToCharMatrix(direction, tensor);
        ++count;
    }
    // Nothing to normalise the eigenvalues by: no components exist.
    if (count == 0) {
        m_results.setError(Error_Code::Too_Few_Data);
        return;
    }

    // The sums sit in the upper triangle, and this copies them downward so the eigen solver gets a
    // full symmetric matrix.
    for (int row = 1; row < 3; ++row) {
        for (int column = 0; column < row; ++column) {
            tensor.setMat(row, column, tensor.getMat(column, row));
        }
    }
    Matrix_3 vectors;
    Matrix_1 values;
    if (!MyMath::computeEigen(tensor, vectors, values, false)) {
        m_results.setError(Error_Code::Analyzer_Failure);
        return;
    }

    std::ostringstream text = AnalysisReport::textStream();
    text << "Results of Principal Component analysis:\n\n"
         << "Number of analyzed data: " << count << '\n';
    std::ostringstream rows = AnalysisReport::textStream();
    static const char* const Attributes[] = {"Eigen_1\t", "Eigen_2\t", "Eigen_3\t"};
    for (int i = 0; i < 3; ++i) {
        // Every added direction was normalised, so the tensor's trace equals count and the
        // normalised eigenvalues sum to 1. For example, five identical lines give 1, 0 and 0.
        double eigenvalue = values[i] / count;
        if (std::fabs(eigenvalue) < Zero_Eigenvalue) eigenvalue = 0.0;
        Matrix_1 column;
        vectors.getColumn(column, i);
        int trend = 0;
        int plunge = 0;
        roundLine(column, trend, plunge);
        text << "PCA vector number: " << i + 1 << '\n'
             << " --Orientation (az, pl): (" << trend << ", " << plunge << ")\n"
             << " --Eigenvalue: " << eigenvalue << '\n';

        std::ostringstream comment = AnalysisReport::textStream();
        comment << AnalysisReport::labelPrefix(m_params) << "Eigenvalue: " << std::fixed
                << std::setprecision(2) << eigenvalue;
        // GDType_Eig1 + i relies on the second and third eigen types following the first as
        // consecutive enumerators.
        m_results.addData(SpecialData(
            trend, plunge, static_cast<GDTypes::GDType>(GDTypes::GDType_Eig1 + i), comment.str()));
        rows << trend << '\t' << plunge << '\t' << Attributes[i] << comment.str() << '\n';
    }
    m_results.setResultString(text.str());
    // The export holds the report text plus one tab-separated row per eigenvector, under this
    // header.
    AnalysisExportFile(m_params).writeReport(text.str(), "Trend\tPlunge\tAttribute\tComment",
                                             rows.str());
    m_results.setError(AnalyzeResults::Success);
}

void Analyzer::computeBestFit(bool) {
    const GDTypeCollector& types = m_params.types();
    std::vector<Matrix_1> vectors;
    Matrix_1 vector;
    for (const auto& datum : m_params.getAnalyzeData()) {
        const LightweightDataStruct* record = datum ? datum->data() : nullptr;
        if (record == nullptr) continue;
        const GDTypes::GDType type = record->getType();
        bool taken = false;
        // Unlike the tensor, plain planes and lines count here only when their own type is chosen.
        // Any other known type except UStage enters as a line when special data are chosen and the
        // datum is special.
        if (type == GDTypes::GDType_Plane && types.planes()) {
            taken = bestFitPole(record->getStrike(), record->getDip(), vector);
        } else if (type == GDTypes::GDType_Line && types.lines()) {
            taken = bestFitLine(record->getTrend(), record->getPlunge(), vector);
        } else if (type == GDTypes::GDType_Fault) {
            if (types.faults()) {
                taken = bestFitPole(record->getStrike(), record->getDip(), vector);
            } else if (types.lineations()) {
                taken = bestFitLine(record->getTrend(), record->getPlunge(), vector);
            }
        } else if (type != GDTypes::GDType_UStage && type != GDTypes::GDType_Unknown &&
                   types.special() && datum->isSpecial()) {
            taken = bestFitLine(record->getTrend(), record->getPlunge(), vector);
        }
        if (taken) vectors.push_back(vector);
    }
    // A single direction lies on infinitely many great circles, so at least two are needed before
    // a pole can be fitted.
    if (vectors.size() <= 1) {
        m_results.setError(Error_Code::Too_Few_Data);
        return;
    }

    // Moments about the origin; the circle's pole is the direction of least
    // moment.
    Matrix_3 moments;
    // Each vector adds v v^T to the lower triangle only; the loop after this one mirrors the sums
    // into the upper triangle.
    for (const Matrix_1& v : vectors) {
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column <= row; ++column) {
                moments.setMat(row, column, moments.getMat(row, column) + v[row] * v[column]);
            }
        }
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = row + 1; column < 3; ++column) {
            moments.setMat(row, column, moments.getMat(column, row));
        }
    }
    Matrix_3 eigenvectors;
    Matrix_1 eigenvalues;
    if (!MyMath::computeEigen(moments, eigenvectors, eigenvalues, true)) {
        m_results.setError(Error_Code::Analyzer_Failure);
        return;
    }
    Matrix_1 pole;
    eigenvectors.getColumn(pole, 2);
    // Normalising before convertFromDC makes the trend and plunge depend on the column's direction
    // alone.
    pole.normalize();
    double poleTrend = 0.0;
    double polePlunge = 0.0;
    pole.convertFromDC(poleTrend, polePlunge);
    double strike = poleTrend;
    double dip = polePlunge;
    // computePlaneFromPole turns the pole's trend and plunge, in place, into the great circle's
    // strike and dip. These are rounded below by the same rule as lines, so a strike that rounds
    // to 360 is shown as 0.
    MyMath::computePlaneFromPole(strike, dip);

    int trend = 0;
    int plunge = 0;
    roundLine(poleTrend, polePlunge, trend, plunge);
    int wholeStrike = 0;
    int wholeDip = 0;
    roundLine(strike, dip, wholeStrike, wholeDip);

    const int count = static_cast<int>(vectors.size());
    // This counts the vectors actually taken, not the records in the list.
    m_results.setNumDataAnalyzed(count);
    // The stored result is the pole, not the plane. The plane appears only in the text, the
    // datum's comment and the export row.
    m_results.setResult(trend, plunge);
    m_results.setResultType(Result_Geometric);

    std::ostringstream text = AnalysisReport::textStream();
    text << "Results of best fit analysis:\n\n"
         << "Number of analyzed data: " << count << '\n'
         << "Best-fit great circle:\n"
         << " --As plane (strike, dip): (" << wholeStrike << ", " << wholeDip << ")\n"
         << " --As pole to plane (azimuth, plunge): (" << trend << ", " << plunge << ")\n";
    m_results.setResultString(text.str());

    std::ostringstream comment = AnalysisReport::textStream();
    comment << AnalysisReport::labelPrefix(m_params) << "Best fit pole: Plane is (" << wholeStrike
            << ", " << wholeDip << ")";
    m_results.addData(SpecialData(trend, plunge, GDTypes::GDType_LSq, comment.str()));
    m_results.setError(AnalyzeResults::Success);

    std::ostringstream row = AnalysisReport::textStream();
    row << wholeStrike << '\t' << wholeDip << "\tBest_Fit_GC\t" << m_params.getResultLabel()
        << '\n';
    AnalysisExportFile(m_params).writeReport(text.str(), "Strike\tDip\tAttribute\tComment",
                                             row.str());
}

void Analyzer::computePTAxes() {
    const AnalyzeParams::DataList& data = m_params.getAnalyzeData();
    const bool wantP = m_params.getComputeSig1();
    const bool wantT = m_params.getComputeSig3();
    AnalysisExportFile file(m_params);
    std::ostream& out = file.stream();
    // The header's count is every datum in the list, faults or not. Without an open file, the axes
    // are still added to the results and only the text is skipped.
    if (file.isOpen()) {
        out << "Results of PT fault analysis\n\n"
            << "Number of analyzed data: " << data.size() << '\n';
        if (!m_params.getResultLabel().empty()) {
            out << "User label : " << m_params.getResultLabel() << '\n';
        }
        out << "Trend\tPlunge\tType\n";
    }

    for (const auto& datum : data) {
        const LightweightDataStruct* record = datum ? datum->data() : nullptr;
        // Only faults have P and T axes. A fault whose slip cannot give them writes an error line
        // and adds nothing.
        if (record == nullptr || record->getType() != GDTypes::GDType_Fault) continue;
        FaultAxes axes;
        if (!computeFaultAxes(record->getStrike(), record->getDip(), record->getTrend(),
                              record->getPlunge(), record->getSlip(), axes)) {
            if (file.isOpen()) out << "Error computing PT axis: invalid slip direction\n\n";
            continue;
        }
        int pTrend = 0;
        int pPlunge = 0;
        int tTrend = 0;
        int tPlunge = 0;
        // Each axis goes through the near-horizontal rule, so a nearly horizontal P or T axis
        // keeps its computed trend rather than that of its opposite end.
        roundLine(axes.p, pTrend, pPlunge);
        roundLine(axes.t, tTrend, tPlunge);
        if (file.isOpen()) {
            if (wantP) out << pTrend << '\t' << pPlunge << "\tP_Axis\n";
            if (wantT) out << tTrend << '\t' << tPlunge << "\tT_Axis\n";
        }
        // Wanted axes are added whether or not the file is open, each with an empty comment.
        if (wantP) m_results.addData(SpecialData(pTrend, pPlunge, GDTypes::GDType_PAxis, {}));
        if (wantT) m_results.addData(SpecialData(tTrend, tPlunge, GDTypes::GDType_TAxis, {}));
    }
}

// Meant for a fault inversion that filters faults by the slip switches; no
// such inversion exists, so nothing calls this and it collects nothing.
void Analyzer::buildValidFaultList(std::vector<std::shared_ptr<FaultData>>& faults) const {
    faults.clear();
}

}  // namespace kxCore
