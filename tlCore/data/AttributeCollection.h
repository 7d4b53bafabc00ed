#pragma once

#include <memory>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "tlCore/data/Attribute.h"
#include "tlCore/data/AttributeId.h"

namespace kxCore {

// The typed attribute values of one object: at most one per id, kept sorted by
// id. The collection owns its values; what enters it is a copy.
class AttributeCollection {
public:
    using Values = std::vector<std::shared_ptr<Attribute>>;
    using iterator = Values::iterator;
    using const_iterator = Values::const_iterator;
    using reverse_iterator = Values::reverse_iterator;
    using const_reverse_iterator = Values::const_reverse_iterator;

    AttributeCollection() = default;
    AttributeCollection(const AttributeCollection& other);
    AttributeCollection& operator=(const AttributeCollection& other);
    ~AttributeCollection() = default;

    std::unique_ptr<AttributeCollection> clone() const;
    std::shared_ptr<AttributeCollection> cloneShared() const;

    void clear() { m_attributes.clear(); }
    bool empty() const { return m_attributes.empty(); }
    std::size_t size() const { return m_attributes.size(); }

    iterator begin() { return m_attributes.begin(); }
    iterator end() { return m_attributes.end(); }
    const_iterator begin() const { return m_attributes.begin(); }
    const_iterator end() const { return m_attributes.end(); }
    reverse_iterator rbegin() { return m_attributes.rbegin(); }
    reverse_iterator rend() { return m_attributes.rend(); }
    const_reverse_iterator rbegin() const { return m_attributes.rbegin(); }
    const_reverse_iterator rend() const { return m_attributes.rend(); }

    // A copy of a enters when its id is new. For a stored id: false without
    // replace; with replace the stored value takes a's value (throws
    // InvalidAttributeConversion when the types differ).
    bool add(std::shared_ptr<const Attribute> a, bool replace);
    // The stored value itself, read-only; empty when the id is not stored.
    std::shared_ptr<const Attribute> attribute(const AttributeId& id) const;
    bool has(const AttributeId& id) const;
    // Each is false when the id is not stored. The any and Attribute forms
    // throw InvalidAttributeConversion for a value of another type.
    bool modify(const AttributeId& id, const boost::any& v);
    bool modify(const AttributeId& id, const std::string& text);
    bool modify(const Attribute& a);
    void destroy(const AttributeId& id);
    void sort();

private:
    bool operator==(const AttributeCollection& other) const;

    std::shared_ptr<Attribute> findAttribute(const AttributeId& id) const;

    Values m_attributes;
};

}  // namespace kxCore
