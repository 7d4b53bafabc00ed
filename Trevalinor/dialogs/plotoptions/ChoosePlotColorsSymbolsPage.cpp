#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsSymbolsPage.h"

#include "Trevalinor/resources/PlotColorsSymbolsIds.h"

namespace Ids = PlotColorsSymbolsIds;

DEFINE_RESPONSE_TABLE1(TChoosePlotColorsSymbolsPage, TChoosePlotColorsPage)
EV_CBN_SELCHANGE(Ids::FaultSymbol, CbnFaultSymbolSelChange),
    EV_CBN_SELCHANGE(Ids::LineSymbol, CbnLineSymbolSelChange),
    EV_CBN_SELCHANGE(Ids::LineationSymbol, CbnLineationSymbolSelChange),
    EV_CBN_SELCHANGE(Ids::PlaneSymbol, CbnPlaneSymbolSelChange),
    EV_CBN_SELCHANGE(Ids::SpecialSymbol, CbnSpecialSymbolSelChange),
    EV_CBN_SELCHANGE(Ids::FaultSize, CbnFaultSizeSelChange),
    EV_CBN_SELCHANGE(Ids::LineSize, CbnLineSizeSelChange),
    EV_CBN_SELCHANGE(Ids::LineationSize, CbnLineationSizeSelChange),
    EV_CBN_SELCHANGE(Ids::PlaneSize, CbnPlaneSizeSelChange),
    EV_CBN_SELCHANGE(Ids::SpecialSize, CbnSpecialSizeSelChange), END_RESPONSE_TABLE;

TChoosePlotColorsSymbolsPage::TChoosePlotColorsSymbolsPage(
    ornShared::MaskedBase<unsigned int>* changeFlags, kxCore::PlotColors* colors,
    kxCore::PlotSymbols* symbols, bool offerGreatCircles, owl::TPropertySheet* sheet,
    const owl::TResId& icon, const char* title, const owl::TResId& resource, owl::TModule* module)
    : TChoosePlotColorsPage(changeFlags, colors, symbols, sheet, icon, title, resource, module),
      ChoosePlotColorsSymbolsCore(changeFlags, symbols, offerGreatCircles, this) {
    ChoosePlotColorsSymbolsCore::CreateControls();
}

void TChoosePlotColorsSymbolsPage::SetupWindow() {
    TChoosePlotColorsPage::SetupWindow();
    TransferToControls();
}

int TChoosePlotColorsSymbolsPage::Apply(owl::TNotify& notify) {
    TransferFromControls();
    return TChoosePlotColorsPage::Apply(notify);
}
