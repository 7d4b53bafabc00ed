#pragma once

#include <memory>
#include <string>

#include "tlCore/data/AttributeId.h"
#include "tlCore/data/kxPropertyList.h"

namespace kxCore {

// The typed-attribute names of one dataset and their ids. Ids are issued
// upward from 2 and never reused, even after a name is destroyed; once
// maxId() is reached no more are issued. After clear() every operation fails.
class AttributeRegistry {
public:
    using Table = kxPropertyList<AttributeId>;

    AttributeRegistry();
    AttributeRegistry(const AttributeRegistry& other);
    AttributeRegistry& operator=(const AttributeRegistry&) = delete;
    ~AttributeRegistry();

    void clear();

    // The new id bound to the name; badId() when the name is bound already,
    // the ids are used up or the registry is cleared.
    AttributeId registerAttribute(const std::string& name);
    // id becomes the name's id, or badId() for an unknown name; untouched
    // when the registry is cleared.
    bool idFromAttribute(const std::string& name, AttributeId& id) const;
    // name becomes the id's name, or empty; true when it is not empty.
    bool attributeFromId(const AttributeId& id, std::string& name) const;
    // Renames in place; false, nothing changed, when the id has no name or
    // the new name is bound already.
    bool modifyAttribute(const AttributeId& id, const std::string& name);
    bool destroyAttribute(const AttributeId& id);
    bool destroyAttribute(const std::string& name);
    // Not supported: always false, nothing changed.
    bool mergeAttributes(const AttributeRegistry& other);

private:
    std::unique_ptr<Table> m_properties;
};

}  // namespace kxCore
