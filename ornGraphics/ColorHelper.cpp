/*
 * Appends colours spaced evenly in HSV between two RGB colours, stepping hue, saturation and value
 * by equal amounts.
 */
#include "ornGraphics/ColorHelper.h"

#include <stdexcept>

namespace ornGraphics {

void ColorHelper::interpolateColors(std::vector<RGBColor>& colours, const RGBColor& start,
                                    const RGBColor& end, int n) {
    if (n < 0) {
        throw std::length_error("interpolateColors: negative colour count");
    }
    colours.reserve(colours.size() + static_cast<std::size_t>(n));
    if (n <= 1) {
        colours.push_back(start);
        return;
    }
    float startH = 0.0f;
    float startS = 0.0f;
    float startV = 0.0f;
    float endH = 0.0f;
    float endS = 0.0f;
    float endV = 0.0f;
    start.RGBToHSV(startH, startS, startV);
    end.RGBToHSV(endH, endS, endV);
    float dh = endH - startH;
    const float ds = endS - startS;
    const float dv = endV - startV;
    // The short hue difference is swapped for the long one. For start hue 0 and end hue 120, start
    // becomes 360 and dh becomes -240, so n = 3 gives hues 360, 240 and 120.
    if (dh > -180.0f && dh < 0.0f) {
        dh += 360.0f;
    } else if (dh > 0.0f && dh < 180.0f) {
        startH += 360.0f;
        dh -= 360.0f;
    }
    const float m = static_cast<float>(n - 1);
    const float hueStep = dh / m;
    const float saturationStep = ds / m;
    const float valueStep = dv / m;
    for (int i = 0; i < n; ++i) {
        const float k = static_cast<float>(i);
        RGBColor colour;
        colour.HSVToRGB(startH + k * hueStep, startS + k * saturationStep, startV + k * valueStep);
        colours.push_back(colour);
    }
    // Float steps may not land exactly on end, so the last entry is overwritten with it.
    colours.back() = end;
}

}  // namespace ornGraphics
