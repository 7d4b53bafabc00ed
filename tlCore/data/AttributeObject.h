#pragma once

#include <memory>

#include "tlCore/data/AttributeCollection.h"

namespace kxCore {

// Base of every object that carries typed attributes; copies copy the values.
// Few objects carry any, and a dataset holds a million of them, so an object
// keeps one flag and its collection, made with its first attribute, lives in
// a table beside it, keyed by the object's address (objects never move).
class AttributeObject {
public:
    virtual ~AttributeObject();

    // False for an empty pointer; otherwise the collection's add.
    bool addAttribute(std::shared_ptr<Attribute> a, bool replace);
    // Empty for the bad id.
    std::shared_ptr<const Attribute> attribute(const AttributeId& id) const;
    // False for the bad id, an empty pointer or an id not stored; throws
    // InvalidAttributeConversion when a's type differs from the stored one.
    bool modifyAttribute(const AttributeId& id, std::shared_ptr<Attribute> a);
    // False only for the bad id.
    bool destroyAttribute(const AttributeId& id);
    bool hasAttribute(const AttributeId& id) const { return collection().has(id); }
    bool attributesEmpty() const { return collection().empty(); }
    std::size_t attributesSize() const { return collection().size(); }
    AttributeCollection::const_iterator attributesBegin() const { return collection().begin(); }
    AttributeCollection::const_iterator attributesEnd() const { return collection().end(); }
    void clearAttributes();

protected:
    AttributeObject() = default;
    AttributeObject(const AttributeObject& other);
    AttributeObject& operator=(const AttributeObject& other);

private:
    // The object's collection, or a shared empty one.
    const AttributeCollection& collection() const;
    // The object's collection, made when it has none.
    AttributeCollection& ownCollection();

    // Set while the table holds a collection for this object. The derived
    // class's first members follow it in the same word.
    bool m_hasCollection = false;
};

}  // namespace kxCore
