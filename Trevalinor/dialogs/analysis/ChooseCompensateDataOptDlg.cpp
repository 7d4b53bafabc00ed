/*
 * Edits the caller's bias type, uniform entry and map of labelled entries in place. Each bias
 * radio writes the type as soon as it is checked. The list's buttons change the map at once: Add
 * opens AddCompensateDataOptDlg, Delete removes the selected label, Update replaces its values
 * from the entry fields, and Load replaces the whole map. OK reads and checks the uniform controls
 * only when uniform compensation is chosen, then stores the type, so a refusal keeps the dialog
 * open. Delete, Update and Save become available through command enablers, and only while complex
 * compensation is chosen.
 */
#include "Trevalinor/dialogs/analysis/ChooseCompensateDataOptDlg.h"

#include "Trevalinor/dialogs/analysis/AddCompensateDataOptDlg.h"
#include "Trevalinor/dialogs/analysis/AnalysisDialogHelpers.h"
#include "Trevalinor/dialogs/analysis/SamplingOrientationText.h"
#include "Trevalinor/shell/DialogControls.h"
#include "tlCore/files/kxParser.h"

using kxCore::UniformOrientationBiasParams;

namespace {

// Character limit for the entry's angle field; the entry's azimuth and plunge edits have no limit.
constexpr owl::uint EntryAngleLimit = 6;
// The label prompt shows one of these two texts, and BnAddClicked passes whichever is shown to the
// add dialog as its prompt.
constexpr const char* StationPrompt = "By Station :";
constexpr const char* AttributePrompt = "By Attribute :";

// A whole number of degrees as it is typed (a decimal one rounded); false
// for anything else.
bool ReadAngle(const std::string& text, int& angle) {
    // An angle is accepted only when the text is non-empty and the parser reports a result of 1.
    kxCore::kxParser parser;
    return !text.empty() && parser.ParseNumberGeneric(angle, text.c_str()) == 1;
}

}  // namespace

DEFINE_RESPONSE_TABLE1(ChooseCompensateDataOptDlg, ChooseCompensateDataOptCore)
EV_BN_CLICKED(CompensateDataIds::NoBias, BnNoBiasClicked),
    EV_BN_CLICKED(CompensateDataIds::UniformBias, BnUniformBiasClicked),
    EV_BN_CLICKED(CompensateDataIds::ComplexBias, BnComplexBiasClicked),
    EV_BN_CLICKED(CompensateDataIds::ByStation, BnAssignByClicked),
    EV_BN_CLICKED(CompensateDataIds::ByAttribute, BnAssignByClicked),
    EV_BN_CLICKED(CompensateDataIds::Add, BnAddClicked),
    EV_BN_CLICKED(CompensateDataIds::Delete, BnDeleteClicked),
    EV_BN_CLICKED(CompensateDataIds::Update, BnUpdateClicked),
    EV_BN_CLICKED(CompensateDataIds::Load, BnLoadClicked),
    EV_BN_CLICKED(CompensateDataIds::Save, BnSaveClicked),
    EV_LBN_SELCHANGE(CompensateDataIds::Labels, LbnParamsSelChange),
    EV_COMMAND_ENABLE(CompensateDataIds::Delete, CeParamsSelected),
    EV_COMMAND_ENABLE(CompensateDataIds::Update, CeParamsSelected),
    EV_COMMAND_ENABLE(CompensateDataIds::Save, CeSave), END_RESPONSE_TABLE;

// Keeps pointers to the caller's objects, which must outlive the dialog; stations or attributes
// may be null, in which case Add offers no names.
ChooseCompensateDataOptDlg::ChooseCompensateDataOptDlg(
    kxCore::OrientationBiasParamsMap& map, UniformOrientationBiasParams& uniform,
    kxCore::Orientation_Bias_Type& type, std::list<std::string>* stations,
    std::list<std::string>* attributes, owl::TWindow* parent, const owl::TResId& resource,
    owl::TModule* module)
    : ChooseCompensateDataOptCore(parent, resource, module),
      Map(&map),
      Uniform(&uniform),
      BiasType(&type),
      StationNames(stations),
      AttributeNames(attributes),
      NoBiasButton(this, CompensateDataIds::NoBias),
      UniformBiasButton(this, CompensateDataIds::UniformBias),
      ByStationButton(this, CompensateDataIds::ByStation),
      ByAttributeButton(this, CompensateDataIds::ByAttribute),
      ComplexBiasButton(this, CompensateDataIds::ComplexBias),
      LabelPrompt(this, CompensateDataIds::LabelPrompt),
      LabelList(this, CompensateDataIds::Labels),
      EntryAzimuthEdit(this, CompensateDataIds::EntryAzimuth),
      EntryPlungeEdit(this, CompensateDataIds::EntryPlunge),
      EntryMaxAngleEdit(this, CompensateDataIds::EntryMaxAngle, EntryAngleLimit),
      AddButton(this, CompensateDataIds::Add),
      DeleteButton(this, CompensateDataIds::Delete),
      UpdateButton(this, CompensateDataIds::Update),
      LoadButton(this, CompensateDataIds::Load),
      SaveButton(this, CompensateDataIds::Save) {}

