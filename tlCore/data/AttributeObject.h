#pragma once

#include <memory>

#include "tlCore/data/AttributeCollection.h"

namespace kxCore {

// Base of every object that carries typed attributes; copies copy the values.
class AttributeObject {
public:
    virtual ~AttributeObject() = default;

    // False for an empty pointer; otherwise the collection's add.
    bool addAttribute(std::shared_ptr<Attribute> a, bool replace);
    // Empty for the bad id.
    std::shared_ptr<const Attribute> attribute(const AttributeId& id) const;
    // False for the bad id, an empty pointer or an id not stored; throws
    // InvalidAttributeConversion when a's type differs from the stored one.
    bool modifyAttribute(const AttributeId& id, std::shared_ptr<Attribute> a);
    // False only for the bad id.
    bool destroyAttribute(const AttributeId& id);
    bool hasAttribute(const AttributeId& id) const { return m_attributes.has(id); }
    bool attributesEmpty() const { return m_attributes.empty(); }
    std::size_t attributesSize() const { return m_attributes.size(); }
    AttributeCollection::const_iterator attributesBegin() const { return m_attributes.begin(); }
    AttributeCollection::const_iterator attributesEnd() const { return m_attributes.end(); }
    void clearAttributes() { m_attributes.clear(); }

protected:
    AttributeObject() = default;
    AttributeObject(const AttributeObject& other) = default;
    AttributeObject& operator=(const AttributeObject& other) = default;

private:
    AttributeCollection m_attributes;
};

}  // namespace kxCore
