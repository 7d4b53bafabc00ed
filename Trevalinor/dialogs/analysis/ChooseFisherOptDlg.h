#pragma once

// ChooseFisherOptDlg: dialog 4024 "Fisher Analysis Options". It edits the
// Fisher settings of an analysis in place: which confidence cones (alpha 99,
// 95, 63 and one custom level) to compute and draw with their stroke and fill
// colours, and whether the data are axes; its right half is the
// orientation-bias editor it derives from, on the caller's working copies.
// Colours are stored when picked; everything else at OK, once the custom
// alpha (1 to 100) and the uniform bias entry have been checked.

#include <list>
#include <string>

#include "Trevalinor/dialogs/analysis/ChooseCompensateDataOptDlg.h"
#include "Trevalinor/resources/FisherOptIds.h"
#include "tlCore/analysis/FisherStatsParams.h"

class ChooseFisherOptDlg : public ChooseCompensateDataOptDlg {
public:
    ChooseFisherOptDlg(kxCore::FisherStatsParams& params, kxCore::OrientationBiasParamsMap& map,
                       kxCore::UniformOrientationBiasParams& uniform,
                       kxCore::Orientation_Bias_Type& type, std::list<std::string>* stations,
                       std::list<std::string>* attributes, owl::TWindow* parent,
                       const owl::TResId& resource = FisherOptIds::Dialog,
                       owl::TModule* module = nullptr);

    // The eight swatches in their colours.
    bool EvCtlColor(owl::THandle control, owl::TColor& background, owl::TColor& text) override;

protected:
    void SetupWindow() override;
    bool CanClose() override;

    void BnAlpha99Clicked();
    void BnAlpha95Clicked();
    void BnAlpha63Clicked();
    void BnCustomAlphaClicked();
    void ChooseAlpha99FillColor();
    void ChooseAlpha99StrokeColor();
    void ChooseAlpha95FillColor();
    void ChooseAlpha95StrokeColor();
    void ChooseAlpha63FillColor();
    void ChooseAlpha63StrokeColor();
    void ChooseAlphaCustomFillColor();
    void ChooseAlphaCustomStrokeColor();

    kxCore::FisherStatsParams* Params;
    owl::TCheckBox Compute99Box;
    owl::TStatic Fill99Swatch;
    owl::TStatic Stroke99Swatch;
    owl::TCheckBox Fill99Box;
    owl::TCheckBox Compute95Box;
    owl::TStatic Fill95Swatch;
    owl::TStatic Stroke95Swatch;
    owl::TCheckBox Fill95Box;
    owl::TCheckBox Compute63Box;
    owl::TStatic Fill63Swatch;
    owl::TStatic Stroke63Swatch;
    owl::TCheckBox Fill63Box;
    owl::TCheckBox ComputeCustomBox;
    owl::TEdit AlphaEdit;
    owl::TStatic FillCustomSwatch;
    owl::TStatic StrokeCustomSwatch;
    owl::TCheckBox FillCustomBox;
    owl::TCheckBox AxialDataBox;

private:
    // A cone's "Fill area" box and stroke swatch (and extra, the custom
    // alpha's edit) follow its compute box; its fill swatch follows the
    // "Fill area" box.
    static void EnableCone(owl::TCheckBox& compute, owl::TCheckBox& fill, owl::TStatic& stroke,
                           owl::TStatic& fillSwatch, owl::TWindow* extra = nullptr);
    void PickColor(ornGraphics::RGBColor& colour);

    DECLARE_RESPONSE_TABLE(ChooseFisherOptDlg);
};
