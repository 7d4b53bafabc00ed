#pragma once

// AddCompensateDataOptDlg: dialog 3110 "Orientation Bias (Terzaghi)
// Correction", which asks for one new entry of the complex bias list: its
// label (typed, or picked from the offered station or attribute names) and
// its sampling orientation. OK writes both; an empty label or an orientation
// that cannot be read or is out of range keeps the dialog open.

#include <list>
#include <string>

#include "Trevalinor/dialogs/analysis/ChooseCompensateDataOptCore.h"

class AddCompensateDataOptDlg : public ChooseCompensateDataOptCore {
public:
    AddCompensateDataOptDlg(kxCore::UniformOrientationBiasParams& entry, std::string& label,
                            const std::string& prompt, std::list<std::string>& offered,
                            owl::TWindow* parent,
                            const owl::TResId& resource = CompensateDataIds::AddDialog,
                            owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;
    bool CanClose() override;

    kxCore::UniformOrientationBiasParams* Entry;
    std::string* Label;
    std::string Prompt;
    std::list<std::string>* Offered;
    owl::TComboBox LabelCombo;
    owl::TStatic PromptText;
};