void ChooseCompensateDataOptDlg::SetupWindow() {
    ChooseCompensateDataOptCore::SetupWindow();
    TransferToControls();
}

void ChooseCompensateDataOptDlg::TransferToControls() {
    // The radios must be set first, because FillList reads the complex radio.
    SetCheckBoxState(&NoBiasButton, *BiasType == kxCore::Orientation_Bias_None);
    SetCheckBoxState(&UniformBiasButton, *BiasType == kxCore::Orientation_Bias_Uniform);
    SetCheckBoxState(&ComplexBiasButton, *BiasType == kxCore::Orientation_Bias_Complex);
    EnableControls(GetCheckBoxState(&UniformBiasButton));
    EnableComplexControls(GetCheckBoxState(&ComplexBiasButton));
    TransferToControls(*Uniform);
    RefreshList();
}

void ChooseCompensateDataOptDlg::RefreshList() {
    const bool byStation = Map->compensateStation();
    SetCheckBoxState(&ByStationButton, byStation);
    SetCheckBoxState(&ByAttributeButton, !byStation);
    SetControlText(&LabelPrompt, byStation ? StationPrompt : AttributePrompt);
    FillList();
}

void ChooseCompensateDataOptDlg::FillList() {
    LabelList.ClearList();
    // The list stays empty unless complex compensation is checked.
    if (!Map->empty() && GetCheckBoxState(&ComplexBiasButton)) {
        for (const auto& entry : Map->orientationBiasParamsStorage())
            LabelList.AddString(entry.first);
    }
    // Cleared so the fields never show the values of a row that is no longer selected.
    for (owl::TEdit* edit : {&EntryAzimuthEdit, &EntryPlungeEdit, &EntryMaxAngleEdit})
        SetControlText(edit, "");
}

void ChooseCompensateDataOptDlg::EnableComplexControls(bool enable) {
    for (owl::TWindow* control : std::initializer_list<owl::TWindow*>{
             &ByStationButton, &ByAttributeButton, &LabelPrompt, &LabelList, &EntryAzimuthEdit,
             &EntryPlungeEdit, &EntryMaxAngleEdit, &AddButton, &DeleteButton, &UpdateButton,
             &LoadButton, &SaveButton})
        EnableControl(control, enable);
}

bool ChooseCompensateDataOptDlg::SelectedLabel(std::string& label) const {
    return LabelList.GetSelIndex() >= 0 && GetListBoxSelString(&LabelList, label);
}

bool ChooseCompensateDataOptDlg::CheckUniform(UniformOrientationBiasParams& checked) const {
    // Starts from a fresh entry, so any empty azimuth or plunge text keeps that entry's default
    // value, not the stored one.
    checked = UniformOrientationBiasParams();
    // When uniform compensation isn't chosen, the result is accepted unread and StoreBias ignores
    // it.
    if (!GetCheckBoxState(&UniformBiasButton)) return true;
    if (TransferFromControls(checked) && checked.validate()) return true;
    NotifyError("Uniform parameter error", "One or more invalid parameters.");
    return false;
}

void ChooseCompensateDataOptDlg::StoreBias(const UniformOrientationBiasParams& checked) {
    // The caller's uniform entry is overwritten only when uniform compensation is chosen;
    // otherwise it keeps its previous value.
    if (GetCheckBoxState(&NoBiasButton)) {
        *BiasType = kxCore::Orientation_Bias_None;
    } else if (GetCheckBoxState(&UniformBiasButton)) {
        *Uniform = checked;
        *BiasType = kxCore::Orientation_Bias_Uniform;
    } else {
        *BiasType = kxCore::Orientation_Bias_Complex;
    }
}

bool ChooseCompensateDataOptDlg::CanClose() {
    UniformOrientationBiasParams checked;
    if (!CheckUniform(checked)) return false;
    StoreBias(checked);
    return ChooseCompensateDataOptCore::CanClose();
}

void ChooseCompensateDataOptDlg::BnNoBiasClicked() {
    const bool none = GetCheckBoxState(&NoBiasButton);
    EnableControls(!none);
    EnableComplexControls(GetCheckBoxState(&ComplexBiasButton));
    // The type is written only when the radio ends up checked; clicking here leaves the list's
    // contents as they are, merely greyed.
    if (none) *BiasType = kxCore::Orientation_Bias_None;
}

void ChooseCompensateDataOptDlg::BnUniformBiasClicked() {
    const bool uniform = GetCheckBoxState(&UniformBiasButton);
    EnableControls(uniform);
    EnableComplexControls(GetCheckBoxState(&ComplexBiasButton));
    if (uniform) *BiasType = kxCore::Orientation_Bias_Uniform;
}

