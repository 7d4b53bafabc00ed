/*
 * Keeps each object's attribute collection outside the object, in a process-wide table that maps
 * object addresses to owned collections under a mutex. The object's flag tells it whether the
 * table is worth asking. Reads go through collection(), which falls back to a shared empty
 * collection; writes go through ownCollection(), which makes a collection on first use. The
 * destructor, clearAttributes and assignment remove or replace the entry, so an address reused by
 * a later object does not find old values.
 */
#include "tlCore/data/AttributeObject.h"

#include <mutex>
#include <unordered_map>
#include <utility>

namespace kxCore {

namespace {

// The collections of the objects that have one, by object. It is never
// destroyed, so objects that outlive the end of main (held by singletons)
// still find it.
class CollectionTable {
public:
    static CollectionTable& instance() {
        static CollectionTable* const table = new CollectionTable;
        return *table;
    }
    AttributeCollection* find(const AttributeObject* owner) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_collections.find(owner);
        // The pointer is used after the lock is released; it stays valid until make or erase
        // replaces or removes this owner's entry.
        return it == m_collections.end() ? nullptr : it->second.get();
    }
    AttributeCollection& make(const AttributeObject* owner,
                              std::unique_ptr<AttributeCollection> collection) {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // operator[] inserts an empty slot for a new owner, and the assignment destroys any
        // collection the owner already had.
        std::unique_ptr<AttributeCollection>& slot = m_collections[owner];
        slot = std::move(collection);
        return *slot;
    }
    void erase(const AttributeObject* owner) {
        // Declared before the lock so that it is destroyed after the lock, freeing the collection
        // outside the mutex.
        std::unique_ptr<AttributeCollection> dropped;
        const std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_collections.find(owner);
        if (it == m_collections.end()) return;
        dropped = std::move(it->second);
        m_collections.erase(it);
    }

private:
    std::mutex m_mutex;
    std::unordered_map<const AttributeObject*, std::unique_ptr<AttributeCollection>> m_collections;
};

}  // namespace

AttributeObject::~AttributeObject() {
    if (m_hasCollection) CollectionTable::instance().erase(this);
}

AttributeObject::AttributeObject(const AttributeObject& other) {
    if (other.m_hasCollection) {
        // A new object's address has no entry yet, so this only inserts.
        CollectionTable::instance().make(this, other.collection().clone());
        m_hasCollection = true;
    }
}

AttributeObject& AttributeObject::operator=(const AttributeObject& other) {
    if (this != &other) {
        if (other.m_hasCollection) {
            // Replaces any collection this object had with a clone of other's.
            CollectionTable::instance().make(this, other.collection().clone());
            m_hasCollection = true;
        } else {
            clearAttributes();
        }
    }
    return *this;
}

void AttributeObject::clearAttributes() {
    if (!m_hasCollection) return;
    CollectionTable::instance().erase(this);
    m_hasCollection = false;
}

const AttributeCollection& AttributeObject::collection() const {
    static const AttributeCollection none;
    if (!m_hasCollection) return none;
    const AttributeCollection* own = CollectionTable::instance().find(this);
    // A set flag with no entry in the table also yields the empty collection.
    return own ? *own : none;
}

AttributeCollection& AttributeObject::ownCollection() {
    if (m_hasCollection) {
        if (AttributeCollection* own = CollectionTable::instance().find(this)) return *own;
    }
    // Also reached when the flag is set but the table has no entry for this object.
    AttributeCollection& made =
        CollectionTable::instance().make(this, std::make_unique<AttributeCollection>());
    m_hasCollection = true;
    return made;
}

bool AttributeObject::addAttribute(std::shared_ptr<Attribute> a, bool replace) {
    if (!a) return false;
    // The collection stores a clone, so the caller's attribute is not kept.
    return ownCollection().add(std::move(a), replace);
}

std::shared_ptr<const Attribute> AttributeObject::attribute(const AttributeId& id) const {
    // Returns before locking the table when the object has no collection.
    if (id.bad() || !m_hasCollection) return nullptr;
    return collection().attribute(id);
}

bool AttributeObject::modifyAttribute(const AttributeId& id, std::shared_ptr<Attribute> a) {
    if (id.bad() || !a || !m_hasCollection) return false;
    // The id parameter chooses the entry; a's own id is ignored and only its value is used.
    return ownCollection().modify(id, a->anyValue());
}

bool AttributeObject::destroyAttribute(const AttributeId& id) {
    if (id.bad()) return false;
    // An unknown id, or an object with no collection, still returns true. An emptied collection
    // stays in the table and the flag stays set.
    if (m_hasCollection) ownCollection().destroy(id);
    return true;
}

}  // namespace kxCore
