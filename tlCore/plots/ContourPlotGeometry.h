#pragma once

#include "ornGraphics/TwoDPoint.h"

namespace kxCore {

// What contouring needs to know of the plot it contours: where a point of the
// plot's unit circle lies as an orientation, and whether the plot's stored
// azimuths are turned to the upper hemisphere. The plot answers for itself;
// the counter does not depend on the plot class.
class ContourPlotGeometry {
public:
    virtual ~ContourPlotGeometry() = default;

    // The point, in unit-circle coordinates, to (trend, plunge) in degrees as
    // the plot shows it there. A point beyond the circle is read at radius
    // 2 - r on the opposite side. False when the point has no orientation.
    virtual bool normalizedPointToTP(ornGraphics::TwoDPoint<double>& point) const = 0;
    // True when the plot stores azimuths turned by 180 degrees.
    virtual bool upperHemisphere() const = 0;
};

// A stereo net: equal area or equal angle, lower or upper hemisphere.
class StereoContourGeometry : public ContourPlotGeometry {
public:
    StereoContourGeometry(bool equalArea, bool lowerHemisphere)
        : m_equalArea(equalArea), m_lowerHemisphere(lowerHemisphere) {}

    bool normalizedPointToTP(ornGraphics::TwoDPoint<double>& point) const override;
    bool upperHemisphere() const override { return !m_lowerHemisphere; }

private:
    bool m_equalArea;
    bool m_lowerHemisphere;
};

}  // namespace kxCore
