/*
 * Defines the six per-kind default styles and the two name tables used to convert sizes and
 * symbols to and from text. The constructor calls reset, which builds each style through
 * defaultStyle from a fixed colour and a symbol from kxPlotDefaults. The static conversions read
 * two function-local tables that are built on first use. On a miss they write a fallback value to
 * the output and return false.
 */
#include "tlCore/plots/PlotSymbols.h"

#include "ornShared/PropertyList.h"
#include "tlCore/plots/kxPlotDefaults.h"

namespace kxCore {

namespace {

using ornGraphics::RGBColor;
using SizeTable = ornShared::PropertyList<std::string, ornGraphics::Graphics_Size>;
using SymbolTable = ornShared::PropertyList<std::string, ornGraphics::Graphics_Symbol>;

// Filled once, on first use, and never changed afterwards.
const SizeTable& plotSizes() {
    // A function-local static is initialised once, on the first call, by the lambda. The empty
    // string and Size_None are the table's miss values. Names "1" to "8" map to the sizes with
    // those enum values, e.g. "3" to Graphics_Size 3.
    static const SizeTable table = [] {
        SizeTable sizes(std::string(), ornGraphics::Size_None);
        for (int size = 1; size <= 8; ++size)
            sizes.set(std::to_string(size), static_cast<ornGraphics::Graphics_Size>(size));
        return sizes;
    }();
    return table;
}

const SymbolTable& plotSymbols() {
    static const SymbolTable table = [] {
        // Names are listed in enum order: the name at index i maps to Graphics_Symbol i, e.g.
        // "Cross" to 6 and "Vert Line" to 10.
        static const char* const names[] = {"Open Cir",  "Filled Cir", "Open Sq",  "Filled Sq",
                                            "Open Tri",  "Filled Tri", "Cross",    "X",
                                            "Great Cir", "Hor Line",   "Vert Line"};
        // An unknown name gives Symbol_None, and an unnamed symbol gives the empty string. The
        // converters below test for that empty string.
        SymbolTable symbols(std::string(), ornGraphics::Symbol_None);
        int symbol = 0;
        for (const char* name : names)
            symbols.set(name, static_cast<ornGraphics::Graphics_Symbol>(symbol++));
        return symbols;
    }();
    return table;
}

// Only colour and symbol differ between kinds; line style and symbol size are the same shared
// defaults for all of them.
ornGraphics::GraphicsStyle defaultStyle(const RGBColor& colour,
                                        ornGraphics::Graphics_Symbol symbol) {
    return ornGraphics::GraphicsStyle(colour, ornGraphics::Style_Port_Default,
                                      kxPlotDefaults::Default_Plot_Symbol_Size, symbol);
}

}  // namespace

PlotSymbols::PlotSymbols() {
    reset();
}

// Equal only when all six styles compare equal.
bool PlotSymbols::operator==(const PlotSymbols& other) const {
    return m_fault == other.m_fault && m_highlight == other.m_highlight && m_line == other.m_line &&
           m_lineation == other.m_lineation && m_plane == other.m_plane &&
           m_special == other.m_special;
}

void PlotSymbols::reset() {
    // Fault and highlight are both blue, line is magenta, lineation and special are red, and plane
    // is green; the symbols come from kxPlotDefaults.
    m_fault = defaultStyle(RGBColor(0, 0, 255), kxPlotDefaults::Default_Fault_Symbol);
    m_highlight = defaultStyle(RGBColor(0, 0, 255), kxPlotDefaults::Default_Highlight_Symbol);
    m_line = defaultStyle(RGBColor(255, 0, 255), kxPlotDefaults::Default_Line_Symbol);
    m_lineation = defaultStyle(RGBColor(255, 0, 0), kxPlotDefaults::Default_Lineation_Symbol);
    m_plane = defaultStyle(RGBColor(0, 255, 0), kxPlotDefaults::Default_Plane_Symbol);
    m_special = defaultStyle(RGBColor(255, 0, 0), kxPlotDefaults::Default_Special_Symbol);
}

void PlotSymbols::sizeStrings(std::list<std::string>& names) {
    plotSizes().enumerateKeys(names);
}

void PlotSymbols::symbolStrings(std::list<std::string>& names) {
    plotSymbols().enumerateKeys(names);
}

bool PlotSymbols::sizeFromString(const std::string& name, Size& size) {
    if (plotSizes().get(name, size)) return true;
    // On a miss the output is overwritten with the fallback rather than left as the caller passed
    // it.
    size = ornGraphics::Size_1;
    return false;
}

bool PlotSymbols::symbolFromString(const std::string& name, Symbol& symbol) {
    if (plotSymbols().get(name, symbol)) return true;
    symbol = ornGraphics::Symbol_Open_Circle;
    return false;
}

bool PlotSymbols::stringFromSize(Size size, std::string& name) {
    // An unnamed size, such as one above 8, yields the empty miss key, which the next line tests.
    name = plotSizes().keyFromProperty(size);
    if (!name.empty()) return true;
    name.assign(1, '1');  // not = "1": GCC 12 warns falsely (-Wrestrict) on that
    return false;
}

bool PlotSymbols::stringFromSymbol(Symbol symbol, std::string& name) {
    name = plotSymbols().keyFromProperty(symbol);
    if (!name.empty()) return true;
    // Same fallback text as symbol 0's name in the table above.
    name = "Open Cir";
    return false;
}

}  // namespace kxCore
