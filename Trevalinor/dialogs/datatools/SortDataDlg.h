#pragma once

// SortDataDlg: the modal dialog "Sort Data" (resource 3130). It fills the
// caller's SortByField: back into the original order, or by one of the
// standard data fields, ascending or descending, always in the direction
// chosen here. A field that sorts nothing ("Null") is refused and the
// dialog stays open.

#include "Trevalinor/resources/SortDataIds.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"
#include "tlCore/data/SortByField.h"

class SortDataDlg : public owl::TDialog {
public:
    SortDataDlg(kxCore::SortByField* key, owl::TWindow* parent,
                const owl::TResId& resource = SortDataIds::Dialog, owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;
    bool CanClose() override;

    void BnSortModeClicked();

private:
    kxCore::SortByField* Key;
    owl::TRadioButton OriginalOrder, ByField;
    owl::TComboBox Field;
    owl::TRadioButton Ascending, Descending;

    DECLARE_RESPONSE_TABLE(SortDataDlg);
};
