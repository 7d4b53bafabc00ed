/*
 * Holds two check boxes for a TangentPlotParams: they are filled from it when the owner is set up
 * and written back to it when the owner applies or closes.
 */
#include "Trevalinor/dialogs/plotoptions/ChooseTangentPlotOptCore.h"

#include "Trevalinor/resources/TangentPlotOptIds.h"
#include "Trevalinor/shell/DialogControls.h"

ChooseTangentPlotOptCore::ChooseTangentPlotOptCore(kxCore::TangentPlotParams* params,
                                                   owl::TWindow* owner)
    : Params(params), Owner(owner) {}

// The controls are the owner's children: it deletes them when it goes.
ChooseTangentPlotOptCore::~ChooseTangentPlotOptCore() = default;

void ChooseTangentPlotOptCore::CreateControls() {
    ShowNetCheck = new owl::TCheckBox(Owner, TangentPlotOptIds::ShowNet);
    TangentScalingCheck = new owl::TCheckBox(Owner, TangentPlotOptIds::TangentScaling);
}

void ChooseTangentPlotOptCore::TransferToControls() {
    SetCheckBoxState(ShowNetCheck, Params->getShowPlotNet());
    SetCheckBoxState(TangentScalingCheck, Params->getTangentScaling());
    // The net check is always disabled, so the user cannot change it and TransferFromControls
    // writes back the state it was given; tangent scaling is always left enabled.
    EnableControl(ShowNetCheck, false);
    EnableControl(TangentScalingCheck, true);
}

void ChooseTangentPlotOptCore::TransferFromControls() {
    Params->setShowPlotNet(GetCheckBoxState(ShowNetCheck));
    Params->setTangentScaling(GetCheckBoxState(TangentScalingCheck));
}
