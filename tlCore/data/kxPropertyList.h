#pragma once

#include <memory>
#include <string>

#include "ornShared/PropertyList.h"
#include "tlCore/data/AttributeId.h"

namespace kxCore {

// A name table that issues its own keys: each new name gets the next key
// after the last one issued, strictly between the first key and the limit.
// Keys are never handed back; a refused name still uses up its key.
template <typename K>
class kxPropertyList : public ornShared::PropertyList<K, std::string> {
public:
    using Base = ornShared::PropertyList<K, std::string>;

    // Bad key 0 and an empty bad name.
    kxPropertyList(const K& first, const K& limit)
        : Base(K(0), std::string()), m_firstKey(first), m_keyLimit(limit), m_lastKey(first) {}
    kxPropertyList(const K& badKey, const std::string& badProperty, const K& first, const K& limit)
        : Base(badKey, badProperty), m_firstKey(first), m_keyLimit(limit), m_lastKey(first) {}
    kxPropertyList(const kxPropertyList&) = default;
    kxPropertyList& operator=(const kxPropertyList&) = default;
    ~kxPropertyList() override = default;

    using Base::merge;
    // Merging another table is not supported: changes nothing.
    virtual bool merge(const kxPropertyList&) { return false; }
    virtual std::unique_ptr<kxPropertyList> clone() const {
        return std::unique_ptr<kxPropertyList>(new kxPropertyList(*this));
    }
    // Starts issuing from the first key again; the names stay registered.
    virtual void resetKeys() { m_lastKey = m_firstKey; }

    // The key now bound to the name, or the bad key when the name is known
    // or the range is used up.
    K addProperty(const std::string& name) {
        // The counter stops at the limit instead of running on, so that it
        // can never wrap round and issue keys a second time.
        if (!(m_lastKey < m_keyLimit)) return this->badKey();
        ++m_lastKey;
        if (!(m_lastKey < m_keyLimit)) return this->badKey();
        if (!this->set(m_lastKey, name)) return this->badKey();
        return m_lastKey;
    }

    const K& firstKey() const { return m_firstKey; }
    const K& keyLimit() const { return m_keyLimit; }
    const K& lastKey() const { return m_lastKey; }

private:
    K m_firstKey;
    K m_keyLimit;
    K m_lastKey;
};

extern template class kxPropertyList<unsigned int>;
extern template class kxPropertyList<AttributeId>;

}  // namespace kxCore
