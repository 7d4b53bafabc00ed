#pragma once

// TChooseAnalyzeFaultsOptDlg: dialog 3100 "Analyze Faults", shown by the
// fault-analysis command before it computes P and T axes. It edits the
// command's AnalyzeFaultParams in place: all or selected data, the slip senses
// to include, which axes to compute and the style of each (the P axis on the
// fault entries, the T axis on the line entries of the parameters' colours and
// symbols, through its base), and what to do with the results. OK needs a
// choice of results made in this run: displayed, plotted, or exported to a
// chosen file. Each "Choose..." button, and each axis's style controls, are
// enabled while their box is checked.

#include "Trevalinor/dialogs/plotoptions/ChoosePlotColorsSymbolsDlg.h"
#include "Trevalinor/resources/AnalyzeFaultsIds.h"
#include "tlCore/analysis/AnalyzeFaultParams.h"

class TChooseAnalyzeFaultsOptDlg : public TChoosePlotColorsSymbolsDlg {
public:
    // The caller sets the parameters' selected-data flag when data are
    // selected: it enables "Selected data".
    TChooseAnalyzeFaultsOptDlg(kxCore::AnalyzeFaultParams& params, owl::TWindow* parent,
                               const owl::TResId& resource = AnalyzeFaultsIds::Dialog,
                               owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;
    bool CanClose() override;
    // The dialog's own controls from the parameters.
    void TransferToControls();
    void TransferFromControls();

    void BnDefaultOptionsClicked();
    void BnChoosePlotClicked();
    void BnDisplayResultsClicked();
    void BnExportResultsClicked();
    void BnPlotResultsClicked();
    void BnPAxisClicked();
    void BnTAxisClicked();
    void BnChooseFileClicked();

    // The base's change mask (nothing reads it after the dialog).
    ornShared::MaskedBase<unsigned int> ChangeMask;
    kxCore::AnalyzeFaultParams* Params;
    // Whether data were selected when the dialog opened.
    bool SelectionAvailable = false;
    // Whether the user chose what to do with the results in this run: checked
    // "Display results" or "Plot results", or pressed a "Choose..." button.
    bool ResultsChosen = false;
    owl::TRadioButton AllDataButton;
    owl::TRadioButton SelectedDataButton;
    owl::TCheckBox NormalBox;
    owl::TCheckBox ReverseBox;
    owl::TCheckBox LeftLateralBox;
    owl::TCheckBox RightLateralBox;
    owl::TButton DefaultOptionsButton;
    owl::TCheckBox DisplayResultsBox;
    owl::TCheckBox ExportResultsBox;
    owl::TCheckBox PlotResultsBox;
    owl::TButton CommentButton;
    owl::TButton ChooseFileButton;
    owl::TButton ChoosePlotButton;
    owl::TCheckBox PAxisBox;
    owl::TCheckBox TAxisBox;

    DECLARE_RESPONSE_TABLE(TChooseAnalyzeFaultsOptDlg);
};
