#pragma once

// TContourDlgBase: what the contour dialogs share. They edit the caller's
// ContourParams in place: the grid density, contour width, automatic or custom
// colours (start and end swatches, stored at once when picked), whether the
// points show and above or below the contours, filling, data magnitude
// weighting, and the orientation-bias correction (stored as soon as the bias
// dialog is confirmed, so it stays after a Cancel here). The derived dialogs
// add their own level controls; the base's OK stores its values and closes.

#include <list>
#include <string>

#include "platform/owl/Controls.h"
#include "platform/owl/Dialog.h"
#include "tlCore/data/DatasetContains.h"
#include "tlCore/plots/ContourParams.h"

class TContourDlgBase : public owl::TDialog {
public:
    // The set-up record, filled by the caller.
    struct TData {
        kxCore::ContourParams* Params = nullptr;  // edited in place
        kxCore::DatasetContains Kinds;            // the kinds that can be contoured
    };

    // attributes, stations: the dataset's names, offered by the bias dialog
    // (caller-owned).
    TContourDlgBase(TData& data, const std::string& datasetName, std::list<std::string>* attributes,
                    std::list<std::string>* stations, owl::TWindow* parent,
                    const owl::TResId& resource, owl::TModule* module = nullptr);

    bool EvCtlColor(owl::THandle control, owl::TColor& background, owl::TColor& text) override;

protected:
    bool CanClose() override;
    void TransferToControls();
    void TransferFromControls();
    // Shows a value in a combo: the entry with exactly that text, else the
    // first that begins with it, and the text itself.
    static void ShowInCombo(owl::TComboBox& combo, const std::string& text);
    kxCore::ContourParams& Params() const { return *Data->Params; }

    void BnApplyClicked() {}
    void BnCustomColorsClicked();
    void ChooseStartColor();
    void ChooseEndColor();
    void BnBiasCorrectionClicked();
    void BnShowPointsClicked();

    TData* Data;
    std::string DatasetName;
    std::list<std::string>* AttributeNames;
    std::list<std::string>* StationNames;
    owl::TStatic DatasetNameText;
    owl::TComboBox GridDensityCombo;
    owl::TComboBox ContourWidthCombo;
    owl::TRadioButton AutoColorsButton;
    owl::TRadioButton CustomColorsButton;
    owl::TCheckBox FillContoursBox;
    owl::TCheckBox ShowPointsBox;
    owl::TComboBox PointsPlaceCombo;
    owl::TStatic StartSwatch;
    owl::TStatic EndSwatch;
    owl::TCheckBox UseMagnitudeBox;
    owl::TButton BiasButton;
    owl::TStatic BiasKindText;

private:
    // The bias dialog on copies of the parameters' bias settings; what it
    // confirms is stored.
    void ChooseBias();
    void ShowColorsEnabled(bool custom);

    DECLARE_RESPONSE_TABLE(TContourDlgBase);
};
