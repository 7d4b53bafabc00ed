#pragma once

// ChoosePlotColorsCore: the nine colour swatches of the plot option pages
// (plot text, background, frame, window and the five data kinds). A pick is
// written at once into the caller's PlotColors or PlotSymbols, ORs its
// change flag (where the colour has one) into the caller's mask and sends
// CM_OPTIONCHANGED to the owner; the caller keeps copies to restore on
// Cancel. The owner binds the clicks it wants (EV_STN_CLICKED(id, Choose...))
// and paints through EvCtlColor.

#include "ornShared/MaskedBase.h"
#include "platform/owl/Controls.h"
#include "tlCore/plots/PlotColors.h"
#include "tlCore/plots/PlotSymbols.h"

class ChoosePlotColorsCore {
public:
    ChoosePlotColorsCore(ornShared::MaskedBase<unsigned int>* changeFlags,
                         kxCore::PlotColors* colors, kxCore::PlotSymbols* symbols,
                         owl::TWindow* owner);
    virtual ~ChoosePlotColorsCore();

    // The nine swatch wrappers on the owner (which deletes them).
    void CreateControls();

    void ChoosePlotTextColor();
    void ChoosePlotBackgroundColor();
    void ChoosePlotFrameColor();
    void ChooseWindowColor();
    void ChooseFaultColor();
    void ChooseLineationColor();
    void ChooseLineColor();
    void ChoosePlaneColor();
    void ChooseSpecialColor();

    // A swatch in its colour; false for any other control.
    bool EvCtlColor(owl::THandle control, owl::TColor& background, owl::TColor& text) const;

protected:
    ornShared::MaskedBase<unsigned int>* ChangeFlags;
    kxCore::PlotColors* Colors;
    kxCore::PlotSymbols* Symbols;
    owl::TStatic* PlotTextSwatch = nullptr;
    owl::TStatic* PlotBackgroundSwatch = nullptr;
    owl::TStatic* PlotFrameSwatch = nullptr;
    owl::TStatic* WindowSwatch = nullptr;
    owl::TStatic* FaultSwatch = nullptr;
    owl::TStatic* LineationSwatch = nullptr;
    owl::TStatic* LineSwatch = nullptr;
    owl::TStatic* PlaneSwatch = nullptr;
    owl::TStatic* SpecialSwatch = nullptr;
    owl::TWindow* Owner;

private:
    // The picker from current; a different colour goes to store, sets flag
    // (0: none) and tells the owner.
    template <typename Store>
    void Choose(const ornGraphics::RGBColor& current, unsigned int flag, Store store);
};
