/*
 * Registers the two test dialog templates while static objects are initialised, and implements
 * TestStyleDlg. That dialog puts the generic plot option core on a window in three steps: the
 * constructor makes the core's controls, SetupWindow fills them from the style, and CanClose reads
 * them back. A click on the colour swatch goes to the core's ChooseColor as soon as it happens.
 */
#include "tests/Trevalinor/dialogs/TestDialogs.h"

#include "Trevalinor/resources/GenericPlotOptIds.h"
#include "Trevalinor/resources/PlotColorsSymbolsBlock.h"
#include "platform/owl/Resources.h"

namespace {

using owl::TControlKind;

std::vector<owl::TControlTemplate> PlotColorsSymbolsControls() {
    std::vector<owl::TControlTemplate> rows;
    AppendColorsSymbolsAndButtons(rows, 6067, 6068, 6069);
    return rows;
}

// The registrations run while this constant is initialised; because && stops at the first false
// result, PlotOption is registered only if PlotColorsSymbols was registered.
const bool testDialogsRegistered =
    owl::RegisterDialogTemplate({DialogTestTemplates::PlotColorsSymbols, "Plot Colors", 240, 150,
                                 PlotColorsSymbolsControls()}) &&
    owl::RegisterDialogTemplate(
        {DialogTestTemplates::PlotOption,
         "Plot Option",
         160,
         60,
         {SwatchRow(GenericPlotOptIds::ColorSwatch, "color"),
          {GenericPlotOptIds::SymbolCombo, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false,
           owl::TLayout::SameRow},
          {GenericPlotOptIds::SizeCombo, TControlKind::ComboBox, "", owl::CBS_DROPDOWNLIST, false,
           owl::TLayout::SameRow},
          {owl::IDOK, TControlKind::PushButton, "OK", owl::BS_DEFPUSHBUTTON},
          {owl::IDCANCEL, TControlKind::PushButton, "Cancel"}}});

}  // namespace

TestStyleDlg::TestStyleDlg(ornGraphics::GraphicsStyle* style)
    : owl::TDialog(nullptr, DialogTestTemplates::PlotOption), GenericPlotOptCore(style, this) {
    GenericPlotOptCore::CreateControls();
}

bool TestStyleDlg::EvCtlColor(owl::THandle control, owl::TColor& background, owl::TColor& text) {
    // The core colours the controls it owns first; the base dialog only handles a control the core
    // returns false for.
    return GenericPlotOptCore::EvCtlColor(control, background, text) ||
           owl::TDialog::EvCtlColor(control, background, text);
}

void TestStyleDlg::SetupWindow() {
    // The base sets up the window before any value is put into the controls.
    owl::TDialog::SetupWindow();
    TransferToControls();
}

bool TestStyleDlg::CanClose() {
    // Never refuses to close; the symbol and size reach the style here.
    TransferFromControls();
    return true;
}

// The response table sends swatch clicks to ChooseColor, so a picked colour is stored without
// waiting for OK.
DEFINE_RESPONSE_TABLE1(TestStyleDlg, owl::TDialog)
EV_STN_CLICKED(GenericPlotOptIds::ColorSwatch, ChooseColor), END_RESPONSE_TABLE;
