/*
 * A data entry and modify dialog. TransferToControls loads Params into the edits, combos and
 * attribute lists, and TransferFromControls reads them back. Reference holds a copy of Params from
 * construction or the last SetModifyMode, with type codes derived from labels. Apply and CanClose
 * compare Params against Reference to set bits in Changed. Apply then sends CM_ENTERDATAAPPLY to
 * the parent and reloads the controls. The chosen type decides which orientation edits are
 * enabled.
 */
#include "Trevalinor/dialogs/dataentry/EnterDataDlg.h"

#include "Trevalinor/resources/PrivateCommandIds.h"
#include "Trevalinor/shell/DialogControls.h"
#include "tlCore/data/GDSlipTypes.h"
#include "tlCore/data/GDTypes.h"

namespace {

// The edits keep one character less than their limit: an angle 5, a number 15.
constexpr owl::uint Angle_Limit = 6, Number_Limit = 16, Comment_Limit = 128;
// Label_Limit 5 admits four characters in the slip and type combos.
constexpr owl::uint Label_Limit = 5, Station_Limit = 128;

std::string TypeLabel(kxCore::GDTypes::GDType type) {
    std::string label;
    // The table's result is ignored, so an unknown type yields whatever get left in label,
    // starting from empty.
    kxCore::GDTypes::instance().get(type, label);
    return label;
}

std::string SlipLabel(unsigned char slip) {
    std::string label;
    kxCore::GDSlipTypes::instance().get(slip, label);
    return label;
}

}  // namespace

DEFINE_RESPONSE_TABLE1(TEnterDataDlg, owl::TDialog)
EV_BN_CLICKED(EnterDataIds::Apply, BnApplyClicked),
    EV_BN_CLICKED(EnterDataIds::CreateNew, BnCreateNewClicked),
    EV_BN_CLICKED(EnterDataIds::Reset, BnResetClicked), EV_COMMAND(owl::IDOK, CmOk),
    EV_CBN_SELCHANGE(EnterDataIds::Type, CbnTypeSelChange), END_RESPONSE_TABLE;

TEnterDataDlg::TEnterDataDlg(kxCore::DeprecatedAttributeManager& attributes,
                             kxCore::GeoDataChanged* changed, WinGeoDataParams* params,
                             bool modifyMode, bool typeChoosable, owl::TWindow* parent,
                             const owl::TResId& resource, owl::TModule* module)
    : TAttrDisplayDlg(attributes, parent, resource, module),
      Changed(changed),
      Params(params),
      ModifyMode(modifyMode),
      TypeChoosable(typeChoosable),
      Reference(params ? *params : WinGeoDataParams()),
      Strike(this, EnterDataIds::Strike, Angle_Limit),
      Dip(this, EnterDataIds::Dip, Angle_Limit),
      Rake(this, EnterDataIds::Rake, Angle_Limit),
      Trend(this, EnterDataIds::Trend, Angle_Limit),
      Plunge(this, EnterDataIds::Plunge, Angle_Limit),
      Magnitude(this, EnterDataIds::Magnitude, Number_Limit),
      X(this, EnterDataIds::X, Number_Limit),
      Y(this, EnterDataIds::Y, Number_Limit),
      Z(this, EnterDataIds::Z, Number_Limit),
      MD(this, EnterDataIds::MD, Number_Limit),
      Comment(this, EnterDataIds::Comment, Comment_Limit),
      Slip(this, EnterDataIds::Slip, Label_Limit),
      Type(this, EnterDataIds::Type, Label_Limit),
      Station(this, EnterDataIds::Station, Station_Limit),
      AttributeMode(this, EnterDataIds::AttributeMode) {
    // The codes as the form will read them back from the labels.
    Reference.TypesFromLabels();
}

// Reference is re-taken from Params below, so later comparisons are against the values at this
// switch. The caption and controls are refreshed only if the window exists; otherwise SetupWindow
// loads them.
void TEnterDataDlg::SetModifyMode(bool modifyMode, bool typeChoosable) {
    ModifyMode = modifyMode;
    TypeChoosable = typeChoosable;
    if (IsWindow()) ShowModifyCaption();
    if (Params) Reference = *Params;
    Reference.TypesFromLabels();
    if (IsWindow()) TransferToControls();
}

