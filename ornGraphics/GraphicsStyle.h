#pragma once

#include <ostream>

#include "ornGraphics/GraphicsEnums.h"
#include "ornGraphics/RGBColor.h"

namespace ornGraphics {

// The appearance of one drawn element: colour, line style, size and symbol.
// Default: black, solid, no size, no symbol.
class GraphicsStyle {
public:
    GraphicsStyle();
    GraphicsStyle(const RGBColor& colour, Graphics_Style style, Graphics_Size size,
                  Graphics_Symbol symbol);
    GraphicsStyle(const GraphicsStyle&) = default;
    GraphicsStyle& operator=(const GraphicsStyle&) = default;
    ~GraphicsStyle() = default;

    bool operator==(const GraphicsStyle& other) const;
    bool operator!=(const GraphicsStyle& other) const { return !(*this == other); }

    RGBColor getColor() const { return m_color; }
    Graphics_Style getStyle() const { return m_style; }
    Graphics_Size getSize() const { return m_size; }
    Graphics_Symbol getSymbol() const { return m_symbol; }
    void setColor(const RGBColor& colour) { m_color = colour; }
    void setStyle(Graphics_Style style) { m_style = style; }
    void setSize(Graphics_Size size) { m_size = size; }
    void setSymbol(Graphics_Symbol symbol) { m_symbol = symbol; }

    // One size up (10 stays 10) or down (0 stays 0).
    Graphics_Size getNextSizeLarger() const;
    Graphics_Size getNextSizeSmaller() const;

    void reset();

    // The answer of every style lookup that finds nothing.
    static const GraphicsStyle& bad();
    bool isBad() const { return *this == bad(); }

    static const GraphicsStyle Bad_Graphics_Style;

private:
    RGBColor m_color;
    Graphics_Style m_style;
    Graphics_Size m_size;
    Graphics_Symbol m_symbol;
};

// By colour, then line style, size and symbol.
bool operator<(const GraphicsStyle& a, const GraphicsStyle& b);
std::ostream& operator<<(std::ostream& out, const GraphicsStyle& style);

}  // namespace ornGraphics
