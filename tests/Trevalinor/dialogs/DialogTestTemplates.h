#pragma once

// Templates for the dialog bases that have none of their own (the derived
// dialogs and pages bring theirs), built from the same rows as those.
namespace DialogTestTemplates {
constexpr int PlotColorsSymbols = 9620;  // the colours and symbols block, OK, Cancel
constexpr int PlotOption = 9621;         // one style's swatch and combos, OK, Cancel
}  // namespace DialogTestTemplates
