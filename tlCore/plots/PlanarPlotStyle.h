#pragma once

namespace kxCore {

// How a plot stores and draws planar data (faults, planes): as the planes
// themselves, as their poles, or as their dip directions.
enum Planar_Plot_Style : int { Plot_As_Plane = 0, Plot_As_Pole = 1, Plot_As_Dip_Direction = 2 };

}  // namespace kxCore
