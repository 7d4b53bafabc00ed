// The spacing, the angle between two objects and the intersection of two
// planes of Analyzer.
#include <cmath>
#include <sstream>
#include <string>

#include "ornShared/FloatToInt.h"
#include "ornShared/Matrix_1.h"
#include "tlCore/analysis/AnalysisReport.h"
#include "tlCore/analysis/AnalyzeParams.h"
#include "tlCore/analysis/AnalyzeResults.h"
#include "tlCore/analysis/Analyzer.h"
#include "tlCore/analysis/SpacingCalculator.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/LightweightDataStruct.h"
#include "tlCore/data/SpecialData.h"

namespace kxCore {

using ornShared::Matrix_1;

namespace {

// Poles closer to parallel than this are one plane's: distinct whole-degree
// planes have poles at least a hundredth of a degree apart (1 - cos is then
// above 1e-8), while the poles of one plane written two ways, or of two
// horizontal planes of different strikes, differ only by rounding.
constexpr double Parallel_Poles = 1e-10;

bool isPlaneType(GDTypes::GDType type) {
    return type == GDTypes::GDType_Plane || type == GDTypes::GDType_Fault;
}

Matrix_1 unitPole(const LightweightDataStruct& plane) {
    int trend = plane.getStrike();
    int plunge = plane.getDip();
    ornShared::MyMath::computePole(trend, plunge);
    Matrix_1 pole(trend, plunge);
    pole.normalize();
    return pole;
}

// The two data's records, when the list holds exactly two; otherwise the
// code saying why not (Error_Code::Too_Few_Data, Error_Code::Too_Many_Objects).
int twoRecords(const AnalyzeParams::DataList& data, const LightweightDataStruct*& a,
               const LightweightDataStruct*& b) {
    if (data.size() > 2) return Error_Code::Too_Many_Objects;
    if (data.size() < 2) return Error_Code::Too_Few_Data;
    a = data[0] ? data[0]->data() : nullptr;
    b = data[1] ? data[1]->data() : nullptr;
    if (a == nullptr || b == nullptr) return Error_Code::Too_Few_Data;
    return AnalyzeResults::Success;
}

}  // namespace

void Analyzer::computeSpacing(SpacingParams&) {
    const AnalyzeParams::DataList& data = m_params.getAnalyzeData();
    SpacingCalculator calculator(data);
    calculator.compute();
    const SpacingCalculator::Results& spacing = calculator.results();

    std::ostringstream text = AnalysisReport::textStream();
    text << "Results of Spacing Analysis:\n\n"
         << "Data count: " << data.size() << '\n'
         << "Analyzed data count: " << spacing.analyzedPairs << '\n'
         << "Intersection count: " << spacing.spacings.size() << '\n'
         << "Mean distance: " << spacing.meanDistance << '\n'
         << "Variance: " << spacing.variance << '\n'
         << "Standard deviation: " << spacing.standardDeviation << '\n';
    m_results.setResultString(text.str());

    std::ostringstream rows = AnalysisReport::textStream();
    for (double value : spacing.spacings) rows << value << '\n';
    AnalysisExportFile(m_params).writeReport(text.str(), "Spacings:", rows.str());
}

void Analyzer::computeAngleBetweenObjects() {
    const LightweightDataStruct* a = nullptr;
    const LightweightDataStruct* b = nullptr;
    const int code = twoRecords(m_params.getAnalyzeData(), a, b);
    if (code != AnalyzeResults::Success) {
        m_results.setError(code);
        return;
    }
    const GDTypes::GDType typeA = a->getType();
    const GDTypes::GDType typeB = b->getType();
    const bool comparable =
        typeA != GDTypes::GDType_Unknown && typeB != GDTypes::GDType_Unknown &&
        (isPlaneType(typeA) ? isPlaneType(typeB) : (a->isLinear() && b->isLinear()));
    if (!comparable) {
        m_results.setError(Error_Code::Mixed_Object_Types);
        return;
    }
    const bool planes = a->isPlanar() && b->isPlanar();
    int angle = planes ? ornShared::MyMath::computeAngleBetweenObjects(
                             a->getStrike(), a->getDip(), b->getStrike(), b->getDip(), true)
                       : ornShared::MyMath::computeAngleBetweenObjects(
                             a->getTrend(), a->getPlunge(), b->getTrend(), b->getPlunge(), false);
    // Lines and planes have no sense: the angle between two of them is at most
    // a right angle (a plane given twice by opposite strikes is not at 180).
    if (angle > 90) angle = 180 - angle;
    m_results.setResult(angle, 0);
    m_results.setResultType(Result_Geometric);
    m_results.setError(AnalyzeResults::Success);
}

void Analyzer::computeIntersection() {
    const LightweightDataStruct* a = nullptr;
    const LightweightDataStruct* b = nullptr;
    const int code = twoRecords(m_params.getAnalyzeData(), a, b);
    if (code != AnalyzeResults::Success) {
        m_results.setError(code);
        return;
    }
    if (!a->isPlanar() || !b->isPlanar()) {
        m_results.setError(Error_Code::Line_Intersection);
        return;
    }
    const Matrix_1 poleA = unitPole(*a);
    const Matrix_1 poleB = unitPole(*b);
    const double cosine = poleA[0] * poleB[0] + poleA[1] * poleB[1] + poleA[2] * poleB[2];
    const Matrix_1 line = poleA.crossProduct(poleB);
    if (1.0 - std::fabs(cosine) < Parallel_Poles || line.vectorLength() == 0.0) {
        m_results.setError(Error_Code::No_Intersection);
        return;
    }
    double trend = 0.0;
    double plunge = 0.0;
    line.convertFromDC(trend, plunge);
    const int azimuth = ornShared::FloatToInt_Global(trend) % 360;
    const int dip = ornShared::FloatToInt_Global(plunge);
    m_results.setResult(azimuth, dip);
    m_results.setResultType(Result_Geometric);
    m_results.setError(AnalyzeResults::Success);
    m_results.addData(SpecialData(azimuth, dip, GDTypes::GDType_ISect, "Line of intersection"));
}

}  // namespace kxCore
