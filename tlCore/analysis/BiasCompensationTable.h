#pragma once

#include <cstddef>
#include <map>

#include "ornShared/Matrix_1.h"
#include "tlCore/analysis/OrientationBiasList.h"
#include "tlCore/data/GeoDataId.h"

namespace kxCore {

// The Terzaghi weight of a planar datum sampled along a line: 1 / |cos a| for
// the angle a between the sampling direction and the datum's pole while a lies
// below maxAngle, 1 from there on and at a right angle. Directions are axes, so the angle is folded
// to min(a, 180 - a) first: poles on either side of the line weigh the same.
double compensationWeight(const ornShared::Matrix_1& sampling, const ornShared::Matrix_1& pole,
                          int maxAngle);

// For complex bias compensation: the pole and the weight of every planar
// datum that a bias list covers, by datum id.
class BiasCompensationTable {
public:
    struct Entry {
        int azimuth = 0;  // pole, whole degrees
        int plunge = 0;
        ornShared::Matrix_1 direction;
        double weight = 1.0;
    };
    using Map = std::map<GeoDataId, Entry>;

    BiasCompensationTable() = default;

    // Empties the table and fills it from the list, looking the data up in the
    // data manager. The first pair that lists a datum decides its weight; data
    // without a plane (lines, special data) stay out and count uncompensated.
    // True when the table holds an entry; false for an empty list or on an
    // exception, which leaves the table empty.
    bool build(const OrientationBiasList& list);

    // Null when the id has no entry.
    const Entry* find(const GeoDataId& id) const;
    bool empty() const { return m_entries.empty(); }
    std::size_t size() const { return m_entries.size(); }
    const Map& entries() const { return m_entries; }

private:
    Map m_entries;
};

}  // namespace kxCore
