/*
 * Implements the three setters that normalise each component; set() and the three-value
 * constructor call them in hue, saturation, value order.
 */
#include "ornGraphics/HSVColor.h"

#include <cmath>

namespace ornGraphics {

void HSVColor::setH(float hue) {
    if (hue < 0.0f) {
        hue += 360.0f;
    }
    m_h = std::fmod(hue, 360.0f);
}

void HSVColor::setS(float saturation) {
    m_s = (saturation >= 0.0f && saturation <= 1.0f) ? saturation : 0.0f;
}

void HSVColor::setV(float value) {
    m_v = (value >= 0.0f && value <= 255.0f) ? value : 0.0f;
}

}  // namespace ornGraphics
