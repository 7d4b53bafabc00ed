/*
 * Maps colours to numbered palette entries: entries are kept as HSV, grouped in m_hues under their
 * exact hue, and a query returns the index of the entry nearest in RGB. addColor() with an RGB
 * colour converts it to HSV first. fillDxfPalette() loads a fixed DXF-style numbering, and
 * exportTable() writes every entry as text.
 */
#include "ornGraphics/IndexedColorTable.h"

#include <fstream>
#include <locale>

namespace ornGraphics {

namespace {

// The squared distance of two colours in RGB.
int rgbDistance(const RGBColor& a, const RGBColor& b) {
    // The largest possible distance, 3 x 255 x 255 = 195075, fits an int.
    const int dr = a.r() - b.r();
    const int dg = a.g() - b.g();
    const int db = a.b() - b.b();
    return dr * dr + dg * dg + db * db;
}

}  // namespace

void IndexedColorTable::addColor(const HSVColor& colour, unsigned index) {
    // Hues are compared exactly as keys; entries of one hue keep their order of addition, and a
    // repeated index is stored again.
    m_hues[colour.H()].push_back(Entry{colour, index});
}

void IndexedColorTable::addColor(const RGBColor& colour, unsigned index) {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
    colour.RGBToHSV(h, s, v);
    addColor(HSVColor(h, s, v), index);
}

// Comparing in RGB treats greys and white like every other colour: in HSV
// they have no hue, and saturation and value alone tie across the hues.
bool IndexedColorTable::closestColor(const RGBColor& colour, unsigned& index) const {
    int best = 0;
    const Entry* found = nullptr;
    for (const auto& [hue, list] : m_hues) {
        for (const auto& entry : list) {
            RGBColor candidate;
            // Each entry is converted back to RGB on every query.
            candidate.HSVToRGB(entry.colour.H(), entry.colour.S(), entry.colour.V());
            const int distance = rgbDistance(colour, candidate);
            // Strict less-than keeps the first of equal distances, in hue order, then order of
            // addition. An empty table returns false and leaves index unchanged.
            if (found == nullptr || distance < best) {
                best = distance;
                found = &entry;
            }
        }
    }
    if (found == nullptr) {
        return false;
    }
    index = found->index;
    return true;
}

void IndexedColorTable::exportTable(const std::string& fileName) const {
    std::ofstream out(fileName);
    if (!out) {
        return;
    }
    out.imbue(std::locale::classic());
    // The count is the number of distinct hues, not of entries.
    out << "DXF Color table size = " << m_hues.size() << "\n";
    for (const auto& [hue, list] : m_hues) {
        for (const auto& entry : list) {
            out << "HSV : " << entry.colour.H() << " , " << entry.colour.S() << " , "
                << entry.colour.V() << " Index : " << entry.index << "\n";
        }
    }
}

void IndexedColorTable::fillDxfPalette() {
    addColor(RGBColor(255, 0, 0), 1);
    addColor(RGBColor(255, 255, 0), 2);
    addColor(RGBColor(0, 255, 0), 3);
    addColor(RGBColor(0, 255, 255), 4);
    addColor(RGBColor(0, 0, 255), 5);
    addColor(RGBColor(255, 0, 255), 6);
    // Indices 7 to 9 are all black.
    for (unsigned i = 7; i <= 9; ++i) {
        addColor(RGBColor(0, 0, 0), i);
    }
    const float values[] = {255.0f, 166.0f, 128.0f, 77.0f, 38.0f};
    for (int step = 0; step < 24; ++step) {
        const float hue = static_cast<float>(step * 15);
        // Each 15-degree hue step owns ten indices, alternating saturation 1 and 0.5 over five
        // values: step 2 (hue 30) gives 30 = (30, 1, 255), 31 = (30, 0.5, 255), 32 = (30, 1, 166),
        // and step 23 ends at 249.
        unsigned n = 10 + static_cast<unsigned>(step) * 10;
        for (float value : values) {
            addColor(HSVColor(hue, 1.0f, value), n++);
            addColor(HSVColor(hue, 0.5f, value), n++);
        }
    }
}

}  // namespace ornGraphics
