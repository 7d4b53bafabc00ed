#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsPage.h"

#include "Trevalinor/resources/PlotColorsSymbolsIds.h"

namespace Ids = PlotColorsSymbolsIds;

DEFINE_RESPONSE_TABLE1(TChoosePlotColorsPage, GenericPageableDialog)
EV_STN_CLICKED(Ids::PlotTextSwatch, ChoosePlotTextColor),
    EV_STN_CLICKED(Ids::WindowSwatch, ChooseWindowColor),
    EV_STN_CLICKED(Ids::FaultSwatch, ChooseFaultColor),
    EV_STN_CLICKED(Ids::LineationSwatch, ChooseLineationColor),
    EV_STN_CLICKED(Ids::LineSwatch, ChooseLineColor),
    EV_STN_CLICKED(Ids::PlaneSwatch, ChoosePlaneColor),
    EV_STN_CLICKED(Ids::SpecialSwatch, ChooseSpecialColor),
    EV_STN_CLICKED(Ids::PlotBackgroundSwatch, ChoosePlotBackgroundColor),
    EV_STN_CLICKED(Ids::PlotFrameSwatch, ChoosePlotFrameColor), END_RESPONSE_TABLE;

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
