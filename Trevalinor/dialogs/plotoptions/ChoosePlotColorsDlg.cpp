/*
 * A standalone dialog that takes the swatch logic from ChoosePlotColorsCore by inheritance and
 * creates its swatch wrappers in the constructor, before the dialog window exists.
 */
#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsDlg.h"

TChoosePlotColorsDlg::TChoosePlotColorsDlg(ornShared::MaskedBase<unsigned int>* changeFlags,
                                           kxCore::PlotColors* colors, kxCore::PlotSymbols* symbols,
                                           owl::TWindow* parent, const owl::TResId& resource,
                                           owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      ChoosePlotColorsCore(changeFlags, colors, symbols, this) {
    // The wrappers must exist before the window is created, so they attach to their controls and
    // EvCtlColor has non-null swatches to match.
    ChoosePlotColorsCore::CreateControls();
}

bool TChoosePlotColorsDlg::EvCtlColor(owl::THandle control, owl::TColor& background,
                                      owl::TColor& text) {
    // A swatch is painted in its colour; any other control falls through to the dialog's default
    // colour handling.
    return ChoosePlotColorsCore::EvCtlColor(control, background, text) ||
           owl::TDialog::EvCtlColor(control, background, text);
}
