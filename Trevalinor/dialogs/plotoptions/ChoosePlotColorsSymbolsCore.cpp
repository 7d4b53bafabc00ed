/*
 * Keeps the symbol and size combos of the five data kinds in step with the caller's PlotSymbols.
 * The owner calls CreateControls from its constructor and TransferToControls after its
 * SetupWindow. Each selection handler then reads its combo and compares the value with the live
 * style. It writes only a differing value and then calls Changed, which sets the kind's flags in
 * the shared mask and sends CM_OPTIONCHANGED synchronously to the owner. TransferFromControls
 * simply runs all ten handlers, so unchanged combos add no flags.
 */
#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsSymbolsCore.h"

#include "Trevalinor/dialogs/controls/GraphicsStyleCombos.h"
#include "Trevalinor/resources/PlotColorsSymbolsIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "tlCore/plots/PlotState.h"

using kxCore::PlotState;

namespace {
// Passed to every PlotSymbolsComboBox wrapper, symbol and size alike.
constexpr owl::uint ComboLimit = 10;
}

ChoosePlotColorsSymbolsCore::ChoosePlotColorsSymbolsCore(
    ornShared::MaskedBase<unsigned int>* changeFlags, kxCore::PlotSymbols* symbols,
    bool offerGreatCircles, owl::TWindow* owner)
    : ChangeFlags(changeFlags),
      Symbols(symbols),
      OfferGreatCircles(offerGreatCircles),
      Owner(owner) {}

// The combos are the owner's children: it deletes them when it goes.
ChoosePlotColorsSymbolsCore::~ChoosePlotColorsSymbolsCore() = default;

void ChoosePlotColorsSymbolsCore::CreateControls() {
    // Every wrapper is parented to Owner, so they belong to the owning dialog or page rather than
    // to this core.
    auto make = [this](int id) { return new PlotSymbolsComboBox(Owner, id, ComboLimit); };
    FaultSymbolCombo = make(PlotColorsSymbolsIds::FaultSymbol);
    LineSymbolCombo = make(PlotColorsSymbolsIds::LineSymbol);
    LineationSymbolCombo = make(PlotColorsSymbolsIds::LineationSymbol);
    PlaneSymbolCombo = make(PlotColorsSymbolsIds::PlaneSymbol);
    SpecialSymbolCombo = make(PlotColorsSymbolsIds::SpecialSymbol);
    FaultSizeCombo = make(PlotColorsSymbolsIds::FaultSize);
    LineSizeCombo = make(PlotColorsSymbolsIds::LineSize);
    LineationSizeCombo = make(PlotColorsSymbolsIds::LineationSize);
    PlaneSizeCombo = make(PlotColorsSymbolsIds::PlaneSize);
    SpecialSizeCombo = make(PlotColorsSymbolsIds::SpecialSize);
}

void ChoosePlotColorsSymbolsCore::TransferToControls() {
    // Holds a reference to the live style, so the table reads the styles' current values each time
    // TransferToControls runs.
    struct Kind {
        PlotSymbolsComboBox *Symbol, *Size;
        const ornGraphics::GraphicsStyle& Style;
        bool GreatCircle;
    };
    // Only faults and planes may offer great circles, and only when OfferGreatCircles is set;
    // lines, lineations and special data never do.
    const Kind kinds[] = {
        {FaultSymbolCombo, FaultSizeCombo, Symbols->faultStyle(), OfferGreatCircles},
        {LineSymbolCombo, LineSizeCombo, Symbols->lineStyle(), false},
        {LineationSymbolCombo, LineationSizeCombo, Symbols->lineationStyle(), false},
        {PlaneSymbolCombo, PlaneSizeCombo, Symbols->planeStyle(), OfferGreatCircles},
        {SpecialSymbolCombo, SpecialSizeCombo, Symbols->specialStyle(), false}};
    for (const Kind& k : kinds) {
        // The pointers stay null until CreateControls, so a call made before it fills and selects
        // nothing.
        if (k.Symbol) {
            k.Symbol->FillSymbolList(k.GreatCircle, false);
            SelectGraphicsSymbolInCombo(k.Symbol, k.Style.getSymbol());
        }
        if (k.Size) {
            FillSizeList(k.Size);
            SelectGraphicsSizeInCombo(k.Size, k.Style.getSize());
        }
    }
}

