/*
 * Binds the attribute names of one dataset to ids through a single property table. Every method
 * checks for the table first, because clear() destroys it instead of emptying it. Copying clones
 * the table.
 */
#include "tlCore/data/AttributeRegistry.h"

namespace kxCore {

AttributeRegistry::AttributeRegistry()
    : m_properties(std::make_unique<Table>(AttributeId::badId(), std::string(), AttributeId(1),
                                           AttributeId::maxId())) {}

// Copying a cleared registry gives another cleared registry.
AttributeRegistry::AttributeRegistry(const AttributeRegistry& other)
    : m_properties(other.m_properties ? other.m_properties->clone() : nullptr) {}

AttributeRegistry::~AttributeRegistry() = default;

void AttributeRegistry::clear() {
    m_properties.reset();
}

AttributeId AttributeRegistry::registerAttribute(const std::string& name) {
    if (!m_properties) return AttributeId::badId();
    return m_properties->addProperty(name);
}

bool AttributeRegistry::idFromAttribute(const std::string& name, AttributeId& id) const {
    if (!m_properties) return false;
    id = m_properties->keyFromProperty(name);
    // id is written before the check, so a caller that asks for an unknown name gets the bad id.
    return !m_properties->isBadKey(id);
}

bool AttributeRegistry::attributeFromId(const AttributeId& id, std::string& name) const {
    if (!m_properties) {
        name.clear();
        return false;
    }
    name = m_properties->propertyFromKey(id);
    // Success is judged only by the name being non-empty.
    return !name.empty();
}

bool AttributeRegistry::modifyAttribute(const AttributeId& id, const std::string& name) {
    if (!m_properties) return false;
    const std::string oldName = m_properties->propertyFromKey(id);
    // All checks run before unset, so a failed rename leaves the table unchanged. Renaming to the
    // current name fails at has.
    if (m_properties->isBadProperty(oldName)) return false;
    if (m_properties->has(name)) return false;
    if (!m_properties->unset(id)) return false;
    // set puts the same id back under the new name.
    return m_properties->set(id, name);
}

bool AttributeRegistry::destroyAttribute(const AttributeId& id) {
    return m_properties && m_properties->unset(id);
}

bool AttributeRegistry::destroyAttribute(const std::string& name) {
    return m_properties && m_properties->unset(name);
}

bool AttributeRegistry::mergeAttributes(const AttributeRegistry& other) {
    if (!m_properties || !other.m_properties) return false;
    return m_properties->merge(*other.m_properties);
}

}  // namespace kxCore
