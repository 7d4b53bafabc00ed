#include "ornGraphics/IndexedColorTable.h"

#include <cmath>
#include <fstream>
#include <locale>

namespace ornGraphics {

namespace {

float hueGap(float a, float b) {
    const float d = std::fabs(a - b);
    return std::min(d, 360.0f - d);
}

}  // namespace

void IndexedColorTable::addColor(const HSVColor& colour, unsigned index) {
    m_hues[colour.H()].push_back(Entry{colour, index});
}

void IndexedColorTable::addColor(const RGBColor& colour, unsigned index) {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
    colour.RGBToHSV(h, s, v);
    addColor(HSVColor(h, s, v), index);
}

bool IndexedColorTable::closestColor(const RGBColor& colour, unsigned& index) const {
    if (m_hues.empty()) {
        return false;
    }
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
    colour.RGBToHSV(h, s, v);
    const HSVColor wanted(h, s, v);

    // A colour without hue is compared with every list; otherwise with the
    // list whose hue is nearest round the circle (the lower hue on a tie).
    const HueList* nearestList = nullptr;
    if (wanted.S() != 0.0f) {
        float bestGap = 1e20f;
        for (const auto& [hue, list] : m_hues) {
            const float gap = hueGap(hue, wanted.H());
            if (gap < bestGap) {
                bestGap = gap;
                nearestList = &list;
            }
        }
    }
    float best = 1e20f;
    const Entry* found = nullptr;
    const auto search = [&](const HueList& list) {
        for (const auto& entry : list) {
            const float ds = wanted.S() - entry.colour.S();
            const float dv = wanted.V() - entry.colour.V();
            const float distance = ds * ds + dv * dv;
            if (distance < best) {
                best = distance;
                found = &entry;
            }
        }
    };
    if (nearestList != nullptr) {
        search(*nearestList);
    } else {
        for (const auto& [hue, list] : m_hues) {
            search(list);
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
    for (unsigned i = 7; i <= 9; ++i) {
        addColor(RGBColor(0, 0, 0), i);
    }
    const float values[] = {255.0f, 166.0f, 128.0f, 77.0f, 38.0f};
    for (int step = 0; step < 24; ++step) {
        const float hue = static_cast<float>(step * 15);
        unsigned n = 10 + static_cast<unsigned>(step) * 10;
        for (float value : values) {
            addColor(HSVColor(hue, 1.0f, value), n++);
            addColor(HSVColor(hue, 0.5f, value), n++);
        }
    }
}

}  // namespace ornGraphics
