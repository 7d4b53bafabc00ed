/*
 * Extends ChooseNameDlg for a text annotation: the edit is bound to the parameters' text, and
 * three swatches are painted in the parameters' colours. Clicking a swatch stores the chosen
 * colour in the parameters at once. The "show box" check enables or greys the fill and frame
 * swatches. CanClose replaces the base behaviour: it rejects empty text, then stores the frame
 * flag and the text.
 */
#include "Trevalinor/dialogs/plotwindow/CreatePlotLabelDlg.h"

#include "Trevalinor/dialogs/controls/ColorSwatch.h"
#include "Trevalinor/shell/DialogControls.h"
#include "tlCore/data/ErrorManager.h"

namespace {}

DEFINE_RESPONSE_TABLE1(TCreatePlotLabelDlg, ChooseNameDlg)
EV_STN_CLICKED(CreatePlotLabelIds::TextSwatch, ChooseTextColor),
    EV_STN_CLICKED(CreatePlotLabelIds::FillSwatch, ChooseFillColor),
    EV_STN_CLICKED(CreatePlotLabelIds::FrameSwatch, ChooseFrameColor),
    EV_BN_CLICKED(CreatePlotLabelIds::ShowBox, BnShowBoxBehindTextClicked), END_RESPONSE_TABLE;

// The base gets the parameters' own text, so the static and the edit open with the current
// annotation text.
TCreatePlotLabelDlg::TCreatePlotLabelDlg(kxCore::TextPlotAnnotationParams* params,
                                         owl::TWindow* parent, const owl::TResId& resource,
                                         owl::TModule* module)
    : ChooseNameDlg(&params->text(), parent, resource, module),
      Params(params),
      TextColorSwatch(this, CreatePlotLabelIds::TextSwatch),
      ShowBoxCheck(this, CreatePlotLabelIds::ShowBox),
      FillColorSwatch(this, CreatePlotLabelIds::FillSwatch),
      FrameColorSwatch(this, CreatePlotLabelIds::FrameSwatch) {}

void TCreatePlotLabelDlg::SetupWindow() {
    ChooseNameDlg::SetupWindow();
    SetCheckBoxState(&ShowBoxCheck, Params->showFrame());
    EnableBoxColors();
}

void TCreatePlotLabelDlg::EnableBoxColors() {
    const bool box = GetCheckBoxState(&ShowBoxCheck);
    EnableControl(&FillColorSwatch, box);
    EnableControl(&FrameColorSwatch, box);
}

void TCreatePlotLabelDlg::BnShowBoxBehindTextClicked() {
    EnableBoxColors();
}

bool TCreatePlotLabelDlg::EvCtlColor(owl::THandle control, owl::TColor& background,
                                     owl::TColor& text) {
    // The colours are read from Params on every paint, so a swatch shows the latest choice
    // whenever it is repainted; any control that is not a swatch falls through to the base.
    return PaintSwatch(control,
                       {{&TextColorSwatch, Params->textColor()},
                        {&FillColorSwatch, Params->fillColor()},
                        {&FrameColorSwatch, Params->strokeColor()}},
                       background, text) ||
           ChooseNameDlg::EvCtlColor(control, background, text);
}

void TCreatePlotLabelDlg::ChooseTextColor() {
    // An empty result, which includes a cancelled choice, leaves the colour unchanged.
    if (const auto colour = ChooseSwatchColor(this, Params->textColor()))
        Params->textColor(*colour);
}

void TCreatePlotLabelDlg::ChooseFillColor() {
    if (const auto colour = ChooseSwatchColor(this, Params->fillColor()))
        Params->fillColor(*colour);
}

void TCreatePlotLabelDlg::ChooseFrameColor() {
    if (const auto colour = ChooseSwatchColor(this, Params->strokeColor()))
        Params->strokeColor(*colour);
}

// An annotation needs a text; the colours already picked stay in the parameters.
bool TCreatePlotLabelDlg::CanClose() {
    // Only an empty string is rejected; text made of spaces passes.
    const std::string text = EnteredName();
    if (text.empty()) {
        kxCore::ErrorManager::instance().notify(EmptyTextTitle, "Cannot create empty annotation",
                                                "Ok");
        return false;
    }
    Params->showFrame(GetCheckBoxState(&ShowBoxCheck));
    // The text is stored here because this override does not call the base CanClose, which would
    // write through the same pointer.
    Params->text(text);
    return true;
}
