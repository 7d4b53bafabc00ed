#pragma once

#include <cstdint>
#include <ostream>

namespace ornGraphics {

// A colour of three 8-bit components, red, green, blue. Default is black.
class RGBColor {
public:
    RGBColor() = default;
    RGBColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
        : m_r(red), m_g(green), m_b(blue) {}
    RGBColor(const RGBColor&) = default;
    RGBColor& operator=(const RGBColor&) = default;

    std::uint8_t r() const { return m_r; }
    std::uint8_t g() const { return m_g; }
    std::uint8_t b() const { return m_b; }
    std::uint8_t R() const { return m_r; }
    std::uint8_t G() const { return m_g; }
    std::uint8_t B() const { return m_b; }
    void setR(std::uint8_t red) { m_r = red; }
    void setG(std::uint8_t green) { m_g = green; }
    void setB(std::uint8_t blue) { m_b = blue; }
    void setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        m_r = red;
        m_g = green;
        m_b = blue;
    }
    // Each component rounded (halves away from zero); its low 8 bits are kept.
    void setRGBf(float red, float green, float blue);

    bool operator==(const RGBColor& other) const {
        return m_r == other.m_r && m_g == other.m_g && m_b == other.m_b;
    }
    bool operator!=(const RGBColor& other) const { return !(*this == other); }
    bool operator<(const RGBColor& other) const;
    bool operator>(const RGBColor& other) const { return other < *this; }

    RGBColor getComplementaryColor() const;
    // Black on light colours, white on dark ones.
    RGBColor getOpposingColor() const;

    // Hue in degrees (-1 for a grey), saturation 0..1, value 0..255.
    void RGBToHSV(float& hue, float& saturation, float& value) const;
    // Replaces this colour by the one of hue, saturation and value (0..255).
    void HSVToRGB(float hue, float saturation, float value);

    static RGBColor defaultDarkColor() { return RGBColor(0, 0, 0); }
    static RGBColor defaultLightColor() { return RGBColor(255, 255, 255); }

private:
    std::uint8_t m_r = 0;
    std::uint8_t m_g = 0;
    std::uint8_t m_b = 0;
};

// Orders colours by red, then green, then blue (for sets of colours).
struct RGBColorLess {
    bool operator()(const RGBColor& a, const RGBColor& b) const { return a < b; }
};

inline std::ostream& operator<<(std::ostream& out, const RGBColor& colour) {
    return out << "RGBColor RGB <" << static_cast<int>(colour.r()) << "> <"
               << static_cast<int>(colour.g()) << "> <" << static_cast<int>(colour.b()) << ">\n";
}

}  // namespace ornGraphics
