#pragma once

#include "ornShared/MaskedBase.h"

namespace kxCore {

// A plot's state flags. Most of them are requests: the option dialogs set
// them, and setPlotState carries each one out on the plot's layers and clears
// it. The contours-drawn flag reports instead.
class PlotState : public ornShared::MaskedBase<unsigned int> {
public:
    enum Flag : unsigned int {
        Fault_Color_Changed = 0x1,
        Line_Color_Changed = 0x2,
        Lineation_Color_Changed = 0x4,
        Plane_Color_Changed = 0x8,
        Special_Color_Changed = 0x10,
        Fault_Symbol_Changed = 0x20,
        Line_Symbol_Changed = 0x40,
        Lineation_Symbol_Changed = 0x80,
        Plane_Symbol_Changed = 0x100,
        Special_Symbol_Changed = 0x200,
        Display_Options_Changed = 0x800,
        Text_Changed = 0x2000,
        Fault_Size_Changed = 0x4000,
        Line_Size_Changed = 0x8000,
        Lineation_Size_Changed = 0x10000,
        Plane_Size_Changed = 0x20000,
        Special_Size_Changed = 0x40000,
        Contours_Drawn = 0x80000,
        Hemisphere_Changed = 0x100000
    };

    PlotState() = default;
    explicit PlotState(unsigned int mask) : MaskedBase(mask) {}
    PlotState(const PlotState&) = default;
    PlotState& operator=(const PlotState&) = default;
    ~PlotState() = default;
};

}  // namespace kxCore
