/*
 * Translates between a combo box and a graphics size or symbol. A size maps by position: entry i
 * stands for size i + 1. A symbol maps by name through the shared symbols table, in both
 * directions. The getters and selectors return early on a null combo.
 */
#include "Trevalinor/dialogs/controls/GraphicsStyleCombos.h"

#include <list>
#include <string>

#include "Trevalinor/shell/DialogControls.h"
#include "ornGraphics/GraphicsSymbolsTable.h"

namespace {
constexpr int SizeCount = 5;
}

void FillSizeList(owl::TComboBox* combo) {
    FillComboBox(combo, {"1", "2", "3", "4", "5"});
}

bool GetGraphicsSizeFromCombo(owl::TComboBox* combo, ornGraphics::Graphics_Size& size) {
    if (!combo) return false;
    const int index = combo->GetSelIndex();
    // No selection gives -1, and an index past the fifth entry also fails; both leave size
    // untouched. Index 2, for example, yields size 3.
    if (index < 0 || index >= SizeCount) return false;
    size = static_cast<ornGraphics::Graphics_Size>(index + 1);
    return true;
}

void SelectGraphicsSizeInCombo(owl::TComboBox* combo, const ornGraphics::Graphics_Size& size) {
    if (!combo) return;
    const bool named = size >= ornGraphics::Size_1 && size <= ornGraphics::Size_5;
    // An out-of-range size falls back to entry Size_3 - 1, the "3" entry.
    SetComboBoxSelIndex(combo, named ? size - 1 : ornGraphics::Size_3 - 1);
}

bool GetGraphicsSymbolFromCombo(owl::TComboBox* combo, ornGraphics::Graphics_Symbol& symbol) {
    if (!combo) return false;
    std::string name;
    GetComboBoxText(combo, name);
    // The lookup goes from name to symbol in the shared table; what symbol gets on an unknown name
    // is up to the table.
    return ornGraphics::GraphicsSymbolsTable::instance().get(name, symbol);
}

void SelectGraphicsSymbolInCombo(owl::TComboBox* combo,
                                 const ornGraphics::Graphics_Symbol& symbol) {
    if (!combo) return;
    std::string name;
    // The combo text is set only when the table has a name for the symbol; otherwise the combo
    // keeps its current text.
    if (ornGraphics::GraphicsSymbolsTable::instance().get(symbol, name))
        SetComboBoxText(combo, name);
}
