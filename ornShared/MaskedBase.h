#pragma once

namespace ornShared {

// A set of bit flags over an unsigned integer. The meaning of each bit belongs
// to the class that uses the mask.
template <typename T>
class MaskedBase {
public:
    MaskedBase(T mask = 0) : m_mask(mask) {}

    T get() const { return m_mask; }
    bool good() const { return m_mask != 0; }
    // True when any of the given bits is set.
    bool has(T bits) const { return (m_mask & bits) != 0; }
    void set(T bits) { m_mask = static_cast<T>(m_mask | bits); }
    void unset(T bits) { m_mask = static_cast<T>(m_mask & static_cast<T>(~bits)); }
    void reset(T mask) { m_mask = mask; }
    void reset() { m_mask = 0; }

    bool operator==(const MaskedBase& other) const { return m_mask == other.m_mask; }

private:
    T m_mask;
};

extern template class MaskedBase<unsigned char>;
extern template class MaskedBase<unsigned short>;
extern template class MaskedBase<unsigned int>;

}  // namespace ornShared
