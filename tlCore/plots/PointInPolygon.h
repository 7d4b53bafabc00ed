#pragma once

#include <vector>

#include "ornGraphics/TwoDPoint.h"

namespace kxCore {

// Even-odd test of a point against the polygon through the vertices in order
// (the last joined to the first). An edge counts when the point's y lies in
// the half-open span from its lower to its upper end and the point lies left
// of the edge there, so a horizontal edge never counts and a vertex level with
// the point counts once. Fewer than three vertices enclose nothing.
bool pointInPolygon(const std::vector<ornGraphics::TwoDPoint<float>>& polygon,
                    const ornGraphics::TwoDPoint<float>& point);

}  // namespace kxCore
