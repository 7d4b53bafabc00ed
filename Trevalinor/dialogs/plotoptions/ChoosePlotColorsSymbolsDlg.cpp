/*
 * Puts the symbol core into the modal colours dialog. The combos are made in the constructor and
 * filled after the base SetupWindow. Their values are read back once, in CanClose.
 */
#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsSymbolsDlg.h"

TChoosePlotColorsSymbolsDlg::TChoosePlotColorsSymbolsDlg(
    ornShared::MaskedBase<unsigned int>* changeFlags, kxCore::PlotColors* colors,
    kxCore::PlotSymbols* symbols, bool offerGreatCircles, owl::TWindow* parent,
    const owl::TResId& resource, owl::TModule* module)
    : TChoosePlotColorsDlg(changeFlags, colors, symbols, parent, resource, module),
      ChoosePlotColorsSymbolsCore(changeFlags, symbols, offerGreatCircles, this) {
    ChoosePlotColorsSymbolsCore::CreateControls();
}

void TChoosePlotColorsSymbolsDlg::SetupWindow() {
    // The base SetupWindow runs first so the combo windows exist before they are filled.
    TChoosePlotColorsDlg::SetupWindow();
    TransferToControls();
}

bool TChoosePlotColorsSymbolsDlg::CanClose() {
    // Writes each combo that differs from its style, with its flags. Closing is never refused.
    TransferFromControls();
    return true;
}
