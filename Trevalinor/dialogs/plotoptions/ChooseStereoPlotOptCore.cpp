/*
 * Keeps eight controls on an owner in step with a StereoPlotParams. CreateControls makes the
 * wrappers, TransferToControls fills them from the params, and TransferFromControls writes them
 * back. Each radio pair stands for one stored flag, so only the first radio of a pair is read
 * back. SetChangeFlags must run before TransferFromControls, while the params still hold the old
 * values it compares against.
 */
#include "Trevalinor/dialogs/plotoptions/ChooseStereoPlotOptCore.h"

#include "Trevalinor/resources/StereoPlotOptIds.h"
#include "Trevalinor/shell/DialogControls.h"
#include "tlCore/plots/PlotState.h"

using kxCore::PlotState;

namespace {
// These are the combo's two entries; the stored flag is true only when the Stereo entry is chosen.
const char* const Stereo_Net = "Stereo";
const char* const Polar_Net = "Polar";
}  // namespace

ChooseStereoPlotOptCore::ChooseStereoPlotOptCore(kxCore::WhatToPlot* plotChoice,
                                                 ornShared::MaskedBase<unsigned int>* changeFlags,
                                                 kxCore::StereoPlotParams* params,
                                                 owl::TWindow* owner)
    : PlotChoice(plotChoice), ChangeFlags(changeFlags), Params(params), Owner(owner) {}

// The controls are the owner's children: it deletes them when it goes.
ChooseStereoPlotOptCore::~ChooseStereoPlotOptCore() = default;

void ChooseStereoPlotOptCore::CreateControls() {
    EqualAreaRadio = new owl::TRadioButton(Owner, StereoPlotOptIds::EqualArea);
    EqualAngleRadio = new owl::TRadioButton(Owner, StereoPlotOptIds::EqualAngle);
    LowerHemRadio = new owl::TRadioButton(Owner, StereoPlotOptIds::LowerHem);
    UpperHemRadio = new owl::TRadioButton(Owner, StereoPlotOptIds::UpperHem);
    ShowNetCheck = new owl::TCheckBox(Owner, StereoPlotOptIds::ShowNet);
    NetTypeCombo = new owl::TComboBox(Owner, StereoPlotOptIds::NetType);
    SlipVectorsCheck = new owl::TCheckBox(Owner, StereoPlotOptIds::SlipVectors);
    AccurateCirclesCheck = new owl::TCheckBox(Owner, StereoPlotOptIds::AccurateCircles);
}

void ChooseStereoPlotOptCore::TransferToControls() {
    // Each pair is set from one flag, with one radio checked and its partner cleared.
    SetCheckBoxState(EqualAreaRadio, Params->getIsEqualArea());
    SetCheckBoxState(EqualAngleRadio, !Params->getIsEqualArea());
    SetCheckBoxState(LowerHemRadio, Params->getIsLowerHem());
    SetCheckBoxState(UpperHemRadio, !Params->getIsLowerHem());
    SetCheckBoxState(ShowNetCheck, Params->getShowPlotNet());
    FillComboBox(NetTypeCombo, {Stereo_Net, Polar_Net});
    SetComboBoxText(NetTypeCombo, Params->getPlotNetStereo() ? Stereo_Net : Polar_Net);
    SetCheckBoxState(SlipVectorsCheck, Params->getShowSlipDir());
    SetCheckBoxState(AccurateCirclesCheck, Params->getUseAccurateGreatCircle());
    // This is called after the net check is set, so the net kind combo starts enabled exactly when
    // the stored net is shown.
    UpdateNetTypeControl();
}

void ChooseStereoPlotOptCore::TransferFromControls() {
    std::string net;
    // Any text other than the Stereo entry, including an empty read, stores the polar net.
    GetComboBoxText(NetTypeCombo, net);
    Params->setIsEqualArea(GetCheckBoxState(EqualAreaRadio));
    Params->setIsLowerHem(GetCheckBoxState(LowerHemRadio));
    Params->setShowPlotNet(GetCheckBoxState(ShowNetCheck));
    Params->setPlotNetStereo(net == Stereo_Net);
    Params->setShowSlipDir(GetCheckBoxState(SlipVectorsCheck));
    Params->setUseAccurateGreatCircle(GetCheckBoxState(AccurateCirclesCheck));
}

void ChooseStereoPlotOptCore::SetChangeFlags() {
    // Without flags to set, nothing is compared.
    if (!ChangeFlags) return;
    // Only hemisphere and great-circle accuracy are compared. For example, switching Lower to
    // Upper sets Hemisphere_Changed, while other option differences set nothing here.
    if (Params->getIsLowerHem() != GetCheckBoxState(LowerHemRadio))
        ChangeFlags->set(PlotState::Hemisphere_Changed);
    if (Params->getUseAccurateGreatCircle() != GetCheckBoxState(AccurateCirclesCheck))
        ChangeFlags->set(PlotState::Display_Options_Changed);
}

void ChooseStereoPlotOptCore::UpdateNetTypeControl() {
    EnableControl(NetTypeCombo, GetCheckBoxState(ShowNetCheck));
}
