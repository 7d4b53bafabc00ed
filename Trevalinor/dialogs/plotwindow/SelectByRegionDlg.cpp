/*
 * Runs the modeless region dialog: three sliders set the cone's half angle (0 to 45), azimuth (0
 * to 360) and plunge (0 to 90) in whole degrees. Each move copies the new value into the member,
 * into the static Last* value kept for the next opening, and into a read-only edit, then pushes it
 * into Cone and asks the parent to repaint its overlay. SetupWindow holds Updating up while the
 * controls are set, and UpdateCone and SliderMoved do nothing until it drops. OK and Cancel close
 * the dialog first and then send their command to the parent, whose pointer is held in a local.
 */
#include "Trevalinor/dialogs/plotwindow/SelectByRegionDlg.h"

#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/shell/DialogControls.h"

namespace {
// Upper bounds of the sliders, in degrees; each slider's lower bound is 0.
constexpr int Max_Half_Angle = 45, Max_Azimuth = 360, Max_Plunge = 90;

// The edit is made read-only, so the slider is the only way to change a value; the edit only
// echoes its position.
void SetUpSlider(owl::TSlider& slider, owl::TEdit& edit, int maximum, int position) {
    edit.SetReadOnly(true);
    slider.SetRange(0, maximum, true);
    slider.SetRuler(1, true);
    slider.SetPosition(position);
    SetControlText(&edit, std::to_string(position));
}
}  // namespace

// Starting values for the first opening (azimuth 0, plunge 45, half angle 10); SliderMoved writes
// these, so later openings start where the sliders were last left.
int SelectByRegionDlg::LastAzimuth = 0;
int SelectByRegionDlg::LastPlunge = 45;
int SelectByRegionDlg::LastHalfAngle = 10;

DEFINE_RESPONSE_TABLE1(SelectByRegionDlg, owl::TDialog)
EV_CHILD_NOTIFY_ALL_CODES(SelectByRegionIds::HalfAngleSlider, EvHalfAngleSlider),
    EV_CHILD_NOTIFY_ALL_CODES(SelectByRegionIds::AzimuthSlider, EvAzimuthSlider),
    EV_CHILD_NOTIFY_ALL_CODES(SelectByRegionIds::PlungeSlider, EvPlungeSlider),
    EV_COMMAND(owl::IDOK, CmOk), EV_COMMAND(owl::IDCANCEL, CmCancel), END_RESPONSE_TABLE;

SelectByRegionDlg::SelectByRegionDlg(const std::shared_ptr<kxCore::Plot>& plot,
                                     owl::TWindow* parent, const owl::TResId& resource,
                                     owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      TargetPlot(plot),
      HalfAngleSlider(this, SelectByRegionIds::HalfAngleSlider),
      HalfAngleEdit(this, SelectByRegionIds::HalfAngleEdit),
      AzimuthSlider(this, SelectByRegionIds::AzimuthSlider),
      AzimuthEdit(this, SelectByRegionIds::AzimuthEdit),
      PlungeSlider(this, SelectByRegionIds::PlungeSlider),
      PlungeEdit(this, SelectByRegionIds::PlungeEdit),
      Cone(plot) {}

SelectByRegionDlg::~SelectByRegionDlg() = default;

void SelectByRegionDlg::SetupWindow() {
    // Updating stays true through setup, so slider notifications raised while positions are set
    // are ignored by SliderMoved and do not redraw a half-built cone.
    Updating = true;
    owl::TDialog::SetupWindow();
    SetUpSlider(HalfAngleSlider, HalfAngleEdit, Max_Half_Angle, LastHalfAngle);
    SetUpSlider(AzimuthSlider, AzimuthEdit, Max_Azimuth, LastAzimuth);
    SetUpSlider(PlungeSlider, PlungeEdit, Max_Plunge, LastPlunge);
    // The members take the remembered values, so the first SliderMoved compares against what the
    // sliders actually show.
    Azimuth = LastAzimuth;
    Plunge = LastPlunge;
    HalfAngle = LastHalfAngle;
    // An outline in black, unfilled: the window inverts what lies under it.
    const ornGraphics::RGBColor black(0, 0, 0);
    // Cone.level() is passed back unchanged, so only the angles and the style are set here.
    Cone.init(HalfAngle, Cone.level(), Azimuth, Plunge, black, black, false, true);
    Updating = false;
    // Called only after Updating drops, so the parent repaints once with the restored cone.
    UpdateCone();
}

void SelectByRegionDlg::UpdateCone() {
    if (Updating) return;
    Cone.az() = Azimuth;
    Cone.pl() = Plunge;
    Cone.angle() = HalfAngle;
    // This only marks the overlay for repainting; the cone is drawn when the parent calls
    // DrawCone.
    if (Parent) Parent->InvalidateOverlay();
}

void SelectByRegionDlg::DrawCone() const {
    if (TargetPlot) Cone.draw(*TargetPlot);
}

void SelectByRegionDlg::SliderMoved(const owl::TSlider& slider, owl::TEdit& edit, int& value,
                                    int& last) {
    if (Updating) return;
    const int position = slider.GetPosition();
    // A notification at the same whole degree changes nothing and causes no redraw;
    // EV_CHILD_NOTIFY_ALL_CODES routes every notification code here.
    if (position == value) return;
    value = last = position;
    SetControlText(&edit, std::to_string(position));
    UpdateCone();
}

void SelectByRegionDlg::EvHalfAngleSlider() {
    SliderMoved(HalfAngleSlider, HalfAngleEdit, HalfAngle, LastHalfAngle);
}

void SelectByRegionDlg::EvAzimuthSlider() {
    SliderMoved(AzimuthSlider, AzimuthEdit, Azimuth, LastAzimuth);
}

void SelectByRegionDlg::EvPlungeSlider() {
    SliderMoved(PlungeSlider, PlungeEdit, Plunge, LastPlunge);
}

// The parent deletes the dialog while it handles the command: nothing of the
// dialog is touched after it.
void SelectByRegionDlg::CmOk() {
    // The parent is read before closing and the command is sent last, so nothing of the dialog is
    // read once the handler may delete it.
    owl::TWindow* parent = Parent;
    CloseWindow(owl::IDOK);
    if (parent) parent->SendCommand(CM_REGIONSELECTAPPLY);
}

void SelectByRegionDlg::CmCancel() {
    owl::TWindow* parent = Parent;
    // Same order as CmOk: take the parent, close, then notify.
    Destroy(owl::IDCANCEL);
    if (parent) parent->SendCommand(CM_REGIONSELECTCANCEL);
}
