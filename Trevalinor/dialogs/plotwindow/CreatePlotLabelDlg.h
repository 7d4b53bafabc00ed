#pragma once

// TCreatePlotLabelDlg: the dialog "Create Plot Annotation" (3360) on a text
// annotation's settings: its text and text colour, whether a box is drawn
// behind it, and the box's fill and frame colours. Colours are stored as
// soon as they are picked; OK stores the text and the box flag, and refuses
// an empty text with "Cannot create empty annotation" under the title the
// caller gives (the dialog stays open, the colours picked kept).

#include <string>

#include "Trevalinor/dialogs/plotwindow/ChooseNameDlg.h"
#include "Trevalinor/resources/CreatePlotLabelIds.h"
#include "tlCore/plots/PlotAnnotationParams.h"

class TCreatePlotLabelDlg : public ChooseNameDlg {
public:
    TCreatePlotLabelDlg(kxCore::TextPlotAnnotationParams* params, owl::TWindow* parent,
                        const owl::TResId& resource = CreatePlotLabelIds::Dialog,
                        owl::TModule* module = nullptr);

    // The title of the message that refuses an empty text.
    void SetEmptyTextTitle(const std::string& title) { EmptyTextTitle = title; }
    bool EvCtlColor(owl::THandle control, owl::TColor& background, owl::TColor& text) override;

protected:
    void SetupWindow() override;
    bool CanClose() override;
    void ChooseTextColor();
    void ChooseFillColor();
    void ChooseFrameColor();
    void BnShowBoxBehindTextClicked();

private:
    void EnableBoxColors();

    kxCore::TextPlotAnnotationParams* Params;
    owl::TStatic TextColorSwatch;
    owl::TCheckBox ShowBoxCheck;
    owl::TStatic FillColorSwatch;
    owl::TStatic FrameColorSwatch;
    std::string EmptyTextTitle = "Plot annotation error";

    DECLARE_RESPONSE_TABLE(TCreatePlotLabelDlg);
};
