/*
 * Prompts for an attribute or group label. The shared string-input dialog edits the caller's
 * label, and this class only words the caption and prompt for the kind. It also refuses a blank
 * label before the base's own close check runs.
 */
#include "Trevalinor/dialogs/attributes/ModifyDataAttrDlg.h"

#include "tlCore/data/ErrorManager.h"

TModifyDataAttrDlg::TModifyDataAttrDlg(std::string& label, bool group, owl::TWindow* parent,
                                       const owl::TResId& resource, owl::TModule* module)
    : GenericStringInputDlg(&label, Max_Label_Length, parent, resource, module), Group(group) {}

void TModifyDataAttrDlg::SetupWindow() {
    GenericStringInputDlg::SetupWindow();
    SetCaption(Group ? "Modify Group Label" : "Modify Attribute Label");
    SetPrompt(Group ? "New group label:" : "New attribute label:");
    TransferToControls();
}

// A label of nothing but blanks would name an attribute no one can see.
bool TModifyDataAttrDlg::CanClose() {
    const std::string text = Edit.GetText();
    // Only spaces and tabs count as blank; an empty text also yields npos and is refused, so the
    // dialog stays open.
    if (text.find_first_not_of(" \t") == std::string::npos) {
        kxCore::ErrorManager::instance().notify(GetCaption(), "Please enter a label.", "Ok");
        return false;
    }
    return GenericStringInputDlg::CanClose();
}
