#pragma once

// TAnalyzeDataDlg: dialog 2000 "Analyze Data", shown by the analyse command
// before it runs an analysis of a dataset. It edits the command's
// AnalyzeParams in place: which data (selection or whole dataset), which
// kinds, which algorithm (with its own options dialog), what to do with the
// results (add them to the dataset, write them to a file, plot them), the
// result label and the style of plotted results.
//
// The label, the export file, the algorithm's options and the result colour
// are stored as soon as their own dialogs are confirmed (they stay after a
// Cancel here); everything else at OK. "Choose plot..." asks the MDI client
// for the plot-window chooser, which keeps the choice for the command.

#include <list>
#include <string>

#include "Trevalinor/dialogs/analysis/AnalyzeDataTypeCore.h"
#include "Trevalinor/dialogs/plotoptions/GenericPlotOptCore.h"
#include "Trevalinor/resources/AnalyzeDataIds.h"
#include "tlCore/analysis/AnalyzeParams.h"
#include "tlCore/data/DatasetContains.h"
#include "tlCore/plots/GenericBasePlotParams.h"

class TAnalyzeDataDlg : public owl::TDialog, public AnalyzeDataTypeCore, public GenericPlotOptCore {
public:
    // The set-up record, filled by the caller.
    struct TData {
        kxCore::DatasetContains* AvailableKinds = nullptr;     // kinds the dataset holds
        bool SelectionAvailable = false;                       // enables "Analyze selected data"
        std::string DatasetName;                               // shown at the top
        kxCore::GenericBasePlotParams* ResultStyle = nullptr;  // style of plotted results
    };

    // stations, attributes: the dataset's names, for the Fisher options.
    TAnalyzeDataDlg(kxCore::AnalyzeParams& params, TData& data, std::list<std::string>* stations,
                    std::list<std::string>* attributes, owl::TWindow* parent,
                    const owl::TResId& resource = AnalyzeDataIds::Dialog,
                    owl::TModule* module = nullptr);

    bool EvCtlColor(owl::THandle control, owl::TColor& background, owl::TColor& text) override;

protected:
    void SetupWindow() override;
    bool CanClose() override;
    void TransferToControls();
    void TransferFromControls();

    void BnOptionsClicked();
    void BnCommentClicked();
    void BnChooseFileClicked();
    void BnChoosePlotClicked();
    void BnAddResultsClicked();
    void BnExportResultsClicked();
    void BnPlotResultsClicked();
    void CbnAlgorithmSelChange();
    void ChooseColor();

    kxCore::AnalyzeParams* Params;
    TData* Data;
    std::list<std::string>* StationNames;
    std::list<std::string>* AttributeNames;
    // The style the result controls edit; the record's style follows it.
    ornGraphics::GraphicsStyle WorkingStyle;
    owl::TStatic DatasetNameText;
    owl::TComboBox AlgorithmCombo;
    owl::TCheckBox AddResultsBox;
    owl::TCheckBox ExportResultsBox;
    owl::TCheckBox PlotResultsBox;
    owl::TButton CommentButton;
    owl::TButton ChooseFileButton;
    owl::TButton ChoosePlotButton;
    owl::TButton OptionsButton;

private:
    // The Fisher options dialog on copies of the bias settings, which are
    // stored after its OK.
    void ChooseFisherOptions();

    DECLARE_RESPONSE_TABLE(TAnalyzeDataDlg);
};
