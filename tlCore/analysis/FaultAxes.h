#pragma once

#include "ornShared/Matrix_1.h"

namespace kxCore {

// The P (shortening) and T (lengthening) axes of a fault whose slip sense is
// known. With n the unit normal of the plane pointing into the hanging wall
// and u the unit slip of the hanging wall, P lies along n - u and T along
// n + u: each at 45 degrees to the plane, in the plane of n and u, and
// orthogonal to each other and to the null axis n x u.
struct FaultAxes {
    // Unit vectors turned into the lower hemisphere.
    ornShared::Matrix_1 p;
    ornShared::Matrix_1 t;
};

// The axes of the plane (strike, dip) slipping along the line (trend, plunge),
// whole degrees, planes by the right-hand rule, in the sense the slip code
// gives. The line is taken as the component of the measured slip line that
// lies in the plane, so whole-degree rounding of the line does not tilt the
// axes off the plane.
//
// False when the code names no single sense (no slip, ambiguous, all), when
// the sense does not fit the line (the angle between the strike and the line,
// rounded, is 0 or 180 for a normal or reverse code, 90 for a lateral one),
// when the line has no part in the plane to carry the sense, or when a value
// is missing.
bool computeFaultAxes(int strike, int dip, int trend, int plunge, unsigned char slip,
                      FaultAxes& out);

}  // namespace kxCore
