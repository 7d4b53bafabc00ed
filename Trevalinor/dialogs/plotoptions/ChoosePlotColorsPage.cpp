#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsPage.h"

TChoosePlotColorsPage::TChoosePlotColorsPage(ornShared::MaskedBase<unsigned int>* changeFlags,
                                             kxCore::PlotColors* colors,
                                             kxCore::PlotSymbols* symbols,
                                             owl::TPropertySheet* sheet, const owl::TResId& icon,
                                             const char* title, const owl::TResId& resource,
                                             owl::TModule* module)
    : GenericPageableDialog(false, false, sheet, resource, title, icon, module),
      ChoosePlotColorsCore(changeFlags, colors, symbols, this) {
    ChoosePlotColorsCore::CreateControls();
}

bool TChoosePlotColorsPage::EvCtlColor(owl::THandle control, owl::TColor& background,
                                       owl::TColor& text) {
    return ChoosePlotColorsCore::EvCtlColor(control, background, text) ||
           GenericPageableDialog::EvCtlColor(control, background, text);
}
