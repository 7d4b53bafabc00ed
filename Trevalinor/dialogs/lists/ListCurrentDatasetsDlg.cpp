/*
 * Button handlers for the dataset list dialog that act on the selected dataset. When something is
 * selected, a handler copies the controls into the caller's TData record and then sends its
 * command to the dialog's parent, or to the application's main window if there is no parent. After
 * Delete and Open New the controls are reloaded from the record, because the command's handler has
 * changed it. Command enablers grey the selection buttons while nothing is selected, and keep Plot
 * greyed at all times.
 */
#include "Trevalinor/dialogs/lists/ListCurrentDatasetsDlg.h"

#include "Trevalinor/resources/CommandIds.h"
#include "Trevalinor/resources/PrivateCommandIds.h"
#include "platform/owl/Application.h"
#include "platform/owl/FrameWindow.h"

namespace {
// The count shows at most three digits.
constexpr owl::uint CountLimit = 4;
}  // namespace

// Show Info, Display, Examine Attr and Delete are enabled through CeSelection, while Plot is bound
// to CeNever, so Plot stays disabled even though it has a click handler.
DEFINE_RESPONSE_TABLE1(TListCurrentDatasetsDlg, owl::TDialog)
EV_BN_CLICKED(ListCurrentDatasetsIds::ShowInfo, BnShowInfoClicked),
    EV_BN_CLICKED(ListCurrentDatasetsIds::Display, BnDisplayClicked),
    EV_BN_CLICKED(ListCurrentDatasetsIds::ExamineAttr, BnExamineAttrClicked),
    EV_BN_CLICKED(ListCurrentDatasetsIds::Delete, BnDeleteClicked),
    EV_BN_CLICKED(ListCurrentDatasetsIds::OpenNew, BnOpenNewClicked),
    EV_BN_CLICKED(ListCurrentDatasetsIds::Plot, BnPlotClicked),
    EV_COMMAND_ENABLE(ListCurrentDatasetsIds::ShowInfo, CeSelection),
    EV_COMMAND_ENABLE(ListCurrentDatasetsIds::Display, CeSelection),
    EV_COMMAND_ENABLE(ListCurrentDatasetsIds::ExamineAttr, CeSelection),
    EV_COMMAND_ENABLE(ListCurrentDatasetsIds::Delete, CeSelection),
    EV_COMMAND_ENABLE(ListCurrentDatasetsIds::Plot, CeNever), END_RESPONSE_TABLE;

TListCurrentDatasetsDlg::TListCurrentDatasetsDlg(TData* buffer, owl::TWindow* parent,
                                                 const owl::TResId& resource, owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      DatasetList(this, ListCurrentDatasetsIds::DatasetList),
      CountText(this, ListCurrentDatasetsIds::Count, CountLimit) {
    // With a null buffer the two controls are tied to no record, so transfers carry no data to or
    // from a caller.
    if (buffer) {
        DatasetList.SetTransferBuffer(&buffer->DatasetList);
        CountText.SetTransferBuffer(&buffer->CountText);
    }
}

bool TListCurrentDatasetsDlg::HasSelection() const {
    // IsWindow keeps GetSelIndex from running before the list exists or after it is gone; a
    // negative index means nothing is selected.
    return DatasetList.IsWindow() && DatasetList.GetSelIndex() >= 0;
}

void TListCurrentDatasetsDlg::SendToParent(int command) {
    // The order is parent first, then the main window; if neither exists the command is dropped
    // without notice.
    owl::TWindow* target = Parent;
    if (!target) {
        owl::TApplication* app = GetApplication();
        target = app ? app->GetMainWindow() : nullptr;
    }
    if (target) target->SendCommand(command);
}

bool TListCurrentDatasetsDlg::SendForSelection(int command) {
    if (!HasSelection()) return false;
    // The selection must be copied into the record before the send, because the command's handler
    // reads the chosen dataset from that record.
    TransferData(owl::TTransferDirection::GetData);
    SendToParent(command);
    return true;
}

void TListCurrentDatasetsDlg::BnShowInfoClicked() {
    SendForSelection(CM_DATASETINFO);
}
void TListCurrentDatasetsDlg::BnDisplayClicked() {
    SendForSelection(CM_DISPLAYDATASETS);
}
void TListCurrentDatasetsDlg::BnExamineAttrClicked() {
    SendForSelection(CM_EXAMINEATTRIBUTESCLIENT);
}
void TListCurrentDatasetsDlg::BnPlotClicked() {
    SendForSelection(CM_PLOT);
}

// The record is reloaded only when the command was really sent, and IsWindow is checked again
// because the window may be gone once the handler returns.
void TListCurrentDatasetsDlg::BnDeleteClicked() {
    // The client has refilled the record.
    if (SendForSelection(CM_DELETEDATASETS) && IsWindow())
        TransferData(owl::TTransferDirection::SetData);
}

void TListCurrentDatasetsDlg::BnOpenNewClicked() {
    // Open New is sent with or without a selection, and the record is reloaded whether or not a
    // dataset was added.
    SendToParent(CM_OPENIMPORT);
    // The client has added the new dataset to the record.
    if (IsWindow()) TransferData(owl::TTransferDirection::SetData);
}

void TListCurrentDatasetsDlg::CeSelection(owl::TCommandEnabler& ce) {
    // This is re-run on every enable pass, so the four selection buttons track the list's current
    // selection.
    ce.Enable(HasSelection());
}

void TListCurrentDatasetsDlg::CeNever(owl::TCommandEnabler& ce) {
    ce.Enable(false);
}
