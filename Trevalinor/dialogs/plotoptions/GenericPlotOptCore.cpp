/*
 * Lets a dialog edit one GraphicsStyle through a colour swatch, a symbol combo and a size combo.
 * TransferToControls reads the style into the combos and TransferFromControls writes it back.
 * ChooseColor stores the colour immediately, and EvCtlColor paints the swatch from the style so it
 * always shows the stored colour. A null Style makes every transfer, colour pick and swatch paint
 * do nothing.
 */
#include "Trevalinor/dialogs/plotoptions/GenericPlotOptCore.h"

#include "Trevalinor/dialogs/controls/ColorSwatch.h"
#include "Trevalinor/dialogs/controls/GraphicsStyleCombos.h"
#include "Trevalinor/resources/GenericPlotOptIds.h"
#include "Trevalinor/shell/DialogControls.h"

GenericPlotOptCore::GenericPlotOptCore(ornGraphics::GraphicsStyle* style, owl::TDialog* owner)
    : Style(style), Owner(owner) {}

// The controls are the owner's children: it deletes them when it goes.
GenericPlotOptCore::~GenericPlotOptCore() = default;

void GenericPlotOptCore::CreateControls() {
    // Existing wrappers are deleted first, so a repeated call replaces the controls rather than
    // adding a second set.
    DeleteControls();
    ColorSwatch = new owl::TStatic(Owner, GenericPlotOptIds::ColorSwatch);
    SymbolCombo = new PlotSymbolsComboBox(Owner, GenericPlotOptIds::SymbolCombo, 0);
    SizeCombo = new owl::TComboBox(Owner, GenericPlotOptIds::SizeCombo);
}

void GenericPlotOptCore::DeleteControls() {
    delete ColorSwatch;
    delete SymbolCombo;
    delete SizeCombo;
    // Nulling the pointers lets a later DeleteControls delete nothing twice, and lets the
    // transfer's null checks skip controls that are gone.
    ColorSwatch = nullptr;
    SymbolCombo = nullptr;
    SizeCombo = nullptr;
}

void GenericPlotOptCore::TransferToControls() {
    if (!Style) return;
    if (SymbolCombo) {
        SymbolCombo->FillSymbolList(false, false);
        SelectGraphicsSymbolInCombo(SymbolCombo, Style->getSymbol());
    }
    if (SizeCombo) {
        FillSizeList(SizeCombo);
        SelectGraphicsSizeInCombo(SizeCombo, Style->getSize());
    }
}

void GenericPlotOptCore::TransferFromControls() {
    if (!Style) return;
    ornGraphics::Graphics_Size size = Style->getSize();
    if (GetGraphicsSizeFromCombo(SizeCombo, size)) Style->setSize(size);
    ornGraphics::Graphics_Symbol symbol = Style->getSymbol();
    if (GetGraphicsSymbolFromCombo(SymbolCombo, symbol)) Style->setSymbol(symbol);
}

void GenericPlotOptCore::ChooseColor() {
    if (!Style) return;
    if (const auto colour = ChooseSwatchColor(Owner, Style->getColor())) Style->setColor(*colour);
}

bool GenericPlotOptCore::EvCtlColor(owl::THandle control, owl::TColor& background,
                                    owl::TColor& text) const {
    // Only the swatch is in the list, so any other control returns false and the owner's own
    // colour handler can run.
    return Style && PaintSwatch(control, {{ColorSwatch, Style->getColor()}}, background, text);
}

void GenericPlotOptCore::EnableControls(bool enable) {
    EnableControl(ColorSwatch, enable);
    EnableControl(SymbolCombo, enable);
    EnableControl(SizeCombo, enable);
}

void GenericPlotOptCore::EnableSymbolControl(bool enable) {
    // Only the symbol combo is enabled or disabled here; the swatch and size combo keep their
    // state.
    EnableControl(SymbolCombo, enable);
}
