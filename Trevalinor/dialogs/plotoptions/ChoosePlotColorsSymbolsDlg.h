#pragma once

// TChoosePlotColorsSymbolsDlg: the modal colours dialog with the symbol and
// size combos of the five data kinds (the base of the fault analysis
// dialog). The combos change nothing while it is open; OK writes each one
// that differs from its live style, with its change flags.

#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsDlg.h"
#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsSymbolsCore.h"

class TChoosePlotColorsSymbolsDlg : public TChoosePlotColorsDlg,
                                    public ChoosePlotColorsSymbolsCore {
public:
    TChoosePlotColorsSymbolsDlg(ornShared::MaskedBase<unsigned int>* changeFlags,
                                kxCore::PlotColors* colors, kxCore::PlotSymbols* symbols,
                                bool offerGreatCircles, owl::TWindow* parent,
                                const owl::TResId& resource, owl::TModule* module = nullptr);

protected:
    // Both cores hold the same mask, styles and owner.
    using ChoosePlotColorsCore::ChangeFlags;
    using ChoosePlotColorsCore::Owner;
    using ChoosePlotColorsCore::Symbols;

    void SetupWindow() override;
    bool CanClose() override;
};
