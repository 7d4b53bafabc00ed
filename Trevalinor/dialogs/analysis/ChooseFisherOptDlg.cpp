/*
 * Edits a kxCore::FisherStatsParams through a pointer to the caller's object, adding four
 * confidence-cone rows and an axial-data box to the orientation-bias dialog it derives from.
 * SetupWindow copies the flags and the custom alpha into the controls, then runs each row's click
 * handler so that enabling matches the loaded checks. A box click re-runs its row's EnableCone, a
 * swatch click edits the matching colour in Params, and EvCtlColor paints each swatch from that
 * colour. CanClose checks the alpha and the uniform entry before it writes anything back.
 */
#include "Trevalinor/dialogs/analysis/ChooseFisherOptDlg.h"

#include "Trevalinor/dialogs/controls/ColorSwatch.h"
#include "Trevalinor/dialogs/controls/NumberText.h"
#include "Trevalinor/shell/DialogControls.h"
#include "tlCore/data/ErrorManager.h"

namespace {
// Five characters is enough for any alpha from LowestAlpha to HighestAlpha, the range CanClose
// accepts.
constexpr owl::uint AlphaLimit = 5;
constexpr int LowestAlpha = 1, HighestAlpha = 100;
}  // namespace

// Each row's compute and fill boxes share one handler, because either click can change which of
// that row's controls are enabled.
DEFINE_RESPONSE_TABLE1(ChooseFisherOptDlg, ChooseCompensateDataOptDlg)
EV_BN_CLICKED(FisherOptIds::Compute99, BnAlpha99Clicked),
    EV_BN_CLICKED(FisherOptIds::Fill99, BnAlpha99Clicked),
    EV_BN_CLICKED(FisherOptIds::Compute95, BnAlpha95Clicked),
    EV_BN_CLICKED(FisherOptIds::Fill95, BnAlpha95Clicked),
    EV_BN_CLICKED(FisherOptIds::Compute63, BnAlpha63Clicked),
    EV_BN_CLICKED(FisherOptIds::Fill63, BnAlpha63Clicked),
    EV_BN_CLICKED(FisherOptIds::ComputeCustom, BnCustomAlphaClicked),
    EV_BN_CLICKED(FisherOptIds::FillCustom, BnCustomAlphaClicked),
    EV_STN_CLICKED(FisherOptIds::Fill99Swatch, ChooseAlpha99FillColor),
    EV_STN_CLICKED(FisherOptIds::Stroke99Swatch, ChooseAlpha99StrokeColor),
    EV_STN_CLICKED(FisherOptIds::Fill95Swatch, ChooseAlpha95FillColor),
    EV_STN_CLICKED(FisherOptIds::Stroke95Swatch, ChooseAlpha95StrokeColor),
    EV_STN_CLICKED(FisherOptIds::Fill63Swatch, ChooseAlpha63FillColor),
    EV_STN_CLICKED(FisherOptIds::Stroke63Swatch, ChooseAlpha63StrokeColor),
    EV_STN_CLICKED(FisherOptIds::FillCustomSwatch, ChooseAlphaCustomFillColor),
    EV_STN_CLICKED(FisherOptIds::StrokeCustomSwatch, ChooseAlphaCustomStrokeColor),
    END_RESPONSE_TABLE;

