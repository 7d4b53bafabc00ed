#pragma once

#include <cstdint>

namespace kxCore {

// The key of one graphics style in a plot's style table. 0 is the bad key.
class PlotStyleKey {
public:
    PlotStyleKey() = default;
    explicit PlotStyleKey(std::uint16_t value) : m_value(value) {}

    std::uint16_t value() const { return m_value; }
    static PlotStyleKey badKey();
    bool bad() const { return m_value == 0; }

    bool operator==(const PlotStyleKey& other) const { return m_value == other.m_value; }
    bool operator!=(const PlotStyleKey& other) const { return m_value != other.m_value; }
    bool operator<(const PlotStyleKey& other) const { return m_value < other.m_value; }

private:
    std::uint16_t m_value = 0;
};

}  // namespace kxCore