void ChoosePlotColorsSymbolsCore::TransferFromControls() {
    // Symbols are handled before sizes. Each handler raises only its own flags, so the mask ends
    // up the same in either order.
    CbnFaultSymbolSelChange();
    CbnLineSymbolSelChange();
    CbnLineationSymbolSelChange();
    CbnPlaneSymbolSelChange();
    CbnSpecialSymbolSelChange();
    CbnFaultSizeSelChange();
    CbnLineSizeSelChange();
    CbnLineationSizeSelChange();
    CbnPlaneSizeSelChange();
    CbnSpecialSizeSelChange();
}

// A null mask skips the flags but still notifies the owner, and a null owner skips the notice.
// Either may be absent.
void ChoosePlotColorsSymbolsCore::Changed(unsigned int flags) {
    if (ChangeFlags) ChangeFlags->set(flags);
    if (Owner) Owner->SendCommand(CM_OPTIONCHANGED);
}

void ChoosePlotColorsSymbolsCore::SymbolChanged(PlotSymbolsComboBox* combo,
                                                ornGraphics::GraphicsStyle& style,
                                                unsigned int flags) {
    ornGraphics::Graphics_Symbol symbol = style.getSymbol();
    // symbol starts as the live value, so a failed read or an unchanged choice returns with no
    // write and no flags. For example, live symbol 3 with 3 still selected does nothing.
    if (!GetGraphicsSymbolFromCombo(combo, symbol) || symbol == style.getSymbol()) return;
    style.setSymbol(symbol);
    Changed(flags);
}

void ChoosePlotColorsSymbolsCore::SizeChanged(PlotSymbolsComboBox* combo,
                                              ornGraphics::GraphicsStyle& style,
                                              unsigned int flags) {
    ornGraphics::Graphics_Size size = style.getSize();
    // Same rule as SymbolChanged. A size read that fails, or one that matches the style, leaves
    // both the style and the mask untouched.
    if (!GetGraphicsSizeFromCombo(combo, size) || size == style.getSize()) return;
    style.setSize(size);
    Changed(flags);
}

void ChoosePlotColorsSymbolsCore::CbnFaultSymbolSelChange() {
    SymbolChanged(FaultSymbolCombo, Symbols->faultStyle(), PlotState::Fault_Symbol_Changed);
}
void ChoosePlotColorsSymbolsCore::CbnLineSymbolSelChange() {
    SymbolChanged(LineSymbolCombo, Symbols->lineStyle(), PlotState::Line_Symbol_Changed);
}
void ChoosePlotColorsSymbolsCore::CbnLineationSymbolSelChange() {
    SymbolChanged(LineationSymbolCombo, Symbols->lineationStyle(),
                  PlotState::Lineation_Symbol_Changed);
}
void ChoosePlotColorsSymbolsCore::CbnPlaneSymbolSelChange() {
    SymbolChanged(PlaneSymbolCombo, Symbols->planeStyle(), PlotState::Plane_Symbol_Changed);
}
void ChoosePlotColorsSymbolsCore::CbnSpecialSymbolSelChange() {
    SymbolChanged(SpecialSymbolCombo, Symbols->specialStyle(), PlotState::Special_Symbol_Changed);
}

// A size change also flags the kind's symbol: the plot redraws the kind's
// symbols at the new size.
void ChoosePlotColorsSymbolsCore::CbnFaultSizeSelChange() {
    // For example, a new fault size raises Fault_Size_Changed and Fault_Symbol_Changed together,
    // while a new fault symbol alone raises only Fault_Symbol_Changed.
    SizeChanged(FaultSizeCombo, Symbols->faultStyle(),
                PlotState::Fault_Size_Changed | PlotState::Fault_Symbol_Changed);
}
void ChoosePlotColorsSymbolsCore::CbnLineSizeSelChange() {
    SizeChanged(LineSizeCombo, Symbols->lineStyle(),
                PlotState::Line_Size_Changed | PlotState::Line_Symbol_Changed);
}
void ChoosePlotColorsSymbolsCore::CbnLineationSizeSelChange() {
    SizeChanged(LineationSizeCombo, Symbols->lineationStyle(),
                PlotState::Lineation_Size_Changed | PlotState::Lineation_Symbol_Changed);
}
void ChoosePlotColorsSymbolsCore::CbnPlaneSizeSelChange() {
    SizeChanged(PlaneSizeCombo, Symbols->planeStyle(),
                PlotState::Plane_Size_Changed | PlotState::Plane_Symbol_Changed);
}
void ChoosePlotColorsSymbolsCore::CbnSpecialSizeSelChange() {
    SizeChanged(SpecialSizeCombo, Symbols->specialStyle(),
                PlotState::Special_Size_Changed | PlotState::Special_Symbol_Changed);
}
