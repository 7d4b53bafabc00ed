/*
 * Wraps an unsigned number as an identifier that converts implicitly to and from T. 0 is the bad
 * value, and the arithmetic operators wrap modulo the width of T.
 */
#pragma once

namespace ornShared {

// A one-number identifier: 0 is bad, T(-2) is the maximum, good values lie strictly between.
template <typename T>
class SimpleId {
public:
    SimpleId() = default;
    SimpleId(T value) : m_value(value) {}
    SimpleId& operator=(T value) {
        m_value = value;
        return *this;
    }

    T value() const { return m_value; }
    void value(T value) { m_value = value; }
    operator T() const { return m_value; }

    bool operator==(const SimpleId& other) const { return m_value == other.m_value; }
    bool operator!=(const SimpleId& other) const { return m_value != other.m_value; }
    bool operator==(T value) const { return m_value == value; }
    bool operator!=(T value) const { return m_value != value; }
    bool operator<(const SimpleId& other) const { return m_value < other.m_value; }
    bool operator>(const SimpleId& other) const { return m_value > other.m_value; }

    // Adds n in place and returns nothing: `id + n;` advances id by n.
    void operator+(T n) { m_value = static_cast<T>(m_value + n); }
    SimpleId& operator++() {
        // The cast wraps, so for unsigned char incrementing 255 gives 0, the bad value.
        m_value = static_cast<T>(m_value + 1);
        return *this;
    }
    SimpleId& operator--() {
        m_value = static_cast<T>(m_value - 1);
        return *this;
    }

    static T badValue() { return 0; }
    // For unsigned char this is 254, so good values are 1..253 and 255 is neither bad nor good.
    static T maxValue() { return static_cast<T>(-2); }
    bool isBad() const { return m_value == badValue(); }
    bool isGood() const { return badValue() < m_value && m_value < maxValue(); }

private:
    T m_value = 0;
};

// Files including this header do not instantiate these three specialisations implicitly.
extern template class SimpleId<unsigned char>;
extern template class SimpleId<unsigned short>;
extern template class SimpleId<unsigned int>;

}  // namespace ornShared
