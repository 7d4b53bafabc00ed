#pragma once

// ChooseBestFitOptDlg: dialog 3319 "Choose Best Fit Options", the search of a
// least-squares analysis (brute force or the solver's optimal search) and the
// solver's settings, which the dialog keeps out of sight. It writes the
// settings in place at OK and always closes.

#include "Trevalinor/resources/AlgorithmOptIds.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"
#include "tlCore/analysis/LeastSquaresParams.h"

class ChooseBestFitOptDlg : public owl::TDialog {
public:
    ChooseBestFitOptDlg(kxCore::LeastSquaresParams* params, owl::TWindow* parent,
                        const owl::TResId& resource = BestFitOptIds::Dialog,
                        owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;
    bool CanClose() override;
    // The solver's controls follow the optimal search.
    void BnAlgorithmClicked();

    kxCore::LeastSquaresParams* Params;
    owl::TRadioButton BruteForceButton;
    owl::TRadioButton PatchSearchButton;
    owl::TRadioButton DESearchButton;
    owl::TEdit MaxIterationsEdit;
    owl::TEdit FValueEdit;
    owl::TEdit CrossoverRateEdit;
    owl::TEdit PopulationSizeEdit;
    owl::TListBox StrategyList;
    owl::TCheckBox LogFileBox;

    DECLARE_RESPONSE_TABLE(ChooseBestFitOptDlg);
};
