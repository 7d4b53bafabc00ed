#include "tlCore/analysis/SpacingCalculator.h"

#include <cmath>

#include "ornShared/Matrix_1.h"
#include "ornShared/MyMath.h"
#include "tlCore/data/GeoData.h"
#include "tlCore/data/LightweightDataStruct.h"

namespace kxCore {

using ornShared::Matrix_1;

namespace {

// Below this the line from one plane runs parallel to the other: no spacing.
constexpr double Parallel_Cosine = 1e-7;
constexpr double Deg_To_Rad = 0.0174532925199433;

bool isLocatedPlane(const LightweightDataStruct* record) {
    return record != nullptr && record->hasLocation() && record->hasStrike() && record->hasDip();
}

// Built from the angles directly: the direction cosines of lines due east or
// west carry a north component of 1e-6, which far along the strike would show
// in the spacings.
Matrix_1 unitPole(const LightweightDataStruct& plane) {
    int trend = plane.getStrike();
    int plunge = plane.getDip();
    ornShared::MyMath::computePole(trend, plunge);
    const double t = trend * Deg_To_Rad;
    const double p = plunge * Deg_To_Rad;
    return Matrix_1(std::cos(p) * std::sin(t), std::cos(p) * std::cos(t), -std::sin(p));
}

Matrix_1 location(const LightweightDataStruct& datum) {
    const auto& point = datum.getLocation();
    return Matrix_1(point.x(), point.y(), point.z());
}

}  // namespace

SpacingCalculator::SpacingCalculator(const std::vector<std::shared_ptr<GeoData>>& data)
    : m_data(data) {}

void SpacingCalculator::compute() {
    if (m_data.size() < 2) return;
    for (std::size_t i = 1; i < m_data.size(); ++i) {
        const LightweightDataStruct* previous = m_data[i - 1] ? m_data[i - 1]->data() : nullptr;
        const LightweightDataStruct* current = m_data[i] ? m_data[i]->data() : nullptr;
        if (!isLocatedPlane(previous) || !isLocatedPlane(current)) continue;
        ++m_results.analyzedPairs;
        measurePair(*previous, *current);
    }

    const std::vector<double>& spacings = m_results.spacings;
    const auto m = static_cast<double>(spacings.size());
    double sum = 0.0;
    for (double spacing : spacings) sum += spacing;
    m_results.meanDistance = spacings.empty() ? 0.0 : sum / m;
    if (spacings.size() >= 2) {
        double squares = 0.0;
        for (double spacing : spacings) {
            const double deviation = spacing - m_results.meanDistance;
            squares += deviation * deviation;
        }
        m_results.variance = squares / (m - 1.0);
    } else {
        m_results.variance = -1.0;
    }
    m_results.standardDeviation = m_results.variance > 0.0 ? std::sqrt(m_results.variance) : 0.0;
}

void SpacingCalculator::measurePair(const LightweightDataStruct& previous,
                                    const LightweightDataStruct& current) {
    const Matrix_1 pA = location(current);
    const Matrix_1 pB = location(previous);
    const Matrix_1 nA = unitPole(current);
    const Matrix_1 nB = unitPole(previous);
    // The raw products: Matrix_1::dotProduct clamps, which is for angles.
    const auto dot = [](const Matrix_1& a, const Matrix_1& b) {
        return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    };
    // From each location along its own pole to the plane through the other.
    const double k = dot(nA, nB);
    if (std::fabs(k) >= Parallel_Cosine) {
        m_results.spacings.push_back(std::fabs(dot(nB, pB - pA) / k));
        m_results.spacings.push_back(std::fabs(dot(nA, pA - pB) / k));
    }
}

}  // namespace kxCore
