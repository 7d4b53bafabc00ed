#pragma once

// TChoosePlotColorsPage: a property page with the nine plot colour swatches,
// painted in their colours, each opening its colour pick when clicked;
// CM_OPTIONCHANGED from a pick marks the page changed in its sheet. The
// template comes from the derived page.

#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsCore.h"
#include "Trevalinor/shell/GenericPageableDialog.h"

class TChoosePlotColorsPage : public GenericPageableDialog, public ChoosePlotColorsCore {
public:
    TChoosePlotColorsPage(ornShared::MaskedBase<unsigned int>* changeFlags,
                          kxCore::PlotColors* colors, kxCore::PlotSymbols* symbols,
                          owl::TPropertySheet* sheet, const owl::TResId& icon, const char* title,
                          const owl::TResId& resource, owl::TModule* module = nullptr);

    bool EvCtlColor(owl::THandle control, owl::TColor& background, owl::TColor& text) override;

    DECLARE_RESPONSE_TABLE(TChoosePlotColorsPage);
};
