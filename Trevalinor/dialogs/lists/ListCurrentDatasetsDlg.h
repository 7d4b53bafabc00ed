#pragma once

// TListCurrentDatasetsDlg: dialog 400, the loaded datasets with buttons that
// act on the selected one while the dialog stays open. The buttons do
// nothing themselves: each moves the selection into the caller's record and
// sends its command to the dialog's parent (the MDI client or the main
// window, which passes it to the client), which acts on the record:
// Show Info 1306, Display 1701, ExamineAttr 3002, Delete 475 and Open New
// 24332; after Delete and Open New the record, refilled by the client, is
// shown again.
//
//   TListCurrentDatasetsDlg::TData data(count);
//   for (name : names) data.DatasetList.AddString(name);
//   TListCurrentDatasetsDlg(&data, this).Execute();

#include <string>

#include "Trevalinor/resources/ListCurrentDatasetsIds.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"

class TListCurrentDatasetsDlg : public owl::TDialog {
public:
    struct TData {
        explicit TData(int count = 0) { SetCount(count); }
        void SetCount(int count) { CountText = std::to_string(count); }

        owl::TListBoxData DatasetList;  // the names and the selection
        std::string CountText;
    };

    TListCurrentDatasetsDlg(TData* buffer, owl::TWindow* parent,
                            const owl::TResId& resource = ListCurrentDatasetsIds::Dialog,
                            owl::TModule* module = nullptr);

protected:
    void BnShowInfoClicked();
    void BnDisplayClicked();
    void BnExamineAttrClicked();
    void BnDeleteClicked();
    void BnOpenNewClicked();
    void BnPlotClicked();
    void CeSelection(owl::TCommandEnabler& ce);
    void CeNever(owl::TCommandEnabler& ce);

private:
    bool HasSelection() const;
    // With a selection: moves it out, sends the command to the parent, true.
    bool SendForSelection(int command);
    void SendToParent(int command);

    owl::TListBox DatasetList;
    owl::TStatic CountText;

    DECLARE_RESPONSE_TABLE(TListCurrentDatasetsDlg);
};
