#pragma once

namespace ornGraphics {
class GraphicsPort;
}

namespace kxCore {

// The height in unit coordinates at which a plot centres its north mark "N"
// above the rim: two epsilon lengths, as on plots of up to 400 pixels, but no
// more than Most_North_Mark_Rise port units (pixels on the screen). The
// epsilon length grows with the port, so on a larger plot the mark would rise
// past the plot's margin and out of the window.
float northMarkHeight(const ornGraphics::GraphicsPort& port);

const float Most_North_Mark_Rise = 8.0f;

}  // namespace kxCore
