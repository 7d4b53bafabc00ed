/*
 * Joins the colour core to a property page. The constructor makes the core's controls, the
 * response table sends each swatch click to the core's matching Choose handler, and control
 * colouring asks the core first.
 */
#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsPage.h"

#include "Trevalinor/resources/PlotColorsSymbolsIds.h"

// All nine swatches are bound here. The modal dialog binds none, so a page offers every colour
// pick while a derived dialog picks its own subset.
DEFINE_RESPONSE_TABLE1(TChoosePlotColorsPage, GenericPageableDialog)
EV_STN_CLICKED(PlotColorsSymbolsIds::PlotTextSwatch, ChoosePlotTextColor),
    EV_STN_CLICKED(PlotColorsSymbolsIds::WindowSwatch, ChooseWindowColor),
    EV_STN_CLICKED(PlotColorsSymbolsIds::FaultSwatch, ChooseFaultColor),
    EV_STN_CLICKED(PlotColorsSymbolsIds::LineationSwatch, ChooseLineationColor),
    EV_STN_CLICKED(PlotColorsSymbolsIds::LineSwatch, ChooseLineColor),
    EV_STN_CLICKED(PlotColorsSymbolsIds::PlaneSwatch, ChoosePlaneColor),
    EV_STN_CLICKED(PlotColorsSymbolsIds::SpecialSwatch, ChooseSpecialColor),
    EV_STN_CLICKED(PlotColorsSymbolsIds::PlotBackgroundSwatch, ChoosePlotBackgroundColor),
    EV_STN_CLICKED(PlotColorsSymbolsIds::PlotFrameSwatch, ChoosePlotFrameColor), END_RESPONSE_TABLE;

TChoosePlotColorsPage::TChoosePlotColorsPage(ornShared::MaskedBase<unsigned int>* changeFlags,
                                             kxCore::PlotColors* colors,
                                             kxCore::PlotSymbols* symbols,
                                             owl::TPropertySheet* sheet, const owl::TResId& icon,
                                             const char* title, const owl::TResId& resource,
                                             owl::TModule* module)
    : GenericPageableDialog(false, false, sheet, resource, title, icon, module),
      ChoosePlotColorsCore(changeFlags, colors, symbols, this) {
    // Made in the constructor so the wrappers already exist when the page's window and its child
    // controls are set up.
    ChoosePlotColorsCore::CreateControls();
}

bool TChoosePlotColorsPage::EvCtlColor(owl::THandle control, owl::TColor& background,
                                       owl::TColor& text) {
    // The || short-circuits. When the core paints a swatch, the base colouring is never asked; any
    // other control falls through to GenericPageableDialog.
    return ChoosePlotColorsCore::EvCtlColor(control, background, text) ||
           GenericPageableDialog::EvCtlColor(control, background, text);
}
