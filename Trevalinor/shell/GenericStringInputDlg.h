#pragma once

// GenericStringInputDlg: the one-line text entry dialog (resource 921, "Enter
// Label"), with its mix-in GenericStringInputCore that owns the edit (922)
// and the prompt (923). The caller's string receives the text when the
// dialog closes with OK; the edit keeps at most maxLength - 1 characters.

#include <string>

#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"

constexpr int DlgStringInput = 921;

class GenericStringInputCore {
public:
    GenericStringInputCore(std::string* result, int maxLength, owl::TWindow* owner);
    virtual ~GenericStringInputCore();

    void CreateControls();
    void SetPrompt(const std::string& prompt) { Prompt = prompt; }
    void TransferToControls();
    void TransferFromControls();

protected:
    owl::TEdit* Edit = nullptr;
    owl::TStatic* PromptText = nullptr;
    std::string* Result;
    owl::TWindow* Owner;
    int MaxLength;
    std::string Prompt;
};

class GenericStringInputDlg : public GenericStringInputCore, public owl::TDialog {
public:
    GenericStringInputDlg(std::string* result, int maxLength, owl::TWindow* parent,
                          const owl::TResId& resource = DlgStringInput,
                          owl::TModule* module = nullptr);

    using owl::TDialog::SetCaption;
    void SetCaption(const char* caption) { owl::TDialog::SetCaption(caption ? caption : ""); }

protected:
    void SetupWindow() override;
    bool CanClose() override;
};
