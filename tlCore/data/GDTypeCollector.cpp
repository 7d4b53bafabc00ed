/*
 * Resets, fills and compares type selections; two collectors are equal only with both flags alike
 * and exactly the same set of codes.
 */
#include "tlCore/data/GDTypeCollector.h"

namespace kxCore {

void GDTypeCollector::clear() {
    m_lineations = false;
    m_special = false;
    m_types.clear();
}

// Any type codes other than fault, line and plane that are already in the set stay there.
void GDTypeCollector::all() {
    faults(true);
    lines(true);
    planes(true);
    m_lineations = true;
    m_special = true;
}

bool GDTypeCollector::operator==(const GDTypeCollector& other) const {
    return m_lineations == other.m_lineations && m_special == other.m_special &&
           m_types == other.m_types;
}

}  // namespace kxCore
