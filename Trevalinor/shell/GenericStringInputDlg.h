#pragma once

// GenericStringInputDlg: the one-line text entry dialog (resource 921, "Enter
// Label"), with its mix-in GenericStringInputCore that holds the edit (922)
// and the prompt (923). The caller's string receives the text when the
// dialog closes with OK; the edit keeps at most maxLength - 1 characters.
//
// The model of a dialog here: its ids come from resources/<Dialog>Ids.h, its
// template is a table in resources/, its controls are members made on their
// ids (the dialog owns and deletes them; nothing is deleted by hand), values
// go to the controls in SetupWindow and come back in CanClose, checked
// before the caller's parameters are written. A dialog with a mix-in lists
// the window base first, so that the mix-in's controls are made after their
// owner and go before it.

#include <string>

#include "Trevalinor/resources/StringInputIds.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"

class GenericStringInputCore {
public:
    // owner: the dialog or page the controls live on.
    GenericStringInputCore(std::string* result, int maxLength, owl::TWindow* owner);
    virtual ~GenericStringInputCore();

    void SetPrompt(const std::string& prompt) { Prompt = prompt; }
    void TransferToControls();
    void TransferFromControls();

protected:
    std::string* Result;
    owl::TWindow* Owner;
    int MaxLength;
    std::string Prompt;
    owl::TEdit Edit;
    owl::TStatic PromptText;
};

class GenericStringInputDlg : public owl::TDialog, public GenericStringInputCore {
public:
    GenericStringInputDlg(std::string* result, int maxLength, owl::TWindow* parent,
                          const owl::TResId& resource = StringInputIds::Dialog,
                          owl::TModule* module = nullptr);

    using owl::TDialog::SetCaption;
    void SetCaption(const char* caption) { owl::TDialog::SetCaption(caption ? caption : ""); }

protected:
    void SetupWindow() override;
    bool CanClose() override;
};
