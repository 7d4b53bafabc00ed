#pragma once

// TChooseGeneralOptDlg: the four general options (dialog 875, "General
// Options"): data entry by dialog box or by text editor, showing a dataset
// when it opens, releasing a dataset when its last window closes, and asking
// to save a changed window as it closes. The caller's record takes the
// choice when the dialog closes with OK.

#include "Trevalinor/resources/GeneralOptIds.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"

class TChooseGeneralOptDlg : public owl::TDialog {
public:
    struct TData {
        bool PromptSaveOnClose = true;
        bool DisplayOnOpen = true;
        bool EntryByDialog = true;
        bool CloseDatasetOnClose = true;
    };

    TChooseGeneralOptDlg(TData* data, owl::TWindow* parent,
                         const owl::TResId& resource = GeneralOptIds::Dialog,
                         owl::TModule* module = nullptr);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void TransferToControls();

    TData* Data;
    owl::TRadioButton EntryByDialog;
    owl::TRadioButton EntryByText;
    owl::TCheckBox CloseDatasetOnClose;
    owl::TCheckBox PromptSaveOnClose;
    owl::TCheckBox DisplayOnOpen;
};
