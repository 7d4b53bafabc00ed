#pragma once

// DecimateDataDlg: the modal dialog "Decimate Data" (resource 4000). It fills
// the caller's DecimateParams: every k-th datum, or a moving window over a
// number of data or over a distance along one coordinate, the order the data
// are taken in, where a merged datum is put, and the one kind of data to
// thin. The caller's parameters change only when the whole choice holds.

#include <string>

#include "Trevalinor/dialogs/analysis/AnalyzeDataTypeCore.h"
#include "Trevalinor/resources/DecimateDataIds.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"
#include "tlCore/analysis/DecimateParams.h"
#include "tlCore/data/DatasetContains.h"

class DecimateDataDlg : public owl::TDialog, public AnalyzeDataTypeCore {
public:
    DecimateDataDlg(const std::string& datasetName, kxCore::DecimateParams* params,
                    const kxCore::DatasetContains& kinds, owl::TWindow* parent,
                    const owl::TResId& resource = DecimateDataIds::Dialog,
                    owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;
    bool CanClose() override;

    void BnKthDataClicked();
    void BnMovingWindowClicked();
    void BnDataIntervalClicked();
    void BnDataDistanceClicked();

private:
    // The k-th datum's fields on and the window's off, or the other way round.
    void EnableMethodFields(bool kth);
    // The data interval's fields on and the distance's off, or the other way round.
    void EnableWindowFields(bool count);
    // The one kind whose box is ticked and usable; false when none or several.
    bool ChosenKind(kxCore::GDTypes::GDType& kind) const;
    bool Refuse(const char* message);

    std::string DatasetName;
    kxCore::DecimateParams* Params;
    owl::TStatic Name;
    owl::TRadioButton KthData, MovingWindow, DataInterval, DataDistance;
    owl::TEdit KthInterval, WindowInterval, Distance;
    owl::TComboBox KthOrder, WindowOrder, DistanceType, ResultLocation;
    owl::TCheckBox PerTypeDatasets;

    DECLARE_RESPONSE_TABLE(DecimateDataDlg);
};
