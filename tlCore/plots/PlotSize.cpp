/*
 * Sets a plot's extent and derives its centre once, from the origin given.
 */
#include "tlCore/plots/PlotSize.h"

namespace kxCore {

PlotSize::PlotSize(float width, float height, float xOffset, float yOffset, const Point& origin) {
    init(width, height, xOffset, yOffset, origin);
}

void PlotSize::init(float width, float height, float xOffset, float yOffset, const Point& origin) {
    m_width = width;
    m_height = height;
    m_xOffset = xOffset;
    m_yOffset = yOffset;
    const float xHalf = width / 2.0f;
    const float yHalf = height / 2.0f;
    // Example: width 200, height 100, offsets 10 and 5 and origin (0,0) give the centre (110, 55);
    // only init or assignment changes it afterwards.
    m_center = Point(origin.x() + xHalf + xOffset, origin.y() + yHalf + yOffset);
}

bool PlotSize::operator==(const PlotSize& other) const {
    // Compares all five fields with exact float equality.
    return m_width == other.m_width && m_height == other.m_height && m_xOffset == other.m_xOffset &&
           m_yOffset == other.m_yOffset && m_center == other.m_center;
}

}  // namespace kxCore
