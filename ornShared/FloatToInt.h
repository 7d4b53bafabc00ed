#pragma once

namespace ornShared {

// The one rounding rule for whole-degree and device values: nearest integer,
// halves away from zero (2.5 -> 3, -2.5 -> -3). NaN gives 0; values beyond the
// range of int saturate.
int FloatToInt_Global(double value);

}  // namespace ornShared
