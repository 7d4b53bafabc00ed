/*
 * Stores an 8-bit RGB colour and converts between it and hue, saturation and value. Floats reach
 * the components two ways: setRGBf and the grey case of HSVToRGB keep the low byte of an integer
 * conversion, so out-of-range input wraps. The coloured cases of HSVToRGB instead clamp to 0..255.
 * Hue -1 marks a grey in both directions.
 */
#include "ornGraphics/RGBColor.h"

#include <algorithm>
#include <cmath>

#include "ornShared/FloatToInt.h"

namespace ornGraphics {

namespace {

// Keeps only the low 8 bits of the converted integer, so 256 becomes 0 and -1 becomes 255 rather
// than being clamped.
std::uint8_t lowByte(float value) {
    return static_cast<std::uint8_t>(static_cast<unsigned>(ornShared::FloatToInt_Global(value)) &
                                     0xFFu);
}

// Truncation toward zero into a byte; HSV values stay within 0..255.
std::uint8_t truncatedByte(float value) {
    // The negated test also sends NaN to 0.
    if (!(value > 0.0f)) {
        return 0;
    }
    if (value >= 255.0f) {
        return 255;
    }
    return static_cast<std::uint8_t>(value);
}

}  // namespace

void RGBColor::setRGBf(float red, float green, float blue) {
    m_r = lowByte(red);
    m_g = lowByte(green);
    m_b = lowByte(blue);
}

// Orders red first, then green, then blue, which gives RGBColorLess a strict weak order.
bool RGBColor::operator<(const RGBColor& other) const {
    if (m_r != other.m_r) {
        return m_r < other.m_r;
    }
    if (m_g != other.m_g) {
        return m_g < other.m_g;
    }
    return m_b < other.m_b;
}

RGBColor RGBColor::getComplementaryColor() const {
    return RGBColor(static_cast<std::uint8_t>(255 - m_r), static_cast<std::uint8_t>(255 - m_g),
                    static_cast<std::uint8_t>(255 - m_b));
}

RGBColor RGBColor::getOpposingColor() const {
    // The weights sum to 8, so 1020 means a weighted mean of at least 127.5. Pure green scores
    // 1275 and gets black; pure red scores 510 and gets white.
    if (2 * m_r + 5 * m_g + m_b >= 1020) {
        return RGBColor(0, 0, 0);
    }
    return RGBColor(255, 255, 255);
}

void RGBColor::RGBToHSV(float& hue, float& saturation, float& value) const {
    const float r = m_r;
    const float g = m_g;
    const float b = m_b;
    int channel = r >= g ? 0 : 1;
    float maximum = r >= g ? r : g;
    if (b > maximum) {
        channel = 2;
        maximum = b;
    }
    const float minimum = std::min({r, g, b});
    value = maximum;
    // Black answers hue 0, not the -1 that other greys give.
    if (maximum == 0.0f) {
        hue = 0.0f;
        saturation = 0.0f;
        return;
    }
    const float delta = maximum - minimum;
    saturation = delta / maximum;
    if (saturation == 0.0f) {
        hue = -1.0f;
        return;
    }
    float h = 0.0f;
    // Example: (255,128,0) has red as its maximum and delta 255. So h = 128/255 × 60 ≈ 30.1,
    // saturation is 1 and value is 255.
    if (channel == 0) {
        h = (g - b) / delta;
    } else if (channel == 1) {
        h = (b - r) / delta + 2.0f;
    } else {
        h = (r - g) / delta + 4.0f;
    }
    h *= 60.0f;
    if (h < 0.0f) {
        h += 360.0f;
    }
    hue = h;
}

void RGBColor::HSVToRGB(float hue, float saturation, float value) {
    // fmod keeps the sign of hue, so -1 stays -1 and still marks a grey. An infinite hue becomes
    // NaN and is caught below.
    const float h = std::fmod(hue, 360.0f);
    if (saturation == 0.0f || h == -1.0f) {
        const std::uint8_t grey = lowByte(value);
        setRGB(grey, grey, grey);
        return;
    }
    const float scaled = h / 60.0f;
    if (!std::isfinite(scaled)) {
        setRGB(0, 0, 0);
        return;
    }
    // Example: hue 30, saturation 1, value 255 gives sector 0, f 0.5, p 0 and t 127.5, so the
    // result is (255,127,0).
    const float sector = std::floor(scaled);
    const float f = scaled - sector;
    const float p = value * (1.0f - saturation);
    const float q = value * (1.0f - saturation * f);
    const float t = value * (1.0f - saturation * (1.0f - f));
    switch (static_cast<int>(sector)) {
        case 0:
            setRGB(truncatedByte(value), truncatedByte(t), truncatedByte(p));
            break;
        case 1:
            setRGB(truncatedByte(q), truncatedByte(value), truncatedByte(p));
            break;
        case 2:
            setRGB(truncatedByte(p), truncatedByte(value), truncatedByte(t));
            break;
        case 3:
            setRGB(truncatedByte(p), truncatedByte(q), truncatedByte(value));
            break;
        case 4:
            setRGB(truncatedByte(t), truncatedByte(p), truncatedByte(value));
            break;
        case 5:
            setRGB(truncatedByte(value), truncatedByte(p), truncatedByte(q));
            break;
        default:
            setRGB(0, 0, 0);
            break;
    }
}

}  // namespace ornGraphics
