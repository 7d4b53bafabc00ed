#include "ornGraphics/CircularGraphicsPath.h"
#include "ornGraphics/GraphicsPath.h"
#include "tlCore/plots/Plot.h"

// The drawing pieces every plot kind shares (frame circle and boundary,
// contours with their labels and legend, selection by polygon) and the data
// queries. Until they are written the slots draw and select nothing, and the
// non-virtual queries are declared only.

namespace kxCore {

void Plot::frameBoundary(ornGraphics::CircularGraphicsPath&, bool) const {}

bool Plot::selectData(const ornGraphics::GraphicsPath&, std::vector<GeoDataId>&, bool, bool) const {
    return false;
}

void Plot::generateContoursOnPort() {}

void Plot::generateContourLabelsOnPort() {}

void Plot::generateFrameCircleOnPort() {}

void Plot::generateLegendOnPort() {}

}  // namespace kxCore
