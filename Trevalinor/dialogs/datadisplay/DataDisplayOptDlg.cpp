/*
 * An options page binding five check and radio controls to the caller's transfer record, plus four
 * static swatches. Clicking a check or radio control only calls NotifyChanged. Clicking the font
 * swatch sends a command to the sheet's owner. Clicking a colour swatch opens a picker and writes
 * the result into Colors at once. EvCtlColor paints the swatches from Colors each time they are
 * drawn.
 */
#include "Trevalinor/dialogs/datadisplay/DataDisplayOptDlg.h"

#include "Trevalinor/dialogs/controls/ColorSwatch.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/shell/DialogControls.h"

DEFINE_RESPONSE_TABLE1(TDataDisplayOptDlg, GenericPageableDialog)
EV_BN_CLICKED(DataDisplayOptIds::Rhr, NotifyChanged),
    EV_BN_CLICKED(DataDisplayOptIds::RakeAsEntered, NotifyChanged),
    EV_BN_CLICKED(DataDisplayOptIds::RakeInRhr, NotifyChanged),
    EV_BN_CLICKED(DataDisplayOptIds::TrendPlungeWithRake, NotifyChanged),
    EV_BN_CLICKED(DataDisplayOptIds::MaintainWidths, NotifyChanged),
    EV_STN_CLICKED(DataDisplayOptIds::TextFont, ChooseTextFont),
    EV_STN_CLICKED(DataDisplayOptIds::WindowColor, ChooseWindowColor),
    EV_STN_CLICKED(DataDisplayOptIds::TextColor, ChooseTextColor), END_RESPONSE_TABLE;

TDataDisplayOptDlg::TDataDisplayOptDlg(DataDisplayOptTransfer* transfer,
                                       WinDataDisplayParams* params,
                                       kxCore::DataDisplayColors* colors,
                                       owl::TPropertySheet* sheet, const char* title,
                                       const owl::TResId& resource, owl::TModule* module)
    : GenericPageableDialog(false, false, sheet, resource, title, 0, module),
      Rhr(this, DataDisplayOptIds::Rhr),
      RakeAsEntered(this, DataDisplayOptIds::RakeAsEntered),
      RakeInRhr(this, DataDisplayOptIds::RakeInRhr),
      TrendPlungeWithRake(this, DataDisplayOptIds::TrendPlungeWithRake),
      MaintainWidths(this, DataDisplayOptIds::MaintainWidths),
      TextFont(this, DataDisplayOptIds::TextFont),
      WindowColor(this, DataDisplayOptIds::WindowColor),
      TextColor(this, DataDisplayOptIds::TextColor),
      HeaderColor(this, DataDisplayOptIds::HeaderColor),
      Params(params),
      Colors(colors) {
    // With a null transfer record, the controls are bound to nothing.
    if (transfer) {
        Rhr.SetTransferBuffer(&transfer->Rhr);
        RakeAsEntered.SetTransferBuffer(&transfer->RakeAsEntered);
        RakeInRhr.SetTransferBuffer(&transfer->RakeInRhr);
        TrendPlungeWithRake.SetTransferBuffer(&transfer->TrendPlungeWithRake);
        MaintainWidths.SetTransferBuffer(&transfer->MaintainWidths);
    }
}

void TDataDisplayOptDlg::SetupWindow() {
    GenericPageableDialog::SetupWindow();
    // The header colour is kept but never shown on a grid.
    EnableControl(&HeaderColor, false);
}

bool TDataDisplayOptDlg::EvCtlColor(owl::THandle control, owl::TColor& background,
                                    owl::TColor& text) {
    // PaintSwatch receives each swatch with its colour and reports whether control is one of them;
    // if so, the base class is not asked. A null Colors leaves all painting to the base class.
    if (Colors && PaintSwatch(control,
                              {{&WindowColor, Colors->getWindowBackgroundColor()},
                               {&TextColor, Colors->getTextColor()},
                               {&HeaderColor, Colors->getHeaderColor()}},
                              background, text))
        return true;
    return GenericPageableDialog::EvCtlColor(control, background, text);
}

void TDataDisplayOptDlg::ChooseTextFont() {
    // The client asks for the font and gives it to the active data window.
    if (owl::TPropertySheet* sheet = GetSheet()) {
        // CM_DATAFONT goes to the sheet's parent window. NotifyChanged runs even when there is no
        // sheet or owner to send it to.
        if (owl::TWindow* owner = sheet->GetParentO()) owner->SendCommand(CM_DATAFONT);
    }
    NotifyChanged();
}

void TDataDisplayOptDlg::ChooseWindowColor() {
    if (!Colors) return;
    // An empty result from the picker leaves both the colour and the page untouched.
    if (const auto colour = ChooseSwatchColor(this, Colors->getWindowBackgroundColor())) {
        Colors->setWindowBackgroundColor(*colour);
        NotifyChanged();
    }
}

void TDataDisplayOptDlg::ChooseTextColor() {
    if (!Colors) return;
    // Same pattern as the window colour: the text colour is stored and the page notified only when
    // a colour comes back.
    if (const auto colour = ChooseSwatchColor(this, Colors->getTextColor())) {
        Colors->setTextColor(*colour);
        NotifyChanged();
    }
}
