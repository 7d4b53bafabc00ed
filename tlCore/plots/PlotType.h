#pragma once

namespace kxCore {

// The kind of a plot, as Plot::plotType() tells it.
enum Plot_Type : int { Rose_Plot = 0, Stereo_Plot = 1, Tangent_Plot = 2 };

}  // namespace kxCore
