/*
 * Joins the tangent options core to a colours-and-symbols page, passing false to that base.
 * Tangent scaling is written on apply and on close, and no change flag is set.
 */
#include "Trevalinor/dialogs/plotoptions/ChooseTangentPlotOptPage.h"

#include "Trevalinor/dialogs/plotoptions/PlotOptionNotice.h"
#include "Trevalinor/resources/PrivateCommandIds.h"

TChooseTangentPlotOptPage::TChooseTangentPlotOptPage(
    ornShared::MaskedBase<unsigned int>* changeFlags, kxCore::TangentPlotParams* params,
    owl::TPropertySheet* sheet, const owl::TResId& icon, const char* title,
    const owl::TResId& resource, owl::TModule* module)
    : TChoosePlotColorsSymbolsPage(changeFlags, &params->getPlotColors(), &params->getPlotSymbols(),
                                   false, sheet, icon, title, resource, module),
      ChooseTangentPlotOptCore(params, this) {
    // The wrappers are made before the page's window exists, so the base setup can attach them.
    ChooseTangentPlotOptCore::CreateControls();
}

void TChooseTangentPlotOptPage::SetupWindow() {
    TChoosePlotColorsSymbolsPage::SetupWindow();
    ChooseTangentPlotOptCore::TransferToControls();
}

int TChooseTangentPlotOptPage::Apply(owl::TNotify& notify) {
    ChooseTangentPlotOptCore::TransferFromControls();
    const int result = TChoosePlotColorsSymbolsPage::Apply(notify);
    // The notice follows the base Apply, so the client sees the colours, symbols and tangent
    // scaling already stored.
    SendApplyNotice(*this, CM_APPLYTANGENT);
    return result;
}

bool TChooseTangentPlotOptPage::CanClose() {
    ChooseTangentPlotOptCore::TransferFromControls();
    // This always returns true: nothing on this page is validated.
    return true;
}
