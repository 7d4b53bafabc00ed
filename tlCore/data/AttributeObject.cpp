#include "tlCore/data/AttributeObject.h"

#include <utility>

namespace kxCore {

bool AttributeObject::addAttribute(std::shared_ptr<Attribute> a, bool replace) {
    if (!a) return false;
    return m_attributes.add(std::move(a), replace);
}

std::shared_ptr<const Attribute> AttributeObject::attribute(const AttributeId& id) const {
    if (id.bad()) return nullptr;
    return m_attributes.attribute(id);
}

bool AttributeObject::modifyAttribute(const AttributeId& id, std::shared_ptr<Attribute> a) {
    if (id.bad() || !a) return false;
    return m_attributes.modify(id, a->anyValue());
}

bool AttributeObject::destroyAttribute(const AttributeId& id) {
    if (id.bad()) return false;
    m_attributes.destroy(id);
    return true;
}

}  // namespace kxCore
