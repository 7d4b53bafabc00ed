#pragma once

// Templates for the dialog bases that have none of their own (the derived
// dialogs and pages bring theirs), built from the same rows as those, and a
// dialog on the one-style option core as the analysis dialogs use it.

#include "Trevalinor/dialogs/plotoptions/GenericPlotOptCore.h"
#include "platform/owl/Dialog.h"

namespace DialogTestTemplates {
constexpr int PlotColorsSymbols = 9620;  // the colours and symbols block, OK, Cancel
constexpr int PlotOption = 9621;         // one style's swatch and combos, OK, Cancel
}  // namespace DialogTestTemplates

// Edits style on template PlotOption: the colour when picked, symbol and
// size at OK.
class TestStyleDlg : public owl::TDialog, public GenericPlotOptCore {
public:
    explicit TestStyleDlg(ornGraphics::GraphicsStyle* style);
    bool EvCtlColor(owl::THandle control, owl::TColor& background, owl::TColor& text) override;

protected:
    void SetupWindow() override;
    bool CanClose() override;
    DECLARE_RESPONSE_TABLE(TestStyleDlg);
};
