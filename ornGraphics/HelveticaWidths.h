#pragma once

#include <string>

namespace ornGraphics {

// The advance width of text set in Helvetica, or in a font that shares its
// widths (Arial, Nimbus Sans), at size output units to the em. Bytes outside
// printable ASCII count as a lower-case "n"; the continuation bytes of a UTF-8
// character count nothing, so each character counts once.
float helveticaTextWidth(const std::string& text, float size);

// The height of one line of such text at size units to the em: from the
// font's lowest descender to its highest ascender.
float helveticaLineHeight(float size);

}  // namespace ornGraphics
