/*
 * Colour-swatch logic shared by the plot colour dialog and pages. Each Choose method opens the
 * picker on a colour taken from PlotColors or PlotSymbols. If a colour comes back, the method
 * stores it, sets that colour's change flag if it has one, and notifies the owner. EvCtlColor maps
 * each swatch window to its current colour for painting. The swatch pointers stay null until
 * CreateControls runs.
 */
#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsCore.h"

#include "Trevalinor/dialogs/controls/ColorSwatch.h"
#include "Trevalinor/resources/PlotColorsSymbolsIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "tlCore/plots/PlotState.h"

using kxCore::PlotState;
using ornGraphics::RGBColor;

// ChangeFlags and Owner may be null because Choose checks both; Colors and Symbols are
// dereferenced without checks, so they must be valid for the core's whole life.
ChoosePlotColorsCore::ChoosePlotColorsCore(ornShared::MaskedBase<unsigned int>* changeFlags,
                                           kxCore::PlotColors* colors, kxCore::PlotSymbols* symbols,
                                           owl::TWindow* owner)
    : ChangeFlags(changeFlags), Colors(colors), Symbols(symbols), Owner(owner) {}

// The swatches are the owner's children: it deletes them when it goes.
ChoosePlotColorsCore::~ChoosePlotColorsCore() = default;

void ChoosePlotColorsCore::CreateControls() {
    // Each wrapper is created with Owner as its parent, so it attaches to the dialog control with
    // the same id when the owner's window is created.
    PlotTextSwatch = new owl::TStatic(Owner, PlotColorsSymbolsIds::PlotTextSwatch);
    PlotBackgroundSwatch = new owl::TStatic(Owner, PlotColorsSymbolsIds::PlotBackgroundSwatch);
    PlotFrameSwatch = new owl::TStatic(Owner, PlotColorsSymbolsIds::PlotFrameSwatch);
    WindowSwatch = new owl::TStatic(Owner, PlotColorsSymbolsIds::WindowSwatch);
    FaultSwatch = new owl::TStatic(Owner, PlotColorsSymbolsIds::FaultSwatch);
    LineationSwatch = new owl::TStatic(Owner, PlotColorsSymbolsIds::LineationSwatch);
    LineSwatch = new owl::TStatic(Owner, PlotColorsSymbolsIds::LineSwatch);
    PlaneSwatch = new owl::TStatic(Owner, PlotColorsSymbolsIds::PlaneSwatch);
    SpecialSwatch = new owl::TStatic(Owner, PlotColorsSymbolsIds::SpecialSwatch);
}

template <typename Store>
void ChoosePlotColorsCore::Choose(const RGBColor& current, unsigned int flag, Store store) {
    // An empty result means the picker gave no colour, and the method returns with the store, the
    // flags and the owner all untouched.
    const auto colour = ChooseSwatchColor(Owner, current);
    if (!colour) return;
    store(*colour);
    // A flag of 0 means the colour has no change bit; for example, ChooseFaultColor passes
    // PlotState::Fault_Color_Changed, which is set in the caller's mask.
    if (flag && ChangeFlags) ChangeFlags->set(flag);
    // The notice is sent after the store, so the owner already sees the new colour when it handles
    // CM_OPTIONCHANGED.
    if (Owner) Owner->SendCommand(CM_OPTIONCHANGED);
}

void ChoosePlotColorsCore::ChoosePlotTextColor() {
    Choose(Colors->getTextColor(), PlotState::Text_Changed,
           [this](const RGBColor& c) { Colors->setTextColor(c); });
}
void ChoosePlotColorsCore::ChoosePlotBackgroundColor() {
    // The plot background, plot frame and window colours pass flag 0: they set no change bit in
    // the mask but still notify the owner.
    Choose(Colors->getPlotBackgroundColor(), 0,
           [this](const RGBColor& c) { Colors->setPlotBackgroundColor(c); });
}
void ChoosePlotColorsCore::ChoosePlotFrameColor() {
    Choose(Colors->getPlotFrameColor(), 0,
           [this](const RGBColor& c) { Colors->setPlotFrameColor(c); });
}
void ChoosePlotColorsCore::ChooseWindowColor() {
    Choose(Colors->getWindowBackgroundColor(), 0,
           [this](const RGBColor& c) { Colors->setWindowBackgroundColor(c); });
}
void ChoosePlotColorsCore::ChooseFaultColor() {
    Choose(Symbols->getFaultColor(), PlotState::Fault_Color_Changed,
           [this](const RGBColor& c) { Symbols->setFaultColor(c); });
}
void ChoosePlotColorsCore::ChooseLineationColor() {
    Choose(Symbols->getLineationColor(), PlotState::Lineation_Color_Changed,
           [this](const RGBColor& c) { Symbols->setLineationColor(c); });
}
void ChoosePlotColorsCore::ChooseLineColor() {
    Choose(Symbols->getLineColor(), PlotState::Line_Color_Changed,
           [this](const RGBColor& c) { Symbols->setLineColor(c); });
}
void ChoosePlotColorsCore::ChoosePlaneColor() {
    Choose(Symbols->getPlaneColor(), PlotState::Plane_Color_Changed,
           [this](const RGBColor& c) { Symbols->setPlaneColor(c); });
}
void ChoosePlotColorsCore::ChooseSpecialColor() {
    Choose(Symbols->getSpecialColor(), PlotState::Special_Color_Changed,
           [this](const RGBColor& c) { Symbols->setSpecialColor(c); });
}

bool ChoosePlotColorsCore::EvCtlColor(owl::THandle control, owl::TColor& background,
                                      owl::TColor& text) const {
    // Colours are read from the stores at paint time, so the swatches need no separate copy kept
    // in step with each pick; a control not in this table gets false.
    return PaintSwatch(control,
                       {{PlotTextSwatch, Colors->getTextColor()},
                        {PlotBackgroundSwatch, Colors->getPlotBackgroundColor()},
                        {PlotFrameSwatch, Colors->getPlotFrameColor()},
                        {WindowSwatch, Colors->getWindowBackgroundColor()},
                        {FaultSwatch, Symbols->getFaultColor()},
                        {LineationSwatch, Symbols->getLineationColor()},
                        {LineSwatch, Symbols->getLineColor()},
                        {PlaneSwatch, Symbols->getPlaneColor()},
                        {SpecialSwatch, Symbols->getSpecialColor()}},
                       background, text);
}
