#include "Trevalinor/shell/GenericStringInputDlg.h"

#include "Trevalinor/shell/DialogControls.h"

namespace {
constexpr int EditId = 922, PromptId = 923;
}

GenericStringInputCore::GenericStringInputCore(std::string* result, int maxLength,
                                               owl::TWindow* owner)
    : Result(result), Owner(owner), MaxLength(maxLength) {}

GenericStringInputCore::~GenericStringInputCore() {
    delete Edit;
    delete PromptText;
}

void GenericStringInputCore::CreateControls() {
    delete Edit;
    delete PromptText;
    Edit = new owl::TEdit(Owner, EditId, static_cast<owl::uint>(MaxLength));
    PromptText = new owl::TStatic(Owner, PromptId, 128);
}

void GenericStringInputCore::TransferToControls() {
    SetControlText(Edit, Result ? *Result : std::string());
    SetControlText(PromptText, Prompt);
}

void GenericStringInputCore::TransferFromControls() {
    // The edit's own limit bounds the text; it is read whole.
    if (Result) GetControlText(Edit, *Result);
}

GenericStringInputDlg::GenericStringInputDlg(std::string* result, int maxLength,
                                             owl::TWindow* parent, const owl::TResId& resource,
                                             owl::TModule* module)
    : GenericStringInputCore(result, maxLength, this), owl::TDialog(parent, resource, module) {
    CreateControls();
}

void GenericStringInputDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    TransferToControls();
}

bool GenericStringInputDlg::CanClose() {
    TransferFromControls();
    return owl::TDialog::CanClose();
}
