/*
 * Keeps bias-compensation settings paired with the ids of the data they cover, in one vector.
 * append fills it in order, and only const iterators expose it, so entries can be walked but not
 * altered in place.
 */
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "tlCore/analysis/UniformOrientationBiasParams.h"
#include "tlCore/data/GeoDataId.h"

namespace kxCore {

// For complex bias compensation: each setting with the data it covers, in the
// order the settings were collected.
class OrientationBiasList {
public:
    using Entry = std::pair<UniformOrientationBiasParams, std::vector<GeoDataId>>;
    using const_iterator = std::vector<Entry>::const_iterator;

    OrientationBiasList() = default;
    OrientationBiasList(const OrientationBiasList&) = default;
    OrientationBiasList& operator=(const OrientationBiasList&) = default;

    void append(const UniformOrientationBiasParams& setting, const std::vector<GeoDataId>& ids) {
        // Copies the setting and the ids into a new last entry. A repeated setting is kept as a
        // further entry.
        m_entries.emplace_back(setting, ids);
    }
    void clear() { m_entries.clear(); }
    bool empty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }

    // Equal only with the same entries in the same order, compared pairwise by setting and by id
    // list.
    bool operator==(const OrientationBiasList& other) const { return m_entries == other.m_entries; }

private:
    std::vector<Entry> m_entries;
};

}  // namespace kxCore
