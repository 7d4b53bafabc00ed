#include "tlCore/plots/NorthMark.h"

#include <algorithm>

#include "ornGraphics/GraphicsPort.h"

namespace kxCore {

// For a half height of 200 and epsilon 0.05, the rise is 0.1 against a cap of 0.04, giving 1.04.
float northMarkHeight(const ornGraphics::GraphicsPort& port) {
    const float rise = 2.0f * port.getEpsilonLength();
    // A port without a positive half height skips the cap, which avoids dividing by zero.
    if (port.halfHeight() <= 0.0f) return 1.0f + rise;
    return 1.0f + std::min(rise, Most_North_Mark_Rise / port.halfHeight());
}

}  // namespace kxCore
