// The mean orientation and the Fisher statistics of Analyzer.
#include <algorithm>
#include <cmath>
#include <iomanip>
#include <memory>
#include <string>

#include "ornShared/FloatToInt.h"
#include "ornShared/MathConstants.h"
#include "tlCore/analysis/AnalysisReport.h"
#include "tlCore/analysis/AnalyzeParams.h"
#include "tlCore/analysis/AnalyzeResults.h"
#include "tlCore/analysis/Analyzer.h"
#include "tlCore/analysis/FisherStatsParams.h"
#include "tlCore/data/ErrorCodes.h"
#include "tlCore/data/SpecialData.h"
#include "tlCore/plots/OrientedCountedDataBuilder.h"
#include "tlCore/plots/kxConfidenceConeDecoration.h"

namespace kxCore {

using ornShared::FloatToInt_Global;
using ornShared::Matrix_1;

namespace {

constexpr double Deg_Per_Rad = 57.2957795130823;
const char* const Fisher_Failure_Text = "An error occurred computing Fisher axis.\n";

// Whole-degree lines due east or west carry a north component of 1e-6 (their
// direction cosines are not quite unit vectors), so a resultant this much
// shorter than the total weight is data that cancel, not a direction.
constexpr double Cancelling_Resultant = 1e-5;
// A resultant this close to the total weight is data that coincide: the
// difference is rounding (a sum of unit vectors cannot exceed its weight), and
// left in it would show as a spread of a millionth of a degree.
constexpr double Rounding_Difference = 1e-12;

double clampUnit(double value) {
    return value > 1.0 ? 1.0 : (value < -1.0 ? -1.0 : value);
}

double acosDegrees(double cosine) {
    return std::acos(clampUnit(cosine)) * Deg_Per_Rad;
}

Matrix_1 unitDirection(const OrientedCountedData& datum) {
    Matrix_1 direction = datum.direction();
    direction.normalize();
    return direction;
}

double totalWeight(const OrientedCountedDataList& counted) {
    double weight = 0.0;
    for (const auto& datum : counted) weight += datum->weight();
    return weight;
}

// The half angle of the cone that holds the true mean with probability
// 1 - 1/factor (factor 20 for 95 per cent), degrees. A region wider than the
// sphere is the whole sphere: 180. Data that coincide (q = 0) leave no cone,
// however large the exponent: for a total weight just above 1 the power
// overflows and would make the product 0 times infinity.
double coneHalfAngle(double factor, double q, double e) {
    if (q == 0.0) return 0.0;
    return acosDegrees(1.0 - (std::pow(factor, e) - 1.0) * q);
}

struct ConeRequest {
    bool compute;
    int level;
    double size;
    const char* heading;
    bool fill;
    const ornGraphics::RGBColor& fillColor;
    const ornGraphics::RGBColor& strokeColor;
};

}  // namespace

void Analyzer::computeAveValue(double& R, OrientedCountedDataList& counted,
                               ornGraphics::TwoDPoint<double>& mean,
                               const FisherStatsParams& params) {
    const AnalyzeParams::DataList& data = m_params.getAnalyzeData();
    if (data.empty()) {
        m_results.setError(Error_Code::Too_Few_Data);
        return;
    }
    OrientedCountedDataBuilder builder(&m_params.types(), &params);
    if (builder.collectMeanData(data, counted, params.axialData())) {
        double weight = 0.0;
        Matrix_1 sum;
        for (const auto& datum : counted) {
            // Unit vectors: a line due east or west would otherwise weigh more
            // than its weight.
            sum += unitDirection(*datum) * datum->weight();
            weight += datum->weight();
        }
        if (weight > 0.0) {
            const double length = sum.vectorLength();
            if (!(length > weight * Cancelling_Resultant)) {
                counted.clear();
                m_results.setError(Error_Code::Analyzer_Failure);
                return;
            }
            R = std::fabs(length - weight) <= weight * Rounding_Difference ? weight : length;
            sum.scale(1.0 / length);
            double trend = 0.0;
            double plunge = 0.0;
            sum.convertFromDC(trend, plunge);
            mean.set(trend, plunge);
            m_results.setResult(FloatToInt_Global(trend), FloatToInt_Global(plunge));
            m_results.setNumDataAnalyzed(static_cast<int>(counted.size()));
            m_results.setResultType(Result_Mean_Orientation);
            m_results.setError(AnalyzeResults::Success);
            return;
        }
    }
    m_results.setError(Error_Code::Too_Few_Data);
    counted.clear();
}

void Analyzer::computeAveValue(double& R, ornGraphics::TwoDPoint<double>& mean,
                               const FisherStatsParams& params) {
    OrientedCountedDataList counted;
    computeAveValue(R, counted, mean, params);
}

void Analyzer::computeFisher(const FisherStatsParams& params) {
    double R = 0.0;
    OrientedCountedDataList counted;
    ornGraphics::TwoDPoint<double> mean;
    computeAveValue(R, counted, mean, params);
    if (m_results.isError()) {
        // Data that cancel have no mean axis.
        if (m_results.getError() == Error_Code::Analyzer_Failure) {
            m_results.setResultString(Fisher_Failure_Text);
        }
        return;
    }

    const double W = totalWeight(counted);
    if (counted.empty() || W == 0.0) {
        m_results.setError(Error_Code::Too_Few_Data);
        return;
    }
    if (R > W || W <= 1.0) {
        m_results.setResultString(Fisher_Failure_Text);
        m_results.setError(Error_Code::Analyzer_Failure);
        return;
    }

    // Fisher's precision; -1 stands for data that all coincide (k unbounded).
    const double k = std::fabs(W - R) < 0.0001 ? -1.0 : (W - 1.0) / (W - R);
    const double asd = acosDegrees(R / W);

    Matrix_1 meanDirection(mean.x(), mean.y());
    meanDirection.normalize();
    double sumOfSquares = 0.0;
    for (const auto& datum : counted) {
        const double cosine = meanDirection.dotProduct(unitDirection(*datum));
        sumOfSquares += cosine * cosine;
    }
    // The mean squared cosine to the mean axis: 1 for data on that axis, the
    // smaller the wider they spread. Over W - 1 it would pass 1 for almost
    // any data, and read as no spread at all.
    const double variance = acosDegrees(sumOfSquares / W);
    const double dispersion = std::sqrt(variance);

    const double q = (W - R) / R;
    const double e = 1.0 / (W - 1.0);
    const int customLevel = params.alphaCustom();
    double customSize = 0.0;
    if (params.computeAlphaCustom() && customLevel > 0) {
        customSize =
            customLevel >= 100 ? 180.0 : coneHalfAngle(1.0 / (1.0 - customLevel / 100.0), q, e);
    }
    const ConeRequest cones[] = {
        {params.computeAlpha99(), 99, coneHalfAngle(100.0, q, e), "Alpha-99", params.fillAlpha99(),
         params.alpha99FillColor(), params.alpha99StrokeColor()},
        {params.computeAlpha95(), 95, coneHalfAngle(20.0, q, e), "Alpha-95", params.fillAlpha95(),
         params.alpha95FillColor(), params.alpha95StrokeColor()},
        {params.computeAlpha63(), 63, coneHalfAngle(1.0 / 0.37, q, e), "Alpha-63",
         params.fillAlpha63(), params.alpha63FillColor(), params.alpha63StrokeColor()},
        {params.computeAlphaCustom(), customLevel, customSize, nullptr, params.fillAlphaCustom(),
         params.alphaCustomFillColor(), params.alphaCustomStrokeColor()},
    };

    // A figure that is not a number is no result.
    const auto finite = [](double value) { return std::isfinite(value); };
    const double figures[] = {k, variance, dispersion, asd};
    if (!std::all_of(std::begin(figures), std::end(figures), finite) ||
        !std::all_of(std::begin(cones), std::end(cones),
                     [&finite](const ConeRequest& cone) { return finite(cone.size); })) {
        m_results.setResultString(Fisher_Failure_Text);
        m_results.setError(Error_Code::Analyzer_Failure);
        return;
    }

    const int azimuth = m_results.getResult().x();
    const int plunge = m_results.getResult().y();
    for (const ConeRequest& cone : cones) {
        if (!cone.compute) continue;
        auto decoration = std::make_shared<kxConfidenceConeDecoration>();
        decoration->init(FloatToInt_Global(cone.size), cone.level, azimuth, plunge, cone.fillColor,
                         cone.strokeColor, cone.fill, true);
        m_results.plotDecorations().push_back(decoration);
    }

    int strike = azimuth;
    int dip = plunge;
    ornShared::MyMath::computePlaneFromPole(strike, dip);

    std::ostringstream text = AnalysisReport::textStream();
    text << "Results of Fisher analysis:\n\n"
         << "Number of analyzed data: " << m_results.getNumDataAnalyzed() << '\n'
         << "Average orientation:\n"
         << " --As line (azimuth, plunge): (" << azimuth << ", " << plunge << ")\n"
         << " --As plane (strike, dip): (" << strike << ", " << dip << ")\n"
         << std::fixed << std::setprecision(2) << "Fisher K Value: " << k << '\n'
         << "Angular variance (degrees): " << variance << '\n'
         << "Angular dispersion (degrees): " << dispersion << '\n'
         << "Angular standard deviation (degrees): " << asd << '\n';
    for (const ConeRequest& cone : cones) {
        if (!cone.compute) continue;
        if (cone.heading != nullptr) {
            text << cone.heading;
        } else {
            text << "Alpha-" << cone.level;
        }
        text << " cone size (degrees): " << cone.size << '\n';
    }
    m_results.setResultString(text.str());

    std::ostringstream comment = AnalysisReport::textStream();
    comment << AnalysisReport::labelPrefix(m_params)
            << (params.orientationBiasType() != Orientation_Bias_None ? "Comp, " : "NoComp, ")
            << std::setprecision(4) << "ASD: " << asd << ", K: " << k;
    m_results.addData(SpecialData(azimuth, plunge, GDTypes::GDType_Fish, comment.str()));

    std::ostringstream row = AnalysisReport::textStream();
    row << azimuth << '\t' << plunge << "\tFisher_Pole\t" << comment.str() << '\n';
    AnalysisExportFile(m_params).writeReport(text.str(), "Azimuth\tPlunge\tAttribute\tComment",
                                             row.str());
}

}  // namespace kxCore
