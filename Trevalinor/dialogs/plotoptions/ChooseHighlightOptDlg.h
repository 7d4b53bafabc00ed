#pragma once

// ChooseHighlightOptDlg: the base of the highlight dialogs on the caller's
// HighlightDataParams: which data windows show a selection. Only "all
// display windows" can be chosen; it is greyed while a new dataset is to be
// made instead.

#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"
#include "tlCore/data/HighlightDataParams.h"

class ChooseHighlightOptDlg : public owl::TDialog {
public:
    ChooseHighlightOptDlg(kxCore::HighlightDataParams* params, owl::TWindow* parent,
                          const owl::TResId& resource, owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;
    bool CanClose() override;
    void BnAllWindowsClicked() {}

    kxCore::HighlightDataParams* Params;
    owl::TRadioButton* AllWindowsRadio;
    owl::TRadioButton* SelectedWindowsRadio;

    DECLARE_RESPONSE_TABLE(ChooseHighlightOptDlg);
};
