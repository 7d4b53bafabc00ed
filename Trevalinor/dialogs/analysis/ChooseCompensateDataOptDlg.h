#pragma once

// ChooseCompensateDataOptDlg: dialog 3175 "Orientation Bias Compensation",
// the editor of an analysis's or a contour's orientation-bias compensation:
// none, one uniform sampling orientation, or a complex list of sampling
// orientations keyed by station or attribute name. The Fisher options (4024)
// derive from it and carry the same controls.
//
// It always works on the caller's working copies: the map is changed at once
// by the list's buttons, the bias type by the radios; OK checks and stores
// the uniform entry. The caller stores the copies after OK and drops them on
// Cancel:
//
//   kxCore::OrientationBiasParamsMap map = ...copy...;
//   kxCore::UniformOrientationBiasParams uniform = params.uniformOrientationBiasParams();
//   kxCore::Orientation_Bias_Type type = params.orientationBiasType();
//   if (ChooseCompensateDataOptDlg(map, uniform, type, &stations, &attributes, this).Execute()
//       == owl::IDOK) { ...store the three... }

#include <list>
#include <string>

#include "Trevalinor/dialogs/analysis/ChooseCompensateDataOptCore.h"
#include "tlCore/analysis/OrientationBiasParamsCore.h"
#include "tlCore/analysis/OrientationBiasParamsMap.h"

class ChooseCompensateDataOptDlg : public ChooseCompensateDataOptCore {
public:
    // stations, attributes: the names offered for new entries of the list.
    ChooseCompensateDataOptDlg(kxCore::OrientationBiasParamsMap& map,
                               kxCore::UniformOrientationBiasParams& uniform,
                               kxCore::Orientation_Bias_Type& type,
                               std::list<std::string>* stations, std::list<std::string>* attributes,
                               owl::TWindow* parent,
                               const owl::TResId& resource = CompensateDataIds::Dialog,
                               owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;
    // The uniform entry is checked when it is chosen; a refusal keeps the
    // dialog open and stores nothing.
    bool CanClose() override;
    // The uniform entry read and checked when uniform compensation is
    // chosen (else a fresh one); false after the message.
    bool CheckUniform(kxCore::UniformOrientationBiasParams& checked) const;
    // The chosen bias type, with the checked uniform entry when uniform.
    void StoreBias(const kxCore::UniformOrientationBiasParams& checked);

    using ChooseCompensateDataOptCore::TransferToControls;
    // Radios, uniform controls and the list from the working copies.
    void TransferToControls();
    // The assign-by radios from the map, then FillList (after Add, Delete
    // and Load).
    void RefreshList();
    // The list from the map while complex compensation is checked, the
    // entry's fields emptied.
    void FillList();
    void EnableComplexControls(bool enable);
    // The label selected in the list; false when none.
    bool SelectedLabel(std::string& label) const;

    void BnNoBiasClicked();
    void BnUniformBiasClicked();
    void BnComplexBiasClicked();
    void BnAssignByClicked();
    void BnAddClicked();
    void BnDeleteClicked();
    void BnUpdateClicked();
    void BnLoadClicked();
    void BnSaveClicked();
    void LbnParamsSelChange();
    void CeParamsSelected(owl::TCommandEnabler& ce);
    void CeSave(owl::TCommandEnabler& ce);

    kxCore::OrientationBiasParamsMap* Map;
    kxCore::UniformOrientationBiasParams* Uniform;
    kxCore::Orientation_Bias_Type* BiasType;
    std::list<std::string>* StationNames;
    std::list<std::string>* AttributeNames;
    owl::TRadioButton NoBiasButton;
    owl::TRadioButton UniformBiasButton;
    owl::TRadioButton ByStationButton;
    owl::TRadioButton ByAttributeButton;
    owl::TRadioButton ComplexBiasButton;
    owl::TStatic LabelPrompt;
    owl::TListBox LabelList;
    owl::TEdit EntryAzimuthEdit;
    owl::TEdit EntryPlungeEdit;
    owl::TEdit EntryMaxAngleEdit;
    owl::TButton AddButton;
    owl::TButton DeleteButton;
    owl::TButton UpdateButton;
    owl::TButton LoadButton;
    owl::TButton SaveButton;

    DECLARE_RESPONSE_TABLE(ChooseCompensateDataOptDlg);
};
