/*
 * Edits the caller's PlotDisplayParams from five check boxes and a frame-width combo. SetupWindow
 * loads the controls. Every click or width selection goes through OptionChanged, which writes all
 * six values back and marks the page changed. Apply and CanClose write the same values once more,
 * so the parameters always match what the controls show.
 */
#include "Trevalinor/dialogs/plotoptions/ChoosePlotDisplayOptDlg.h"

#include <cstdlib>

#include "Trevalinor/resources/PlotDisplayOptIds.h"
#include "Trevalinor/shell/DialogControls.h"

// The legend box is bound like the others, but TransferToControls may disable it, so it only sends
// clicks where the parameters enable the legend.
DEFINE_RESPONSE_TABLE1(TChoosePlotDisplayOptDlg, GenericPageableDialog)
EV_BN_CLICKED(PlotDisplayOptIds::Points, OptionChanged),
    EV_BN_CLICKED(PlotDisplayOptIds::PlotType, OptionChanged),
    EV_BN_CLICKED(PlotDisplayOptIds::Frame, OptionChanged),
    EV_BN_CLICKED(PlotDisplayOptIds::Labels, OptionChanged),
    EV_BN_CLICKED(PlotDisplayOptIds::Legend, OptionChanged),
    EV_CBN_SELCHANGE(PlotDisplayOptIds::FrameWidth, OptionChanged), END_RESPONSE_TABLE;

// The controls are the page's children: it deletes them when it goes.
TChoosePlotDisplayOptDlg::TChoosePlotDisplayOptDlg(kxCore::PlotDisplayParams* params,
                                                   owl::TPropertySheet* sheet,
                                                   const owl::TResId& icon, const char* title,
                                                   const owl::TResId& resource,
                                                   owl::TModule* module)
    : GenericPageableDialog(false, false, sheet, resource, title, icon, module),
      Params(params),
      PointsCheck(new owl::TCheckBox(this, PlotDisplayOptIds::Points)),
      PlotTypeCheck(new owl::TCheckBox(this, PlotDisplayOptIds::PlotType)),
      FrameCheck(new owl::TCheckBox(this, PlotDisplayOptIds::Frame)),
      LabelsCheck(new owl::TCheckBox(this, PlotDisplayOptIds::Labels)),
      LegendCheck(new owl::TCheckBox(this, PlotDisplayOptIds::Legend)),
      FrameWidthCombo(new owl::TComboBox(this, PlotDisplayOptIds::FrameWidth, 10)) {}

void TChoosePlotDisplayOptDlg::SetupWindow() {
    GenericPageableDialog::SetupWindow();
    TransferToControls();
}

void TChoosePlotDisplayOptDlg::TransferToControls() {
    SetCheckBoxState(PointsCheck, Params->getDisplayNumPlotPoints());
    SetCheckBoxState(PlotTypeCheck, Params->getDisplayPlotType());
    SetCheckBoxState(FrameCheck, Params->getDisplayPlotFrame());
    SetCheckBoxState(LabelsCheck, Params->getDisplayPlotLabels());
    SetCheckBoxState(LegendCheck, Params->getDisplayPlotLegend());
    // The list always holds exactly "1" to "5", so only those widths can be matched below.
    FillComboBox(FrameWidthCombo, {"1", "2", "3", "4", "5"});
    const std::string width = std::to_string(Params->getFrameWidth());
    // entry starts at index 1, so a width outside the list shows as "2". For example, width 7
    // matches no entry and index 1 is selected, while width 4 matches index 3.
    int entry = 1;
    for (int i = 0; i < FrameWidthCombo->GetCount(); ++i) {
        if (FrameWidthCombo->GetString(i) == width) entry = i;
    }
    SetComboBoxSelIndex(FrameWidthCombo, entry);
    EnableControl(LegendCheck, Params->getEnablePlotLegend());
}

void TChoosePlotDisplayOptDlg::TransferFromControls() {
    Params->setDisplayNumPlotPoints(GetCheckBoxState(PointsCheck));
    Params->setDisplayPlotType(GetCheckBoxState(PlotTypeCheck));
    Params->setDisplayPlotFrame(GetCheckBoxState(FrameCheck));
    Params->setDisplayPlotLabels(GetCheckBoxState(LabelsCheck));
    // Written from the box's state even while the box is disabled, so a disabled legend keeps
    // whatever state it was loaded with.
    Params->setDisplayPlotLegend(GetCheckBoxState(LegendCheck));
    std::string width;
    GetComboBoxText(FrameWidthCombo, width);
    // atoi yields 0 for text with no leading digits, so the width depends entirely on the combo
    // showing one of its entries.
    Params->setFrameWidth(std::atoi(width.c_str()));
}

// Writes every control, not only the one that changed, then tells the sheet that the page has
// changed.
void TChoosePlotDisplayOptDlg::OptionChanged() {
    TransferFromControls();
    NotifyChanged();
}

int TChoosePlotDisplayOptDlg::Apply(owl::TNotify& notify) {
    TransferFromControls();
    return GenericPageableDialog::Apply(notify);
}

// Closing is never refused; the controls' values are simply written once more.
bool TChoosePlotDisplayOptDlg::CanClose() {
    TransferFromControls();
    return true;
}
