#include "tlCore/data/AttributeObject.h"

#include <utility>

namespace kxCore {

AttributeObject::AttributeObject(const AttributeObject& other)
    : m_attributes(other.m_attributes ? other.m_attributes->clone() : nullptr) {}

AttributeObject& AttributeObject::operator=(const AttributeObject& other) {
    if (this != &other) {
        m_attributes = other.m_attributes ? other.m_attributes->clone() : nullptr;
    }
    return *this;
}

const AttributeCollection& AttributeObject::collection() const {
    static const AttributeCollection none;
    return m_attributes ? *m_attributes : none;
}

bool AttributeObject::addAttribute(std::shared_ptr<Attribute> a, bool replace) {
    if (!a) return false;
    if (!m_attributes) m_attributes = std::make_unique<AttributeCollection>();
    return m_attributes->add(std::move(a), replace);
}

std::shared_ptr<const Attribute> AttributeObject::attribute(const AttributeId& id) const {
    if (id.bad() || !m_attributes) return nullptr;
    return m_attributes->attribute(id);
}

bool AttributeObject::modifyAttribute(const AttributeId& id, std::shared_ptr<Attribute> a) {
    if (id.bad() || !a) return false;
    if (!m_attributes) return false;
    return m_attributes->modify(id, a->anyValue());
}

bool AttributeObject::destroyAttribute(const AttributeId& id) {
    if (id.bad()) return false;
    if (m_attributes) m_attributes->destroy(id);
    return true;
}

}  // namespace kxCore
