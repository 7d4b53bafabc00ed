#pragma once

// TChooseDataDispOrderDlg: the "Column Order" page of the data display
// options sheet (dialog 1080). The columns a data window shows, in order,
// are the headings list; headings come from the standard fields (a field
// moves between the two lists) and the attribute groups (a group stays
// offered). The lists travel in the caller's record, which the page keeps
// up to date after every change. A table needs one column at least, so the
// page cannot be left with none.

#include "Trevalinor/resources/ChooseDataDispOrderIds.h"
#include "Trevalinor/shell/GenericPageableDialog.h"
#include "platform/owl/Controls.h"

class TChooseDataDispOrderDlg : public GenericPageableDialog {
public:
    struct TData {
        owl::TListBoxData Standard;  // 1081
        owl::TListBoxData Groups;    // 1087
        owl::TListBoxData Headings;  // 1082
    };

    TChooseDataDispOrderDlg(TData* buffer, owl::TPropertySheet* sheet,
                            const char* title = "Column Order",
                            const owl::TResId& resource = ChooseDataDispOrderIds::Dialog,
                            owl::TModule* module = nullptr);

    bool CanClose() override;

protected:
    void SetupWindow() override;
    void BnAddClicked();
    void BnRemoveClicked();
    void BnUpClicked();
    void BnDownClicked();
    void LbnHeadingsSelChange();

private:
    // Inserts text into list at its selection, or at the end without one.
    static void InsertAtSelection(owl::TListBox& list, const std::string& text);
    // Moves the lists into the record and sets the buttons by the selections.
    void ListsChanged();

    owl::TListBox Standard;
    owl::TListBox Groups;
    owl::TListBox Headings;
    owl::TButton Add;
    owl::TButton Remove;
    owl::TButton Up;
    owl::TButton Down;

    DECLARE_RESPONSE_TABLE(TChooseDataDispOrderDlg);
};
