/*
 * Fills the caller's RotateParams from a modal form. The axis radios share handlers that enable
 * the trend, plunge and angle edits; when a plane is unfolded, the first two edits are relabelled
 * as strike and dip. CanClose builds the choice on a copy and assigns it to the caller only when
 * every value parses; a refusal shows an error and keeps the dialog open. Enter is routed to
 * CmEnter, which moves the focus, while the dialog's own OK button keeps the base close handling.
 */
#include "Trevalinor/dialogs/datatools/RotateDataDlg.h"

#include <string>

#include "Trevalinor/shell/DialogControls.h"
#include "ornShared/MyMath.h"
#include "tlCore/data/ErrorManager.h"

namespace {
constexpr owl::uint AngleLimit = 5;
}  // namespace

// The three fixed axes share one handler. The OK button's own id goes to CmOk, while IDOK, which
// the Enter key sends, goes to CmEnter.
DEFINE_RESPONSE_TABLE1(TRotateDataDlg, owl::TDialog)
EV_BN_CLICKED(RotateDataIds::AxisX, BnFixedAxisClicked),
    EV_BN_CLICKED(RotateDataIds::AxisY, BnFixedAxisClicked),
    EV_BN_CLICKED(RotateDataIds::AxisZ, BnFixedAxisClicked),
    EV_BN_CLICKED(RotateDataIds::ArbitraryVector, BnArbitraryVectorClicked),
    EV_BN_CLICKED(RotateDataIds::UnfoldPlane, BnUnfoldPlaneClicked),
    EV_BN_CLICKED(RotateDataIds::Ok, CmOk), EV_COMMAND(owl::IDOK, CmEnter), END_RESPONSE_TABLE;

TRotateDataDlg::TRotateDataDlg(kxCore::RotateParams* params, bool dataSelected,
                               owl::TWindow* parent, const owl::TResId& resource,
                               owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      Params(params),
      DataSelected(dataSelected),
      RotateSelected(this, RotateDataIds::RotateSelected),
      RotateAll(this, RotateDataIds::RotateAll),
      AxisX(this, RotateDataIds::AxisX),
      AxisY(this, RotateDataIds::AxisY),
      AxisZ(this, RotateDataIds::AxisZ),
      ArbitraryVector(this, RotateDataIds::ArbitraryVector),
      UnfoldPlane(this, RotateDataIds::UnfoldPlane),
      TrendLabel(this, RotateDataIds::TrendLabel),
      PlungeLabel(this, RotateDataIds::PlungeLabel),
      Trend(this, RotateDataIds::Trend, AngleLimit),
      Plunge(this, RotateDataIds::Plunge, AngleLimit),
      Angle(this, RotateDataIds::Angle, AngleLimit),
      CreateNew(this, RotateDataIds::CreateNew),
      InPlace(this, RotateDataIds::InPlace) {}

void TRotateDataDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    // Both handlers with their radios clear: the axis edits off, the angle
    // on, the labels "Trend" and "Plunge".
    BnArbitraryVectorClicked();
    // The order matters: the arbitrary-vector handler greys the angle, and the unfold handler run
    // after it enables the angle again. Swapped, the angle edit would start greyed.
    BnUnfoldPlaneClicked();
    // AxisX is ticked without running BnFixedAxisClicked, because the state set above already
    // matches a fixed axis.
    SetCheckBoxState(&AxisX, true);
    SetCheckBoxState(&CreateNew, true);
    SetCheckBoxState(&RotateSelected, DataSelected);
    SetCheckBoxState(&RotateAll, !DataSelected);
    // Without selected data the selection radio is greyed and the whole dataset is chosen.
    EnableControl(&RotateSelected, DataSelected);
}

// A fixed axis needs only the angle.
void TRotateDataDlg::BnFixedAxisClicked() {
    EnableControl(&Trend, false);
    EnableControl(&Plunge, false);
    EnableControl(&Angle, true);
}

// Unticked, this greys all three edits and labels them Strike and Dip; in SetupWindow the unfold
// handler that runs next sets the labels back.
void TRotateDataDlg::BnArbitraryVectorClicked() {
    const bool vector = GetCheckBoxState(&ArbitraryVector);
    EnableControl(&Trend, vector);
    EnableControl(&Plunge, vector);
    EnableControl(&Angle, vector);
    SetControlText(&TrendLabel, vector ? "Trend" : "Strike");
    SetControlText(&PlungeLabel, vector ? "Plunge" : "Dip");
}

// Unfolding needs the plane's strike and dip but no angle, so the angle edit is greyed while this
// radio is ticked.
void TRotateDataDlg::BnUnfoldPlaneClicked() {
    const bool plane = GetCheckBoxState(&UnfoldPlane);
    EnableControl(&Trend, plane);
    EnableControl(&Plunge, plane);
    EnableControl(&Angle, !plane);
    SetControlText(&TrendLabel, plane ? "Strike" : "Trend");
    SetControlText(&PlungeLabel, plane ? "Dip" : "Plunge");
}

// Enter goes on to the next field: the dialog closes only through its OK button.
void TRotateDataDlg::CmEnter() {
    FocusNextControl();
}

bool TRotateDataDlg::Refuse(const char* message) {
    kxCore::ErrorManager::instance().notify("Rotate data error", message, "Ok");
    return false;
}

bool TRotateDataDlg::CanClose() {
    if (!owl::TDialog::CanClose()) return false;
    // Worked out on a copy: the caller's parameters change only when it all holds.
    kxCore::RotateParams chosen = *Params;
    chosen.rotateAll() = GetCheckBoxState(&RotateAll);
    const bool plane = GetCheckBoxState(&UnfoldPlane);
    // The radios are tried in order. When no fixed axis is ticked the vector axis is taken, and
    // the two edits are parsed either as a plane or as a line.
    if (GetCheckBoxState(&AxisX)) {
        chosen.axis() = ornShared::X_Axis;
    } else if (GetCheckBoxState(&AxisY)) {
        chosen.axis() = ornShared::Y_Axis;
    } else if (GetCheckBoxState(&AxisZ)) {
        chosen.axis() = ornShared::Z_Axis;
    } else {
        chosen.axis() = ornShared::Vector_Axis;
        std::string first, second;
        GetControlText(&Trend, first);
        GetControlText(&Plunge, second);
        if (plane) {
            if (!chosen.setPlane(first, second)) return Refuse("Please enter a valid plane.");
            // rotateBedding marks the unfold case; it is cleared for a plain rotation vector.
            chosen.rotateBedding(true);
        } else if (GetCheckBoxState(&ArbitraryVector)) {
            if (!chosen.setVector(first, second))
                return Refuse("Please enter a valid rotation vector.");
            chosen.rotateBedding(false);
        }
    }
    // An unfold reads no angle, so the copy keeps whatever angle it already had.
    if (!plane) {
        std::string angle;
        if (!GetControlText(&Angle, angle) || !chosen.setAngle(angle))
            return Refuse("Please enter a valid rotation angle.");
    }
    chosen.createNew() = GetCheckBoxState(&CreateNew);
    *Params = chosen;
    return true;
}
