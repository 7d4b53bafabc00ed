#pragma once

// ChooseClusterOptDlg: dialog 3350 "Choose Clustering Options", the number of
// clusters (2 to 5) and their refinement. OK always closes: an iteration
// count outside 0 to 10 is replaced by the default after a message, and
// without "Refine clusters" no iteration is stored.

#include "Trevalinor/resources/AlgorithmOptIds.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"
#include "tlCore/analysis/AnalyzeClustersParams.h"

class ChooseClusterOptDlg : public owl::TDialog {
public:
    ChooseClusterOptDlg(kxCore::AnalyzeClustersParams* params, owl::TWindow* parent,
                        const owl::TResId& resource = ClusterOptIds::Dialog,
                        owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;
    bool CanClose() override;
    void BnRefineClustersClicked();

    kxCore::AnalyzeClustersParams* Params;
    owl::TComboBox NumClustersCombo;
    owl::TCheckBox RefineBox;
    owl::TEdit IterationsEdit;

    DECLARE_RESPONSE_TABLE(ChooseClusterOptDlg);
};
