#pragma once

namespace kxCore {

// The kind of a plotted point, and so the layer of the plot that holds it.
enum Plot_Data_Type : int {
    Plot_Fault = 0,
    Plot_Line = 1,
    Plot_Lineation = 2,
    Plot_Plane = 3,
    Plot_Overlay = 4,
    Plot_Special = 5
};

}  // namespace kxCore
