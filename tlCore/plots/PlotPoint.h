#pragma once

#include <list>

#include "tlCore/data/GeoDataId.h"

namespace kxCore {

// One plotted data item: the datum (its top byte names the dataset) and the
// magnitude it was inserted with. Ordered by id, then magnitude.
class PlotPoint {
public:
    PlotPoint() = default;
    PlotPoint(const GeoDataId& id, float magnitude) : m_id(id), m_magnitude(magnitude) {}

    const GeoDataId& id() const { return m_id; }
    void id(const GeoDataId& id) { m_id = id; }
    float magnitude() const { return m_magnitude; }
    void magnitude(float magnitude) { m_magnitude = magnitude; }

    bool operator==(const PlotPoint& other) const {
        return m_id == other.m_id && m_magnitude == other.m_magnitude;
    }
    bool operator!=(const PlotPoint& other) const { return !(*this == other); }
    bool operator<(const PlotPoint& other) const {
        if (m_id != other.m_id) return m_id < other.m_id;
        return m_magnitude < other.m_magnitude;
    }

private:
    GeoDataId m_id;
    float m_magnitude = 1.0f;
};

// The points under one key of a layer, newest first as the plot inserts them.
using PlotPointStorage = std::list<PlotPoint>;

}  // namespace kxCore
