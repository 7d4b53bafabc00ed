/*
 * Casts a ray from the point toward +x, counts the polygon edges it crosses, and reports inside
 * for an odd count.
 */
#include "tlCore/plots/PointInPolygon.h"

#include <cstddef>

namespace kxCore {

bool pointInPolygon(const std::vector<ornGraphics::TwoDPoint<float>>& polygon,
                    const ornGraphics::TwoDPoint<float>& point) {
    const std::size_t count = polygon.size();
    if (count < 3) return false;
    const float x = point.x();
    const float y = point.y();
    bool inside = false;
    // j trails i, so the first pass pairs the last vertex with the first and closes the polygon.
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        const float xi = polygon[i].x();
        const float yi = polygon[i].y();
        const float xj = polygon[j].x();
        const float yj = polygon[j].y();
        // The span test excludes yi == yj, so the division below is safe.
        if (!((yi <= y && y < yj) || (yj <= y && y < yi))) continue;
        const float crossing = xi + (xj - xi) * (y - yi) / (yj - yi);
        // Each crossing right of the point flips the parity.
        if (x < crossing) inside = !inside;
    }
    return inside;
}

}  // namespace kxCore
