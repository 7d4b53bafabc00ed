#pragma once

#include <span>
#include <vector>

#include "ornShared/Matrix_3.h"

namespace ornShared {
class Matrix_1;
}

namespace kxCore {

// How badly a candidate axis fits a list of unit directions: minus the sum over
// the list of (v . d)^2, v the unit line whose azimuth and plunge, in degrees, are
// the candidate's first two components. Lower is better. Plunges outside 0 to
// 90 continue the same great circle: -p is the line upward at the azimuth
// (the axis of azimuth + 180, plunge p), 90 + p lies over the vertical at the
// opposite azimuth. A search over plunges -180 to 180 so meets no edge at the
// horizontal or the vertical.
//
// The sum is v^T T v with T the orientation tensor (the sum of d d^T), which is
// built once here: a candidate costs the same whether the list holds a hundred
// directions or a million, and the list need not outlive the cost.
class LeastSquaresCost {
public:
    explicit LeastSquaresCost(const std::vector<ornShared::Matrix_1>& directions);

    // Throws std::invalid_argument for a candidate of fewer than two components.
    float operator()(std::span<const float> candidate) const;

private:
    // Symmetric: both triangles are filled.
    ornShared::Matrix_3 m_tensor;
};

}  // namespace kxCore
