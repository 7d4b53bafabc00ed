#pragma once

#include <list>

#include "ornShared/SymmetricFlyweight.h"

namespace ornShared {

// A two-way, one-to-one table between keys and properties (typically a number
// and a name), with a bad key and a bad property standing for a failed lookup.
template <typename K, typename P>
class PropertyList {
public:
    PropertyList(const K& badKey, const P& badProperty)
        : m_badKey(badKey), m_badProperty(badProperty), m_storage(badKey, badProperty) {}
    virtual ~PropertyList() = default;
    PropertyList(const PropertyList&) = default;
    PropertyList& operator=(const PropertyList&) = default;

    const K& badKey() const { return m_badKey; }
    const P& badProperty() const { return m_badProperty; }
    bool isBadKey(const K& key) const { return key == m_badKey; }
    bool isBadProperty(const P& property) const { return property == m_badProperty; }

    // Refuses a key or a property that is already present.
    bool set(const K& key, const P& property) { return m_storage.registerValue(key, property); }
    bool unset(const K& key) { return m_storage.unregisterValue(key); }
    bool unset(const P& property) { return m_storage.unregisterValue(property); }

    // Found: the key's property and true, also when that property equals the
    // bad one; otherwise the bad property and false.
    bool get(const K& key, P& property) const { return m_storage.get(key, property); }
    P propertyFromKey(const K& key) const {
        P property = m_badProperty;
        m_storage.get(key, property);
        return property;
    }
    K keyFromProperty(const P& property) const {
        K key = m_badKey;
        m_storage.get(property, key);
        return key;
    }
    // Answered by lookup: a pair holding the bad property (or bad key) is invisible here.
    bool has(const K& key) const { return !isBadProperty(propertyFromKey(key)); }
    bool has(const P& property) const { return !isBadKey(keyFromProperty(property)); }

    void enumerateKeys(std::list<K>& keys) const {
        for (const auto& pair : m_storage.forward()) keys.push_back(pair.first);
    }
    // In the properties' own order, not the key order.
    void enumerateProperties(std::list<P>& properties) const {
        for (const auto& pair : m_storage.backward()) properties.push_back(pair.first);
    }

    void clear() { m_storage.clear(); }
    unsigned int size() const { return m_storage.size(); }
    // Merging is not supported: changes nothing.
    bool merge(const PropertyList&) { return false; }

private:
    K m_badKey;
    P m_badProperty;
    SymmetricFlyweight<K, P> m_storage;
};

}  // namespace ornShared
