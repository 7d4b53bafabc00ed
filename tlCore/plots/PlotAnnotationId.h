#pragma once

#include <cstdint>

namespace kxCore {

// The identity of an annotation, chosen by whoever creates it. The core only
// compares it.
class PlotAnnotationId {
public:
    PlotAnnotationId() = default;
    explicit PlotAnnotationId(std::uint32_t value) : m_value(value) {}

    std::uint32_t value() const { return m_value; }

    bool operator==(const PlotAnnotationId& other) const { return m_value == other.m_value; }
    bool operator!=(const PlotAnnotationId& other) const { return m_value != other.m_value; }

private:
    std::uint32_t m_value = 0;
};

}  // namespace kxCore
