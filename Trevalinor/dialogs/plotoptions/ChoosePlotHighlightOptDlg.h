#pragma once

// ChoosePlotHighlightOptDlg: "Highlight Selected Data " (3084), asked after
// data were selected in a plot: make a new dataset of them, or show them in
// the data windows. The choice is written as it is clicked; the caller reads
// it only after IDOK.

#include "Trevalinor/dialogs/plotoptions/ChooseHighlightOptDlg.h"
#include "Trevalinor/resources/HighlightIds.h"

class ChoosePlotHighlightOptDlg : public ChooseHighlightOptDlg {
public:
    ChoosePlotHighlightOptDlg(kxCore::HighlightDataParams* params, owl::TWindow* parent,
                              const owl::TResId& resource = HighlightIds::Dialog,
                              owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;
    void BnCreateNewDatasetClicked();
    void BnHighlightDataClicked();

    owl::TRadioButton* NewDatasetRadio;
    owl::TRadioButton* HighlightRadio;

    DECLARE_RESPONSE_TABLE(ChoosePlotHighlightOptDlg);
};
