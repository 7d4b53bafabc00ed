/*
 * Gathers the plot defaults as static constexpr class members, so each is a compile-time constant
 * that can size arrays or set other constants.
 */
#pragma once

#include "ornGraphics/GraphicsEnums.h"

namespace kxCore {

// The fixed constants that plots, plot parameters and plot commands take their
// defaults from; the program reads them too.
class kxPlotDefaults {
public:
    // Half of Default_Plot_Size: 2 × 200 = 400, so the two should change together.
    static constexpr unsigned Default_Plot_Half_Width = 200;
    static constexpr unsigned Default_Plot_Size = 400;
    static constexpr unsigned Default_Plot_Window_Delta_X = 43;
    static constexpr unsigned Default_Plot_Window_Delta_Y = 48;
    static constexpr unsigned Plot_Frame_Offset = 22;
    static constexpr int Max_Dip_For_Arc_Plot = 87;
    static constexpr unsigned Default_Line_Width = 1;

    // Each kind of plotted element gets its own default symbol; these six are distinct enum
    // values.
    static constexpr ornGraphics::Graphics_Symbol Default_Fault_Symbol =
        ornGraphics::Symbol_Open_Square;
    static constexpr ornGraphics::Graphics_Symbol Default_Highlight_Symbol = ornGraphics::Symbol_X;
    static constexpr ornGraphics::Graphics_Symbol Default_Plane_Symbol = ornGraphics::Symbol_Cross;
    static constexpr ornGraphics::Graphics_Symbol Default_Line_Symbol =
        ornGraphics::Symbol_Filled_Square;
    static constexpr ornGraphics::Graphics_Symbol Default_Lineation_Symbol =
        ornGraphics::Symbol_Open_Circle;
    static constexpr ornGraphics::Graphics_Symbol Default_Special_Symbol =
        ornGraphics::Symbol_Filled_Circle;

    // Ordinary symbols use Size_3, and emphasized ones use Size_5.
    static constexpr ornGraphics::Graphics_Size Default_Plot_Symbol_Size = ornGraphics::Size_3;
    static constexpr ornGraphics::Graphics_Size Default_Larger_Plot_Symbol_Size =
        ornGraphics::Size_5;
    static constexpr float Default_Plot_Tick_Size = 5.0f;

    // These counts are written here, not derived from the graphics enums.
    static constexpr unsigned Num_Valid_Plot_Symbols = 11;
    static constexpr unsigned Num_Valid_Plot_Symbol_Sizes = 10;
};

}  // namespace kxCore
