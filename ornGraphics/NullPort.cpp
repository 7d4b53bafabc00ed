/*
 * Passes the port's centre, half extents and name straight to GraphicsPort.
 */
#include "ornGraphics/NullPort.h"

namespace ornGraphics {

NullPort::NullPort(const TwoDPoint<float>& centre, float halfWidth, float halfHeight,
                   const std::string& name)
    : GraphicsPort(centre, halfWidth, halfHeight, name) {}

}  // namespace ornGraphics
