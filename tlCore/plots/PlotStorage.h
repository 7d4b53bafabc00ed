/*
 * Wraps a std::map from PlotStorageKey to a point list, so that a plot layer keeps map-like
 * access. operator[] creates empty lists, insert leaves existing lists alone, and iteration visits
 * keys in the key's order: azimuth, plunge, then style. Two layers are equal only when their keys
 * match and each list holds the same points in the same order.
 */
#pragma once

#include <map>
#include <utility>

#include "tlCore/plots/PlotPoint.h"
#include "tlCore/plots/PlotStorageKey.h"

namespace kxCore {

// One layer of a plot: the points plotted at each (orientation, style key), in
// key order. Its size counts keys, not points.
class PlotStorage {
public:
    using Map = std::map<PlotStorageKey, PlotPointStorage>;
    using value_type = Map::value_type;
    using iterator = Map::iterator;
    using const_iterator = Map::const_iterator;
    using reverse_iterator = Map::reverse_iterator;
    using const_reverse_iterator = Map::const_reverse_iterator;

    PlotStorage() = default;
    PlotStorage(const PlotStorage&) = default;
    PlotStorage& operator=(const PlotStorage&) = default;
    ~PlotStorage() = default;

    // std::list equality compares element by element in order, so the same points inserted in a
    // different order make the layers differ.
    bool operator==(const PlotStorage& other) const { return m_map == other.m_map; }
    bool operator!=(const PlotStorage& other) const { return !(*this == other); }

    // The list under the key, created empty when absent.
    PlotPointStorage& operator[](const PlotStorageKey& key) { return m_map[key]; }
    // Returns end() when the key is absent, without creating an entry.
    iterator find(const PlotStorageKey& key) { return m_map.find(key); }
    const_iterator find(const PlotStorageKey& key) const { return m_map.find(key); }
    void erase(const PlotStorageKey& key) { m_map.erase(key); }
    // Returns the position after the erased entry, so entries can be erased while iterating.
    iterator erase(const_iterator position) { return m_map.erase(position); }
    // An existing key keeps its list.
    std::pair<iterator, bool> insert(const value_type& entry) { return m_map.insert(entry); }
    // Exchanges the contents without copying any lists.
    void swap(PlotStorage& other) {
        if (this != &other) m_map.swap(other.m_map);
    }
    void clear() { m_map.clear(); }
    bool empty() const { return m_map.empty(); }
    // Counts keys, narrowed to unsigned.
    unsigned size() const { return static_cast<unsigned>(m_map.size()); }

    iterator begin() { return m_map.begin(); }
    iterator end() { return m_map.end(); }
    const_iterator begin() const { return m_map.begin(); }
    const_iterator end() const { return m_map.end(); }
    reverse_iterator rbegin() { return m_map.rbegin(); }
    reverse_iterator rend() { return m_map.rend(); }
    const_reverse_iterator rbegin() const { return m_map.rbegin(); }
    const_reverse_iterator rend() const { return m_map.rend(); }

private:
    Map m_map;
};

}  // namespace kxCore
