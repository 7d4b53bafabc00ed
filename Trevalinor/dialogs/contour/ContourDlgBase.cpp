/*
 * Implements the controls the contour dialogs share. TransferToControls copies the parameters into
 * the controls, and CanClose copies them back through TransferFromControls once the framework
 * check passes. Derived dialogs call TransferToControls from SetupWindow and rely on CanClose for
 * OK. The colours and the bias settings bypass this pair: the swatch handlers and ChooseBias write
 * into the parameters as soon as a choice is confirmed, and EvCtlColor paints the swatches
 * straight from the parameters.
 */
#include "Trevalinor/dialogs/contour/ContourDlgBase.h"

#include <exception>

#include "Trevalinor/dialogs/analysis/ChooseCompensateDataOptDlg.h"
#include "Trevalinor/dialogs/controls/ColorSwatch.h"
#include "Trevalinor/dialogs/controls/NumberText.h"
#include "Trevalinor/resources/ContourIds.h"
#include "Trevalinor/shell/DialogControls.h"

namespace {

// Text limits: 10 characters for each combo, 50 for the dataset name.
constexpr owl::uint ComboLimit = 10, NameLimit = 50;
// The two entries of the points-place combo; TransferFromControls tests the chosen text for
// "Above".
constexpr const char* Above = "Above contours";
constexpr const char* Below = "Below contours";

// The kind of bias correction in force, in the words given for uniform,
// complex (a list that has entries) and none.
const char* BiasKind(const kxCore::ContourParams& params, const char* uniform, const char* complex,
                     const char* none) {
    // Uniform wins whatever the map holds; complex needs a non-null, non-empty map; anything else
    // falls back to none.
    if (params.orientationBiasType() == kxCore::Orientation_Bias_Uniform) return uniform;
    const kxCore::OrientationBiasParamsMap* map = params.orientationBiasParamsMap();
    if (params.orientationBiasType() == kxCore::Orientation_Bias_Complex && map && !map->empty())
        return complex;
    return none;
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TContourDlgBase, owl::TDialog)
EV_BN_CLICKED(ContourIds::Apply, BnApplyClicked),
    EV_BN_CLICKED(ContourIds::CustomColors, BnCustomColorsClicked),
    EV_STN_CLICKED(ContourIds::StartSwatch, ChooseStartColor),
    EV_STN_CLICKED(ContourIds::EndSwatch, ChooseEndColor),
    EV_BN_CLICKED(ContourIds::BiasCorrection, BnBiasCorrectionClicked),
    EV_BN_CLICKED(ContourIds::ShowPoints, BnShowPointsClicked), END_RESPONSE_TABLE;

TContourDlgBase::TContourDlgBase(TData& data, const std::string& datasetName,
                                 std::list<std::string>* attributes,
                                 std::list<std::string>* stations, owl::TWindow* parent,
                                 const owl::TResId& resource, owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      Data(&data),
      DatasetName(datasetName),
      AttributeNames(attributes),
      StationNames(stations),
      DatasetNameText(this, ContourIds::DatasetName, NameLimit),
      GridDensityCombo(this, ContourIds::GridDensity, ComboLimit),
      ContourWidthCombo(this, ContourIds::ContourWidth, ComboLimit),
      AutoColorsButton(this, ContourIds::AutoColors),
      CustomColorsButton(this, ContourIds::CustomColors),
      FillContoursBox(this, ContourIds::FillContours),
      ShowPointsBox(this, ContourIds::ShowPoints),
      PointsPlaceCombo(this, ContourIds::PointsPlace),
      StartSwatch(this, ContourIds::StartSwatch),
      EndSwatch(this, ContourIds::EndSwatch),
      UseMagnitudeBox(this, ContourIds::UseMagnitude),
      BiasButton(this, ContourIds::BiasCorrection),
      BiasKindText(this, ContourIds::BiasKind) {}

// Gives the stored start or end colour when control is one of the two swatches; any other control
// gets the dialog's default colouring.
bool TContourDlgBase::EvCtlColor(owl::THandle control, owl::TColor& background, owl::TColor& text) {
    return PaintSwatch(control,
                       {{&StartSwatch, Params().startColor()}, {&EndSwatch, Params().endColor()}},
                       background, text) ||
           owl::TDialog::EvCtlColor(control, background, text);
}

void TContourDlgBase::ShowInCombo(owl::TComboBox& combo, const std::string& text) {
    int index = combo.FindStringExact(text, -1);
    if (index < 0) index = combo.FindString(text, -1);
    if (index >= 0) combo.SetSelIndex(index);
    // The text is set after the selection, so the edit reads exactly as given: with entries "Fine"
    // and "Coarse", "Fi" selects "Fine" but the edit still shows "Fi".
    combo.SetText(text);
}

void TContourDlgBase::TransferToControls() {
    const kxCore::ContourParams& params = Params();
    SetControlText(&DatasetNameText, DatasetName);
    SetCheckBoxState(&ShowPointsBox, params.showPoints());
    FillComboBox(&PointsPlaceCombo, {Above, Below});
    // The combo is refilled each time, so index 0 is Above and 1 is Below, in the order given to
    // FillComboBox.
    SetComboBoxSelIndex(&PointsPlaceCombo, params.pointsAboveContours() ? 0 : 1);
    EnableControl(&PointsPlaceCombo, params.showPoints());
    SetCheckBoxState(&FillContoursBox, params.fillContourPaths());

    std::list<std::string> names;
    kxCore::ContourParams::gridDensityStrings(names);
    FillComboBox(&GridDensityCombo, names);
    std::string density;
    // A density with no string of its own falls back to the fine grid's text.
    if (!kxCore::ContourParams::stringFromGridDensity(params.gridDensity(), density))
        kxCore::ContourParams::stringFromGridDensity(kxCore::Grid_Fine, density);
    ShowInCombo(GridDensityCombo, density);

    kxCore::ContourParams::contourWidthStrings(names);
    FillComboBox(&ContourWidthCombo, names);
    // The thickness shows as its decimal number, for example 2 as "2".
    ShowInCombo(ContourWidthCombo, std::to_string(params.contourThickness()));

    // The two radio buttons are set opposite each other, and the swatches are enabled only for
    // custom colours.
    SetCheckBoxState(&AutoColorsButton, !params.customColors());
    SetCheckBoxState(&CustomColorsButton, params.customColors());
    ShowColorsEnabled(params.customColors());
    SetCheckBoxState(&UseMagnitudeBox, params.useMagnitude());

    // The short wording; the bias handler later shows the longer "... correction" wording in the
    // same field.
    SetControlText(&BiasKindText, BiasKind(params, "Uniform", "Complex", "None"));
}

void TContourDlgBase::TransferFromControls() {
    kxCore::ContourParams& params = Params();
    std::string text;
    // A value is stored only when its control yields text. A width must also read as a positive
    // leading integer, so "0" or "abc" keeps the old thickness.
    if (GetComboBoxText(&GridDensityCombo, text)) params.gridDensity(text);
    int width = 0;
    if (GetComboBoxText(&ContourWidthCombo, text) && LeadingInteger(text, width) && width > 0)
        params.contourThickness() = static_cast<unsigned>(width);
    params.customColors(GetCheckBoxState(&CustomColorsButton));
    params.useMagnitude(GetCheckBoxState(&UseMagnitudeBox));
    params.showPoints(GetCheckBoxState(&ShowPointsBox));
    GetComboBoxText(&PointsPlaceCombo, text);
    // Points go above only when the chosen text contains "Above"; anything else, no text included,
    // means below.
    params.pointsAboveContours(text.find("Above") != std::string::npos);
    params.fillContourPaths(GetCheckBoxState(&FillContoursBox));
}

// The framework's own check comes first; once it passes, the shared values are stored and this
// always accepts.
bool TContourDlgBase::CanClose() {
    if (!owl::TDialog::CanClose()) return false;
    TransferFromControls();
    return true;
}

void TContourDlgBase::ShowColorsEnabled(bool custom) {
    EnableControl(&StartSwatch, custom);
    EnableControl(&EndSwatch, custom);
}

// Clicking "Custom colors" toggles the pair; "Auto colors" has no handler of
// its own, so the swatches keep their state until the next click here.
void TContourDlgBase::BnCustomColorsClicked() {
    if (GetCheckBoxState(&AutoColorsButton)) {
        SetCheckBoxState(&CustomColorsButton, false);
        ShowColorsEnabled(false);
    } else {
        SetCheckBoxState(&AutoColorsButton, false);
        ShowColorsEnabled(true);
    }
}

void TContourDlgBase::ChooseStartColor() {
    // A colour comes back only when it differs. The picker then invalidates the dialog, so
    // EvCtlColor repaints the swatch from the value stored here.
    if (const auto colour = ChooseSwatchColor(this, Params().startColor()))
        Params().startColor() = *colour;
}

void TContourDlgBase::ChooseEndColor() {
    if (const auto colour = ChooseSwatchColor(this, Params().endColor()))
        Params().endColor() = *colour;
}

void TContourDlgBase::BnShowPointsClicked() {
    EnableControl(&PointsPlaceCombo, GetCheckBoxState(&ShowPointsBox));
}

void TContourDlgBase::BnBiasCorrectionClicked() {
    kxCore::ContourParams& params = Params();
    // Any std::exception from the bias dialog or from storing its choice resets the bias to none
    // with an empty map, so after a failure the correction is off.
    try {
        ChooseBias();
    } catch (const std::exception&) {
        NotifyError("Bias parameter error", "A serious error occurred setting bias parameters.");
        params.clearOrientationBiasParamsMap();
        params.orientationBiasType(kxCore::Orientation_Bias_None);
    }
    // The label is refreshed in every case, Cancel included.
    SetControlText(&BiasKindText,
                   BiasKind(params, "Uniform correction", "Complex correction", "No correction"));
}

void TContourDlgBase::ChooseBias() {
    kxCore::ContourParams& params = Params();
    // The bias dialog works on copies of the held map (if any), the uniform settings and the type;
    // Cancel returns before anything is stored.
    kxCore::OrientationBiasParamsMap map;
    if (const kxCore::OrientationBiasParamsMap* held = params.orientationBiasParamsMap())
        map = *held;
    kxCore::UniformOrientationBiasParams uniform = params.uniformOrientationBiasParams();
    kxCore::Orientation_Bias_Type type = params.orientationBiasType();
    ChooseCompensateDataOptDlg dialog(map, uniform, type, StationNames, AttributeNames, this);
    if (dialog.Execute() != owl::IDOK) return;
    // A uniform choice must validate before it and its type are stored; the map is left as it was.
    if (type == kxCore::Orientation_Bias_Uniform) {
        if (!uniform.validate()) {
            NotifyError("Bias parameter error",
                        "An error occurred setting uniform bias parameters.");
            return;
        }
        params.uniformOrientationBiasParams() = uniform;
        params.orientationBiasType(type);
    } else if (map.empty()) {
        params.clearOrientationBiasParamsMap();
        params.orientationBiasType(kxCore::Orientation_Bias_None);
    } else {
        params.orientationBiasParamsMap(map);
        params.orientationBiasType(type);
    }
}
