#pragma once

// Translation between combos and the symbol or size of a graphics style.
// A symbol combo lists symbol names (PlotSymbolsComboBox); a size combo
// lists "1" to "5" (FillSizeList), entry i standing for size i + 1.

#include "ornGraphics/GraphicsEnums.h"
#include "platform/owl/Controls.h"

// Fills a size combo with "1" to "5" (its text emptied, nothing selected).
void FillSizeList(owl::TComboBox* combo);

// The selected entry 0 to 4 as size 1 to 5 and true; false (size unchanged)
// without a selection or a combo.
bool GetGraphicsSizeFromCombo(owl::TComboBox* combo, ornGraphics::Graphics_Size& size);
// Selects the entry of size 1 to 5; any other size shows as "3".
void SelectGraphicsSizeInCombo(owl::TComboBox* combo, const ornGraphics::Graphics_Size& size);
// The symbol named by the combo's text and true; false without a combo, and
// symbol 12 (none) and false for a text that names no symbol.
bool GetGraphicsSymbolFromCombo(owl::TComboBox* combo, ornGraphics::Graphics_Symbol& symbol);
// Selects the symbol's name; a symbol without a name selects nothing.
void SelectGraphicsSymbolInCombo(owl::TComboBox* combo, const ornGraphics::Graphics_Symbol& symbol);
