#pragma once

// ChoosePlotColorsSymbolsCore: the symbol and size combos of the five data
// kinds (faults, lines, lineations, planes, special data). A choice that
// differs from the live style is written into it, ORs the kind's change
// flags into the caller's mask and sends CM_OPTIONCHANGED to the owner; a
// choice equal to the live style does nothing, so choosing 4 and then 3
// again leaves 3. A page binds the selection changes so that choices act at
// once; a modal dialog runs TransferFromControls at OK instead.

#include "Trevalinor/dialogs/controls/PlotSymbolsComboBox.h"
#include "ornGraphics/GraphicsStyle.h"
#include "ornShared/MaskedBase.h"
#include "platform/owl/Window.h"
#include "tlCore/plots/PlotSymbols.h"

class ChoosePlotColorsSymbolsCore {
public:
    // offerGreatCircles: whether the fault and plane symbol combos offer
    // "Great Cir" (the stereo page).
    ChoosePlotColorsSymbolsCore(ornShared::MaskedBase<unsigned int>* changeFlags,
                                kxCore::PlotSymbols* symbols, bool offerGreatCircles,
                                owl::TWindow* owner);
    virtual ~ChoosePlotColorsSymbolsCore();

    // The ten combo wrappers on the owner (which deletes them).
    void CreateControls();
    // Fills the combos and selects each style's symbol and size.
    void TransferToControls();
    // Runs the ten handlers: the five symbols, then the five sizes.
    void TransferFromControls();

    void CbnFaultSymbolSelChange();
    void CbnLineSymbolSelChange();
    void CbnLineationSymbolSelChange();
    void CbnPlaneSymbolSelChange();
    void CbnSpecialSymbolSelChange();
    void CbnFaultSizeSelChange();
    void CbnLineSizeSelChange();
    void CbnLineationSizeSelChange();
    void CbnPlaneSizeSelChange();
    void CbnSpecialSizeSelChange();

protected:
    ornShared::MaskedBase<unsigned int>* ChangeFlags;
    kxCore::PlotSymbols* Symbols;
    PlotSymbolsComboBox* FaultSymbolCombo = nullptr;
    PlotSymbolsComboBox* LineSymbolCombo = nullptr;
    PlotSymbolsComboBox* LineationSymbolCombo = nullptr;
    PlotSymbolsComboBox* PlaneSymbolCombo = nullptr;
    PlotSymbolsComboBox* SpecialSymbolCombo = nullptr;
    PlotSymbolsComboBox* FaultSizeCombo = nullptr;
    PlotSymbolsComboBox* LineSizeCombo = nullptr;
    PlotSymbolsComboBox* LineationSizeCombo = nullptr;
    PlotSymbolsComboBox* PlaneSizeCombo = nullptr;
    PlotSymbolsComboBox* SpecialSizeCombo = nullptr;
    bool OfferGreatCircles;
    owl::TWindow* Owner;

private:
    void SymbolChanged(PlotSymbolsComboBox* combo, ornGraphics::GraphicsStyle& style,
                       unsigned int flags);
    void SizeChanged(PlotSymbolsComboBox* combo, ornGraphics::GraphicsStyle& style,
                     unsigned int flags);
    void Changed(unsigned int flags);
};
