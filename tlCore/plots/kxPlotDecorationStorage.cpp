/*
 * Keeps a plot's decorations in a vector of shared pointers, skipping empty ones on add and
 * erasing by object identity.
 */
#include "tlCore/plots/kxPlotDecorationStorage.h"

#include <algorithm>
#include <utility>

namespace kxCore {

void kxPlotDecorationStorage::add(Entry decoration) {
    if (decoration) m_decorations.push_back(std::move(decoration));
}

void kxPlotDecorationStorage::destroy(const Entry& decoration) {
    // Shared pointers compare by the object they hold, so a clone of a stored decoration never
    // matches.
    const auto found = std::find(m_decorations.begin(), m_decorations.end(), decoration);
    if (found != m_decorations.end()) m_decorations.erase(found);
}

}  // namespace kxCore
