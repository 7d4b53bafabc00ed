/*
 * Holds one legend entry as a whole-number level and its colour; equality needs both to match.
 */
#pragma once

#include "ornGraphics/RGBColor.h"

namespace kxCore {

// One level of a contour legend: a whole-number level and its colour.
class ContourInfo {
public:
    ContourInfo() = default;
    ContourInfo(int level, const ornGraphics::RGBColor& colour) : m_level(level), m_color(colour) {}
    ContourInfo(const ContourInfo&) = default;
    ContourInfo& operator=(const ContourInfo&) = default;

    // The non-const getters return references, so callers can edit the level or colour in place.
    int& contourLevel() { return m_level; }
    int contourLevel() const { return m_level; }
    ornGraphics::RGBColor& color() { return m_color; }
    ornGraphics::RGBColor color() const { return m_color; }

    bool operator==(const ContourInfo& other) const {
        return m_level == other.m_level && m_color == other.m_color;
    }
    bool operator!=(const ContourInfo& other) const { return !(*this == other); }

private:
    // Defaults are level 0 in black.
    int m_level = 0;
    ornGraphics::RGBColor m_color{0, 0, 0};
};

}  // namespace kxCore
