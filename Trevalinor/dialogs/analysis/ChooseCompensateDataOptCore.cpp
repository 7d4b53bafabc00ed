/*
 * Manages the controls of one uniform sampling orientation: azimuth and plunge edits, plus a
 * slider for the largest angle with a read-only box that mirrors it. Derived dialogs load an entry
 * with TransferToControls and read it back with TransferFromControls. Only slider notifications
 * and explicit calls to EvMaxAngleSlider update the value box.
 */
#include "Trevalinor/dialogs/analysis/ChooseCompensateDataOptCore.h"

#include <string>

#include "Trevalinor/dialogs/analysis/SamplingOrientationText.h"
#include "Trevalinor/shell/DialogControls.h"

namespace {
// The slider runs from 0 to 89 degrees.
constexpr int SliderMax = 89;
// Character limits: 6 for the azimuth and plunge texts, 4 for the angle box.
constexpr owl::uint OrientationLimit = 6, AngleLimit = 4;
}  // namespace

// Every notification code from the slider goes to one handler, so any drag, click or key on it
// updates the value box.
DEFINE_RESPONSE_TABLE1(ChooseCompensateDataOptCore, owl::TDialog)
EV_CHILD_NOTIFY_ALL_CODES(CompensateDataIds::MaxAngleSlider, EvMaxAngleSlider), END_RESPONSE_TABLE;

ChooseCompensateDataOptCore::ChooseCompensateDataOptCore(owl::TWindow* parent,
                                                         const owl::TResId& resource,
                                                         owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      AzimuthEdit(this, CompensateDataIds::Azimuth, OrientationLimit),
      PlungeEdit(this, CompensateDataIds::Plunge, OrientationLimit),
      MaxAngleSlider(this, CompensateDataIds::MaxAngleSlider),
      MaxAngleEdit(this, CompensateDataIds::MaxAngle, AngleLimit) {}

void ChooseCompensateDataOptCore::SetupWindow() {
    owl::TDialog::SetupWindow();
    // Made read-only so the slider is the only source of the angle.
    MaxAngleEdit.SetReadOnly(true);
    MaxAngleSlider.SetRange(0, SliderMax);
    // Adds a tick mark for every degree.
    MaxAngleSlider.SetRuler(1, true);
    MaxAngleSlider.SetPosition(kxCore::UniformOrientationBiasParams::Default_Max_Angle);
    // Shows the default angle, because setting the slider's position from code sends no
    // notification.
    EvMaxAngleSlider();
}

void ChooseCompensateDataOptCore::EvMaxAngleSlider() {
    SetControlText(&MaxAngleEdit, std::to_string(MaxAngleSlider.GetPosition()));
}

void ChooseCompensateDataOptCore::EnableControls(bool enable) {
    for (owl::TWindow* control : std::initializer_list<owl::TWindow*>{
             &AzimuthEdit, &PlungeEdit, &MaxAngleSlider, &MaxAngleEdit})
        EnableControl(control, enable);
}

void ChooseCompensateDataOptCore::TransferToControls(
    const kxCore::UniformOrientationBiasParams& entry) {
    SetControlText(&AzimuthEdit, std::to_string(entry.az()));
    SetControlText(&PlungeEdit, std::to_string(entry.pl()));
    // Setting the slider in code tells nobody: its value box follows here.
    MaxAngleSlider.SetPosition(entry.maxAngle());
    EvMaxAngleSlider();
}

bool ChooseCompensateDataOptCore::TransferFromControls(
    kxCore::UniformOrientationBiasParams& entry) const {
    std::string azimuth, plunge;
    GetControlText(&AzimuthEdit, azimuth);
    GetControlText(&PlungeEdit, plunge);
    // Reads into a copy, so a failed read leaves the caller's entry untouched.
    kxCore::UniformOrientationBiasParams read = entry;
    if (!ReadSamplingOrientation(azimuth, plunge, read)) return false;
    // The angle always comes from the slider, which limits it to 0 to 89.
    read.maxAngle(MaxAngleSlider.GetPosition());
    entry = read;
    return true;
}
