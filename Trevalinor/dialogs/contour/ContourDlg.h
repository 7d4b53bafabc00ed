#pragma once

// TContourDlg: dialog 2025 "Plot Contouring", opened by the contour command
// on the active stereo plot. Besides the shared contour settings it edits the
// counting method (Kamb or 1% area), how the levels are chosen (a count of
// contours or an interval in sigma), smoothing, the starting and significance
// sigma, and the kinds of data to contour; only kinds the plot shows can be
// ticked. Every number is checked before anything is stored: a refused OK
// leaves the parameters as they were (the bias settings and colours apart,
// which their own dialogs store at once).
//
//   TContourDlg::TData data{&params, plot->GetAvailableDataTypes()};
//   if (TContourDlg(data, name, &attributes, &stations, this).Execute() == owl::IDOK) ...

#include "Trevalinor/dialogs/analysis/AnalyzeDataTypeCore.h"
#include "Trevalinor/dialogs/contour/ContourDlgBase.h"
#include "Trevalinor/resources/ContourIds.h"

class TContourDlg : public TContourDlgBase, public AnalyzeDataTypeCore {
public:
    TContourDlg(TData& data, const std::string& datasetName, std::list<std::string>* attributes,
                std::list<std::string>* stations, owl::TWindow* parent,
                const owl::TResId& resource = ContourIds::Dialog, owl::TModule* module = nullptr);

protected:
    void SetupWindow() override;
    bool CanClose() override;

    void BnContourMethodClicked();
    void BnContourLevelModeClicked();
    void BnContourDataTypeClicked() {}
    void BnContourLineationsClicked() {}

    owl::TRadioButton KambButton;
    owl::TRadioButton OnePercentButton;
    owl::TRadioButton CountLevelsButton;
    owl::TRadioButton IntervalLevelsButton;
    owl::TEdit CountEdit;
    owl::TComboBox IntervalCombo;
    owl::TComboBox SmoothingCombo;
    owl::TComboBox StartSigmaCombo;
    owl::TComboBox SignifSigmaCombo;

private:
    // The kinds the plot shows are ticked when the parameters name them; the
    // others are unticked, so that only enabled boxes count.
    void ShowKinds();
    // The fields' numbers, each checked (after its message, false).
    bool ReadLevels(unsigned& count, double& interval, double& sigma);

    DECLARE_RESPONSE_TABLE(TContourDlg);
};
