/*
 * Rounds to the nearest int, halves away from zero, via std::round; NaN gives 0 and values outside
 * int's range saturate.
 */
#include "ornShared/FloatToInt.h"

#include <climits>
#include <cmath>

namespace ornShared {

int FloatToInt_Global(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double rounded = std::round(value);
    if (rounded >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (rounded <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(rounded);
}

}  // namespace ornShared
