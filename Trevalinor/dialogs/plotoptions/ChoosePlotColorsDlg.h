#pragma once

// TChoosePlotColorsDlg: a modal dialog with the nine plot colour swatches,
// painted in their colours. It binds no swatch clicks: a derived dialog
// binds those it offers (EV_STN_CLICKED(PlotColorsSymbolsIds::..., Choose...)).
// The template comes from the derived dialog (PlotColorsSymbolsBlock.h).

#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsCore.h"
#include "platform/owl/Dialog.h"

class TChoosePlotColorsDlg : public owl::TDialog, public ChoosePlotColorsCore {
public:
    TChoosePlotColorsDlg(ornShared::MaskedBase<unsigned int>* changeFlags,
                         kxCore::PlotColors* colors, kxCore::PlotSymbols* symbols,
                         owl::TWindow* parent, const owl::TResId& resource,
                         owl::TModule* module = nullptr);

    bool EvCtlColor(owl::THandle control, owl::TColor& background, owl::TColor& text) override;
    bool CanClose() override { return true; }
};
