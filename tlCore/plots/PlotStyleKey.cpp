#include "tlCore/plots/PlotStyleKey.h"

namespace kxCore {

PlotStyleKey PlotStyleKey::badKey() {
    // A function-local static, built on the first call.
    static const PlotStyleKey bad;
    return bad;
}

}  // namespace kxCore
