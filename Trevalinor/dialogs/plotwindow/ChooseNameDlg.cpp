/*
 * Shows a name in a static and in an edit; on OK it writes the edited text back through the
 * caller's pointer. A null pointer shows empty text and discards the entry.
 */
#include "Trevalinor/dialogs/plotwindow/ChooseNameDlg.h"

#include "Trevalinor/shell/DialogControls.h"

namespace {
constexpr int Name_Limit = 255;  // with the terminating null
}

ChooseNameDlg::ChooseNameDlg(std::string* name, owl::TWindow* parent, const owl::TResId& resource,
                             owl::TModule* module)
    : owl::TDialog(parent, resource, module),
      Name(name),
      OldNameText(this, ChooseNameIds::OldName),
      NameEdit(this, ChooseNameIds::NameEdit, Name_Limit) {}

void ChooseNameDlg::SetupWindow() {
    owl::TDialog::SetupWindow();
    // A null Name shows an empty string in both controls.
    const std::string shown = Name ? *Name : std::string();
    SetControlText(&OldNameText, shown);
    SetControlText(&NameEdit, shown);
}

std::string ChooseNameDlg::EnteredName() const {
    std::string text;
    // The read uses the same limit that was given to the edit.
    GetControlText(&NameEdit, text, Name_Limit);
    return text;
}

bool ChooseNameDlg::CanClose() {
    if (Name) *Name = EnteredName();
    return true;
}
