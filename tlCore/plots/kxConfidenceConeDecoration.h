#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "ornGraphics/RGBColor.h"
#include "ornShared/Cloneable.h"
#include "tlCore/plots/kxPlotDecoration.h"

namespace ornGraphics {
class CircularGraphicsPath;
class MultiPath;
}  // namespace ornGraphics

namespace kxCore {

// A confidence cone: the small circle of a half angle about an axis, drawn
// through the plot's lower-hemisphere projection. The part of the circle
// above the horizon is shown on the opposite side of the net, and both parts
// are cut off at the plot's rim. The confidence level is carried for the
// owner; drawing does not use it, nor the visible flag.
class kxConfidenceConeDecoration
    : public ornShared::Cloneable<kxConfidenceConeDecoration, kxPlotDecoration> {
public:
    using Color = ornGraphics::RGBColor;

    kxConfidenceConeDecoration() = default;
    kxConfidenceConeDecoration(const kxConfidenceConeDecoration&) = default;
    kxConfidenceConeDecoration& operator=(const kxConfidenceConeDecoration&) = default;
    ~kxConfidenceConeDecoration() override = default;

    void init(int angle, int level, int az, int pl, const Color& fill, const Color& stroke,
              bool filled, bool visible);

    int& angle() { return m_angle; }
    int angle() const { return m_angle; }
    int& level() { return m_level; }
    int level() const { return m_level; }
    int& az() { return m_az; }
    int az() const { return m_az; }
    int& pl() { return m_pl; }
    int pl() const { return m_pl; }
    Color& fillColor() { return m_fillColor; }
    const Color& fillColor() const { return m_fillColor; }
    Color& strokeColor() { return m_strokeColor; }
    const Color& strokeColor() const { return m_strokeColor; }
    bool isFilled() const { return m_filled; }
    void isFilled(bool filled) { m_filled = filled; }
    bool isVisible() const { return m_visible; }
    void isVisible(bool visible) { m_visible = visible; }

    // Draws the outline on the plot's port; nothing when the plot has no port.
    void draw(Plot& plot) const override;

protected:
    // (trend, plunge) pairs in degrees.
    using TrendPlunges = std::vector<std::pair<double, double>>;

    // The circle's 36 points split at the horizon: the run below it (a point
    // on the horizon counts as below) and the run above it, turned to the
    // opposite lower-hemisphere direction. Clipping is on when the circle
    // crosses the horizon. A circle wholly on one side is one closed run,
    // left unclipped.
    struct Outline {
        TrendPlunges lower;
        TrendPlunges upper;
        bool clip = false;
    };
    Outline outline() const;

    // Turns one run into outline pieces in plot coordinates, adds them to the
    // pieces and draws them on the plot's port. Unclipped, the run is closed
    // as it is. Clipped, its ends are carried out beyond the rim and it is
    // closed around the outside of the rim on the side where the cone lies,
    // then cut to the rim: the lower run's outline holds the cone axis, the
    // upper run's does not (holdsAxis).
    void generateOnPlot(const TrendPlunges& points, const ornGraphics::CircularGraphicsPath& rim,
                        ornGraphics::MultiPath& pieces, Plot& plot, bool clip,
                        bool holdsAxis) const;

private:
    int m_angle = 0;
    int m_level = 100;
    int m_az = 0;
    int m_pl = 90;
    Color m_fillColor{0, 0, 0};
    Color m_strokeColor{0, 0, 0};
    bool m_filled = false;
    bool m_visible = false;
};

}  // namespace kxCore
