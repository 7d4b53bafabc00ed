#pragma once

// TChoosePlotColorsSymbolsPage: the colours page with the symbol and size
// combos of the five data kinds and every swatch click bound (the base of
// the stereo and tangent option pages). Every pick and choice is written at
// once into the caller's colours and styles with its change flags and marks
// the page changed; Apply reads the combos once more.

#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsPage.h"
#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsSymbolsCore.h"

class TChoosePlotColorsSymbolsPage : public TChoosePlotColorsPage,
                                     public ChoosePlotColorsSymbolsCore {
public:
    TChoosePlotColorsSymbolsPage(ornShared::MaskedBase<unsigned int>* changeFlags,
                                 kxCore::PlotColors* colors, kxCore::PlotSymbols* symbols,
                                 bool offerGreatCircles, owl::TPropertySheet* sheet,
                                 const owl::TResId& icon, const char* title,
                                 const owl::TResId& resource, owl::TModule* module = nullptr);

    int Apply(owl::TNotify& notify) override;

protected:
    // Both cores hold the same mask, styles and owner.
    using ChoosePlotColorsCore::ChangeFlags;
    using ChoosePlotColorsCore::Owner;
    using ChoosePlotColorsCore::Symbols;

    void SetupWindow() override;

    DECLARE_RESPONSE_TABLE(TChoosePlotColorsSymbolsPage);
};
