#pragma once

#include "ornShared/Matrix_1.h"

namespace kxCore {

// The direction cosines of an axis given by whole-degree azimuth and plunge,
// taken by the end that points north: an azimuth from 91 to 269 gives the
// opposite, upward vector (azimuth + 180, plunge negated), every other azimuth
// the downward direction itself. Sums of such vectors keep axes that straddle
// east-west from cancelling.
ornShared::Matrix_1 axialDirection(int azimuth, int plunge);

}  // namespace kxCore
