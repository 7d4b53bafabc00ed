#pragma once

#include "tlCore/data/PackedOrientation.h"
#include "tlCore/plots/PlotStyleKey.h"

namespace kxCore {

// The key of one entry of a plot layer: where the points are plotted (as the
// plot stores them: converted and turned to the upper hemisphere when asked)
// and the style they are drawn in. Ordered by azimuth, plunge (both signed),
// then style key.
class PlotStorageKey {
public:
    PlotStorageKey() = default;
    PlotStorageKey(const PackedOrientation& orientation, PlotStyleKey style)
        : m_orientation(orientation), m_style(style) {}

    const PackedOrientation& orientation() const { return m_orientation; }
    void orientation(const PackedOrientation& orientation) { m_orientation = orientation; }
    PlotStyleKey style() const { return m_style; }
    void style(PlotStyleKey style) { m_style = style; }

    bool operator==(const PlotStorageKey& other) const {
        return m_orientation == other.m_orientation && m_style == other.m_style;
    }
    bool operator!=(const PlotStorageKey& other) const { return !(*this == other); }
    bool operator<(const PlotStorageKey& other) const {
        if (m_orientation.az() != other.m_orientation.az())
            return m_orientation.az() < other.m_orientation.az();
        if (m_orientation.pl() != other.m_orientation.pl())
            return m_orientation.pl() < other.m_orientation.pl();
        return m_style < other.m_style;
    }

private:
    PackedOrientation m_orientation;
    PlotStyleKey m_style;
};

}  // namespace kxCore
