/*
 * Maps field names to consecutive order values. A name is first looked up among the standard
 * fields, then in a custom list that is made only when first needed; new custom names take keys
 * from one counter shared by every instance. setPropertyOrder fills the order table, and the other
 * lookups read it by key or by order.
 */
#include "tlCore/data/kxOrderedPropertyList.h"

#include <new>

namespace kxCore {

kxOrderedPropertyList::kxOrderedPropertyList() : OrderedPropertyList(-1, 0u) {}

// The custom list is copied deeply, so the two objects never share it.
kxOrderedPropertyList::kxOrderedPropertyList(const kxOrderedPropertyList& other)
    : OrderedPropertyList(other),
      m_customProperties(other.m_customProperties
                             ? std::make_unique<CustomList>(*other.m_customProperties)
                             : nullptr) {}

kxOrderedPropertyList& kxOrderedPropertyList::operator=(const kxOrderedPropertyList& other) {
    if (this == &other) return *this;
    // The copy is made before anything is assigned, so a failed allocation here leaves this object
    // as it was.
    std::unique_ptr<CustomList> custom =
        other.m_customProperties ? std::make_unique<CustomList>(*other.m_customProperties)
                                 : nullptr;
    OrderedPropertyList::operator=(other);
    m_customProperties = std::move(custom);
    return *this;
}

kxOrderedPropertyList::~kxOrderedPropertyList() = default;

unsigned int& kxOrderedPropertyList::customKeyCounter() {
    static unsigned int counter = First_Custom_Counter;
    return counter;
}

unsigned int kxOrderedPropertyList::issueCustomKey() {
    unsigned int& counter = customKeyCounter();
    // The counter starts at 100 and is raised before use, so the first key is 101 and the last is
    // Last_Custom_Key itself; after that every call gives 0.
    if (counter >= Last_Custom_Key) return 0;
    return ++counter;
}

bool kxOrderedPropertyList::ensureCustomList() {
    if (m_customProperties) return true;
    try {
        m_customProperties = std::make_unique<CustomList>(0u, std::string());
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

unsigned int kxOrderedPropertyList::addCustomProperty(const std::string& name, unsigned int key) {
    if (!ensureCustomList()) return 0;
    // The empty name is the list's bad name: it could be stored but never found.
    if (name.empty() || m_customProperties->has(name)) return 0;
    if (key == 0) {
        key = issueCustomKey();
        if (key == 0) return 0;
    }
    // A key issued above is used up even if set refuses the pair.
    return m_customProperties->set(key, name) ? key : 0;
}

unsigned int kxOrderedPropertyList::keyFromProperty(const std::string& property) const {
    const unsigned int key = m_standardProperties.keyFromProperty(property);
    // Standard names win, so a custom entry under a standard name would never be reached.
    if (key != 0 || !m_customProperties) return key;
    return m_customProperties->keyFromProperty(property);
}

bool kxOrderedPropertyList::enumerateOrderedProperties(std::list<std::string>& properties) {
    try {
        // Names are appended to whatever the list already holds; on a failed allocation, the names
        // added so far stay.
        for (const auto& entry : orderTable().forward()) {
            std::string name;
            if (propertyFromOrder(entry.first, name)) properties.push_back(name);
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool kxOrderedPropertyList::setPropertyOrder(const std::list<std::string>& properties,
                                             bool addUnknown) {
    orderTable().clear();
    int next = 0;
    for (const std::string& name : properties) {
        unsigned int key = m_standardProperties.keyFromProperty(name);
        if (key == 0) {
            // "Null" is a standard name, but its number means no field.
            if (name == m_standardProperties.propertyFromKey(0)) continue;
            if (!ensureCustomList()) continue;
            key = m_customProperties->keyFromProperty(name);
            if (key == 0 && addUnknown) key = addCustomProperty(name, 0);
            if (key == 0) continue;
        }
        // next moves only when a pair is registered, so skipped names leave no gap: Dip, an
        // unknown Foo and Strike, without addUnknown, give Dip 0 and Strike 1.
        if (orderTable().registerValue(next, key)) ++next;
    }
    return true;
}

bool kxOrderedPropertyList::orderFromKey(const unsigned int& key, int& order) {
    return orderTable().get(key, order);
}

bool kxOrderedPropertyList::orderFromProperty(const std::string& property, int& order) {
    const unsigned int key = keyFromProperty(property);
    if (key == 0) {
        order = badOrder();
        return false;
    }
    return orderFromKey(key, order);
}

bool kxOrderedPropertyList::propertyFromOrder(const int& order, std::string& property) {
    unsigned int key = 0;
    if (!orderTable().get(order, key)) return false;
    property = m_standardProperties.propertyFromKey(key);
    if (property.empty() && m_customProperties) property = m_customProperties->propertyFromKey(key);
    return !property.empty();
}

}  // namespace kxCore
