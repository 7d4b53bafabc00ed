#pragma once

// TDataDisplayOptDlg: the "Display Options" page of the data display options
// sheet (dialog 960): the strike and rake conventions and the column widths
// as check states in the caller's transfer record, and swatches for the
// data window's font, window colour and text colour. A colour picked on a
// swatch is stored in the caller's colours at once; the font goes to the
// active data window through the MDI client (3005).

#include "Trevalinor/resources/DataDisplayOptIds.h"
#include "Trevalinor/shell/GenericPageableDialog.h"
#include "Trevalinor/windows/WinDataDisplayParams.h"
#include "platform/owl/Controls.h"
#include "tlCore/plots/DataDisplayColors.h"

class TDataDisplayOptDlg : public GenericPageableDialog {
public:
    TDataDisplayOptDlg(DataDisplayOptTransfer* transfer, WinDataDisplayParams* params,
                       kxCore::DataDisplayColors* colors, owl::TPropertySheet* sheet,
                       const char* title = "Display Options",
                       const owl::TResId& resource = DataDisplayOptIds::Dialog,
                       owl::TModule* module = nullptr);

    bool EvCtlColor(owl::THandle control, owl::TColor& background, owl::TColor& text) override;

protected:
    void SetupWindow() override;
    void ChooseTextFont();
    void ChooseWindowColor();
    void ChooseTextColor();

private:
    owl::TCheckBox Rhr;
    owl::TRadioButton RakeAsEntered;
    owl::TRadioButton RakeInRhr;
    owl::TCheckBox TrendPlungeWithRake;
    owl::TCheckBox MaintainWidths;
    owl::TStatic TextFont;
    owl::TStatic WindowColor;
    owl::TStatic TextColor;
    owl::TStatic HeaderColor;
    WinDataDisplayParams* Params;
    kxCore::DataDisplayColors* Colors;

    DECLARE_RESPONSE_TABLE(TDataDisplayOptDlg);
};