// Params holds the caller's object by address, so that object must outlive the dialog; each
// control is bound to its resource id.
ChooseFisherOptDlg::ChooseFisherOptDlg(kxCore::FisherStatsParams& params,
                                       kxCore::OrientationBiasParamsMap& map,
                                       kxCore::UniformOrientationBiasParams& uniform,
                                       kxCore::Orientation_Bias_Type& type,
                                       std::list<std::string>* stations,
                                       std::list<std::string>* attributes, owl::TWindow* parent,
                                       const owl::TResId& resource, owl::TModule* module)
    : ChooseCompensateDataOptDlg(map, uniform, type, stations, attributes, parent, resource,
                                 module),
      Params(&params),
      Compute99Box(this, FisherOptIds::Compute99),
      Fill99Swatch(this, FisherOptIds::Fill99Swatch),
      Stroke99Swatch(this, FisherOptIds::Stroke99Swatch),
      Fill99Box(this, FisherOptIds::Fill99),
      Compute95Box(this, FisherOptIds::Compute95),
      Fill95Swatch(this, FisherOptIds::Fill95Swatch),
      Stroke95Swatch(this, FisherOptIds::Stroke95Swatch),
      Fill95Box(this, FisherOptIds::Fill95),
      Compute63Box(this, FisherOptIds::Compute63),
      Fill63Swatch(this, FisherOptIds::Fill63Swatch),
      Stroke63Swatch(this, FisherOptIds::Stroke63Swatch),
      Fill63Box(this, FisherOptIds::Fill63),
      ComputeCustomBox(this, FisherOptIds::ComputeCustom),
      AlphaEdit(this, FisherOptIds::AlphaValue, AlphaLimit),
      FillCustomSwatch(this, FisherOptIds::FillCustomSwatch),
      StrokeCustomSwatch(this, FisherOptIds::StrokeCustomSwatch),
      FillCustomBox(this, FisherOptIds::FillCustom),
      AxialDataBox(this, FisherOptIds::AxialData) {}

void ChooseFisherOptDlg::SetupWindow() {
    // The base setup comes first, and it must have run before the controls below are written.
    ChooseCompensateDataOptDlg::SetupWindow();
    const kxCore::FisherStatsParams& p = *Params;
    SetCheckBoxState(&Compute99Box, p.computeAlpha99());
    SetCheckBoxState(&Fill99Box, p.fillAlpha99());
    SetCheckBoxState(&Compute95Box, p.computeAlpha95());
    SetCheckBoxState(&Fill95Box, p.fillAlpha95());
    SetCheckBoxState(&Compute63Box, p.computeAlpha63());
    SetCheckBoxState(&Fill63Box, p.fillAlpha63());
    SetCheckBoxState(&ComputeCustomBox, p.computeAlphaCustom());
    SetCheckBoxState(&FillCustomBox, p.fillAlphaCustom());
    SetCheckBoxState(&AxialDataBox, p.axialData());
    SetControlText(&AlphaEdit, std::to_string(p.alphaCustom()));
    // These run only after every check is set, because each handler reads the boxes; the rows then
    // open enabled to match the loaded settings.
    BnAlpha99Clicked();
    BnAlpha95Clicked();
    BnAlpha63Clicked();
    BnCustomAlphaClicked();
}

// Every field is read and checked before anything is written: a refused OK
// leaves the settings as they were.
bool ChooseFisherOptDlg::CanClose() {
    std::string alphaText;
    GetControlText(&AlphaEdit, alphaText);
    int alpha = 0;
    // Only the leading number counts: "95%" passes as 95, while "abc", "0" or "101" brings up the
    // message and keeps the dialog open.
    if (!LeadingInteger(alphaText, alpha) || alpha < LowestAlpha || alpha > HighestAlpha) {
        kxCore::ErrorManager::instance().notify("Alpha value error", "Invalid alpha value.", "Ok");
        return false;
    }
    kxCore::UniformOrientationBiasParams checked;
    // Both the base's uniform-bias check and the standard validation must pass before Params or
    // the bias settings change.
    if (!CheckUniform(checked) || !owl::TDialog::CanClose()) return false;

    kxCore::FisherStatsParams& p = *Params;
    p.computeAlpha99(GetCheckBoxState(&Compute99Box));
    p.fillAlpha99(GetCheckBoxState(&Fill99Box));
    p.computeAlpha95(GetCheckBoxState(&Compute95Box));
    p.fillAlpha95(GetCheckBoxState(&Fill95Box));
    p.computeAlpha63(GetCheckBoxState(&Compute63Box));
    p.fillAlpha63(GetCheckBoxState(&Fill63Box));
    p.computeAlphaCustom(GetCheckBoxState(&ComputeCustomBox));
    // Written through the reference that alphaCustom() returns, using the value validated above.
    p.alphaCustom() = alpha;
    p.fillAlphaCustom(GetCheckBoxState(&FillCustomBox));
    p.axialData(GetCheckBoxState(&AxialDataBox));
    // The bias settings are stored from the entry that CheckUniform already filled.
    StoreBias(checked);
    return true;
}

