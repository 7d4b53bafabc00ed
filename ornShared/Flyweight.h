#pragma once

#include <functional>
#include <map>
#include <type_traits>
#include <utility>

namespace ornShared {

// A key-to-value table whose lookups answer a miss with a stored bad value.
template <typename K, typename V, typename CompareK = std::less<K>>
class Flyweight {
public:
    using Map = std::map<K, V, CompareK>;
    using const_iterator = typename Map::const_iterator;
    using const_reverse_iterator = typename Map::const_reverse_iterator;

    explicit Flyweight(const V& badValue) : m_badValue(badValue) {}

    // Inserts the pair when the key is absent; false and no change otherwise.
    bool registerValue(const K& key, const V& value) { return m_map.emplace(key, value).second; }
    bool insert(const std::pair<K, V>& pair) { return registerValue(pair.first, pair.second); }
    // Inserts or overwrites.
    bool set(const K& key, const V& value) {
        m_map.insert_or_assign(key, value);
        return true;
    }
    bool unregisterValue(const K& key) { return m_map.erase(key) > 0; }

    bool get(const K& key, V& value) const {
        const auto it = m_map.find(key);
        if (it == m_map.end()) {
            value = m_badValue;
            return false;
        }
        value = it->second;
        return true;
    }
    // The key of the first pair (in key order) holding the value; key untouched on a miss.
    bool get(const V& value, K& key) const requires(!std::is_same_v<K, V>) {
        for (const auto& pair : m_map) {
            if (pair.second == value) {
                key = pair.first;
                return true;
            }
        }
        return false;
    }
    bool has(const K& key) const { return m_map.find(key) != m_map.end(); }

    const V& badValue() const { return m_badValue; }
    void clear() { m_map.clear(); }
    unsigned int size() const { return static_cast<unsigned int>(m_map.size()); }
    bool empty() const { return m_map.empty(); }

    const_iterator begin() const { return m_map.begin(); }
    const_iterator end() const { return m_map.end(); }
    const_reverse_iterator rbegin() const { return m_map.rbegin(); }
    const_reverse_iterator rend() const { return m_map.rend(); }

    bool operator==(const Flyweight& other) const {
        return m_badValue == other.m_badValue && m_map == other.m_map;
    }

private:
    V m_badValue;
    Map m_map;
};

}  // namespace ornShared
