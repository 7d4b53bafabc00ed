#pragma once

#include <vector>

#include "ornGraphics/RGBColor.h"

namespace ornGraphics {

// Base of the colour sets of plots and data windows; also the library's
// default colours and the colour ramp of contour levels and attribute colours.
class ColorHelper {
public:
    ColorHelper() = default;
    ColorHelper(const ColorHelper&) = default;
    ColorHelper& operator=(const ColorHelper&) = default;
    virtual ~ColorHelper() = default;

    void reset() { doReset(); }

    static RGBColor defaultColor() { return RGBColor(0, 0, 0); }
    static RGBColor defaultDarkColor() { return RGBColor(0, 0, 0); }
    static RGBColor defaultLightColor() { return RGBColor(255, 255, 255); }
    static RGBColor defaultInterpolateStartColor() { return RGBColor(0, 0, 255); }
    static RGBColor defaultInterpolateEndColor() { return RGBColor(255, 0, 0); }

    // Appends n colours from start to end, the hue taking the longer way about
    // the colour circle; the last one is end exactly. n <= 1 appends start. A
    // negative n throws std::length_error and appends nothing.
    static void interpolateColors(std::vector<RGBColor>& colours, const RGBColor& start,
                                  const RGBColor& end, int n);

protected:
    virtual void doReset() = 0;
};

}  // namespace ornGraphics
