#pragma once

#include <list>
#include <string>

#include "ornGraphics/GraphicsEnums.h"
#include "ornShared/Flyweight.h"
#include "ornShared/Singleton.h"

namespace ornGraphics {

// The process-wide names of the plot symbols, through which the dialogs fill
// and read their symbol lists. Names missing from it read "Null".
class GraphicsSymbolsTable : public ornShared::Singleton<GraphicsSymbolsTable> {
public:
    ~GraphicsSymbolsTable() override = default;

    // The symbol's name and true; "Null" and false for a symbol without one.
    bool get(Graphics_Symbol symbol, std::string& name) const;
    // The symbol of an exact (case-sensitive) name; 12 and false on a miss.
    bool get(const std::string& name, Graphics_Symbol& symbol) const;
    // Every name in symbol order, without "Great Cir" unless withGreatCircle;
    // with both flags, "Great Cir" alone.
    void get(std::list<std::string>& names, bool withGreatCircle, bool greatCircleOnly) const;

private:
    friend class ornShared::Singleton<GraphicsSymbolsTable>;
    GraphicsSymbolsTable();

    ornShared::Flyweight<Graphics_Symbol, std::string> m_names;
};

}  // namespace ornGraphics
