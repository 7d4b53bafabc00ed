#pragma once

// The colour swatch, size combo and symbol combo of a dialog that edits one
// graphics style through GenericPlotOptCore.
namespace GenericPlotOptIds {
constexpr int ColorSwatch = 3088, SizeCombo = 3089, SymbolCombo = 3090;
}