void TEnterDataDlg::ShowModifyCaption() {
    if (!ModifyMode) return;
    SetCaption("Modify Data");
    // Modify mode also clears the group selection.
    SetListBoxSelIndex(&GroupList, -1);
}

void TEnterDataDlg::SetupWindow() {
    // AppliedInRun starts false each time the window is created.
    AppliedInRun = false;
    TAttrDisplayDlg::SetupWindow();
    TransferToControls();
}

void TEnterDataDlg::TransferToControls() {
    // Without Params nothing is loaded, not even the lists.
    if (!Params) return;
    FillLists();
    SetListBoxSelIndex(&GroupList, -1);
    SelectListBoxStrings(&AttributeList, Params->attributes());

    SetControlText(&Strike, Params->strike());
    SetControlText(&Dip, Params->dip());
    SetControlText(&Rake, Params->rake());
    SetControlText(&Trend, Params->trend());
    SetControlText(&Plunge, Params->plunge());
    SetControlText(&Magnitude, Params->magnitude());

    // Each combo is filled before its text is set, so the text can match an entry of the new list.
    FillComboBox(&Slip, Params->SlipLabels);
    SetComboBoxText(&Slip, Params->ChosenSlipLabel);
    FillComboBox(&Type, Params->TypeLabels);
    SetComboBoxText(&Type, Params->ChosenTypeLabel);

    SetControlText(&X, Params->x());
    SetControlText(&Y, Params->y());
    SetControlText(&Z, Params->z());
    SetControlText(&MD, Params->md());

    FillComboBox(&Station, Params->StationNames);
    Station.SetText(Params->station());
    SetControlText(&Comment, Params->comment());

    // The mode combo is refilled each time with the overwrite choice first, and index 0 selects
    // it.
    FillComboBox(&AttributeMode, {Overwrite_Attributes, Add_To_Attributes});
    SetComboBoxSelIndex(&AttributeMode, 0);

    EnableControl(&Type, TypeChoosable);
    ShowModifyCaption();
    // Enables the orientation fields for the type just loaded.
    CbnTypeSelChange();
}

void TEnterDataDlg::TransferFromControls() {
    if (!Params) return;
    ReadSelections();
    Params->attributes() = SelectedAttributes;

    // Read whole: the edits' limits bound what a person types, and a value
    // loaded longer than that (a large coordinate) must read back unchanged.
    GetControlText(&Strike, Params->strike());
    GetControlText(&Dip, Params->dip());
    GetControlText(&Rake, Params->rake());
    GetControlText(&Trend, Params->trend());
    GetControlText(&Plunge, Params->plunge());
    GetControlText(&Magnitude, Params->magnitude());
    GetControlText(&X, Params->x());
    GetControlText(&Y, Params->y());
    GetControlText(&Z, Params->z());
    GetControlText(&MD, Params->md());
    GetControlText(&Comment, Params->comment());

    GetComboBoxText(&Slip, Params->ChosenSlipLabel);
    GetComboBoxText(&Type, Params->ChosenTypeLabel);
    // The station combo's list entries are read back into StationNames along with its text.
    GetComboBoxStrings(&Station, Params->StationNames);
    GetComboBoxText(&Station, Params->station());

    std::string mode;
    GetComboBoxText(&AttributeMode, mode);
    // Overwrite is chosen when the mode text contains "Overwrite".
    Params->overwriteAttributes(mode.find("Overwrite") != std::string::npos);
    // Turns the chosen labels into codes, as Reference was prepared, so SetChanged compares like
    // with like.
    Params->TypesFromLabels();
}

// The dialog closes with "Done (cancel)"; OK never reaches here, and the
// fields are the caller's once applied.
bool TEnterDataDlg::CanClose() {
    // Changed is not reset here, so bits set by an earlier Apply stay. The dialog always closes.
    TransferFromControls();
    if (Changed && Params) Reference.SetChanged(*Params, *Changed);
    return true;
}

