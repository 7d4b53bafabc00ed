#pragma once

#include <cfloat>

namespace kxCore {

// The marker of an absent real value (location, measured depth, well azimuth
// and plunge): the smallest normalised float. Doubles hold it converted, so
// every test compares with the converted value, never with DBL_MIN.
inline constexpr float No_Value_Float = FLT_MIN;
inline constexpr double No_Value = static_cast<double>(FLT_MIN);

}  // namespace kxCore
