#pragma once

// TGenerateDataDlg: the modal dialog "Generate Synthetic Data" (resource
// 3300). It sets up synthetic orientation data in the caller's
// GenerateDataParams: into a new dataset or the current one, lines or
// planes, how many, and spread at random or by a Fisher distribution about
// a seed direction with a concentration K. Every opening starts from the
// same fixed choices and the parameters' numbers; OK writes the parameters
// once every value has been checked.

#include "Trevalinor/resources/GenerateDataIds.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"
#include "tlCore/data/GenerateDataParams.h"

class TGenerateDataDlg : public owl::TDialog {
public:
    // The most data one run makes.
    static constexpr int Max_Count = 999999;

    TGenerateDataDlg(owl::TWindow* parent, kxCore::GenerateDataParams* params,
                     const owl::TResId& resource = GenerateDataIds::Dialog,
                     owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;
    bool CanClose() override;

    void BnRandomClicked();
    void BnFisherClicked();

private:
    void EnableFisherValues(bool enable);

    kxCore::GenerateDataParams* Params;
    owl::TRadioButton NewDataset, CurrentDataset, Linear, Planar;
    owl::TEdit Count;
    owl::TRadioButton Random, Fisher;
    owl::TEdit SeedAzimuth, SeedPlunge, K;

    DECLARE_RESPONSE_TABLE(TGenerateDataDlg);
};
