#pragma once

#include <list>
#include <map>

#include "tlCore/data/PackedOrientation.h"
#include "tlCore/plots/PlanarPlotStyle.h"
#include "tlCore/plots/PlotPoint.h"
#include "tlCore/plots/PlotStorage.h"

namespace kxCore {

// Azimuth, then plunge, both signed: the order of plot storages.
struct PackedOrientationLess {
    bool operator()(const PackedOrientation& a, const PackedOrientation& b) const { return b > a; }
};

// The input of contour counting: the points a plot shows, merged by
// orientation whatever their style.
using OrientedPlotData = std::map<PackedOrientation, std::list<PlotPoint>, PackedOrientationLess>;

// Appends every point of the layer, key by key, to the list under the key's
// orientation.
void collectLayer(const PlotStorage& layer, OrientedPlotData& out);

// The same for a layer of planes or faults stored in the given planar plot
// style: each key is turned back into the pole of its plane first, so planes
// count by their poles however the plot draws them. Works alike on azimuths
// turned to the upper hemisphere.
void collectPlanarLayer(const PlotStorage& layer, Planar_Plot_Style style, OrientedPlotData& out);

// The pole of a planar orientation as a layer stores it in the given style.
PackedOrientation poleOfStoredPlane(const PackedOrientation& stored, Planar_Plot_Style style);

}  // namespace kxCore
