#pragma once

// GenericPropertySheet: the property sheet of the plot option sheets, with
// wrappers on its Apply (12321) and OK (1) buttons.

#include "platform/owl/Controls.h"
#include "platform/owl/PropertySheet.h"

class GenericPropertySheet : public owl::TPropertySheet {
public:
    GenericPropertySheet(owl::TWindow* parent, const char* title, owl::uint startPage = 0,
                         bool isWizard = false, owl::uint32 flags = owl::PSH_NOAPPLYNOW,
                         owl::TModule* module = nullptr);
    ~GenericPropertySheet() override;

protected:
    owl::TButton ApplyButton;
    owl::TButton OkButton;
};
