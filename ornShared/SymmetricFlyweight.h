#pragma once

#include "ornShared/Flyweight.h"

namespace ornShared {

// Two tables side by side, key to value and value to key, kept one-to-one so
// that either side can be looked up.
template <typename K, typename V, typename CompareK = std::less<K>,
          typename CompareV = std::less<V>>
class SymmetricFlyweight {
public:
    using Forward = Flyweight<K, V, CompareK>;
    using Backward = Flyweight<V, K, CompareV>;

    SymmetricFlyweight(const K& badKey, const V& badValue)
        : m_badKey(badKey), m_badValue(badValue), m_forward(badValue), m_backward(badKey) {}

    // Inserts only when neither the key nor the value is present; a refused
    // call leaves both sides as they were.
    bool registerValue(const K& key, const V& value) {
        const bool forward = m_forward.registerValue(key, value);
        const bool backward = m_backward.registerValue(value, key);
        if (forward && backward) return true;
        if (forward) m_forward.unregisterValue(key);
        if (backward) m_backward.unregisterValue(value);
        return false;
    }

    // Overwriting insert on both sides. The pairs it displaces are removed, so
    // the two sides stay exact inverses of each other.
    bool set(const K& key, const V& value) {
        V oldValue = m_badValue;
        if (m_forward.get(key, oldValue) && !equalValues(oldValue, value))
            m_backward.unregisterValue(oldValue);
        K oldKey = m_badKey;
        if (m_backward.get(value, oldKey) && !equalKeys(oldKey, key))
            m_forward.unregisterValue(oldKey);
        m_forward.set(key, value);
        m_backward.set(value, key);
        return true;
    }

    bool unregisterValue(const K& key) {
        V value = m_badValue;
        if (!m_forward.get(key, value)) return false;
        if (!m_backward.has(value)) return false;
        const bool forward = m_forward.unregisterValue(key);
        const bool backward = m_backward.unregisterValue(value);
        return forward && backward;
    }
    bool unregisterValue(const V& value) requires(!std::is_same_v<K, V>) {
        K key = m_badKey;
        if (!m_backward.get(value, key)) return false;
        if (!m_forward.has(key)) return false;
        const bool backward = m_backward.unregisterValue(value);
        const bool forward = m_forward.unregisterValue(key);
        return forward && backward;
    }

    bool get(const K& key, V& value) const { return m_forward.get(key, value); }
    bool get(const V& value, K& key) const requires(!std::is_same_v<K, V>) {
        return m_backward.get(value, key);
    }
    bool has(const V& value) const { return m_backward.has(value); }

    const K& badKey() const { return m_badKey; }
    const V& badValue() const { return m_badValue; }
    const Forward& forward() const { return m_forward; }
    const Backward& backward() const { return m_backward; }

    void clear() {
        m_backward.clear();
        m_forward.clear();
    }
    unsigned int size() const { return m_forward.size(); }
    // Merging is not supported: changes nothing.
    bool merge(const SymmetricFlyweight&) { return false; }

private:
    static bool equalKeys(const K& a, const K& b) { return !CompareK()(a, b) && !CompareK()(b, a); }
    static bool equalValues(const V& a, const V& b) {
        return !CompareV()(a, b) && !CompareV()(b, a);
    }

    K m_badKey;
    V m_badValue;
    Forward m_forward;
    Backward m_backward;
};

}  // namespace ornShared
