#pragma once

// TChoosePlotTypeDlg: "Choose Plot Type" (2056): which plot to make of the
// named dataset. The plot kind (0 rose, 1 stereo, 2 tangent) goes in and,
// after IDOK, comes out.

#include <string>

#include "Trevalinor/resources/PlotTypeIds.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"

class TChoosePlotTypeDlg : public owl::TDialog {
public:
    struct TData {
        TData(const std::string& datasetName, int plotKind)
            : DatasetName(datasetName), PlotKind(plotKind) {}
        std::string DatasetName;
        int PlotKind;
    };

    TChoosePlotTypeDlg(TData* data, owl::TWindow* parent,
                       const owl::TResId& resource = PlotTypeIds::Dialog,
                       owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;
    bool CanClose() override;

    TData* Data;
    owl::TStatic* DatasetNameText;
    owl::TRadioButton* StereoRadio;
    owl::TRadioButton* RoseRadio;
    owl::TRadioButton* TangentRadio;
};
