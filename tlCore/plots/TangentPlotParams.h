#pragma once

#include "ornShared/Cloneable.h"
#include "tlCore/plots/PlotParams.h"

namespace kxCore {

// The settings only a tangent plot has, on top of the common ones: the scale
// of plunge along the radius, and a net switch kept for the option page.
class TangentPlotParams : public ornShared::Cloneable<TangentPlotParams, PlotParams> {
public:
    TangentPlotParams();
    TangentPlotParams(const TangentPlotParams& other) = default;
    TangentPlotParams& operator=(const TangentPlotParams& other) = default;
    ~TangentPlotParams() override = default;

    // Kept and copied; the tangent plot draws its rings and spokes either way.
    bool getShowPlotNet() const { return m_showPlotNet; }
    void setShowPlotNet(bool show) { m_showPlotNet = show; }
    // True: radius tan(plunge) / tan(65 degrees), steeper lines not shown;
    // false: radius (90 - plunge) / 90.
    bool getTangentScaling() const { return m_tangentScaling; }
    void setTangentScaling(bool tangent) { m_tangentScaling = tangent; }

private:
    void resetImpl() override;
    void resetTangent();

    bool m_showPlotNet;
    bool m_tangentScaling;
};

}  // namespace kxCore
