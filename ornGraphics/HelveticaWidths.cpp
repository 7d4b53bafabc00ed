#include "ornGraphics/HelveticaWidths.h"

namespace ornGraphics {

namespace {

// Advance widths of the characters 32 to 126, in thousandths of an em.
constexpr int Ascii_Widths[95] = {
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // sp to /
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // 0 to ?
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // @ to O
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // P to _
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // ` to o
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};      // p to ~
constexpr int Other_Width = 556;
constexpr float Line_Height_Per_Em = 1.156f;  // descender 0.225 below, ascender 0.931 above

}  // namespace

float helveticaTextWidth(const std::string& text, float size) {
    long thousandths = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte <= 126)
            thousandths += Ascii_Widths[byte - 32];
        else if ((byte & 0xC0) != 0x80)
            thousandths += Other_Width;
    }
    return static_cast<float>(thousandths) * size / 1000.0f;
}

float helveticaLineHeight(float size) {
    return Line_Height_Per_Em * size;
}

}  // namespace ornGraphics
