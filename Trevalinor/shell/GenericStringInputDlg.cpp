/*
 * Moves a caller's string through a one-line edit. The core copies the string and the prompt into
 * the controls and reads the edit back, and the dialog calls these two steps in SetupWindow and
 * CanClose. The controls are made on the owner passed in, so the same core can serve any dialog or
 * page.
 */
#include "Trevalinor/shell/GenericStringInputDlg.h"

#include "Trevalinor/shell/DialogControls.h"

namespace {
// Text limit of the prompt static.
constexpr owl::uint PromptLimit = 128;
}

GenericStringInputCore::GenericStringInputCore(std::string* result, int maxLength,
                                               owl::TWindow* owner)
    : Result(result),
      Owner(owner),
      MaxLength(maxLength),
      Edit(owner, StringInputIds::Edit, static_cast<owl::uint>(maxLength)),
      PromptText(owner, StringInputIds::Prompt, PromptLimit) {}

GenericStringInputCore::~GenericStringInputCore() = default;

void GenericStringInputCore::TransferToControls() {
    // A null result shows an empty edit. The prompt is whatever SetPrompt set before SetupWindow
    // runs.
    SetControlText(&Edit, Result ? *Result : std::string());
    SetControlText(&PromptText, Prompt);
}

void GenericStringInputCore::TransferFromControls() {
    // The edit's own limit bounds the text; it is read whole.
    if (Result) GetControlText(&Edit, *Result);
}

GenericStringInputDlg::GenericStringInputDlg(std::string* result, int maxLength,
                                             owl::TWindow* parent, const owl::TResId& resource,
                                             owl::TModule* module)
    : owl::TDialog(parent, resource, module), GenericStringInputCore(result, maxLength, this) {}

void GenericStringInputDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    TransferToControls();
}

// Any text is a label: there is nothing to check before the caller's string
// is written.
bool GenericStringInputDlg::CanClose() {
    if (!owl::TDialog::CanClose()) return false;
    // The edit is read only after the base dialog allows the close, so a refused close leaves the
    // caller's string as it was.
    TransferFromControls();
    return true;
}