bool ChooseFisherOptDlg::EvCtlColor(owl::THandle control, owl::TColor& background,
                                    owl::TColor& text) {
    const kxCore::FisherStatsParams& p = *Params;
    // Colours are read fresh from Params on each call, so a picked colour shows on the next
    // repaint; the base handles only controls that are none of the eight swatches.
    return PaintSwatch(control,
                       {{&Fill99Swatch, p.alpha99FillColor()},
                        {&Stroke99Swatch, p.alpha99StrokeColor()},
                        {&Fill95Swatch, p.alpha95FillColor()},
                        {&Stroke95Swatch, p.alpha95StrokeColor()},
                        {&Fill63Swatch, p.alpha63FillColor()},
                        {&Stroke63Swatch, p.alpha63StrokeColor()},
                        {&FillCustomSwatch, p.alphaCustomFillColor()},
                        {&StrokeCustomSwatch, p.alphaCustomStrokeColor()}},
                       background, text) ||
           ChooseCompensateDataOptDlg::EvCtlColor(control, background, text);
}

void ChooseFisherOptDlg::EnableCone(owl::TCheckBox& compute, owl::TCheckBox& fill,
                                    owl::TStatic& stroke, owl::TStatic& fillSwatch,
                                    owl::TWindow* extra) {
    // The fill box and the stroke swatch, and the extra control when one is given, are enabled
    // exactly when the compute box is checked.
    const bool computed = GetCheckBoxState(&compute);
    EnableControl(&fill, computed);
    EnableControl(&stroke, computed);
    if (extra) EnableControl(extra, computed);
    EnableControl(&fillSwatch, GetCheckBoxState(&fill));
}

void ChooseFisherOptDlg::BnAlpha99Clicked() {
    EnableCone(Compute99Box, Fill99Box, Stroke99Swatch, Fill99Swatch);
}
void ChooseFisherOptDlg::BnAlpha95Clicked() {
    EnableCone(Compute95Box, Fill95Box, Stroke95Swatch, Fill95Swatch);
}
void ChooseFisherOptDlg::BnAlpha63Clicked() {
    EnableCone(Compute63Box, Fill63Box, Stroke63Swatch, Fill63Swatch);
}
void ChooseFisherOptDlg::BnCustomAlphaClicked() {
    // Only the custom row passes its alpha edit, so that edit is greyed out while no custom cone
    // is computed.
    EnableCone(ComputeCustomBox, FillCustomBox, StrokeCustomSwatch, FillCustomSwatch, &AlphaEdit);
}

void ChooseFisherOptDlg::PickColor(ornGraphics::RGBColor& colour) {
    // Cancelling the chooser yields no value and leaves colour unchanged; a choice is written
    // through the reference into Params.
    if (const auto chosen = ChooseSwatchColor(this, colour)) colour = *chosen;
}

void ChooseFisherOptDlg::ChooseAlpha99FillColor() {
    // Each colour handler hands PickColor the reference from the matching accessor, so only that
    // one colour changes.
    PickColor(Params->alpha99FillColor());
}
void ChooseFisherOptDlg::ChooseAlpha99StrokeColor() {
    PickColor(Params->alpha99StrokeColor());
}
void ChooseFisherOptDlg::ChooseAlpha95FillColor() {
    PickColor(Params->alpha95FillColor());
}
void ChooseFisherOptDlg::ChooseAlpha95StrokeColor() {
    PickColor(Params->alpha95StrokeColor());
}
void ChooseFisherOptDlg::ChooseAlpha63FillColor() {
    PickColor(Params->alpha63FillColor());
}
void ChooseFisherOptDlg::ChooseAlpha63StrokeColor() {
    PickColor(Params->alpha63StrokeColor());
}
void ChooseFisherOptDlg::ChooseAlphaCustomFillColor() {
    PickColor(Params->alphaCustomFillColor());
}
void ChooseFisherOptDlg::ChooseAlphaCustomStrokeColor() {
    PickColor(Params->alphaCustomStrokeColor());
}
