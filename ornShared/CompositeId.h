#pragma once

#include <cstdint>

namespace ornShared {

// A dataset number (top byte) and an item index (low 24 bits) packed into one
// 32-bit value. 0 is the bad id; ids order by dataset first, then by index.
class CompositeId {
public:
    static constexpr std::uint32_t Data_Mask = 0xFFFFFFu;

    CompositeId() = default;
    explicit CompositeId(std::uint32_t composite) : m_composite(composite) {}
    CompositeId(unsigned char dataset, unsigned data)
        : m_composite(static_cast<std::uint32_t>(dataset) << 24 | (data & Data_Mask)) {}

    std::uint32_t composite() const { return m_composite; }
    unsigned char dataset() const { return static_cast<unsigned char>(m_composite >> 24); }
    unsigned data() const { return m_composite & Data_Mask; }

    void dataset(unsigned char dataset) {
        m_composite = static_cast<std::uint32_t>(dataset) << 24 | (m_composite & Data_Mask);
    }
    // The index is masked to its 24-bit field so it can never spill into the dataset byte.
    void data(unsigned data) { m_composite = (m_composite & ~Data_Mask) | (data & Data_Mask); }

    bool hasData(unsigned data) const { return this->data() == data; }
    bool hasDataset(unsigned char dataset) const { return this->dataset() == dataset; }

    static CompositeId badId();
    bool isBad() const { return m_composite == 0; }

    bool operator==(const CompositeId& other) const { return m_composite == other.m_composite; }
    bool operator!=(const CompositeId& other) const { return m_composite != other.m_composite; }
    bool operator<(const CompositeId& other) const { return m_composite < other.m_composite; }
    bool operator>(const CompositeId& other) const { return m_composite > other.m_composite; }

    // Whole-value increment: past index 0xFFFFFF the carry reaches the dataset byte.
    CompositeId& operator++() {
        ++m_composite;
        return *this;
    }

private:
    std::uint32_t m_composite = 0;
};

}  // namespace ornShared
