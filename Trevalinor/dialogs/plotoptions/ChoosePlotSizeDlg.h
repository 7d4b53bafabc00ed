#pragma once

// TChoosePlotSizeDlg: "Choose Plot Size" (1020). The caller reads its size
// after Execute returned IDOK ("Resize").

#include "Trevalinor/dialogs/plotoptions/ChoosePlotSizeCore.h"
#include "Trevalinor/resources/PlotSizeIds.h"
#include "platform/owl/Dialog.h"

class TChoosePlotSizeDlg : public owl::TDialog, public ChoosePlotSizeCore {
public:
    TChoosePlotSizeDlg(int* size, owl::TWindow* parent,
                       const owl::TResId& resource = PlotSizeIds::Dialog,
                       owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;
    bool CanClose() override;
};
