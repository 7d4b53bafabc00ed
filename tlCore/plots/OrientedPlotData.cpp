/*
 * Merges plot layers into one orientation-keyed map of point lists, turning planar keys back into
 * poles so contour counting sees every plane by its pole.
 */
#include "tlCore/plots/OrientedPlotData.h"

#include "ornShared/MyMath.h"

namespace kxCore {

namespace {

void appendPoints(const PlotPointStorage& points, std::list<PlotPoint>& out) {
    out.insert(out.end(), points.begin(), points.end());
}

}  // namespace

void collectLayer(const PlotStorage& layer, OrientedPlotData& out) {
    // Points are copied, and keys that differ only in style land in the same list.
    for (const auto& [key, points] : layer) appendPoints(points, out[key.orientation()]);
}

void collectPlanarLayer(const PlotStorage& layer, Planar_Plot_Style style, OrientedPlotData& out) {
    for (const auto& [key, points] : layer) {
        appendPoints(points, out[poleOfStoredPlane(key.orientation(), style)]);
    }
}

PackedOrientation poleOfStoredPlane(const PackedOrientation& stored, Planar_Plot_Style style) {
    int azimuth = stored.az();
    int plunge = stored.pl();
    // Plot_As_Plane falls to the default branch, so it and any unlisted value are read as strike
    // and dip.
    switch (style) {
        case Plot_As_Pole:
            break;
        case Plot_As_Dip_Direction:
            ornShared::MyMath::computePoleFromDipDir(azimuth, plunge);
            break;
        default:  // stored as the plane (strike, dip), as the plot does for any other style
            ornShared::MyMath::computePole(azimuth, plunge);
            break;
    }
    return PackedOrientation(azimuth, plunge);
}

}  // namespace kxCore
