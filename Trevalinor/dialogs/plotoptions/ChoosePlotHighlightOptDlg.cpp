/*
 * Adds the new-dataset or highlight choice to the base highlight dialog. SetupWindow checks
 * exactly one of the two radios from the parameters, and each click writes the choice into them at
 * once. The click also enables or disables the base dialog's all-windows radio.
 */
#include "Trevalinor/dialogs/plotoptions/ChoosePlotHighlightOptDlg.h"

#include "Trevalinor/shell/DialogControls.h"

// Only the two new radios are bound here; the base table handles everything else.
DEFINE_RESPONSE_TABLE1(ChoosePlotHighlightOptDlg, ChooseHighlightOptDlg)
EV_BN_CLICKED(HighlightIds::NewDataset, BnCreateNewDatasetClicked),
    EV_BN_CLICKED(HighlightIds::Highlight, BnHighlightDataClicked), END_RESPONSE_TABLE;

// The radios are the dialog's children: it deletes them when it goes.
ChoosePlotHighlightOptDlg::ChoosePlotHighlightOptDlg(kxCore::HighlightDataParams* params,
                                                     owl::TWindow* parent,
                                                     const owl::TResId& resource,
                                                     owl::TModule* module)
    : ChooseHighlightOptDlg(params, parent, resource, module),
      NewDatasetRadio(new owl::TRadioButton(this, HighlightIds::NewDataset)),
      HighlightRadio(new owl::TRadioButton(this, HighlightIds::Highlight)) {}

void ChoosePlotHighlightOptDlg::SetupWindow() {
    ChooseHighlightOptDlg::SetupWindow();
    // Both radios come from the same flag with opposite values, so exactly one of them starts
    // checked.
    SetCheckBoxState(NewDatasetRadio, Params->getCreateNewDataset());
    SetCheckBoxState(HighlightRadio, !Params->getCreateNewDataset());
}

void ChoosePlotHighlightOptDlg::BnCreateNewDatasetClicked() {
    // Making a new dataset has no use for the all-windows choice, so that radio is greyed out;
    // BnHighlightDataClicked turns it back on.
    EnableControl(AllWindowsRadio, false);
    Params->setCreateNewDataset(true);
}

void ChoosePlotHighlightOptDlg::BnHighlightDataClicked() {
    EnableControl(AllWindowsRadio, true);
    Params->setCreateNewDataset(false);
}
