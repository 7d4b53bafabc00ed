#pragma once

namespace kxCore {

// Names one typed attribute within a dataset; 0 is bad. The registry hands
// ids out up to maxId(), but larger values are still valid ids.
class AttributeId {
public:
    AttributeId(const unsigned short& id = 0) : m_id(id) {}

    bool operator==(const AttributeId& other) const { return m_id == other.m_id; }
    bool operator!=(const AttributeId& other) const { return m_id != other.m_id; }
    // Orders the name tables that are keyed by id.
    bool operator<(const AttributeId& other) const { return m_id < other.m_id; }

    // Wraps at 16 bits, so 65535 steps to the bad id.
    AttributeId& operator++() {
        ++m_id;
        return *this;
    }

    unsigned short id() const { return m_id; }
    void id(unsigned short id) { m_id = id; }

    static const AttributeId& badId();
    static const AttributeId& maxId();
    bool valid() const { return !bad(); }
    bool bad() const { return m_id == badId().m_id; }

private:
    unsigned short m_id;
};

}  // namespace kxCore
