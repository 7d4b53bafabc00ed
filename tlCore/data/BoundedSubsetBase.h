#pragma once

#include "ornShared/Range.h"

namespace kxCore {

// The closed interval [lower, upper] of a range predicate; a range given the
// wrong way round is swapped, so lower never exceeds upper.
template <typename T>
class BoundedSubsetBase {
public:
    explicit BoundedSubsetBase(const ornShared::Range<T>& range)
        : m_lower(range.min()), m_upper(range.max()) {
        if (m_upper < m_lower) {
            const T swap = m_lower;
            m_lower = m_upper;
            m_upper = swap;
        }
    }

    const T& lower() const { return m_lower; }
    const T& upper() const { return m_upper; }
    // Both bounds count as inside.
    bool inside(const T& value) const { return !(value < m_lower) && !(m_upper < value); }

protected:
    ~BoundedSubsetBase() = default;

private:
    T m_lower;
    T m_upper;
};

}  // namespace kxCore
