/*
 * Builds the default style and plot kind, and compares two params only by style and kind.
 */
#include "tlCore/plots/GenericBasePlotParams.h"

#include "tlCore/plots/kxPlotDefaults.h"

namespace kxCore {

GenericBasePlotParams::GenericBasePlotParams() : m_type(Plot_Line) {
    m_style.setColor(ornGraphics::RGBColor(255, 0, 0));
    m_style.setSize(kxPlotDefaults::Default_Larger_Plot_Symbol_Size);
    m_style.setSymbol(ornGraphics::Symbol_X);
}

bool GenericBasePlotParams::operator==(const GenericBasePlotParams& other) const {
    // Members of derived classes are not compared here. InteractivePlotParams adds its own flags
    // on top.
    return m_style == other.m_style && m_type == other.m_type;
}

}  // namespace kxCore