void TEnterDataDlg::Apply() {
    TransferFromControls();
    if (Changed && Params) {
        // Only what this Apply changed is marked: bits from an earlier edit
        // would make the parent rewrite fields the user left alone.
        Changed->reset();
        // Reference is not updated, so each Apply marks every field that differs from the values
        // at setup or the last SetModifyMode.
        Reference.SetChanged(*Params, *Changed);
    }
    AppliedInRun = true;
    // The parent's handling of CM_ENTERDATAAPPLY can close the window, hence the IsWindow check
    // before the controls are touched again.
    if (Parent) Parent->SendCommand(CM_ENTERDATAAPPLY);
    if (!IsWindow()) return;
    TransferToControls();
    SetListBoxSelIndex(&GroupList, -1);
    FocusNextControl();
}

void TEnterDataDlg::ResetFields() {
    // Clears the ten numeric edits; the comment and attribute mode are not cleared.
    for (owl::TEdit* edit : {&Strike, &Dip, &Rake, &Trend, &Plunge, &Magnitude, &X, &Y, &Z, &MD})
        edit->Clear();
    SetComboBoxSelIndex(&Station, -1);
    Station.SetText("");
    // Slip goes back to the no-slip label and type to the auto label, whose fields are then
    // re-enabled by CbnTypeSelChange.
    SetComboBoxText(&Slip, SlipLabel(kxCore::GDSlipTypes::GDSlipType_NoSlip));
    SetComboBoxText(&Type, TypeLabel(kxCore::GDTypes::GDType_Auto));
    SetComboBoxSelIndex(&AttributeMode, 0);
    SetListBoxSelIndex(&AttributeList, -1);
    SetListBoxSelIndex(&GroupList, -1);
    CbnTypeSelChange();
}

void TEnterDataDlg::BnApplyClicked() {
    Apply();
}

void TEnterDataDlg::BnResetClicked() {
    ResetFields();
}

void TEnterDataDlg::BnCreateNewClicked() {
    std::list<std::string> selected;
    // The attribute selection is saved by text and reselected afterwards, so it survives a refill
    // of the list during the parent's command.
    GetListBoxSelStrings(&AttributeList, selected);
    if (Parent) Parent->SendCommand(CM_CREATEATTRIBUTEWINDOW);
    if (!IsWindow()) return;
    SelectListBoxStrings(&AttributeList, selected);
}

void TEnterDataDlg::CmOk() {
    // OK, or Enter, only moves the focus; it does not close the dialog.
    FocusNextControl();
}

// Which orientation fields the chosen type has.
void TEnterDataDlg::CbnTypeSelChange() {
    bool strikeDip = false, rake = false, trendPlunge = false, slip = false;
    kxCore::GDTypes::GDType type = kxCore::GDTypes::GDType_Unknown;
    std::string label;
    GetComboBoxText(&Type, label);
    // A fixed type allows only trend and plunge. Auto and Fault enable every field, Line only
    // trend and plunge, and Plane only strike and dip. An empty or unknown label, or any other
    // type, disables them all.
    if (!TypeChoosable) {
        trendPlunge = true;
    } else if (!label.empty() && kxCore::GDTypes::instance().get(label, type)) {
        switch (type) {
            case kxCore::GDTypes::GDType_Auto:
            case kxCore::GDTypes::GDType_Fault:
                strikeDip = rake = trendPlunge = slip = true;
                break;
            case kxCore::GDTypes::GDType_Line:
                trendPlunge = true;
                break;
            case kxCore::GDTypes::GDType_Plane:
                strikeDip = true;
                break;
            default:
                break;
        }
    }
    EnableControl(&Strike, strikeDip);
    EnableControl(&Dip, strikeDip);
    EnableControl(&Rake, rake);
    EnableControl(&Trend, trendPlunge);
    EnableControl(&Plunge, trendPlunge);
    EnableControl(&Slip, slip);
}
