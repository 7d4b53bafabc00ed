#pragma once

namespace ornShared {

// A closed interval [min, max].
template <typename T>
class Range {
public:
    Range() = default;
    Range(const T& min, const T& max) : m_min(min), m_max(max) {}

    const T& min() const { return m_min; }
    const T& max() const { return m_max; }
    void setMin(const T& value) { m_min = value; }
    void setMax(const T& value) { m_max = value; }

    // True when this range lies within the other; shared bounds count as inside.
    bool isInside(const Range& other) const {
        return !(m_min < other.m_min) && !(other.m_max < m_max);
    }

    bool operator==(const Range& other) const {
        return m_min == other.m_min && m_max == other.m_max;
    }

private:
    T m_min{};
    T m_max{};
};

}  // namespace ornShared
