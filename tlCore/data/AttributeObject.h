#pragma once

#include <memory>

#include "tlCore/data/AttributeCollection.h"

namespace kxCore {

// Base of every object that carries typed attributes; copies copy the values.
// Few objects carry any, so the collection is made with the first attribute:
// an object without one holds a single empty pointer.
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
    bool hasAttribute(const AttributeId& id) const { return m_attributes && m_attributes->has(id); }
    bool attributesEmpty() const { return !m_attributes || m_attributes->empty(); }
    std::size_t attributesSize() const { return m_attributes ? m_attributes->size() : 0; }
    AttributeCollection::const_iterator attributesBegin() const { return collection().begin(); }
    AttributeCollection::const_iterator attributesEnd() const { return collection().end(); }
    void clearAttributes() { m_attributes.reset(); }

protected:
    AttributeObject() = default;
    AttributeObject(const AttributeObject& other);
    AttributeObject& operator=(const AttributeObject& other);

private:
    // The collection, or a shared empty one.
    const AttributeCollection& collection() const;

    std::unique_ptr<AttributeCollection> m_attributes;
};

}  // namespace kxCore
