/*
 * Implements the comparison, size stepping, reset and printing of drawing styles, and the fixed
 * style that lookups return when they find nothing.
 */
#include "ornGraphics/GraphicsStyle.h"

#include <tuple>

#include "ornGraphics/ColorHelper.h"

namespace ornGraphics {

// isBad compares all four fields, so any style with exactly these values reads as bad.
const GraphicsStyle GraphicsStyle::Bad_Graphics_Style(RGBColor(0, 0, 0), Style_Invalid, Size_None,
                                                      Symbol_None);

GraphicsStyle::GraphicsStyle()
    : m_color(ColorHelper::defaultColor()),
      m_style(Style_Solid),
      m_size(Size_None),
      m_symbol(Symbol_None) {}

GraphicsStyle::GraphicsStyle(const RGBColor& colour, Graphics_Style style, Graphics_Size size,
                             Graphics_Symbol symbol)
    : m_color(colour), m_style(style), m_size(size), m_symbol(symbol) {}

bool GraphicsStyle::operator==(const GraphicsStyle& other) const {
    return m_color == other.m_color && m_style == other.m_style && m_size == other.m_size &&
           m_symbol == other.m_symbol;
}

// Steps to the adjacent enumerator value, held at Size_10 above and Size_0 below.
Graphics_Size GraphicsStyle::getNextSizeLarger() const {
    return m_size == Size_10 ? Size_10 : static_cast<Graphics_Size>(m_size + 1);
}

Graphics_Size GraphicsStyle::getNextSizeSmaller() const {
    return m_size == Size_0 ? Size_0 : static_cast<Graphics_Size>(m_size - 1);
}

// Replaces every field with the default constructor's values.
void GraphicsStyle::reset() {
    *this = GraphicsStyle();
}

const GraphicsStyle& GraphicsStyle::bad() {
    return Bad_Graphics_Style;
}

// Uses the same four fields as operator==: colour first, then the rest compared in order as ints.
bool operator<(const GraphicsStyle& a, const GraphicsStyle& b) {
    if (a.getColor() != b.getColor()) {
        return a.getColor() < b.getColor();
    }
    return std::make_tuple(static_cast<int>(a.getStyle()), static_cast<int>(a.getSize()),
                           static_cast<int>(a.getSymbol())) <
           std::make_tuple(static_cast<int>(b.getStyle()), static_cast<int>(b.getSize()),
                           static_cast<int>(b.getSymbol()));
}

std::ostream& operator<<(std::ostream& out, const GraphicsStyle& style) {
    const RGBColor c = style.getColor();
    // Channels and enums are cast to int so they print as numbers; the record is tab-separated and
    // ends in a newline.
    out << "Color rgb <" << static_cast<int>(c.r()) << " , " << static_cast<int>(c.g()) << " , "
        << static_cast<int>(c.b()) << ">\t"
        << "style <" << static_cast<int>(style.getStyle()) << ">\tsize <"
        << static_cast<int>(style.getSize()) << ">\tsymbol <" << static_cast<int>(style.getSymbol())
        << ">\n";
    return out;
}

}  // namespace ornGraphics
