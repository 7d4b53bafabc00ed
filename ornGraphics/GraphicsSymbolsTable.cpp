/*
 * Fills the process-wide symbol name table once and answers lookups in both directions, as well as
 * for whole name lists.
 */
#include "ornGraphics/GraphicsSymbolsTable.h"

namespace ornGraphics {

namespace {
// Shared so that the full list and the greatCircleOnly answer use the same name.
const char* const Great_Circle_Name = "Great Cir";
}

// "Null" is the flyweight's fallback for symbols without a registered name.
GraphicsSymbolsTable::GraphicsSymbolsTable() : m_names("Null") {
    m_names.registerValue(Symbol_Open_Circle, "Open Cir");
    m_names.registerValue(Symbol_Filled_Circle, "Filled Cir");
    m_names.registerValue(Symbol_Open_Square, "Open Sq");
    m_names.registerValue(Symbol_Filled_Square, "Filled Sq");
    m_names.registerValue(Symbol_Cross, "Cross");
    m_names.registerValue(Symbol_X, "X");
    m_names.registerValue(Symbol_Great_Circle, Great_Circle_Name);
    m_names.registerValue(Symbol_Horizontal_Line, "Hor Line");
    m_names.registerValue(Symbol_Vertical_Line, "Vert Line");
}

bool GraphicsSymbolsTable::get(Graphics_Symbol symbol, std::string& name) const {
    name.clear();
    return m_names.get(symbol, name);
}

bool GraphicsSymbolsTable::get(const std::string& name, Graphics_Symbol& symbol) const {
    symbol = Symbol_None;
    // Linear scan in the flyweight's order; the first exact match wins.
    for (const auto& entry : m_names) {
        if (entry.second == name) {
            symbol = entry.first;
            return true;
        }
    }
    return false;
}

void GraphicsSymbolsTable::get(std::list<std::string>& names, bool withGreatCircle,
                               bool greatCircleOnly) const {
    names.clear();
    // greatCircleOnly counts only together with withGreatCircle; alone it still yields the full
    // list without the great circle.
    if (withGreatCircle && greatCircleOnly) {
        names.push_back(Great_Circle_Name);
        return;
    }
    for (const auto& entry : m_names) {
        if (entry.first != Symbol_Great_Circle || withGreatCircle) {
            names.push_back(entry.second);
        }
    }
}

}  // namespace ornGraphics
