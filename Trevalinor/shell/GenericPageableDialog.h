#pragma once

// GenericPageableDialog: the base of every option page in a property sheet.
// The page's own OK (1) and Cancel (2) buttons are hidden unless asked for;
// command 3050 (CM_OPTIONCHANGED), which the option mix-ins send after every
// change, marks the page changed in its sheet.

#include "platform/owl/Controls.h"
#include "platform/owl/PropertySheet.h"

class GenericPageableDialog : public owl::TPropertyPage {
public:
    GenericPageableDialog(bool showOk, bool showCancel, owl::TPropertySheet* sheet,
                          const owl::TResId& resource, const char* title,
                          const owl::TResId& icon = 0, owl::TModule* module = nullptr);
    ~GenericPageableDialog() override;

    void NotifyChanged();
    bool CanClose() override { return true; }

protected:
    void SetupWindow() override;

    owl::TButton OkButton;
    owl::TButton CancelButton;
    bool ShowOk;
    bool ShowCancel;

    DECLARE_RESPONSE_TABLE(GenericPageableDialog);
};
