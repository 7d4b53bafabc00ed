#pragma once

// TChoosePlotDisplayOptDlg: the "Plot Display Options" page (3070), shown as
// "Common Plot Options" in the plot sheets: which of the number of points,
// the plot type, the frame, the labels and the contour legend a plot shows,
// and the frame width. Every change is written at once into the caller's
// PlotDisplayParams (the caller keeps a copy for Cancel); the contour legend
// can be chosen only where the parameters enable it.

#include "Trevalinor/shell/GenericPageableDialog.h"
#include "tlCore/data/PlotDisplayParams.h"

class TChoosePlotDisplayOptDlg : public GenericPageableDialog {
public:
    TChoosePlotDisplayOptDlg(kxCore::PlotDisplayParams* params, owl::TPropertySheet* sheet,
                             const owl::TResId& icon, const char* title,
                             const owl::TResId& resource, owl::TModule* module = nullptr);

    int Apply(owl::TNotify& notify) override;
    bool CanClose() override;

    void TransferToControls();
    void TransferFromControls();

protected:
    void SetupWindow() override;
    void OptionChanged();

    kxCore::PlotDisplayParams* Params;
    owl::TCheckBox* PointsCheck;
    owl::TCheckBox* PlotTypeCheck;
    owl::TCheckBox* FrameCheck;
    owl::TCheckBox* LabelsCheck;
    owl::TCheckBox* LegendCheck;
    owl::TComboBox* FrameWidthCombo;

    DECLARE_RESPONSE_TABLE(TChoosePlotDisplayOptDlg);
};
