#pragma once

#include <list>
#include <map>
#include <string>

#include "ornGraphics/HSVColor.h"
#include "ornGraphics/RGBColor.h"

namespace ornGraphics {

// Maps an RGB colour to the index of the nearest colour of a fixed palette.
// Entries are kept in lists by hue (the order of the exported table).
class IndexedColorTable {
public:
    struct Entry {
        HSVColor colour;
        unsigned index = 0;
        bool operator==(const Entry& other) const {
            return colour == other.colour && index == other.index;
        }
    };
    using HueList = std::list<Entry>;

    IndexedColorTable() = default;
    IndexedColorTable(const IndexedColorTable&) = default;
    IndexedColorTable& operator=(const IndexedColorTable&) = default;
    ~IndexedColorTable() = default;
    bool operator==(const IndexedColorTable& other) const { return m_hues == other.m_hues; }

    void addColor(const HSVColor& colour, unsigned index);
    void addColor(const RGBColor& colour, unsigned index);

    // The index of the palette entry nearest to the colour in RGB (squared
    // distance of the entry's colour as HSVToRGB gives it); on ties the entry
    // of the lower hue, then the earlier one of its list. False only for an
    // empty table, index untouched.
    bool closestColor(const RGBColor& colour, unsigned& index) const;

    // Number of hue keys, not of entries.
    unsigned size() const { return static_cast<unsigned>(m_hues.size()); }
    const std::map<float, HueList>& hues() const { return m_hues; }

    // Writes the table as text to a new file; nothing when it cannot be opened.
    void exportTable(const std::string& fileName) const;

    // Fills the table with the palette of DXF colour numbers 1 to 249.
    void fillDxfPalette();

private:
    std::map<float, HueList> m_hues;
};

}  // namespace ornGraphics
