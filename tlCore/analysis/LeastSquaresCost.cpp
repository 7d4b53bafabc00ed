#include "tlCore/analysis/LeastSquaresCost.h"

#include <cmath>
#include <stdexcept>

#include "ornShared/Matrix_1.h"
#include "ornShared/MyMath.h"

namespace kxCore {

namespace {

constexpr double Deg_To_Rad = 0.0174532925199433;

}  // namespace

LeastSquaresCost::LeastSquaresCost(const std::vector<ornShared::Matrix_1>& directions) {
    for (const ornShared::Matrix_1& d : directions) {
        ornShared::MyMath::addToCharMatrix(d, m_tensor);
    }
    for (int r = 1; r < 3; ++r) {
        for (int c = 0; c < r; ++c) {
            m_tensor.setMat(r, c, m_tensor.getMat(c, r));
        }
    }
}

float LeastSquaresCost::operator()(std::span<const float> candidate) const {
    if (candidate.size() < 2) {
        throw std::invalid_argument("A least-squares candidate needs an azimuth and a plunge");
    }
    // Built from the angles directly rather than as a lower-hemisphere line,
    // so that the cost runs on smoothly past the horizontal (upward) and past
    // the vertical (over to the opposite azimuth).
    const double t = static_cast<double>(candidate[0]) * Deg_To_Rad;
    const double p = static_cast<double>(candidate[1]) * Deg_To_Rad;
    const double v[3] = {std::cos(p) * std::sin(t), std::cos(p) * std::cos(t), -std::sin(p)};
    double sum = 0.0;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            sum += v[r] * m_tensor.getMat(r, c) * v[c];
        }
    }
    // A sum of squares: rounding near an axis the data leave empty must not turn
    // it negative. Not-a-number stays so, and loses every comparison.
    if (sum < 0.0) {
        sum = 0.0;
    }
    return static_cast<float>(-sum);
}

}  // namespace kxCore
