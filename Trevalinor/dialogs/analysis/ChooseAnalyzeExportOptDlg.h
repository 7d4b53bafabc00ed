#pragma once

// TChooseAnalyzeExportOptDlg: asks where the results of an analysis go
// (selected or all data; added to the dataset, exported to a file, plotted)
// and writes the answers into an AnalyzeParams at OK; the export file name
// is stored as soon as it is chosen.

#include "Trevalinor/resources/AnalysisResultsIds.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"
#include "tlCore/analysis/AnalyzeParams.h"

class TChooseAnalyzeExportOptDlg : public owl::TDialog {
public:
    TChooseAnalyzeExportOptDlg(kxCore::AnalyzeParams* params, owl::TWindow* parent,
                               const owl::TResId& resource = AnalyzeExportOptIds::Dialog,
                               owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;
    bool CanClose() override;

    void BnCommentClicked() {}
    void BnChooseFileClicked();
    void BnChoosePlotClicked();
    void BnAddResultsClicked();
    void BnExportResultsClicked();
    void BnPlotResultsClicked();

    owl::TRadioButton SelectedDataButton;
    owl::TRadioButton AllDataButton;
    owl::TCheckBox AddResultsBox;
    owl::TCheckBox ExportResultsBox;
    owl::TCheckBox PlotResultsBox;
    owl::TButton CommentButton;
    owl::TButton ChooseFileButton;
    owl::TButton ChoosePlotButton;
    kxCore::AnalyzeParams* Params;

    DECLARE_RESPONSE_TABLE(TChooseAnalyzeExportOptDlg);
};
