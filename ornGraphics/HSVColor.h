#pragma once

namespace ornGraphics {

// Hue in degrees, saturation 0..1 and value 0..255 (not 0..1). Stored values
// are normalised: a negative hue gains 360 once and is then reduced modulo 360
// (so -30 is 330 and -400 is -40); a saturation or value out of range is 0.
class HSVColor {
public:
    HSVColor() = default;
    HSVColor(float hue, float saturation, float value) { set(hue, saturation, value); }
    HSVColor(const HSVColor&) = default;
    HSVColor& operator=(const HSVColor&) = default;

    void set(float hue, float saturation, float value) {
        setH(hue);
        setS(saturation);
        setV(value);
    }
    void setH(float hue);
    void setS(float saturation);
    void setV(float value);

    float H() const { return m_h; }
    float S() const { return m_s; }
    float V() const { return m_v; }

    bool operator==(const HSVColor& other) const {
        return m_h == other.m_h && m_s == other.m_s && m_v == other.m_v;
    }
    bool operator!=(const HSVColor& other) const { return !(*this == other); }

private:
    float m_h = 0.0f;
    float m_s = 0.0f;
    float m_v = 0.0f;
};

}  // namespace ornGraphics
