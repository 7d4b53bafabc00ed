/*
 * Puts the symbol core onto the colours page. The constructor makes the combos, SetupWindow fills
 * them, the response table applies every selection change at once, and Apply reads all ten again.
 */
#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsSymbolsPage.h"

#include "Trevalinor/resources/PlotColorsSymbolsIds.h"

// Binds each combo's selection change to its core handler, so every choice reaches the caller's
// styles as soon as it is made. The handler's CM_OPTIONCHANGED then marks the page changed.
DEFINE_RESPONSE_TABLE1(TChoosePlotColorsSymbolsPage, TChoosePlotColorsPage)
EV_CBN_SELCHANGE(PlotColorsSymbolsIds::FaultSymbol, CbnFaultSymbolSelChange),
    EV_CBN_SELCHANGE(PlotColorsSymbolsIds::LineSymbol, CbnLineSymbolSelChange),
    EV_CBN_SELCHANGE(PlotColorsSymbolsIds::LineationSymbol, CbnLineationSymbolSelChange),
    EV_CBN_SELCHANGE(PlotColorsSymbolsIds::PlaneSymbol, CbnPlaneSymbolSelChange),
    EV_CBN_SELCHANGE(PlotColorsSymbolsIds::SpecialSymbol, CbnSpecialSymbolSelChange),
    EV_CBN_SELCHANGE(PlotColorsSymbolsIds::FaultSize, CbnFaultSizeSelChange),
    EV_CBN_SELCHANGE(PlotColorsSymbolsIds::LineSize, CbnLineSizeSelChange),
    EV_CBN_SELCHANGE(PlotColorsSymbolsIds::LineationSize, CbnLineationSizeSelChange),
    EV_CBN_SELCHANGE(PlotColorsSymbolsIds::PlaneSize, CbnPlaneSizeSelChange),
    EV_CBN_SELCHANGE(PlotColorsSymbolsIds::SpecialSize, CbnSpecialSizeSelChange),
    END_RESPONSE_TABLE;

TChoosePlotColorsSymbolsPage::TChoosePlotColorsSymbolsPage(
    ornShared::MaskedBase<unsigned int>* changeFlags, kxCore::PlotColors* colors,
    kxCore::PlotSymbols* symbols, bool offerGreatCircles, owl::TPropertySheet* sheet,
    const owl::TResId& icon, const char* title, const owl::TResId& resource, owl::TModule* module)
    : TChoosePlotColorsPage(changeFlags, colors, symbols, sheet, icon, title, resource, module),
      ChoosePlotColorsSymbolsCore(changeFlags, symbols, offerGreatCircles, this) {
    ChoosePlotColorsSymbolsCore::CreateControls();
}

void TChoosePlotColorsSymbolsPage::SetupWindow() {
    // The base page is set up first, so the combo windows exist before TransferToControls fills
    // them.
    TChoosePlotColorsPage::SetupWindow();
    TransferToControls();
}

int TChoosePlotColorsSymbolsPage::Apply(owl::TNotify& notify) {
    // Re-reading is harmless. Combos already written now match their styles and add no flags; only
    // a value that still differs is written before the base Apply runs.
    TransferFromControls();
    return TChoosePlotColorsPage::Apply(notify);
}
