/*
 * Shows the dataset name and the current plot kind as one of three radios. CanClose writes the
 * checked kind back into the caller's TData.
 */
#include "Trevalinor/dialogs/plotoptions/ChoosePlotTypeDlg.h"

#include "Trevalinor/shell/DialogControls.h"
#include "tlCore/plots/PlotType.h"

// The controls are the dialog's children: it deletes them when it goes.
TChoosePlotTypeDlg::TChoosePlotTypeDlg(TData* data, owl::TWindow* parent,
                                       const owl::TResId& resource, owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      Data(data),
      DatasetNameText(new owl::TStatic(this, PlotTypeIds::DatasetName)),
      StereoRadio(new owl::TRadioButton(this, PlotTypeIds::Stereo)),
      RoseRadio(new owl::TRadioButton(this, PlotTypeIds::Rose)),
      TangentRadio(new owl::TRadioButton(this, PlotTypeIds::Tangent)) {}

void TChoosePlotTypeDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    SetControlText(DatasetNameText, Data->DatasetName);
    // A kind that is none of the three leaves every radio unchecked.
    SetCheckBoxState(StereoRadio, Data->PlotKind == kxCore::Stereo_Plot);
    SetCheckBoxState(RoseRadio, Data->PlotKind == kxCore::Rose_Plot);
    SetCheckBoxState(TangentRadio, Data->PlotKind == kxCore::Tangent_Plot);
}

bool TChoosePlotTypeDlg::CanClose() {
    // Stereo is tested first, then rose, and anything else counts as tangent, so closing with no
    // radio checked yields Tangent_Plot.
    Data->PlotKind = GetCheckBoxState(StereoRadio) ? kxCore::Stereo_Plot
                     : GetCheckBoxState(RoseRadio) ? kxCore::Rose_Plot
                                                   : kxCore::Tangent_Plot;
    // PlotKind is written before the base decides, so it changes even if closing is refused.
    return owl::TDialog::CanClose();
}
