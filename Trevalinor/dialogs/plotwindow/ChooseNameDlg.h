#pragma once

// ChooseNameDlg: a name shown in an edit (922, at most 254 characters) and a
// static (801), on its own resource 3095 "Change Plot/Dataset Name" or as the
// base of the annotation dialog. OK stores the edit's text in the caller's
// string.

#include <string>

#include "Trevalinor/resources/ChooseNameIds.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"

class ChooseNameDlg : public owl::TDialog {
public:
    ChooseNameDlg(std::string* name, owl::TWindow* parent,
                  const owl::TResId& resource = ChooseNameIds::Dialog,
                  owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;
    bool CanClose() override;
    // The edit's text, as much as the name may hold.
    std::string EnteredName() const;

    std::string* Name;
    owl::TStatic OldNameText;
    owl::TEdit NameEdit;
};
