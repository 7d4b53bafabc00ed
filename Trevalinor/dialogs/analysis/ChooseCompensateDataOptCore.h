#pragma once

// ChooseCompensateDataOptCore: the base of the orientation-bias dialogs. It
// owns the controls of one uniform sampling orientation: azimuth (3116),
// plunge (3117) and the largest compensated angle on a slider (3114, 0 to
// 89) with its read-only value (3115). Azimuth and plunge are read as any
// orientation is typed (ReadSamplingOrientation).

#include "Trevalinor/resources/CompensateDataIds.h"
#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"
#include "tlCore/analysis/UniformOrientationBiasParams.h"

class ChooseCompensateDataOptCore : public owl::TDialog {
public:
    ChooseCompensateDataOptCore(owl::TWindow* parent, const owl::TResId& resource,
                                owl::TModule* module = nullptr);

    // Enables or greys the four uniform controls together.
    void EnableControls(bool enable);
    // Azimuth and plunge as whole numbers, the slider (and its value) at
    // the maximum angle.
    void TransferToControls(const kxCore::UniformOrientationBiasParams& entry);
    // Azimuth and plunge from their texts (an empty one leaves its part of
    // entry as it is), the maximum angle from the slider. False, with entry
    // unchanged, when a text is no orientation.
    bool TransferFromControls(kxCore::UniformOrientationBiasParams& entry) const;

protected:
    void SetupWindow() override;
    // The slider's position into its value box.
    void EvMaxAngleSlider();

    owl::TEdit AzimuthEdit;
    owl::TEdit PlungeEdit;
    owl::THSlider MaxAngleSlider;
    owl::TEdit MaxAngleEdit;

    DECLARE_RESPONSE_TABLE(ChooseCompensateDataOptCore);
};
