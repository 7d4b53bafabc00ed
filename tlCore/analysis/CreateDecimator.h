#pragma once

#include <memory>

#include "tlCore/analysis/DecimateParams.h"
#include "tlCore/analysis/Decimator.h"

namespace kxCore {

using DecimateDataList = DecimateParams::DataList;

// The decimator the parameters select, reading input and appending to output;
// none for an unknown method or distance coordinate, a group size below 1 (an
// interval below 1, or not a number) or a window width that is not a positive
// finite number.
std::unique_ptr<Decimator<DecimateDataList>> createDecimator(const DecimateParams& params,
                                                             const DecimateDataList& input,
                                                             DecimateDataList& output);

// The group size of methods 1 and 2: the interval truncated toward zero, at
// most the largest int; 0 when the interval is below 1 or not a number.
int decimateGroupSize(double interval);

}  // namespace kxCore
