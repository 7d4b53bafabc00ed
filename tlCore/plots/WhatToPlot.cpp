/*
 * Equality and reset cover the flag bits and the data-type collector together.
 */
#include "tlCore/plots/WhatToPlot.h"

namespace kxCore {

bool WhatToPlot::operator==(const WhatToPlot& other) const {
    return m_flags == other.m_flags && m_types == other.m_types;
}

void WhatToPlot::reset() {
    m_flags.reset();
    m_types.clear();
}

}  // namespace kxCore
