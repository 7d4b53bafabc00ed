#pragma once

#include <climits>
#include <cmath>

namespace ornShared {

// The one rounding rule for whole-degree and device values: nearest integer,
// halves away from zero (2.5 -> 3, -2.5 -> -3). NaN gives 0; values beyond the
// range of int saturate. Inline and without a library call: drawing rounds
// every vertex of every path.
inline int FloatToInt_Global(double value) {
    // NaN fails both tests.
    if (value > static_cast<double>(INT_MIN) && value < static_cast<double>(INT_MAX)) {
        const int whole = static_cast<int>(value);
        // Exact: a double less its whole part loses nothing.
        const double rest = value - whole;
        // Without branches: the half is taken about as often as not.
        return whole + static_cast<int>(rest >= 0.5) - static_cast<int>(rest <= -0.5);
    }
    if (std::isnan(value)) return 0;
    return value > 0 ? INT_MAX : INT_MIN;
}

}  // namespace ornShared
