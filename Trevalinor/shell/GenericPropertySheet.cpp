/*
 * Constructs the option property sheet with wrappers on its Apply and OK buttons. A null title
 * becomes an empty one, and by default the sheet has no Apply button.
 */
#include "Trevalinor/shell/GenericPropertySheet.h"

GenericPropertySheet::GenericPropertySheet(owl::TWindow* parent, const char* title,
                                           owl::uint startPage, bool isWizard, owl::uint32 flags,
                                           owl::TModule* module)
    : owl::TPropertySheet(parent, title ? title : "", startPage, isWizard, flags, module),
      ApplyButton(this, owl::ID_APPLY_NOW),
      OkButton(this, owl::IDOK) {}

GenericPropertySheet::~GenericPropertySheet() = default;