// The list shows the map's entries as soon as complex compensation is chosen.
void ChooseCompensateDataOptDlg::BnComplexBiasClicked() {
    const bool complex = GetCheckBoxState(&ComplexBiasButton);
    EnableComplexControls(complex);
    if (complex) *BiasType = kxCore::Orientation_Bias_Complex;
    // Refilled on every click, so the list shows the map's current entries as soon as complex
    // compensation is chosen.
    FillList();
}

void ChooseCompensateDataOptDlg::BnAssignByClicked() {
    const bool byStation = GetCheckBoxState(&ByStationButton);
    SetControlText(&LabelPrompt, byStation ? StationPrompt : AttributePrompt);
    // Changes only the map's key kind and the prompt; the listed entries stay as they are.
    Map->compensateStation(byStation);
}

void ChooseCompensateDataOptDlg::BnAddClicked() {
    // Stands in for a null station or attribute list, so the add dialog always receives a list.
    std::list<std::string> none;
    std::list<std::string>* offered =
        GetCheckBoxState(&ByStationButton) ? StationNames : AttributeNames;
    std::string prompt;
    GetControlText(&LabelPrompt, prompt);
    std::string label;
    UniformOrientationBiasParams entry;
    AddCompensateDataOptDlg add(entry, label, prompt, offered ? *offered : none, this);
    // On Cancel, the map and list stay unchanged.
    if (add.Execute() != owl::IDOK) return;
    if (Map->add(label, entry, true))
        RefreshList();
    else
        NotifyError("Parameter error", "An error occurred adding bias parameters.");
}

void ChooseCompensateDataOptDlg::BnDeleteClicked() {
    std::string label;
    // Having no selection gives the same message as a failed delete.
    if (!SelectedLabel(label) || !Map->destroy(label)) {
        NotifyError("Delete parameters error", "An error occurred deleting parameters.");
        return;
    }
    RefreshList();
}

void ChooseCompensateDataOptDlg::BnUpdateClicked() {
    std::string label;
    // Returns without a message when no row is selected or its label is no longer in the map.
    if (!SelectedLabel(label) || !Map->orientationBiasParamsStorage().has(label)) return;
    std::string azimuth, plunge, angle;
    GetControlText(&EntryAzimuthEdit, azimuth);
    GetControlText(&EntryPlungeEdit, plunge);
    GetControlText(&EntryMaxAngleEdit, angle);
    // Unlike the uniform controls, each of the three fields must be filled in here.
    if (azimuth.empty()) return NotifyError("Update error", "Please enter a valid azimuth.");
    if (plunge.empty()) return NotifyError("Update error", "Please enter a valid plunge.");
    if (angle.empty()) return NotifyError("Update error", "Please enter a valid angle.");
    UniformOrientationBiasParams entry;
    int maxAngle = 0;
    const bool read = ReadSamplingOrientation(azimuth, plunge, entry) && ReadAngle(angle, maxAngle);
    // The angle is applied only when both the orientation and the angle were read.
    if (read) entry.maxAngle(maxAngle);
    // On success the list is left as it is, since the label does not change.
    if (!read || !entry.validate() || !Map->update(label, entry))
        NotifyError("Update error", "Error updating parameters.  Please verify values.");
}

void ChooseCompensateDataOptDlg::BnLoadClicked() {
    std::string path;
    if (!ChooseTextFile(this, false, path)) return;
    // A file that gives no entry leaves the list as it was.
    kxCore::OrientationBiasParamsMap loaded;
    if (!loaded.load(path)) {
        NotifyError("Load parameters error", "An error occurred loading parameters.");
        return;
    }
    *Map = loaded;
    // Updates the assign-by radios from the loaded map and then refills the list.
    RefreshList();
}

void ChooseCompensateDataOptDlg::BnSaveClicked() {
    std::string path;
    if (!ChooseTextFile(this, true, path)) return;
    if (Map->save(path))
        NotifyError("Save parameters", "Parameters successfully saved.");
    else
        NotifyError("Save parameters error", "An error occurred saving parameters.");
}

void ChooseCompensateDataOptDlg::LbnParamsSelChange() {
    std::string label;
    UniformOrientationBiasParams entry;
    // Does nothing when no row is selected or the label cannot be found in the map.
    if (!SelectedLabel(label) || !Map->orientationBiasParamsStorage().get(label, entry)) return;
    SetControlText(&EntryAzimuthEdit, std::to_string(entry.az()));
    SetControlText(&EntryPlungeEdit, std::to_string(entry.pl()));
    SetControlText(&EntryMaxAngleEdit, std::to_string(entry.maxAngle()));
}

void ChooseCompensateDataOptDlg::CeParamsSelected(owl::TCommandEnabler& ce) {
    // Enables Delete and Update only while complex compensation is checked and a row is selected.
    ce.Enable(GetCheckBoxState(&ComplexBiasButton) && LabelList.GetSelIndex() >= 0);
}

void ChooseCompensateDataOptDlg::CeSave(owl::TCommandEnabler& ce) {
    // Enables Save only while complex compensation is checked and the list has at least one row.
    ce.Enable(GetCheckBoxState(&ComplexBiasButton) && LabelList.GetCount() > 0);
}
