#pragma once

#include "ornGraphics/GraphicsEnums.h"
#include "ornGraphics/GraphicsStyle.h"
#include "ornGraphics/RGBColor.h"
#include "tlCore/plots/PlotDataType.h"

namespace kxCore {

// The style and data kind of one group of plotted items, such as the results
// of an analysis added to a plot. Default: red "X" of size 5, as a line.
class GenericBasePlotParams {
public:
    GenericBasePlotParams();
    GenericBasePlotParams(const GenericBasePlotParams&) = default;
    GenericBasePlotParams& operator=(const GenericBasePlotParams&) = default;
    // Virtual: InteractivePlotParams copies are handed out and deleted as this base.
    virtual ~GenericBasePlotParams() = default;

    // Equal style and equal kind.
    bool operator==(const GenericBasePlotParams& other) const;
    bool operator!=(const GenericBasePlotParams& other) const { return !(*this == other); }

    ornGraphics::RGBColor getColor() const { return m_style.getColor(); }
    ornGraphics::Graphics_Size getSize() const { return m_style.getSize(); }
    ornGraphics::Graphics_Symbol getSymbol() const { return m_style.getSymbol(); }
    const ornGraphics::GraphicsStyle& getStyle() const { return m_style; }
    // The style itself, for a dialog that edits it in place.
    ornGraphics::GraphicsStyle& style() { return m_style; }
    Plot_Data_Type getType() const { return m_type; }
    void setColor(const ornGraphics::RGBColor& colour) { m_style.setColor(colour); }
    void setSize(const ornGraphics::Graphics_Size& size) { m_style.setSize(size); }
    void setSymbol(ornGraphics::Graphics_Symbol symbol) { m_style.setSymbol(symbol); }
    void setType(Plot_Data_Type type) { m_type = type; }

private:
    ornGraphics::GraphicsStyle m_style;
    Plot_Data_Type m_type;
};

}  // namespace kxCore
