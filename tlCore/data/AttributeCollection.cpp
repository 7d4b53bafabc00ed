/*
 * Holds copies of attributes in a vector of shared pointers, kept sorted by id so that has can
 * binary-search, while findAttribute and destroy scan from the front. add appends and sorts again
 * only when the new id falls below the last one stored. Copying clones every value, so two
 * collections never share an attribute. Empty slots left through the non-const iterators are
 * tolerated by every method here.
 */
#include "tlCore/data/AttributeCollection.h"

#include <algorithm>

namespace kxCore {

namespace {

// A slot emptied through the non-const iterators sorts first and matches no id.
unsigned short idOf(const std::shared_ptr<Attribute>& a) {
    return a ? a->id().id() : 0;
}

bool idLess(const std::shared_ptr<Attribute>& a, const std::shared_ptr<Attribute>& b) {
    return idOf(a) < idOf(b);
}

}  // namespace

AttributeCollection::AttributeCollection(const AttributeCollection& other) {
    m_attributes.reserve(other.m_attributes.size());
    for (const auto& value : other.m_attributes)
        m_attributes.push_back(value ? value->cloneShared() : nullptr);
}

AttributeCollection& AttributeCollection::operator=(const AttributeCollection& other) {
    if (this == &other) return *this;
    AttributeCollection copy(other);  // a failing copy leaves this collection as it was
    // The old values leave with copy and are released when it is destroyed.
    m_attributes.swap(copy.m_attributes);
    return *this;
}

std::unique_ptr<AttributeCollection> AttributeCollection::clone() const {
    return std::make_unique<AttributeCollection>(*this);
}

std::shared_ptr<AttributeCollection> AttributeCollection::cloneShared() const {
    return std::make_shared<AttributeCollection>(*this);
}

bool AttributeCollection::add(std::shared_ptr<const Attribute> a, bool replace) {
    if (!a) return false;
    if (const std::shared_ptr<Attribute> stored = findAttribute(a->id())) {
        if (!replace) return false;
        // The stored attribute changes in place, so pointers already returned by attribute() see
        // the new value, and its id stays the same.
        stored->anyValue(a->anyValue());
        return true;
    }
    // Tested before the push: with ids 2 and 5 stored, adding 3 gives 3 < 5 and a sort, while
    // adding 7 appends in order with no sort.
    const bool outOfOrder = !m_attributes.empty() && a->id().id() < idOf(m_attributes.back());
    m_attributes.push_back(a->cloneShared());
    if (outOfOrder) sort();
    return true;
}

std::shared_ptr<const Attribute> AttributeCollection::attribute(const AttributeId& id) const {
    return findAttribute(id);
}

bool AttributeCollection::has(const AttributeId& id) const {
    // Empty slots count as id 0, so after sort they lie at the front and the search stays valid.
    const auto it = std::lower_bound(
        m_attributes.begin(), m_attributes.end(), id.id(),
        [](const std::shared_ptr<Attribute>& a, unsigned short key) { return idOf(a) < key; });
    // The slot found is the first one not below the id. With ids 2 and 5, a search for 3 lands on
    // 5, and 3 < 5 gives false.
    return it != m_attributes.end() && *it && !(id.id() < idOf(*it));
}

bool AttributeCollection::modify(const AttributeId& id, const boost::any& v) {
    const std::shared_ptr<Attribute> stored = findAttribute(id);
    if (!stored) return false;
    stored->anyValue(v);
    return true;
}

bool AttributeCollection::modify(const AttributeId& id, const std::string& text) {
    const std::shared_ptr<Attribute> stored = findAttribute(id);
    if (!stored) return false;
    // A false result here means either the id is unknown or the text did not convert; the stored
    // value is unchanged in both cases.
    return stored->stringValue(text);
}

bool AttributeCollection::modify(const Attribute& a) {
    // Only a's value is used; a itself is never stored.
    return modify(a.id(), a.anyValue());
}

void AttributeCollection::destroy(const AttributeId& id) {
    const auto it =
        std::find_if(m_attributes.begin(), m_attributes.end(),
                     [&id](const std::shared_ptr<Attribute>& a) { return a && a->id() == id; });
    // Erases only the first match, which is enough while add keeps one entry per id.
    if (it != m_attributes.end()) m_attributes.erase(it);
}

void AttributeCollection::sort() {
    std::sort(m_attributes.begin(), m_attributes.end(), idLess);
}

bool AttributeCollection::operator==(const AttributeCollection& other) const {
    if (m_attributes.size() != other.m_attributes.size()) return false;
    for (std::size_t i = 0; i < m_attributes.size(); ++i) {
        const auto& mine = m_attributes[i];
        const auto& theirs = other.m_attributes[i];
        // Two empty slots at the same position are equal; an empty slot and a filled one are not.
        if (!mine || !theirs) {
            if (mine || theirs) return false;
        } else if (!(*mine == *theirs)) {
            return false;
        }
    }
    return true;
}

std::shared_ptr<Attribute> AttributeCollection::findAttribute(const AttributeId& id) const {
    for (const auto& value : m_attributes)
        if (value && value->id() == id) return value;
    return nullptr;
}

}  // namespace kxCore
