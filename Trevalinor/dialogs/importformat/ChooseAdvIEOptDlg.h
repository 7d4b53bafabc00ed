#pragma once

// TChooseAdvIEOptDlg: the less common switches of an import or export
// (dialog 1030, "Choose Advanced Import/Export Options"), edited in the
// caller's column options when the dialog closes with OK. The caller keeps a
// copy to put back after Cancel.

#include "Trevalinor/resources/AdvIEOptIds.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"

namespace kxCore {
class kxIEColumnOptions;
}

class TChooseAdvIEOptDlg : public owl::TDialog {
public:
    TChooseAdvIEOptDlg(kxCore::kxIEColumnOptions* columns, owl::TWindow* parent,
                       const owl::TResId& resource = AdvIEOptIds::Dialog,
                       owl::TModule* module = nullptr);

    bool CanClose() override;

protected:
    void SetupWindow() override;
    void BnExportAttributesClicked();

private:
    void TransferFromControls();
    void EnableAttributeChoices();

    kxCore::kxIEColumnOptions* Columns;
    owl::TCheckBox AttributesNotLinked;
    owl::TCheckBox SkipLeadingWhiteSpace;
    owl::TCheckBox QueryNewAttribute;
    owl::TCheckBox ExportRhr;
    owl::TRadioButton RakeAsEntered;
    owl::TRadioButton RakeRhr;
    owl::TCheckBox TrendPlungeWithRake;
    owl::TCheckBox ExportAttributes;
    owl::TRadioButton ExportAsList;
    owl::TRadioButton ExportUnderHeadings;

    DECLARE_RESPONSE_TABLE(TChooseAdvIEOptDlg);
};
